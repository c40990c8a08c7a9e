// Tests of the mark lists and their rules as records: texts kept byte for byte, list operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SatzTesthilfe.h"
#include "Satzbytes.h"
#include "regulations/Datenstrom.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"

namespace ziru {
namespace {

using testhilfe::Bytes;

// Stands for the rule-set version that reads the list; never dereferenced.
const int kVersionPlatzhalter = 0;
const APOGost* const kVersion = reinterpret_cast<const APOGost*>(&kVersionPlatzhalter);

const std::string kRegel1 = "wenn(x)dann(0,2={3-6;D})";
// Blanks, a ";" outside a group and a letter outside ASCII: kept as they stand.
const std::string kRegel2 = " (1,1>{Ä}) ; ";

// List 3 setting mark 12, named "Klausuren", with the two rules above.
const std::string kListe = Bytes({0x03, 0x00, 0x0C, 0x00, 0x09}) + "Klausuren" +
                           Bytes({0x01, 0x00}) + Bytes({0x18, 0x00}) + kRegel1 +
                           Bytes({0x0E, 0x00}) + kRegel2;

std::string Texte(const MarkListe& liste) {
  std::string folge;
  for (std::int32_t i = 0; i <= liste.MarkElementMax(); ++i) {
    folge += liste.MarkElementZeigen(i)->Beschreibung();
  }
  return folge;
}

// The reader with a version left out, in the shape that the record checks take.
struct MarkListeOhneVersion {
  explicit MarkListeOhneVersion(Datenstrom& strom) : liste(nullptr, strom) {}
  MarkListe liste;
};

MarkListe DreiRegeln() {
  MarkListe liste(kVersion, 1, 9, "drei");
  for (const char* text : {"A", "B", "C"}) {
    liste.MarkElementEinfuegen(std::make_unique<MarkElement>(kVersion, 9, text));
  }
  return liste;
}

TEST(MarkListeTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kListe);
  const MarkListe liste(kVersion, ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());

  EXPECT_EQ(liste.ID, 3);
  EXPECT_EQ(liste.mark, 12);
  EXPECT_EQ(liste.Bezeichnung, "Klausuren");
  EXPECT_EQ(liste.APO(), kVersion);
  ASSERT_EQ(liste.MarkElementMax(), 1);
  EXPECT_EQ(liste.MarkElementZeigen(0)->Beschreibung(), kRegel1);
  EXPECT_EQ(liste.MarkElementZeigen(1)->Beschreibung(), kRegel2);
  // Every rule is read with the list's mark and version.
  for (std::int32_t i = 0; i <= 1; ++i) {
    EXPECT_EQ(liste.MarkElementZeigen(i)->Nummer(), 12);
    EXPECT_EQ(liste.MarkElementZeigen(i)->APO(), kVersion);
    EXPECT_FALSE(liste.MarkElementZeigen(i)->Erledigt());
  }

  Datenstrom aus;
  liste.Speichern(aus);
  EXPECT_EQ(aus.Daten(), kListe);
}

TEST(MarkListeTest, ListeOhneRegeln) {
  const std::string satz = Bytes({0x04, 0x00, 0x07, 0x00, 0x00, 0xFF, 0xFF});
  Datenstrom ein(satz);
  const MarkListe liste(nullptr, ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_EQ(liste.MarkElementMax(), -1);
  EXPECT_EQ(liste.MarkElementZeigen(0), nullptr);

  Datenstrom aus;
  liste.Speichern(aus);
  EXPECT_EQ(aus.Daten(), satz);
}

TEST(MarkListeTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<MarkListeOhneVersion>(kListe);
}

TEST(MarkElementTest, ZuruecksetzenOeffnetDieRegelWieder) {
  MarkElement regel(nullptr, 12, kRegel1);
  EXPECT_FALSE(regel.Erledigt());
  regel.IstErledigt();
  EXPECT_TRUE(regel.Erledigt());
  regel.Zuruecksetzen();
  EXPECT_FALSE(regel.Erledigt());
}

TEST(MarkListeTest, CloneMachtOffeneRegelnAusDemselbenText) {
  Datenstrom ein(kListe);
  MarkListe liste(kVersion, ein);
  liste.MarkElementZeigen(0)->IstErledigt();

  const auto kopie = liste.Clone();
  EXPECT_EQ(kopie->ID, 3);
  EXPECT_EQ(kopie->mark, 12);
  EXPECT_EQ(kopie->Bezeichnung, "Klausuren");
  EXPECT_EQ(kopie->APO(), kVersion);
  ASSERT_EQ(kopie->MarkElementMax(), 1);
  EXPECT_NE(kopie->MarkElementZeigen(0), liste.MarkElementZeigen(0));
  EXPECT_FALSE(kopie->MarkElementZeigen(0)->Erledigt());
  EXPECT_EQ(kopie->MarkElementZeigen(0)->Nummer(), 12);

  Datenstrom aus;
  kopie->Speichern(aus);
  EXPECT_EQ(aus.Daten(), kListe);
}

TEST(MarkListeTest, VerschiebenUndLoeschen) {
  struct Fall {
    std::int32_t von;
    std::int32_t nach;
    const char* folge;
  };
  const Fall faelle[] = {
      {0, 2, "BCA"},
      {2, 0, "CAB"},
      // Indices outside the list change nothing.
      {0, 3, "ABC"},
      {-1, 1, "ABC"},
  };
  for (const Fall& fall : faelle) {
    MarkListe liste = DreiRegeln();
    liste.MarkElementVerschieben(fall.von, fall.nach);
    EXPECT_EQ(Texte(liste), fall.folge) << fall.von << " -> " << fall.nach;
  }

  MarkListe liste = DreiRegeln();
  liste.MarkElementLoeschen(1);
  EXPECT_EQ(Texte(liste), "AC");
  liste.MarkElementLoeschen(2);
  EXPECT_EQ(Texte(liste), "AC");
}

}  // namespace
}  // namespace ziru
