// SplashScreen and UeberTALVO: the two picture windows, their design tables and their clicks.
#include "shell/SplashScreen.h"

#include <array>

#include "platform/Zeitgeber.h"
#include "shell/Bilder.h"
#include "shell/UeberTALVO.h"
#include "shell/ZIRUZurad.h"

namespace ziru {

namespace {

using namespace plattform;

// Both windows alike: a plain box without title bar, the splash picture as backdrop.
constexpr Fensterentwurf Bildfenster(std::string_view klasse, bool schliessfeld) {
  return Fensterentwurf{
      .Klasse = klasse,
      .Titel = "ZIRUZurad",
      .Breite = 400,
      .Hoehe = 316,
      .Art = Fensterart::SchlichteBox,
      .Schliessfeld = schliessfeld,
      // No menu bar above the picture.
      .Menueleiste = false,
      .Hintergrundbild = "ZIRUZUradSplashScreen.jpg",
  };
}

constexpr Steuerentwurf kVersion{.Art = Steuerart::Etikett,
                                 .Name = "txtVersion",
                                 .Links = 285,
                                 .Oben = 200,
                                 .Breite = 100,
                                 .Hoehe = 20,
                                 .Text = "Build",
                                 .Schrift = {.Name = "Arial", .Groesse = 10},
                                 .Textfarbe = kSchwarz,
                                 .Sperren = 0};

constexpr std::array kSplashSteuer{
    kVersion,
    Steuerentwurf{.Art = Steuerart::Zeitgeber,
                  .Name = "SchliessTimer",
                  .Periode = SplashScreen::kSchliessenNachMs,
                  .Einmalig = true},
};

constexpr std::array kUeberSteuer{kVersion};

}  // namespace

SplashScreen::SplashScreen() : Fenster(Bildfenster("SplashScreen", false), kSplashSteuer) {
  SchliessTimer().BeiAktion([this] { SchliessTimer_Action(); });
}

plattform::Zeitgeber& SplashScreen::SchliessTimer() {
  return Steuer<plattform::Zeitgeber>("SchliessTimer");
}

plattform::Etikett& SplashScreen::txtVersion() {
  return Steuer<plattform::Etikett>("txtVersion");
}

void SplashScreen::Event_Open() {
  Hintergrundbild(SplashBild());
  SchliessTimer().Starten();
  txtVersion().Text(Versionstext());
}

bool SplashScreen::Event_MouseDown(int, int) {
  return true;
}

void SplashScreen::Event_MouseUp(int, int) {
  // Stopped first, so the window is closed only once.
  SchliessTimer().Anhalten();
  Schliessen();
}

void SplashScreen::SchliessTimer_Action() {
  Schliessen();
}

bool SplashScreen::Event_CloseRequest() {
  SchliessTimer().Anhalten();
  return true;
}

SplashScreen& SplashScreenInstanz() {
  return plattform::FensterInstanz<SplashScreen>();
}

UeberTALVO::UeberTALVO() : Fenster(Bildfenster("UeberTALVO", true), kUeberSteuer) {}

plattform::Etikett& UeberTALVO::txtVersion() {
  return Steuer<plattform::Etikett>("txtVersion");
}

void UeberTALVO::Event_Open() {
  Hintergrundbild(SplashBild());
  txtVersion().Text(Versionstext());
}

bool UeberTALVO::Event_MouseDown(int, int) {
  return true;
}

void UeberTALVO::Event_MouseUp(int, int) {
  Schliessen();
}

UeberTALVO& UeberTALVOInstanz() {
  return plattform::FensterInstanz<UeberTALVO>();
}

}  // namespace ziru
