// FrageDialog: its design table, the two answers and the logo.
#include "shell/FrageDialog.h"

#include <array>

#include "shell/Bilder.h"

namespace ziru {

namespace {

using namespace plattform;

constexpr Fensterentwurf kFenster{
    .Klasse = "FrageDialog",
    .Titel = "Namenlos",
    .Breite = 470,
    .Hoehe = 151,
    .Art = Fensterart::ModalerDialog,
    .Menueleiste = false,
};

constexpr unsigned kRechts = Kante::Oben | Kante::Rechts;

constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "JaButton",
                  .Links = 266,
                  .Oben = 110,
                  .Breite = 74,
                  .Hoehe = 20,
                  .Text = "Ja",
                  .Sperren = kRechts,
                  .Tabfolge = 0},
    // Escape answers no as well, so "Nein" is also the cancel button.
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "NeinButton",
                  .Links = 376,
                  .Oben = 110,
                  .Breite = 74,
                  .Hoehe = 20,
                  .Text = "Nein",
                  .Sperren = kRechts,
                  .Standardknopf = true,
                  .Abbruchknopf = true,
                  .Tabfolge = 1},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "FrageText",
                  .Links = 94,
                  .Oben = 19,
                  .Breite = 356,
                  .Hoehe = 76,
                  .Text = "Label:",
                  .Textfarbe = kSchwarz,
                  .Ausrichtung = Ausrichtung::Links,
                  .Mehrzeilig = true,
                  .Sperren = kRechts,
                  .Tabfolge = 2},
};

}  // namespace

FrageDialog::FrageDialog() : Fenster(kFenster, kSteuer) {
  JaButton().BeiAktion([this] { JaButton_Action(); });
  NeinButton().BeiAktion([this] { NeinButton_Action(); });
  // The dialog opens on the answer that keeps the pupil's work: Space as well as Return answers
  // "Nein", and the mark shows where the keys go.
  NeinButton().Fokussieren();
}

plattform::Knopf& FrageDialog::JaButton() {
  return Steuer<plattform::Knopf>("JaButton");
}

plattform::Knopf& FrageDialog::NeinButton() {
  return Steuer<plattform::Knopf>("NeinButton");
}

plattform::Etikett& FrageDialog::FrageText() {
  return Steuer<plattform::Etikett>("FrageText");
}

void FrageDialog::JaButton_Action() {
  Antwort = true;
  Schliessen();
}

void FrageDialog::NeinButton_Action() {
  Antwort = false;
  Schliessen();
}

bool FrageDialog::Event_CloseRequest() {
  Antwort = false;
  return true;
}

void FrageDialog::Event_Paint(plattform::Grafik& g) {
  LogoZeichnen(g);
}

// Like a warning, a question asked while another is open gets its own dialog.
bool FrageImDialog(const std::string& titel, const std::string& text) {
  FrageDialog& dialog = plattform::FensterErzeugen<FrageDialog>();
  dialog.Titel(titel);
  dialog.FrageText().Text(text);
  dialog.Antwort = false;
  dialog.ZeigenModal();
  // The dialog lives on until this event is over, so its answer can still be read.
  return dialog.Antwort;
}

}  // namespace ziru
