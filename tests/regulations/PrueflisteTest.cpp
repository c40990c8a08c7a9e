// Tests of check statements and check lists: their records, list operations and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SatzTesthilfe.h"
#include "Satzbytes.h"
#include "regulations/Datenstrom.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"

namespace ziru {
namespace {

using testhilfe::Bytes;

// Check list 56, shown, with two statements; the second has an empty condition and a message
// with an umlaut, whose count is its number of UTF-8 bytes (14 for 13 letters).
const std::string kListe56 = Bytes({0x38, 0x00, 0x08}) + "Laufbahn" + Bytes({0x01}) +
                             Bytes({0x01, 0x00}) +                              //
                             Bytes({0xE1, 0x15, 0x0B, 0x00}) + "PRUEFE?(60)" +  //
                             Bytes({0x03, 0x00}) + "> 1" +                      //
                             Bytes({0xE2, 0x15, 0x00, 0x00, 0x0E, 0x00}) + "W Französisch";

// Builds a statement with the given number and condition, and a message made from the number, e.g.
// 5601 gives "F Meldung 5601". It is returned as a unique_ptr for PruefungEintragen.
std::unique_ptr<Pruefung> Anweisung(std::int32_t id, std::string bedingung) {
  auto p = std::make_unique<Pruefung>(id);
  p->Pruefbedingung = std::move(bedingung);
  p->Fehlermeldung = "F Meldung " + std::to_string(id);
  return p;
}

// List 56 with the statements A, B, C numbered 5601 to 5603.
Pruefliste DreiAnweisungen() {
  // Each call builds a new list, so a test that changes its list cannot affect another test.
  Pruefliste liste("Laufbahn", 56);
  liste.PruefungEintragen(Anweisung(5601, "A"));
  liste.PruefungEintragen(Anweisung(5602, "B"));
  liste.PruefungEintragen(Anweisung(5603, "C"));
  return liste;
}

// Joins the conditions of every statement from 0 through PruefungMax; with one-letter conditions
// this spells the order, e.g. "ABC".
std::string Bedingungen(const Pruefliste& liste) {
  std::string folge;
  for (std::int32_t i = 0; i <= liste.PruefungMax(); ++i) {
    folge += liste.PruefungZeigen(i)->Pruefbedingung;
  }
  return folge;
}

TEST(PrueflisteTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kListe56);
  const Pruefliste liste(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  // AmEnde requires the whole record to be used up, so no trailing bytes are left unread.
  EXPECT_TRUE(ein.AmEnde());

  EXPECT_EQ(liste.Id, 56);
  EXPECT_EQ(liste.Bezeichnung, "Laufbahn");
  EXPECT_TRUE(liste.Anzeigen);
  ASSERT_EQ(liste.PruefungMax(), 1);
  EXPECT_EQ(liste.PruefungZeigen(0)->ID, 5601);
  EXPECT_EQ(liste.PruefungZeigen(0)->Pruefbedingung, "PRUEFE?(60)");
  EXPECT_EQ(liste.PruefungZeigen(0)->Fehlermeldung, "> 1");
  EXPECT_EQ(liste.PruefungZeigen(1)->ID, 5602);
  EXPECT_EQ(liste.PruefungZeigen(1)->Pruefbedingung, "");
  // The umlaut message compares equal and reading ends exactly at the end, so its length prefix
  // counts bytes.
  EXPECT_EQ(liste.PruefungZeigen(1)->Fehlermeldung, "W Französisch");

  Datenstrom aus;
  liste.Speichern(aus);
  // Writing the list again must give exactly the bytes that were read.
  EXPECT_EQ(aus.Daten(), kListe56);
}

TEST(PrueflisteTest, LeereListeHatObergrenzeMinusEins) {
  const std::string satz = Bytes({0x0A, 0x00, 0x00, 0x00, 0xFF, 0xFF});
  Datenstrom ein(satz);
  const Pruefliste liste(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_EQ(liste.Id, 10);
  EXPECT_FALSE(liste.Anzeigen);
  EXPECT_EQ(liste.PruefungMax(), -1);
  // An empty list gives nullptr for index 0 instead of reading outside it.
  EXPECT_EQ(liste.PruefungZeigen(0), nullptr);

  Datenstrom aus;
  liste.Speichern(aus);
  EXPECT_EQ(aus.Daten(), satz);
}

TEST(PrueflisteTest, ObergrenzeUnterMinusEinsGibtLeereListe) {
  Datenstrom ein(Bytes({0x0A, 0x00, 0x00, 0x01, 0xFB, 0xFF}));
  const Pruefliste liste(ein);
  EXPECT_FALSE(ein.Fehlerhaft());
  // A bound below -1 is taken as an empty list and does not fail the stream.
  EXPECT_EQ(liste.PruefungMax(), -1);
}

TEST(PrueflisteTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<Pruefliste>(kListe56);
}

// The Int16 field keeps the low 16 bits and is read back sign-extended.
TEST(PruefungTest, NummerAusserhalbVonInt16KommtAlsAndereZurueck) {
  struct Fall {
    std::int32_t geschrieben;
    std::int32_t gelesen;
  };
  // 32768 comes back as 32768 - 65536 = -32768, 40000 as 40000 - 65536 = -25536, and 65537 keeps
  // only its low bits, giving 1.
  for (const Fall fall : {Fall{32767, 32767}, Fall{-1, -1}, Fall{32768, -32768},
                          Fall{40000, -25536}, Fall{65537, 1}}) {
    Datenstrom strom;
    Pruefung(fall.geschrieben).Speichern(strom);
    // Every case writes 6 bytes, whatever the number, so an out-of-range number does not change
    // the record's size.
    EXPECT_EQ(strom.Daten().size(), 6u);
    const Pruefung zurueck(strom);
    EXPECT_EQ(zurueck.ID, fall.gelesen) << fall.geschrieben;
  }
}

TEST(PrueflisteTest, CloneTeiltKeineAnweisung) {
  Pruefliste liste = DreiAnweisungen();
  liste.Anzeigen = true;
  // Clone copies the name, Id and Anzeigen, and makes a separate object for each statement.
  const auto kopie = liste.Clone();

  EXPECT_EQ(kopie->Bezeichnung, "Laufbahn");
  EXPECT_EQ(kopie->Id, 56);
  EXPECT_TRUE(kopie->Anzeigen);
  ASSERT_EQ(kopie->PruefungMax(), 2);
  for (std::int32_t i = 0; i <= 2; ++i) {
    EXPECT_NE(kopie->PruefungZeigen(i), liste.PruefungZeigen(i));
    EXPECT_EQ(kopie->PruefungZeigen(i)->ID, liste.PruefungZeigen(i)->ID);
    EXPECT_EQ(kopie->PruefungZeigen(i)->Fehlermeldung, liste.PruefungZeigen(i)->Fehlermeldung);
  }

  // Changing the copy's statement leaves the original's condition "A" as it was.
  kopie->PruefungZeigen(0)->Pruefbedingung = "geaendert";
  EXPECT_EQ(liste.PruefungZeigen(0)->Pruefbedingung, "A");
}

// A check program holds the very statements of the lists that it expands.
TEST(PrueflisteTest, EineAndereListeKannDieselbeAnweisungHalten) {
  const Pruefliste liste = DreiAnweisungen();
  Pruefliste programm("Hauptliste", 9999);
  // Entering a statement taken from another list keeps the same object, so both lists point to it.
  programm.PruefungEintragen(liste.PruefungZeigen(1));
  EXPECT_EQ(programm.PruefungZeigen(0), liste.PruefungZeigen(1));
  EXPECT_EQ(programm.PruefungZeigen(0)->ID, 5602);
}

TEST(PrueflisteTest, LoeschenLaesstDieNummernStehen) {
  Pruefliste liste = DreiAnweisungen();
  // Deleting index 0 moves the later statements down by one, and they keep their numbers.
  liste.PruefungLoeschen(0);
  ASSERT_EQ(liste.PruefungMax(), 1);
  EXPECT_EQ(liste.PruefungZeigen(0)->ID, 5602);
  EXPECT_EQ(liste.PruefungZeigen(1)->ID, 5603);

  // Index 2 is now past the end (PruefungMax is 1), and -1 is below the start, so neither call
  // changes the list.
  liste.PruefungLoeschen(2);
  liste.PruefungLoeschen(-1);
  EXPECT_EQ(Bedingungen(liste), "BC");
}

TEST(PrueflisteTest, Verschieben) {
  struct Fall {
    std::int32_t von;
    std::int32_t nach;
    const char* folge;
  };
  // Moving 0 to 2 takes A out of ABC, leaving BC, and inserts it at index 2, giving BCA. Moving 2
  // to 0 gives CAB.
  const Fall faelle[] = {
      {0, 2, "BCA"},
      {2, 0, "CAB"},
      {1, 1, "ABC"},
      // Indices outside the list change nothing.
      {3, 0, "ABC"},
      {0, 3, "ABC"},
      {-1, 0, "ABC"},
  };
  for (const Fall& fall : faelle) {
    Pruefliste liste = DreiAnweisungen();
    liste.PruefungVerschieben(fall.von, fall.nach);
    EXPECT_EQ(Bedingungen(liste), fall.folge) << fall.von << " -> " << fall.nach;
  }
  Pruefliste liste = DreiAnweisungen();
  liste.PruefungVerschieben(0, 2);
  // Moving takes the statement object along with it: number 5601 ends up at index 2.
  EXPECT_EQ(liste.PruefungZeigen(2)->ID, 5601);
}

TEST(PrueflisteTest, ZeigenAusserhalbDerListeGibtNichts) {
  const Pruefliste liste = DreiAnweisungen();
  // Indices one below the start and one past the end both give nullptr.
  EXPECT_EQ(liste.PruefungZeigen(-1), nullptr);
  EXPECT_EQ(liste.PruefungZeigen(3), nullptr);
}

}  // namespace
}  // namespace ziru
