// Tests of set expressions: the subjects that patterns select, the operators and their order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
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

// Three patterns over the sample pupil of PruefFixture.h:
//   P: subjects with subject mark 1 or 2             D, M
//   Q: subjects of group 1 (E, F, L, S) in the career E, F
//   R: courses of half-years 3 and 4 with mark 5     D, E, M
const std::string P = "{?,?,[1][2],?}";
const std::string Q = "{?,1,?,?}";
const std::string R = "{3-4,?,[5],?}";

std::string Geklammert(const std::string& innen, int tiefe) {
  return std::string(static_cast<std::size_t>(tiefe), '(') + innen +
         std::string(static_cast<std::size_t>(tiefe), ')');
}

// A pupil whose career also holds INF, a subject that the catalogue lacks, with subject mark 1.
std::unique_ptr<Schueler> MitFremdfach() {
  prueftest::SchuelerAngabe a = prueftest::MusterAngabe();
  a.Laufbahn.push_back({"INF", ",1,", {}});
  return prueftest::Pruefling(a);
}

struct MengenZeile {
  std::string name;
  std::string text;
  Schuelerbau schueler;
  std::string erwartet;  // the Mengentext of the result
  std::string rest;      // what the text holds afterwards
};

// A failing row shows its rule text.
void PrintTo(const MengenZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Mengenausdruck = MitRegelwerkTabelle<MengenZeile>;

TEST_P(Mengenausdruck, ErmittleMenge) {
  const MengenZeile& z = GetParam();
  const auto schueler = z.schueler();
  Auswertung auswertung(*schueler);
  std::string s = z.text;
  EXPECT_EQ(auswertung.ErmittleMenge(s).Ausgeben(), z.erwartet);
  EXPECT_EQ(s, z.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Muster, Mengenausdruck,
    ::testing::Values(
        // Half-years: a subject is selected when it matches in every listed half-year.
        MengenZeile{"AlleSechsHalbjahre", "{1-6,?,?,?}", Musterschueler, ",D,E,GE,M,SP,", ""},
        MengenZeile{"Einfuehrungsphase", "{1-2,?,?,?}", Musterschueler, ",D,E,F,GE,M,PH,SP,", ""},
        MengenZeile{"MitMarkeInQPhase", "{3-6,?,[7],?}", Musterschueler, ",D,E,M,", ""},
        MengenZeile{"NotenbereichInAllenHalbjahren", "{1-6,?,?,5:15}", Musterschueler, ",D,M,", ""},
        MengenZeile{"HalbjahrSiebenLeert", "{7,?,?,?}", Musterschueler, ",", ""},
        MengenZeile{"UeberSiebenSchraenktNichtEin", "{8,?,?,?}", Musterschueler,
                    ",D,E,F,L,S,GE,M,PH,SP,", ""},
        // Without half-years: career subjects by their subject marks, taken courses or not.
        MengenZeile{"OhneHalbjahreAlleFaecher", "{?,?,?,?}", Musterschueler, ",D,E,F,GE,M,PH,SP,",
                    ""},
        MengenZeile{"OhneHalbjahreNachFachmarke", P, Musterschueler, ",D,M,", ""},
        MengenZeile{"OhneHalbjahreGruppe", Q, Musterschueler, ",E,F,", ""},
        MengenZeile{"NurImKatalog", "{?,?,[1],?}", MitFremdfach, ",D,", ""},
        // Half-year 0: the lower-secondary languages (E 5-10, F 6-10, L 7-9).
        MengenZeile{"SekIKlassenbereich", "{0,?,[5,10],?}", Musterschueler, ",E,", ""},
        MengenZeile{"SekIAlleSprachen", "{0,?,?,?}", Musterschueler, ",E,F,L,", ""},
        MengenZeile{"SekIUndEinfuehrungsphase", "{0-1,?,?,?}", Musterschueler, ",E,F,", ""},
        MengenZeile{"NeuerSchuelerHatNichts", "{1-6,?,?,?}", LeererSchueler, ",", ""}),
    ZeilenName());

INSTANTIATE_TEST_SUITE_P(
    Operatoren, Mengenausdruck,
    ::testing::Values(
        MengenZeile{"Schnitt", P + "*" + R, Musterschueler, ",D,M,", ""},
        MengenZeile{"LeererSchnitt", P + "*" + Q, Musterschueler, ",", ""},
        MengenZeile{"VereinigungHaengtAn", Q + "+" + P, Musterschueler, ",E,F,D,M,", ""},
        MengenZeile{"DifferenzVonLinks", R + "-" + P + "-" + Q, Musterschueler, ",", ""},
        MengenZeile{"DifferenzDannVereinigung", P + "-" + Q + "+" + R, Musterschueler, ",D,M,E,",
                    ""},
        MengenZeile{"VereinigungDannDifferenz", P + "+" + Q + "-" + R, Musterschueler, ",F,", ""},
        MengenZeile{"SchnittBindetStaerker", P + "+" + Q + "*" + R, Musterschueler, ",D,M,E,", ""},
        MengenZeile{"KlammerZuerst", "(" + P + "+" + Q + ")*" + R, Musterschueler, ",D,E,M,", ""},
        MengenZeile{"RestBeiVergleich", P + "<" + Q, Musterschueler, ",D,M,", "<" + Q},
        MengenZeile{"RestHinterKlammer", "(" + P + ")x", Musterschueler, ",D,M,", "x"},
        MengenZeile{"KlammerinhaltNachAusdruckVerworfen", "(" + P + "x" + Q + ")", Musterschueler,
                    ",D,M,", ""},
        // Positions that hold no factor give the empty set and take nothing.
        MengenZeile{"LeererText", "", Musterschueler, ",", ""},
        MengenZeile{"Leerzeichen", " " + P, Musterschueler, ",", " " + P},
        MengenZeile{"OperatorOhneFaktor", P + "+", Musterschueler, ",D,M,", ""},
        MengenZeile{"SchnittOhneFaktor", P + "*", Musterschueler, ",", ""},
        MengenZeile{"GruppeNieGeschlossen", "(" + P + "+" + Q, Musterschueler, ",D,E,F,M,", ""}),
    ZeilenName());

INSTANTIATE_TEST_SUITE_P(
    Verschachtelung, Mengenausdruck,
    // P nests "[" in "{": with them, kMaxTiefe - 2 groups reach the limit.
    ::testing::Values(MengenZeile{"BisZurGrenze", Geklammert(P, Auswertung::kMaxTiefe - 2),
                                  Musterschueler, ",D,M,", ""},
                      MengenZeile{"MusterklammernZaehlenMit",
                                  Geklammert(P, Auswertung::kMaxTiefe - 1), Musterschueler, ",",
                                  ""},
                      MengenZeile{"UeberDerGrenzeLeer", Geklammert(P, Auswertung::kMaxTiefe + 1),
                                  Musterschueler, ",", ""},
                      MengenZeile{"UeberDerGrenzeGanzerAusdruckLeer",
                                  P + "+" + Geklammert(Q, Auswertung::kMaxTiefe + 1) + "<x",
                                  Musterschueler, ",", "<x"},
                      MengenZeile{"SehrTiefEndet", Geklammert(P, 20000), Musterschueler, ",", ""}),
    ZeilenName());

TEST_F(MitRegelwerk, NachZuTiefemAusdruckGiltDerNaechsteWieder) {
  const auto schueler = Musterschueler();
  Auswertung auswertung(*schueler);
  std::string zuTief = Geklammert(P, Auswertung::kMaxTiefe + 1);
  EXPECT_TRUE(auswertung.ErmittleMenge(zuTief).Leer());
  EXPECT_TRUE(auswertung.AusdruckZuTief());
  std::string s = Geklammert(P, 3);
  EXPECT_EQ(auswertung.ErmittleMenge(s).Ausgeben(), ",D,M,");
  EXPECT_FALSE(auswertung.AusdruckZuTief());
}

TEST_F(MitRegelwerk, UnbekannteFachgruppeWirftNilObject) {
  const auto schueler = Musterschueler();
  Auswertung auswertung(*schueler);
  std::string s = P + "+{1,9,?,?}";
  EXPECT_THROW(auswertung.ErmittleMenge(s), NilObjectException);
}

TEST_F(MitRegelwerk, OhneRegelwerksversionWirftNilObject) {
  const auto schueler = prueftest::SchuelerOhneVersion();
  Auswertung auswertung(*schueler);
  std::string s = "{?,?,?,?}";
  EXPECT_THROW(auswertung.ErmittleMenge(s), NilObjectException);
  // A text without a pattern needs no version.
  std::string leer;
  EXPECT_TRUE(auswertung.ErmittleMenge(leer).Leer());
}

// FachMenge lists the version's catalogue order for patterns with half-years, the career order
// for patterns without; it reads the pupil as it stands at the call.
TEST_F(MitRegelwerk, FachMengeLiestDenAktuellenStand) {
  const auto schueler = Musterschueler();
  Auswertung auswertung(*schueler);
  Kursraster raster(schueler->AktuelleAPO());
  std::string s = "{1,?,[5],?}";
  raster.Decodiere(s);
  EXPECT_EQ(auswertung.FachMenge(raster).Ausgeben(), ",D,M,");
  schueler->Laufbahn.FindeFachdaten("E")->KursZeigen(1)->Markierung.Einfuegen(5);
  EXPECT_EQ(auswertung.FachMenge(raster).Ausgeben(), ",D,E,M,");
}

}  // namespace
}  // namespace ziru
