// Bildfenster: the design shared by the splash screen and the about box: a plain box without
// title bar with the splash picture as backdrop, and the version label.
#pragma once

#include <string_view>

#include "platform/Entwurf.h"

namespace ziru::Bildfenster {

constexpr plattform::Fensterentwurf Entwurf(std::string_view klasse, bool schliessfeld) {
  return plattform::Fensterentwurf{
      .Klasse = klasse,
      .Titel = "ZIRUZurad",
      .Breite = 400,
      .Hoehe = 316,
      .Art = plattform::Fensterart::SchlichteBox,
      .Schliessfeld = schliessfeld,
      // No menu bar above the picture.
      .Menueleiste = false,
      .Hintergrundbild = "ZIRUZUradSplashScreen.jpg",
  };
}

inline constexpr plattform::Steuerentwurf kVersion{.Art = plattform::Steuerart::Etikett,
                                                   .Name = "txtVersion",
                                                   .Links = 285,
                                                   .Oben = 200,
                                                   .Breite = 100,
                                                   .Hoehe = 20,
                                                   .Text = "Build",
                                                   .Schrift = {.Name = "Arial", .Groesse = 10},
                                                   .Textfarbe = plattform::kSchwarz,
                                                   .Sperren = 0};

}  // namespace ziru::Bildfenster
