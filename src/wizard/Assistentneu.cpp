// Assistentneu: creating and setting up the wizard, the page switch, the two menu commands and
// the task-field separators of the list pages.
#include "wizard/Assistentneu.h"

#include <algorithm>
#include <array>

#include "platform/Anwendung.h"
#include "platform/Drucker.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Registerleiste.h"
#include "platform/Steuerelement.h"
#include "platform/Textbereich.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Halbjahr.h"
#include "regulations/NilObjectException.h"
#include "rules/Seitenpruefung.h"
#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"
#include "shell/Startzustand.h"
#include "wizard/AssistentneuEntwurf.h"
#include "wizard/Druckhilfen.h"
#include "wizard/VersandWarten.h"

namespace ziru {

namespace {

using namespace AssistentneuEntwurf;
using plattform::Liste;

// The menu items that the wizard answers while it is in front.
constexpr std::string_view kAblageBeenden = "AblageBeenden";
constexpr std::string_view kAblageDrucken = "AblageDrucken";

// The three pages whose list shows one row per subject, with its separators below the subjects
// of task fields I, II and III.
struct Trennlinien {
  int Seite;
  std::string_view Liste;
  std::string_view Trenner;
  // The list shows only the subjects taken in both half-years of the introductory phase.
  bool NurEinfuehrungsphase;
};
constexpr std::array kTrennlinien{
    Trennlinien{kKlausuren, "Klausurliste", "KLBSeparator", true},
    Trennlinien{kAbiturfaecher, "Abiturfachliste", "ALBSeparator", false},
    Trennlinien{kLaufbahn, "Laufbahnliste", "LBSeparator", false},
};
constexpr int kAufgabenfelder = 3;

const Trennlinien* TrennlinienDerSeite(int seite) {
  const auto it = std::find_if(kTrennlinien.begin(), kTrennlinien.end(),
                               [seite](const Trennlinien& t) { return t.Seite == seite; });
  return it == kTrennlinien.end() ? nullptr : &*it;
}

// The handlers of a list that paints its rows from the career and answers clicks on them.
struct Fachlistenhandler {
  void (Assistentneu::*MausRein)();
  void (Assistentneu::*MausRaus)();
  bool (Assistentneu::*TextMalen)(plattform::Grafik&, int, int, int, int);
  bool (Assistentneu::*Klick)(int, int, int, int);
};

void FachlisteVerbinden(Assistentneu& a, Liste& liste, Fachlistenhandler h) {
  liste.BeiMausRein([&a, h] { (a.*h.MausRein)(); });
  liste.BeiMausRaus([&a, h] { (a.*h.MausRaus)(); });
  liste.BeiZelltextMalen([&a, h](plattform::Grafik& g, int zeile, int spalte, int x, int y) {
    return (a.*h.TextMalen)(g, zeile, spalte, x, y);
  });
  liste.BeiZellklick(
      [&a, h](int zeile, int spalte, int x, int y) { return (a.*h.Klick)(zeile, spalte, x, y); });
}

Pruefliste Programm(std::int32_t liste) {
  if (!AktuellerSchueler) throw NilObjectException("AktuellerSchueler");
  return WizardProgramm(AktuellerSchueler->GeltendeAPO(), liste);
}

}  // namespace

Assistentneu::Assistentneu()
    : Fenster(AssistentneuEntwurf::Fenster(), Steuerelemente()),
      zListBoxFaecher(Steuer<Liste>("ListBoxFaecher")),
      zPruefungFaecher(Steuer<plattform::Textbereich>("PruefungFaecher")),
      zPruefungKlausuren(Steuer<plattform::Textbereich>("PruefungKlausuren")),
      zPruefungAbitur(Steuer<plattform::Textbereich>("PruefungAbitur")),
      zPruefungQualifikation(Steuer<plattform::Textbereich>("PruefungQualifikation")),
      zFachPruefliste(Programm(kListeFaecherwahl)),
      zKlausurPruefliste(Programm(kListeKlausuren)),
      zQualifikationPruefliste(Programm(kListeLaufbahn)),
      zAbiturPruefliste(Programm(kListeAbiturfaecher)) {
  HandlerVerbinden();
  AddMenuHandlers();

  Zentrieren();
  Phasen().Wert(kFremdsprachen);

  Schueler& schueler = Aktuell();
  const APOGost& apo = schueler.GeltendeAPO();
  const APODatei& block = GeladeneAPODaten();
  AlleFaecher = block.ErlaubteFaecherOberstufe();
  AlleFaecher.Schnitt(apo.APOFaecher());

  const Halbjahr* einfuehrung = block.HalbjahrZeigen(1);
  if (!einfuehrung) throw NilObjectException("Halbjahr 1");
  Menge angeboten = einfuehrung->erlaubteFaecher.Clone();
  angeboten.Schnitt(apo.APOFaecher());
  zListBoxFaecher.FaecherEintragen(angeboten);

  UpdateFremdsprachen();
  Titel(" Wahl-Assistent für " + schueler.Basis.Vorname + " " + schueler.Basis.Name);
  AbschlussEinrichten();
  // A pupil entered in this program confirmed the languages when entering them.
  if (schueler.Neu) Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Sichtbar(false);
}

// A mail still under way is waited for (quitting waits for the outcomes before it ends the
// program; this is the last guard), and the printer set-up of the last print goes with the
// window while the application that its printer belongs to still runs.
Assistentneu::~Assistentneu() {
  if (zSMTPSocket1) zSMTPSocket1->Abwarten();
  Druckhilfen::Druckereinstellung.reset();
}

Schueler& Assistentneu::Aktuell() {
  if (!AktuellerSchueler) throw NilObjectException("AktuellerSchueler");
  return *AktuellerSchueler;
}

plattform::Registerleiste& Assistentneu::Phasen() {
  return Steuer<plattform::Registerleiste>("Phasen");
}

void Assistentneu::HandlerVerbinden() {
  using plattform::Grafik;
  Phasen().BeiWechsel([this] { Phasen_Change(); });

  auto& klausurliste = Steuer<Liste>("Klausurliste");
  klausurliste.BeiZelltextMalen([this](Grafik& g, int zeile, int spalte, int x, int y) {
    return Klausurliste_CellTextPaint(g, zeile, spalte, x, y);
  });
  klausurliste.BeiZellaktion(
      [this](int zeile, int spalte) { Klausurliste_CellAction(zeile, spalte); });

  zListBoxFaecher.BeiUebernehmen([this] { ListBoxFaecher_Uebernehmen(); });

  FachlisteVerbinden(
      *this, Steuer<Liste>("Abiturfachliste"),
      {&Assistentneu::Abiturfachliste_MouseEnter, &Assistentneu::Abiturfachliste_MouseExit,
       &Assistentneu::Abiturfachliste_CellTextPaint, &Assistentneu::Abiturfachliste_CellClick});

  Steuer<plattform::Kantenknopf>("BevFach").BeiAktion([this] { BevFach_Action(); });
  for (auto* knopf : Elemente<plattform::Kantenknopf>("BevHalbjahr")) {
    const int index = knopf->Index();
    knopf->BeiMausDruck([this, index](int x, int y) { return BevHalbjahr_MouseDown(index, x, y); });
  }
  FachlisteVerbinden(
      *this, Steuer<Liste>("Laufbahnliste"),
      {&Assistentneu::Laufbahnliste_MouseEnter, &Assistentneu::Laufbahnliste_MouseExit,
       &Assistentneu::Laufbahnliste_CellTextPaint, &Assistentneu::Laufbahnliste_CellClick});

  Steuer<plattform::Knopf>("PushZwischenSpeichern").BeiAktion([this] {
    PushZwischenSpeichern_Action();
  });
  Steuer<plattform::Etikett>("txtEMail").BeiMausDruck([this](int x, int y) {
    return txtEMail_MouseDown(x, y);
  });
  Steuer<plattform::Knopf>("PushDrucken").BeiAktion([this] { PushDrucken_Action(); });
  Steuer<plattform::Knopf>("PushVersenden").BeiAktion([this] { PushVersenden_Action(); });
  Steuer<plattform::Knopf>("PushSpeichern").BeiAktion([this] { PushSpeichern_Action(); });
}

// The controls' opening events come once the window stands, after the constructor's own steps.
void Assistentneu::Event_Open() {
  ListboxSprachen_Open();
  CheckBoxSprachen_Open();
  Klausurbutton_Open();
}

void Assistentneu::AddMenuHandlers() {
  // The item's own action would end the program at once, past a mail still under way.
  MenuehandlerAnmelden(std::string(kAblageBeenden), [this] {
    if (!_AblageBeenden_Action()) ProgrammBeenden();
    return true;
  });
  MenuehandlerAnmelden(std::string(kAblageDrucken), [this] { return _AblageDrucken_Action(); });
}

void Assistentneu::Phasen_Change() {
  switch (Phasen().Wert()) {
    case kFremdsprachen:
      UpdateFremdsprachen();
      break;
    case kFaecherwahl:
      FaecherLaden();
      UpdatePruefungFaecher();
      break;
    case kKlausuren:
      UpdateWahldaten();
      UpdatePruefungKlausuren();
      break;
    case kAbiturfaecher:
      UpdateLines();
      ZeilenNeuAufbauen(Steuer<Liste>("Abiturfachliste"), 0);
      UpdatePruefungAbitur();
      break;
    case kLaufbahn:
      UpdateLines();
      ZeilenNeuAufbauen(Steuer<Liste>("Laufbahnliste"), kPlatzUnterLaufbahn);
      UpdateStunden();
      UpdatePruefungQualifikation();
      break;
    case kAbschluss:
      Steuer<plattform::Etikett>("txtEMail")
          .Text(Startzustand::Schulmodus ? std::string() : Datenbasis::MailAdresse);
      break;
    default:
      break;
  }
  ShowLines();
}

int Assistentneu::Listenhoehe(const Liste& liste, int zeilen, int platzDarunter) {
  const int ganz = zeilen * liste.Zeilenhoehe() + 2;
  return std::min(ganz, kSeitenUnterkante - platzDarunter - liste.Oben());
}

void Assistentneu::ZeilenNeuAufbauen(Liste& liste, int platzDarunter) {
  liste.AlleLoeschen();
  const int zeilen = Aktuell().Laufbahn.FachdatenMax() + 1;
  for (int i = 0; i < zeilen; ++i)
    liste.ZeileAnfuegen();
  liste.Hoehe(Listenhoehe(liste, zeilen, platzDarunter));
}

bool Assistentneu::_AblageBeenden_Action() {
  if (!Aktuell().istGeaendert) return false;
  if (Mitteilungen::FrageStellen("", std::string(kBeendenFrage))) return false;
  // Quitting is cancelled; the pupil stands on the page with the save buttons.
  if (Phasen().Wert() < kAbschluss) Phasen().Wert(kAbschluss);
  return true;
}

// Ending at once, the window goes as well; waiting for a mail, it has hidden and stays open.
bool Assistentneu::Event_CloseRequest() {
  if (_AblageBeenden_Action()) return false;
  return ProgrammBeenden();
}

bool Assistentneu::ProgrammBeenden() {
  if (!MailUnterwegs()) {
    plattform::Beenden();
    return true;
  }
  zMailstand->BeendenWartet = true;
  // Shown before the others go: the shell ends the program once no window stands.
  VersandWarten& warten = VersandWartenInstanz();
  warten.Zeigen();
  for (plattform::Fenster* fenster : plattform::OffeneFenster()) {
    if (fenster == &warten) continue;
    // Closed, the wizard would be destroyed, and its mail client with the outcome.
    if (fenster == this)
      Verbergen();
    else
      fenster->Schliessen();
  }
  return false;
}

bool Assistentneu::_AblageDrucken_Action() {
  Drucken();
  return true;
}

void Assistentneu::UpdateLines() {
  const Trennlinien* seite = TrennlinienDerSeite(Phasen().Wert());
  if (!seite) return;
  const Liste& liste = Steuer<Liste>(seite->Liste);
  const Schueler& schueler = Aktuell();
  const APOGost& apo = schueler.GeltendeAPO();
  int y = liste.Oben();
  for (int feld = 0; feld < kAufgabenfelder; ++feld) {
    const Menge& faecher = apo.APOAufgabenfeld(feld);
    const int anzahl = seite->NurEinfuehrungsphase ? schueler.Laufbahn.FachAnzahl1und2(faecher)
                                                   : schueler.Laufbahn.FachAnzahl(faecher);
    y += anzahl * liste.Zeilenhoehe();
    Steuer<plattform::Trennlinie>(seite->Trenner, feld).Oben(y);
  }
}

void Assistentneu::ShowLines() {
  const Trennlinien* seite = TrennlinienDerSeite(Phasen().Wert());
  if (!seite) return;
  for (int i = 0; i < kAufgabenfelder; ++i) {
    auto& trenner = Steuer<plattform::Trennlinie>(seite->Trenner, i);
    trenner.Sichtbar(false);
    trenner.Sichtbar(true);
  }
}

Assistentneu& AssistentneuInstanz() {
  return plattform::FensterInstanz<Assistentneu>();
}

}  // namespace ziru
