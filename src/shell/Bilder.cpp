// Bilder: loading the pictures by file name and painting the logo without its background.
#include "shell/Bilder.h"

#include "platform/Grafik.h"

namespace ziru {

namespace {

const plattform::Bild& Geladen(plattform::Bild& ablage, const char* dateiname) {
  if (ablage.Leer()) ablage = plattform::Bild::Laden(dateiname);
  return ablage;
}

}  // namespace

const plattform::Bild& LogoMaske() {
  static plattform::Bild bild;
  return Geladen(bild, "TALVO lite Logo Maske.jpg");
}

const plattform::Bild& Logo() {
  static plattform::Bild bild;
  return Geladen(bild, "TALVO Lite Logo.jpg");
}

const plattform::Bild& SplashBild() {
  static plattform::Bild bild;
  return Geladen(bild, "ZIRUZUradSplashScreen.jpg");
}

void LogoZeichnen(plattform::Grafik& g) {
  // The mask's brightness is the logo's alpha, so its background does not show.
  g.BildZeichnen(Logo().MitMaske(LogoMaske()), 20, 20, 65, 65);
}

}  // namespace ziru
