// Assistentneu: mailing the choice file to the counselling teachers and the "mailto:" link.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Anwendung.h"
#include "platform/Ausnahmen.h"
#include "platform/Dialoge.h"
#include "platform/Fenster.h"
#include "platform/Mailversandwahl.h"
#include "platform/SMTPEinstellungsdatei.h"
#include "platform/versand/Laufbahnmail.h"
#include "pupil/Schueler.h"
#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"
#include "shell/Startzustand.h"
#include "wizard/Assistentneu.h"
#include "wizard/VersandWarten.h"

namespace ziru {

namespace {

Schuelernamen Namen(const Basisdaten& basis) {
  return {basis.Name, basis.Vorname, basis.NameKorrigiert(), basis.VornameKorrigiert()};
}

void WartefensterSchliessen() {
  plattform::Geschuetzt([] {
    if (auto* warten = plattform::FensterFinden<VersandWarten>()) warten->Schliessen();
  });
}

}  // namespace

Mailversand& Assistentneu::SMTPSocket1() {
  if (!zSMTPSocket1) zSMTPSocket1 = MailversandErzeugen();
  return *zSMTPSocket1;
}

// The settings are read anew for every mail, so an account set up while the program runs counts
// at once. What would reach the server unchecked is checked first: with an address that is not
// one plain address or without a usable account nothing is sent, and the pupil is told why at
// once rather than never.
void Assistentneu::Senden(const std::string& name, std::string wahldaten) {
  Laufbahnversand versand =
      LaufbahnVersandVorbereiten(SMTPZugangLesen(SMTPEinstellungsdatei()), Namen(Aktuell().Basis),
                                 Datenbasis::MailAdresse, name, std::move(wahldaten));
  if (!versand.Auftrag) {
    Mitteilungen::WarnungZeigen(versand.Warnung);
    return;
  }
  SMTPSocket1().Senden(std::move(*versand.Auftrag),
                       [zustand = std::weak_ptr(zMailstand)](Versandergebnis ergebnis) {
                         plattform::Geschuetzt([&] { SMTPSocket1_Ausgang(zustand, ergebnis); });
                       });
  // Counted once the client has it: its outcome comes exactly once, and always later.
  ++zMailstand->Unterwegs;
}

bool Assistentneu::MailUnterwegs() const {
  return zMailstand->Unterwegs > 0;
}

// Counted down only once the outcome is closed, so that quitting while it shows still waits,
// and whether the outcome could be shown or not.
void Assistentneu::SMTPSocket1_Ausgang(const std::weak_ptr<Mailstand>& zustand,
                                       Versandergebnis ergebnis) {
  const std::shared_ptr<Mailstand> stand = zustand.lock();
  // Beside the last outcome that quitting waits for, the waiting text would no longer be true.
  if (stand && stand->BeendenWartet && stand->Unterwegs == 1) WartefensterSchliessen();
  plattform::Geschuetzt([ergebnis] {
    if (ergebnis == Versandergebnis::Versandt)
      SMTPSocket1_MailSent();
    else
      SMTPSocket1_Error();
  });
  if (!stand) return;
  --stand->Unterwegs;
  if (stand->BeendenWartet && stand->Unterwegs == 0) {
    WartefensterSchliessen();
    plattform::Beenden();
  }
}

void Assistentneu::SMTPSocket1_MailSent() {
  plattform::MeldungZeigen(std::string(kTextMailVersandt));
}

// Every failure is told: a connection the server closed early may have lost the mail as well.
void Assistentneu::SMTPSocket1_Error() {
  Mitteilungen::WarnungZeigen(std::string(kTextVersandFehler));
}

// The link is percent-encoded, so neither the address nor the names can add a recipient, a
// header or a body to it. An address that is not one plain address makes no link; no mail program
// could mend it, so the warning is the one the mail shows.
bool Assistentneu::txtEMail_MouseDown(int, int) {
  if (Startzustand::Schulmodus) return false;
  const Laufbahnlink link = LaufbahnMailtoLink(Namen(Aktuell().Basis), Datenbasis::MailAdresse);
  if (!link.Link)
    Mitteilungen::WarnungZeigen(link.Warnung);
  else if (!plattform::UrlOeffnen(*link.Link))
    Mitteilungen::WarnungZeigen(std::string(kTextMailprogrammFehlt));
  return false;
}

}  // namespace ziru
