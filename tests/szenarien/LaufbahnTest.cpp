// Careers checked against the sample rule set as the wizard checks them, each breaking one rule.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Beispiel.h"
#include "abitur/AbiturFach.h"
#include "abitur/AbiturStatistik.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/KursStatistik.h"
#include "regulations/Menge.h"
#include "rules/Auswertung.h"

namespace ziru {

namespace {

using beispiel::Ersetzt;
using beispiel::Laufbahn;
using beispiel::MitBeispiel;
using beispiel::Ohne;
using beispiel::Pruefling;
using beispiel::Schuelerangabe;
using beispiel::Seitenergebnis;
using beispiel::SeitePruefen;

// A sound career: English and French from the lower secondary school, twelve courses in the
// introductory phase (36 hours), mathematics and English as advanced courses, German and history
// as third and fourth Abitur subject, history and biology chosen as written courses.
//   Eph: 12 courses, 36 hours   Q1: 2 + 9 courses, 37 hours   Q2: 2 + 8 courses, 34 hours
// clang-format off
const Laufbahn kGueltig = {
    // Fach Abi   Eph.1 Eph.2 Q1.1 Q1.2 Q2.1 Q2.2
    {"D",  3,    "x     x     x    x    x    x"},
    {"E",  2,    "x     x     x    x    x    x"},
    {"F",  0,    "x     x     x    x    x    x"},
    {"KU", 0,    "x     x     x    x    -    -"},
    {"GE", 4,    "s     s     s    s    s    s"},
    {"SW", 0,    "x     x     x    x    x    x"},
    {"M",  1,    "x     x     x    x    x    x"},
    {"BI", 0,    "s     s     s    s    s    s"},
    {"CH", 0,    "x     x     x    x    x    x"},
    {"PH", 0,    "x     x     -    -    -    -"},
    {"RE", 0,    "x     x     x    x    x    x"},
    {"SP", 0,    "x     x     x    x    x    x"},
};
// clang-format on

// The same career with grades. Of the 42 courses of the qualification phase the two weakest,
// chemistry in Q2 (7 points), are not counted, so block I holds 8 advanced courses worth 92
// points and 32 basic courses worth 318: 40 * (2 * 92 + 318) / (32 + 2 * 8) = 418.33, so 418.
// clang-format off
const Laufbahn kBenotet = {
    // Fach Abi   Eph.1 Eph.2 Q1.1 Q1.2 Q2.1 Q2.2
    {"D",  3,    "10    10    10   10   10   10"},
    {"E",  2,    "11    11    11   11   11   11"},
    {"F",  0,    "08    08    08   08   08   08"},
    {"KU", 0,    "12    12    12   12   -    -"},
    {"GE", 4,    "09s   09s   09s  09s  09s  09s"},
    {"SW", 0,    "09    09    09   09   09   09"},
    {"M",  1,    "12    12    12   12   12   12"},
    {"BI", 0,    "10s   10s   10s  10s  10s  10s"},
    {"CH", 0,    "07    07    07   07   07   07"},
    {"PH", 0,    "09    09    -    -    -    -"},
    {"RE", 0,    "11    11    11   11   11   11"},
    {"SP", 0,    "13    13    13   13   13   13"},
};
// clang-format on

// --- The messages of the sample rule set ----------------------------------------------------

const std::string kSpanischPflicht =
    "E Du hattest in der Sekundarstufe I keine zweite Fremdsprache ab Klasse 7. Deshalb musst du "
    "Spanisch als neu einsetzende Fremdsprache belegen.";
const std::string kStundenEph =
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";
const std::string kKlausurGesellschaft =
    "E Du musst in beiden Halbjahren der Einführungsphase in einem gesellschaftswissenschaftlichen "
    "Fach Klausuren schreiben.";
const std::string kSportQ = "E Du musst Sport bis zum Ende der Qualifikationsphase belegen.";
const std::string kKunstQ1 = "E Du musst Kunst oder Musik bis zum Ende der Q1 belegen.";
const std::string kSpanischQ =
    "E Du musst Spanisch als neu einsetzende Fremdsprache bis zum Ende der Qualifikationsphase "
    "belegen.";
const std::string kKlausurFremdspracheQ =
    "E Du musst in der Qualifikationsphase bis zur Q2.1 in einer Fremdsprache Klausuren schreiben.";
const std::string kStundenQ =
    "• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 "
    "Stunden belegt werden.";
const std::string kZweitesAbiturfach =
    "E Du musst genau ein 2. Abiturfach wählen; es ist dein zweiter Leistungskurs.";
const std::string kErsterLeistungskurs =
    "E Dein erster Leistungskurs muss Deutsch, eine fortgeführte Fremdsprache, Mathematik oder "
    "eine Naturwissenschaft sein.";
const std::string kFeldIII =
    "E Unter deinen Abiturfächern muss Mathematik, eine Naturwissenschaft oder Informatik sein.";
const std::string kDefiziteLK =
    "E In den Leistungskursen dürfen höchstens drei Kurse mit weniger als 5 Punkten angerechnet "
    "werden.";
const std::string kVersetzung =
    "W Du hast im 2. Halbjahr der Einführungsphase mehr als einen Kurs mit weniger als 5 Punkten. "
    "Damit ist deine Versetzung in die Qualifikationsphase gefährdet; sprich mit deiner "
    "Beratungslehrerin oder deinem Beratungslehrer.";
const std::string kBestanden = "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: 210";
const std::string kLeistungskurseUnterFuenf =
    "• Die Abiturprüfung ist nicht bestanden!\rIn beiden Leistungskursen wurden keine 25 Punkte "
    "erreicht.\r";
const std::string kNichtAbgeschlossen =
    "• Die Abiturprüfung ist noch nicht abgeschlossen.\r\rFolgende Prüfungsnoten sind noch nicht "
    "eingetragen:\r4. Fach Geschichte\r";
const std::string kNichtBestanden =
    "• Die Abiturprüfung ist nicht bestanden!\rErreichte Punktsumme: 85";

// What the pages record when nothing fails: the entry marks of the lists run and the two
// statements that always record their number and leave the text to the hour count.
const std::string kFaecherwahlOhneFehler = ",31000,31012,";
const std::string kKlausurenOhneFehler = ",31100,";
const std::string kAbiturOhneFehler = ",5600,5700,";

// --- The scenarios --------------------------------------------------------------------------

struct Szenario {
  std::string name;
  Schuelerangabe Angabe;
  // The pages "Fächerwahl" (310), "Klausuren" (311), "Laufbahn" (55) and "Abiturfächer" (56).
  Seitenergebnis Faecherwahl;
  Seitenergebnis Klausuren;
  Seitenergebnis Laufbahn;
  Seitenergebnis Abitur;

  friend void PrintTo(const Szenario& s, std::ostream* os) { *os << s.name; }
};

std::vector<Szenario> Szenarien() {
  const Seitenergebnis faecherwahl{kFaecherwahlOhneFehler, {}};
  const Seitenergebnis klausuren{kKlausurenOhneFehler, {}};
  const Seitenergebnis abitur{kAbiturOhneFehler, {}};
  const std::vector<beispiel::Sprache> nurEnglisch{{"E", 5, 10}};
  return {
      {"Gueltig",
       {kGueltig},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,", {}},
       abitur},
      // Without physics eleven courses of three hours: 33 hours a week in the introductory phase.
      {"StundenEinfuehrungsphaseZuNiedrig",
       {Ersetzt(kGueltig, {{"PH", 0, "- - - - - -"}})},
       {kFaecherwahlOhneFehler, {kStundenEph}},
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,", {kStundenEph}},
       abitur},
      // Chemistry dropped after the introductory phase: 34 hours in Q1 and 31 in Q2, while the
      // 30 basic courses, at least seven a half-year, are still there.
      {"StundenQualifikationsphaseZuNiedrig",
       {Ersetzt(kGueltig, {{"CH", 0, "x x - - - -"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,", {kStundenQ}},
       abitur},
      {"KunstOderMusikFehltInQ1",
       {Ersetzt(kGueltig, {{"KU", 0, "x x - - - -"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5511,5518,5600,5700,", {kKunstQ1}},
       abitur},
      {"SportNachQ1Abgewaehlt",
       {Ersetzt(kGueltig, {{"SP", 0, "x x x x - -"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5508,5518,5600,5700,", {kSportQ}},
       abitur},
      // English stays a written basic course; physics taken on keeps the hours.
      {"NurEinLeistungskurs",
       {Ersetzt(kGueltig, {{"E", 0, "x x s s s s"}, {"PH", 0, "x x x x x x"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5602,5700,", {kZweitesAbiturfach}},
       {",5600,5602,5700,", {kZweitesAbiturfach}}},
      // English, German, French and history: no subject of the third field.
      {"AufgabenfeldNichtAbgedeckt",
       {Ersetzt(kGueltig, {{"E", 1, "x x x x x x"},
                           {"D", 2, "x x x x x x"},
                           {"F", 3, "x x x x x x"},
                           {"M", 0, "x x x x x x"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5609,5700,", {kFeldIII}},
       {",5600,5609,5700,", {kFeldIII}}},
      // History is written from Q1 on only, as the fourth Abitur subject.
      {"KeineKlausurInGesellschaftswissenschaft",
       {Ersetzt(kGueltig, {{"GE", 4, "x x x x x x"}})},
       faecherwahl,
       {",31100,31102,", {kKlausurGesellschaft}},
       {",5500,31000,31012,31100,31102,5518,5600,5700,", {kKlausurGesellschaft}},
       abitur},
      // Biology instead of English as second advanced course: no language is written in Q.
      {"KeineKlausurInFremdspracheQ",
       {Ersetzt(kGueltig, {{"E", 0, "x x x x x x"}, {"BI", 2, "s s s s s s"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5517,5518,5600,5700,", {kKlausurFremdspracheQ}},
       abitur},
      // Only English from the lower secondary school and no Spanish; computer science keeps two
      // sciences and the hours.
      {"NeueFremdspracheFehlt",
       {.Faecher = Ersetzt(Ohne(kGueltig, "F"), {{"IF", 0, "x x x x x x"}}),
        .Sprachen = nurEnglisch},
       {",31000,31009,31012,", {kSpanischPflicht}},
       klausuren,
       {",5500,31000,31009,31012,31100,5518,5600,5700,", {kSpanischPflicht}},
       abitur},
      // Spanish (four hours) begun in place of French and dropped after Q1.
      {"SpanischNachQ1Abgewaehlt",
       {.Faecher =
            Ersetzt(Ohne(kGueltig, "F"), {{"S", 0, "x x x x - -"}, {"PH", 0, "- - - - - -"}}),
        .Sprachen = nurEnglisch},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5514,5518,5600,5700,", {kSpanischQ}},
       abitur},
      // Exam results 12, 11, 9 and 10 points: 5 * 42 = 210 in block II.
      {"AbiturBestanden",
       {.Faecher = kBenotet, .Abitur = {"12", "11", "09", "10"}},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,5706,", {kBestanden}},
       {",5600,5700,5706,", {kBestanden}}},
      // Exam results 4, 5, 3 and 5 points: 5 * 17 = 85, below the 100 needed.
      {"AbiturNichtBestanden",
       {.Faecher = kBenotet, .Abitur = {"04", "05", "03", "05"}},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,5706,", {kNichtBestanden}},
       {",5600,5700,5706,", {kNichtBestanden}}},
      // Two courses below 5 points at the end of the introductory phase: a warning only, since a
      // better grade elsewhere can make up for one of them.
      {"VersetzungGefaehrdet",
       {Ersetzt(kBenotet, {{"F", 0, "08 04 08 08 08 08"}, {"CH", 0, "07 03 07 07 07 07"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5519,5600,5700,", {kVersetzung}},
       abitur},
      // 185 points in block II, but neither advanced course reaches 25: 5 * 4 and 5 * 3.
      {"AbiturOhneLeistungskursMitFuenfPunkten",
       {.Faecher = kBenotet, .Abitur = {"04", "03", "15", "15"}},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,5706,", {kLeistungskurseUnterFuenf}},
       {",5600,5700,5706,", {kLeistungskurseUnterFuenf}}},
      // The written exams are done, the oral exam in the fourth subject is still to come.
      {"AbiturNochNichtAbgeschlossen",
       {.Faecher = kBenotet, .Abitur = {"12", "11", "09", ""}},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,5706,", {kNichtAbgeschlossen}},
       {",5600,5700,5706,", {kNichtAbgeschlossen}}},
      // Four advanced courses below 5 points, all of which must be counted.
      {"ZuVieleDefiziteInLeistungskursen",
       {Ersetzt(kBenotet, {{"M", 1, "06 06 03 04 03 04"}})},
       faecherwahl,
       klausuren,
       {",5500,31000,31012,31100,5518,5600,5700,5703,", {kDefiziteLK}},
       {",5600,5700,5703,", {kDefiziteLK}}},
  };
}

class Laufbahnpruefung : public MitBeispiel, public ::testing::WithParamInterface<Szenario> {};

// Each page's program runs on its own pupil, as the pages run one after another on the same
// pupil in the wizard; the automatic markings of one page must not decide another's result.
TEST_P(Laufbahnpruefung, SeitenZeigenGenauDieVerletzteRegel) {
  const Szenario& s = GetParam();
  EXPECT_EQ(SeitePruefen(*Pruefling(s.Angabe), 310), s.Faecherwahl) << "Fächerwahl";
  EXPECT_EQ(SeitePruefen(*Pruefling(s.Angabe), 311), s.Klausuren) << "Klausuren";
  EXPECT_EQ(SeitePruefen(*Pruefling(s.Angabe), 55), s.Laufbahn) << "Laufbahn";
  EXPECT_EQ(SeitePruefen(*Pruefling(s.Angabe), 56), s.Abitur) << "Abiturfächer";
}

// The wizard turns to the pages in any order and on one pupil: the results do not depend on the
// pages checked before.
TEST_P(Laufbahnpruefung, SeitenNacheinanderAufEinemSchueler) {
  const Szenario& s = GetParam();
  auto schueler = Pruefling(s.Angabe);
  EXPECT_EQ(SeitePruefen(*schueler, 55), s.Laufbahn) << "Laufbahn";
  EXPECT_EQ(SeitePruefen(*schueler, 56), s.Abitur) << "Abiturfächer";
  EXPECT_EQ(SeitePruefen(*schueler, 311), s.Klausuren) << "Klausuren";
  EXPECT_EQ(SeitePruefen(*schueler, 310), s.Faecherwahl) << "Fächerwahl";
  EXPECT_EQ(SeitePruefen(*schueler, 55), s.Laufbahn) << "Laufbahn noch einmal";
}

// The hours under the career grid come from formulas 1 to 3 of the rule set, the hour messages
// from the pupil's own count over the catalogue's weekly hours: both must agree for every career.
TEST_P(Laufbahnpruefung, StundenformelnZaehlenWieDerSchueler) {
  auto schueler = Pruefling(GetParam().Angabe);
  // The marks that the checks set change no course's hours, but they are in place as in the
  // wizard, where the hours are shown after the page's check.
  SeitePruefen(*schueler, 55);
  const KursStatistik statistik = Auswertung(*schueler).LiefereKursStatistik();
  schueler->ErmittleStundenStatistik();
  EXPECT_EQ(statistik.Stunden[1], static_cast<std::int32_t>(schueler->Stunden.StundenEPH));
  EXPECT_EQ(statistik.Stunden[2], static_cast<std::int32_t>(schueler->Stunden.StundenQ1));
  EXPECT_EQ(statistik.Stunden[3], static_cast<std::int32_t>(schueler->Stunden.StundenQ2));
}

INSTANTIATE_TEST_SUITE_P(Beispiel, Laufbahnpruefung, ::testing::ValuesIn(Szenarien()),
                         [](const auto& info) { return info.param.name; });

// --- The marks that the checks set ----------------------------------------------------------

// Per subject of the career, in career order, its six courses: "-" not taken, "x" taken and
// carrying the mark, "." taken without it.
std::vector<std::string> Markiert(const Schueler& schueler, std::int32_t mark) {
  std::vector<std::string> zeilen;
  for (std::int32_t i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i) {
    const FachDaten& fach = *schueler.Laufbahn.FachdatenZeigen(i);
    std::string zeile = fach.Fachkuerzel + " ";
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      const Kurs* k = fach.KursZeigen(hj);
      zeile += !k || !k->vorhanden ? '-' : k->IstMarkiert(mark) ? 'x' : '.';
    }
    zeilen.push_back(zeile);
  }
  return zeilen;
}

using Markierungen = MitBeispiel;

// The page "Klausuren" enters the written courses that the rule set requires and keeps the ones
// the pupil chose: German and mathematics up to Q2.1, every language of the introductory phase,
// the Abitur subjects (the fourth up to Q2.1). History and biology were chosen.
TEST_F(Markierungen, PflichtklausurenWerdenEingetragen) {
  auto schueler = Pruefling({kGueltig});
  SeitePruefen(*schueler, 311);
  const std::vector<std::string> erwartet = {
      "D xxxxxx", "E xxxxxx",  "F xx....",  "KU ....--", "GE xxxxxx", "SW ......",
      "M xxxxxx", "BI xxxxxx", "CH ......", "PH ..----", "RE ......", "SP ......",
  };
  EXPECT_EQ(Markiert(*schueler, 5), erwartet);
}

// The fourth Abitur subject is written up to Q2.1 only, the third through Q2.2.
TEST_F(Markierungen, ViertesAbiturfachOhneKlausurInQ22) {
  auto schueler = Pruefling({Ersetzt(
      kGueltig, {{"GE", 4, "x x x x x x"}, {"SW", 3, "s s s s s s"}, {"D", 0, "x x x x x x"}})});
  SeitePruefen(*schueler, 311);
  const std::vector<std::string> markiert = Markiert(*schueler, 5);
  EXPECT_EQ(markiert[0], "D xxxxx.");
  EXPECT_EQ(markiert[4], "GE ..xxx.");
  EXPECT_EQ(markiert[5], "SW xxxxxx");
}

// Block I counts 40 of the 42 courses of the qualification phase: all courses of the four Abitur
// subjects and the best of the others, so the two chemistry courses of Q2 stay out.
TEST_F(Markierungen, BlockIRechnetDieBestenVierzigKurseAn) {
  auto schueler = Pruefling({kBenotet});
  SeitePruefen(*schueler, 56);
  const std::vector<std::string> erwartet = {
      "D ..xxxx", "E ..xxxx",  "F ..xxxx",  "KU ..xx--", "GE ..xxxx", "SW ..xxxx",
      "M ..xxxx", "BI ..xxxx", "CH ..xx..", "PH ..----", "RE ..xxxx", "SP ..xxxx",
  };
  EXPECT_EQ(Markiert(*schueler, 7), erwartet);
}

// --- Figures --------------------------------------------------------------------------------

using Kennzahlen = MitBeispiel;

// The course statistics (formulas 1 to 13) and the Abitur totals (formulas 14 to 31) of the
// graded career after the Abitur page has counted its courses.
TEST_F(Kennzahlen, KursstatistikUndAbiturpunkte) {
  auto schueler = Pruefling({.Faecher = kBenotet, .Abitur = {"12", "11", "09", "10"}});
  SeitePruefen(*schueler, 56);

  const KursStatistik k = Auswertung(*schueler).LiefereKursStatistik();
  EXPECT_EQ(k.Stunden, (std::array<std::int32_t, 4>{0, 36, 37, 34}));
  EXPECT_EQ(k.Kurse, (std::array<std::int32_t, 5>{0, 24, 22, 20, 40}));
  EXPECT_EQ(k.LKAnzahl, 8);
  EXPECT_EQ(k.LKWertung, 184);
  EXPECT_EQ(k.LKDefizite, 0);
  EXPECT_EQ(k.GKAnzahl, 34);
  EXPECT_EQ(k.GKWertung, 318);
  EXPECT_EQ(k.GKDefizite, 0);

  const AbiturStatistik a(*schueler);
  EXPECT_EQ(a.LKPunktSumme, 92);
  EXPECT_EQ(a.GKPunktSumme, 318);
  EXPECT_EQ(a.Block1Summe, 418);
  EXPECT_EQ(a.AbiGesamt, (std::array<std::int32_t, 5>{0, 60, 55, 45, 50}));
  EXPECT_EQ(a.Block2Summe, 210);
  EXPECT_EQ(a.EndSumme, 628);
}

// An oral exam in a written subject counts written and oral points 2 : 1, five times, rounded:
// subject 1 with 4 written and 9 oral points gives 5 * 17 / 3 = 28.3, so 28.
TEST_F(Kennzahlen, MuendlichePruefungZaehltEinDrittel) {
  auto schueler = Pruefling({.Faecher = kBenotet, .Abitur = {"04", "11", "09", "10"}});
  AbiturFach& fach = *schueler->Abitur.LiefereAbiturfach(1);
  fach.NoteMuendlich = "09";
  fach.SetzeMuendlichePruefung(true);
  const AbiturStatistik a(*schueler);
  EXPECT_EQ(a.AbiZwischen[1], 20);
  EXPECT_EQ(a.AbiGesamt[1], 28);
  EXPECT_EQ(a.Block2Summe, 28 + 55 + 45 + 50);
}

// --- A file edited outside the wizard -------------------------------------------------------

// The mark menu offers the first Abitur subject only for the subjects allowed as first advanced
// course; a working file edited by hand may carry it elsewhere, and the check says so.
TEST_F(Markierungen, ErsterLeistungskursAusUnzulaessigemFach) {
  auto schueler = Pruefling({kGueltig});
  schueler->Laufbahn.FindeFachdaten("M")->Fachmarkierung = Menge::Aus(",4,");
  schueler->Laufbahn.FindeFachdaten("GE")->Fachmarkierung = Menge::Aus(",1,");
  EXPECT_EQ(SeitePruefen(*schueler, 56),
            (Seitenergebnis{",5600,5605,5700,", {kErsterLeistungskurs}}));
}

}  // namespace
}  // namespace ziru
