// Tests of the mark rules of a rule-set version: tests, follow-ups, blocking, clearing, lookups.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "RegelwerkFixture.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"
#include "regulations/Markierung.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

using regelwerk::Elemente;
using regelwerk::VersionSatz;

std::unique_ptr<APOGost> Gelesen(const VersionSatz& satz) {
  Datenstrom strom(regelwerk::Bytes(satz));
  auto version = std::make_unique<APOGost>(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  return version;
}

const Elemente kAlle = {"1", "2", "3", "4", "5", "6"};

// Course marks 0, 5 to 9, 11 and 10, then subject marks 1 to 4 and 10, in this record order.
//  - 5 and 6 block each other; 9 blocks itself.
//  - 5 brings 7 (half-years 3 to 6 only) and 8 (subject D only) along, and 7 brings 11: one level
//    deeper than 5. 99 in Folge names no mark. Clearing 5 takes 7 along; 5 replaces 0.
//  - Subject mark 1 brings 3 and 4 (subject M only), 3 brings 10. 1 and 2 block each other.
//  - Number 10 is a course mark first and a subject mark later in the record.
VersionSatz Markversion() {
  VersionSatz v;
  v.APOVersion = 1;
  v.APOName = "Marken";
  v.Fachgruppen = {{.ID = 1, .Bezeichnung = "Sprachen", .Faecher = {"D", "E"}}};
  v.Markierungen = {
      {.ID = 0, .Bezeichnung = "Grundkurs", .Faecher = {"D", "E", "M"}, .Halbjahre = kAlle},
      {.ID = 5,
       .Bezeichnung = "Klausurkurs",
       .Faecher = {"D", "E", "M"},
       .Halbjahre = {"1", "2", "3", "4"},
       .Folge = {"7", "8", "99"},
       .Blockade = {"6"},
       .loesch = {"7"},
       .Ueber = {"0"}},
      {.ID = 6,
       .Bezeichnung = "Zusatzkurs",
       .Faecher = {"D"},
       .Halbjahre = kAlle,
       .Blockade = {"5"}},
      {.ID = 7,
       .Bezeichnung = "Anrechnung",
       .Faecher = {"D", "E", "M"},
       .Halbjahre = {"3", "4", "5", "6"},
       .Folge = {"11"}},
      {.ID = 8, .Bezeichnung = "Muendlich", .Faecher = {"D"}, .Halbjahre = kAlle, .Ueber = {"6"}},
      {.ID = 9,
       .Bezeichnung = "Gesperrt",
       .Faecher = {"D", "E", "M"},
       .Halbjahre = kAlle,
       .Blockade = {"9"}},
      {.ID = 11, .Bezeichnung = "Vertiefung", .Faecher = {"D", "E", "M"}, .Halbjahre = kAlle},
      {.ID = 10, .Bezeichnung = "Kurs10", .Faecher = {"D"}, .Halbjahre = {"1"}, .Folge = {"4"}},
      {.ID = 1,
       .Bezeichnung = "LK1",
       .FachMarkierung = true,
       .Faecher = {"D", "E", "M"},
       .Folge = {"3", "4"},
       .Blockade = {"2"}},
      {.ID = 2,
       .Bezeichnung = "LK2",
       .FachMarkierung = true,
       .Faecher = {"D", "E"},
       .Blockade = {"1"}},
      {.ID = 3,
       .Bezeichnung = "Abi3",
       .FachMarkierung = true,
       .Faecher = {"D", "E", "M"},
       .Folge = {"10"}},
      {.ID = 4, .Bezeichnung = "Abi4", .FachMarkierung = true, .Faecher = {"M"}},
      {.ID = 10, .Bezeichnung = "Fach10", .FachMarkierung = true, .Faecher = {"M"}},
  };
  v.Marklisten = {
      {.ID = 3,
       .mark = 7,
       .Bezeichnung = "Anrechnung",
       .Regeln = {"(0,2>{3-4,1,[0],?})", "(0,1>{1-2,1,[0],?})"}},
  };
  return v;
}

class MarkregelnTest : public ::testing::Test {
 protected:
  std::unique_ptr<APOGost> apo = Gelesen(Markversion());
};

// --- Tests ------------------------------------------------------------------------------------

struct MoeglichFall {
  const char* name;
  std::int32_t mark;
  std::int32_t halbjahr;
  const char* fach;
  const char* marken;
  bool mitBlockade;   // the four-argument form
  bool ohneBlockade;  // the three-argument form
};

std::ostream& operator<<(std::ostream& os, const MoeglichFall& f) {
  return os << f.name;
}

class MarkierungMoeglichTest : public MarkregelnTest,
                               public ::testing::WithParamInterface<MoeglichFall> {};

TEST_P(MarkierungMoeglichTest, Faelle) {
  const MoeglichFall& f = GetParam();
  EXPECT_EQ(apo->MarkierungMoeglich(f.mark, f.halbjahr, f.fach, Menge::Aus(f.marken)),
            f.mitBlockade);
  EXPECT_EQ(apo->MarkierungMoeglich(f.mark, f.halbjahr, f.fach), f.ohneBlockade);
}

INSTANTIATE_TEST_SUITE_P(
    Markregeln, MarkierungMoeglichTest,
    ::testing::Values(
        MoeglichFall{"Erlaubt", 5, 3, "D", ",0,", true, true},
        MoeglichFall{"GesperrtDurchGesetzteMarke", 5, 3, "D", ",0,6,", false, true},
        MoeglichFall{"HalbjahrNichtErlaubt", 5, 5, "D", ",0,", false, false},
        MoeglichFall{"FachNichtErlaubt", 6, 3, "M", ",", false, false},
        MoeglichFall{"UnbekannteMarke", 42, 3, "D", ",", false, false},
        // Half-year numbers that the catalogue lacks are listed by no mark.
        MoeglichFall{"HalbjahrNull", 0, 0, "D", ",", false, false},
        MoeglichFall{"HalbjahrSieben", 0, 7, "D", ",", false, false},
        MoeglichFall{"HalbjahrNegativ", 0, -1, "D", ",", false, false},
        MoeglichFall{"SelbstsperrendeMarkeMitSichSelbst", 9, 1, "D", ",9,", false, true},
        // The first mark numbered 10 is the course mark, allowed for D in half-year 1 only.
        MoeglichFall{"ErsteMarkeDerNummerZaehlt", 10, 1, "D", ",", true, true},
        MoeglichFall{"SpaetereFachmarkeGleicherNummerZaehltNicht", 10, 1, "M", ",", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkregelnTest, ZweiArgumentFormFragtNurDasHalbjahr) {
  EXPECT_TRUE(apo->MarkierungMoeglich(6, 5));
  EXPECT_FALSE(apo->MarkierungMoeglich(5, 5));
  EXPECT_FALSE(apo->MarkierungMoeglich(42, 1));
  EXPECT_FALSE(apo->MarkierungMoeglich(0, 7));
}

TEST_F(MarkregelnTest, FachmarkenIgnorierenHalbjahre) {
  // Subject mark 3 lists no half-year and is possible all the same.
  EXPECT_TRUE(apo->FachMarkierungMoeglich(3, "D", Menge()));
  EXPECT_FALSE(apo->FachMarkierungMoeglich(2, "D", Menge::Aus(",1,")));
  EXPECT_FALSE(apo->FachMarkierungMoeglich(2, "M", Menge()));
  // A course mark is no subject mark, whatever its rules allow.
  EXPECT_FALSE(apo->FachMarkierungMoeglich(0, "D", Menge()));
  // Number 10: the subject mark is found in the subject-mark list, though a course mark with
  // that number comes first among all marks.
  EXPECT_TRUE(apo->FachMarkierungMoeglich(10, "M", Menge()));
  ASSERT_NE(apo->FachMarkierungSuchen(10), nullptr);
  EXPECT_EQ(apo->FachMarkierungSuchen(10)->Bezeichnung, "Fach10");
  EXPECT_EQ(apo->FachMarkierungSuchen(5), nullptr);
  EXPECT_FALSE(apo->IstFachmarkierung(10));
  EXPECT_TRUE(apo->IstFachmarkierung(1));
  EXPECT_FALSE(apo->IstFachmarkierung(42));
}

// --- Follow-ups -------------------------------------------------------------------------------

struct FolgeFall {
  const char* name;
  std::int32_t mark;
  const char* fach;
  std::int32_t halbjahr;
  const char* erwartet;
};

std::ostream& operator<<(std::ostream& os, const FolgeFall& f) {
  return os << f.name;
}

class FolgeMarkTest : public MarkregelnTest, public ::testing::WithParamInterface<FolgeFall> {};

TEST_P(FolgeMarkTest, Faelle) {
  const FolgeFall& f = GetParam();
  EXPECT_EQ(apo->FolgeMark(f.mark, f.fach, f.halbjahr).Ausgeben(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Markregeln, FolgeMarkTest,
                         ::testing::Values(
                             // 11 follows from 7, not directly from 5; 99 names no mark.
                             FolgeFall{"NurEineStufe", 5, "D", 3, ",7,8,"},
                             FolgeFall{"FolgeNichtImHalbjahr", 5, "D", 1, ",8,"},
                             FolgeFall{"FolgeNichtFuerDasFach", 5, "E", 3, ",7,"},
                             FolgeFall{"FolgeDerFolge", 7, "D", 3, ",11,"},
                             FolgeFall{"UnbekannteMarke", 42, "D", 3, ","}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkregelnTest, FolgeMarkZuMengeBeginntMitNull) {
  // In record order: 5 brings 7 and 8, 7 brings 11; 42 names no mark and adds nothing.
  EXPECT_EQ(apo->FolgeMarkZuMenge(Menge::Aus(",7,42,5,"), "D", 3).Ausgeben(), ",0,7,8,11,");
  EXPECT_EQ(apo->FolgeMarkZuMenge(Menge(), "D", 3).Ausgeben(), ",0,");
}

TEST_F(MarkregelnTest, FachfolgenNurAusFachmarken) {
  EXPECT_EQ(apo->FolgeFachMark(1, "D").Ausgeben(), ",3,");
  EXPECT_EQ(apo->FolgeFachMark(1, "M").Ausgeben(), ",3,4,");
  // The Folge set is that of the first mark 10, the course mark; only subject marks follow.
  EXPECT_EQ(apo->FolgeFachMark(10, "M").Ausgeben(), ",4,");
  // Course mark 5 names course marks only.
  EXPECT_EQ(apo->FolgeFachMark(5, "D").Ausgeben(), ",");
  EXPECT_EQ(apo->FolgeFachMark(42, "D").Ausgeben(), ",");
  // Of the set only the subject marks count (course mark 5 adds nothing), and no '0' is added.
  EXPECT_EQ(apo->FolgeFachMarkZuMenge(Menge::Aus(",3,1,5,0,"), "M").Ausgeben(), ",3,4,10,");
  EXPECT_EQ(apo->FolgeFachMarkZuMenge(Menge(), "M").Ausgeben(), ",");
}

// --- Blocking ---------------------------------------------------------------------------------

struct BlockadeFall {
  const char* name;
  const char* vorher;
  const char* nachher;
};

std::ostream& operator<<(std::ostream& os, const BlockadeFall& f) {
  return os << f.name;
}

class BlockadenTest : public MarkregelnTest, public ::testing::WithParamInterface<BlockadeFall> {};

TEST_P(BlockadenTest, Faelle) {
  Menge marken = Menge::Aus(GetParam().vorher);
  apo->BlockadenEntfernen(marken);
  EXPECT_EQ(marken.Ausgeben(), GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(Markregeln, BlockadenTest,
                         ::testing::Values(
                             // 5 is tested first and goes; 6 then sees a set without 5 and stays.
                             BlockadeFall{"GegenseitigBleibtDieSpaetere", ",5,6,", ",6,"},
                             BlockadeFall{"FachmarkenEbenso", ",2,1,", ",2,"},
                             BlockadeFall{"SelbstsperrendeBleibtNie", ",9,0,", ",0,"},
                             BlockadeFall{"UnbekannteNummerBleibt", ",42,0,", ",42,0,"},
                             BlockadeFall{"OhneGegenspielerBleibt", ",6,8,", ",6,8,"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Setting and clearing, as a subject's career does them ------------------------------------

TEST_F(MarkregelnTest, SetzenBringtFolgenMitUndErsetzt) {
  Menge kurs = Menge::Aus(",0,");
  ASSERT_TRUE(apo->MarkierungMoeglich(5, 3, "D", kurs));
  kurs.Einfuegen(5);
  kurs.MengeEinfuegen(apo->FolgeMark(5, "D", 3));
  kurs.MengeEntnehmen(apo->MarkUeber(5));
  apo->BlockadenEntfernen(kurs);
  EXPECT_EQ(kurs.Ausgeben(), ",5,7,8,");
}

TEST_F(MarkregelnTest, SetzenEntferntGesperrteMarken) {
  // Of 5 and 6 the later one stays; 5 is blocked then until mark 8, which supersedes 6, is set.
  Menge kurs = Menge::Aus(",0,5,6,");
  apo->BlockadenEntfernen(kurs);
  EXPECT_EQ(kurs.Ausgeben(), ",0,6,");
  EXPECT_FALSE(apo->MarkierungMoeglich(5, 3, "D", kurs));
  kurs.Einfuegen(8);
  kurs.MengeEntnehmen(apo->MarkUeber(8));
  EXPECT_TRUE(apo->MarkierungMoeglich(5, 3, "D", kurs));
}

TEST_F(MarkregelnTest, LoeschenNimmtAndereMitUndStelltNullWiederHer) {
  Menge kurs = Menge::Aus(",5,7,8,");
  kurs.Entnehmen(5);
  kurs.MengeEntnehmen(apo->MarkLoesch(5));
  kurs.MengeEinfuegen(apo->FolgeMarkZuMenge(kurs, "D", 3));
  apo->BlockadenEntfernen(kurs);
  EXPECT_EQ(kurs.Ausgeben(), ",8,0,");
}

TEST_F(MarkregelnTest, LoeschUndUeberSindDieEigenenMengenDerMarke) {
  EXPECT_EQ(&apo->MarkLoesch(5), &apo->MarkierungSuchen(5)->loesch);
  EXPECT_EQ(&apo->MarkUeber(5), &apo->MarkierungSuchen(5)->Ueber);
  EXPECT_TRUE(apo->MarkLoesch(42).Leer());
  EXPECT_TRUE(apo->MarkUeber(42).Leer());
  // In record order: 5 before 8.
  EXPECT_EQ(apo->MarkMengeUeber(Menge::Aus(",8,5,42,")).Ausgeben(), ",0,6,");
}

// --- Sets of possible marks -------------------------------------------------------------------

TEST_F(MarkregelnTest, MoeglicheMarkenInSatzreihenfolge) {
  // 6 is blocked by 5; 10 is not allowed in half-year 3; subject marks list no half-year.
  EXPECT_EQ(apo->MoeglicheMarkierungen(3, "D", Menge::Aus(",5,")).Ausgeben(), ",0,5,7,8,9,11,");
  EXPECT_EQ(apo->MoeglicheMarkierungen(7, "D", Menge()).Ausgeben(), ",");
  EXPECT_EQ(apo->MoeglicheFachmarkierungen("D", Menge::Aus(",1,")).Ausgeben(), ",1,3,");
  EXPECT_EQ(apo->MoeglicheFachmarkierungen("M", Menge()).Ausgeben(), ",1,3,4,10,");
  EXPECT_EQ(apo->HalbjahrMark(1).Ausgeben(), ",0,5,6,8,9,11,10,");
  EXPECT_EQ(apo->HalbjahrMark(0).Ausgeben(), ",");
  EXPECT_EQ(apo->HalbjahrMark(7).Ausgeben(), ",");
}

// --- Lookups ----------------------------------------------------------------------------------

TEST_F(MarkregelnTest, MarkIDSuchenVergleichtGenau) {
  EXPECT_EQ(apo->MarkIDSuchen("Klausurkurs"), 5);
  EXPECT_EQ(apo->MarkIDSuchen("Fach10"), 10);
  EXPECT_EQ(apo->MarkIDSuchen("klausurkurs"), 0);
  EXPECT_EQ(apo->MarkIDSuchen(""), 0);
  // Only MarkIDFinden tells a missing name from mark 0.
  EXPECT_EQ(apo->MarkIDFinden("Klausurkurs"), 5);
  EXPECT_EQ(apo->MarkIDFinden("Grundkurs"), 0);
  EXPECT_EQ(apo->MarkIDFinden("klausurkurs"), std::nullopt);
}

TEST_F(MarkregelnTest, MarkListeZeigenByIDSetztJedesMalZurueck) {
  MarkListe* liste = apo->MarkListeZeigenByID(3);
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->MarkElementMax(), 1);
  liste->MarkElementZeigen(0)->IstErledigt();
  liste->MarkElementZeigen(1)->IstErledigt();

  EXPECT_EQ(apo->MarkListeZeigenByID(3), liste);
  EXPECT_FALSE(liste->MarkElementZeigen(0)->Erledigt());
  EXPECT_FALSE(liste->MarkElementZeigen(1)->Erledigt());
  EXPECT_EQ(apo->MarkListeZeigenByID(7), nullptr);
}

TEST(MarkregelnOhneMarkenTest, AllesFalschUndLeer) {
  const auto apo = Gelesen(VersionSatz{.APOVersion = 2, .APOName = "Leer"});
  EXPECT_FALSE(apo->MarkierungMoeglich(0, 1, "D", Menge()));
  EXPECT_FALSE(apo->MarkierungMoeglich(0, 1, "D"));
  EXPECT_FALSE(apo->MarkierungMoeglich(0, 1));
  EXPECT_FALSE(apo->FachMarkierungMoeglich(0, "D", Menge()));
  EXPECT_FALSE(apo->IstFachmarkierung(0));
  EXPECT_EQ(apo->FachMarkierungSuchen(0), nullptr);
  EXPECT_TRUE(apo->FolgeMark(0, "D", 1).Leer());
  EXPECT_TRUE(apo->FolgeFachMark(0, "D").Leer());
  EXPECT_TRUE(apo->FolgeFachMarkZuMenge(Menge::Aus(",0,"), "D").Leer());
  EXPECT_EQ(apo->FolgeMarkZuMenge(Menge::Aus(",0,"), "D", 1).Ausgeben(), ",0,");
  EXPECT_TRUE(apo->HalbjahrMark(1).Leer());
  EXPECT_TRUE(apo->MarkMengeUeber(Menge::Aus(",0,")).Leer());
  EXPECT_TRUE(apo->MoeglicheMarkierungen(1, "D", Menge()).Leer());
  EXPECT_TRUE(apo->MoeglicheFachmarkierungen("D", Menge()).Leer());
  EXPECT_TRUE(apo->MarkLoesch(0).Leer());
  EXPECT_TRUE(apo->MarkUeber(0).Leer());
  EXPECT_EQ(apo->MarkIDSuchen("Grundkurs"), 0);
  EXPECT_EQ(apo->MarkIDFinden("Grundkurs"), std::nullopt);
  EXPECT_EQ(apo->MarkListeZeigenByID(0), nullptr);
}

}  // namespace
}  // namespace ziru
