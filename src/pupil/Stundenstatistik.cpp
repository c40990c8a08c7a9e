// Stundenstatistik: the phase averages of the weekly hours.
#include "pupil/Stundenstatistik.h"

namespace ziru {

namespace {

double Mittel(std::int32_t a, std::int32_t b) {
  return (static_cast<double>(a) + static_cast<double>(b)) / 2.0;
}

}  // namespace

void Stundenstatistik::Addiere() {
  StundenEPH = Mittel(Stundenzahl[1], Stundenzahl[2]);
  StundenQ1 = Mittel(Stundenzahl[3], Stundenzahl[4]);
  StundenQ2 = Mittel(Stundenzahl[5], Stundenzahl[6]);
  StundenAlle = StundenEPH + StundenQ1 + StundenQ2;
}

}  // namespace ziru
