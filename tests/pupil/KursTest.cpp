// KursTest: a new course, its grade readings and its tests of fixed marks.
#include "pupil/Kurs.h"

#include <gtest/gtest.h>

#include <string>

#include "LaufbahnFixture.h"
#include "regulations/NilObjectException.h"

namespace ziru {
namespace {

using laufbahntest::GeladenerBlock;

// A default course is taken and carries mark 0, so IstMarkiert(0) holds and IstMarkiert(7) does
// not. It has no note and no absences.
TEST(KursTest, NeuerKursIstBelegtMitMarkeNull) {
  const Kurs k;
  EXPECT_TRUE(k.vorhanden);
  EXPECT_EQ(k.Markierung.Ausgeben(), ",0,");
  EXPECT_EQ(k.Note, "");
  EXPECT_EQ(k.Fehl, 0);
  EXPECT_EQ(k.UnentFehl, 0);
  EXPECT_TRUE(k.IstMarkiert(0));
  EXPECT_FALSE(k.IstMarkiert(7));
}

struct NotenFall {
  const char* name;
  const char* note;
  const char* punkte;
  int wert;
  int punktwert;
};

// The grade readings look the note up in the rules, so each case holds a loaded block in zBlock
// for the whole test.
class KursNotenTest : public ::testing::TestWithParam<NotenFall> {
 protected:
  GeladenerBlock zBlock;
};

TEST_P(KursNotenTest, LiestDieNoteImRegelwerk) {
  Kurs k;
  k.Note = GetParam().note;
  EXPECT_EQ(k.Punkte(), GetParam().punkte);
  EXPECT_EQ(k.Wert(), GetParam().wert);
  EXPECT_EQ(k.Punktwert(), GetParam().punktwert);
}

// An empty note reads as --, with value -100 and point value 0. The unknown text X also gets -100,
// while A gets -1. In both negative cases the point value is 0.
INSTANTIATE_TEST_SUITE_P(Noten, KursNotenTest,
                         ::testing::Values(NotenFall{"Fuenfzehn", "15", "15", 15, 15},
                                           NotenFall{"VierMitNull", "04", "04", 4, 4},
                                           NotenFall{"KeineNote", "", "--", -100, 0},
                                           NotenFall{"NegativerWert", "A", "A", -1, 0},
                                           NotenFall{"UnbekannterText", "X", "X", -100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With APODaten moved out, all three readings throw NilObjectException. The data are moved back at
// the end so that later tests still find them.
TEST(KursTest, NotenOhneGeladenesRegelwerkMeldenDasFehlendeObjekt) {
  auto vorher = std::move(APODaten);
  Kurs k;
  EXPECT_THROW(k.Wert(), NilObjectException);
  EXPECT_THROW(k.Punkte(), NilObjectException);
  EXPECT_THROW(k.Punktwert(), NilObjectException);
  APODaten = std::move(vorher);
}

struct MarkenFall {
  const char* name;
  const char* marken;
  bool wertung;
  bool azurWertung;
  bool azurZusatz;
};

class KursMarkenTest : public ::testing::TestWithParam<MarkenFall> {};

TEST_P(KursMarkenTest, ErkenntDieKursartAnIhrerMarke) {
  Kurs k;
  k.Markierung = Menge::Aus(GetParam().marken);
  EXPECT_EQ(k.istWertungskurs(), GetParam().wertung);
  EXPECT_EQ(k.IstAZURWertungsKurs(), GetParam().azurWertung);
  EXPECT_EQ(k.IstAZURZusatzkurs(), GetParam().azurZusatz);
}

// Mark 7 counts for both scoring tests, 6 only for the AZUR one, and 9 only as an AZUR additional
// course. Mark 0 alone counts for none of them.
INSTANTIATE_TEST_SUITE_P(
    Marken, KursMarkenTest,
    ::testing::Values(MarkenFall{"Grundkurs", ",0,", false, false, false},
                      MarkenFall{"Wertung", ",0,7,", true, true, false},
                      MarkenFall{"SechsZaehltNurFuerAZUR", ",6,", false, true, false},
                      MarkenFall{"Zusatzkurs", ",9,", false, false, true},
                      // Whole elements only: 17 is not 7, 97 is not 9.
                      MarkenFall{"NurGanzeElemente", ",17,97,", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
