// Tests of the Abitur point totals: which formula gives each figure, and the sums on a real career.
#include "abitur/AbiturStatistik.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturregelwerk.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/NilObjectException.h"
#include "regulations/Notenbereich.h"

namespace ziru {
namespace {

using abiturtest::Abiturient;
using abiturtest::Kennzahlformeln;
using abiturtest::Ohne;
using abiturtest::Pruefungsnoten;
using Zahlen = std::array<std::int32_t, 5>;

using AbiturStatistikTest = abiturtest::MitAbiturRegelwerk;

// A default-constructed statistic reads no pupil and runs no formula, so every per-subject figure
// is zero, the sums are zero and the final grade text is empty.
TEST_F(AbiturStatistikTest, NeueStatistikIstLeer) {
  const AbiturStatistik s;
  EXPECT_EQ(s.AbiZwischen, Zahlen{});
  EXPECT_EQ(s.AbiGesamt, Zahlen{});
  EXPECT_EQ(s.Block2Summe, 0);
  EXPECT_EQ(s.EndSumme, 0);
  EXPECT_EQ(s.EndNote, "");
}

// With formulas that give their own number, each figure names the formula it came from.
struct FormelFall {
  const char* name;
  bool mitLernleistung;
  // Subjects 1 to 4 with an oral exam (scheduled, or voluntary for subject 3).
  std::array<bool, 5> muendlich;
  // Indexed by subject number: slot 0 is unused and is 0 in every case below, and slots 1 to 4
  // hold the expected marker number of each subject's formula.
  Zahlen AbiZwischen;
  Zahlen AbiGesamt;
};

class AbiturStatistikFormeln : public abiturtest::MitAbiturRegelwerk,
                               public ::testing::WithParamInterface<FormelFall> {};

TEST_P(AbiturStatistikFormeln, WaehltDieFormelJeFigur) {
  const FormelFall& fall = GetParam();
  // Loads formulas that each return their own marker number, so an expected value of 30 means the
  // learning-achievement formula ran and 31 means the block-1 formula ran.
  Laden(Kennzahlformeln());
  auto schueler = Abiturient();
  Abiturdaten& abi = schueler->Abitur;
  abi.LernleistungAnmelden(fall.mitLernleistung);
  // Only subjects 1 to 3 are set, so muendlich[4] is never read. Subject 3's oral exam is marked
  // voluntary and the others' are marked scheduled; subject 4 keeps the oral exam of the sample
  // career.
  for (std::int32_t i = 1; i <= 3; ++i) {
    abi.LiefereAbiturfach(i)->angesetzt = fall.muendlich[static_cast<std::size_t>(i)] && i != 3;
    abi.LiefereAbiturfach(i)->freiwillig = fall.muendlich[static_cast<std::size_t>(i)] && i == 3;
  }

  const AbiturStatistik s(*schueler);
  EXPECT_EQ(s.AbiZwischen, fall.AbiZwischen);
  EXPECT_EQ(s.AbiGesamt, fall.AbiGesamt);
  // These four figures carry the same marker in every case. AbiLL is 30 even when no learning
  // achievement is registered, so its formula always runs.
  EXPECT_EQ(s.AbiLL, 30);
  EXPECT_EQ(s.LKPunktSumme, 14);
  EXPECT_EQ(s.GKPunktSumme, 15);
  EXPECT_EQ(s.Block1Summe, 31);
  // Both sums start at AbiLL's 30. In the first case the total is 30 + 16 + 17 + 18 + 19 = 100,
  // which gives an EndSumme of 31 + 100 = 131.
  std::int32_t zwischen = 30;
  std::int32_t gesamt = 30;
  for (std::size_t i = 1; i <= 4; ++i) {
    zwischen += fall.AbiZwischen[i];
    gesamt += fall.AbiGesamt[i];
  }
  EXPECT_EQ(s.AbiZwischenSumme, zwischen);
  EXPECT_EQ(s.Block2Summe, gesamt);
  EXPECT_EQ(s.EndSumme, 31 + gesamt);
}

// Without an oral exam, AbiGesamt repeats the interim formula: 16 to 19, or 20 to 23 with the
// learning achievement. An oral exam switches only that subject's final figure to 25, 26 or 27,
// and AbiZwischen stays unchanged.
INSTANTIATE_TEST_SUITE_P(, AbiturStatistikFormeln,
                         ::testing::Values(FormelFall{"OhneMuendlichePruefung",
                                                      false,
                                                      {false, false, false, false, true},
                                                      {0, 16, 17, 18, 19},
                                                      {0, 16, 17, 18, 19}},
                                           FormelFall{"MuendlichInFachZweiUndDrei",
                                                      false,
                                                      {false, false, true, true, true},
                                                      {0, 16, 17, 18, 19},
                                                      {0, 16, 25, 26, 19}},
                                           FormelFall{"MitLernleistung",
                                                      true,
                                                      {false, false, false, false, true},
                                                      {0, 20, 21, 22, 23},
                                                      {0, 20, 21, 22, 23}},
                                           FormelFall{"MitLernleistungMuendlichInFachEins",
                                                      true,
                                                      {false, true, false, false, true},
                                                      {0, 20, 21, 22, 23},
                                                      {0, 27, 21, 22, 23}}),
                         [](const ::testing::TestParamInfo<FormelFall>& info) {
                           // Each parameter's name field becomes the test name.
                           return std::string(info.param.name);
                         });

// The sample career with written 11, 07, 09 and oral 10 in subject 4.
TEST_F(AbiturStatistikTest, SummenDerMusterlaufbahn) {
  auto schueler = Abiturient();
  const AbiturStatistik s(*schueler);
  // Five times each exam's points: 5 * 11, 5 * 7, 5 * 9, and 5 * 10 for subject 4's oral grade.
  EXPECT_EQ(s.AbiZwischen, (Zahlen{0, 55, 35, 45, 50}));
  EXPECT_EQ(s.AbiGesamt, s.AbiZwischen);
  EXPECT_EQ(s.AbiLL, 0);
  EXPECT_EQ(s.AbiZwischenSumme, 185);
  EXPECT_EQ(s.Block2Summe, 185);
  EXPECT_EQ(s.LKPunktSumme, 82);
  EXPECT_EQ(s.GKPunktSumme, 96);
  // (82 * 2 + 96) * 40 / 28 = 371.43, rounded by the formula's "/".
  EXPECT_EQ(s.Block1Summe, 371);
  // The block-1 sum plus the block-2 sum: 371 + 185.
  EXPECT_EQ(s.EndSumme, 556);
  // The version has no final-grade ranges.
  EXPECT_EQ(s.EndNote, "");
  EXPECT_EQ(s.Notenbereich, "");
}

// An oral exam changes the subject's final result, not its interim one; what counts is that
// the exam takes place, so a scheduled exam without grade counts its 0 oral points.
TEST_F(AbiturStatistikTest, MuendlichePruefungImZweitenFach) {
  auto schueler = Abiturient();
  AbiturFach& mathe = *schueler->Abitur.LiefereAbiturfach(2);
  mathe.angesetzt = true;
  {
    // (7 * 2 + 0) * 5 / 3 = 23.3
    const AbiturStatistik s(*schueler);
    EXPECT_EQ(s.AbiGesamt, (Zahlen{0, 55, 23, 45, 50}));
    EXPECT_EQ(s.AbiZwischen[2], 35);
    EXPECT_EQ(s.AbiZwischenSumme, 185);
    // Subject 2's 35 is replaced by 23: 185 - 35 + 23 = 173.
    EXPECT_EQ(s.Block2Summe, 173);
  }
  mathe.angesetzt = false;
  mathe.freiwillig = true;
  // A voluntary exam with a grade counts just like a scheduled one.
  mathe.NoteMuendlich = "13";
  {
    // (7 * 2 + 13) * 5 / 3 = 45
    const AbiturStatistik s(*schueler);
    EXPECT_EQ(s.AbiGesamt, (Zahlen{0, 55, 45, 45, 50}));
    EXPECT_EQ(s.AbiZwischenSumme, 185);
    EXPECT_EQ(s.Block2Summe, 195);
    // 185 - 35 + 45 = 195 for block 2, and 371 + 195 = 566 in all.
    EXPECT_EQ(s.EndSumme, 566);
  }
}

// Learning achievement 12: four times its points, four times each exam's.
TEST_F(AbiturStatistikTest, MitBesondererLernleistung) {
  // The written grades are for subjects 1 to 3. The oral list is by subject, so it holds 13 for
  // subject 2 and 10 for subject 4. The last entry is the learning-achievement grade.
  auto schueler = Abiturient({{"11", "07", "09"}, {"", "13", "", "10"}, "12"});
  schueler->Abitur.LiefereAbiturfach(2)->freiwillig = true;
  const AbiturStatistik s(*schueler);
  EXPECT_EQ(s.AbiLL, 48);
  // Each figure is 4 times its grade: 4 * 11, 4 * 7, 4 * 9 and 4 * 10, which sum to 148.
  EXPECT_EQ(s.AbiZwischen, (Zahlen{0, 44, 28, 36, 40}));
  // (7 * 2 + 13) * 4 / 3 = 36
  EXPECT_EQ(s.AbiGesamt, (Zahlen{0, 44, 36, 36, 40}));
  EXPECT_EQ(s.AbiZwischenSumme, 48 + 148);
  EXPECT_EQ(s.Block2Summe, 48 + 156);
  // The learning achievement changes only block 2. Block 1 keeps the sample career's 371.
  EXPECT_EQ(s.Block1Summe, 371);
}

TEST_F(AbiturStatistikTest, EndnoteAusDenNotenbereichen) {
  auto schueler = Abiturient();
  APOGost* apo = schueler->AktuelleAPO();
  ASSERT_NE(apo, nullptr);
  apo->NotenbereichAnfuegen(std::make_unique<Notenbereich>("1,0", 800, 900));
  apo->NotenbereichAnfuegen(std::make_unique<Notenbereich>("2,0", 600, 799));
  apo->NotenbereichAnfuegen(std::make_unique<Notenbereich>("3,0", 566, 599));
  {
    const AbiturStatistik s(*schueler);
    ASSERT_EQ(s.EndSumme, 556);
    EXPECT_EQ(s.EndNote, "");
    // When 556 lies below every range, no grade is given and the text names the lowest lower
    // bound.
    EXPECT_EQ(s.Notenbereich, "< 566");
  }
  AbiturFach& mathe = *schueler->Abitur.LiefereAbiturfach(2);
  mathe.freiwillig = true;
  mathe.NoteMuendlich = "13";
  const AbiturStatistik s(*schueler);
  ASSERT_EQ(s.EndSumme, 566);
  // 566 equals the lower bound of the "3,0" range, so a range includes its lower end.
  EXPECT_EQ(s.EndNote, "3,0");
  EXPECT_EQ(s.Notenbereich, "566 - 599");
}

// A formula that a step reaches but the rule set lacks leaves the figures without meaning; one
// that no step reaches does no harm.
struct FehlendeFormel {
  const char* name;
  // The number of the formula removed from the rule set. The numbers match the markers above: 31
  // is block 1, 30 the learning achievement, 19 subject 4, 25 subject 2 with an oral exam, and 21
  // subject 2's learning-achievement variant.
  int formel;
  bool muendlichInFachZwei;
  // Whether constructing the statistic is expected to throw NilObjectException.
  bool wirft;
};

class AbiturStatistikFehlend : public abiturtest::MitAbiturRegelwerk,
                               public ::testing::WithParamInterface<FehlendeFormel> {};

TEST_P(AbiturStatistikFehlend, WirftNurWennDieFormelGebrauchtWird) {
  const FehlendeFormel& fall = GetParam();
  Laden(Ohne(abiturtest::Rechenformeln(), fall.formel));
  auto schueler = Abiturient();
  // Only a scheduled oral exam in subject 2 makes the statistic reach formula 25.
  schueler->Abitur.LiefereAbiturfach(2)->angesetzt = fall.muendlichInFachZwei;
  if (fall.wirft)
    EXPECT_THROW(AbiturStatistik{*schueler}, NilObjectException);
  else
    EXPECT_NO_THROW(AbiturStatistik{*schueler});
}

// Formula 30 is missed even without a learning achievement, since AbiLL is always computed.
// Formula 21 is never reached here, because no learning achievement is registered and subject 2's
// oral exam uses 25.
INSTANTIATE_TEST_SUITE_P(, AbiturStatistikFehlend,
                         ::testing::Values(FehlendeFormel{"Block1", 31, false, true},
                                           FehlendeFormel{"Lernleistung", 30, false, true},
                                           FehlendeFormel{"FachVier", 19, false, true},
                                           FehlendeFormel{"MuendlichUngenutzt", 25, false, false},
                                           FehlendeFormel{"MuendlichGenutzt", 25, true, true},
                                           FehlendeFormel{"VarianteMitLernleistung", 21, true,
                                                          false}),
                         [](const ::testing::TestParamInfo<FehlendeFormel>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AbiturStatistikTest, OhneRegelwerksversionWirft) {
  // With this version number no rule set is found for the pupil, and the statistic throws instead
  // of computing figures.
  APOVersionVorgabe = 99;
  auto schueler = Abiturient();
  EXPECT_THROW(AbiturStatistik{*schueler}, NilObjectException);
}

}  // namespace
}  // namespace ziru
