// Tests of the Abitur pass/fail report, its status, the oral-exam scheduling rules and message 1.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturberichtfall.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturprognose.h"
#include "abitur/Abiturregelwerk.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"

namespace ziru {
namespace {

using namespace abiturtest;

// --- The report on the sample career, figures from the rule set's formulas -------------------

// Subjects: 1 Deutsch (course average 11.5), 2 Mathematik (9), 3 Englisch (10), 4 Geschichte.
// Exam block per subject: 5 * written points, 5 * oral points for subject 4, (2 * written + oral)
// * 5 / 3 with an oral exam; 4 instead of 5 with the learning achievement.
struct BerichtFall {
  const char* name;
  Pruefungsnoten noten;
  // Subjects 1 to 3 whose oral exam is scheduled.
  std::array<bool, 3> angesetzt;
  std::string bericht;
  std::string status;
};

class AbiturberichtMusterlaufbahn : public abiturtest::MitAbiturRegelwerk,
                                    public ::testing::WithParamInterface<BerichtFall> {};

TEST_P(AbiturberichtMusterlaufbahn, BerichtUndStatus) {
  const BerichtFall& fall = GetParam();
  auto schueler = Abiturient(fall.noten);
  Abiturdaten& abi = schueler->Abitur;
  for (std::int32_t i = 1; i <= 3; ++i)
    abi.LiefereAbiturfach(i)->angesetzt = fall.angesetzt[static_cast<std::size_t>(i - 1)];
  abi.Status = kAlterStatus;

  const AbiturStatistik statistik(*schueler);
  const Abiturprognose prognose(*schueler);
  EXPECT_EQ(abi.PruefAnalyse(statistik, prognose), fall.bericht);
  EXPECT_EQ(abi.Status, fall.status);
}

INSTANTIATE_TEST_SUITE_P(
    , AbiturberichtMusterlaufbahn,
    ::testing::Values(
        // 55 + 35 + 45 + 50.
        BerichtFall{"Bestanden",
                    {{"11", "07", "09"}, {"", "", "", "10"}, ""},
                    {},
                    "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 185",
                    "bestanden"},
        // 25 in every subject: exactly the total and the minimum that pass; one grade less
        // fails on the total.
        BerichtFall{"GenauHundertPunkte",
                    {{"05", "05", "05"}, {"", "", "", "05"}, ""},
                    {},
                    "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 100",
                    "bestanden"},
        BerichtFall{"FuenfUnterHundertPunkten",
                    {{"05", "05", "04"}, {"", "", "", "05"}, ""},
                    {},
                    "• Die Abiturprüfung ist nicht bestanden!\rErreichte Punktsumme: 95",
                    "nicht bestanden"},
        // 20 + 15 + 25 + 20: every subject but one below 25 as well, yet the total decides.
        BerichtFall{"UnterHundertPunkten",
                    {{"04", "03", "05"}, {"", "", "", "04"}, ""},
                    {},
                    "• Die Abiturprüfung ist nicht bestanden!\rErreichte Punktsumme: 80",
                    "nicht bestanden"},
        // 20 + 15 + 60 + 50 = 145.
        BerichtFall{"BeideLeistungskurseUnterMindestpunkten",
                    {{"04", "03", "12"}, {"", "", "", "10"}, ""},
                    {},
                    "• Die Abiturprüfung ist nicht bestanden!\r"
                    "In beiden Leistungskursen wurden keine 25 Punkte erreicht.\r",
                    "nicht bestanden"},
        // 60 + 15 + 20 + 20 = 115.
        BerichtFall{"NurEinFachMitMindestpunkten",
                    {{"12", "03", "04"}, {"", "", "", "04"}, ""},
                    {},
                    "• Die Abiturprüfung ist nicht bestanden!\r"
                    "Nur in einem Prüfungsfach sind 25 Punkte erreicht.",
                    "nicht bestanden"},
        BerichtFall{"KeineNoten",
                    {},
                    {},
                    kOffen + "\rFolgende Prüfungsnoten sind noch nicht eingetragen:\r"
                             "1. Fach Deutsch\r2. Fach Mathematik\r3. Fach Englisch\r"
                             "4. Fach Geschichte\r",
                    kAlterStatus},
        // The learning achievement's grade comes first in the list.
        BerichtFall{"LernleistungUndFachZweiFehlen",
                    {{"11", "", "09"}, {"", "", "", "10"}, "", true},
                    {},
                    kOffen + "\rFolgende Prüfungsnoten sind noch nicht eingetragen:\r"
                             "Note für die besondere Lernleistung\r2. Fach Mathematik\r",
                    kAlterStatus},
        // Learning achievement 12: 48 + 44 + 28 + 36 + 40.
        BerichtFall{"MitLernleistungBestanden",
                    {{"11", "07", "09"}, {"", "", "", "10"}, "12"},
                    {},
                    "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 196",
                    "bestanden"},
        // With the learning achievement each subject needs 20: 16 + 16 + 44 + 40 + 48.
        BerichtFall{"MitLernleistungLeistungskurseUnterZwanzig",
                    {{"04", "04", "11"}, {"", "", "", "10"}, "12"},
                    {},
                    "• Die Abiturprüfung ist nicht bestanden!\r"
                    "In beiden Leistungskursen wurden keine 20 Punkte erreicht.\r",
                    "nicht bestanden"},
        // Written 04 and 02 in the advanced courses, both far from their course averages, and
        // their oral exams pending: (8 + 0) * 5 / 3 = 13 and (4 + 0) * 5 / 3 = 7, with 50 and 25
        // a total of 95. They need 15 - 8 = 7 and 15 - 4 = 11 oral points; at most 38 + 32 + 58
        // + 25 = 153 can still be reached.
        BerichtFall{"LeistungskurseOffenUndUnterHundert",
                    {{"04", "02", "10"}, {"", "", "", "05"}, ""},
                    {true, true, false},
                    kOffen +
                        "\rAbweichungsprüfungen sind in folgenden Fächern notwendig:\r"
                        "Deutsch, Mathematik\r"
                        "\rMindestens in einem Leistungsfach müssen 25 Punkte erreicht werden.\r"
                        "Im 1. Fach Deutsch müsste dafür mindestens die Note 07 erreicht werden.\r"
                        "Im 2. Fach Mathematik müsste dafür mindestens die Note 11 erreicht "
                        "werden.\r"
                        "\r"
                        "\rIm Abiturbereich müssen mindestens 100 Punkte erreicht werden.\r"
                        "Durch die ausstehenden Prüfungen kann diese Punktzahl noch erreicht "
                        "werden.\r",
                    kAlterStatus}),
    [](const ::testing::TestParamInfo<BerichtFall>& info) { return std::string(info.param.name); });

// --- The forecast endings, figures set by hand ------------------------------------------------

class AbiturberichtPrognose : public abiturtest::MitAbiturRegelwerk,
                              public ::testing::WithParamInterface<PrognoseFall> {};

TEST_P(AbiturberichtPrognose, BerichtUndStatus) {
  PruefeBericht(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    , AbiturberichtPrognose,
    ::testing::Values(
        PrognoseFall{
            "NichtsMehrZuSagen", {30, 30, 30, 30}, {0, 0, 0}, 120, 150, {}, kOffen, kAlterStatus},
        PrognoseFall{"HundertPunkteNichtMehrErreichbar",
                     {30, 30, 30, 0},
                     {0, 0, 0},
                     99,
                     99,
                     {},
                     kOffen + kPunkteregel +
                         "Durch weitere Prüfungen können maximal 99 Punkte erreicht werden.\r"
                         "Die Abiturprüfung ist nicht bestanden!\r",
                     "nicht bestanden"},
        // One advanced course already examined, the other would need 16 points.
        PrognoseFall{"LeistungskursregelNichtErfuellbar",
                     {20, 24, 30, 30},
                     {0, 16, 0},
                     104,
                     120,
                     {true, false, false},
                     kLeistungsfach +
                         "Im 1. Fach Deutsch ist die Prüfung bereits abgeschlossen.\r"
                         "Im 2. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                         "erreicht werden.\r\r" +
                         kNichtErfuellbar,
                     "nicht bestanden"},
        // 15 points are still reachable, 16 are not.
        PrognoseFall{"AlleVierUnterNurEinFachErreichbar",
                     {10, 10, 10, 10},
                     {15, 16, 16},
                     40,
                     120,
                     {},
                     kLeistungsfach +
                         "Im 1. Fach Deutsch müsste dafür mindestens die Note 15 erreicht "
                         "werden.\r"
                         "Im 2. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                         "erreicht werden.\r\r" +
                         kAlleVier +
                         "Im 3. Fach Englisch kann die erforderliche Punktzahl nicht mehr "
                         "erreicht werden.\r" +
                         kNichtErfuellbar,
                     "nicht bestanden"},
        // Two subjects, one an advanced course, can still reach 25: the exam can still be
        // passed, and the points rule follows.
        PrognoseFall{"AlleVierUnterZweiFaecherErreichbar",
                     {10, 10, 10, 10},
                     {15, 16, 0},
                     40,
                     120,
                     {},
                     kLeistungsfach +
                         "Im 1. Fach Deutsch müsste dafür mindestens die Note 15 erreicht "
                         "werden.\r"
                         "Im 2. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                         "erreicht werden.\r\r" +
                         kAlleVier +
                         "Im 3. Fach Englisch müsste dafür mindestens die Note 00 erreicht "
                         "werden.\r" +
                         kPunkteregel + kNochErreichbar,
                     kAlterStatus},
        PrognoseFall{"ZweiFaecherregelNichtErfuellbar",
                     {30, 10, 10, 10},
                     {0, 16, 16},
                     100,
                     120,
                     {},
                     kZweiFaecher +
                         "Im Fach Deutsch ist die erforderliche Punktzahl bereits erreicht.\r"
                         "Im Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                         "erreicht werden.\r"
                         "Im Fach Englisch kann die erforderliche Punktzahl nicht mehr erreicht "
                         "werden.\r\r" +
                         kNichtErfuellbar + ".\r",
                     "nicht bestanden"},
        // A need below 0 names no grade: the lookup's single blank stands between the blanks.
        PrognoseFall{"ZweiFaecherregelErfuellbar",
                     {10, 30, 10, 10},
                     {-3, 0, 16},
                     100,
                     120,
                     {},
                     kZweiFaecher +
                         "Im Fach Deutsch müsste dafür mindestens die Note   erreicht werden.\r"
                         "Im Fach Mathematik ist die erforderliche Punktzahl bereits erreicht.\r"
                         "Im Fach Englisch kann die erforderliche Punktzahl nicht mehr erreicht "
                         "werden.\r",
                     kAlterStatus}),
    [](const ::testing::TestParamInfo<PrognoseFall>& info) {
      return std::string(info.param.name);
    });

TEST_F(AbiturberichtPrognose, MitLernleistungZwanzigPunkte) {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  abi.LernleistungAnmelden(true);
  abi.NoteLernleistung = "12";
  AbiturStatistik statistik;
  statistik.AbiGesamt = {0, 19, 19, 30, 30};
  statistik.Block2Summe = 146;
  Abiturprognose prognose;
  prognose.PunkteOptimal = {0, 16, 16, 0};
  EXPECT_EQ(abi.PruefAnalyse(statistik, prognose),
            kOffen +
                "\rMindestens in einem Leistungsfach müssen 20 Punkte erreicht werden.\r"
                "Im 1. Fach Deutsch kann die erforderliche Punktzahl nicht mehr erreicht werden.\r"
                "Im 2. Fach Mathematik kann die erforderliche Punktzahl nicht mehr erreicht "
                "werden.\r\r" +
                kNichtErfuellbar);
  EXPECT_EQ(abi.Status, "nicht bestanden");
}

// Subjects that are complete are not listed for a deviation exam; the others are joined by ", ".
TEST_F(AbiturberichtPrognose, AbweichungspruefungenOhneAbgeschlosseneFaecher) {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  for (std::int32_t i = 1; i <= 3; ++i)
    abi.LiefereAbiturfach(i)->NoteDurchschnitt = "5.5";
  abi.LiefereAbiturfach(2)->NoteMuendlich = "05";
  AbiturStatistik statistik;
  statistik.AbiGesamt = {0, 30, 30, 30, 30};
  statistik.Block2Summe = 120;
  EXPECT_EQ(abi.PruefAnalyse(statistik, Abiturprognose()),
            kOffen +
                "\rAbweichungsprüfungen sind in folgenden Fächern notwendig:\r"
                "Deutsch, Englisch\r");
}

// A subject whose code names no subject has the empty name, and is listed all the same: the
// list counts subjects, not names. (An empty first name used to drop the ", " after it, and an
// empty name alone the whole block.)
TEST_F(AbiturberichtPrognose, AbweichungspruefungMitLeeremNamen) {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  abi.LiefereAbiturfach(1)->Kuerzel = "XX";
  abi.LiefereAbiturfach(1)->NoteDurchschnitt = "5.5";
  AbiturStatistik statistik;
  statistik.AbiGesamt = {0, 30, 30, 30, 30};
  statistik.Block2Summe = 120;
  EXPECT_EQ(abi.PruefAnalyse(statistik, Abiturprognose()),
            kOffen + "\rAbweichungsprüfungen sind in folgenden Fächern notwendig:\r\r");
  abi.LiefereAbiturfach(3)->NoteDurchschnitt = "5.5";
  EXPECT_EQ(abi.PruefAnalyse(statistik, Abiturprognose()),
            kOffen + "\rAbweichungsprüfungen sind in folgenden Fächern notwendig:\r, Englisch\r");
}

// A later analysis that stops at the missing grades keeps the verdict of the earlier one.
TEST_F(AbiturberichtPrognose, StatusBleibtBeiFehlendenNoten) {
  auto schueler = Abiturient({{"04", "03", "05"}, {"", "", "", "04"}, ""});
  Abiturdaten& abi = schueler->Abitur;
  abi.PruefAnalyse(AbiturStatistik(*schueler), Abiturprognose(*schueler));
  ASSERT_EQ(abi.Status, "nicht bestanden");
  abi.LiefereAbiturfach(3)->NoteSchriftlich.clear();
  EXPECT_EQ(abi.PruefAnalyse(AbiturStatistik(*schueler), Abiturprognose(*schueler)),
            kOffen + "\rFolgende Prüfungsnoten sind noch nicht eingetragen:\r3. Fach Englisch\r");
  EXPECT_EQ(abi.Status, "nicht bestanden");
}

// --- The oral-exam scheduling rules ------------------------------------------------------------

using AbiturPruefungAnsetzen = abiturtest::MitAbiturRegelwerk;

TEST_F(AbiturPruefungAnsetzen, WegenPunkteRegel) {
  Abiturprognose prognose;
  prognose.AbipruefungMaximal = {0, 25, 30, 40, 10};
  {
    // Both advanced courses and subject 3 below: the advanced courses come first.
    Abiturdaten abi = OhneMuendlichePruefungen();
    EXPECT_EQ(abi.SetzePruefungWegenPunkteRegel(Menge::Aus(",1,2,3,"), prognose),
              Menge::Aus(",1,2,"));
    EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{true, true, false}));
  }
  {
    Abiturdaten abi = OhneMuendlichePruefungen();
    EXPECT_EQ(abi.SetzePruefungWegenPunkteRegel(Menge::Aus(",2,3,"), prognose),
              Menge::Aus(",2,3,"));
    EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{false, true, true}));
  }
  {
    // Three subjects below and none can reach 25: no exam helps.
    prognose.AbipruefungMaximal = {0, 24, 24, 24, 10};
    Abiturdaten abi = OhneMuendlichePruefungen();
    EXPECT_TRUE(abi.SetzePruefungWegenPunkteRegel(Menge::Aus(",1,3,4,"), prognose).Leer());
    EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{false, false, false}));
  }
}

TEST_F(AbiturPruefungAnsetzen, WegenLeistungskursRegel) {
  Abiturprognose prognose;
  prognose.AbipruefungMaximal = {0, 25, 24, 40, 40};
  Abiturdaten abi = OhneMuendlichePruefungen();
  EXPECT_EQ(abi.SetzePruefungWegenLKRegel(prognose), Menge::Aus(",1,"));
  EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{true, false, false}));
  // With the learning achievement 20 points suffice.
  abi.LernleistungAnmelden(true);
  EXPECT_EQ(abi.SetzePruefungWegenLKRegel(prognose), Menge::Aus(",1,2,"));
  EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{true, true, false}));
}

TEST_F(AbiturPruefungAnsetzen, WegenAbiturRegel) {
  struct Zeile {
    std::int32_t punkte;
    std::int32_t maximal;
    bool angesetzt;
  };
  // The total so far against 100 (99, 100, 101), and the highest reachable total against 100.
  for (const Zeile z : {Zeile{99, 100, true}, Zeile{100, 150, false}, Zeile{99, 99, false},
                        Zeile{101, 150, false}, Zeile{99, 101, true}, Zeile{99, 150, true}}) {
    Abiturdaten abi = OhneMuendlichePruefungen();
    Abiturprognose prognose;
    prognose.AbiMaximal = z.maximal;
    abi.SetzePruefungWegenAbiturRegel(z.punkte, prognose);
    EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{z.angesetzt, z.angesetzt, z.angesetzt}))
        << z.punkte << " " << z.maximal;
  }
}

TEST_F(AbiturPruefungAnsetzen, WegenAbweichung) {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  // Subject 1 deviates by 4.5; subjects 2 and 3 do not, and only subject 3's oral grade keeps
  // its exam scheduled.
  abi.LiefereAbiturfach(1)->SetzeMuendlichePruefung(false);
  abi.LiefereAbiturfach(1)->NoteDurchschnitt = "5.5";
  abi.LiefereAbiturfach(3)->NoteMuendlich = "05";
  abi.SetzePruefungWegenAbweichung();
  EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{true, false, true}));
}

// --- Built-in message 1 ------------------------------------------------------------------------

using AbiturberichtMeldung = abiturtest::MitAbiturRegelwerk;

TEST_F(AbiturberichtMeldung, MeldungEinsIstDerBericht) {
  auto schueler = Abiturient();
  Auswertung auswertung(*schueler);
  EXPECT_EQ(auswertung.FehlerText(abiturtest::kBerichtsmeldung),
            "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 185");
  EXPECT_EQ(schueler->Abitur.Status, "bestanden");
}

TEST_F(AbiturberichtMeldung, FehlendeFormelErreichtDenAufrufer) {
  Laden(abiturtest::Ohne(abiturtest::Rechenformeln(), 31));
  auto schueler = Abiturient();
  Auswertung auswertung(*schueler);
  EXPECT_THROW(auswertung.FehlerText(abiturtest::kBerichtsmeldung), NilObjectException);
}

}  // namespace
}  // namespace ziru
