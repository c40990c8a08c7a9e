// Tests of the mark record, Clone and the mark's membership tests.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "regulations/Datenstrom.h"
#include "regulations/Markierung.h"
#include "regulations/Menge.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

// Course mark 12 "Klausurkurs"; each set holds numbers of its own so that any two swapped sets
// show.
const std::string kKlausurkurs = "\x0C\x00"s +              //  1 ID
                                 "\x0B"s + "Klausurkurs" +  //  2 Bezeichnung
                                 "\x00"s +                  //  3 FachMarkierung
                                 "\x01"s +                  //  4 manuell
                                 "\x00"s +                  //  5 Sichtbar
                                 "\x05\x00"s + ",D,M," +    //  6 Faecher
                                 "\x05\x00"s + ",1,2," +    //  7 Halbjahre
                                 "\x03\x00"s + ",3," +      //  8 Folge
                                 "\x06\x00"s + ",4,12," +   //  9 Blockade
                                 "\x03\x00"s + ",5," +      // 10 loesch
                                 "\x03\x00"s + ",6,";       // 11 Ueber

// Reads the record field by field. Each set carries its own numbers, so a reader that swapped two
// sets would fail one of the set checks. Writing the mark back must give the same bytes, which
// also fixes the field order for the writer.
TEST(MarkierungTest, LiestDieFelderInSatzreihenfolge) {
  Datenstrom strom(kKlausurkurs);
  const Markierung mark(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  // AmEnde shows that the reader took every byte and that none is left over after the eleventh
  // field.
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(mark.ID, 12);
  EXPECT_EQ(mark.Bezeichnung, "Klausurkurs");
  EXPECT_FALSE(mark.FachMarkierung);
  EXPECT_TRUE(mark.manuell);
  EXPECT_FALSE(mark.Sichtbar);
  EXPECT_EQ(mark.Faecher.Ausgeben(), ",D,M,");
  EXPECT_EQ(mark.Halbjahre.Ausgeben(), ",1,2,");
  EXPECT_EQ(mark.Folge.Ausgeben(), ",3,");
  EXPECT_EQ(mark.Blockade.Ausgeben(), ",4,12,");
  EXPECT_EQ(mark.loesch.Ausgeben(), ",5,");
  EXPECT_EQ(mark.Ueber.Ausgeben(), ",6,");
  EXPECT_EQ(Geschrieben(mark), kKlausurkurs);
}

TEST(MarkierungTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Markierung>(kKlausurkurs);
}

// The record holds ID 1 (two bytes, low byte first), a Bezeichnung of length 0, the flags 1, 0, 0,
// a Faecher text of six bytes ' D , M' and five sets of length 0. The reader turns ' D , M' into
// ',D,M,' and each empty text into the empty set ','.
TEST(MarkierungTest, GespeicherteMengenWerdenNormiert) {
  Datenstrom strom("\x01\x00"s + "\x00"s + "\x01\x00\x00"s + "\x06\x00"s + " D , M" + "\x00\x00"s +
                   "\x00\x00"s + "\x00\x00"s + "\x00\x00"s + "\x00\x00"s);
  const Markierung mark(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(mark.FachMarkierung);
  EXPECT_EQ(mark.Faecher.Ausgeben(), ",D,M,");
  EXPECT_TRUE(mark.Halbjahre.Leer());
  EXPECT_TRUE(mark.Ueber.Leer());
}

// Each case sets just one flag, so a reader that takes fields 3 to 5 in another order reports a
// wrong flag.
struct FlagFall {
  const char* name;
  std::string flags;  // record fields 3 to 5: FachMarkierung, manuell, Sichtbar
  bool FachMarkierung;
  bool manuell;
  bool Sichtbar;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const FlagFall& fall, std::ostream* os) {
  *os << fall.name;
}

class MarkierungFlagTest : public testing::TestWithParam<FlagFall> {};

TEST_P(MarkierungFlagTest, StehenInUmgekehrterReihenfolge) {
  const FlagFall& fall = GetParam();
  // The bytes are ID 1, an empty Bezeichnung, the three flag bytes, then six sets, each stored as
  // the one-byte text ','. That text is the empty set, and writing the mark back must give these
  // bytes unchanged.
  const std::string bytes = "\x01\x00"s + "\x00"s + fall.flags +
                            "\x01\x00,\x01\x00,\x01\x00,\x01\x00,\x01\x00,\x01\x00,"s;
  Datenstrom strom(bytes);
  const Markierung mark(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(mark.FachMarkierung, fall.FachMarkierung);
  EXPECT_EQ(mark.manuell, fall.manuell);
  EXPECT_EQ(mark.Sichtbar, fall.Sichtbar);
  EXPECT_EQ(Geschrieben(mark), bytes);
}

// The name generator makes each case's name part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Satzpositionen, MarkierungFlagTest,
    testing::Values(FlagFall{"FachMarkierung", "\x01\x00\x00"s, true, false, false},
                    FlagFall{"manuell", "\x00\x01\x00"s, false, true, false},
                    FlagFall{"Sichtbar", "\x00\x00\x01"s, false, false, true}),
    [](const testing::TestParamInfo<FlagFall>& info) { return std::string(info.param.name); });

struct IdFall {
  std::int32_t geschrieben;
  std::int32_t gelesen;
};

void PrintTo(const IdFall& fall, std::ostream* os) {
  *os << fall.geschrieben;
}

class MarkierungIdTest : public testing::TestWithParam<IdFall> {};

// Only the low 16 bits of ID survive, and they are read back as a signed value. So 32768 becomes
// -32768 and 70000 becomes 70000 - 65536 = 4464, while 32767 and -7 fit and come back unchanged.
TEST_P(MarkierungIdTest, KommtAlsUntere16BitZurueck) {
  Markierung mark;
  mark.ID = GetParam().geschrieben;
  Datenstrom strom(Geschrieben(mark));
  EXPECT_EQ(Markierung(strom).ID, GetParam().gelesen);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, MarkierungIdTest,
                         testing::Values(IdFall{32767, 32767}, IdFall{32768, -32768},
                                         IdFall{70000, 4464}, IdFall{-7, -7}));

// Every field except manuell gets a value unlike its default, and the Bezeichnung holds a
// non-ASCII letter. Equality after writing and reading therefore covers each of these fields;
// manuell is covered by the flag cases.
TEST(MarkierungTest, RundlaufGleichtInJedemFeld) {
  Markierung mark;
  mark.ID = 3;
  mark.Bezeichnung = "Leistungskurs Ü";
  mark.FachMarkierung = true;
  mark.Sichtbar = true;
  mark.Faecher = Menge::Aus(",D,E,");
  mark.Halbjahre = Menge::Aus(",3,4,5,6,");
  mark.Folge = Menge::Aus(",1,");
  mark.Blockade = Menge::Aus(",2,");
  mark.loesch = Menge::Aus(",7,");
  mark.Ueber = Menge::Aus(",0,");
  Datenstrom strom(Geschrieben(mark));
  EXPECT_EQ(Markierung(strom), mark);
  EXPECT_TRUE(strom.AmEnde());
}

// A new mark has ID 0, no name and no flag set, and each of its six sets is the empty set ','.
TEST(MarkierungTest, NeueMarkierungIstLeer) {
  const Markierung mark;
  EXPECT_EQ(mark.ID, 0);
  EXPECT_EQ(mark.Bezeichnung, "");
  EXPECT_FALSE(mark.Sichtbar || mark.manuell || mark.FachMarkierung);
  for (const Menge* m :
       {&mark.Faecher, &mark.Halbjahre, &mark.Blockade, &mark.Folge, &mark.Ueber, &mark.loesch}) {
    EXPECT_EQ(m->Ausgeben(), ",");
  }
}

// Inserting into and removing from the copy's sets must leave the source's sets as they were, so
// Clone may not share the sets.
TEST(MarkierungTest, CloneIstUnabhaengig) {
  Datenstrom strom(kKlausurkurs);
  const Markierung quelle(strom);
  const auto kopie = quelle.Clone();
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(*kopie, quelle);
  kopie->Folge.Einfuegen(9);
  kopie->Faecher.Entnehmen("D");
  EXPECT_EQ(quelle.Folge.Ausgeben(), ",3,");
  EXPECT_EQ(quelle.Faecher.Ausgeben(), ",D,M,");
}

struct PruefFall {
  const char* name;
  const char* faecher;
  const char* halbjahre;
  const char* blockade;
  const char* fach;
  std::int32_t halbjahr;
  const char* markierungen;
  bool fachMoeglich;
  bool halbjahrMoeglich;
  bool blockiert;
};

void PrintTo(const PruefFall& fall, std::ostream* os) {
  *os << fall.name;
}

class MarkierungPruefungTest : public testing::TestWithParam<PruefFall> {};

// FachMoeglich looks the subject up in Faecher, HalbjahrMoeglich looks the half-year up in
// Halbjahre, and Blockiert asks whether the given marks share an element with Blockade. ID 4 lets
// the case EigeneNummerBlockiert put the mark's own number into Blockade.
TEST_P(MarkierungPruefungTest, Faelle) {
  const PruefFall& fall = GetParam();
  Markierung mark;
  mark.ID = 4;
  mark.Faecher = Menge::Aus(fall.faecher);
  mark.Halbjahre = Menge::Aus(fall.halbjahre);
  mark.Blockade = Menge::Aus(fall.blockade);
  EXPECT_EQ(mark.FachMoeglich(fall.fach), fall.fachMoeglich);
  EXPECT_EQ(mark.HalbjahrMoeglich(fall.halbjahr), fall.halbjahrMoeglich);
  EXPECT_EQ(mark.Blockiert(Menge::Aus(fall.markierungen)), fall.blockiert);
}

// Matching is by whole elements and exact text. So ',07,' does not hold 7, ',DE,' does not hold D,
// ',12,' does not hold 1, and ',1,5,' shares nothing with ',15,'. In AllesErlaubt the marks
// ',0,6,' share 6 with Blockade ',5,6,', so the mark is blocked.
INSTANTIATE_TEST_SUITE_P(
    Mengen, MarkierungPruefungTest,
    testing::Values(
        PruefFall{"AllesErlaubt", ",D,M,", ",1,2,3,", ",5,6,", "M", 2, ",0,6,", true, true, true},
        PruefFall{"LeereMengenErlaubenNichts", ",", ",", ",", "D", 1, ",1,", false, false, false},
        PruefFall{"LeereMarkierungenSindNieBlockiert", ",D,", ",7,", ",0,4,", "D", 7, ",", true,
                  true, false},
        PruefFall{"EigeneNummerBlockiert", ",D,", ",1,", ",4,", "D", 1, ",4,", true, true, true},
        PruefFall{"FuehrendeNullPasstNicht", ",D,", ",07,", ",5,", "D", 7, ",05,", true, false,
                  false},
        PruefFall{"GrossKleinschreibungZaehlt", ",D,", ",1,", ",5,", "d", 1, ",0,", false, true,
                  false},
        PruefFall{"TeilTextPasstNicht", ",DE,", ",12,", ",15,", "D", 1, ",1,5,", false, false,
                  false}),
    [](const testing::TestParamInfo<PruefFall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
