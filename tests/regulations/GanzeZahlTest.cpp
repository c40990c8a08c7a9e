// Tests of the one conversion from a computed value to a whole number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "regulations/GanzeZahl.h"

namespace ziru {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// Each case holds an input with the expected result of GanzeZahl, which truncates, and of
// GerundeteZahl, which rounds.
struct Fall {
  const char* name;
  double wert;
  std::int32_t abgeschnitten;
  std::int32_t gerundet;
};

// Truncation goes toward zero, so -2.7 gives -2. Rounding sends halves away from zero, not to the
// even neighbour: 2.5 gives 3, -2.5 gives -3, and 1.5 gives 2. NaN gives 0. Anything beyond the
// int32 range, infinities included, clamps to kMin or kMax. So 2147483646.5 truncates to
// 2147483646 but rounds to kMax.
TEST(GanzeZahlTest, AbschneidenUndRunden) {
  const Fall faelle[] = {
      {"nan", std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {"plusUnendlich", kUnendlich, kMax, kMax},
      {"minusUnendlich", -kUnendlich, kMin, kMin},
      {"ueberInt32", 3e9, kMax, kMax},
      {"unterInt32", -3e9, kMin, kMin},
      {"knappUeberMax", 2147483647.9, kMax, kMax},
      {"knappUnterMin", -2147483648.9, kMin, kMin},
      {"vorMaxHalb", 2147483646.5, 2147483646, kMax},
      {"positiv", 2.7, 2, 3},
      {"negativZurNull", -2.7, -2, -3},
      {"halbPositiv", 2.5, 2, 3},
      {"halbNegativ", -2.5, -2, -3},
      {"halbUngerade", 1.5, 1, 2},
      {"nullKommaFuenf", 0.5, 0, 1},
      {"minusNullKommaFuenf", -0.5, 0, -1},
      // Adding 0.5 and flooring would give 1 here.
      {"knappUnterHalb", 0.49999999999999994, 0, 0},
      {"minusNull", -0.0, 0, 0},
      {"ganz", -7.0, -7, -7},
  };
  // Streaming the name labels each failing case, since one test runs them all.
  for (const auto& f : faelle) {
    EXPECT_EQ(GanzeZahl(f.wert), f.abgeschnitten) << f.name;
    EXPECT_EQ(GerundeteZahl(f.wert), f.gerundet) << f.name;
  }
}

}  // namespace
}  // namespace ziru
