// KursStatistikTest: the fixed formula numbers of a new course statistics.
#include "pupil/KursStatistik.h"

#include <gtest/gtest.h>

#include <array>

namespace ziru {
namespace {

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

}  // namespace
}  // namespace ziru
