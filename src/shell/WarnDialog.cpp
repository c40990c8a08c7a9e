// WarnDialog: its design table, the button and the logo.
#include "shell/WarnDialog.h"

#include <array>

#include "shell/Bilder.h"

namespace ziru {

namespace {

using namespace plattform;

constexpr Fensterentwurf kFenster{
    .Klasse = "WarnDialog",
    .Titel = "Warnung",
    .Breite = 479,
    .Hoehe = 134,
    .Art = Fensterart::ModalerDialog,
    // A modal message has no menu bar of its own.
    .Menueleiste = false,
};

constexpr unsigned kRechts = Kante::Oben | Kante::Rechts;

constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "OkButton",
                  .Links = 385,
                  .Oben = 92,
                  .Breite = 74,
                  .Hoehe = 22,
                  .Text = "Ok",
                  .Sperren = kRechts,
                  .Standardknopf = true,
                  .Tabfolge = 0},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "Warntext",
                  .Links = 94,
                  .Oben = 18,
                  .Breite = 365,
                  .Hoehe = 57,
                  .Text = "Label:",
                  .Textfarbe = kSchwarz,
                  .Ausrichtung = Ausrichtung::Links,
                  .Mehrzeilig = true,
                  .Sperren = kRechts,
                  .Tabfolge = 1},
};

}  // namespace

WarnDialog::WarnDialog() : Fenster(kFenster, kSteuer) {
  OkButton().BeiAktion([this] { OkButton_Action(); });
}

plattform::Knopf& WarnDialog::OkButton() {
  return Steuer<plattform::Knopf>("OkButton");
}

plattform::Etikett& WarnDialog::Warntext() {
  return Steuer<plattform::Etikett>("Warntext");
}

// The label holds three lines. A longer text, such as a warning that names a file under a long
// folder, would lose its end below the label, and with it what the reader is to mend: the dialog
// grows down by what the text lacks, the button with it. A short text keeps the dialog's design.
void WarnDialog::TextEinpassen() {
  plattform::Etikett& text = Warntext();
  const int fehlt = text.Textbedarf() - text.Hoehe();
  if (fehlt <= 0) return;
  text.Hoehe(text.Hoehe() + fehlt);
  OkButton().Oben(OkButton().Oben() + fehlt);
  Groesse(Breite(), Hoehe() + fehlt);
}

void WarnDialog::OkButton_Action() {
  Schliessen();
}

void WarnDialog::Event_Paint(plattform::Grafik& g) {
  LogoZeichnen(g);
}

// A warning that arrives while another is open (the mail's outcome over a warning of the
// grid) gets a dialog of its own on top: the open one keeps its text, and each caller goes on
// once its own dialog is closed.
void WarnungImDialog(const std::string& text) {
  WarnDialog& dialog = plattform::FensterErzeugen<WarnDialog>();
  dialog.Warntext().Text(text);
  dialog.TextEinpassen();
  dialog.ZeigenModal();
}

}  // namespace ziru
