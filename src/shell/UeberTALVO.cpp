// UeberTALVO: the about box's design table and its click.
#include "shell/UeberTALVO.h"

#include <array>

#include "shell/Bilder.h"
#include "shell/Bildfenster.h"
#include "shell/ZIRUZurad.h"

namespace ziru {

namespace {

// Only the shared version label: no timer, so the box stays until a click closes it.
constexpr std::array kSteuer{Bildfenster::kVersion};

}  // namespace

UeberTALVO::UeberTALVO() : Fenster(Bildfenster::Entwurf("UeberTALVO", true), kSteuer) {}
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

// Any release closes the box; returning true from Event_MouseDown claims the press so that the
// release arrives here.
void UeberTALVO::Event_MouseUp(int, int) {
  Schliessen();
}

UeberTALVO& UeberTALVOInstanz() {
  return plattform::FensterInstanz<UeberTALVO>();
}

}  // namespace ziru
