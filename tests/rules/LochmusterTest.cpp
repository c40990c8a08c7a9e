// Tests of course grids: holes and their counts, row clearing, direct marking and the comparisons.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "regulations/Anwendungsdaten.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelwerkFixture.h"
#include "rules/Lochmuster.h"

namespace ziru {
namespace {

// A grid written row by row, one character per half-year: "1" a hole, anything else none.
Lochmuster Muster(const std::vector<std::string>& zeilen) {
  const auto halbjahre = zeilen.empty() ? 0 : static_cast<std::int32_t>(zeilen.front().size());
  Lochmuster m(static_cast<std::int32_t>(zeilen.size()) - 1, halbjahre);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    for (std::size_t j = 0; j < zeilen[i].size(); ++j) {
      if (zeilen[i][j] == '1')
        m.NeuesLoch(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j + 1));
    }
  }
  return m;
}

std::vector<std::int32_t> Kurszahlen(const Lochmuster& m) {
  std::vector<std::int32_t> zahlen;
  for (std::int32_t i = 0; i <= m.FaecherZahl(); ++i)
    zahlen.push_back(m.Kurszahl(i));
  return zahlen;
}

TEST(LochmusterTest, LochZaehltEinmalUndSchliessenEinesLeerenAendertNichts) {
  Lochmuster m(1, 4);
  m.NeuesLoch(0, 2);
  m.NeuesLoch(0, 2);
  EXPECT_EQ(m.KursAnzahl(), 1);
  EXPECT_EQ(m.Kurszahl(0), 1);
  m.LochSchliessen(1, 3);
  m.LochSchliessen(0, 1);
  EXPECT_EQ(m.KursAnzahl(), 1);
  EXPECT_TRUE(m.hatLoch(0, 2));
  m.LochSchliessen(0, 2);
  EXPECT_EQ(m.KursAnzahl(), 0);
  EXPECT_FALSE(m.hatLoch(0, 2));
}

// Column 0 and every cell past the rows or the last half-year are outside the grid: setting them
// changes nothing and they hold no hole, so no caller reads or writes outside the grid.
TEST(LochmusterTest, ZellenAusserhalbDesGittersGibtEsNicht) {
  Lochmuster m(1, 4);
  for (const auto& [i, j] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {0, 0}, {0, 5}, {2, 1}, {-1, 1}, {0, -3}, {1, 1000}}) {
    m.NeuesLoch(i, j);
    EXPECT_FALSE(m.hatLoch(i, j)) << i << "," << j;
    m.LochSchliessen(i, j);
  }
  EXPECT_EQ(m.KursAnzahl(), 0);
  EXPECT_EQ(m.Kurszahl(2), 0);
  EXPECT_EQ(m.MusterAusgeben(), "0 0 0 0 0 0 0 0 ");
}

TEST(LochmusterTest, OhneZeilen) {
  const Lochmuster m(-1, 6);
  const Lochmuster andere = Muster({"111111"});
  EXPECT_EQ(m.KursAnzahl(), 0);
  EXPECT_EQ(m.MusterAusgeben(), "");
  EXPECT_TRUE(m.FachzahlGroesserErledigt(andere, 0, 1));
  EXPECT_FALSE(m.FachzahlGroesserErledigt(andere, 1, 0));
  EXPECT_FALSE(m.FachzahlGleichErledigt(andere, 1, 0));
  EXPECT_TRUE(Lochmuster().PruefeKurszahl(0));
}

TEST(LochmusterTest, MusterAusgebenZeileFuerZeile) {
  EXPECT_EQ(Muster({"10", "01"}).MusterAusgeben(), "1 0 0 1 ");
}

// The half-year count comes from the loaded block; without one there is none to take.
TEST(LochmusterTest, HalbjahreDesGeladenenBlocks) {
  APODaten.reset();
  EXPECT_THROW(Lochmuster(2), NilObjectException);
  APODaten = regelwerk::Lesen(regelwerk::KleinerBlock());
  ASSERT_NE(APODaten, nullptr);
  const Lochmuster m(2);
  EXPECT_EQ(m.HalbjahrMax(), 6);
  EXPECT_EQ(m.FaecherZahl(), 2);
  APODaten.reset();
}

struct FachzahlZeile {
  const char* name;
  std::vector<std::string> zeilen;
  std::int32_t anzahl;
  std::int32_t min;
  bool ergebnis;
  std::vector<std::int32_t> kurszahlenDanach;
};

// Rows print as their name.
void PrintTo(const FachzahlZeile& z, std::ostream* os) {
  *os << z.name;
}

class PruefeFachzahl : public ::testing::TestWithParam<FachzahlZeile> {};

TEST_P(PruefeFachzahl, LeertZeilenMitZuWenigLoechern) {
  const FachzahlZeile& z = GetParam();
  Lochmuster m = Muster(z.zeilen);
  EXPECT_EQ(m.PruefeFachzahl(z.anzahl, z.min), z.ergebnis);
  EXPECT_EQ(Kurszahlen(m), z.kurszahlenDanach);
  // A cleared row has lost its cells, not only its count.
  for (std::int32_t i = 0; i <= m.FaecherZahl(); ++i) {
    if (z.kurszahlenDanach[static_cast<std::size_t>(i)] > 0) continue;
    for (std::int32_t j = 1; j <= m.HalbjahrMax(); ++j)
      EXPECT_FALSE(m.hatLoch(i, j));
  }
}

INSTANTIATE_TEST_SUITE_P(
    LochmusterTest, PruefeFachzahl,
    ::testing::Values(
        FachzahlZeile{"ZweiZeilenBleiben", {"111000", "110000", "100000"}, 2, 2, true, {3, 2, 0}},
        FachzahlZeile{"DreiVerlangt", {"111000", "110000", "100000"}, 3, 2, false, {3, 2, 0}},
        FachzahlZeile{"MinNullLeertNichts", {"000000", "110000"}, 2, 0, true, {0, 2}},
        FachzahlZeile{"LeereZeileZaehltBeiMinNull", {"000000"}, 1, 0, true, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DirektZeile {
  const char* name;
  std::vector<std::string> zeilen;
  bool ergebnis;
};

// Rows print as their name.
void PrintTo(const DirektZeile& z, std::ostream* os) {
  *os << z.name;
}

class FachzahlDirektMoeglich : public ::testing::TestWithParam<DirektZeile> {};

TEST_P(FachzahlDirektMoeglich, ZweiFaecherMitJeZweiKursen) {
  EXPECT_EQ(Muster(GetParam().zeilen).FachzahlDirektMoeglich(2, 2), GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    LochmusterTest, FachzahlDirektMoeglich,
    ::testing::Values(DirektZeile{"ZweiZweiNull", {"1100", "0011", "0000"}, true},
                      DirektZeile{"DreiMalZwei", {"1100", "0011", "1010"}, false},
                      DirektZeile{"EineZeileMitDrei", {"1100", "1110"}, false},
                      // Two rows with two, but a third with more.
                      DirektZeile{"ZweiZweiDrei", {"1100", "0011", "1110"}, false},
                      DirektZeile{"NurEineMitZwei", {"1100", "1000"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LochmusterTest, MarkiereDirektUndUebernehmenHaltenDieZahlen) {
  const Lochmuster c = Muster({"1100", "0010"});
  Lochmuster m = Muster({"0001", "0010"});
  c.MarkiereDirekt(m);
  EXPECT_EQ(m.MusterAusgeben(), "1 1 0 1 0 0 1 0 ");
  EXPECT_EQ(Kurszahlen(m), (std::vector<std::int32_t>{3, 1}));

  Lochmuster kopie = Muster({"0011", "1111"});
  kopie.Uebernehmen(c);
  EXPECT_EQ(kopie.MusterAusgeben(), c.MusterAusgeben());
  EXPECT_EQ(Kurszahlen(kopie), Kurszahlen(c));
  EXPECT_EQ(kopie.KursAnzahl(), c.KursAnzahl());

  // A source with fewer rows has no holes in the rows it lacks.
  Lochmuster gross = Muster({"1111", "1111", "1111"});
  gross.Uebernehmen(c);
  EXPECT_EQ(Kurszahlen(gross), (std::vector<std::int32_t>{2, 1, 0}));
}

TEST(LochmusterTest, MischeBehaeltGemeinsameLoecher) {
  const Lochmuster gemischt = Muster({"1100", "0011"}).Mische(Muster({"0110", "0001"}));
  EXPECT_EQ(gemischt.MusterAusgeben(), "0 1 0 0 0 0 0 1 ");
  EXPECT_EQ(gemischt.KursAnzahl(), 2);
}

// The comparison family on one pair: the candidates c have rows of 3, 2 and 0 holes, the courses
// marked so far share 2, 1 and 0 of them (S = 3) and add one hole that c lacks.
struct VergleichZeile {
  const char* name;
  bool (*vergleich)(const Lochmuster& c, const Lochmuster& m);
  bool ergebnis;
};

// Rows print as their name.
void PrintTo(const VergleichZeile& z, std::ostream* os) {
  *os << z.name;
}

const Lochmuster& Kandidaten() {
  static const Lochmuster c = Muster({"111000", "000110", "000000"});
  return c;
}

const Lochmuster& Markiert() {
  static const Lochmuster m = Muster({"110000", "000100", "100000"});
  return m;
}

class Lochvergleich : public ::testing::TestWithParam<VergleichZeile> {};

TEST_P(Lochvergleich, KandidatenGegenMarkierte) {
  EXPECT_EQ(GetParam().vergleich(Kandidaten(), Markiert()), GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    LochmusterTest, Lochvergleich,
    ::testing::Values(VergleichZeile{"KurszahlGroesserGenauS",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlGroesserErledigt(m, 3);
                                     },
                                     true},
                      VergleichZeile{"KurszahlGroesserUeberS",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlGroesserErledigt(m, 4);
                                     },
                                     false},
                      VergleichZeile{"KurszahlGleichErfuellt",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlGleichErfuellt(m, 3);
                                     },
                                     true},
                      // Exactly 3 shared, but c has 5 holes: not done.
                      VergleichZeile{"KurszahlGleichErledigtBrauchtAlleLoecher",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlGleichErledigt(m, 3);
                                     },
                                     false},
                      VergleichZeile{"KurszahlKleinerGrenze",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlKleinerErfuellt(m, 3);
                                     },
                                     true},
                      VergleichZeile{"KurszahlKleinerDarunter",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.KurszahlKleinerErfuellt(m, 2);
                                     },
                                     false},
                      // Rows sharing at least 1: rows 0 and 1.
                      VergleichZeile{"FachzahlGroesserZweiZeilen",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlGroesserErledigt(m, 2, 1);
                                     },
                                     true},
                      VergleichZeile{"FachzahlGroesserNurEineMitZwei",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlGroesserErledigt(m, 2, 2);
                                     },
                                     false},
                      // Rows with exactly 2 shared: row 0 only (row 1 shares 1).
                      VergleichZeile{"FachzahlGleichErfuellt",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlGleichErfuellt(m, 1, 2);
                                     },
                                     true},
                      // Row 1 has 2 holes in c but shares only 1; row 0 has 3.
                      VergleichZeile{"FachzahlGleichErledigtBrauchtGenauNGeteilt",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlGleichErledigt(m, 1, 2);
                                     },
                                     false},
                      // With n = 0 every row of c counts, whatever m holds.
                      VergleichZeile{"FachzahlGleichErledigtNullZaehltJedeZeile",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlGleichErledigt(m, 3, 0);
                                     },
                                     true},
                      // Rows with at most 1 shared among those with at least 1 hole: row 1, and row
                      // 2 (no holes, shares nothing).
                      VergleichZeile{"FachzahlKleinerErfuellt",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlKleinerErfuellt(m, 2, 1);
                                     },
                                     true},
                      VergleichZeile{"FachzahlKleinerZuWenige",
                                     [](const Lochmuster& c, const Lochmuster& m) {
                                       return c.FachzahlKleinerErfuellt(m, 3, 1);
                                     },
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
