// Tests of the regulations block's mark lookups: the all-marks index, ErsteMarkNummer,
// PruefeMarkString.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "RegelwerkFixture.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Markierung.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

// Reads the small sample block through regelwerk::Lesen; a null result marks the test as failed
// but is still returned.
std::unique_ptr<APODatei> KleinerBlock() {
  auto block = regelwerk::Lesen(regelwerk::KleinerBlock());
  EXPECT_NE(block, nullptr);
  return block;
}

// The all-marks index keeps the mark object itself: lookup by number gives the same pointer as the
// version's own MarkierungSuchen.
TEST(APODateiMarkierungenTest, IndexFindetDieMarkeDerErstenVersion) {
  const auto block = KleinerBlock();
  // Both versions have a mark 5; the index holds the first version's.
  const auto fuenf = block->AlleMarkierungSuchen(5);
  ASSERT_NE(fuenf, nullptr);
  EXPECT_EQ(fuenf, block->APOZeigen(0)->MarkierungSuchen(5));
  EXPECT_EQ(fuenf->Bezeichnung, "Klausurkurs");
  EXPECT_EQ(block->AlleMarkierungSuchen(8), block->APOZeigen(1)->MarkierungSuchen(8));
  EXPECT_EQ(block->AlleMarkierungSuchen(6), nullptr);
  EXPECT_EQ(block->AlleMarkierungSuchen(-1), nullptr);

  // Name lookup matches byte for byte, and not finding gives 0, the same as mark number 0, so "",
  // "Klausur" and "klausurkurs" cannot be told apart from a real mark 0.
  EXPECT_EQ(block->AlleMarkIDSuchen("Projektkurs"), 8);
  EXPECT_EQ(block->AlleMarkIDSuchen("Klausurkurs"), 5);
  // The second version's mark 5 is not filed, so its name finds nothing.
  EXPECT_EQ(block->AlleMarkIDSuchen("Klausur"), 0);
  EXPECT_EQ(block->AlleMarkIDSuchen("klausurkurs"), 0);
  EXPECT_EQ(block->AlleMarkIDSuchen(""), 0);
}

// Only entries written as plain decimals, with no sign and no leading zero, count; the smallest of
// them wins, and -1 means none. So "07,9" gives 9, "1.0,2" gives 2, and "99999999999,4" gives 4,
// the number too big for an int32 being passed over.
TEST(APODateiMarkierungenTest, ErsteMarkNummerIstDieKleinsteDezimalzahl) {
  struct Zeile {
    const char* Menge;
    std::int32_t Erwartet;
  };
  const Zeile zeilen[] = {
      {"3,1,12", 1}, {"0", 0},    {"", -1},     {"abc", -1}, {"-2", -1},           {"07,9", 9},
      {"10,9", 9},   {"+4,5", 5}, {"1.0,2", 2}, {"007", -1}, {"99999999999,4", 4},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Menge);
    EXPECT_EQ(APODatei::ErsteMarkNummer(Menge::Aus(z.Menge)), z.Erwartet);
  }
}

// Each mark is kept only if the index allows it in the given half-year; a group left empty
// disappears, and when nothing is left the result is "[0]". For "[5,1][7]" at half-year 3: 5 is
// allowed for 1 to 4, subject mark 1 has no half-year and drops out, and 7 is allowed for 3 to 6,
// giving "[5][7]".
TEST(APODateiMarkierungenTest, PruefeMarkStringBehaeltDieErlaubtenMarken) {
  struct Zeile {
    const char* Fall;
    const char* Text;
    std::int32_t Halbjahr;
    const char* Erwartet;
  };
  // KleinerBlock's index: subject mark 1 (no half-year), course marks 0 (1 to 6), 5 (1 to 4),
  // 7 (3 to 6) and 8 (5 and 6); no mark 2 or 3.
  const Zeile zeilen[] = {
      {"Leer", "", 3, "[0]"},
      {"LeereGruppe", "[]", 3, "[0]"},
      {"NichtErlaubteFaelltWeg", "[5,1][7]", 3, "[5][7]"},
      {"GruppeOhneMarkeVerschwindet", "[1][7]", 3, "[7]"},
      {"NurNichtErlaubte", "[1]", 3, "[0]"},
      {"UnbekannteMarke", "[3]", 3, "[0]"},
      {"KommaVorKlammer", "[5,]", 3, "[5]"},
      {"FolgeUndDoppelteBleiben", "[7,5,7,0]", 3, "[7,5,7,0]"},
      {"FuehrendeNull", "[05]", 3, "[5]"},
      {"OhneKlammern", "7", 3, "7,"},
      {"AnderesHalbjahr", "[5,8]", 5, "[8]"},
      {"HalbjahrAusserhalb", "[0,5]", 99, "[0]"},
      {"HalbjahrNegativ", "[0]", -1, "[0]"},
      // Characters other than digits, brackets and commas are dropped.
      {"Strichpunkt", "[5;7]", 3, "[5,7]"},
      {"Leerzeichen", "[ 5 , 7 ]", 3, "[5,7]"},
      {"Buchstabe", "[x]", 3, "[0]"},
      {"Vorzeichen", "[-5]", 3, "[5]"},
      {"Umlaut",
       "[\xC3\xBC"
       "7]",
       3, "[7]"},
      {"NurFremdes", "abc", 3, "[0]"},
  };
  const auto block = KleinerBlock();
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Fall);
    EXPECT_EQ(block->PruefeMarkString(z.Text, z.Halbjahr), z.Erwartet);
  }
}

// An empty block has no marks in its index, not even 0, yet a check that keeps nothing still
// answers "[0]".
TEST(APODateiMarkierungenTest, OhneMarkenBleibtNurNull) {
  const auto block = regelwerk::Lesen(regelwerk::BlockSatz{});
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->PruefeMarkString("[0,1][2]", 1), "[0]");
  EXPECT_EQ(block->AlleMarkierungSuchen(0), nullptr);
  EXPECT_EQ(block->AlleMarkIDSuchen("Grundkurs"), 0);
}

}  // namespace
}  // namespace ziru
