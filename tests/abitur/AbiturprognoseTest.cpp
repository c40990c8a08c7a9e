// Tests of the Abitur forecast: which formula gives each figure, and the figures on a real career.
#include "abitur/Abiturprognose.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturregelwerk.h"
#include "pupil/Schueler.h"
#include "regulations/NilObjectException.h"

namespace ziru {
namespace {

using abiturtest::Abiturient;
using abiturtest::Kennzahlformeln;
using abiturtest::Ohne;
using abiturtest::Rechenformeln;
using Fuenf = std::array<std::int32_t, 5>;
using Vier = std::array<std::int32_t, 4>;

using AbiturprognoseTest = abiturtest::MitAbiturRegelwerk;

// A default-built forecast holds zero in every slot of all three arrays and in AbiMaximal, so any
// non-zero figure in the tests below comes from the constructor that takes a pupil.
TEST_F(AbiturprognoseTest, NeuePrognoseIstLeer) {
  const Abiturprognose p;
  EXPECT_EQ(p.AbipruefungMaximal, Fuenf{});
  EXPECT_EQ(p.AbipruefungOptimal, Vier{});
  EXPECT_EQ(p.PunkteOptimal, Vier{});
  EXPECT_EQ(p.AbiMaximal, 0);
}

// With formulas that give their own number, each figure names the formula it came from.
struct FormelFall {
  // Becomes the test's name suffix through the generator lambda given to INSTANTIATE_TEST_SUITE_P.
  const char* name;
  bool mitLernleistung;
  // Oral grades of subjects 1 to 4.
  std::array<const char*, 4> muendlich;
  // Slot 0 stays 0, and slots 1 to 4 are subjects 1 to 4; under Kennzahlformeln each slot holds
  // the number of the formula that produced it.
  Fuenf AbipruefungMaximal;
  // Only slots 1 to 3 are used, for subjects 1 to 3; slot 0 stays 0.
  Vier PunkteOptimal;
  Vier AbipruefungOptimal;
};

class AbiturprognoseFormeln : public abiturtest::MitAbiturRegelwerk,
                              public ::testing::WithParamInterface<FormelFall> {};

TEST_P(AbiturprognoseFormeln, WaehltDieFormelJeFigur) {
  const FormelFall& fall = GetParam();
  // Replaces the realistic formulas that SetUp loaded, so that each figure names its formula
  // instead of a computed value.
  Laden(Kennzahlformeln());
  auto schueler = Abiturient();
  Abiturdaten& abi = schueler->Abitur;
  abi.LernleistungAnmelden(fall.mitLernleistung);
  // Subjects count from 1 and the array from 0. This also overwrites the sample career's oral
  // grade in subject 4, and an empty text leaves a subject without an oral grade.
  for (std::int32_t i = 1; i <= 4; ++i)
    abi.LiefereAbiturfach(i)->NoteMuendlich = fall.muendlich[static_cast<std::size_t>(i - 1)];

  const Abiturprognose p(*schueler);
  EXPECT_EQ(p.AbipruefungMaximal, fall.AbipruefungMaximal);
  EXPECT_EQ(p.PunkteOptimal, fall.PunkteOptimal);
  EXPECT_EQ(p.AbipruefungOptimal, fall.AbipruefungOptimal);
  // 30 is the formula that the Lernleistung case below removes. It is added to the four exam
  // maxima even when no Lernleistung is registered: in the first case, 30 + 34 + 35 + 36 + 52 =
  // 187.
  std::int32_t maximal = 30;
  // Starts at 1 because slot 0 is unused.
  for (std::size_t i = 1; i <= 4; ++i)
    maximal += fall.AbipruefungMaximal[i];
  EXPECT_EQ(p.AbiMaximal, maximal);
}

// The empty first argument leaves the instances without a prefix, and the lambda names each one
// after FormelFall::name.
INSTANTIATE_TEST_SUITE_P(
    , AbiturprognoseFormeln,
    ::testing::Values(FormelFall{"OhneMuendlicheNoten",
                                 false,
                                 {"", "", "", ""},
                                 {0, 34, 35, 36, 52},
                                 {0, 40, 41, 42},
                                 {0, 46, 47, 48}},
                      FormelFall{"MitLernleistung",
                                 true,
                                 {"", "", "", ""},
                                 {0, 37, 38, 39, 53},
                                 {0, 43, 44, 45},
                                 {0, 49, 50, 51}},
                      // The oral grade's points take the place of the points formula; an entered
                      // text that names no grade is entered all the same and worth 0.
                      FormelFall{"MuendlicheNotenInFachZweiUndVier",
                                 false,
                                 {"", "13", "", "10"},
                                 {0, 34, 25, 36, 19},
                                 {0, 40, 13, 42},
                                 {0, 46, 25, 48}},
                      FormelFall{"MitLernleistungUnbekannteNoteInFachEins",
                                 true,
                                 {"x", "", "", "07"},
                                 {0, 27, 38, 39, 23},
                                 {0, 0, 44, 45},
                                 {0, 27, 50, 51}}),
    [](const ::testing::TestParamInfo<FormelFall>& info) { return std::string(info.param.name); });

// The sample career: written 11, 07, 09, no oral grade in subjects 1 to 3, oral 10 in subject 4.
TEST_F(AbiturprognoseTest, PrognoseDerMusterlaufbahn) {
  // Called with no arguments, Abiturient() builds the sample career described above.
  auto schueler = Abiturient();
  const Abiturprognose p(*schueler);
  // (22 + 15) * 5 / 3 = 61.7, (14 + 15) * 5 / 3 = 48.3, (18 + 15) * 5 / 3 = 55; subject 4 has its
  // oral grade and counts 10 * 5.
  EXPECT_EQ(p.AbipruefungMaximal, (Fuenf{0, 62, 48, 55, 50}));
  // 62 + 48 + 55 + 50 = 215; without a Lernleistung nothing is added to the four maxima.
  EXPECT_EQ(p.AbiMaximal, 215);
  // 15 - 2 * written points: a need below 0 stays as it is.
  EXPECT_EQ(p.PunkteOptimal, (Vier{0, -7, 1, -3}));
  // The needed points bring doubled written points up to 15 in each subject (22 - 7, 14 + 1 and 18
  // - 3 all give 15), and 15 * 5 / 3 = 25.
  EXPECT_EQ(p.AbipruefungOptimal, (Vier{0, 25, 25, 25}));
}

TEST_F(AbiturprognoseTest, OhneMuendlicheNoteImViertenFachDasMaximum) {
  // Written grades for subjects 1 to 3, no oral grades and an empty Lernleistung; subject 4 then
  // gets its best case, 15 * 5 = 75.
  auto schueler = Abiturient({{"11", "07", "09"}, {}, ""});
  const Abiturprognose p(*schueler);
  EXPECT_EQ(p.AbipruefungMaximal[4], 75);
  EXPECT_EQ(p.AbiMaximal, 62 + 48 + 55 + 75);
}

TEST_F(AbiturprognoseTest, MitBesondererLernleistungUndMuendlicherNote) {
  // The third value registers a Lernleistung of 12, which lowers the factor from 5 to 4 and adds
  // 12 * 4 = 48 to AbiMaximal.
  auto schueler = Abiturient({{"11", "07", "09"}, {"", "13", "", "10"}, "12"});
  const Abiturprognose p(*schueler);
  // (22 + 15) * 4 / 3 = 49.3; (14 + 13) * 4 / 3 = 36; (18 + 15) * 4 / 3 = 44; 10 * 4.
  EXPECT_EQ(p.AbipruefungMaximal, (Fuenf{0, 49, 36, 44, 40}));
  EXPECT_EQ(p.AbiMaximal, 48 + 49 + 36 + 44 + 40);
  // Subject 2's slot holds its oral grade, 13, instead of 15 - 2 * 7.
  EXPECT_EQ(p.PunkteOptimal, (Vier{0, -7, 13, -3}));
  // Subjects 1 and 3 reach 15 as before, and 15 * 4 / 3 = 20. Subject 2 already has its grade, so
  // its optimum equals its maximum, 36.
  EXPECT_EQ(p.AbipruefungOptimal, (Vier{0, 20, 36, 20}));
}

// A scheduled oral exam without its grade still takes the maximum formula.
TEST_F(AbiturprognoseTest, AngesetztePruefungOhneNoteBleibtMaximal) {
  auto schueler = Abiturient();
  // Marking the exam as scheduled without setting NoteMuendlich leaves both figures as in the
  // sample career.
  schueler->Abitur.LiefereAbiturfach(1)->angesetzt = true;
  const Abiturprognose p(*schueler);
  EXPECT_EQ(p.AbipruefungMaximal[1], 62);
  EXPECT_EQ(p.PunkteOptimal[1], -7);
}

// The points formula is looked up even where the oral grade makes it unneeded; the result
// formula is not.
struct FehlendeFormel {
  const char* name;
  // The number of the formula that Ohne drops from the realistic set.
  int formel;
  const char* muendlichFachZwei;
  bool wirft;
};

class AbiturprognoseFehlend : public abiturtest::MitAbiturRegelwerk,
                              public ::testing::WithParamInterface<FehlendeFormel> {};

TEST_P(AbiturprognoseFehlend, WirftNurWennDieFormelGesuchtWird) {
  const FehlendeFormel& fall = GetParam();
  // Loads the realistic formulas minus one, in place of what SetUp loaded.
  Laden(Ohne(Rechenformeln(), fall.formel));
  auto schueler = Abiturient();
  // Only subject 2 changes. Subject 4 keeps the sample career's oral grade 10, which is why
  // dropping formula 52 does not throw.
  schueler->Abitur.LiefereAbiturfach(2)->NoteMuendlich = fall.muendlichFachZwei;
  if (fall.wirft)
    EXPECT_THROW(Abiturprognose{*schueler}, NilObjectException);
  else
    EXPECT_NO_THROW(Abiturprognose{*schueler});
}

// With grade 13 in subject 2, dropping 35 or 47 goes unnoticed, while dropping 41 still throws.
// Without a grade, 35 and 47 are needed.
INSTANTIATE_TEST_SUITE_P(, AbiturprognoseFehlend,
                         ::testing::Values(FehlendeFormel{"Lernleistung", 30, "", true},
                                           FehlendeFormel{"MaximumFachZwei", 35, "", true},
                                           FehlendeFormel{"MaximumMitNote", 35, "13", false},
                                           FehlendeFormel{"NoetigMitNote", 41, "13", true},
                                           FehlendeFormel{"OptimalMitNote", 47, "13", false},
                                           FehlendeFormel{"OptimalOhneNote", 47, "", true},
                                           FehlendeFormel{"FachVierMitNote", 52, "", false}),
                         [](const ::testing::TestParamInfo<FehlendeFormel>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AbiturprognoseTest, OhneRegelwerksversionWirft) {
  // Laden sets the version to 1, so 99 names a regulations version that was never loaded and the
  // forecast throws; TearDown puts the version back to 0.
  APOVersionVorgabe = 99;
  auto schueler = Abiturient();
  EXPECT_THROW(Abiturprognose{*schueler}, NilObjectException);
}

}  // namespace
}  // namespace ziru
