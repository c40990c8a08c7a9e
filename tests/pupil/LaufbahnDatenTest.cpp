// LaufbahnDatenTest: subjects filed in catalogue order, found, counted, removed, written and read.
#include "pupil/LaufbahnDaten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaufbahnFixture.h"
#include "regulations/Datenstrom.h"
#include "regulations/SatzTesthilfe.h"
#include "regulations/Satzbytes.h"

namespace ziru {
namespace {

using laufbahntest::GeladenerBlock;
using laufbahntest::Laufbahnblock;
using laufbahntest::NeuesFach;
using testhilfe::Bytes;
using testhilfe::Geschrieben;

// The codes of the entries in list order, joined by blanks.
std::string Reihenfolge(const LaufbahnDaten& l) {
  std::string text;
  for (std::int32_t i = 0; i <= l.FachdatenMax(); ++i)
    text += (i > 0 ? " " : "") + l.FachdatenZeigen(i)->Fachkuerzel;
  return text;
}

void Anfuegen(LaufbahnDaten& l, const std::vector<std::string>& codes) {
  for (const auto& code : codes)
    l.FachdatenAnfuegen(NeuesFach(code));
}

// --- Catalogue order (D, E, F, L, S, GE, M, PH, SP) -------------------------------------------

struct OrdnungsFall {
  const char* name;
  std::vector<std::string> codes;
  const char* ordnung;
};

class LaufbahnOrdnungTest : public ::testing::TestWithParam<OrdnungsFall> {
 protected:
  GeladenerBlock zBlock;
};

TEST_P(LaufbahnOrdnungTest, OrdnetNachDemKatalog) {
  LaufbahnDaten l;
  Anfuegen(l, GetParam().codes);
  EXPECT_EQ(Reihenfolge(l), GetParam().ordnung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LaufbahnOrdnungTest,
    ::testing::Values(
        OrdnungsFall{"Einzeln", {"M"}, "M"},
        OrdnungsFall{"Katalogordnung", {"M", "D", "GE"}, "D GE M"},
        OrdnungsFall{"Dazwischen", {"M", "D", "GE", "E"}, "D E GE M"},
        OrdnungsFall{"AmAnfang", {"PH", "SP", "D"}, "D PH SP"},
        OrdnungsFall{"UnbekanntesAmEnde", {"X", "D", "Y", "M"}, "D M X Y"},
        OrdnungsFall{"GleicherCodeDirektDahinter", {"D", "M", "D"}, "D D M"},
        // Both entries of a doubled code are passed: the new subject does not split them.
        OrdnungsFall{"DoppelterCodeBleibtBeisammen", {"D", "M", "D", "E"}, "D D E M"},
        // Codes compare byte-exact: "d" is not in the catalogue.
        OrdnungsFall{"GrossKleinschreibungZaehlt", {"d", "M"}, "M d"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaufbahnDatenTest, LeereLaufbahnOhneRegelwerk) {
  // The first subject needs no catalogue; an empty list answers every lookup.
  LaufbahnDaten l;
  EXPECT_EQ(l.FachdatenMax(), -1);
  EXPECT_EQ(l.FachdatenZeigen(0), nullptr);
  EXPECT_EQ(l.FindeMarkiertesFach(1), nullptr);
  EXPECT_EQ(l.FindeFachdatenNummer("D"), -1);
  EXPECT_EQ(l.SpracheVon("D"), -1);
  EXPECT_EQ(Geschrieben(l), Bytes({0xFF, 0xFF}));
}

// --- Finding, counting, removing --------------------------------------------------------------

class LaufbahnTest : public ::testing::Test {
 protected:
  GeladenerBlock zBlock;
  LaufbahnDaten zLaufbahn;
};

TEST_F(LaufbahnTest, FindetFaecherNachCodeUndMarke) {
  zLaufbahn.FachdatenAnfuegen(NeuesFach("M", ",1,"));
  zLaufbahn.FachdatenAnfuegen(NeuesFach("E", ",1,3,"));
  zLaufbahn.FachdatenAnfuegen(NeuesFach("D", ",4,"));

  ASSERT_NE(zLaufbahn.FindeMarkiertesFach(1), nullptr);
  EXPECT_EQ(zLaufbahn.FindeMarkiertesFach(1)->Fachkuerzel, "E");
  EXPECT_EQ(zLaufbahn.FindeMarkiertesFach(4)->Fachkuerzel, "D");
  EXPECT_EQ(zLaufbahn.FindeMarkiertesFach(2), nullptr);

  EXPECT_TRUE(zLaufbahn.FachSchonGewaehlt("M"));
  EXPECT_FALSE(zLaufbahn.FachSchonGewaehlt("m"));
  EXPECT_EQ(zLaufbahn.FindeFachdaten("M"), zLaufbahn.FachdatenZeigen(2));
  EXPECT_EQ(zLaufbahn.FindeFachdaten("PH"), nullptr);
  EXPECT_EQ(zLaufbahn.FindeFachdatenNummer("E"), 1);
  EXPECT_EQ(zLaufbahn.FindeFachdatenNummer("PH"), -1);
}

TEST_F(LaufbahnTest, LoeschenRuecktDieFolgendenNach) {
  Anfuegen(zLaufbahn, {"D", "E", "M"});
  zLaufbahn.FachdatenLoeschen(zLaufbahn.FindeFachdatenNummer("D"));
  EXPECT_EQ(Reihenfolge(zLaufbahn), "E M");
  zLaufbahn.FachdatenLoeschen(5);
  zLaufbahn.FachdatenLoeschen(-1);
  EXPECT_EQ(Reihenfolge(zLaufbahn), "E M");
}

TEST_F(LaufbahnTest, AlleLoeschenUebergehtKeinen) {
  for (const std::size_t anzahl : {1u, 2u, 5u}) {
    const std::vector<std::string> codes = {"D", "E", "F", "L", "M"};
    Anfuegen(zLaufbahn, std::vector<std::string>(codes.begin(), codes.begin() + anzahl));
    zLaufbahn.AlleFachdatenLoeschen();
    EXPECT_EQ(zLaufbahn.FachdatenMax(), -1) << anzahl << " subjects";
  }
}

TEST_F(LaufbahnTest, ZaehltFaecherEinerMenge) {
  Anfuegen(zLaufbahn, {"D", "E", "F", "M"});
  // F only in half-year 2, E only from half-year 3 on.
  FachDaten* f = zLaufbahn.FindeFachdaten("F");
  FachDaten* e = zLaufbahn.FindeFachdaten("E");
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    if (hj != 2) f->KursAus(hj);
    if (hj < 3) e->KursAus(hj);
  }
  const Menge sprachen = Menge::Aus(",E,F,L,");
  EXPECT_EQ(zLaufbahn.FachAnzahl(sprachen), 2);
  EXPECT_EQ(zLaufbahn.FachAnzahl1(sprachen), 1);
  // Only a subject taken in both half-years of the introductory phase counts here.
  EXPECT_EQ(zLaufbahn.FachAnzahl1und2(sprachen), 0);
  EXPECT_EQ(zLaufbahn.FachAnzahl1und2(Menge::Aus(",D,F,M,PH,")), 2);
  EXPECT_EQ(zLaufbahn.FachAnzahl(Menge()), 0);
}

TEST_F(LaufbahnTest, FehlstundenNurBelegterKurse) {
  Anfuegen(zLaufbahn, {"D", "M"});
  zLaufbahn.FindeFachdaten("D")->KursZeigen(2)->Fehl = 6;
  zLaufbahn.FindeFachdaten("M")->KursZeigen(2)->Fehl = 4;
  EXPECT_EQ(zLaufbahn.Fehlstunden(2), 10);
  zLaufbahn.FindeFachdaten("M")->KursAus(2);
  EXPECT_EQ(zLaufbahn.Fehlstunden(2), 6);
}

TEST_F(LaufbahnTest, SpracheVonBisDesErstenFachsMitDemCode) {
  Anfuegen(zLaufbahn, {"F", "M"});
  FachDaten* f = zLaufbahn.FindeFachdaten("F");
  for (const std::int32_t hj : {1, 5, 6})
    f->KursAus(hj);
  EXPECT_EQ(zLaufbahn.SpracheVon("F"), 2);
  EXPECT_EQ(zLaufbahn.SpracheBis("F"), 4);
  EXPECT_EQ(zLaufbahn.SpracheVon("L"), -1);
  EXPECT_EQ(zLaufbahn.SpracheBis("L"), -1);
}

// --- The record -------------------------------------------------------------------------------

// A subject record under a block of one half-year: code, the subject marks (none unless given, a
// Mengentext of one digit), one course taken.
std::string EinFach(const std::string& code, const std::string& fachmarken = ",") {
  return Bytes({static_cast<unsigned char>(code.size())}) + code +
         Bytes({static_cast<unsigned char>(fachmarken.size()), 0x00}) + fachmarken +
         Bytes({0x01, 0x00, 0x01, 0x00, 0x03, 0x00}) + ",0," + Bytes({0x00, 0x00, 0x00, 0x00});
}

TEST(LaufbahnSatzTest, LiestInKatalogordnungUndSchreibtSieZurueck) {
  const GeladenerBlock block(Laufbahnblock(1));
  // Stored as M, X, D: upper bound 2, then three subject records.
  const std::string gespeichert = Bytes({0x02, 0x00}) + EinFach("M") + EinFach("X") + EinFach("D");
  Datenstrom strom(gespeichert);
  const LaufbahnDaten l(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(Reihenfolge(l), "D M X");
  EXPECT_EQ(Geschrieben(l), Bytes({0x02, 0x00}) + EinFach("D") + EinFach("M") + EinFach("X"));
}

// Entries with the same code keep the order in which the record stores them, those of catalogue
// codes and those of codes it lacks, the empty code too: what the program writes reads back to the
// same career. (Each entry after the first went directly behind the first of its code, so three
// of one code changed places on every load and save, and with them the one found first.)
TEST(LaufbahnSatzTest, GleicheCodesBehaltenIhreFolge) {
  const GeladenerBlock block(Laufbahnblock(1));
  std::string gespeichert = Bytes({0x0A, 0x00});  // upper bound 10: eleven subjects
  for (const char* marke : {",1,", ",2,", ",3,"})
    gespeichert += EinFach("M", marke) + EinFach("", marke) + EinFach("D", marke) +
                   (marke[1] == '3' ? "" : EinFach("X", marke));
  Datenstrom strom(gespeichert);
  const LaufbahnDaten l(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  ASSERT_TRUE(strom.AmEnde());

  // D and M in catalogue order; the empty code and X, which the catalogue lacks, as stored.
  std::string geordnet = Bytes({0x0A, 0x00});
  for (const char* code : {"D", "M"})
    for (const char* marke : {",1,", ",2,", ",3,"})
      geordnet += EinFach(code, marke);
  geordnet += EinFach("", ",1,") + EinFach("X", ",1,") + EinFach("", ",2,") + EinFach("X", ",2,") +
              EinFach("", ",3,");
  EXPECT_EQ(Geschrieben(l), geordnet);
  EXPECT_EQ(l.FindeFachdaten("M")->Fachmarkierung.Ausgeben(), ",1,");

  Datenstrom wieder(geordnet);
  EXPECT_EQ(Geschrieben(LaufbahnDaten(wieder)), geordnet);
}

TEST(LaufbahnSatzTest, LeererSatzGibtLeereLaufbahn) {
  const GeladenerBlock block;
  Datenstrom strom(Bytes({0xFF, 0xFF}));
  const LaufbahnDaten l(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(l.FachdatenMax(), -1);
}

TEST(LaufbahnSatzTest, GehtByteGleichHinUndZurueck) {
  const GeladenerBlock block;
  LaufbahnDaten l;
  Anfuegen(l, {"M", "D", "S"});
  l.FindeFachdaten("M")->Fachmarkierung = Menge::Aus(",1,");
  l.FindeFachdaten("S")->KursZeigen(4)->Note = "05";
  l.FindeFachdaten("S")->KursAus(5);
  const std::string bytes = Geschrieben(l);

  Datenstrom strom(bytes);
  const LaufbahnDaten gelesen(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(Reihenfolge(gelesen), "D S M");
  EXPECT_EQ(Geschrieben(gelesen), bytes);
}

TEST(LaufbahnSatzTest, JederAbgeschnitteneSatzSchlaegtFehl) {
  const GeladenerBlock block(Laufbahnblock(1));
  testhilfe::ErwarteFehlerBeiJederKuerzung<LaufbahnDaten>(Bytes({0x01, 0x00}) + EinFach("M") +
                                                          EinFach("D"));
}

TEST(LaufbahnSatzTest, AbgeschnittenesFachWirdNichtAufgenommen) {
  const GeladenerBlock block(Laufbahnblock(1));
  const std::string ganz = EinFach("D");
  Datenstrom strom(Bytes({0x01, 0x00}) + EinFach("M") + ganz.substr(0, ganz.size() - 1));
  const LaufbahnDaten l(strom);
  EXPECT_TRUE(strom.Fehlerhaft());
  EXPECT_EQ(Reihenfolge(l), "M");
}

// --- A catalogue with fewer than six half-years -----------------------------------------------

TEST(LaufbahnKurzTest, FehlendeHalbjahreZaehlenAlsKeinKurs) {
  const GeladenerBlock block(Laufbahnblock(1));
  LaufbahnDaten l;
  Anfuegen(l, {"E", "F"});
  l.FindeFachdaten("F")->KursAus(1);
  const Menge sprachen = Menge::Aus(",E,F,");
  // F's half-year 2 does not exist, so F is taken in neither of the first two.
  EXPECT_EQ(l.FachAnzahl1(sprachen), 1);
  EXPECT_EQ(l.FachAnzahl1und2(sprachen), 0);
  EXPECT_EQ(l.Fehlstunden(2), 0);
  EXPECT_EQ(l.Fehlstunden(6), 0);
  EXPECT_EQ(l.SpracheVon("E"), 1);
  EXPECT_EQ(l.SpracheBis("E"), 1);
  EXPECT_EQ(l.SpracheVon("F"), -1);
}

}  // namespace
}  // namespace ziru
