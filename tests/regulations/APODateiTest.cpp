// Tests of the regulations block: its record, the catalogue lists and what the reader derives.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RegelwerkFixture.h"
#include "Satzbytes.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Halbjahr.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Markierung.h"
#include "regulations/Note.h"
#include "regulations/Notensystem.h"

namespace ziru {
namespace {

using regelwerk::BlockSatz;
using regelwerk::MarkierungSatz;
using regelwerk::VersionSatz;
using testhilfe::Bytes;

// A small block spelt out from the record tables. Half-years and display styles are stored out
// of ID order, so the block written back has them swapped.
const std::string kKopf = Bytes({0x02, 0x00, 0xFF, 0xFF, 0x2C, 0x01, 0x04}) +
                          "S\xC3\xBC"
                          "d";
// Subject list with upper bound 1, so two entries, each a name, a code and two numbers; they give
// the Fach values the first test expects.
const std::string kFaecher = Bytes({0x01, 0x00, 0x07}) + "Deutsch" + Bytes({0x01}) + "D" +
                             Bytes({0x05, 0x03, 0x0A}) + "Mathematik" + Bytes({0x01}) + "M" +
                             Bytes({0x04, 0x02});
// Half-year 1 comes before half-year 0 in the record; its allowed subjects are a Menge record, a
// two-byte length followed by ",D,M,", while half-year 0 stores the empty set ",".
const std::string kHalbjahr1 =
    Bytes({0x01, 0x00, 0x06}) + "Erstes" + Bytes({0x02}) + "E1" + Bytes({0x05, 0x00}) + ",D,M,";
const std::string kHalbjahr0 =
    Bytes({0x00, 0x00, 0x05}) + "Sek I" + Bytes({0x02}) + "SI" + Bytes({0x01, 0x00}) + ",";
// Grade system 0 "Punkte" with grades "15" ("sehr gut", worth 15) and "A" ("attestiert", worth
// -1), as the first test checks.
const std::string kNoten = Bytes({0x00, 0x00, 0x00, 0x00, 0x06}) + "Punkte" +
                           Bytes({0x01, 0x00, 0x02}) + "15" + Bytes({0x08}) + "sehr gut" +
                           Bytes({0x0F, 0x00, 0x01}) + "A" + Bytes({0x0A}) + "attestiert" +
                           Bytes({0xFF, 0xFF});
// Style 5 "K": course cells only, character "K" in brackets, colour 190, 0, 0.
const std::string kStil5 =
    Bytes({0x05, 0x00, 0x01}) + "K" + Bytes({0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01}) + "K" +
    Bytes({0x00, 0x01, 0x00, 0x00, 0x01, 0xBE, 0x00, 0x00, 0x00, 0x00, 0x00});
// Style 1 "LK": a subject-mark style for subject cells, character "L", bold, white.
const std::string kStil1 =
    Bytes({0x01, 0x00, 0x02}) + "LK" + Bytes({0x01, 0x01, 0x01, 0x01}) + "L" +
    Bytes({0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00});
// Version 9 "V" whose only list entry is the base group "Fremdsprache neu" with L.
const std::string kVersionen = Bytes({0x00, 0x00, 0x09, 0x00, 0x01}) + "V" +
                               Bytes({0x00, 0x00, 0x01, 0x00, 0x10}) + "Fremdsprache neu" +
                               Bytes({0x03, 0x00}) + ",L," +
                               Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
// Header, subjects, the half-year bound 1 and both half-years, the grades, the style bound 1 and
// both styles, then the versions; Bytes({0x01, 0x00}) is each list's upper bound.
const std::string kBlock = kKopf + kFaecher + Bytes({0x01, 0x00}) + kHalbjahr1 + kHalbjahr0 +
                           kNoten + Bytes({0x01, 0x00}) + kStil5 + kStil1 + kVersionen;

// Writes the block with SpeichernLite into a fresh stream and returns its bytes, so round trips
// compare as strings.
std::string Geschrieben(const APODatei& block) {
  Datenstrom strom;
  block.SpeichernLite(strom);
  return strom.Daten();
}

// Same as the reader of the grade tests: a missing block is a non-fatal failure, and the pointer
// is handed back as it is.
std::unique_ptr<APODatei> Gelesen(const BlockSatz& satz) {
  auto block = regelwerk::Lesen(satz);
  EXPECT_NE(block, nullptr);
  return block;
}

TEST(APODateiTest, LiestHandgeschriebenenBlockFeldFuerFeld) {
  Datenstrom ein(kBlock);
  const auto block = APODatei::Lesen(ein);
  ASSERT_NE(block, nullptr);
  // AmEnde shows the reader consumed the whole record and nothing more.
  EXPECT_TRUE(ein.AmEnde());

  EXPECT_EQ(block->APODateiVersion, 2);
  EXPECT_EQ(block->APODateiRelease, -1);
  EXPECT_EQ(block->APOKennung, 300);
  EXPECT_EQ(block->APOLand, "Süd");

  // Max values are highest indices, so 1 means two entries; ASSERT keeps the indexed lookups below
  // from running past the list.
  ASSERT_EQ(block->FaecherMax(), 1);
  EXPECT_EQ(*block->FachZeigen(0), Fach("Deutsch", "D", 5, 3));
  EXPECT_EQ(*block->FachZeigen(1), Fach("Mathematik", "M", 4, 2));
  EXPECT_EQ(block->AlleFaecher().Ausgeben(), ",D,M,");

  // Stored as 1 then 0, the half-years are filed by ID, so index 0 holds ID 0 with its empty
  // subject set.
  ASSERT_EQ(block->HalbjahrMax(), 1);
  EXPECT_EQ(block->HalbjahrZeigen(0)->ID, 0);
  EXPECT_EQ(block->HalbjahrZeigen(0)->Bezeichnung, "Sek I");
  EXPECT_EQ(block->HalbjahrZeigen(0)->Kuerzel, "SI");
  EXPECT_TRUE(block->HalbjahrZeigen(0)->erlaubteFaecher.Leer());
  EXPECT_EQ(block->HalbjahrZeigen(1)->ID, 1);
  EXPECT_EQ(block->HalbjahrZeigen(1)->erlaubteFaecher.Ausgeben(), ",D,M,");

  ASSERT_EQ(block->NotensystemMax(), 0);
  EXPECT_EQ(block->NotensystemZeigen(0)->Bezeichnung, "Punkte");
  ASSERT_EQ(block->NotenMax(), 1);
  EXPECT_EQ(block->NoteZeigen(0)->Kuerzel, "15");
  EXPECT_EQ(block->NoteZeigen(0)->Bezeichnung, "sehr gut");
  EXPECT_EQ(block->NoteZeigen(0)->Wert, 15);
  EXPECT_EQ(block->NoteZeigen(1)->Wert, -1);

  // Styles were stored as 5 then 1; filed by ID, index 0 is style 1 "LK" and index 1 is style 5.
  ASSERT_EQ(block->MarkDarstellungMax(), 1);
  const auto lk = block->MarkDarstellungZeigen(0);
  EXPECT_EQ(lk->ID, 1);
  EXPECT_TRUE(lk->FachMarkierung);
  EXPECT_TRUE(lk->FachDarstellen);
  EXPECT_EQ(lk->FachZeichen, "L");
  EXPECT_TRUE(lk->fett);
  const auto k = block->MarkDarstellungZeigen(1);
  EXPECT_EQ(k->ID, 5);
  EXPECT_TRUE(k->KurseDarstellen);
  EXPECT_EQ(k->KursZeichen, "K");
  EXPECT_TRUE(k->geklammert);
  EXPECT_TRUE(k->FarbeAnzeigen);
  EXPECT_EQ(k->Farbe, (Farbe{190, 0, 0}));

  // One version, whose "Fremdsprache neu" set also becomes the block's AlleFremdsprachenNeu; with
  // no continued-language group, AlleFremdsprachenFort stays empty.
  ASSERT_EQ(block->APOMax(), 0);
  EXPECT_EQ(block->APOZeigen(0)->APOVersion, 9);
  EXPECT_EQ(block->APOZeigen(0)->APOFremdsprachenNeu().Ausgeben(), ",L,");
  EXPECT_EQ(block->AlleFremdsprachenNeu().Ausgeben(), ",L,");
  EXPECT_TRUE(block->AlleFremdsprachenFort().Leer());

  // Written back, half-years and display styles come out ascending by ID.
  EXPECT_EQ(Geschrieben(*block), kKopf + kFaecher + Bytes({0x01, 0x00}) + kHalbjahr0 + kHalbjahr1 +
                                     kNoten + Bytes({0x01, 0x00}) + kStil1 + kStil5 + kVersionen);
}

TEST(APODateiTest, BeispielblockGibtGeschriebenDieselbenBytes) {
  // The fixture's sample record is already in ID order, so reading and writing must give it back
  // byte for byte.
  const std::string bytes = regelwerk::Bytes(regelwerk::KleinerBlock());
  Datenstrom ein(bytes);
  const auto block = APODatei::Lesen(ein);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(ein.AmEnde());
  EXPECT_EQ(Geschrieben(*block), bytes);
}

// Every proper prefix, from 0 bytes up to one short of the whole, must yield no block and leave
// the stream in its error state; a partly read block is never handed out.
TEST(APODateiTest, AbgeschnittenerBlockWirdNichtGeliefert) {
  const std::string bytes = regelwerk::Bytes(regelwerk::KleinerBlock());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Datenstrom ein(bytes.substr(0, n));
    EXPECT_EQ(APODatei::Lesen(ein), nullptr) << "cut after " << n << " bytes";
    EXPECT_TRUE(ein.Fehlerhaft()) << "cut after " << n << " bytes";
  }
}

TEST(APODateiTest, LaesstDenStromHinterDemBlockStehen) {
  const std::string bytes = regelwerk::Bytes(regelwerk::KleinerBlock());
  // The block is followed by a further Kurztext, a length byte 6 and "weiter".
  Datenstrom ein(bytes + Bytes({0x06}) + "weiter");
  ASSERT_NE(APODatei::Lesen(ein), nullptr);
  // The reader stops exactly at the block's end, so whatever follows in the stream can still be
  // read.
  EXPECT_EQ(ein.Position(), bytes.size());
  EXPECT_EQ(ein.LiesKurztext(), "weiter");
}

TEST(APODateiTest, NegativeObergrenzeIstEineLeereListe) {
  BlockSatz satz;
  std::string bytes = regelwerk::Bytes(satz);
  // The subjects' upper bound, behind the three Int16 header fields and the empty Kurztext.
  bytes[7] = static_cast<char>(-5);
  Datenstrom ein(bytes);
  const auto block = APODatei::Lesen(ein);
  ASSERT_NE(block, nullptr);
  // A bound below -1 reads as an empty list and is written back as -1, so the bytes equal those of
  // the unchanged record.
  EXPECT_EQ(block->FaecherMax(), -1);
  EXPECT_EQ(block->AlleFaecher().Ausgeben(), ",");
  EXPECT_EQ(Geschrieben(*block), regelwerk::Bytes(satz));
}

// --- Lists filed by ascending ID --------------------------------------------------------------

struct IDFolge {
  // Name of the case, used by PrintTo and as the test name suffix.
  const char* Fall;
  // IDs in stored order; each one gives a half-year and a display style named "a", "b", "c" by
  // position.
  std::vector<int> Gespeichert;
  // The names of the elements, named by stored position "a", "b", ..., in list order.
  const char* Erwartet;
};

// Lets gtest print a row by its case name instead of dumping the struct's bytes.
void PrintTo(const IDFolge& zeile, std::ostream* os) {
  *os << zeile.Fall;
}

class NachIDGeordnetTest : public testing::TestWithParam<IDFolge> {};

// The block files both lists by ascending ID. For {2, 0, 1}, "a" has ID 2, "b" ID 0 and "c" ID 1,
// so the filed order is b, c, a, giving "bca".
TEST_P(NachIDGeordnetTest, HalbjahreUndDarstellungenStehenAufsteigendNachID) {
  BlockSatz satz;
  char name = 'a';
  for (const int id : GetParam().Gespeichert) {
    satz.Halbjahre.push_back({id, std::string(1, name), "", {}});
    satz.Darstellungen.push_back({.ID = id, .Bezeichnung = std::string(1, name)});
    ++name;
  }
  const auto block = Gelesen(satz);

  std::string halbjahre;
  // The loops run up to Max inclusive, since Max is the highest index.
  for (std::int32_t i = 0; i <= block->HalbjahrMax(); ++i)
    halbjahre += block->HalbjahrZeigen(i)->Bezeichnung;
  std::string darstellungen;
  for (std::int32_t i = 0; i <= block->MarkDarstellungMax(); ++i)
    darstellungen += block->MarkDarstellungZeigen(i)->Bezeichnung;
  EXPECT_EQ(halbjahre, GetParam().Erwartet);
  EXPECT_EQ(darstellungen, GetParam().Erwartet);

  // Written in that order, the block reads back unchanged.
  Datenstrom strom(Geschrieben(*block));
  const auto zweiter = APODatei::Lesen(strom);
  ASSERT_NE(zweiter, nullptr);
  EXPECT_EQ(Geschrieben(*zweiter), Geschrieben(*block));
}

// For {1, 0, 1} the order is b (0), then a and c (both 1) in stored order, giving "bac"; for {-1,
// 5, -2} it is c (-2), a (-1), b (5), giving "cab".
INSTANTIATE_TEST_SUITE_P(Zeilen, NachIDGeordnetTest,
                         testing::Values(IDFolge{"Vertauscht", {2, 0, 1}, "bca"},
                                         // Equal IDs keep their stored order.
                                         IDFolge{"GleicheIDsUmEineAndere", {1, 0, 1}, "bac"},
                                         IDFolge{"AlleGleich", {3, 3, 3}, "abc"},
                                         IDFolge{"Negative", {-1, 5, -2}, "cab"}),
                         [](const testing::TestParamInfo<IDFolge>& info) {
                           // The row's case name becomes the instance name, so each row shows by
                           // name in the results.
                           return std::string(info.param.Fall);
                         });

// --- Subjects ---------------------------------------------------------------------------------

BlockSatz VierFaecher() {
  // Four subjects that differ only in name and single-letter code, so the concatenated codes show
  // the list order.
  BlockSatz satz;
  satz.Faecher = {
      {"Alpha", "A", 5, 3}, {"Beta", "B", 5, 3}, {"Gamma", "C", 5, 3}, {"Delta", "D", 5, 3}};
  return satz;
}

std::string Kuerzel(const APODatei& block) {
  // Concatenates the codes of indices 0 to FaecherMax, for example "ABCD" before any move.
  std::string folge;
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i)
    folge += block.FachZeigen(i)->Kuerzel;
  return folge;
}

// Three subjects, two of them coded "D": FaecherMax counts both entries, AlleFaecher holds "D"
// once, and FachDoppelt matches codes case-sensitively.
TEST(APODateiTest, DoppeltesKuerzelStehtEinmalInAlleFaecher) {
  BlockSatz satz;
  satz.Faecher = {{"Deutsch", "D", 5, 3}, {"Mathe", "M", 5, 3}, {"Deutsch LK", "D", 6, 0}};
  const auto block = Gelesen(satz);

  EXPECT_EQ(block->FaecherMax(), 2);
  EXPECT_EQ(block->AlleFaecher().Ausgeben(), ",D,M,");
  EXPECT_TRUE(block->FachDoppelt("D"));
  EXPECT_FALSE(block->FachDoppelt("d"));
  EXPECT_FALSE(block->FachDoppelt("PH"));
}

TEST(APODateiTest, FachVerschiebenUndLoeschenLassenAlleFaecherStehen) {
  auto block = Gelesen(VierFaecher());

  // FachVerschieben takes the entry out and puts it back at the target index: moving A from 0 to 2
  // in ABCD gives BCAD, moving D from 3 to 0 gives DBCA, and a target of 4, past the highest index
  // 3, leaves the list as it is.
  block->FachVerschieben(0, 2);
  EXPECT_EQ(Kuerzel(*block), "BCAD");
  block->FachVerschieben(3, 0);
  EXPECT_EQ(Kuerzel(*block), "DBCA");
  block->FachVerschieben(0, 4);
  EXPECT_EQ(Kuerzel(*block), "DBCA");

  // Deleting index 1 removes B from the list, giving DCA, but AlleFaecher keeps all four codes;
  // index 3 now lies outside the three remaining entries.
  block->FachLoeschen(1);
  EXPECT_EQ(Kuerzel(*block), "DCA");
  EXPECT_EQ(block->AlleFaecher().Ausgeben(), ",A,B,C,D,");
  EXPECT_EQ(block->FachZeigen(3), nullptr);
}

TEST(APODateiTest, ZeigenAusserhalbDerListeGibtKeinObjekt) {
  const auto block = Gelesen(regelwerk::KleinerBlock());
  // -1 and 100 lie outside every list of the sample block, and each lookup gives no object there.
  for (const std::int32_t i : {-1, 100}) {
    EXPECT_EQ(block->FachZeigen(i), nullptr);
    EXPECT_EQ(block->HalbjahrZeigen(i), nullptr);
    EXPECT_EQ(block->NotensystemZeigen(i), nullptr);
    EXPECT_EQ(block->MarkDarstellungZeigen(i), nullptr);
    EXPECT_EQ(block->APOZeigen(i), nullptr);
    EXPECT_EQ(block->NoteZeigen(i), nullptr);
    EXPECT_EQ(block->AlleMarkierungZeigen(i), nullptr);
  }
  // The Doppelt checks test whether a list already holds an ID: half-year 6, grade system 1 and
  // style 5 exist in the sample block, while 7, 2 and 2 do not.
  EXPECT_TRUE(block->HalbjahrDoppelt(6));
  EXPECT_FALSE(block->HalbjahrDoppelt(7));
  EXPECT_TRUE(block->NotensystemDoppelt(1));
  EXPECT_FALSE(block->NotensystemDoppelt(2));
  EXPECT_TRUE(block->MarkDarstellungDoppelt(5));
  EXPECT_FALSE(block->MarkDarstellungDoppelt(2));
}

TEST(APODateiTest, HalbjahreInitUndLoeschen) {
  // After deleting index 0, HalbjahrMax is 5, so the sample block had seven half-years and the
  // next one, "Eph.1", moves up to index 0; HalbjahreInit then empties the list.
  auto block = Gelesen(regelwerk::KleinerBlock());
  block->HalbjahrLoeschen(0);
  EXPECT_EQ(block->HalbjahrMax(), 5);
  EXPECT_EQ(block->HalbjahrZeigen(0)->Kuerzel, "Eph.1");
  block->HalbjahreInit();
  EXPECT_EQ(block->HalbjahrMax(), -1);
}

// --- Languages of all versions ----------------------------------------------------------------

VersionSatz MitSprachen(int nummer, regelwerk::Elemente fort, regelwerk::Elemente neu) {
  // A version with a base group for each non-empty list, named with the reserved names that fill
  // the version's continued and new language sets.
  VersionSatz v;
  v.APOVersion = nummer;
  if (!fort.empty())
    v.Basisgruppen.push_back({.ID = 1, .Bezeichnung = "Fremdsprache fortgeführt", .Faecher = fort});
  if (!neu.empty())
    v.Basisgruppen.push_back({.ID = 2, .Bezeichnung = "Fremdsprache neu", .Faecher = neu});
  return v;
}

TEST(APODateiTest, SprachenAllerVersionenStehenJeEinmalInIhrerErstenFolge) {
  BlockSatz satz;
  satz.Versionen = {MitSprachen(1, {"E", "F", "L"}, {"S"}), MitSprachen(2, {}, {}),
                    MitSprachen(3, {"S", "E"}, {"F", "S", "I"})};
  const auto block = Gelesen(satz);

  EXPECT_EQ(block->AlleFremdsprachenFort().Ausgeben(), ",E,F,L,S,");
  EXPECT_EQ(block->AlleFremdsprachenNeu().Ausgeben(), ",S,F,I,");
  // The block's sets are its own: the versions' sets stay as they were.
  EXPECT_EQ(block->APOZeigen(0)->APOFremdsprachenFort().Ausgeben(), ",E,F,L,");
}

// Fifty versions of 5,000 languages each, every version repeating half of the one before: each
// language stands once, in the order of its first appearance. Merging each version into the block
// is linear in the sets' sizes (it used to search the block's whole text for every language: 20
// such versions took 34 s to load).
TEST(APODateiTest, VieleSprachenVielerVersionen) {
  // Version v brings 5000 codes starting at v · 2500, so each one repeats half of the one before
  // and the union is (50 + 1) · 5000 / 2 = 127,500 codes.
  constexpr int kAnzahlVersionen = 50;
  constexpr int kSprachen = 5000;
  BlockSatz satz;
  for (int v = 0; v < kAnzahlVersionen; ++v)
    satz.Versionen.push_back(regelwerk::VersionMitVielenSprachen(v, v * kSprachen / 2, kSprachen));
  const auto block = Gelesen(satz);

  const Menge& alle = block->AlleFremdsprachenFort();
  ASSERT_EQ(alle.Anzahl(), (kAnzahlVersionen + 1) * kSprachen / 2);
  // Element is 1-based while Sprachkuerzel counts from 0; the stride 997 samples the set, and the
  // last element is checked separately since the stride can skip it.
  for (std::int32_t i = 1; i <= alle.Anzahl(); i += 997)
    ASSERT_EQ(alle.Element(i), regelwerk::Sprachkuerzel(i - 1)) << i;
  EXPECT_EQ(alle.Element(alle.Anzahl()), regelwerk::Sprachkuerzel(alle.Anzahl() - 1));
}

// --- Grades of grade system 0 -----------------------------------------------------------------

TEST(APODateiTest, NotenlisteHaeltDieNotenDesErstenNotensystemsSelbst) {
  // The block's grade list holds the same pointers as grade system 0, so a grade changed through
  // one is changed in the other.
  auto block = Gelesen(regelwerk::KleinerBlock());

  const Notensystem* erstes = block->NotensystemZeigen(0);
  ASSERT_EQ(block->NotenMax(), erstes->NotenMax());
  for (std::int32_t i = 0; i <= block->NotenMax(); ++i) {
    EXPECT_EQ(block->NoteZeigen(i), erstes->NoteZeigen(i)) << "grade " << i;
  }
  // The grades stay with the block's list when their grade system goes.
  const auto ersteNote = block->NoteZeigen(0);
  // Deleting grade system 0 leaves the block's grade list untouched: index 0 still holds the same
  // object, with code "15".
  block->NotensystemLoeschen(0);
  EXPECT_EQ(block->NoteZeigen(0), ersteNote);
  EXPECT_EQ(block->NoteZeigen(0)->Kuerzel, "15");
}

TEST(APODateiTest, OhneNotensystemIstDieNotenlisteLeer) {
  BlockSatz satz = regelwerk::KleinerBlock();
  satz.Notensysteme.clear();
  // With no grade system the list is empty; a system 0 that holds no grades gives an empty list
  // too.
  const auto block = Gelesen(satz);
  EXPECT_EQ(block->NotenMax(), -1);
  EXPECT_EQ(block->NoteZeigen(0), nullptr);

  satz.Notensysteme = {{0, "leer", {}}};
  EXPECT_EQ(Gelesen(satz)->NotenMax(), -1);
}

// --- All-marks index --------------------------------------------------------------------------

MarkierungSatz Mark(int id, const char* name, bool fach) {
  // A mark record with ID, name and kind; the remaining fields keep their defaults.
  return {.ID = id, .Bezeichnung = name, .FachMarkierung = fach};
}

std::string Namen(const APODatei& block, std::int32_t max,
                  std::shared_ptr<Markierung> (APODatei::*zeigen)(std::int32_t) const) {
  std::string namen;
  for (std::int32_t i = 0; i <= max; ++i)
    namen += (block.*zeigen)(i)->Bezeichnung + " ";
  return namen;
}

// Across versions each mark ID is taken from the first version that has it: IDs 0, 1 and 5 come
// from version 1, so version 2 adds only 8 and 9, and its own marks 5 and 1 are skipped. The
// version without marks adds nothing.
TEST(APODateiTest, IndexNimmtJedeMarkennummerVonIhrerErstenVersion) {
  BlockSatz satz;
  VersionSatz v1;
  v1.Markierungen = {Mark(0, "1K0", false), Mark(1, "1F1", true), Mark(5, "1K5", false)};
  VersionSatz v2;
  v2.Markierungen = {Mark(8, "2K8", false), Mark(5, "2F5", true), Mark(9, "2F9", true),
                     Mark(1, "2K1", false)};
  VersionSatz ohneMarken;
  satz.Versionen = {v1, ohneMarken, v2};
  const auto block = Gelesen(satz);

  EXPECT_EQ(Namen(*block, block->AlleFachMarkierungMax(), &APODatei::AlleFachmarkierungZeigen),
            "1F1 2F9 ");
  EXPECT_EQ(Namen(*block, block->AlleKursMarkierungMax(), &APODatei::AlleKursMarkierungZeigen),
            "1K0 1K5 2K8 ");
  // Per version its subject marks, then its course marks.
  EXPECT_EQ(Namen(*block, block->AlleMarkierungMax(), &APODatei::AlleMarkierungZeigen),
            "1F1 1K0 1K5 2F9 2K8 ");
  // The index holds the versions' own marks.
  EXPECT_EQ(block->AlleFachmarkierungZeigen(0), block->APOZeigen(0)->MarkierungZeigen(1));
  EXPECT_EQ(block->AlleKursMarkierungZeigen(2), block->APOZeigen(2)->MarkierungZeigen(0));
}

// Within one version a subject mark with a given ID takes the place of a course mark with the same
// ID, even when stored after it, leaving the course index empty.
TEST(APODateiTest, ImIndexSchlaegtDieFachmarkierungDieKursmarkierungDerselbenVersion) {
  BlockSatz satz;
  VersionSatz v;
  v.Markierungen = {Mark(3, "kurs", false), Mark(3, "fach", true)};
  satz.Versionen = {v};
  const auto block = Gelesen(satz);

  EXPECT_EQ(Namen(*block, block->AlleMarkierungMax(), &APODatei::AlleMarkierungZeigen), "fach ");
  EXPECT_EQ(block->AlleKursMarkierungMax(), -1);
}

TEST(APODateiTest, OhneVersionenIstDerIndexLeer) {
  // An empty block has no versions, so every index and language set is empty.
  const auto block = Gelesen(BlockSatz{});
  EXPECT_EQ(block->APOMax(), -1);
  EXPECT_EQ(block->AlleFachMarkierungMax(), -1);
  EXPECT_EQ(block->AlleKursMarkierungMax(), -1);
  EXPECT_EQ(block->AlleMarkierungMax(), -1);
  EXPECT_TRUE(block->AlleFremdsprachenFort().Leer());
}

}  // namespace
}  // namespace ziru
