// Tests of conditions: implication, "oder", "und", "nicht", set and number comparisons, limits.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"

namespace ziru {
namespace {

using prueftest::LeererSchueler;
using prueftest::MitRegelwerk;
using prueftest::MitRegelwerkTabelle;
using prueftest::Musterschueler;
using prueftest::Schuelerbau;
using prueftest::ZeilenName;

// Sets of the sample pupil of PruefFixture.h that the rows compare:
//   {1-6,?,?,?}    D, E, GE, M, SP   (taken in every half-year)
//   {3-6,?,[7],?}  D, E, M           (mark 7 throughout the qualification phase)
//   {?,?,[1][2],?} D, M              (subject mark 1 or 2)
//   {?,?,[2],?}    M,  {?,?,[1],?} D
//   {7,?,?,?}      empty
struct BedingungZeile {
  std::string name;
  std::string text;
  Schuelerbau schueler;
  bool erwartet;
};

void PrintTo(const BedingungZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Bedingung = MitRegelwerkTabelle<BedingungZeile>;

TEST_P(Bedingung, Pruefe) {
  const BedingungZeile& z = GetParam();
  const auto schueler = z.schueler();
  Auswertung auswertung(*schueler);
  EXPECT_EQ(auswertung.Pruefe(z.text), z.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Verknuepfungen, Bedingung,
    ::testing::Values(
        BedingungZeile{"LeereBedingung", "", LeererSchueler, true},
        BedingungZeile{"WennFalschIstWahr", "wenn(1=2)dann(1=2)", LeererSchueler, true},
        BedingungZeile{"WennWahrDannFalsch", "wenn(1=1)dann(1=2)", LeererSchueler, false},
        BedingungZeile{"WennWahrDannWahr", "wenn(1=1)dann(2=2)", LeererSchueler, true},
        // "dann" is cut by its length, unseen: any four characters serve.
        BedingungZeile{"DannUngeprueft", "wenn(1=1)xxxx(1=2)", LeererSchueler, false},
        BedingungZeile{"WennLeer", "wenn()", LeererSchueler, true},
        BedingungZeile{"OderZweitesWahr", "oder(1=2;2=2)", LeererSchueler, true},
        BedingungZeile{"OderAlleFalsch", "oder(1=2;1=3;1=4)", LeererSchueler, false},
        BedingungZeile{"OderLeer", "oder()", LeererSchueler, true},
        BedingungZeile{"UndAlleWahr", "und(1=1;2=2;3=3)", LeererSchueler, true},
        BedingungZeile{"UndMittleresFalsch", "und(1=1;1=2;2=2)", LeererSchueler, false},
        BedingungZeile{"UndLeer", "und()", LeererSchueler, true},
        BedingungZeile{"NichtFalsch", "nicht(1=2)", LeererSchueler, true},
        BedingungZeile{"NichtLeerIstFalsch", "nicht()", LeererSchueler, false},
        BedingungZeile{"Verschachtelt", "und(oder(1=2;2=2);nicht(3<2);wenn(1=1)dann(4>3))",
                       LeererSchueler, true},
        BedingungZeile{"TextHinterNichtZaehltNicht", "nicht(1=2)1=2", LeererSchueler, true},
        BedingungZeile{"TextHinterDannZaehltNicht", "wenn(1=1)dann(2=2)nicht()", LeererSchueler,
                       true},
        // A marking that is not entered gives false; "mark-" never marks.
        BedingungZeile{"MarkMinusFalsch", "mark-(1)", LeererSchueler, false},
        BedingungZeile{"OderNachMarkierung", "oder(mark+(1);1=1)", LeererSchueler, true}),
    ZeilenName{});

INSTANTIATE_TEST_SUITE_P(
    Zahlen, Bedingung,
    ::testing::Values(
        BedingungZeile{"Kleiner", "3<5", LeererSchueler, true},
        BedingungZeile{"KleinerGleicheZahlen", "5<5", LeererSchueler, false},
        BedingungZeile{"Gleich", "2*3=6", LeererSchueler, true},
        BedingungZeile{"Groesser", "6>5", LeererSchueler, true},
        BedingungZeile{"GroesserGleicheZahlen", "5>5", LeererSchueler, false},
        // No two-character operators: "=" starts the right operand, which reads 0.
        BedingungZeile{"GroesserGleichIstGroesser", "5>=6", LeererSchueler, true},
        BedingungZeile{"OhneOperator", "5", LeererSchueler, false},
        BedingungZeile{"FremderOperator", "5#5", LeererSchueler, false},
        // Each side is made a whole number on its own, toward zero: 3.5 and -3.5.
        BedingungZeile{"BruchAbgeschnitten", "7\\2=3", LeererSchueler, true},
        BedingungZeile{"NegativerBruchAbgeschnitten", "0-7\\2=0-3", LeererSchueler, true},
        BedingungZeile{"AnzahlEinerMenge", "[{1-6,?,?,?}]=5", Musterschueler, true},
        // M 15 and PH 10 in half-year 1
        BedingungZeile{"PunkteAusLaufbahn", "punkte({1,2,?,?})=25", Musterschueler, true},
        BedingungZeile{"GeklammertZahl", "(2+3)*2=10", LeererSchueler, true}),
    ZeilenName{});

INSTANTIATE_TEST_SUITE_P(
    Mengen, Bedingung,
    ::testing::Values(
        BedingungZeile{"Teilmenge", "{3-6,?,[7],?}<{1-6,?,?,?}", Musterschueler, true},
        BedingungZeile{"KeineTeilmenge", "{1-6,?,?,?}<{3-6,?,[7],?}", Musterschueler, false},
        BedingungZeile{"Obermenge", "{1-6,?,?,?}>{3-6,?,[7],?}", Musterschueler, true},
        BedingungZeile{"KleinerBeiGleichenMengen", "{3-6,?,[7],?}<{3-6,?,[7],?}", Musterschueler,
                       true},
        BedingungZeile{"LeereLinksKleiner", "{7,?,?,?}<{?,?,[1][2],?}", Musterschueler, true},
        BedingungZeile{"GleichOhneReihenfolge", "{?,?,[2],?}+{?,?,[1],?}={?,?,[1][2],?}",
                       Musterschueler, true},
        BedingungZeile{"Ungleich", "{1-6,?,?,?}={3-6,?,[7],?}", Musterschueler, false},
        BedingungZeile{"MengeOhneOperator", "{1-6,?,?,?}", Musterschueler, false},
        BedingungZeile{"MengeFremderOperator", "{1-6,?,?,?}#{1-6,?,?,?}", Musterschueler, false},
        // The first character that is not "(" decides: a bracketed set is still a set.
        BedingungZeile{"GeklammerteMenge", "({?,?,[1],?})<{?,?,[1][2],?}", Musterschueler, true},
        BedingungZeile{"InNicht", "nicht({1-6,?,?,?}<{3-6,?,[7],?})", Musterschueler, true}),
    ZeilenName{});

// Texts whose group is never closed: each evaluation ends, with the value the scanner's reading
// gives (a group that is not closed yields the rest of the text as its last item).
INSTANTIATE_TEST_SUITE_P(
    Offen, Bedingung,
    ::testing::Values(BedingungZeile{"NichtOffen", "nicht(1=1", LeererSchueler, false},
                      BedingungZeile{"OderOffen", "oder(1=2;2=2", LeererSchueler, true},
                      BedingungZeile{"UndNachSemikolonOffen", "und(1=1;", LeererSchueler, true},
                      BedingungZeile{"DannOffen", "wenn(1=1)dann(", LeererSchueler, true},
                      BedingungZeile{"OhneGruppe", "nicht", LeererSchueler, false},
                      BedingungZeile{"MengeOffen", "{1-6,?,?,?<{", Musterschueler, false},
                      BedingungZeile{"NurKlammerZu", ")))", LeererSchueler, false}),
    ZeilenName{});

std::string Verneint(const std::string& innen, int anzahl) {
  std::string text;
  for (int i = 0; i < anzahl; ++i)
    text += "nicht(";
  return text + innen + std::string(static_cast<std::size_t>(anzahl), ')');
}

std::string Geklammert(const std::string& innen, int tiefe) {
  return std::string(static_cast<std::size_t>(tiefe), '(') + innen +
         std::string(static_cast<std::size_t>(tiefe), ')');
}

using BedingungTiefe = MitRegelwerk;

// At the limit the condition counts; one level more and the whole text is false, even where an
// even number of negations or an expression's fallback value would make it true.
TEST_F(BedingungTiefe, TieferAlsGrenzeIstFalsch) {
  const auto schueler = LeererSchueler();
  Auswertung auswertung(*schueler);
  const int grenze = Auswertung::kMaxTiefe;
  EXPECT_TRUE(auswertung.Pruefe(Verneint("1=1", grenze)));
  EXPECT_FALSE(auswertung.Pruefe(Verneint("1=1", grenze + 2)));
  EXPECT_TRUE(auswertung.Pruefe(Geklammert("0", grenze) + "=0"));
  EXPECT_FALSE(auswertung.Pruefe(Geklammert("0", grenze + 1) + "=0"));
  EXPECT_FALSE(auswertung.Pruefe(Verneint("1=2", 100'000)));
  // The refusal leaves no depth behind: the next condition is read as usual.
  EXPECT_TRUE(auswertung.Pruefe(Verneint("1=1", grenze)));
}

using BedingungFehler = MitRegelwerk;

// A missing object ends the whole condition, also in an operand that a walk reaches.
TEST_F(BedingungFehler, FehlendeGruppeUndVersionGehenDurch) {
  const auto schueler = Musterschueler();
  Auswertung auswertung(*schueler);
  EXPECT_THROW(auswertung.Pruefe("oder(1=2;{1-6,99,?,?}<{?,?,?,?})"), NilObjectException);
  // An item after the stopping point is neither read nor evaluated.
  EXPECT_TRUE(auswertung.Pruefe("oder(1=1;{1-6,99,?,?}<{?,?,?,?})"));
  EXPECT_FALSE(auswertung.Pruefe("und(1=2;{1-6,99,?,?}<{?,?,?,?})"));
  EXPECT_TRUE(auswertung.Pruefe("wenn(1=2)dann({1-6,99,?,?}<{?,?,?,?})"));

  const auto ohneVersion = prueftest::SchuelerOhneVersion();
  Auswertung ohne(*ohneVersion);
  EXPECT_THROW(ohne.Pruefe("{1-6,?,?,?}<{?,?,?,?}"), NilObjectException);
}

}  // namespace
}  // namespace ziru
