// SplashScreen: its design table, the timer and the click that close it.
#include "shell/SplashScreen.h"

#include <array>

#include "shell/Bilder.h"
#include "shell/Bildfenster.h"
#include "shell/ZIRUZurad.h"

namespace ziru {

namespace {

using namespace plattform;

// The shared version label first, then a timer that fires once, kSchliessenNachMs (15000 ms) after
// it is started.
constexpr std::array kSteuer{
    Bildfenster::kVersion,
    Steuerentwurf{.Art = Steuerart::Zeitgeber,
                  .Name = "SchliessTimer",
                  .Periode = SplashScreen::kSchliessenNachMs,
                  .Einmalig = true},
};

}  // namespace

// The timer's action is bound in the constructor, before any opening can start it, so that its
// firing closes the window.
SplashScreen::SplashScreen() : Fenster(Bildfenster::Entwurf("SplashScreen", false), kSteuer) {
  SchliessTimer().BeiAktion([this] { SchliessTimer_Action(); });
}

plattform::Zeitgeber& SplashScreen::SchliessTimer() {
  return Steuer<plattform::Zeitgeber>("SchliessTimer");
}

plattform::Etikett& SplashScreen::txtVersion() {
  return Steuer<plattform::Etikett>("txtVersion");
}

// The timer is started here, so the 15 seconds count from the opening of the window, not from its
// construction.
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

// Lets the close go ahead after stopping the timer, as a click does.
bool SplashScreen::Event_CloseRequest() {
  SchliessTimer().Anhalten();
  return true;
}

SplashScreen& SplashScreenInstanz() {
  return plattform::FensterInstanz<SplashScreen>();
}

}  // namespace ziru
