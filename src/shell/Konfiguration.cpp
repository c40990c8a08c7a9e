// Konfiguration: the configuration file's two forms, read from bytes into locals and written back.
#include "shell/Konfiguration.h"

#include <utility>

#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "pupil/Wahldatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/MarkRegel.h"

namespace ziru {

namespace {

std::string MailLesen(Datenstrom& strom) {
  return Texthilfen::TextEntschleiern(strom.LiesKurztext());
}

void MailSchreiben(Datenstrom& strom, std::string_view mailAdresse) {
  strom.SchreibeKurztext(Texthilfen::TextVerschleiern(mailAdresse));
}

}  // namespace

GeliehenerBlock::GeliehenerBlock(std::unique_ptr<APODatei>& block)
    : zBlock(block), zVorher(std::move(APODaten)) {
  APODaten = std::move(zBlock);
}

GeliehenerBlock::~GeliehenerBlock() {
  zBlock = std::move(APODaten);
  APODaten = std::move(zVorher);
}

// Configuration file. Header, both forms:
//   1 version            Int16, read from 6 up
//   2 class-list flag    Boolean
// Class-list form:
//   3 school mode        Boolean
//   4 mail address       Kurztext, scrambled
//   5 (no meaning)       Boolean
//   6 APOVersionVorgabe  Int16
//   7 regulations block  APODatei record
//   8 class list         Int16 count, then the pupil records in their base form
// Single-pupil form:
//   3 mail address       Kurztext, scrambled
//   4 regulations block  APODatei record
//   5 languages flag     Boolean (SprachenVorgabe)
//   6 pupil              pupil record in full
void KlassenlisteSchreiben(Datenstrom& strom, std::int32_t version, bool schulmodus,
                           std::string_view mailAdresse, bool unbenutzt,
                           std::int32_t apoVersionVorgabe, const APODatei& block,
                           const Schuelerliste& liste) {
  strom.SchreibeInt16(static_cast<std::int16_t>(version));
  strom.SchreibeBoolean(true);
  strom.SchreibeBoolean(schulmodus);
  MailSchreiben(strom, mailAdresse);
  strom.SchreibeBoolean(unbenutzt);
  strom.SchreibeInt16(static_cast<std::int16_t>(apoVersionVorgabe));
  block.SpeichernLite(strom);
  liste.Speichern(strom);
}

void EinzelschuelerSchreiben(Datenstrom& strom, std::int32_t version, std::string_view mailAdresse,
                             const APODatei& block, bool sprachenVorgabe,
                             const Schueler& schueler) {
  strom.SchreibeInt16(static_cast<std::int16_t>(version));
  strom.SchreibeBoolean(false);
  MailSchreiben(strom, mailAdresse);
  block.SpeichernLite(strom);
  strom.SchreibeBoolean(sprachenVorgabe);
  schueler.LiteDatenSpeichern(strom);
}

Dateien::Schreibergebnis EinzelschuelerSpeichern(const std::filesystem::path& datei,
                                                 std::string_view mailAdresse,
                                                 const APODatei& block, bool sprachenVorgabe,
                                                 Schueler& schueler) {
  Datenstrom strom;
  EinzelschuelerSchreiben(strom, Konfiguration::kSchreibversion, mailAdresse, block,
                          sprachenVorgabe, schueler);
  return SchuelerdateiSchreiben(datei, strom.Daten(), schueler);
}

void RegelspracheEinrichten() {
  RegelText::SchluesselwoerterInitialisieren();
  MarkRegel::Anmelden();
}

GeleseneKonfiguration KonfigurationLesen(std::string daten) {
  // The application's duty at start; done here as well, so that no caller can read a block
  // without it.
  RegelspracheEinrichten();
  Datenstrom strom(std::move(daten));
  // Everything is read into this local and handed out only when the whole file has been read.
  Konfiguration k;
  GeleseneKonfiguration ergebnis;

  k.Version = strom.LiesInt16();
  if (strom.Fehlerhaft()) return ergebnis;
  if (k.Version < Konfiguration::kMindestversion) {
    ergebnis.Status = Lesestatus::VersionAbgelehnt;
    return ergebnis;
  }
  k.Listenmodus = strom.LiesBoolean();
  try {
    if (k.Listenmodus) {
      k.Schulmodus = strom.LiesBoolean();
      k.MailAdresse = MailLesen(strom);
      k.Unbenutzt = strom.LiesBoolean();
      k.APOVersionVorgabe = strom.LiesInt16();
      k.APODaten = APODatei::Lesen(strom);
      if (!k.APODaten) return ergebnis;
      GeliehenerBlock geliehen(k.APODaten);
      k.AlleSchueler = std::make_unique<Schuelerliste>(strom);
      k.SprachenVorgabe = true;
    } else {
      k.MailAdresse = MailLesen(strom);
      k.APODaten = APODatei::Lesen(strom);
      if (!k.APODaten) return ergebnis;
      k.SprachenVorgabe = strom.LiesBoolean();
      GeliehenerBlock geliehen(k.APODaten);
      k.AktuellerSchueler = std::make_shared<Schueler>(strom, false);
    }
  } catch (const NilObjectException&) {
    // A record that names an object its block lacks: the file cannot be used.
    return ergebnis;
  }
  if (strom.Fehlerhaft()) return ergebnis;

  ergebnis.Status = Lesestatus::Gelesen;
  ergebnis.Inhalt = std::move(k);
  ergebnis.Restbytes = strom.Rest();
  return ergebnis;
}

namespace {

// A version the wizard can work with: there, and holding every formula of the hour and course
// figures, which the page "Laufbahn" computes as soon as it shows.
bool VersionBrauchbar(const APOGost* version) {
  if (!version) return false;
  for (const std::int32_t nummer : KursStatistik().Formelnummern())
    if (!version->BerechnungZeigenbyID(nummer)) return false;
  return true;
}

}  // namespace

bool KonfigurationBrauchbar(const Konfiguration& k) {
  if (!k.APODaten || !k.APODaten->HalbjahrZeigen(1)) return false;
  const APODatei& block = *k.APODaten;
  if (k.Listenmodus) {
    if (!VersionBrauchbar(block.LiefereAktuelleAPO(k.APOVersionVorgabe))) return false;
    if (!k.AlleSchueler) return false;
    for (std::int32_t i = 0; i <= k.AlleSchueler->Max(); ++i)
      if (!VersionBrauchbar(k.AlleSchueler->Zeigen(i)->AktuelleAPO())) return false;
    return true;
  }
  return k.AktuellerSchueler && VersionBrauchbar(k.AktuellerSchueler->AktuelleAPO());
}

Annahme KonfigurationAnnehmen(const GeleseneKonfiguration& gelesen) {
  switch (gelesen.Status) {
    case Lesestatus::VersionAbgelehnt:
      return Annahme::VersionAbgelehnt;
    case Lesestatus::Beschaedigt:
      return Annahme::Beschaedigt;
    case Lesestatus::Gelesen:
      break;
  }
  return KonfigurationBrauchbar(gelesen.Inhalt) ? Annahme::Angenommen : Annahme::VersionAbgelehnt;
}

void KonfigurationSchreiben(Datenstrom& strom, const Konfiguration& k) {
  if (!k.APODaten) throw NilObjectException("APODaten");
  if (k.Listenmodus) {
    if (!k.AlleSchueler) throw NilObjectException("AlleSchueler");
    KlassenlisteSchreiben(strom, k.Version, k.Schulmodus, k.MailAdresse, k.Unbenutzt,
                          k.APOVersionVorgabe, *k.APODaten, *k.AlleSchueler);
  } else {
    if (!k.AktuellerSchueler) throw NilObjectException("AktuellerSchueler");
    EinzelschuelerSchreiben(strom, k.Version, k.MailAdresse, *k.APODaten, k.SprachenVorgabe,
                            *k.AktuellerSchueler);
  }
}

}  // namespace ziru
