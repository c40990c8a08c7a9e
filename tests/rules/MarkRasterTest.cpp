// Tests of marking-rule terms: markable, forced, fulfilled, settled and impossible on a grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "MarkierFixture.h"
#include "rules/Lochmuster.h"
#include "rules/MarkRaster.h"

namespace ziru {
namespace {

using markiertest::Block;
using markiertest::MitMarkregeln;

// A grid of six half-years written row by row: "1" a hole.
Lochmuster Muster(const std::vector<std::string>& zeilen) {
  // The grid's constructor takes the last row index, so a list of n rows passes n - 1, and
  // half-year columns start at 1, so character j lands in column j + 1; for example {"110000"}
  // gives row 0 with holes in half-years 1 and 2.
  Lochmuster m(static_cast<std::int32_t>(zeilen.size()) - 1, 6);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    for (std::size_t j = 0; j < zeilen[i].size(); ++j) {
      if (zeilen[i][j] == '1')
        m.NeuesLoch(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j + 1));
    }
  }
  return m;
}

// Each test first runs the shared setup, then loads a block with no lists, so that Version()
// exists before any term is built from it.
class MarkRasterTest : public MitMarkregeln {
 protected:
  void SetUp() override {
    MitMarkregeln::SetUp();
    Laden(Block({}));
  }

  // Decoding has to come first: the hand-over that follows reads the decoded F, comparison and K
  // when it sets Markierbar and, when counting subjects, clears rows with too few candidates from
  // the term's own grid.
  static MarkRaster Term(std::string text, const std::vector<std::string>& kandidaten) {
    MarkRaster r(&Version(), markiertest::kKlausur);
    r.Decodiere(text);
    r.UebernehmeLochMuster(Muster(kandidaten));
    return r;
  }
};

// One case of the table: a term text, the candidate grid handed to it, the grid of courses marked
// so far, and the five expected answers.
struct TermZeile {
  const char* name;
  const char* term;
  std::vector<std::string> kandidaten;
  std::vector<std::string> markiert;
  bool markierbar;
  bool direkt;
  bool erfuellt;
  bool erledigt;
  bool unerfuellbar;
};

// Rows print as their name.
void PrintTo(const TermZeile& z, std::ostream* os) {
  *os << z.name;
}

// The parameter interface sits on the fixture, so every table row runs after the empty block has
// been loaded.
class Termtests : public MarkRasterTest, public ::testing::WithParamInterface<TermZeile> {};

TEST_P(Termtests, AufDemArbeitsmuster) {
  const TermZeile& z = GetParam();
  // The term keeps its own copy of the candidates; m is a separate grid of marks so far, which the
  // last three checks compare against those candidates.
  const MarkRaster r = Term(z.term, z.kandidaten);
  const Lochmuster m = Muster(z.markiert);
  // Markable and forced depend only on the term and its candidates; fulfilled, settled and
  // impossible also depend on what m holds.
  EXPECT_EQ(r.Markierbar, z.markierbar);
  EXPECT_EQ(r.MarkierungDirektMoeglich(), z.direkt);
  EXPECT_EQ(r.BedingungErfuellt(m), z.erfuellt);
  EXPECT_EQ(r.Erledigt(m), z.erledigt);
  EXPECT_EQ(r.BedingungNichtErfuellbar(m), z.unerfuellbar);
}

// Columns: markable, forced, fulfilled, settled, impossible.
INSTANTIATE_TEST_SUITE_P(
    MarkRasterTest, Termtests,
    ::testing::Values(
        TermZeile{"GenauZweiVonZwei",
                  "(0,2={1-6,?,?,?})",
                  {"110000"},
                  {"000000"},
                  true,
                  true,
                  false,
                  false,
                  false},
        TermZeile{"GenauZweiVonDreiZweiMarkiert",
                  "(0,2={1-6,?,?,?})",
                  {"111000"},
                  {"110000"},
                  true,
                  false,
                  true,
                  false,
                  false},
        TermZeile{"GenauZweiVonDreiAlleMarkiert",
                  "(0,2={1-6,?,?,?})",
                  {"111000"},
                  {"111000"},
                  true,
                  false,
                  false,
                  false,
                  true},
        // A mark outside the candidates does not count.
        TermZeile{"NurKandidatenZaehlen",
                  "(0,2={1-6,?,?,?})",
                  {"111000"},
                  {"100111"},
                  true,
                  false,
                  false,
                  false,
                  false},
        TermZeile{"MindestensZweiVonZwei",
                  "(0,2>{1-6,?,?,?})",
                  {"110000"},
                  {"000000"},
                  true,
                  true,
                  false,
                  false,
                  false},
        TermZeile{"MindestensDreiVonZwei",
                  "(0,3>{1-6,?,?,?})",
                  {"110000"},
                  {"110000"},
                  false,
                  false,
                  false,
                  false,
                  true},
        // "At most" is markable whatever its candidates, and settled with at most K of them.
        TermZeile{"HoechstensOhneKandidaten",
                  "(0,2<{1-6,?,?,?})",
                  {"000000"},
                  {"000000"},
                  true,
                  false,
                  true,
                  true,
                  false},
        TermZeile{"HoechstensGenauKKandidaten",
                  "(0,2<{1-6,?,?,?})",
                  {"110000"},
                  {"110000"},
                  true,
                  false,
                  true,
                  true,
                  false},
        TermZeile{"HoechstensUeberschritten",
                  "(0,2<{1-6,?,?,?})",
                  {"111000"},
                  {"111000"},
                  true,
                  false,
                  false,
                  false,
                  true},
        // Any other comparison character fulfils nothing, but counts as forced like "=".
        TermZeile{"AnderesZeichen",
                  "(0,2x{1-6,?,?,?})",
                  {"110000"},
                  {"110000"},
                  true,
                  true,
                  false,
                  false,
                  false},
        TermZeile{"ZweiFaecherMitZweiErfuellt",
                  "(2,2>{1-6,?,?,?})",
                  {"111000", "110000", "100000"},
                  {"110000", "110000", "100000"},
                  true,
                  false,
                  true,
                  true,
                  false},
        TermZeile{"ZweiFaecherNurEinesMarkiert",
                  "(2,2>{1-6,?,?,?})",
                  {"111000", "110000", "100000"},
                  {"110000", "000000", "000000"},
                  true,
                  false,
                  false,
                  false,
                  false},
        TermZeile{"ZweiFaecherJeZweiErzwungen",
                  "(2,2={1-6,?,?,?})",
                  {"110000", "000011"},
                  {"000000", "000000"},
                  true,
                  true,
                  false,
                  false,
                  false},
        TermZeile{"EinFachGenauZweiZuViele",
                  "(1,2={1-6,?,?,?})",
                  {"111000"},
                  {"111000"},
                  true,
                  false,
                  false,
                  false,
                  true},
        // With K = 0 a term counting subjects is settled once it has F rows, whatever is marked;
        // a marked row then makes it unfulfilled and impossible as well, but being settled comes
        // first in a run.
        TermZeile{"FaecherGenauNullLeer",
                  "(2,0={1-6,?,?,?})",
                  {"100000", "000000"},
                  {"000000", "000000"},
                  true,
                  false,
                  true,
                  true,
                  false},
        TermZeile{"FaecherGenauNullMarkiert",
                  "(2,0={1-6,?,?,?})",
                  {"100000", "000000"},
                  {"100000", "000000"},
                  true,
                  false,
                  false,
                  true,
                  true},
        TermZeile{"FaecherHoechstensMarkierbar",
                  "(1,1<{1-6,?,?,?})",
                  {"100000"},
                  {"100000"},
                  true,
                  false,
                  false,
                  false,
                  false},
        TermZeile{"FaecherHoechstensNichtMarkierbar",
                  "(2,2<{1-6,?,?,?})",
                  {"110000"},
                  {"000000"},
                  false,
                  false,
                  false,
                  false,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Counting subjects, the hand-over clears the rows with fewer than K candidates from the term's
// own grid; the debug text shows what is left.
TEST_F(MarkRasterTest, UebergabeLeertZuKleineZeilen) {
  // Worked example: F = 2, K = 2, "at least". The rows hold 3, 2 and 1 candidates. Row 2 has fewer
  // than K and is cleared, so 3 + 2 = 5 holes remain. Two rows still reach K, so the term stays
  // markable.
  const MarkRaster r = Term("(2,2>{1-6,?,?,?})", {"111000", "110000", "100000"});
  EXPECT_TRUE(r.Markierbar);
  EXPECT_EQ(r.Kandidaten().KursAnzahl(), 5);
  EXPECT_EQ(r.Kandidaten().Kurszahl(2), 0);
  // The debug text is F, comparison and K, followed by all eighteen cells of the remaining grid
  // row by row, with the cleared row printed as zeros.
  EXPECT_EQ(r.LiefereDebugString(), "2 > 2 1 1 1 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 ");

  // Direct marking copies the five remaining candidates into an empty marked grid; the cleared row
  // contributes nothing.
  Lochmuster m = Muster({"000000", "000000", "000000"});
  r.MarkiereDirekt(m);
  EXPECT_EQ(m.KursAnzahl(), 5);
}

// Before any hand-over the candidates are an empty grid, and a new term is markable.
TEST_F(MarkRasterTest, OhneUebergabeKeineKandidaten) {
  // A term that is never decoded holds F = 0, K = 0 and ">". "At least 0 courses" is fulfilled by
  // any grid, and its debug text prints no cells.
  MarkRaster r(&Version(), markiertest::kKlausur);
  EXPECT_TRUE(r.Markierbar);
  EXPECT_EQ(r.FachZahl(), 0);
  EXPECT_EQ(r.KursZahl(), 0);
  EXPECT_EQ(r.KursVergleich(), ">");
  EXPECT_EQ(r.Kandidaten().KursAnzahl(), 0);
  EXPECT_TRUE(r.BedingungErfuellt(Muster({"111111"})));
  EXPECT_EQ(r.LiefereDebugString(), "0 > 0 ");
}

}  // namespace
}  // namespace ziru
