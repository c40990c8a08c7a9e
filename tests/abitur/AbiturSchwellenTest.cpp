// Tests of the Abitur pass/fail report and the oral-exam scheduling rules at each of their bounds.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "abitur/Abiturberichtfall.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturprognose.h"
#include "abitur/Abiturregelwerk.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

using namespace abiturtest;

// Fixture for the report cases. It combines the base fixture with gtest's parameter interface, so
// each PrognoseFall in the suite below runs as its own test.
class AbiturberichtSchwelle : public MitAbiturRegelwerk,
                              public ::testing::WithParamInterface<PrognoseFall> {};

TEST_P(AbiturberichtSchwelle, BerichtUndStatus) {
  // One test per case. All comparison of report text and status is done by PruefeBericht.
  PruefeBericht(GetParam());
}

// --- Every verdict at its threshold ------------------------------------------------------------
//
// Each comparison that decides a verdict or a line of the report, one below, at and one above its
// bound, the figures set by hand on the subjects above.

// Every oral grade in: the final verdict.
constexpr std::array<bool, 3> kEnde = {true, true, true};
// The fail headline that opens every failing final report, whereas passing final reports open with
// "W Die Abiturprüfung ist bestanden!". Ende_Summe99 fails with every subject at 30. With all four
// subjects at 10, the total 99 still yields only the total's line, so the total is judged before
// the subject rules.
const std::string kDurchgefallen = "• Die Abiturprüfung ist nicht bestanden!\r";
// The need line when subject 1 needs oral grade 15. A needed 15 yields this line, while 16 and 17
// yield kDeutschUnerreichbar, so 15 is the highest grade still named. Grades are written with two
// digits, so 7 reads "Note 07".
const std::string kDeutsch15 =
    "Im 1. Fach Deutsch müsste dafür mindestens die Note 15 erreicht werden.\r";
// Replaces the need line once subject 1 needs 16 or more. In Prognose_Leistungskursnote16, subject
// 2 is also out of reach, so the report closes with kNichtErfuellbar and the status becomes "nicht
// bestanden".
const std::string kDeutschUnerreichbar =
    "Im 1. Fach Deutsch kann die erforderliche Punktzahl nicht mehr erreicht werden.\r";
// Subject 2's unreachable line under the advanced-course rule. Most of these cases give subject 2
// a needed 16, so it stays out of reach while subject 1's need crosses the bound.
const std::string kMathematikUnerreichbar =
    "Im 2. Fach Mathematik kann die erforderliche Punktzahl nicht mehr erreicht werden.\r";
// Subject 3's unreachable line under kAlleVier. With needs 15, 16 and 15, subjects 1 and 3 can
// still reach 25, which is two, and the report says kNochErreichbar. With 15, 16 and 16 only
// subject 1 can, which is below two, and the case fails with kNichtErfuellbar.
const std::string kEnglischUnerreichbar =
    "Im 3. Fach Englisch kann die erforderliche Punktzahl nicht mehr erreicht werden.\r";
// The two-subject rule's line for subject 1. In these cases it already has 30 in total, and its
// needed grade is given as 0.
const std::string kDeutschErreicht =
    "Im Fach Deutsch ist die erforderliche Punktzahl bereits erreicht.\r";
// The two-subject rule names subjects without their number, unlike the numbered lines of the other
// rules. In Prognose_ZweiFaecher_Note15 subject 2 needs 15 and subject 3 needs 16, so one subject
// can still reach the bound. With 16 for subject 2 as well none can, and the report closes with
// kNichtErfuellbar and a full stop.
const std::string kImFachEnglischUnerreichbar =
    "Im Fach Englisch kann die erforderliche Punktzahl nicht mehr erreicht werden.\r";
// The deviation block starts with an empty line. Subject 1's written 10 points are compared with
// its average. A distance of 4 or more either way lists Deutsch (averages 14 and 14.25, 6 and
// 5.75), while 3.75 (13.75 and 6.25) does not, so the bound includes 4.
const std::string kAbweichungDeutsch =
    "\rAbweichungsprüfungen sind in folgenden Fächern notwendig:\rDeutsch\r";

// Cases with kEnde have every oral grade in and expect a final verdict. The others set the needed
// oral grades in PunkteOptimal and the highest reachable total in AbiMaximal, and expect
// kAlterStatus unless the result is already lost. For example, Ende_Leistungskurs24 has subject 1
// at 10 and subject 2 at 24, both under 25, so it fails on the advanced-course line although its
// total of 120 passes, while 25 passes. Each bound is tested below, at and above, so shifting a
// comparison by one changes at least one case's expectation.
INSTANTIATE_TEST_SUITE_P(
    , AbiturberichtSchwelle,
    ::testing::Values(
        // The exam-block total against 100 once every grade is in; it decides before the subjects.
        PrognoseFall{.name = "Ende_Summe99",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 99,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen + "Erreichte Punktsumme: 99",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Ende_Summe100",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 100,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 100",
                     .status = "bestanden"},
        PrognoseFall{.name = "Ende_Summe101",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 101,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 101",
                     .status = "bestanden"},
        PrognoseFall{.name = "Ende_Summe99_AlleVierUnterMindestpunkten",
                     .AbiGesamt = {10, 10, 10, 10},
                     .Block2Summe = 99,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen + "Erreichte Punktsumme: 99",
                     .status = "nicht bestanden"},
        // Subject 2 against 25 while subject 1 is below: the advanced-course rule.
        PrognoseFall{.name = "Ende_Leistungskurs24",
                     .AbiGesamt = {10, 24, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen +
                                "In beiden Leistungskursen wurden keine 25 Punkte erreicht.\r",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Ende_Leistungskurs25",
                     .AbiGesamt = {10, 25, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden"},
        PrognoseFall{.name = "Ende_Leistungskurs26",
                     .AbiGesamt = {10, 26, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden"},
        // Subject 4 against 25 while subjects 2 and 3 are below: three subjects below or two.
        PrognoseFall{
            .name = "Ende_Fach4_24",
            .AbiGesamt = {30, 10, 10, 24},
            .Block2Summe = 120,
            .abgeschlossen = kEnde,
            .bericht = kDurchgefallen + "Nur in einem Prüfungsfach sind 25 Punkte erreicht.",
            .status = "nicht bestanden"},
        PrognoseFall{.name = "Ende_Fach4_25",
                     .AbiGesamt = {30, 10, 10, 25},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden"},
        PrognoseFall{.name = "Ende_Fach4_26",
                     .AbiGesamt = {30, 10, 10, 26},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden"},
        // Three below with both advanced courses, and four below: the advanced-course text.
        PrognoseFall{.name = "Ende_DreiUnterMitBeidenLeistungskursen",
                     .AbiGesamt = {10, 10, 10, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen +
                                "In beiden Leistungskursen wurden keine 25 Punkte erreicht.\r",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Ende_AlleVierUnter",
                     .AbiGesamt = {10, 10, 10, 10},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen +
                                "In beiden Leistungskursen wurden keine 25 Punkte erreicht.\r",
                     .status = "nicht bestanden"},
        // With the learning achievement the bound is 20.
        PrognoseFall{.name = "Ende_Lernleistung_Leistungskurs19",
                     .AbiGesamt = {10, 19, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = kDurchgefallen +
                                "In beiden Leistungskursen wurden keine 20 Punkte erreicht.\r",
                     .status = "nicht bestanden",
                     .mitLernleistung = true},
        PrognoseFall{.name = "Ende_Lernleistung_Leistungskurs20",
                     .AbiGesamt = {10, 20, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden",
                     .mitLernleistung = true},
        PrognoseFall{.name = "Ende_Lernleistung_Leistungskurs21",
                     .AbiGesamt = {10, 21, 30, 30},
                     .Block2Summe = 120,
                     .abgeschlossen = kEnde,
                     .bericht = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 120",
                     .status = "bestanden",
                     .mitLernleistung = true},
        PrognoseFall{
            .name = "Ende_Lernleistung_Fach4_19",
            .AbiGesamt = {30, 10, 10, 19},
            .Block2Summe = 120,
            .abgeschlossen = kEnde,
            .bericht = kDurchgefallen + "Nur in einem Prüfungsfach sind 20 Punkte erreicht.",
            .status = "nicht bestanden",
            .mitLernleistung = true},

        // Oral exams outstanding. Subject 1 against 25 while subject 2 is below: the
        // advanced-course rule applies or nothing is to be said.
        PrognoseFall{.name = "Prognose_Leistungskurs24",
                     .AbiGesamt = {24, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kLeistungsfach +
                                "Im 1. Fach Deutsch müsste dafür mindestens die Note 07 erreicht "
                                "werden.\r" +
                                kMathematikUnerreichbar + "\r",
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Leistungskurs25",
                     .AbiGesamt = {25, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Leistungskurs26",
                     .AbiGesamt = {26, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Lernleistung_Leistungskurs19",
                     .AbiGesamt = {19, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen +
                                "\rMindestens in einem Leistungsfach müssen 20 Punkte erreicht "
                                "werden.\r"
                                "Im 1. Fach Deutsch müsste dafür mindestens die Note 07 erreicht "
                                "werden.\r" +
                                kMathematikUnerreichbar + "\r",
                     .status = kAlterStatus,
                     .mitLernleistung = true},
        PrognoseFall{.name = "Prognose_Lernleistung_Leistungskurs20",
                     .AbiGesamt = {20, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus,
                     .mitLernleistung = true},
        PrognoseFall{.name = "Prognose_Lernleistung_Leistungskurs21",
                     .AbiGesamt = {21, 10, 30, 30},
                     .PunkteOptimal = {7, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus,
                     .mitLernleistung = true},
        // Subject 4 against 25 while subjects 2 and 3 are below: the two-subject rule applies or
        // nothing is to be said.
        PrognoseFall{.name = "Prognose_Fach4_24",
                     .AbiGesamt = {30, 10, 10, 24},
                     .PunkteOptimal = {0, 9, 16},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kZweiFaecher + kDeutschErreicht +
                                "Im Fach Mathematik müsste dafür mindestens die Note 09 erreicht "
                                "werden.\r" +
                                kImFachEnglischUnerreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Fach4_25",
                     .AbiGesamt = {30, 10, 10, 25},
                     .PunkteOptimal = {0, 9, 16},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Fach4_26",
                     .AbiGesamt = {30, 10, 10, 26},
                     .PunkteOptimal = {0, 9, 16},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        // Subject 3 against 25 while subjects 1, 2 and 4 are below: four subjects below bring
        // subject 3 into the advanced-course rule, three do not.
        PrognoseFall{.name = "Prognose_Fach3_24",
                     .AbiGesamt = {10, 10, 24, 10},
                     .PunkteOptimal = {15, 16, 16},
                     .Block2Summe = 54,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kAlleVier + kEnglischUnerreichbar + kNichtErfuellbar,
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_Fach3_25",
                     .AbiGesamt = {10, 10, 25, 10},
                     .PunkteOptimal = {15, 16, 16},
                     .Block2Summe = 55,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Fach3_26",
                     .AbiGesamt = {10, 10, 26, 10},
                     .PunkteOptimal = {15, 16, 16},
                     .Block2Summe = 56,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        // The oral points needed against 16 in the advanced-course rule, and the count of
        // advanced courses that can still reach 25 against 0.
        PrognoseFall{.name = "Prognose_Leistungskursnote15",
                     .AbiGesamt = {10, 10, 30, 30},
                     .PunkteOptimal = {15, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r",
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Leistungskursnote16",
                     .AbiGesamt = {10, 10, 30, 30},
                     .PunkteOptimal = {16, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kLeistungsfach + kDeutschUnerreichbar + kMathematikUnerreichbar +
                                "\r" + kNichtErfuellbar,
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_Leistungskursnote17",
                     .AbiGesamt = {10, 10, 30, 30},
                     .PunkteOptimal = {17, 16, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kLeistungsfach + kDeutschUnerreichbar + kMathematikUnerreichbar +
                                "\r" + kNichtErfuellbar,
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_BeideLeistungskurseErreichbar",
                     .AbiGesamt = {10, 10, 30, 30},
                     .PunkteOptimal = {14, 13, 0},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kLeistungsfach +
                                "Im 1. Fach Deutsch müsste dafür mindestens die Note 14 erreicht "
                                "werden.\r"
                                "Im 2. Fach Mathematik müsste dafür mindestens die Note 13 "
                                "erreicht werden.\r\r",
                     .status = kAlterStatus},
        // All four below: subject 3's needed points against 16, and the count of subjects 1 to 3
        // that can still reach 25 against 2.
        PrognoseFall{.name = "Prognose_AlleVier_Fach3Note15",
                     .AbiGesamt = {10, 10, 10, 10},
                     .PunkteOptimal = {15, 16, 15},
                     .Block2Summe = 40,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kAlleVier +
                                "Im 3. Fach Englisch müsste dafür mindestens die Note 15 erreicht "
                                "werden.\r" +
                                kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_AlleVier_Fach3Note16",
                     .AbiGesamt = {10, 10, 10, 10},
                     .PunkteOptimal = {15, 16, 16},
                     .Block2Summe = 40,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kAlleVier + kEnglischUnerreichbar + kNichtErfuellbar,
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_AlleVier_Fach3Note17",
                     .AbiGesamt = {10, 10, 10, 10},
                     .PunkteOptimal = {15, 16, 17},
                     .Block2Summe = 40,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach + kDeutsch15 + kMathematikUnerreichbar + "\r" +
                                kAlleVier + kEnglischUnerreichbar + kNichtErfuellbar,
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_AlleVier_DreiErreichbar",
                     .AbiGesamt = {10, 10, 10, 10},
                     .PunkteOptimal = {14, 13, 12},
                     .Block2Summe = 40,
                     .AbiMaximal = 120,
                     .bericht = kLeistungsfach +
                                "Im 1. Fach Deutsch müsste dafür mindestens die Note 14 erreicht "
                                "werden.\r"
                                "Im 2. Fach Mathematik müsste dafür mindestens die Note 13 "
                                "erreicht werden.\r\r" +
                                kAlleVier +
                                "Im 3. Fach Englisch müsste dafür mindestens die Note 12 erreicht "
                                "werden.\r" +
                                kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        // The two-subject rule: subject 2's needed points against 16, and the count of subjects
        // that can still reach 25 against 0.
        PrognoseFall{.name = "Prognose_ZweiFaecher_Note15",
                     .AbiGesamt = {30, 10, 10, 10},
                     .PunkteOptimal = {0, 15, 16},
                     .Block2Summe = 100,
                     .AbiMaximal = 120,
                     .bericht = kZweiFaecher + kDeutschErreicht +
                                "Im Fach Mathematik müsste dafür mindestens die Note 15 erreicht "
                                "werden.\r" +
                                kImFachEnglischUnerreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_ZweiFaecher_Note16",
                     .AbiGesamt = {30, 10, 10, 10},
                     .PunkteOptimal = {0, 16, 16},
                     .Block2Summe = 100,
                     .AbiMaximal = 120,
                     .bericht = kZweiFaecher + kDeutschErreicht +
                                "Im Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                                "erreicht werden.\r" +
                                kImFachEnglischUnerreichbar + "\r" + kNichtErfuellbar + ".\r",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_ZweiFaecher_Note17",
                     .AbiGesamt = {30, 10, 10, 10},
                     .PunkteOptimal = {0, 17, 16},
                     .Block2Summe = 100,
                     .AbiMaximal = 120,
                     .bericht = kZweiFaecher + kDeutschErreicht +
                                "Im Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                                "erreicht werden.\r" +
                                kImFachEnglischUnerreichbar + "\r" + kNichtErfuellbar + ".\r",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_ZweiFaecher_BeideErreichbar",
                     .AbiGesamt = {30, 10, 10, 10},
                     .PunkteOptimal = {0, 12, 11},
                     .Block2Summe = 100,
                     .AbiMaximal = 120,
                     .bericht = kZweiFaecher + kDeutschErreicht +
                                "Im Fach Mathematik müsste dafür mindestens die Note 12 erreicht "
                                "werden.\r"
                                "Im Fach Englisch müsste dafür mindestens die Note 11 erreicht "
                                "werden.\r",
                     .status = kAlterStatus},
        // The exam-block total against 100 while oral exams are outstanding.
        PrognoseFall{.name = "Prognose_Summe99",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 99,
                     .AbiMaximal = 150,
                     .bericht = kOffen + kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Summe100",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 100,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Summe101",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 101,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus},
        // The highest reachable total against 100.
        PrognoseFall{.name = "Prognose_Maximal99",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 99,
                     .AbiMaximal = 99,
                     .bericht = kOffen + kPunkteregel +
                                "Durch weitere Prüfungen können maximal 99 Punkte erreicht "
                                "werden.\rDie Abiturprüfung ist nicht bestanden!\r",
                     .status = "nicht bestanden"},
        PrognoseFall{.name = "Prognose_Maximal100",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 99,
                     .AbiMaximal = 100,
                     .bericht = kOffen + kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        PrognoseFall{.name = "Prognose_Maximal101",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 99,
                     .AbiMaximal = 101,
                     .bericht = kOffen + kPunkteregel + kNochErreichbar,
                     .status = kAlterStatus},
        // Subject 1's written 10 points against its course average: 3.75, 4 and 4.25 apart, below
        // and above the average.
        PrognoseFall{.name = "Prognose_Abweichung_Unter3Komma75",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "13.75"},
        PrognoseFall{.name = "Prognose_Abweichung_Unter4",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen + kAbweichungDeutsch,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "14"},
        PrognoseFall{.name = "Prognose_Abweichung_Unter4Komma25",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen + kAbweichungDeutsch,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "14.25"},
        PrognoseFall{.name = "Prognose_Abweichung_Ueber3Komma75",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "6.25"},
        PrognoseFall{.name = "Prognose_Abweichung_Ueber4",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen + kAbweichungDeutsch,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "6"},
        PrognoseFall{.name = "Prognose_Abweichung_Ueber4Komma25",
                     .AbiGesamt = {30, 30, 30, 30},
                     .Block2Summe = 120,
                     .AbiMaximal = 150,
                     .bericht = kOffen + kAbweichungDeutsch,
                     .status = kAlterStatus,
                     .durchschnittFachEins = "5.75"}),
    [](const ::testing::TestParamInfo<PrognoseFall>& info) {
      // The test name is the case's name field, so names must be unique and use only letters,
      // digits and underscores, as gtest requires.
      return std::string(info.param.name);
    });

// --- The oral-exam scheduling rules at their bounds ------------------------------------------

using AbiturPruefungAnsetzen = MitAbiturRegelwerk;

// Each scheduling bound one below, at and one above: a subject's highest reachable result against
// 25 (20 with the learning achievement), the number of subjects left below against 2, and the
// number of subjects below against 3.
struct AnsetzFall {
  // Case label, given to SCOPED_TRACE so that a failure inside a loop shows which case it came
  // from.
  const char* name;
  // Sets the learning achievement before the rule runs. With it, the bound in these cases drops
  // from 25 to 20.
  bool mitLernleistung;
  // The subjects below the minimum (for the points rule) and AbipruefungMaximal of subjects 1 to 3.
  const char* unter;
  // Copied in order to indices 1 to 3 of the forecast's maxima. In the advanced-course cases
  // subject 3's entry is 0, and subject 3 is never expected.
  std::array<std::int32_t, 3> maximal;
  // The set returned; exactly these subjects have their oral exam scheduled.
  const char* angesetzt;
};

// Runs one scheduling case on fresh data, then checks both the set the rule returns and, through
// Angesetzt, which of subjects 1 to 3 are scheduled on the data. A rule that returns the right set
// but marks other subjects still fails. The captureless lambdas of the tests convert to the plain
// function pointer regel.
void PruefeAnsetzung(const AnsetzFall& fall,
                     Menge (*regel)(Abiturdaten&, const AnsetzFall&, const Abiturprognose&)) {
  // Tags each failed expectation below with the case name, since all cases of a test share one
  // body.
  SCOPED_TRACE(fall.name);
  // Each case starts from new data, so a schedule set by an earlier case in the same loop cannot
  // carry over.
  Abiturdaten abi = OhneMuendlichePruefungen();
  abi.LernleistungAnmelden(fall.mitLernleistung);
  // A default forecast, in which only the maxima below are set.
  Abiturprognose prognose;
  // Maps maximal[0..2] to indices 1 to 3. For example, {24, 30, 0} gives subject 1 24, subject 2
  // 30 and subject 3 0, and every other index keeps its default.
  for (std::size_t i = 1; i <= 3; ++i)
    prognose.AbipruefungMaximal[i] = fall.maximal[i - 1];
  // The expected set from the comma-framed list; "," alone means no subject is scheduled.
  const Menge erwartet = Menge::Aus(fall.angesetzt);
  EXPECT_EQ(regel(abi, fall, prognose), erwartet);
  // Only subjects 1 to 3 are compared, so subject 4's flag is never checked here.
  EXPECT_EQ(Angesetzt(abi), (std::array<bool, 3>{erwartet.Enthalten(1), erwartet.Enthalten(2),
                                                 erwartet.Enthalten(3)}));
}

// Subject 2's maximum stays at 30 while subject 1's crosses the bound. Subject 2 is scheduled in
// every case, and subject 1 joins from 25, or 20 with the learning achievement. For example,
// Maximal24 yields {2} and Maximal25 yields {1, 2}.
TEST_F(AbiturPruefungAnsetzen, LeistungskursRegelAnDerSchwelle) {
  const AnsetzFall faelle[] = {
      {"Maximal24", false, "", {24, 30, 0}, ",2,"},
      {"Maximal25", false, "", {25, 30, 0}, ",1,2,"},
      {"Maximal26", false, "", {26, 30, 0}, ",1,2,"},
      {"Lernleistung_Maximal19", true, "", {19, 30, 0}, ",2,"},
      {"Lernleistung_Maximal20", true, "", {20, 30, 0}, ",1,2,"},
      {"Lernleistung_Maximal21", true, "", {21, 30, 0}, ",1,2,"},
  };
  for (const AnsetzFall& fall : faelle)
    PruefeAnsetzung(fall, [](Abiturdaten& abi, const AnsetzFall&, const Abiturprognose& p) {
      // This rule reads only the forecast, so the case argument goes unused.
      return abi.SetzePruefungWegenLKRegel(p);
    });
}

// In the first six cases, subjects 2 and 3 are below and subject 2's maximum crosses the bound. In
// EinesBleibtUnter, subjects 1, 3 and 4 are below with maxima 25, 40 and 25, so 1 and 3 can reach
// 25, only 4 stays below, and both are scheduled. ZweiBleibenUnter lowers subject 3 to 24, leaving
// two below, so only 1 is scheduled. With three or four left below, nothing is scheduled. With
// every maximum at 30, both advanced courses below schedule 1 and 2, adding subject 3 still
// schedules 1 and 2, and all four below schedule 1, 2 and 3.
TEST_F(AbiturPruefungAnsetzen, PunkteRegelAnDerSchwelle) {
  const AnsetzFall faelle[] = {
      {"Maximal24", false, ",2,3,", {40, 24, 40}, ",3,"},
      {"Maximal25", false, ",2,3,", {40, 25, 40}, ",2,3,"},
      {"Maximal26", false, ",2,3,", {40, 26, 40}, ",2,3,"},
      {"Lernleistung_Maximal19", true, ",2,3,", {40, 19, 40}, ",3,"},
      {"Lernleistung_Maximal20", true, ",2,3,", {40, 20, 40}, ",2,3,"},
      {"Lernleistung_Maximal21", true, ",2,3,", {40, 21, 40}, ",2,3,"},
      // Subjects left below whatever the oral exams bring: one, two, three, four.
      {"EinesBleibtUnter", false, ",1,3,4,", {25, 40, 25}, ",1,3,"},
      {"ZweiBleibenUnter", false, ",1,3,4,", {25, 40, 24}, ",1,"},
      {"DreiBleibenUnter", false, ",1,2,3,4,", {25, 24, 24}, ","},
      {"VierBleibenUnter", false, ",1,2,3,4,", {24, 24, 24}, ","},
      // Both advanced courses below with none, one or two more: subject 3 waits only with one.
      {"BeideLeistungskurse", false, ",1,2,", {30, 30, 30}, ",1,2,"},
      {"BeideLeistungskurseUndFachDrei", false, ",1,2,3,", {30, 30, 30}, ",1,2,"},
      {"AlleVier", false, ",1,2,3,4,", {30, 30, 30}, ",1,2,3,"},
  };
  for (const AnsetzFall& fall : faelle)
    PruefeAnsetzung(fall, [](Abiturdaten& abi, const AnsetzFall& f, const Abiturprognose& p) {
      // Unlike the advanced-course rule, this rule also takes the set of subjects below, which
      // comes from the case's `unter` list.
      return abi.SetzePruefungWegenPunkteRegel(Menge::Aus(f.unter), p);
    });
}

}  // namespace
}  // namespace ziru
