// Schuelerauswahl: its design table, the list of the class and the ways on from it.
#include "shell/Schuelerauswahl.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "platform/Anwendung.h"
#include "platform/Dialoge.h"
#include "platform/Liste.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Datenbasis.h"
#include "shell/Fensterwege.h"
#include "shell/NeuSchueler.h"

namespace ziru {

namespace {

using namespace plattform;

// Shown when Weiter is pressed with no row selected.
constexpr std::string_view kOhneAuswahl = "Bitte wähle deinen Namen aus.";

// The buttons stand this far above the bottom edge, whatever the height.
constexpr int kKnopfabstandUnten = 40;

// Minimum and maximum width agree, so only the height can change, which Event_Resized follows.
constexpr Fensterentwurf kFenster{
    .Klasse = "Schuelerauswahl",
    .Titel = "Ich bin ...",
    .Breite = 370,
    .Hoehe = 720,
    .Groessenaenderbar = true,
    .MinBreite = 370,
    .MinHoehe = 64,
    .MaxBreite = 370,
    .MaxHoehe = 32000,
    .Schliessfeld = false,
    .Minimierfeld = true,
    .Maximierfeld = true,
};

// The list is tied to all four edges; the buttons' top of 680 at design height 720 is the 40 that
// Event_Resized keeps above the bottom.
constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Liste,
                  .Name = "Liste",
                  .Links = 0,
                  .Oben = 0,
                  .Breite = 370,
                  .Hoehe = 672,
                  .Schrift = {.Name = "Arial", .Groesse = 12},
                  .Sperren = Kante::Links | Kante::Oben | Kante::Rechts | Kante::Unten,
                  .Tabfolge = 0,
                  .Rahmen = true,
                  .Spalten = 1,
                  .Spaltenbreiten = "370",
                  .Kopfzeile = false,
                  .Zeilenhoehe = 16,
                  .Rollbalken = true},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "WeiterButton",
                  .Links = 230,
                  .Oben = 680,
                  .Breite = 120,
                  .Hoehe = 22,
                  .Text = "Weiter",
                  .Schrift = {.Name = "System", .Groesse = 12},
                  .Sperren = Kante::Rechts | Kante::Unten,
                  .Standardknopf = true,
                  .Tabfolge = 1},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "NeuButton",
                  .Links = 20,
                  .Oben = 680,
                  .Breite = 120,
                  .Hoehe = 22,
                  .Text = "Neuer Schüler",
                  .Sperren = Kante::Links | Kante::Unten,
                  .Tabfolge = 2},
};

}  // namespace

// Double click and Weiter both end in Weitergehen with the selected row.
Schuelerauswahl::Schuelerauswahl() : Fenster(kFenster, kSteuer) {
  Liste().BeiDoppelklick([this] { Liste_DoubleClick(); });
  WeiterButton().BeiAktion([this] { WeiterButton_Action(); });
  NeuButton().BeiAktion([this] { NeuButton_Action(); });
}

// Controls are found by their design names in kSteuer.
plattform::Liste& Schuelerauswahl::Liste() {
  return Steuer<plattform::Liste>("Liste");
}

plattform::Knopf& Schuelerauswahl::WeiterButton() {
  return Steuer<plattform::Knopf>("WeiterButton");
}

plattform::Knopf& Schuelerauswahl::NeuButton() {
  return Steuer<plattform::Knopf>("NeuButton");
}

// Lists each pupil as "Name, Vorname" in class-list order, 0 to Max(), so list row i is pupil i,
// which Weitergehen relies on.
void Schuelerauswahl::Event_Open() {
  Zentrieren();
  // Only a class-list file opens this window, and it always brings a list; without one the
  // list stays empty and only "Neuer Schüler" leads on.
  if (!Datenbasis::AlleSchueler) return;
  const Schuelerliste& alle = *Datenbasis::AlleSchueler;
  for (std::int32_t i = 0; i <= alle.Max(); ++i) {
    const Basisdaten& basis = alle.Zeigen(i)->Basis;
    // One column, so each row is a single text.
    Liste().ZeileAnfuegen({basis.Name + ", " + basis.Vorname});
  }
}

// Keeps Weiter 40 above the bottom: at height 500 its top goes to 460.
void Schuelerauswahl::Event_Resized() {
  WeiterButton().Oben(Hoehe() - kKnopfabstandUnten);
}

// Closing this window ends the program.
bool Schuelerauswahl::Event_CloseRequest() {
  plattform::Beenden();
  return true;
}

void Schuelerauswahl::Liste_DoubleClick() {
  // A double click below the rows has cleared the selection and chooses nobody.
  const int zeile = Liste().Auswahl();
  if (zeile >= 0) Weitergehen(zeile);
}

// Unlike a double click, Weiter with nothing selected tells the user why nothing happens.
void Schuelerauswahl::WeiterButton_Action() {
  const int zeile = Liste().Auswahl();
  if (zeile < 0) {
    plattform::MeldungZeigen(std::string(kOhneAuswahl));
    return;
  }
  Weitergehen(zeile);
}

// Closed before the new-pupil window is shown; "Abbrechen" there shows this window again.
void Schuelerauswahl::NeuButton_Action() {
  Schliessen();
  NeuSchuelerInstanz().Zeigen();
}

// Checks the list and the row's entry, so a row with no pupil behind it changes nothing; only then
// is the current pupil replaced and this window closed.
void Schuelerauswahl::Weitergehen(int zeile) {
  if (!Datenbasis::AlleSchueler) return;
  // The class-list entry itself, not a copy: the wizard plans on the listed pupil.
  std::shared_ptr<Schueler> schueler = Datenbasis::AlleSchueler->Zeigen(zeile);
  if (!schueler) return;
  AktuellerSchueler = std::move(schueler);
  Schliessen();
  Fensterwege::AssistentZeigen();
}

Schuelerauswahl& SchuelerauswahlInstanz() {
  return plattform::FensterInstanz<Schuelerauswahl>();
}

}  // namespace ziru
