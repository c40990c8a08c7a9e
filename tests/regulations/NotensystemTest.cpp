// Tests of the grade and grade-system records and the grade list operations.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "regulations/Datenstrom.h"
#include "regulations/Note.h"
#include "regulations/Notensystem.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

// Builds a grade on the heap behind a shared pointer, so a test can check that NoteZeigen hands
// back the very object it appended and not just an equal one.
std::shared_ptr<Note> NeueNote(std::string kuerzel, std::string bezeichnung, std::int32_t wert) {
  auto note = std::make_shared<Note>();
  note->Kuerzel = std::move(kuerzel);
  note->Bezeichnung = std::move(bezeichnung);
  note->Wert = wert;
  return note;
}

// Joins the Kuerzel of every grade from index 0 through NotenMax inclusive. Each pointer is
// dereferenced, so every index in that range must hold a grade. With one-letter Kuerzel the result
// spells the list order, e.g. "BCAD".
std::string KuerzelFolge(const Notensystem& system) {
  std::string folge;
  for (std::int32_t i = 0; i <= system.NotenMax(); ++i) {
    folge += system.NoteZeigen(i)->Kuerzel;
  }
  return folge;
}

// Grade system 1, "Punkte", with three grades (Kuerzel, Bezeichnung, Wert), the last one without
// points.
const std::string kPunkte = "\x01\x00"s + "\x06"s + "Punkte" +  // ID, Bezeichnung
                            "\x02\x00"s +                       // upper bound of the grades
                            "\x02"s + "15" + "\x0D"s + "sehr gut plus" + "\x0F\x00"s +  // 15
                            "\x02"s + "00" + "\x0B"s + "ungenügend" + "\x00\x00"s +     // 0
                            "\x01"s + "E" + "\x0C"s + "entschuldigt" + "\xFF\xFF"s;     // -1

TEST(NoteTest, LiestKuerzelBezeichnungWert) {
  // A negative Wert is read, and writing the grade again must give back exactly the input bytes,
  // so reading and writing undo each other.
  Datenstrom strom("\x01"s + "E" + "\x0C"s + "entschuldigt" + "\xFE\xFF"s);
  const Note note(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(note.Kuerzel, "E");
  EXPECT_EQ(note.Bezeichnung, "entschuldigt");
  EXPECT_EQ(note.Wert, -2);
  EXPECT_EQ(Geschrieben(note), strom.Daten());
}

TEST(NoteTest, AbgeschnittenerSatzSchlaegtFehl) {
  // The full grade record is passed to the helper; the test name states that a cut-off record must
  // leave the stream failed.
  ErwarteFehlerBeiJederKuerzung<Note>("\x02"s + "15" + "\x0D"s + "sehr gut plus" + "\x0F\x00"s);
}

TEST(NotensystemTest, LiestDieNotenInIhrerReihenfolge) {
  Datenstrom strom(kPunkte);
  const Notensystem system(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(system.ID, 1);
  EXPECT_EQ(system.Bezeichnung, "Punkte");
  // ASSERT stops the test here if fewer than three grades were read, before NoteZeigen(2) would be
  // dereferenced.
  ASSERT_EQ(system.NotenMax(), 2);
  EXPECT_EQ(*system.NoteZeigen(0), *NeueNote("15", "sehr gut plus", 15));
  EXPECT_EQ(*system.NoteZeigen(1), *NeueNote("00", "ungenügend", 0));
  EXPECT_EQ(*system.NoteZeigen(2), *NeueNote("E", "entschuldigt", -1));
  // Writing the system reproduces kPunkte byte for byte, so the grades are written in the order
  // they were read.
  EXPECT_EQ(Geschrieben(system), kPunkte);
}

TEST(NotensystemTest, OhneNotenIstDieObergrenzeMinusEins) {
  // A system made without grades has NotenMax() -1, i.e. NotenMax() + 1 = 0 grades, and writes
  // that bound. Reading the same bytes back gives the same empty state.
  const Notensystem leer(4, "leer");
  const std::string bytes = "\x04\x00"s + "\x04"s + "leer" + "\xFF\xFF"s;
  EXPECT_EQ(Geschrieben(leer), bytes);

  Datenstrom strom(bytes);
  const Notensystem gelesen(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(gelesen.NotenMax(), -1);
  // On an empty list even an empty Kuerzel is not found, and index 0 gives nullptr rather than
  // reading outside the list.
  EXPECT_FALSE(gelesen.NoteDoppelt(""));
  EXPECT_EQ(gelesen.NoteZeigen(0), nullptr);
}

TEST(NotensystemTest, ObergrenzeUnterMinusEinsGibtLeereListe) {
  Datenstrom strom("\x04\x00"s + "\x00"s + "\xF6\xFF"s);  // upper bound -10
  const Notensystem gelesen(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(gelesen.NotenMax(), -1);
  // A bound below -1 is taken as an empty list without failing the stream and is written back as
  // -1, so this record does not come back unchanged.
  EXPECT_EQ(Geschrieben(gelesen), "\x04\x00"s + "\x00"s + "\xFF\xFF"s);
}

TEST(NotensystemTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Notensystem>(kPunkte);
}

TEST(NotensystemTest, NoteZeigenGibtDieGeteilteNoteSelbst) {
  Notensystem system(1, "Punkte");
  const auto note = NeueNote("15", "sehr gut plus", 15);
  system.NoteAnfuegen(note);
  // NotenMax stays 0 after this, so the list still holds only the one grade.
  system.NoteAnfuegen(nullptr);  // no object leaves no hole in the list
  ASSERT_EQ(system.NotenMax(), 0);
  EXPECT_EQ(system.NoteZeigen(0), note);
  EXPECT_EQ(system.NoteZeigen(1), nullptr);
  // Indices past the end and below zero both give nullptr.
  EXPECT_EQ(system.NoteZeigen(-1), nullptr);
}

// The search matches the Kuerzel exactly, case included, and never the Bezeichnung: "b" and "zwei"
// are not found.
TEST(NotensystemTest, NoteDoppeltVergleichtDasKuerzelGenau) {
  Notensystem system(1, "Noten");
  system.NoteAnfuegen(NeueNote("A", "eins", 1));
  system.NoteAnfuegen(NeueNote("B", "zwei", 2));
  EXPECT_TRUE(system.NoteDoppelt("B"));
  EXPECT_FALSE(system.NoteDoppelt("b"));
  EXPECT_FALSE(system.NoteDoppelt("zwei"));
}

// One reordering case. ergebnis is the expected Kuerzel sequence afterwards; nach is not used when
// deleting.
struct Umordnung {
  const char* name;
  bool verschieben;  // else NoteLoeschen(von)
  std::int32_t von;
  std::int32_t nach;
  const char* ergebnis;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Umordnung& fall, std::ostream* os) {
  *os << fall.name;
}

class NotenUmordnenTest : public testing::TestWithParam<Umordnung> {};

TEST_P(NotenUmordnenTest, AufABCD) {
  // Each case starts from a fresh list A, B, C, D, with Kuerzel and Bezeichnung equal and Wert 0.
  Notensystem system(1, "Noten");
  for (const char* k : {"A", "B", "C", "D"})
    system.NoteAnfuegen(NeueNote(k, k, 0));
  const Umordnung& fall = GetParam();
  if (fall.verschieben) {
    system.NoteVerschieben(fall.von, fall.nach);
  } else {
    system.NoteLoeschen(fall.von);
  }
  EXPECT_EQ(KuerzelFolge(system), fall.ergebnis);
}

// Moving 0 to 2 takes A out of ABCD, leaving BCD, and inserts it at index 2, giving BCAD. Moving 3
// to 0 gives DABC. A source or target outside 0..3, or a delete at 4, leaves ABCD.
INSTANTIATE_TEST_SUITE_P(Faelle, NotenUmordnenTest,
                         testing::Values(Umordnung{"VorwaertsAnDieStelle", true, 0, 2, "BCAD"},
                                         Umordnung{"RueckwaertsAnDenAnfang", true, 3, 0, "DABC"},
                                         Umordnung{"AnDasEnde", true, 1, 3, "ACDB"},
                                         Umordnung{"AufSichSelbst", true, 2, 2, "ABCD"},
                                         Umordnung{"ZielHinterDemEnde", true, 0, 4, "ABCD"},
                                         Umordnung{"QuelleNegativ", true, -1, 0, "ABCD"},
                                         Umordnung{"LoeschenInDerMitte", false, 1, 0, "ACD"},
                                         Umordnung{"LoeschenAmEnde", false, 3, 0, "ABC"},
                                         Umordnung{"LoeschenHinterDemEnde", false, 4, 0, "ABCD"}),
                         [](const testing::TestParamInfo<Umordnung>& info) {
                           // The case names become test name suffixes, so each must be unique and
                           // a valid identifier.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ziru
