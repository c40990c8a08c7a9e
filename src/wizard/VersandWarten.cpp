// VersandWarten: its design table.
#include "wizard/VersandWarten.h"

#include <array>

namespace ziru {

namespace {

using namespace plattform;

// A modal dialog 360 by 76 with no menu bar.
constexpr Fensterentwurf kFenster{
    .Klasse = "VersandWarten",
    .Titel = "Mailversand",
    .Breite = 360,
    .Hoehe = 76,
    .Art = Fensterart::ModalerDialog,
    .Menueleiste = false,
};

// The window's only control: a multi-line, left-aligned label 320 by 40 at 20, 18 that shows
// kText.
constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "WarteText",
                  .Links = 20,
                  .Oben = 18,
                  .Breite = 320,
                  .Hoehe = 40,
                  .Text = VersandWarten::kText,
                  .Ausrichtung = Ausrichtung::Links,
                  .Mehrzeilig = true},
};

}  // namespace

// Builds the window from both design tables.
VersandWarten::VersandWarten() : Fenster(kFenster, kSteuer) {}

VersandWarten& VersandWartenInstanz() {
  // Returns the platform's single instance of this window type rather than making a new one.
  return plattform::FensterInstanz<VersandWarten>();
}

}  // namespace ziru
