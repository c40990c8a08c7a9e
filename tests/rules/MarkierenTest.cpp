// Tests of the automatic course marking: the markings that rule sets give, nesting and the budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Laufketten.h"
#include "MarkierFixture.h"
#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"
#include "rules/Markierungslauf.h"

namespace ziru {
namespace {

using markiertest::Block;
using markiertest::Laufbahnschueler;
using markiertest::Liste;
using markiertest::Markiert;
using markiertest::MitMarkregeln;
using markiertest::Qualifikationsphase;
using prueftest::FachAngabe;
using prueftest::KursAngabe;

class Markieren : public MitMarkregeln {
 protected:
  // List 1 with a term counting subjects with "<", which is never fulfilled and never reported
  // impossible, over four subjects with six graded courses each: nothing cuts its search over 24
  // candidates (2^24 nodes), and only a budget ends it.
  std::unique_ptr<Schueler> Unerfuellbar() {
    Laden(Block({Liste(1, {"(1,1<{1-6,?,?,?})"})}, {"1", "2", "3", "4", "5", "6"}));
    const std::vector<KursAngabe> sechs(6, KursAngabe{true, "10", ",0,"});
    return Laufbahnschueler(
        {{"D", "", sechs}, {"E", "", sechs}, {"M", "", sechs}, {"PH", "", sechs}});
  }
};

// Three possible courses, one rule "exactly 2": subject 0 half-year 1 worth 12, subject 0
// half-year 2 worth 8, subject 1 half-year 1 worth 10. Mark 5 is allowed in half-years 1 and 2
// only, and E is not taken in half-year 2, so no other course can carry it.
std::unique_ptr<Schueler> DreiKandidaten() {
  return Laufbahnschueler({
      {"D", "", {{true, "12", ",0,"}, {true, "08", ",0,"}}},
      {"E", "", {{true, "10", ",0,"}, {false, "15", ",0,"}}},
  });
}

TEST_F(Markieren, DreiKandidatenGenauZwei) {
  Laden(Block({Liste(1, {"(0,2={1-2,?,?,?})"})}, {"1", "2"}));
  auto s = DreiKandidaten();
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s);

  EXPECT_TRUE(lauf.Markiere(1, true));
  EXPECT_EQ(Markiert(*s), "D1 E1");
  // The marking is part of a check run: it does not mark the pupil changed.
  EXPECT_FALSE(s->istGeaendert);
  // 12 and 10 are the first solution (sum 22); adding 8 is cut, and the bound skips the rest:
  // three nodes decide a candidate, three return at once (past the last candidate, without 10,
  // without 12).
  EXPECT_EQ(lauf.BesuchteKnoten(), 6);
  EXPECT_FALSE(lauf.GrenzeErreicht());
  // The best grid is the one entered; the working grid is back where the search began.
  EXPECT_EQ(lauf.OptLoesung().MusterAusgeben(), "1 0 0 0 0 0 1 0 0 0 0 0 ");
  EXPECT_EQ(lauf.Arbeitsmuster().KursAnzahl(), 0);
  EXPECT_EQ(lauf.LiefereLaufbahnmuster().MusterAusgeben(), "1 1 1 1 1 1 1 0 1 1 1 1 ");

  // The same through the condition that starts a marking.
  auto zweiter = DreiKandidaten();
  EXPECT_TRUE(Auswertung(*zweiter).Pruefe("mark0(1)"));
  EXPECT_EQ(Markiert(*zweiter), "D1 E1");
}

// Of two candidates of equal value of which only one may be taken, the lower subject index wins,
// and within one subject the earlier half-year. A third candidate worth less keeps the search
// going past the first solution to the second of equal value, which does not replace it.
TEST_F(Markieren, GleicherWertFruehererKandidat) {
  Laden(Block({Liste(1, {"(0,1={3-4,?,?,?})"})}));
  const KursAngabe leer{};
  auto zweiFaecher = Laufbahnschueler({
      {"E", "", {leer, leer, {true, "10", ",0,"}, {false, "", ",0,"}}},
      {"D", "", {leer, leer, {true, "10", ",0,"}, {true, "05", ",0,"}}},
  });
  EXPECT_TRUE(Auswertung(*zweiFaecher).Markiere(1, true));
  EXPECT_EQ(Markiert(*zweiFaecher), "D3");

  auto einFach = Laufbahnschueler({{"M", "", {leer, leer, {true, "10"}, {true, "10"}}},
                                   {"D", "", {leer, leer, {true, "05"}, {false, "", ",0,"}}}});
  EXPECT_TRUE(Auswertung(*einFach).Markiere(1, true));
  EXPECT_EQ(Markiert(*einFach), "M3");
}

// A node is cut where a rule after the first unfulfilled one can no longer be fulfilled, and the
// bound skips a branch that could at best equal the best sum. At least one course of half-year 2
// (D2 8, E2 0) and at most one of half-year 1 (D1 and E1, 12 each): taking E1 beside D1 breaks
// the second rule while the first is still open, and is cut; D1 and D2 (20) are the first
// solution; adding E2, or leaving out D2 or D1, could reach 20 at the most and is skipped. Three
// nodes decide a candidate, three return at once.
TEST_F(Markieren, SchnittHinterOffenerRegelUndSchrankeOhneGleichstand) {
  Laden(Block({Liste(1, {"(0,1>{2,?,?,?})", "(0,1<{1,?,?,?})"})}, {"1", "2"}));
  auto s = Laufbahnschueler({
      {"D", "", {{true, "12", ",0,"}, {true, "08", ",0,"}}},
      {"E", "", {{true, "12", ",0,"}, {true, "00", ",0,"}}},
  });
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s);
  EXPECT_TRUE(lauf.Markiere(1, true));
  EXPECT_EQ(Markiert(*s), "D1 D2");
  EXPECT_EQ(lauf.BesuchteKnoten(), 6);
}

// A rule that the forced choice of another already breaks fails the run before any search: M3
// and PH3 are marked at once, and at most one course of half-year 3 can no longer be had.
TEST_F(Markieren, GebrocheneRegelScheitertOhneSuche) {
  Laden(Block({Liste(1, {"(0,2={3,2,?,?})", "(0,1<{3,?,?,?})"})}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s);
  EXPECT_FALSE(lauf.Markiere(1, true));
  EXPECT_EQ(lauf.BesuchteKnoten(), 0);
  EXPECT_EQ(Markiert(*s), "");
}

// --- Rule sets on one career ------------------------------------------------------------------
//
// The career of Qualifikationsphase(): possible courses by value M3 14, E4 13, D3 12, D4 11,
// E3 9, PH4 7, M4 6, PH3 5; PH3 carries the mark already; D has subject mark 1.

struct Regelsatz {
  const char* name;
  std::vector<std::string> regeln;
  bool neu;
  bool ergebnis;
  const char* markiert;
};

// Rows print as their name.
void PrintTo(const Regelsatz& z, std::ostream* os) {
  *os << z.name;
}

class Regelsaetze : public MitMarkregeln, public ::testing::WithParamInterface<Regelsatz> {};

TEST_P(Regelsaetze, MarkiertDieBesteZulaessigeWahl) {
  const Regelsatz& r = GetParam();
  Laden(Block({Liste(1, r.regeln)}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  EXPECT_EQ(auswertung.Markiere(1, r.neu), r.ergebnis);
  EXPECT_EQ(Markiert(*s), r.markiert);
  // No run starts inside another: a condition that asks for the list being run is refused.
  EXPECT_EQ(auswertung.VerschachtelteLaeufe(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Markieren, Regelsaetze,
    ::testing::Values(
        // Every candidate raises the sum, so "at least" takes them all.
        Regelsatz{
            "MindestensNimmtAlle", {"(0,3>{3-4,?,?,?})"}, true, true, "D3 D4 E3 E4 M3 M4 PH3 PH4"},
        Regelsatz{"GenauDreiDieWertvollsten", {"(0,3={3-4,?,?,?})"}, true, true, "D3 E4 M3"},
        // "mark+" keeps PH3 in the working grid, so two more are chosen.
        Regelsatz{"GenauDreiMitVorhandener", {"(0,3={3-4,?,?,?})"}, false, true, "E4 M3 PH3"},
        // At most two of group 2 (M, PH); the courses outside every term are all marked.
        Regelsatz{
            "HoechstensZweiDerGruppe", {"(0,2<{3-4,2,?,?})"}, true, true, "D3 D4 E3 E4 M3 PH4"},
        Regelsatz{"VierKurse", {"(0,4={3-4,?,?,?})"}, true, true, "D3 D4 E4 M3"},
        // The same four courses, but from two subjects with both courses each.
        Regelsatz{"VierKurseAusZweiFaechern",
                  {"(0,4={3-4,?,?,?})", "(2,2>{3-4,?,?,?})"},
                  true,
                  true,
                  "D3 D4 E3 E4"},
        Regelsatz{"DreiKurseEinFachGanz",
                  {"(1,2={3-4,?,?,?})", "(0,3={3-4,?,?,?})"},
                  true,
                  true,
                  "D3 D4 M3"},
        // Either term fulfils the rule: one of half-year 3 (sum 51) or one of half-year 4 (53).
        Regelsatz{"ZweiTermeEinerGenuegt",
                  {"(0,1={3,?,?,?};0,1={4,?,?,?})"},
                  true,
                  true,
                  "D3 E3 E4 M3 PH3"},
        // The subjects of the term come from a set expression: those with subject mark 1.
        Regelsatz{"FaecherAusMengenausdruck",
                  {"(0,1={3-4,({?,?,[1],?}),?,?})"},
                  true,
                  true,
                  "D3 E3 E4 M3 M4 PH3 PH4"},
        // Exactly the two courses of group 2 in half-year 3: marked at once, no search, so no
        // other candidate is added.
        Regelsatz{"ErzwungeneWahlOhneSuche", {"(0,2={3,2,?,?})"}, true, true, "M3 PH3"},
        // A forced term is marked at once only when it is the rule's one markable term. Of two
        // markable terms the search chooses: at most three courses in all, and either exactly M3
        // and PH3 (forced, 19) or exactly one of half-year 4. The best is D3, E4 and M3 (39)
        // through the term that is not forced; M3 and PH3 marked at once would leave room for
        // E4 alone (32). The forced term second, then first.
        Regelsatz{"ErzwungenerTermNachMarkierbarem",
                  {"(0,1={4,?,?,?};0,2={3,2,?,?})", "(0,3<{3-4,?,?,?})"},
                  true,
                  true,
                  "D3 E4 M3"},
        Regelsatz{"ErzwungenerTermVorMarkierbarem",
                  {"(0,2={3,2,?,?};0,1={4,?,?,?})", "(0,3<{3-4,?,?,?})"},
                  true,
                  true,
                  "D3 E4 M3"},
        // Nine courses cannot be had, so the forced term is the one markable term: M3 and PH3
        // are marked at once and nothing more (a search would add every other course).
        Regelsatz{
            "ErzwungenerTermAllein", {"(0,9={3-4,?,?,?};0,2={3,2,?,?})"}, true, true, "M3 PH3"},
        // A term with another comparison character is forced like "=" but never fulfilled: only
        // the direct marking settles its rule.
        Regelsatz{"ErzwungenOhneVergleich", {"(0,2x{3,2,?,?})"}, true, true, "M3 PH3"},
        // The one markable term is not forced (one of four courses): the search takes E4, the
        // best of half-year 4, and every course of half-year 3.
        Regelsatz{"MarkierbarerTermAlleinNichtErzwungen",
                  {"(0,9={3-4,?,?,?};0,1={4,?,?,?})"},
                  true,
                  true,
                  "D3 E3 E4 M3 PH3"},
        // At most two of M3 and PH3, which are all its courses: the rule is settled before any
        // search, no rule is left open, and no candidate is marked.
        Regelsatz{"ErledigtVorDerSucheNichtsMarkiert", {"(0,2<{3,2,?,?})"}, true, true, ""},
        Regelsatz{"WennBedingungGilt", {"wenn(1=1)dann(0,1={3-4,?,?,?})"}, true, true, "M3"},
        // No rule applies: "mark0" only removes, "mark+" sets the mark again where it was.
        Regelsatz{"WennBedingungGiltNicht", {"wenn(1=2)dann(0,1={3-4,?,?,?})"}, true, true, ""},
        Regelsatz{"WennBedingungGiltNichtMarkPlus",
                  {"wenn(1=2)dann(0,1={3-4,?,?,?})"},
                  false,
                  true,
                  "PH3"},
        // Nine courses cannot be found among eight: "mark0" has removed the mark by then.
        Regelsatz{"NichtErfuellbar", {"(0,9={3-4,?,?,?})"}, true, false, ""},
        Regelsatz{"NichtErfuellbarMarkPlus", {"(0,9={3-4,?,?,?})"}, false, false, "PH3"},
        // Both rules can be prepared, but no grid has exactly two and at least three.
        Regelsatz{
            "WiderspruechlicheRegeln", {"(0,2={3-4,?,?,?})", "(0,3>{3-4,?,?,?})"}, true, false, ""},
        // A list without rules changes nothing, even for "mark0".
        Regelsatz{"ListeOhneRegeln", {}, true, false, "PH3"},
        // A condition that starts the list being run gets false instead of nesting without end.
        Regelsatz{"BedingungStartetDieselbeListe",
                  {"wenn(mark0(1))dann(0,1={3-4,?,?,?})"},
                  true,
                  true,
                  ""},
        Regelsatz{"VerneinteBedingungStartetDieselbeListe",
                  {"wenn(nicht(mark+(1)))dann(0,1={3-4,?,?,?})"},
                  true,
                  true,
                  "M3"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Runs inside runs -------------------------------------------------------------------------

// The rule of list 1 asks for a marking by list 2 (mark 9, one course of half-year 3) first. That
// run has its own state: it marks M3 with 9, which blocks mark 5 there, and the outer run then
// chooses among the courses as they stand after it.
TEST_F(Markieren, LaufInDerBedingungHatEigenenZustand) {
  Laden(Block({Liste(1, {"wenn(mark0(2))dann(0,1={3-4,?,?,?})"}),
               Liste(2, {"(0,1={3,?,?,?})"}, markiertest::kZusatz)}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  EXPECT_TRUE(auswertung.Markiere(1, true));
  EXPECT_EQ(Markiert(*s, markiertest::kZusatz), "M3");
  EXPECT_EQ(Markiert(*s), "E4");
}

// A rule without a markable term ends the run before the next rule's condition is asked: the
// run of list 2 that the second rule's condition would start never happens.
TEST_F(Markieren, UnmarkierbareRegelEndetVorDerNaechstenBedingung) {
  Laden(Block({Liste(1, {"(0,9={3-4,?,?,?})", "wenn(mark0(2))dann(0,1={3-4,?,?,?})"}),
               Liste(2, {"(0,1={3,?,?,?})"}, markiertest::kZusatz)}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  EXPECT_FALSE(Auswertung(*s).Markiere(1, true));
  EXPECT_EQ(Markiert(*s, markiertest::kZusatz), "");
  EXPECT_EQ(Markiert(*s), "");
}

// An error in a nested condition passes through every run, and no list stays noted as running:
// asked again, the list runs again and meets the same error rather than being refused.
TEST_F(Markieren, FehlerInDerBedingungLaesstKeineListeLaufend) {
  Laden(Block({Liste(1, {"wenn(mark0(7))dann(0,1={3-4,?,?,?})"})}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  EXPECT_THROW(auswertung.Markiere(1, true), NilObjectException);
  EXPECT_THROW(auswertung.Pruefe("mark+(1)"), NilObjectException);
}

// Lists whose rules each start the next list's run: one rule each makes a chain 15,000 runs deep,
// which used to exhaust the stack; two rules each double the runs with every list (24 lists took
// longer than 300 s). Both stop at the evaluation's limit of runs inside runs, where the next
// list's condition is false.
struct Laufkette {
  const char* name;
  int listen;
  int regeln;
};

class Laufketten : public MitMarkregeln, public ::testing::WithParamInterface<Laufkette> {};

TEST_P(Laufketten, EndenAnDerGrenzeVerschachtelterLaeufe) {
  const Laufkette& k = GetParam();
  Laden(Block(laufketten::Kette(k.listen, k.regeln, markiertest::kKlausur)));
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  // The innermost run's rules do not apply, so it succeeds, and so does every run around it.
  EXPECT_TRUE(auswertung.Pruefe("mark+(1)"));
  EXPECT_EQ(auswertung.VerschachtelteLaeufe(), Auswertung::kMaxVerschachtelteLaeufe);
  EXPECT_EQ(Markiert(*s), "PH3");
  // The limit holds for the whole evaluation: a second run starts no runs inside it.
  EXPECT_TRUE(auswertung.Pruefe("mark+(1)"));
  EXPECT_EQ(auswertung.VerschachtelteLaeufe(), Auswertung::kMaxVerschachtelteLaeufe);
}

INSTANTIATE_TEST_SUITE_P(Verschachtelt, Laufketten,
                         ::testing::Values(Laufkette{"Kette", 15'000, 1},
                                           Laufkette{"Verzweigung", 24, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The runs of one evaluation share one budget of nodes. A rule set that cannot be met spends a
// run's own budget; four of them spend the evaluation's, and a fifth "mark0" is false without
// running: it does not even remove the mark first. A new evaluation has its budget again.
TEST_F(Markieren, KnotenDerAuswertungSindGeteilt) {
  auto s = Unerfuellbar();
  Auswertung auswertung(*s);
  for (int lauf = 0; lauf < 4; ++lauf)
    EXPECT_FALSE(auswertung.Pruefe("mark0(1)")) << lauf;
  EXPECT_EQ(auswertung.VerbrauchteKnoten(), Auswertung::kMaxKnoten);

  s->Laufbahn.FachdatenZeigen(0)->KursZeigen(1)->Markierung.Einfuegen(markiertest::kKlausur);
  EXPECT_FALSE(auswertung.Pruefe("mark0(1)"));
  EXPECT_EQ(Markiert(*s), "D1");

  Auswertung neue(*s);
  EXPECT_FALSE(neue.Pruefe("mark0(1)"));
  EXPECT_EQ(Markiert(*s), "");
  EXPECT_EQ(neue.VerbrauchteKnoten(), Markierungslauf::kMaxKnoten + 2);
}

TEST_F(Markieren, FehlendeListeOderVersion) {
  Laden(Block({Liste(1, {"(0,1={3-4,?,?,?})"})}));
  auto s = Laufbahnschueler(Qualifikationsphase());
  EXPECT_THROW(Auswertung(*s).Markiere(42, true), NilObjectException);
  EXPECT_EQ(Markiert(*s), "PH3");

  prueftest::SchuelerAngabe ohne;
  ohne.APOVersion = 99;
  auto ohneVersion = prueftest::Pruefling(ohne);
  EXPECT_THROW(Auswertung(*ohneVersion).Markiere(1, true), NilObjectException);
}

// --- Half-years -------------------------------------------------------------------------------

// With four half-years the grid of marks already set stops at the fourth; the mark on PH3 counts
// as it does with six.
TEST_F(Markieren, WenigerAlsSechsHalbjahre) {
  Laden(Block({Liste(1, {"(0,3={3-4,?,?,?})"})}, {"3", "4"}, 4));
  ASSERT_EQ(APODaten->HalbjahrMax(), 4);
  auto s = Laufbahnschueler(Qualifikationsphase());
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s);
  EXPECT_EQ(lauf.LiefereMarkMuster(markiertest::kKlausur).MusterAusgeben(),
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 ");
  EXPECT_TRUE(lauf.Markiere(1, false));
  EXPECT_EQ(Markiert(*s), "E4 M3 PH3");
}

// "mark0" starts from no mark in any half-year, the first and the last included: old marks on D1
// and D6, the two weakest courses, would otherwise stay beside the two best that are chosen.
TEST_F(Markieren, NeuerLaufLoeschtAlteMarkenVomErstenBisZumLetztenHalbjahr) {
  Laden(Block({Liste(1, {"(0,2={1-6,?,?,?})"})}, {"1", "2", "3", "4", "5", "6"}));
  ASSERT_EQ(APODaten->HalbjahrMax(), 6);
  std::vector<KursAngabe> kurse;
  for (const char* note : {"03", "10", "15", "14", "11", "04"})
    kurse.push_back({true, note, ",0,"});
  kurse.front().Markierung = kurse.back().Markierung = ",0,5,";
  auto s = Laufbahnschueler({{"D", "", kurse}});
  EXPECT_TRUE(Auswertung(*s).Markiere(1, true));
  EXPECT_EQ(Markiert(*s), "D3 D4");
}

// "mark+" counts the mark a course already carries at either end of the six half-years. Exactly
// one written course of two half-years, one of them written already, adds none in the other,
// though its courses are worth more: none in Q2.1 when Q2.2 is written, none in Eph.2 when Eph.1
// is. Mark 5 is allowed in the rule's two half-years only.
struct Randhalbjahr {
  const char* name;
  markiertest::Elemente klausurHalbjahre;
  const char* regel;
  std::vector<FachAngabe> laufbahn;
  const char* markiert;
};

// Rows print as their name.
void PrintTo(const Randhalbjahr& z, std::ostream* os) {
  *os << z.name;
}

class Randhalbjahre : public MitMarkregeln, public ::testing::WithParamInterface<Randhalbjahr> {};

TEST_P(Randhalbjahre, VorhandeneMarkeZaehlt) {
  const Randhalbjahr& r = GetParam();
  Laden(Block({Liste(1, {r.regel})}, r.klausurHalbjahre));
  ASSERT_EQ(APODaten->HalbjahrMax(), 6);
  auto s = Laufbahnschueler(r.laufbahn);
  EXPECT_TRUE(Auswertung(*s).Pruefe("mark+(1)"));
  EXPECT_EQ(Markiert(*s), r.markiert);
}

const KursAngabe kUngenotet{};
const KursAngabe kSchriftlich05{true, "05", ",0,5,"};

INSTANTIATE_TEST_SUITE_P(
    Markieren, Randhalbjahre,
    ::testing::Values(
        Randhalbjahr{
            "Q22SchonSchriftlich",
            {"5", "6"},
            "(0,1={5-6,?,?,?})",
            {{"D",
              "",
              {kUngenotet, kUngenotet, kUngenotet, kUngenotet, {true, "10"}, kSchriftlich05}},
             {"M", "", {kUngenotet, kUngenotet, kUngenotet, kUngenotet, {true, "15"}}}},
            "D6"},
        Randhalbjahr{
            "Eph1SchonSchriftlich",
            {"1", "2"},
            "(0,1={1-2,?,?,?})",
            {{"D", "", {kSchriftlich05, {true, "10"}}}, {"M", "", {kUngenotet, {true, "15"}}}},
            "D1"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The budget of search nodes ---------------------------------------------------------------

// Stopped after the node that found the first solution, the run enters it.
TEST_F(Markieren, GrenzeNachErsterLoesungTraegtSieEin) {
  Laden(Block({Liste(1, {"(0,2={1-2,?,?,?})"})}, {"1", "2"}));
  auto s = DreiKandidaten();
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s, 2);
  EXPECT_TRUE(lauf.Markiere(1, true));
  EXPECT_TRUE(lauf.GrenzeErreicht());
  EXPECT_EQ(lauf.BesuchteKnoten(), 2);
  EXPECT_EQ(Markiert(*s), "D1 E1");
}

// Stopped before any solution, the run fails and "mark+" leaves the career as it was.
TEST_F(Markieren, GrenzeOhneLoesungScheitert) {
  Laden(Block({Liste(1, {"(0,2={1-2,?,?,?})"})}, {"1", "2"}));
  auto s = DreiKandidaten();
  s->Laufbahn.FachdatenZeigen(1)->KursZeigen(1)->Markierung.Einfuegen(5);
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s, 0);
  EXPECT_FALSE(lauf.Markiere(1, false));
  EXPECT_TRUE(lauf.GrenzeErreicht());
  EXPECT_EQ(Markiert(*s), "E1");
}

// A term counting subjects with "<" is never fulfilled and never reported impossible, so nothing
// cuts the search over 24 candidates (2^24 nodes); the budget ends it with false.
TEST_F(Markieren, UnerfuellbarerRegelsatzEndetAnDerGrenze) {
  auto s = Unerfuellbar();
  Auswertung auswertung(*s);
  Markierungslauf lauf(auswertung, *s);
  EXPECT_FALSE(lauf.Markiere(1, true));
  EXPECT_TRUE(lauf.GrenzeErreicht());
  EXPECT_EQ(lauf.BesuchteKnoten(), Markierungslauf::kMaxKnoten);
  EXPECT_EQ(lauf.Arbeitsmuster().KursAnzahl(), 0);
  EXPECT_EQ(Markiert(*s), "");

  // Through the condition as well: it answers, and answers false.
  EXPECT_FALSE(auswertung.Pruefe("mark0(1)"));
}

}  // namespace
}  // namespace ziru
