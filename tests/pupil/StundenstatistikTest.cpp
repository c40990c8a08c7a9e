// StundenstatistikTest: phase averages, from given hours and from the hours of a sample career.
#include "pupil/Stundenstatistik.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LaufbahnFixture.h"
#include "pupil/LaufbahnDaten.h"

namespace ziru {
namespace {

using laufbahntest::GeladenerBlock;
using laufbahntest::NeuesFach;

struct StundenFall {
  const char* name;
  std::array<std::int32_t, 6> stunden;  // half-years 1 to 6
  double eph;
  double q1;
  double q2;
  double alle;
};

class StundenstatistikTest : public ::testing::TestWithParam<StundenFall> {};

TEST_P(StundenstatistikTest, AddiereBildetDiePhasenmittel) {
  Stundenstatistik s;
  for (std::size_t i = 0; i < 6; ++i)
    s.Stundenzahl[i + 1] = GetParam().stunden[i];
  s.Addiere();
  EXPECT_DOUBLE_EQ(s.StundenEPH, GetParam().eph);
  EXPECT_DOUBLE_EQ(s.StundenQ1, GetParam().q1);
  EXPECT_DOUBLE_EQ(s.StundenQ2, GetParam().q2);
  EXPECT_DOUBLE_EQ(s.StundenAlle, GetParam().alle);
  EXPECT_EQ(s.Stundenzahl[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StundenstatistikTest,
    ::testing::Values(
        StundenFall{"Leer", {0, 0, 0, 0, 0, 0}, 0.0, 0.0, 0.0, 0.0},
        StundenFall{"UngeradeSummeGibtEineHaelfte", {34, 33, 0, 0, 0, 0}, 33.5, 0.0, 0.0, 33.5},
        StundenFall{"GanzeOberstufe", {30, 30, 34, 34, 34, 34}, 30.0, 34.0, 34.0, 98.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StundenstatistikNeuTest, NeueStatistikIstNull) {
  const Stundenstatistik s;
  for (const std::int32_t stunden : s.Stundenzahl)
    EXPECT_EQ(stunden, 0);
  EXPECT_EQ(s.StundenEPH, 0.0);
  EXPECT_EQ(s.StundenQ1, 0.0);
  EXPECT_EQ(s.StundenQ2, 0.0);
  EXPECT_EQ(s.StundenAlle, 0.0);
}

// The weekly hours of half-year hj as the pupil counts them: every taken course adds the hours
// that the catalogue gives its subject for the course's marks.
std::int32_t Wochenstunden(const LaufbahnDaten& l, std::int32_t hj) {
  std::int32_t summe = 0;
  for (std::int32_t i = 0; i <= l.FachdatenMax(); ++i) {
    const FachDaten* fd = l.FachdatenZeigen(i);
    if (fd->KursVorhanden(hj))
      summe += APODaten->FachStunden(fd->Fachkuerzel, fd->KursZeigen(hj)->Markierung);
  }
  return summe;
}

TEST(StundenstatistikLaufbahnTest, StundenEinerBeispiellaufbahn) {
  // Basic course 4 hours, GE and PH 3; advanced course 5.
  const GeladenerBlock block;
  LaufbahnDaten l;
  for (const char* code : {"D", "E", "F", "L", "S", "GE", "M", "PH", "SP"})
    l.FachdatenAnfuegen(NeuesFach(code));
  const auto marken = [&](const char* code, std::int32_t hj, const char* m) {
    l.FindeFachdaten(code)->KursZeigen(hj)->Markierung = Menge::Aus(m);
  };
  // Half-year 1: nine basic courses, 4 * 7 + 3 * 2 = 34.
  // Half-year 2: L carries only mark 7 (no hours), M and GE are advanced courses (+1, +2), and D
  // carries mark 0 beside mark 1, so it stays a basic course: 34 - 4 + 1 + 2 = 33.
  marken("L", 2, ",7,");
  marken("M", 2, ",1,");
  marken("GE", 2, ",2,");
  marken("D", 2, ",0,1,");
  // Half-year 3: S not taken, whatever its marks: 34 - 4 = 30.
  marken("S", 3, ",0,7,");
  l.FindeFachdaten("S")->KursAus(3);

  Stundenstatistik s;
  for (std::int32_t hj = 1; hj <= 6; ++hj)
    s.Stundenzahl[static_cast<std::size_t>(hj)] = Wochenstunden(l, hj);
  s.Addiere();

  EXPECT_EQ(s.Stundenzahl, (std::array<std::int32_t, 7>{0, 34, 33, 30, 34, 34, 34}));
  EXPECT_DOUBLE_EQ(s.StundenEPH, 33.5);
  EXPECT_DOUBLE_EQ(s.StundenQ1, 32.0);
  EXPECT_DOUBLE_EQ(s.StundenQ2, 34.0);
  EXPECT_DOUBLE_EQ(s.StundenAlle, 99.5);
}

}  // namespace
}  // namespace ziru
