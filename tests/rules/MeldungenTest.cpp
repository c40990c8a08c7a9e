// Tests of message texts: stored and built-in messages, the results per check list, warnings.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelwerkFixture.h"
#include "rules/Auswertung.h"

namespace ziru {
namespace {

using prueftest::FachAngabe;
using prueftest::KursAngabe;
using prueftest::MitRegelwerk;
using prueftest::SchuelerAngabe;
using regelwerk::PrueflisteSatz;

const std::string kStundenEPH =
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";
const std::string kStundenQ =
    "• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 "
    "Stunden belegt werden.";

// Shown lists 55, 56 and 70 and the hidden list 60. List 55 has 60 statements, so that numbers
// with a position from 50 on occur; those without a message of their own say "E Meldung". A
// built-in message is named by the number behind its first two characters, "> 2" for number 2.
std::vector<PrueflisteSatz> Meldelisten() {
  PrueflisteSatz l55{.Id = 55, .Bezeichnung = "Laufbahn", .Anzeigen = true};
  const std::vector<std::string> meldungen = {
      "E Fehler eins", "W Warnung zwei",      "> 2",           "> 3",
      "> 1",           "> 4 Sondertext vier", "> ohne Nummer", "Wx"};
  for (int k = 1; k <= 60; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    std::string meldung = i < meldungen.size() ? meldungen[i] : "E Meldung";
    if (k == 60) meldung = "E sechzig";
    l55.Pruefungen.push_back({5500 + k, "1=1", meldung});
  }
  return {
      l55,
      {.Id = 56, .Bezeichnung = "Abitur", .Anzeigen = true, .Pruefungen = {{5601, "", "E 5601"}}},
      {.Id = 60, .Bezeichnung = "verborgen", .Pruefungen = {{6001, "", "W 6001"}}},
      {.Id = 70,
       .Bezeichnung = "Klausuren",
       .Anzeigen = true,
       .Pruefungen = {{7001, "", "E 7001"}}}};
}

// Weekly hours from the catalogue: an advanced course (course mark 1) of D, E, F, L, GE counts 5,
// a basic course (mark 0) 3, of S 4. The standard plan gives 34 hours in every half-year:
// D, E, F, L and GE advanced, M, PH and SP basic.
const KursAngabe LK{true, "", ",1,"};
const KursAngabe GK{true, "", ",0,"};
const KursAngabe AUS{false, "", ",0,"};

SchuelerAngabe Stundenplan() {
  SchuelerAngabe a;
  for (const char* fach : {"D", "E", "F", "L", "GE"})
    a.Laufbahn.push_back({fach, "", {LK, LK, LK, LK, LK, LK}});
  for (const char* fach : {"M", "PH", "SP"})
    a.Laufbahn.push_back({fach, "", {GK, GK, GK, GK, GK, GK}});
  return a;
}

// Half-year 2 without SP: 34 and 31 hours, an average of 32.5.
SchuelerAngabe EinfuehrungsphaseZuWenig() {
  SchuelerAngabe a = Stundenplan();
  a.Laufbahn[7].Kurse[1] = AUS;
  return a;
}

// 35 hours in half-year 1 (S instead of SP) and 33 in half-year 2 (GE basic as well): exactly 34.
SchuelerAngabe EinfuehrungsphaseUngleich() {
  SchuelerAngabe a = Stundenplan();
  a.Laufbahn[4].Kurse[1] = GK;
  a.Laufbahn[7].Kurse[0] = AUS;
  a.Laufbahn[7].Kurse[1] = AUS;
  a.Laufbahn.push_back({"S", "", {GK, GK, AUS, AUS, AUS, AUS}});
  return a;
}

// Half-year 6 without SP: 34 + 32.5 = 66.5 in the qualification phase.
SchuelerAngabe QualifikationsphaseZuWenig() {
  SchuelerAngabe a = Stundenplan();
  a.Laufbahn[7].Kurse[5] = AUS;
  return a;
}

class Meldungen : public MitRegelwerk {
 protected:
  void SetUp() override {
    MitRegelwerk::SetUp();
    regelwerk::BlockSatz block = prueftest::Pruefblock();
    block.Versionen[0].Pruefliste = Meldelisten();
    Laden(block);
  }
};

struct TextZeile {
  std::string name;
  SchuelerAngabe (*laufbahn)();
  std::int32_t nummer;
  std::string erwartet;
};

void PrintTo(const TextZeile& z, std::ostream* os) {
  *os << z.nummer;
}

class Meldungstext : public Meldungen, public ::testing::WithParamInterface<TextZeile> {};

TEST_P(Meldungstext, Text) {
  const TextZeile& z = GetParam();
  const auto schueler = prueftest::Pruefling(z.laufbahn());
  EXPECT_EQ(Auswertung(*schueler).FehlerText(z.nummer), z.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Gespeichert, Meldungstext,
    ::testing::Values(TextZeile{"Fehler", Stundenplan, 5501, "E Fehler eins"},
                      TextZeile{"Warnung", Stundenplan, 5502, "W Warnung zwei"},
                      TextZeile{"AndereSondernummer", Stundenplan, 5506, "> 4 Sondertext vier"},
                      TextZeile{"SondertextOhneZiffern", Stundenplan, 5507, "> ohne Nummer"},
                      TextZeile{"PositionUeber50", Stundenplan, 5560, "E sechzig"},
                      TextZeile{"Listenmarke", Stundenplan, 5500, ""},
                      TextZeile{"HinterLetzterPruefung", Stundenplan, 5561, ""},
                      TextZeile{"Position99", Stundenplan, 5599, ""},
                      TextZeile{"NaechsteListe", Stundenplan, 5601, "E 5601"},
                      TextZeile{"UnbekannteListe", Stundenplan, 9901, ""},
                      TextZeile{"Negativ", Stundenplan, -5501, ""}),
    prueftest::ZeilenName{});

// The hours are recounted from the career when the message is asked for; 34 and 68 themselves
// are enough.
INSTANTIATE_TEST_SUITE_P(
    Stunden, Meldungstext,
    ::testing::Values(
        TextZeile{"EinfuehrungsphaseGenug", Stundenplan, 5503, ""},
        TextZeile{"EinfuehrungsphaseZuWenig", EinfuehrungsphaseZuWenig, 5503, kStundenEPH},
        TextZeile{"EinfuehrungsphaseGenau34", EinfuehrungsphaseUngleich, 5503, ""},
        TextZeile{"QualifikationsphaseGenau68", Stundenplan, 5504, ""},
        TextZeile{"QualifikationsphaseZuWenig", QualifikationsphaseZuWenig, 5504, kStundenQ},
        TextZeile{"QNichtVonEinfuehrungsphase", EinfuehrungsphaseZuWenig, 5504, ""},
        TextZeile{"EinfuehrungsphaseNichtVonQ", QualifikationsphaseZuWenig, 5503, ""}),
    prueftest::ZeilenName{});

// Recorded: the entry mark of 55, its numbers with one of the hidden list 60 among them and one
// whose position is above 50, then the entry mark and a number of 70, and a later number of 55.
// 5503 is the hours message of the introductory phase, empty for the standard plan.
constexpr const char* kErgebnisse = ",5500,5501,6001,5502,5503,5560,7000,7001,5504,";

TEST_F(Meldungen, FehlermengeJeListe) {
  const auto schueler = prueftest::Pruefling(Stundenplan());
  schueler->Basis.Fehlermenge = Menge::Aus(kErgebnisse);
  Auswertung auswertung(*schueler);
  // List 55 ends at the first number of the next shown list; the hidden list belongs to it.
  EXPECT_EQ(auswertung.Fehlermenge(55).Ausgeben(), ",5501,6001,5502,5503,5560,");
  EXPECT_EQ(auswertung.Fehlermenge(70).Ausgeben(), ",7001,");
  EXPECT_EQ(auswertung.Fehlermenge(56).Ausgeben(), ",");
  // Warnings by their first character; a built-in message whose text is empty counts as an error.
  EXPECT_EQ(auswertung.FehlermengeOhneWarnungen(55).Ausgeben(), ",5501,5503,5560,");
  EXPECT_EQ(auswertung.FehlermengeOhneWarnungen(56).Ausgeben(), ",");
  EXPECT_EQ(schueler->Basis.Fehlermenge.Ausgeben(), kErgebnisse);
}

// The whole set is handed out as the pupil's own, not as a copy.
TEST_F(Meldungen, AlleFehlerIstDieMengeDesSchuelers) {
  const auto schueler = prueftest::Pruefling(Stundenplan());
  schueler->Basis.Fehlermenge = Menge::Aus(kErgebnisse);
  Auswertung auswertung(*schueler);
  EXPECT_EQ(&auswertung.AlleFehler(), &schueler->Basis.Fehlermenge);
  EXPECT_EQ(&auswertung.Fehlermenge(), &schueler->Basis.Fehlermenge);
  auswertung.Fehlermenge().Entnehmen(5501);
  EXPECT_FALSE(schueler->Basis.Fehlermenge.Enthalten(5501));
  auswertung.FehlermengeLeeren();
  EXPECT_TRUE(schueler->Basis.Fehlermenge.Leer());
  EXPECT_EQ(auswertung.LiefereBeratungslehrerSatz(), "");
  EXPECT_EQ(auswertung.AbiSpracheVonBis(1), "");
}

TEST_F(Meldungen, OhneRegelwerkFehler) {
  const auto schueler = prueftest::SchuelerOhneVersion();
  schueler->Basis.Fehlermenge = Menge::Aus(kErgebnisse);
  Auswertung auswertung(*schueler);
  EXPECT_THROW(auswertung.FehlerText(5501), NilObjectException);
  EXPECT_THROW(auswertung.Fehlermenge(55), NilObjectException);
  EXPECT_THROW(auswertung.FehlermengeOhneWarnungen(55), NilObjectException);
  EXPECT_EQ(auswertung.AlleFehler().Ausgeben(), kErgebnisse);
}

}  // namespace
}  // namespace ziru
