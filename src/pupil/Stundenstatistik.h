// Stundenstatistik: the pupil's weekly hours per half-year and the averages of the three phases.
#pragma once

#include <array>
#include <cstdint>

namespace ziru {

// The pupil fills Stundenzahl from the catalogue's weekly hours and then calls Addiere. The hours
// are recounted, never stored.
class Stundenstatistik {
 public:
  // Every half-year and every average 0.
  Stundenstatistik() = default;

  // Computes the three phase averages and their sum from Stundenzahl.
  void Addiere();

  // Weekly hours of half-years 1 to 6 at indices 1 to 6; index 0 is not used and stays 0.
  std::array<std::int32_t, 7> Stundenzahl{};
  // Averages of half-years 1 and 2, 3 and 4, 5 and 6; an odd sum gives a half.
  double StundenEPH = 0.0;
  double StundenQ1 = 0.0;
  double StundenQ2 = 0.0;
  // The sum of the three averages.
  double StundenAlle = 0.0;
};

}  // namespace ziru
