// Tests of the Abitur subjects: their questions, filling them from the career, and the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "pupil/SchuelerTesthilfe.h"
#include "regulations/Datenstrom.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Fach;
using testhilfe::Geschrieben;

// The sample block's grades: "15" worth 15, "04" worth 4, "00" worth 0, "A" worth -1.
using AbiturFachTest = testhilfe::MitRegelwerk;
using AbiturdatenTest = testhilfe::MitRegelwerk;

// A new record has four empty subjects numbered 1 to 4, with only subject 4's oral exam scheduled,
// no learning achievement and no status, so it is not complete.
TEST_F(AbiturdatenTest, NeueAbiturdaten) {
  const Abiturdaten abi;
  for (std::int32_t i = 1; i <= 4; ++i) {
    const AbiturFach* fach = abi.LiefereAbiturfach(i);
    ASSERT_NE(fach, nullptr);
    EXPECT_EQ(fach->Nummer(), i);
    EXPECT_EQ(fach->Kuerzel, "");
    EXPECT_EQ(fach->NoteDurchschnitt, "");
    EXPECT_EQ(fach->Note132, "");
    EXPECT_EQ(fach->NoteSchriftlich, "");
    EXPECT_EQ(fach->NoteMuendlich, "");
    EXPECT_EQ(fach->angesetzt, i == 4);
    EXPECT_FALSE(fach->freiwillig);
    EXPECT_FALSE(fach->Vorhanden());
  }
  EXPECT_FALSE(abi.mitLernleistung);
  EXPECT_EQ(abi.Status, "");
  EXPECT_FALSE(abi.Abgeschlossen());
}

// Numbers outside 1 to 4 have no subject, and entering or clearing one changes none of the four.
TEST_F(AbiturdatenTest, NurDieNummernEinsBisVier) {
  Abiturdaten abi;
  const auto m = Fach("M", ",1,");
  for (const std::int32_t i : {-1, 0, 5}) {
    EXPECT_EQ(abi.LiefereAbiturfach(i), nullptr) << i;
    abi.FachEintragen(i, m.get());
    abi.LoescheAbiturfach(i);
  }
  // Had any out-of-range FachEintragen written through, one subject would now carry "M".
  for (std::int32_t i = 1; i <= 4; ++i)
    EXPECT_EQ(abi.LiefereAbiturfach(i)->Kuerzel, "") << i;
}

// Only grades of the block give points, and "A", though worth -1 in the block, gives 0 like the
// empty string, the unpadded "7" and free text.
TEST_F(AbiturFachTest, PunkteDerPruefungsnoten) {
  AbiturFach fach(1);
  fach.NoteSchriftlich = "15";
  fach.NoteMuendlich = "04";
  EXPECT_EQ(fach.PunkteSchriftlich(), 15);
  EXPECT_EQ(fach.PunkteMuendlich(), 4);
  for (const char* ohnePunkte : {"", "A", "7", "sehr gut"}) {
    fach.NoteSchriftlich = ohnePunkte;
    EXPECT_EQ(fach.PunkteSchriftlich(), 0) << ohnePunkte;
  }
}

// One subject's exam state, with the expected answers of NoteEingetragen and Abgeschlossen.
struct AbschlussFall {
  const char* name;
  std::int32_t Nummer;
  const char* schriftlich;
  const char* muendlich;
  bool angesetzt;
  bool freiwillig;
  bool eingetragen;
  bool abgeschlossen;
};

TEST_F(AbiturFachTest, NoteEingetragenUndAbgeschlossen) {
  // In subject 4 the oral grade counts as the entered grade; in subjects 1 to 3 only the written
  // grade does, so an oral grade alone enters nothing. A subject with a grade is complete unless a
  // scheduled or voluntary oral exam still lacks its grade.
  const AbschlussFall faelle[] = {
      {"MuendlichesFachMitMuendlicherNote", 4, "", "15", true, false, true, true},
      {"MuendlichesFachOhneNote", 4, "", "", true, false, false, false},
      {"SchriftlichOhneMuendlichePruefung", 2, "15", "", false, false, true, true},
      {"FreiwilligeMuendlicheFehlt", 2, "15", "", false, true, true, false},
      {"AngesetzteMuendlicheFehlt", 3, "04", "", true, false, true, false},
      {"SchriftlichUndMuendlich", 1, "04", "15", true, false, true, true},
      {"NurMuendlichInSchriftlichemFach", 1, "", "15", false, false, false, false},
      {"NurMuendlichAngesetzt", 3, "", "15", true, false, false, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    AbiturFach fach(f.Nummer);
    fach.NoteSchriftlich = f.schriftlich;
    fach.NoteMuendlich = f.muendlich;
    fach.angesetzt = f.angesetzt;
    fach.freiwillig = f.freiwillig;
    EXPECT_EQ(fach.NoteEingetragen(), f.eingetragen);
    EXPECT_EQ(fach.Abgeschlossen(), f.abgeschlossen);
  }
}

// Scheduling needs a written grade, and an entered oral grade blocks unscheduling. Subject 4's
// flag is never changed by this call, whether true or false is passed.
TEST_F(AbiturFachTest, SetzeMuendlichePruefung) {
  AbiturFach ohneSchriftlich(2);
  ohneSchriftlich.SetzeMuendlichePruefung(true);
  EXPECT_FALSE(ohneSchriftlich.angesetzt);

  AbiturFach mitSchriftlich(2);
  mitSchriftlich.NoteSchriftlich = "04";
  mitSchriftlich.SetzeMuendlichePruefung(true);
  EXPECT_TRUE(mitSchriftlich.angesetzt);
  mitSchriftlich.SetzeMuendlichePruefung(false);
  EXPECT_FALSE(mitSchriftlich.angesetzt);

  // Once the oral grade is in, the exam cannot be taken back.
  mitSchriftlich.SetzeMuendlichePruefung(true);
  mitSchriftlich.NoteMuendlich = "15";
  mitSchriftlich.SetzeMuendlichePruefung(false);
  EXPECT_TRUE(mitSchriftlich.angesetzt);

  AbiturFach viertes(4);
  viertes.SetzeMuendlichePruefung(false);
  EXPECT_TRUE(viertes.angesetzt);
  viertes.angesetzt = false;
  viertes.NoteSchriftlich = "15";
  viertes.SetzeMuendlichePruefung(true);
  EXPECT_FALSE(viertes.angesetzt);
}

// Dropping the voluntary exam also clears the oral grade, but not while an oral exam is scheduled,
// since the grade then belongs to that exam.
TEST_F(AbiturFachTest, SetzeFreiwilligePruefung) {
  AbiturFach fach(3);
  fach.freiwillig = true;
  fach.NoteMuendlich = "15";
  fach.SetzeFreiwilligePruefung(false);
  EXPECT_FALSE(fach.freiwillig);
  EXPECT_EQ(fach.NoteMuendlich, "");

  fach.angesetzt = true;
  fach.NoteMuendlich = "15";
  fach.SetzeFreiwilligePruefung(false);
  EXPECT_EQ(fach.NoteMuendlich, "15");
  fach.SetzeFreiwilligePruefung(true);
  EXPECT_TRUE(fach.freiwillig);
  EXPECT_TRUE(fach.WirdGeprueft());
}

// The deviation holds when written points and course average differ by 4 or more in either
// direction. 15 against 11 or 19 differs by 4, and against 11.25 or 18.75 by 3.75. Empty and "A"
// written grades count 0, and an empty average counts 0, so "04" against "" differs by 4 while two
// empty grades differ by 0.
TEST_F(AbiturFachTest, HatAbweichungAbVierPunkten) {
  struct Fall {
    const char* schriftlich;
    const char* durchschnitt;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"15", "11.5", false},  {"15", "11.25", false}, {"15", "11", true},    {"15", "19", true},
      {"15", "18.75", false}, {"", "4", true},        {"", "3.75", false},   {"", "", false},
      {"A", "4", true},       {"04", "", true},       {"04", "0.25", false},
  };
  for (const auto& f : faelle) {
    AbiturFach fach(1);
    fach.NoteSchriftlich = f.schriftlich;
    fach.NoteDurchschnitt = f.durchschnitt;
    EXPECT_EQ(fach.HatAbweichung(), f.erwartet)
        << "written '" << f.schriftlich << "', average '" << f.durchschnitt << "'";
  }
}

// FachEintragen takes the abbreviation, the average of the course grades of half-years 3 to 6 and
// the grade of half-year 6. Half-year 1's "15" stays out of the average.
TEST_F(AbiturdatenTest, FachEintragenUebernimmtDieLaufbahn) {
  Abiturdaten abi;
  // Average (15 + 4 + 0 + 0) / 4 from half-years 3 to 6; the course of half-year 6 is graded "A".
  const auto m =
      Fach("M", ",1,", {{.Note = "15"}, {}, {.Note = "15"}, {.Note = "04"}, {}, {.Note = "A"}});
  abi.FachEintragen(1, m.get());
  AbiturFach* fach = abi.LiefereAbiturfach(1);
  EXPECT_EQ(fach->Kuerzel, "M");
  EXPECT_EQ(fach->NoteDurchschnitt, "4.75");
  EXPECT_EQ(fach->Note132, "A");

  // The same subject again keeps the exam data.
  fach->NoteSchriftlich = "15";
  fach->angesetzt = true;
  fach->freiwillig = true;
  // Re-entering the same subject leaves the exam fields written above untouched.
  abi.FachEintragen(1, m.get());
  EXPECT_EQ(fach->NoteSchriftlich, "15");
  EXPECT_TRUE(fach->angesetzt);
  EXPECT_TRUE(fach->freiwillig);

  // Another subject clears them first.
  const auto d = Fach("D", ",1,", {{}, {}, {}, {}, {}, {.Note = "15"}});
  // Only half-year 6 is graded here, so the average is 15 / 4 = 3.75.
  abi.FachEintragen(1, d.get());
  EXPECT_EQ(fach->Kuerzel, "D");
  EXPECT_EQ(fach->NoteSchriftlich, "");
  EXPECT_FALSE(fach->angesetzt);
  EXPECT_FALSE(fach->freiwillig);
  EXPECT_EQ(fach->NoteDurchschnitt, "3.75");
  EXPECT_EQ(fach->Note132, "15");

  // No subject clears it; subject 4 keeps its oral exam.
  abi.FachEintragen(4, d.get());
  abi.LiefereAbiturfach(4)->NoteMuendlich = "04";
  // Entering no subject clears the abbreviation and the figures taken from the career.
  abi.FachEintragen(1, nullptr);
  // Clearing subject 4 wipes its abbreviation and oral grade but leaves it scheduled.
  abi.LoescheAbiturfach(4);
  EXPECT_EQ(fach->Kuerzel, "");
  EXPECT_EQ(fach->NoteDurchschnitt, "");
  EXPECT_EQ(fach->Note132, "");
  EXPECT_EQ(abi.LiefereAbiturfach(4)->Kuerzel, "");
  EXPECT_EQ(abi.LiefereAbiturfach(4)->NoteMuendlich, "");
  EXPECT_TRUE(abi.LiefereAbiturfach(4)->angesetzt);
}

// With the four subjects complete, registering the learning achievement sets every subject's copy
// of the flag and holds completion back until the achievement has a grade.
TEST_F(AbiturdatenTest, Lernleistung) {
  Abiturdaten abi;
  for (std::int32_t i = 1; i <= 4; ++i)
    abi.LiefereAbiturfach(i)->NoteSchriftlich = "15";
  abi.LiefereAbiturfach(4)->NoteMuendlich = "15";
  EXPECT_TRUE(abi.Abgeschlossen());

  abi.LernleistungAnmelden(true);
  for (std::int32_t i = 1; i <= 4; ++i)
    EXPECT_TRUE(abi.LiefereAbiturfach(i)->mitLernLeistung) << i;
  EXPECT_FALSE(abi.Abgeschlossen());
  abi.NoteLernleistung = "04";
  EXPECT_TRUE(abi.Abgeschlossen());
  EXPECT_EQ(abi.PunkteLernleistung(), 4);

  // Registering again keeps the grade, and deregistering clears the grade, the subjects' flags and
  // the points.
  abi.LernleistungAnmelden(true);
  EXPECT_EQ(abi.NoteLernleistung, "04");
  abi.LernleistungAnmelden(false);
  EXPECT_EQ(abi.NoteLernleistung, "");
  EXPECT_FALSE(abi.LiefereAbiturfach(2)->mitLernLeistung);
  EXPECT_EQ(abi.PunkteLernleistung(), 0);

  // Clearing a subject keeps its copy of the flag.
  abi.LernleistungAnmelden(true);
  abi.LoescheAbiturfach(2);
  EXPECT_TRUE(abi.LiefereAbiturfach(2)->mitLernLeistung);
}

// One subject's bytes: length-prefixed abbreviation, one byte each for scheduled and voluntary,
// then length-prefixed written and oral grades, so "M" is written as "\x01M".
std::string Eintrag(const std::string& kuerzel, bool angesetzt, bool freiwillig,
                    const std::string& schriftlich, const std::string& muendlich) {
  return static_cast<char>(kuerzel.size()) + kuerzel + (angesetzt ? "\x01"s : "\x00"s) +
         (freiwillig ? "\x01"s : "\x00"s) + static_cast<char>(schriftlich.size()) + schriftlich +
         static_cast<char>(muendlich.size()) + muendlich;
}

// The learning-achievement flag byte, then its length-prefixed grade.
const std::string kKopf = "\x01"s + "\x02"s + "04";  // learning achievement graded "04"

// The entry count takes two bytes, low byte first, here 4.
const std::string kVierFaecher = kKopf + "\x04\x00"s + Eintrag("M", true, false, "15", "04") +
                                 Eintrag("E", false, true, "04", "") +
                                 Eintrag("D", false, false, "", "") +
                                 Eintrag("GE", true, false, "", "15");

// Reading the four entries uses every byte, and writing the record back gives the same bytes.
TEST_F(AbiturdatenTest, LiestUndSchreibtDenSatz) {
  Datenstrom strom(kVierFaecher);
  const Abiturdaten abi(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_TRUE(abi.mitLernleistung);
  EXPECT_EQ(abi.NoteLernleistung, "04");
  const AbiturFach* m = abi.LiefereAbiturfach(1);
  EXPECT_EQ(m->Kuerzel, "M");
  EXPECT_TRUE(m->angesetzt);
  EXPECT_EQ(m->NoteSchriftlich, "15");
  EXPECT_EQ(m->NoteMuendlich, "04");
  EXPECT_EQ(m->Nummer(), 1);
  // Not stored: the flag copies stay as in a new subject.
  EXPECT_FALSE(m->mitLernLeistung);
  EXPECT_TRUE(abi.LiefereAbiturfach(2)->freiwillig);
  EXPECT_EQ(abi.LiefereAbiturfach(4)->Kuerzel, "GE");
  EXPECT_EQ(abi.LiefereAbiturfach(4)->Nummer(), 4);
  EXPECT_EQ(Geschrieben(abi), kVierFaecher);
}

// The count is rewritten to 5, and the original four entries are reused after it.
TEST_F(AbiturdatenTest, AnzahlDerEintraegeWirdBeachtet) {
  // A fifth entry is read and dropped; the byte after it is left for the next reader.
  const std::string fuenf = kKopf + "\x05\x00"s + kVierFaecher.substr(kKopf.size() + 2) +
                            Eintrag("PH", true, true, "15", "15") + "\x7E";
  Datenstrom strom(fuenf);
  const Abiturdaten abi(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  // The reader stops right after the fifth entry, so the marker byte is still unread.
  EXPECT_EQ(strom.LiesInt8(), 0x7E);
  EXPECT_EQ(abi.LiefereAbiturfach(4)->Kuerzel, "GE");
  // The dropped entry leaves no trace in the written record.
  EXPECT_EQ(Geschrieben(abi), kVierFaecher);

  // Two entries leave subjects 3 and 4 as new ones; none at all for a count of 0 or below.
  const std::string zwei =
      kKopf + "\x02\x00"s + Eintrag("M", false, false, "", "") + Eintrag("E", true, false, "", "");
  // Subject 3 stays unscheduled and subject 4 scheduled, as in a new record.
  Datenstrom strom2(zwei);
  const Abiturdaten abi2(strom2);
  EXPECT_TRUE(strom2.AmEnde());
  EXPECT_EQ(abi2.LiefereAbiturfach(2)->Kuerzel, "E");
  EXPECT_EQ(abi2.LiefereAbiturfach(3)->Kuerzel, "");
  EXPECT_FALSE(abi2.LiefereAbiturfach(3)->angesetzt);
  EXPECT_TRUE(abi2.LiefereAbiturfach(4)->angesetzt);

  // "\xFF\xFF" is read as a count below zero, and like 0 it reads no entry without flagging the
  // stream.
  for (const std::string& anzahl : {"\x00\x00"s, "\xFF\xFF"s}) {
    Datenstrom strom3(kKopf + anzahl);
    const Abiturdaten abi3(strom3);
    EXPECT_FALSE(strom3.Fehlerhaft());
    EXPECT_EQ(abi3.LiefereAbiturfach(1)->Kuerzel, "");
    EXPECT_TRUE(abi3.LiefereAbiturfach(4)->angesetzt);
  }
}

TEST_F(AbiturdatenTest, AbgeschnittenerSatzSchlaegtFehl) {
  // Each shortened form of the four-subject record is handed to the helper, which is named for
  // expecting a failure at every cut.
  ErwarteFehlerBeiJederKuerzung<Abiturdaten>(kVierFaecher);
}

// Clone copies status, flags and subjects into new subject objects, so later changes to the copy
// leave the original as it was.
TEST_F(AbiturdatenTest, CloneTeiltNichtsMitDemOriginal) {
  Abiturdaten abi;
  // Only half-year 5 is graded, giving the average 15 / 4 = 3.75 checked on the copy.
  const auto m = Fach("M", ",1,", {{}, {}, {.Note = "15"}});
  abi.FachEintragen(1, m.get());
  abi.LiefereAbiturfach(1)->NoteSchriftlich = "04";
  abi.LernleistungAnmelden(true);
  abi.Status = "bestanden";

  Abiturdaten kopie = abi.Clone();
  EXPECT_EQ(kopie.Status, "bestanden");
  EXPECT_TRUE(kopie.mitLernleistung);
  EXPECT_EQ(kopie.LiefereAbiturfach(1)->Kuerzel, "M");
  EXPECT_EQ(kopie.LiefereAbiturfach(1)->NoteDurchschnitt, "3.75");
  EXPECT_EQ(kopie.LiefereAbiturfach(1)->NoteSchriftlich, "04");
  // The copy keeps each subject's copy of the learning-achievement flag, here checked on subject
  // 3.
  EXPECT_TRUE(kopie.LiefereAbiturfach(3)->mitLernLeistung);
  EXPECT_NE(kopie.LiefereAbiturfach(1), abi.LiefereAbiturfach(1));

  kopie.LiefereAbiturfach(1)->NoteSchriftlich = "15";
  // Clearing the copy's subject 1 must leave the original's abbreviation and written grade in
  // place.
  kopie.LoescheAbiturfach(1);
  kopie.Status = "nicht bestanden";
  EXPECT_EQ(abi.LiefereAbiturfach(1)->Kuerzel, "M");
  EXPECT_EQ(abi.LiefereAbiturfach(1)->NoteSchriftlich, "04");
  EXPECT_EQ(abi.Status, "bestanden");
}

}  // namespace
}  // namespace ziru
