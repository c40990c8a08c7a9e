// FaecherPalette: its design table, filling and sizing, applying a click, and the two buttons.
#include "wizard/FaecherPalette.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "pupil/Fachauswahl.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/NilObjectException.h"

namespace ziru {

namespace {

using namespace plattform;

// Below the grid: the buttons stand this far under it, and the window ends this far under it.
constexpr int kKnopfabstand = 10;
constexpr int kFensterrand = 40;

constexpr Fensterentwurf kFenster{
    .Klasse = "FaecherPalette",
    .Titel = "Fächerauswahl",
    .Breite = 360,
    .Hoehe = 148,
    .Art = Fensterart::ModalerDialog,
    .Groessenaenderbar = false,
    .Schliessfeld = false,
    .Minimierfeld = false,
    .Maximierfeld = false,
    .Menueleiste = false,
};

constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Liste,
                  .Name = "ListBoxFaecher",
                  .Links = 0,
                  .Oben = 0,
                  .Breite = 360,
                  .Hoehe = 100,
                  .Schrift = {.Name = "SmallSystem"},
                  .Tabfolge = 0,
                  .Rahmen = true,
                  .Spalten = 10,
                  .Kopfzeile = false,
                  .Zeilenhoehe = 20,
                  .GitterWaagerecht = Gitterlinie::Durchgezogen,
                  .GitterSenkrecht = Gitterlinie::Durchgezogen},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "UebernahmeButton",
                  .Links = 240,
                  .Oben = 110,
                  .Breite = 100,
                  .Hoehe = 20,
                  .Text = "OK",
                  .Standardknopf = true,
                  .Tabfolge = 1},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "AbbrechenButton",
                  .Links = 13,
                  .Oben = 110,
                  .Breite = 100,
                  .Hoehe = 20,
                  .Text = "Abbrechen",
                  .Tabfolge = 2},
};

Schueler& Aktuell() {
  if (!AktuellerSchueler) throw NilObjectException("AktuellerSchueler");
  return *AktuellerSchueler;
}

std::string Laufbahnsatz(const LaufbahnDaten& laufbahn) {
  Datenstrom strom;
  laufbahn.Speichern(strom);
  return strom.Daten();
}

}  // namespace

FaecherPalette::FaecherPalette(int top, int left)
    : Fenster(kFenster, kSteuer),
      zListBoxFaecher(Steuer<Liste>("ListBoxFaecher")),
      zLaufbahnVorher(Laufbahnsatz(Aktuell().Laufbahn)),
      zGeaendertVorher(Aktuell().istGeaendert) {
  Bewegen(left, top);
  zListBoxFaecher.BeiUebernehmen([this] { ListBoxFaecher_Uebernehmen(); });
  UebernahmeButton().BeiAktion([this] { UebernahmeButton_Action(); });
  AbbrechenButton().BeiAktion([this] { AbbrechenButton_Action(); });
}

Knopf& FaecherPalette::UebernahmeButton() {
  return Steuer<Knopf>("UebernahmeButton");
}

Knopf& FaecherPalette::AbbrechenButton() {
  return Steuer<Knopf>("AbbrechenButton");
}

void FaecherPalette::Einrichten(const Menge& faecher) {
  Liste& liste = zListBoxFaecher.Liste();
  zListBoxFaecher.FaecherEintragen(faecher);
  const int hoehe = liste.Hoehe();
  UebernahmeButton().Oben(hoehe + kKnopfabstand);
  AbbrechenButton().Oben(hoehe + kKnopfabstand);
  Groesse(Breite(), hoehe + kFensterrand);
  zListBoxFaecher.LaufbahnAuswaehlen(Aktuell().Laufbahn);
}

// Over every subject some half-year allows, not only those offered: a career subject that the
// grid does not show stays selected, so it stays in the career.
void FaecherPalette::ListBoxFaecher_Uebernehmen() {
  AuswahlUebernehmen(Aktuell(), GeladeneAPODaten().ErlaubteFaecherOberstufe(),
                     zListBoxFaecher.AuswahlMenge);
}

void FaecherPalette::UebernahmeButton_Action() {
  FachMenge = zListBoxFaecher.AuswahlMenge;
  Schliessen();
}

void FaecherPalette::AbbrechenButton_Action() {
  Schueler& schueler = Aktuell();
  bool wieVorher = Laufbahnsatz(schueler.Laufbahn) == zLaufbahnVorher;
  if (!wieVorher) {
    Datenstrom strom(zLaufbahnVorher);
    LaufbahnDaten vorher(strom);
    // The record was written by this run a moment ago; should it not read back whole, the career
    // stays as the clicks left it rather than lose subjects.
    if (!strom.Fehlerhaft()) {
      schueler.Laufbahn = std::move(vorher);
      // Drops the check results and renews the Abitur subjects for the career put back.
      schueler.Geaendert();
      wieVorher = true;
    }
  }
  // Also when the clicks undid each other (a subject added and taken out again): each of them
  // set the flag.
  if (wieVorher) schueler.istGeaendert = zGeaendertVorher;
  FachMenge = Menge();
  Schliessen();
}

bool FaecherPalette::Event_CloseRequest() {
  AbbrechenButton_Action();
  return true;
}

}  // namespace ziru
