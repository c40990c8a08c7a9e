// Tests of the pupil: its two constructors, the pupil record, the changed flag, the Abitur
// subjects taken from the career and the hour counting.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "abitur/AbiturFach.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Schueler.h"
#include "pupil/SchuelerTesthilfe.h"
#include "pupil/SprachKurs.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/NilObjectException.h"

namespace ziru {
namespace {

using testhilfe::Fach;
using testhilfe::KursAngabe;

using SchuelerTest = testhilfe::MitRegelwerk;

std::string Geschrieben(const Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

// A pupil with every part of the record filled: two languages, and three subjects (added out of
// catalogue order) with grades, course marks, missed hours and a course not taken. M carries
// Abitur mark 1, D Abitur mark 3.
std::unique_ptr<Schueler> VollerSchueler() {
  auto s = std::make_unique<Schueler>();
  s->Neu = false;
  s->ID = 70000;  // beyond the Int16 range: the number is an Int32
  s->Basis.Name = "Größe-Übel";
  s->Basis.Vorname = "Änne";

  auto e = std::make_unique<SprachKurs>("E");
  e->VonGeaendert(5);
  e->SetzeSIBis(10);
  e->SetzeSINote("04");
  e->BisGeaendert(12);
  e->NoteGeaendert("15");
  e->GeR = "B2";
  e->manuell = true;
  s->Basis.Sprachen.Anfuegen(std::move(e));
  auto spanisch = std::make_unique<SprachKurs>("S");
  spanisch->VonGeaendert(11);
  spanisch->BisGeaendert(16);
  s->Basis.Sprachen.Anfuegen(std::move(spanisch));

  s->Laufbahn.FachdatenAnfuegen(Fach("M", ",1,5,",
                                     {{},
                                      {.Note = "A"},
                                      {.Note = "15", .Markierung = ",1,7,"},
                                      {.Note = "04", .Markierung = ",1,7,", .Fehl = 4},
                                      {.Note = "00", .Markierung = ",1,"},
                                      {.Note = "15", .Markierung = ",1,7,", .UnentFehl = 2}}));
  s->Laufbahn.FachdatenAnfuegen(
      Fach("D", ",3,",
           {{}, {}, {.Note = "04"}, {.Note = "04"}, {.Note = "04"}, {.Note = "04", .Fehl = 1}}));
  s->Laufbahn.FachdatenAnfuegen(
      Fach("PH", "", {{}, {}, {.vorhanden = false, .Note = "15", .Fehl = 6}}));
  s->Geaendert();
  return s;
}

TEST_F(SchuelerTest, NeuerSchueler) {
  const Schueler s;
  EXPECT_TRUE(s.Neu);
  EXPECT_EQ(s.ID, 0);
  EXPECT_EQ(s.Basis.APOVersion, 1);
  ASSERT_NE(s.AktuelleAPO(), nullptr);
  EXPECT_EQ(s.AktuelleAPO(), APODaten->LiefereAktuelleAPO(1));
  EXPECT_EQ(s.Laufbahn.FachdatenMax(), -1);
  for (std::int32_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.Abitur.LiefereAbiturfach(i)->Kuerzel, "") << i;
    EXPECT_EQ(s.Abitur.LiefereAbiturfach(i)->angesetzt, i == 4) << i;
  }
  for (std::int32_t hj = 0; hj <= 6; ++hj)
    EXPECT_EQ(s.Stunden.Stundenzahl[static_cast<std::size_t>(hj)], 0) << hj;
  EXPECT_EQ(s.Stunden.StundenEPH, 0.0);
  EXPECT_EQ(s.Stunden.StundenQ1, 0.0);
  EXPECT_EQ(s.Stunden.StundenQ2, 0.0);
  EXPECT_EQ(s.Stunden.StundenAlle, 0.0);
  EXPECT_FALSE(s.istGeaendert);
  EXPECT_EQ(s.LiefereSprache(1), nullptr);
}

TEST_F(SchuelerTest, NeuerSchuelerOhneVersionDerVorgabe) {
  APOVersionVorgabe = 0;  // the sample block has versions 1 and 2 only
  const Schueler s;
  EXPECT_EQ(s.Basis.APOVersion, 0);
  EXPECT_EQ(s.AktuelleAPO(), nullptr);
  EXPECT_THROW(s.GeltendeAPO(), NilObjectException);
}

TEST_F(SchuelerTest, OhneGeladeneRegelnEntstehtKeinSchueler) {
  APODaten.reset();
  EXPECT_THROW(Schueler(), NilObjectException);
}

TEST_F(SchuelerTest, VollerSchuelerWirdByteGleichWiederGeschrieben) {
  const auto original = VollerSchueler();
  ASSERT_TRUE(original->istGeaendert);
  const std::string bytes = Geschrieben(*original);
  // A record in a stream is no saved file yet: only a successful file write clears the flag.
  EXPECT_TRUE(original->istGeaendert);

  Datenstrom strom(bytes);
  Schueler gelesen(strom, false);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(Geschrieben(gelesen), bytes);

  EXPECT_FALSE(gelesen.Neu);
  EXPECT_EQ(gelesen.ID, 70000);
  EXPECT_EQ(gelesen.Basis.APOVersion, 1);
  EXPECT_EQ(gelesen.AktuelleAPO(), APODaten->LiefereAktuelleAPO(1));
  EXPECT_EQ(gelesen.Basis.Name, "Größe-Übel");
  EXPECT_EQ(gelesen.Basis.Vorname, "Änne");
  EXPECT_FALSE(gelesen.istGeaendert);
  EXPECT_TRUE(gelesen.Basis.Fehlermenge.Leer());

  ASSERT_EQ(gelesen.Basis.Sprachen.Anzahl(), 2);
  const SprachKurs* e = gelesen.LiefereSprache(1);
  EXPECT_EQ(e->Fach, "E");
  EXPECT_EQ(e->Von, 5);
  EXPECT_EQ(e->Bis, 12);
  EXPECT_EQ(e->SIBis, 10);
  EXPECT_EQ(e->Note, "15");
  EXPECT_EQ(e->SINote, "04");
  EXPECT_EQ(e->GeR, "B2");
  EXPECT_TRUE(e->manuell);
  EXPECT_TRUE(gelesen.LiefereSprache(2)->IstNeueSprache);

  // The career in catalogue order, each course as it was.
  ASSERT_EQ(gelesen.Laufbahn.FachdatenMax(), 2);
  EXPECT_EQ(gelesen.Laufbahn.FachdatenZeigen(0)->Fachkuerzel, "D");
  EXPECT_EQ(gelesen.Laufbahn.FachdatenZeigen(1)->Fachkuerzel, "M");
  EXPECT_EQ(gelesen.Laufbahn.FachdatenZeigen(2)->Fachkuerzel, "PH");
  const FachDaten* m = gelesen.Laufbahn.FindeFachdaten("M");
  EXPECT_EQ(m->Fachmarkierung.Ausgeben(), ",1,5,");
  EXPECT_EQ(m->KursZeigen(4)->Note, "04");
  EXPECT_EQ(m->KursZeigen(4)->Markierung.Ausgeben(), ",1,7,");
  EXPECT_EQ(m->KursZeigen(4)->Fehl, 4);
  EXPECT_EQ(m->KursZeigen(6)->UnentFehl, 2);
  EXPECT_FALSE(gelesen.Laufbahn.FindeFachdaten("PH")->KursZeigen(3)->vorhanden);

  // Abitur subjects from the subject marks: M is subject 1, D subject 3.
  const AbiturFach* abi1 = gelesen.Abitur.LiefereAbiturfach(1);
  EXPECT_EQ(abi1->Kuerzel, "M");
  EXPECT_EQ(abi1->NoteDurchschnitt, "8.5");  // (15 + 4 + 0 + 15) / 4
  EXPECT_EQ(abi1->Note132, "15");
  EXPECT_EQ(gelesen.Abitur.LiefereAbiturfach(2)->Kuerzel, "");
  EXPECT_EQ(gelesen.Abitur.LiefereAbiturfach(3)->Kuerzel, "D");
  EXPECT_EQ(gelesen.Abitur.LiefereAbiturfach(3)->NoteDurchschnitt, "4");
  EXPECT_EQ(gelesen.Abitur.LiefereAbiturfach(4)->Kuerzel, "");

  // Hours: D and PH 3 as basic courses, M 3 with mark 0 and 5 with mark 1; PH not in Q1.1.
  const std::int32_t erwartet[] = {0, 9, 9, 8, 11, 11, 11};
  for (std::int32_t hj = 1; hj <= 6; ++hj)
    EXPECT_EQ(gelesen.Stunden.Stundenzahl[static_cast<std::size_t>(hj)], erwartet[hj]) << hj;
  EXPECT_EQ(gelesen.Stunden.StundenEPH, 9.0);
  EXPECT_EQ(gelesen.Stunden.StundenQ1, 9.5);
  EXPECT_EQ(gelesen.Stunden.StundenQ2, 11.0);
}

// Little-endian fields spelt out from the record table.
void Int32(regelwerk::Bytefolge& b, std::int32_t wert) {
  b.Int16(wert & 0xFFFF);
  b.Int16((wert >> 16) & 0xFFFF);
}

// A pupil record spelt out field by field: pupil 16909060 of the given version, family name "Ab"
// (stored scrambled as "Hl"), no first name, French from class 6 to 10, and the single subject E
// with Abitur mark 2 whose last course has 15 points, mark 7 and missed hours.
std::string HandSatz(std::int32_t version, bool mitLaufbahn) {
  regelwerk::Bytefolge b;
  b.Boolean(true);       // Neu
  Int32(b, 0x01020304);  // ID
  b.Int16(version);      // APOVersion
  b.Kurztext("Hl");      // Name
  b.Kurztext("");        // Vorname
  b.Int16(1);            // one language
  b.Kurztext("F");
  b.Int16(6);   // Von
  b.Int16(10);  // Bis
  b.Kurztext("04");
  b.Int16(10);  // SIBis
  b.Kurztext("04");
  b.Boolean(false);  // manuell
  b.Kurztext("A2");
  b.Kurztext("--");
  if (!mitLaufbahn) return b.Daten();
  b.Int16(0);  // career: upper bound 0, one subject
  b.Kurztext("E");
  b.Mengensatz({"2"});
  b.Int16(6);  // six courses
  for (int hj = 1; hj <= 6; ++hj) {
    b.Boolean(true);
    b.Kurztext(hj == 6 ? "15" : "");
    b.Mengensatz(hj == 6 ? regelwerk::Elemente{"0", "7"} : regelwerk::Elemente{"0"});
    b.Int16(hj == 6 ? 3 : 0);  // Fehl
    b.Int16(hj == 6 ? 1 : 0);  // UnentFehl
  }
  return b.Daten();
}

TEST_F(SchuelerTest, LiestEinenVonHandGeschriebenenSatz) {
  const std::string bytes = HandSatz(1, true);
  Datenstrom strom(bytes);
  Schueler s(strom, false);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_TRUE(s.Neu);
  EXPECT_EQ(s.ID, 0x01020304);
  EXPECT_EQ(s.Basis.Name, "Ab");
  EXPECT_EQ(s.Basis.Vorname, "");
  ASSERT_NE(s.LiefereSprache(1), nullptr);
  EXPECT_EQ(s.LiefereSprache(1)->Fach, "F");
  EXPECT_EQ(s.LiefereSprache(1)->BisKlasse(), "bis Klasse 10");
  EXPECT_TRUE(s.LiefereSprache(1)->IstSINote);
  EXPECT_EQ(s.LiefereSprache(2), nullptr);
  ASSERT_EQ(s.Laufbahn.FachdatenMax(), 0);
  EXPECT_EQ(s.Laufbahn.FachdatenZeigen(0)->KursZeigen(6)->Fehl, 3);
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(2)->Kuerzel, "E");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(2)->NoteDurchschnitt, "3.75");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(2)->Note132, "15");
  EXPECT_EQ(s.Stunden.Stundenzahl[1], 3);
  EXPECT_EQ(Geschrieben(s), bytes);
}

TEST_F(SchuelerTest, VersionOhneRegelwerkWirdGanzGelesen) {
  const std::string bytes = HandSatz(99, true);
  Datenstrom strom(bytes);
  Schueler s(strom, false);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(s.Basis.APOVersion, 99);
  EXPECT_EQ(s.AktuelleAPO(), nullptr);
  EXPECT_THROW(s.GeltendeAPO(), NilObjectException);
  // Nothing of the pupil's own needs the version: the Abitur subjects, the hours and the record
  // all stand.
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(2)->Kuerzel, "E");
  EXPECT_EQ(s.Stunden.Stundenzahl[6], 3);
  s.Geaendert();
  EXPECT_EQ(Geschrieben(s), bytes);
}

TEST_F(SchuelerTest, KlassenlisteLiestNurDieBasisdaten) {
  // Two pupils of a class list in the base form, then whatever the file holds next.
  regelwerk::Bytefolge zweiter;
  zweiter.Boolean(false);
  Int32(zweiter, 2);
  zweiter.Int16(2);
  zweiter.Kurztext("Ik");  // "Ba"
  zweiter.Kurztext("Jn");  // "Cd"
  zweiter.Int16(0);
  const std::string bytes = HandSatz(1, false) + zweiter.Daten() + "\x7E";

  Datenstrom strom(bytes);
  const Schueler erster(strom, true);
  const Schueler zweiterSchueler(strom, true);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(strom.Rest(), 1u);
  EXPECT_EQ(strom.LiesInt8(), 0x7E);

  EXPECT_EQ(erster.ID, 0x01020304);
  EXPECT_EQ(erster.Basis.Name, "Ab");
  EXPECT_EQ(erster.Basis.Sprachen.Anzahl(), 1);
  EXPECT_EQ(erster.Laufbahn.FachdatenMax(), -1);
  EXPECT_FALSE(zweiterSchueler.Neu);
  EXPECT_EQ(zweiterSchueler.ID, 2);
  EXPECT_EQ(zweiterSchueler.Basis.Name, "Ba");
  EXPECT_EQ(zweiterSchueler.Basis.Vorname, "Cd");
  EXPECT_EQ(zweiterSchueler.AktuelleAPO(), APODaten->LiefereAktuelleAPO(2));
  EXPECT_EQ(zweiterSchueler.Laufbahn.FachdatenMax(), -1);
  EXPECT_FALSE(zweiterSchueler.istGeaendert);
}

TEST_F(SchuelerTest, NurBasisdatenLaesstDieLaufbahnImStrom) {
  const auto original = VollerSchueler();
  Datenstrom strom(Geschrieben(*original));
  const Schueler basis(strom, true);
  EXPECT_EQ(basis.Laufbahn.FachdatenMax(), -1);
  EXPECT_EQ(basis.Abitur.LiefereAbiturfach(1)->Kuerzel, "");
  const LaufbahnDaten rest(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(rest.FachdatenMax(), 2);
}

TEST_F(SchuelerTest, AbgeschnittenerSatzLaesstDenStromFehlerhaft) {
  const std::string bytes = HandSatz(1, true);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Datenstrom strom(bytes.substr(0, n));
    const Schueler s(strom, false);
    EXPECT_TRUE(strom.Fehlerhaft()) << "cut after " << n << " bytes";
  }
}

TEST_F(SchuelerTest, GeaendertLeertDiePruefergebnisse) {
  Schueler s;
  s.Basis.Fehlermenge.Einfuegen(5501);
  s.Basis.Fehlermenge.Einfuegen(5500);
  s.Basis.GeprueftMenge.Einfuegen(55);
  s.Geaendert();
  EXPECT_TRUE(s.Basis.Fehlermenge.Leer());
  EXPECT_TRUE(s.Basis.GeprueftMenge.Leer());
  EXPECT_TRUE(s.istGeaendert);
  Geschrieben(s);
  EXPECT_TRUE(s.istGeaendert);
  s.Gesichert();
  EXPECT_FALSE(s.istGeaendert);
  EXPECT_TRUE(s.Basis.Fehlermenge.Leer());
}

TEST_F(SchuelerTest, AbiturfaecherFolgenDenFachmarkierungenNachGeaendert) {
  Schueler s;
  s.Laufbahn.FachdatenAnfuegen(Fach("M", "", {{}, {}, {.Note = "15"}, {.Note = "15"}}));
  s.Laufbahn.FachdatenAnfuegen(Fach("PH", "", {{}, {}, {.Note = "04"}}));
  s.Laufbahn.FachdatenAnfuegen(Fach("D", ",3,"));
  s.Geaendert();
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(1)->Kuerzel, "");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(3)->Kuerzel, "D");

  // The pupil picks M as first Abitur subject; the analysis sees it once the change is reported.
  FachDaten* m = s.Laufbahn.FindeFachdaten("M");
  m->Fachmarkierung.Einfuegen(1);
  s.Geaendert();
  AbiturFach* abi1 = s.Abitur.LiefereAbiturfach(1);
  EXPECT_EQ(abi1->Kuerzel, "M");
  EXPECT_EQ(abi1->NoteDurchschnitt, "7.5");
  EXPECT_EQ(abi1->Note132, "--");

  // A new grade reaches the average; exam data entered for the same subject stay.
  abi1->NoteSchriftlich = "15";
  m->KursZeigen(6)->Note = "04";
  s.Geaendert();
  EXPECT_EQ(abi1->NoteDurchschnitt, "8.5");
  EXPECT_EQ(abi1->Note132, "04");
  EXPECT_EQ(abi1->NoteSchriftlich, "15");

  // Moving the mark to PH replaces the subject and drops M's exam data; D leaving its mark
  // clears subject 3.
  m->Fachmarkierung.Entnehmen(1);
  s.Laufbahn.FindeFachdaten("PH")->Fachmarkierung.Einfuegen(1);
  s.Laufbahn.FindeFachdaten("D")->Fachmarkierung.Entnehmen(3);
  s.Geaendert();
  EXPECT_EQ(abi1->Kuerzel, "PH");
  EXPECT_EQ(abi1->NoteDurchschnitt, "1");
  EXPECT_EQ(abi1->NoteSchriftlich, "");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(3)->Kuerzel, "");
}

TEST_F(SchuelerTest, StundenFolgenDenGewaehltenKursen) {
  Schueler s;
  s.Laufbahn.FachdatenAnfuegen(Fach("M", ",1,", {{}, {}, {.Markierung = ",1,"}}));
  s.Laufbahn.FachdatenAnfuegen(Fach("SP", ""));
  s.ErmittleStundenStatistik();
  EXPECT_EQ(s.ErmittleStundenzahl(3), 8);
  EXPECT_EQ(s.Stunden.Stundenzahl[1], 6);
  EXPECT_EQ(s.Stunden.StundenQ1, 7.0);

  FachDaten* m = s.Laufbahn.FindeFachdaten("M");
  m->KursAus(3);
  s.ErmittleStundenStatistik();
  EXPECT_EQ(s.Stunden.Stundenzahl[3], 3);
  EXPECT_EQ(s.Stunden.StundenQ1, 4.5);
  m->KursAn(3);
  s.ErmittleStundenStatistik();
  EXPECT_EQ(s.Stunden.Stundenzahl[3], 8);

  // Numbers that name no half-year count no course.
  EXPECT_EQ(s.ErmittleStundenzahl(0), 0);
  EXPECT_EQ(s.ErmittleStundenzahl(7), 0);
  EXPECT_EQ(s.ErmittleStundenzahl(-1), 0);
}

TEST_F(SchuelerTest, RegelnMitWenigerHalbjahrenZaehlenFehlendeAlsKeinenKurs) {
  regelwerk::BlockSatz block = regelwerk::KleinerBlock();
  block.Halbjahre.resize(5);  // half-years 0 to 4
  Laden(block);
  Schueler s;
  s.Laufbahn.FachdatenAnfuegen(Fach("M", ",1,", {{}, {}, {.Note = "15"}, {.Note = "15"}}));
  s.Geaendert();
  s.ErmittleStundenStatistik();
  EXPECT_EQ(s.Stunden.Stundenzahl[4], 3);
  EXPECT_EQ(s.Stunden.Stundenzahl[5], 0);
  EXPECT_EQ(s.Stunden.Stundenzahl[6], 0);
  EXPECT_EQ(s.Stunden.StundenQ2, 0.0);
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(1)->Kuerzel, "M");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(1)->NoteDurchschnitt, "7.5");
  EXPECT_EQ(s.Abitur.LiefereAbiturfach(1)->Note132, "");
}

TEST_F(SchuelerTest, SprachenLiefernUndLoeschen) {
  Schueler s;
  s.Basis.Sprachen.Anfuegen(std::make_unique<SprachKurs>("E"));
  s.Basis.Sprachen.Anfuegen(std::make_unique<SprachKurs>("F"));
  EXPECT_EQ(s.LiefereSprache(0), nullptr);
  EXPECT_EQ(s.LiefereSprache(2)->Fach, "F");
  EXPECT_EQ(s.LiefereSprache(3), nullptr);
  s.Basis.GeprueftMenge.Einfuegen(55);
  s.LoescheSprache(1);
  EXPECT_TRUE(s.istGeaendert);
  EXPECT_TRUE(s.Basis.GeprueftMenge.Leer());
  EXPECT_EQ(s.Basis.Sprachen.Anzahl(), 1);
  EXPECT_EQ(s.LiefereSprache(1)->Fach, "F");
}

}  // namespace
}  // namespace ziru
