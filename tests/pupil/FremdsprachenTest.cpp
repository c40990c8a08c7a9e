// Tests of the pupil's foreign languages and their records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pupil/Fremdsprachen.h"
#include "pupil/SchuelerTesthilfe.h"
#include "pupil/SprachKurs.h"
#include "regulations/Datenstrom.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

using SprachKursTest = testhilfe::MitRegelwerk;
using FremdsprachenTest = testhilfe::MitRegelwerk;

// English from class 5, continued into half-year 2, with every text field filled.
const std::string kEnglisch = "\x01"s + "E" +       // Fach
                              "\x05\x00"s +         // Von
                              "\x0C\x00"s +         // Bis: half-year 2
                              "\x02"s + "15" +      // Note
                              "\x0A\x00"s +         // SIBis
                              "\x02"s + "04" +      // SINote
                              "\x01"s +             // manuell
                              "\x02"s + "B2" +      // GeR
                              "\x07"s + "Latinum";  // Sonstiges

// Spanish, begun in the upper school (a newly begun language of the sample block).
const std::string kSpanisch = "\x01"s + "S" + "\x0B\x00"s + "\x0B\x00"s + "\x00"s + "\x00\x00"s +
                              "\x00"s + "\x00"s + "\x00"s + "\x00"s;

// Reads the whole English record with no error and the stream at its end, so every byte was used.
// IstSINote and IstNeueSprache are not in the record; they are derived while reading, from the
// stored fields. Writing the course back must give the same bytes.
TEST_F(SprachKursTest, LiestDenSatzUndLeitetDieNichtGespeichertenWerteAb) {
  Datenstrom strom(kEnglisch);
  const SprachKurs e(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(e.Fach, "E");
  EXPECT_EQ(e.Von, 5);
  EXPECT_EQ(e.Bis, 12);
  EXPECT_EQ(e.Note, "15");
  EXPECT_EQ(e.SIBis, 10);
  EXPECT_EQ(e.SINote, "04");
  EXPECT_TRUE(e.manuell);
  EXPECT_EQ(e.GeR, "B2");
  EXPECT_EQ(e.Sonstiges, "Latinum");
  EXPECT_FALSE(e.IstSINote);  // Bis lies in the upper school
  EXPECT_FALSE(e.IstNeueSprache);
  EXPECT_EQ(Geschrieben(e), kEnglisch);

  // The Spanish record comes out with IstNeueSprache true from its stored fields alone, and it
  // also writes back byte for byte.
  Datenstrom strom2(kSpanisch);
  const SprachKurs s(strom2);
  EXPECT_TRUE(s.IstNeueSprache);
  EXPECT_EQ(Geschrieben(s), kSpanisch);
}

// IstSINote is derived when a record is read, so the course is written and read back to see the
// flag that Bis 10 produces.
TEST_F(SprachKursTest, IstSINoteHaengtAnBisZehn) {
  SprachKurs f("F");
  f.Bis = 10;
  Datenstrom strom(Geschrieben(f));
  EXPECT_TRUE(SprachKurs(strom).IstSINote);
}

// A copy of the English record cut short anywhere must make the read fail.
TEST_F(SprachKursTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<SprachKurs>(kEnglisch);
}

// A course built from a code alone leaves Von, Bis and SIBis at 0 and all four class texts empty.
// IstSINote starts true, IstNeueSprache false and manuell false, even for L.
TEST_F(SprachKursTest, NeueSpracheHatNichtsGesetzt) {
  const SprachKurs l("L");
  EXPECT_EQ(l.Von, 0);
  EXPECT_EQ(l.Bis, 0);
  EXPECT_EQ(l.SIBis, 0);
  EXPECT_EQ(l.VonKlasse(), "");
  EXPECT_EQ(l.BisKlasse(), "");
  EXPECT_EQ(l.VonKlasseKurz(), "");
  EXPECT_EQ(l.BisKlasseKurz(), "");
  EXPECT_TRUE(l.IstSINote);
  EXPECT_FALSE(l.IstNeueSprache);
  EXPECT_FALSE(l.manuell);
}

// One row of the class-text table: Von and SIBis going in, and the four texts expected from them.
struct KlassenFall {
  const char* name;
  std::int32_t Von;
  std::int32_t SIBis;
  const char* VonKlasse;
  const char* VonKlasseKurz;
  const char* BisKlasse;
  const char* BisKlasseKurz;
};

TEST_F(SprachKursTest, KlassenTexte) {
  const KlassenFall faelle[] = {
      {"Unterstufe", 6, 9, "von Klasse 6", "6", "bis Klasse 9", "9"},
      {"Klasse10", 10, 10, "von Klasse 10", "10", "bis Klasse 10", "10"},
      {"Oberstufenbeginn", 11, 0, "", "Eph.1", "", ""},
      {"LetztesHalbjahr", 16, 16, "", "Q2.2", "", ""},
      // 17 is the running half-year, whatever the block holds.
      {"Aktuell", 17, 0, "", "akt", "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SprachKurs k("E");
    k.Von = f.Von;
    k.SIBis = f.SIBis;
    // With Bis the same in every case, only Von and SIBis can change the texts.
    k.Bis = 16;  // the texts show SIBis, never Bis
    EXPECT_EQ(k.VonKlasse(), f.VonKlasse);
    EXPECT_EQ(k.VonKlasseKurz(), f.VonKlasseKurz);
    EXPECT_EQ(k.BisKlasse(), f.BisKlasse);
    EXPECT_EQ(k.BisKlasseKurz(), f.BisKlasseKurz);
  }
}

// VonGeaendert reports whether Von changed. From 0, setting 5 also raises Bis and SIBis to 5, and
// setting 5 again reports no change. Lowering Von to 3 leaves both ends at 9, so the ends are
// raised but never pulled down. SetzeVon to 7, below Bis 9, leaves Bis alone.
TEST_F(SprachKursTest, VonGeaendertHebtDieEndenNurAn) {
  SprachKurs k("E");
  EXPECT_TRUE(k.VonGeaendert(5));
  EXPECT_EQ(k.Von, 5);
  EXPECT_EQ(k.Bis, 5);
  EXPECT_EQ(k.SIBis, 5);
  EXPECT_FALSE(k.VonGeaendert(5));

  k.Bis = 9;
  k.SIBis = 9;
  EXPECT_TRUE(k.VonGeaendert(3));
  EXPECT_EQ(k.Von, 3);
  EXPECT_EQ(k.Bis, 9);
  EXPECT_EQ(k.SIBis, 9);

  k.SetzeVon(7);
  EXPECT_EQ(k.Von, 7);
  EXPECT_EQ(k.Bis, 9);
}

// SetzeSIBis sets Bis and SIBis together but never below Von. With Von 6, asking for 4 gives 6 for
// both, and asking for 9 gives 9.
TEST_F(SprachKursTest, SetzeSIBisNieUnterVon) {
  SprachKurs k("F");
  k.Von = 6;
  k.SetzeSIBis(4);
  EXPECT_EQ(k.Bis, 6);
  EXPECT_EQ(k.SIBis, 6);
  k.SetzeSIBis(9);
  EXPECT_EQ(k.Bis, 9);
  EXPECT_EQ(k.SIBis, 9);
}

// SetzeSINote also sets Note, so Note reads 04 at once. Both Geaendert methods return true only on
// a real change. Passing 0 or an empty note restores the lower-secondary value: Bis back to 10,
// Note back to 04.
TEST_F(SprachKursTest, BisUndNoteGeaendertKehrenZumSIStandZurueck) {
  SprachKurs k("E");
  k.SetzeSIBis(10);
  k.SetzeSINote("04");
  EXPECT_EQ(k.Note, "04");

  EXPECT_TRUE(k.BisGeaendert(13));
  EXPECT_EQ(k.Bis, 13);
  EXPECT_FALSE(k.BisGeaendert(13));
  EXPECT_TRUE(k.BisGeaendert(0));
  EXPECT_EQ(k.Bis, 10);
  EXPECT_FALSE(k.BisGeaendert(0));

  EXPECT_TRUE(k.NoteGeaendert("15"));
  EXPECT_EQ(k.Note, "15");
  EXPECT_FALSE(k.NoteGeaendert("15"));
  EXPECT_TRUE(k.NoteGeaendert(""));
  EXPECT_EQ(k.Note, "04");
  EXPECT_FALSE(k.NoteGeaendert(""));
}

// The upper-school values are overwritten: Note and Bis go back to the lower-secondary ones, and
// IstSINote is set again although it was cleared by hand.
TEST_F(SprachKursTest, SetzeSISpracheStelltDenStandDerSekundarstufeHer) {
  SprachKurs k("E");
  k.SetzeSIBis(9);
  k.SetzeSINote("04");
  k.Von = 12;
  k.Bis = 14;
  k.Note = "15";
  k.IstSINote = false;
  k.SetzeSISprache();
  EXPECT_EQ(k.Note, "04");
  EXPECT_EQ(k.Bis, 9);
  EXPECT_EQ(k.Von, 0);  // a start after the lower-secondary end is dropped
  EXPECT_TRUE(k.IstSINote);
}

// Von 17, 18 and 19 are replaced, and the result depends on a. 17 gives 5 with a 1 or 2. 18 gives
// 6 with a 2 and 7 with a 1. 19 gives 8 with a 2 and 9 with a 3. Von 16 and 5 stay as they are.
TEST_F(SprachKursTest, FehlerBehebenErsetztDreiStartwerte) {
  struct Fall {
    std::int32_t Von;
    std::int32_t a;
    std::int32_t erwartet;
  };
  const Fall faelle[] = {{17, 1, 5}, {17, 2, 5}, {18, 2, 6},  {18, 1, 7},
                         {19, 2, 8}, {19, 3, 9}, {16, 2, 16}, {5, 2, 5}};
  for (const auto& f : faelle) {
    SprachKurs k("L");
    k.Von = f.Von;
    k.FehlerBeheben(f.a);
    EXPECT_EQ(k.Von, f.erwartet) << "Von " << f.Von << ", a " << f.a;
  }
}

// Sonstiges starts as vorher in every case, so an expected vorher means the method left it alone.
// L from 6 or 7 to 12 gives Latinum with 15, and kleines Latinum with 04 or no note. Starting at 8
// or ending at 13 sets nothing. Ln from 11 to 16 gives Latinum with 15 but not with 04, and
// nothing when it ends at 15. E and lower-case l give --.
TEST_F(SprachKursTest, ErmittleSonstiges) {
  struct Fall {
    const char* name;
    const char* Fach;
    std::int32_t Von;
    std::int32_t Bis;
    const char* Note;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"LateinSchwach", "L", 6, 12, "04", "kleines Latinum"},
      {"LateinOhneNote", "L", 7, 12, "", "kleines Latinum"},
      {"LateinGut", "L", 7, 12, "15", "Latinum"},
      {"LateinZuSpaetBegonnen", "L", 8, 12, "15", "vorher"},
      {"LateinAndersBeendet", "L", 6, 13, "15", "vorher"},
      {"LateinNeu", "Ln", 11, 16, "15", "Latinum"},
      {"LateinNeuSchwach", "Ln", 11, 16, "04", "vorher"},
      {"LateinNeuNichtZuEnde", "Ln", 11, 15, "15", "vorher"},
      {"AndereSprache", "E", 6, 12, "15", "--"},
      {"KleinGeschrieben", "l", 6, 12, "15", "--"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SprachKurs k(f.Fach);
    k.Von = f.Von;
    k.Bis = f.Bis;
    k.Note = f.Note;
    k.Sonstiges = "vorher";
    k.ErmittleSonstiges();
    EXPECT_EQ(k.Sonstiges, f.erwartet);
  }
}

// --- The list ---------------------------------------------------------------------------------

std::unique_ptr<SprachKurs> Sprache(const char* fach) {
  return std::make_unique<SprachKurs>(fach);
}

// E, F and L are appended in that order, so they are numbers 1, 2 and 3.
Fremdsprachen DreiSprachen() {
  Fremdsprachen liste;
  liste.Anfuegen(Sprache("E"));
  liste.Anfuegen(Sprache("F"));
  liste.Anfuegen(Sprache("L"));
  return liste;
}

// Numbers run from 1 to Anzahl. For -1, 0 and 4, ZeigeSprache returns null and Loeschen leaves the
// list unchanged. Deleting number 1 moves F up to number 1, and number 3 no longer exists.
TEST_F(FremdsprachenTest, ZaehltAbEinsUndWeistAndereNummernAb) {
  Fremdsprachen liste = DreiSprachen();
  ASSERT_EQ(liste.Anzahl(), 3);
  EXPECT_EQ(liste.ZeigeSprache(1)->Fach, "E");
  EXPECT_EQ(liste.ZeigeSprache(3)->Fach, "L");
  for (const std::int32_t i : {-1, 0, 4}) {
    EXPECT_EQ(liste.ZeigeSprache(i), nullptr) << i;
    liste.Loeschen(i);
    EXPECT_EQ(liste.Anzahl(), 3) << i;
  }
  liste.Loeschen(1);
  EXPECT_EQ(liste.Anzahl(), 2);
  EXPECT_EQ(liste.ZeigeSprache(1)->Fach, "F");
  EXPECT_EQ(liste.ZeigeSprache(3), nullptr);
}

// With E in the list twice, FindeSprache returns the first entry, and codes match
// case-sensitively. FachMenge holds each code once, and an empty list gives the set text ",".
TEST_F(FremdsprachenTest, FindeSpracheUndFachMenge) {
  Fremdsprachen liste = DreiSprachen();
  liste.Anfuegen(Sprache("E"));
  EXPECT_EQ(liste.FindeSprache("E"), liste.ZeigeSprache(1));
  EXPECT_EQ(liste.FindeSprache("e"), nullptr);
  EXPECT_EQ(liste.FachMenge().Ausgeben(), ",E,F,L,");
  EXPECT_EQ(Fremdsprachen().FachMenge().Ausgeben(), ",");
}

// A superset that adds S removes nothing and returns false. L,E drops F and returns true. The
// empty set empties the whole list.
TEST_F(FremdsprachenTest, ErlaubteFremdsprachenGeaendert) {
  Fremdsprachen liste = DreiSprachen();
  EXPECT_FALSE(liste.ErlaubteFremdsprachenGeaendert(Menge::Aus("L,F,E,S")));
  EXPECT_EQ(liste.Anzahl(), 3);
  EXPECT_TRUE(liste.ErlaubteFremdsprachenGeaendert(Menge::Aus("L,E")));
  EXPECT_EQ(liste.FachMenge().Ausgeben(), ",E,L,");
  EXPECT_TRUE(liste.ErlaubteFremdsprachenGeaendert(Menge()));
  EXPECT_EQ(liste.Anzahl(), 0);
}

// A count, not an upper bound: two languages follow the 2.
const std::string kZweiSprachen = "\x02\x00"s + kEnglisch + kSpanisch;

// The count is read first, then exactly that many language records, leaving the stream at its end.
// A language appended afterwards becomes number 3.
TEST_F(FremdsprachenTest, LesenFuegtJedeSpracheEinmalAn) {
  Datenstrom strom(kZweiSprachen);
  Fremdsprachen liste(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  ASSERT_EQ(liste.Anzahl(), 2);
  EXPECT_EQ(liste.ZeigeSprache(1)->Fach, "E");
  EXPECT_EQ(liste.ZeigeSprache(2)->Fach, "S");
  EXPECT_EQ(liste.ZeigeSprache(3), nullptr);
  // The count written back is the number of languages, not twice it.
  EXPECT_EQ(Geschrieben(liste), kZweiSprachen);

  liste.Anfuegen(Sprache("F"));
  EXPECT_EQ(liste.Anzahl(), 3);
  EXPECT_EQ(liste.ZeigeSprache(3)->Fach, "F");
}

// Zero and the two negative counts read no language and do not mark the stream faulty. The
// position after reading is 2, so only the count was consumed and the trailing byte is left. An
// empty list writes a zero count.
TEST_F(FremdsprachenTest, LeereUndNegativeAnzahlLesenKeineSprache) {
  for (const std::string& anzahl : {"\x00\x00"s, "\xFF\xFF"s, "\x00\x80"s}) {
    Datenstrom strom(anzahl + "\x05"s);
    const Fremdsprachen liste(strom);
    EXPECT_FALSE(strom.Fehlerhaft());
    EXPECT_EQ(liste.Anzahl(), 0);
    EXPECT_EQ(strom.Position(), 2u);  // what follows the list is left for the next reader
  }
  EXPECT_EQ(Geschrieben(Fremdsprachen()), "\x00\x00"s);
}

// A copy of the two-language record cut short anywhere must make the read fail.
TEST_F(FremdsprachenTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Fremdsprachen>(kZweiSprachen);
}

}  // namespace
}  // namespace ziru
