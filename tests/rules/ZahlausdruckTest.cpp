// Tests of number expressions: precedence, the two divisions, points, Abitur points and counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/GanzeZahl.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"
#include "rules/Kursraster.h"

namespace ziru {
namespace {

using prueftest::LeererSchueler;
using prueftest::MitRegelwerk;
using prueftest::MitRegelwerkTabelle;
using prueftest::Musterschueler;
using prueftest::Schuelerbau;
using prueftest::ZeilenName;

// Puts tiefe opening parentheses before innen and as many closing ones after it. For example,
// Geklammert("7", 3) gives "(((7)))", which sets the nesting depth of the rows below.
std::string Geklammert(const std::string& innen, int tiefe) {
  return std::string(static_cast<std::size_t>(tiefe), '(') + innen +
         std::string(static_cast<std::size_t>(tiefe), ')');
}

// One table row. The parsed value is compared with EXPECT_FLOAT_EQ, so it is checked as a float
// rather than as a whole number.
struct ZahlZeile {
  std::string name;
  std::string text;
  // Called once per test run, so each row gets its own pupil to evaluate against.
  Schuelerbau schueler;
  float erwartet;
  std::string rest;  // what the text holds afterwards
};

// A failing row shows its rule text.
void PrintTo(const ZahlZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Zahlausdruck = MitRegelwerkTabelle<ZahlZeile>;

// ErmittleZahl takes the text by reference and removes what it parses. The test therefore checks
// two things: the value, and what remains of the text. For example, "3+4<7" gives 7 and leaves
// "<7" for a comparison to read.
TEST_P(Zahlausdruck, ErmittleZahl) {
  const ZahlZeile& z = GetParam();
  const auto schueler = z.schueler();
  Auswertung auswertung(*schueler);
  std::string s = z.text;
  EXPECT_FLOAT_EQ(auswertung.ErmittleZahl(s), z.erwartet);
  EXPECT_EQ(s, z.rest);
}

// "/" rounds the quotient half away from zero, while "\" keeps the fraction: 12/5 gives 2 and 12\5
// gives 2.4. The rounding covers the whole term up to the "/". So 2*5/4 is 10/4 = 2.5, which
// rounds to 3. But 5/4*2 is 1.25, which rounds to 1, then times 2 gives 2. An unknown factor
// counts 0 and stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Rechnen, Zahlausdruck,
    ::testing::Values(
        ZahlZeile{"GerundeteDivision", "12/5", LeererSchueler, 2.0f, ""},
        ZahlZeile{"UngerundeteDivision", "12\\5", LeererSchueler, 2.4f, ""},
        ZahlZeile{"HalbRundetWegVonNull", "7/2", LeererSchueler, 4.0f, ""},
        ZahlZeile{"NegativHalbRundetWegVonNull", "(0-7)/2", LeererSchueler, -4.0f, ""},
        ZahlZeile{"PunktVorStrich", "2+3*4", LeererSchueler, 14.0f, ""},
        ZahlZeile{"MinusVonLinks", "10-2-3", LeererSchueler, 5.0f, ""},
        ZahlZeile{"DivisionDannProdukt", "8/2*3", LeererSchueler, 12.0f, ""},
        ZahlZeile{"RundetAllesDavorImTerm", "2*5/4", LeererSchueler, 3.0f, ""},
        ZahlZeile{"RundetNurBisHier", "5/4*2", LeererSchueler, 2.0f, ""},
        ZahlZeile{"KlammerZuerst", "(2+3)*4", LeererSchueler, 20.0f, ""},
        ZahlZeile{"FuehrendesMinus", "-3", LeererSchueler, -3.0f, ""},
        ZahlZeile{"FuehrendeNullen", "007+1", LeererSchueler, 8.0f, ""},
        ZahlZeile{"LeererText", "", LeererSchueler, 0.0f, ""},
        ZahlZeile{"RestBeiVergleich", "3+4<7", LeererSchueler, 7.0f, "<7"},
        ZahlZeile{"KeinZweizeichenOperator", "3>=2", LeererSchueler, 3.0f, ">=2"},
        ZahlZeile{"UnbekannterFaktorNimmtNichts", "2*x", LeererSchueler, 0.0f, "x"},
        ZahlZeile{"KlammerinhaltNachAusdruckVerworfen", "(2x9)*3", LeererSchueler, 6.0f, ""},
        ZahlZeile{"GruppeNieGeschlossen", "(2+3", LeererSchueler, 5.0f, ""},
        ZahlZeile{"OperatorAmEnde", "4+", LeererSchueler, 4.0f, ""}),
    ZeilenName());

// Points and counts over the sample pupil of PruefFixture.h.
INSTANTIATE_TEST_SUITE_P(
    Schuelerwerte, Zahlausdruck,
    ::testing::Values(
        // D 15+15+10+5, E 10+10+4+4, M 4 * 15
        ZahlZeile{"PunkteMitMarke", "punkte({3-6,?,[7],?})", Musterschueler, 133.0f, ""},
        // untaken courses of F and PH add nothing, ungraded GE and attested SP add 0
        ZahlZeile{"PunkteAllerKurse", "punkte({1-6,?,?,?})", Musterschueler, 237.0f, ""},
        ZahlZeile{"PunkteEinerGruppe", "punkte({1,2,?,?})", Musterschueler, 25.0f, ""},
        ZahlZeile{"PunkteOhneHalbjahre", "punkte({?,?,?,?})", Musterschueler, 0.0f, ""},
        ZahlZeile{"PunkteNurSekI", "punkte({0,?,?,?})", Musterschueler, 0.0f, ""},
        ZahlZeile{"PunkteHalbjahrSieben", "punkte({7,?,?,?})", Musterschueler, 0.0f, ""},
        ZahlZeile{"PunkteOhneGruppe", "punkte5", Musterschueler, 0.0f, "5"},
        ZahlZeile{"PunkteImAusdruck", "punkte({1,1,?,?})*2+1", Musterschueler, 19.0f, ""},
        ZahlZeile{"AnzahlDerMenge", "[{?,?,[1][2],?}+{?,1,?,?}]", Musterschueler, 4.0f, ""},
        ZahlZeile{"AnzahlLeereMenge", "[{7,?,?,?}]", Musterschueler, 0.0f, ""},
        ZahlZeile{"AbiSchriftlich", "abipunkteS1", Musterschueler, 10.0f, ""},
        ZahlZeile{"AbiSchriftlichZweites", "abipunkteS2+1", Musterschueler, 16.0f, ""},
        ZahlZeile{"AbiMuendlich", "abipunkteM4", Musterschueler, 4.0f, ""},
        ZahlZeile{"AbiMuendlichOhneNote", "abipunkteM1", Musterschueler, 0.0f, ""},
        ZahlZeile{"AbiLernleistung", "abipunkteL*2", Musterschueler, 30.0f, ""},
        ZahlZeile{"AbiOhneBuchstabe", "abipunkteX", Musterschueler, 0.0f, "X"},
        ZahlZeile{"AbiKleinbuchstabe", "abipunktes1", Musterschueler, 0.0f, "s1"}),
    ZeilenName());

// Up to kMaxTiefe groups still parse. One group more makes the whole expression 0, yet the
// comparison after it stays in the text ("<3"). Even 20000 parentheses end with 0 and consume
// every bracket.
INSTANTIATE_TEST_SUITE_P(
    Verschachtelung, Zahlausdruck,
    ::testing::Values(ZahlZeile{"BisZurGrenze", Geklammert("7", Auswertung::kMaxTiefe),
                                LeererSchueler, 7.0f, ""},
                      ZahlZeile{"UeberDerGrenzeNull", Geklammert("7", Auswertung::kMaxTiefe + 1),
                                LeererSchueler, 0.0f, ""},
                      ZahlZeile{"UeberDerGrenzeGanzerAusdruckNull",
                                "1+" + Geklammert("7", Auswertung::kMaxTiefe + 1) + "<3",
                                LeererSchueler, 0.0f, "<3"},
                      // A set group inside a number group counts on the same depth, and so
                      // do the braces of a pattern: "[", 254 "(" and "{" make 256.
                      ZahlZeile{"MengeInZahlZaehltMit",
                                "[" + Geklammert("{?,?,?,?}", Auswertung::kMaxTiefe) + "]",
                                Musterschueler, 0.0f, ""},
                      ZahlZeile{"MusterklammerZaehltMit",
                                "[" + Geklammert("{?,?,?,?}", Auswertung::kMaxTiefe - 1) + "]",
                                Musterschueler, 0.0f, ""},
                      ZahlZeile{"MengeInZahlBisZurGrenze",
                                "[" + Geklammert("{?,?,?,?}", Auswertung::kMaxTiefe - 2) + "]",
                                Musterschueler, 7.0f, ""},
                      ZahlZeile{"PunkteMusterZaehltMit",
                                Geklammert("punkte({1,1,?,?})", Auswertung::kMaxTiefe - 1),
                                Musterschueler, 0.0f, ""},
                      ZahlZeile{"PunkteMusterBisZurGrenze",
                                Geklammert("punkte({1,1,?,?})", Auswertung::kMaxTiefe - 2),
                                Musterschueler, 9.0f, ""},
                      ZahlZeile{"SehrTiefEndet", Geklammert("7", 20000), LeererSchueler, 0.0f, ""}),
    ZeilenName());

// Quotients by 0 and other values beyond the whole numbers reach the callers as they are; made a
// whole number through the one conversion, they are defined.
struct GanzzahlZeile {
  // The expected result is the int32 that GanzeZahl makes of the float value.
  std::string name;
  std::string text;
  std::int32_t erwartet;
};

// A failing row shows its rule text.
void PrintTo(const GanzzahlZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Nichtendlich = MitRegelwerkTabelle<GanzzahlZeile>;

// Every row's text must be parsed to its end, so the checked value belongs to the whole
// expression.
TEST_P(Nichtendlich, WirdDurchGanzeZahlDefiniert) {
  const GanzzahlZeile& z = GetParam();
  const auto schueler = LeererSchueler();
  Auswertung auswertung(*schueler);
  std::string s = z.text;
  EXPECT_EQ(GanzeZahl(auswertung.ErmittleZahl(s)), z.erwartet);
  EXPECT_TRUE(s.empty());
}

// Division by zero and the overflowing product 65536*65536 (4294967296) both give this upper
// bound.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// "0-1\0" reaches this lower bound. The division binds first, so 0 minus the quotient 1\0 is
// negative and beyond every whole number.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Besides the bounds: 0/0 and 1\0*0 both give 0, and 7\2, which is 3.5 unrounded, gives 3.
INSTANTIATE_TEST_SUITE_P(Zahlausdruck, Nichtendlich,
                         ::testing::Values(GanzzahlZeile{"GerundetDurchNull", "1/0", kMax},
                                           GanzzahlZeile{"UngerundetDurchNull", "1\\0", kMax},
                                           GanzzahlZeile{"NegativDurchNull", "0-1\\0", kMin},
                                           GanzzahlZeile{"NullDurchNull", "0/0", 0},
                                           GanzzahlZeile{"UnendlichMalNull", "1\\0*0", 0},
                                           GanzzahlZeile{"UeberInt32", "65536*65536", kMax},
                                           GanzzahlZeile{"Bruchteil", "7\\2", 3}),
                         ZeilenName());

// No expected value is needed, because every row of this table must throw.
struct FehlerZeile {
  std::string name;
  std::string text;
  Schuelerbau schueler;
};

// A failing row shows its rule text.
void PrintTo(const FehlerZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Fehlerhaft = MitRegelwerkTabelle<FehlerZeile>;

// Only the exception type is checked. What the text holds after the throw is not checked.
TEST_P(Fehlerhaft, WirftNilObject) {
  const FehlerZeile& z = GetParam();
  const auto schueler = z.schueler();
  Auswertung auswertung(*schueler);
  std::string s = z.text;
  EXPECT_THROW(auswertung.ErmittleZahl(s), NilObjectException);
}

// The digit after abipunkteS or abipunkteM must name an existing Abitur subject. Digit 5, digit 0
// and a missing digit all throw. By contrast, a letter other than S, M or L gives 0 in the rows
// above without throwing. Subject group 9 throws both in punkte and in a counted set. A pattern on
// a pupil without a version also throws.
INSTANTIATE_TEST_SUITE_P(
    Zahlausdruck, Fehlerhaft,
    ::testing::Values(FehlerZeile{"AbifachFuenf", "abipunkteS5", Musterschueler},
                      FehlerZeile{"AbifachNull", "abipunkteM0", Musterschueler},
                      FehlerZeile{"AbifachOhneZiffer", "abipunkteS+1", Musterschueler},
                      FehlerZeile{"UnbekannteFachgruppe", "punkte({1,9,?,?})", Musterschueler},
                      FehlerZeile{"UnbekannteFachgruppeInMenge", "[{1,9,?,?}]", Musterschueler},
                      FehlerZeile{"PunkteOhneVersion", "punkte({1,?,?,?})",
                                  prueftest::SchuelerOhneVersion}),
    ZeilenName());

// A pupil without a rule version can still evaluate expressions that contain no pattern. Here
// abipunkteS1 gives 10, so 2*(3+10) = 26.
TEST_F(MitRegelwerk, OhneVersionRechnetOhneMuster) {
  const auto schueler = prueftest::SchuelerOhneVersion();
  Auswertung auswertung(*schueler);
  std::string s = "2*(3+abipunkteS1)";
  EXPECT_FLOAT_EQ(auswertung.ErmittleZahl(s), 26.0f);
}

// PunktSumme works on an already decoded grid, not on text. That is why the pattern is first
// decoded into a Kursraster built from the pupil's current rule version.
TEST_F(MitRegelwerk, PunktSummeDesDecodiertenMusters) {
  const auto schueler = Musterschueler();
  Auswertung auswertung(*schueler);
  Kursraster raster(schueler->AktuelleAPO());
  std::string s = "{5-6,?,[*5],?}";
  raster.Decodiere(s);
  // E 4 + 4; SP counts 0; D and M carry mark 5, F and PH are not taken
  EXPECT_EQ(auswertung.PunktSumme(raster), 8);
}

}  // namespace
}  // namespace ziru
