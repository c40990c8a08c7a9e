// Tests of the regulations block's grade conversions and its fixed grade word tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "RegelwerkFixture.h"
#include "regulations/APODatei.h"

namespace ziru {
namespace {

using regelwerk::BlockSatz;

// Reads the block built from `satz` through the fixture; a missing block is recorded as a
// non-fatal failure, and callers use the returned pointer directly.
std::unique_ptr<APODatei> Gelesen(const BlockSatz& satz) {
  auto block = regelwerk::Lesen(satz);
  EXPECT_NE(block, nullptr);
  return block;
}

TEST(APODateiNotenTest, NotentexteInWertPunkteUndName) {
  // One row per input text holds the expected results of six lookups on the same block: -100 is
  // what NotenWert gives for a text that is no grade code, and OK is what NoteOK answers.
  struct Zeile {
    const char* Text;
    std::int32_t Wert;
    std::int32_t UeberNull;
    const char* Punkte;
    const char* NoteDerPunkte;
    const char* Name;
    bool OK;
  };
  // KleinerBlock's first grade system: "15" worth 15, "04" worth 4, "00" worth 0, "A" worth -1.
  const Zeile zeilen[] = {
      {"", -100, 0, "--", "", "--", true},
      {"15", 15, 15, "15", "15", "sehr gut plus", true},
      {"04", 4, 4, "04", "04", "ausreichend minus", true},
      // "4" names no grade, but as points it names the grade worth 4.
      {"4", -100, 0, "4", "04", "--", false},
      {"004", -100, 0, "004", " ", "--", false},
      {"00", 0, 0, "00", "00", "ungenügend", true},
      {"0", -100, 0, "0", "00", "--", false},
      // A grade without points stands for itself.
      {"A", -1, 0, "A", "A", "attestiert", true},
      {"-1", -100, 0, "-1", " ", "--", false},
      {"--", -100, 0, "--", "", "--", false},
      {"a", -100, 0, "a", " ", "--", false},
      {"sehr gut plus", -100, 0, "sehr gut plus", " ", "--", false},
  };
  // NotenwertUeberNull matches NotenWert in these rows except below zero: "A" is worth -1 but
  // gives 0, and a text that is no code gives 0 instead of -100.
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(std::string("\"") + z.Text + "\"");
    EXPECT_EQ(block->NotenWert(z.Text), z.Wert);
    EXPECT_EQ(block->NotenwertUeberNull(z.Text), z.UeberNull);
    // NotenPunkte writes a code's value as two digits and otherwise echoes the text, the empty
    // text becoming "--"; PunkteNote goes back, where "4" and "0" still find "04" and "00" but
    // "004", "-1" and "a" give a single blank.
    EXPECT_EQ(block->NotenPunkte(z.Text), z.Punkte);
    EXPECT_EQ(block->PunkteNote(z.Text), z.NoteDerPunkte);
    // Every text in the table that is no code, a grade's own full name included, has the name
    // "--".
    EXPECT_EQ(block->NotenName(z.Text), z.Name);
    EXPECT_EQ(block->NoteOK(z.Text), z.OK);
  }
}

TEST(APODateiNotenTest, NotenKuerzelUndWertNachName) {
  const auto block = Gelesen(regelwerk::KleinerBlock());
  // NotenMax is the highest index, 3 for the four grades, and NotenKuerzel gives "" for any index
  // outside 0 to 3, on either side.
  ASSERT_EQ(block->NotenMax(), 3);
  EXPECT_EQ(block->NotenKuerzel(0), "15");
  EXPECT_EQ(block->NotenKuerzel(3), "A");
  EXPECT_EQ(block->NotenKuerzel(4), "");
  EXPECT_EQ(block->NotenKuerzel(-1), "");

  // NotenNameWert searches full names rather than codes, and only among the block's grade list,
  // which holds the first grade system.
  EXPECT_EQ(block->NotenNameWert("attestiert"), -1);
  EXPECT_EQ(block->NotenNameWert("ausreichend minus"), 4);
  // A name of the second grade system is no grade of the conversions.
  EXPECT_EQ(block->NotenNameWert("sehr gut"), APODatei::kKeineNote);
  EXPECT_EQ(block->NotenNameWert(""), APODatei::kKeineNote);
}

// Grade system 0 holds two grades coded "X" and two worth 3. Lookups by code take the first "X"
// (worth 3, "erste"), written by NotenPunkte as "03". PunkteNote("03") gives "X", not "Y", because
// the first grade worth 3 wins, and PunkteNote("12") gives "X" as well, since the grade worth 12
// is also coded "X".
TEST(APODateiNotenTest, BeiGleichenKuerzelnOderWertenEntscheidetDieErsteNote) {
  BlockSatz satz;
  satz.Notensysteme = {
      {0, "doppelt", {{"X", "erste", 3}, {"X", "zweite", 12}, {"Y", "dritte", 3}}}};
  const auto block = Gelesen(satz);
  EXPECT_EQ(block->NotenWert("X"), 3);
  EXPECT_EQ(block->NotenName("X"), "erste");
  EXPECT_EQ(block->NotenPunkte("X"), "03");
  EXPECT_EQ(block->PunkteNote("03"), "X");
  EXPECT_EQ(block->PunkteNote("12"), "X");
  EXPECT_EQ(block->NotenPunkte("Y"), "03");
}

TEST(APODateiNotenTest, OhneNotenFindetKeinTextEineNote) {
  BlockSatz satz = regelwerk::KleinerBlock();
  satz.Notensysteme.clear();
  const auto block = Gelesen(satz);
  // With no grade system the grade list is empty: no text is a code, NotenPunkte still echoes its
  // text, PunkteNote gives " " for "15" but "" for "" and "--", and NoteOK accepts "" but not
  // "15".
  EXPECT_EQ(block->NotenMax(), -1);
  EXPECT_EQ(block->NotenWert("15"), APODatei::kKeineNote);
  EXPECT_EQ(block->NotenPunkte("15"), "15");
  EXPECT_EQ(block->PunkteNote("15"), " ");
  EXPECT_EQ(block->PunkteNote(""), "");
  EXPECT_EQ(block->PunkteNote("--"), "");
  EXPECT_TRUE(block->NoteOK(""));
  EXPECT_FALSE(block->NoteOK("15"));
  EXPECT_EQ(block->NotenKuerzel(0), "");
}

// WortNote words the first character and WortZehntel the last, so "2,7" gives "zwei" and "sieben"
// and a single digit such as "3" gives the same word twice; WortNote gives "" for 5 and 0 while
// WortZehntel words them, and a non-digit at an end gives "" for that side.
TEST(APODateiNotenTest, ZiffernInWorten) {
  struct Zeile {
    const char* Text;
    const char* Note;
    const char* Zehntel;
  };
  const Zeile zeilen[] = {
      {"3", "drei", "drei"},
      {"2,7", "zwei", "sieben"},
      {"4,0", "vier", "null"},
      {"1,5", "eins", "fünf"},
      {"5", "", "fünf"},
      {"0", "", "null"},
      {"", "", ""},
      {"x", "", ""},
      {"3,x", "drei", ""},
      // The last character of "9ü" is "ü", not a digit.
      {"9\xC3\xBC", "", ""},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Text);
    EXPECT_EQ(APODatei::WortNote(z.Text), z.Note);
    EXPECT_EQ(APODatei::WortZehntel(z.Text), z.Zehntel);
  }
}

// KopfnoteInZahl and KopfZahlInNote are inverse maps between the four names below and the digits 1
// to 4.
TEST(APODateiNotenTest, KopfnotenInZiffernUndZurueck) {
  struct Zeile {
    const char* Name;
    const char* Ziffer;
  };
  const Zeile zeilen[] = {
      {"sehr gut", "1"}, {"gut", "2"}, {"befriedigend", "3"}, {"unbefriedigend", "4"}};
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Name);
    EXPECT_EQ(APODatei::KopfnoteInZahl(z.Name), z.Ziffer);
    EXPECT_EQ(APODatei::KopfZahlInNote(z.Ziffer), z.Name);
  }
  // Everything else maps to "" both ways: names match exactly and case-sensitively ("Gut"),
  // "ausreichend" and "5" lie outside the four, and "01" is not taken as 1.
  for (const char* fremd : {"", "Gut", "ausreichend", "5", "0", "01"}) {
    SCOPED_TRACE(fremd);
    EXPECT_EQ(APODatei::KopfnoteInZahl(fremd), "");
    EXPECT_EQ(APODatei::KopfZahlInNote(fremd), "");
  }
}

}  // namespace
}  // namespace ziru
