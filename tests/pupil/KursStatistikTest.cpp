// KursStatistikTest: the fixed formula numbers of a new course statistics.
#include "pupil/KursStatistik.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace ziru {
namespace {

// A newly built statistics numbers its formulas 0 to 13 in a fixed order, Stunden first, then
// Kurse, then the LK and GK figures, and starts every figure at zero.
TEST(KursStatistikTest, NeueStatistikTraegtDieFormelnummern) {
  const KursStatistik k;
  EXPECT_EQ(k.StundenFormel, (std::array<std::int32_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(k.KurseFormel, (std::array<std::int32_t, 5>{0, 4, 5, 6, 7}));
  EXPECT_EQ(k.LKAnzahlFormel, 8);
  EXPECT_EQ(k.LKWertungFormel, 9);
  EXPECT_EQ(k.LKDefiziteFormel, 10);
  EXPECT_EQ(k.GKAnzahlFormel, 11);
  EXPECT_EQ(k.GKWertungFormel, 12);
  EXPECT_EQ(k.GKDefiziteFormel, 13);

  EXPECT_EQ(k.Stunden, (std::array<std::int32_t, 4>{}));
  EXPECT_EQ(k.Kurse, (std::array<std::int32_t, 5>{}));
  for (const std::int32_t figur :
       {k.LKAnzahl, k.LKWertung, k.LKDefizite, k.GKAnzahl, k.GKWertung, k.GKDefizite})
    EXPECT_EQ(figur, 0);
}

// Three figures at the limits of 32 bits add up without overflowing.
TEST(KursStatistikTest, StundenGesamtUeberDieGrenzenVon32Bit) {
  // StundenGesamt adds Stunden[1] to Stunden[3] into a 64-bit total. Three maxima give 3 * max,
  // and three minima give 3 * min, without wrapping. Stunden[0] is left out, which is why the 7 in
  // the last case does not count.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Fall {
    std::array<std::int32_t, 4> Stunden;
    std::int64_t Gesamt;
  };
  const Fall faelle[] = {
      {{0, 34, 34, 32}, 100},
      {{0, kMax, kMax, kMax}, 3 * std::int64_t{kMax}},
      {{0, kMin, kMin, kMin}, 3 * std::int64_t{kMin}},
      // Index 0 is not a year.
      {{7, 1, 2, 3}, 6},
  };
  for (const Fall& f : faelle) {
    KursStatistik k;
    k.Stunden = f.Stunden;
    EXPECT_EQ(k.StundenGesamt(), f.Gesamt) << f.Stunden[1];
  }
}

}  // namespace
}  // namespace ziru
