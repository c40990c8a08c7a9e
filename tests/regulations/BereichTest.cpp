// Tests of the range rows: grade-table rows and language-level rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SatzTesthilfe.h"
#include "Satzbytes.h"
#include "regulations/Datenstrom.h"
#include "regulations/GeRBereich.h"
#include "regulations/Menge.h"
#include "regulations/Notenbereich.h"

namespace ziru {
namespace {

using testhilfe::Bytes;

// Grade "1,0" from 823 to 900 points.
const std::string kNotenbereich = Bytes({0x03}) + "1,0" + Bytes({0x37, 0x03, 0x84, 0x03});

// Languages E and F, latest start 6, ending at 13, grade passed, levels "B1*B2". VonMin comes
// before Bis in the record; the two differ so that swapping them shows.
const std::string kGeRBereich =
    Bytes({0x05, 0x00}) + ",E,F," + Bytes({0x06, 0x00, 0x0D, 0x00, 0x01, 0x05, 0x00}) + "B1*B2";

// The record is a one-byte text length, the grade text, then the two bounds as little-endian
// Int16: 0x37 0x03 is 0x0337 = 823 and 0x84 0x03 is 0x0384 = 900. Reading must use exactly these
// seven bytes, and writing the row back must give the same bytes, so Speichern keeps the field
// order that the reading constructor expects.
TEST(NotenbereichTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kNotenbereich);
  const Notenbereich zeile(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());
  EXPECT_EQ(zeile.Note, "1,0");
  EXPECT_EQ(zeile.UntereGrenze, 823);
  EXPECT_EQ(zeile.ObereGrenze, 900);

  Datenstrom aus;
  zeile.Speichern(aus);
  EXPECT_EQ(aus.Daten(), kNotenbereich);
}

TEST(NotenbereichTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<Notenbereich>(kNotenbereich);
}

// Negative bounds must survive both Clone and a write-and-read, so they are kept as signed values.
TEST(NotenbereichTest, CloneUndNegativeGrenzen) {
  const Notenbereich zeile("ungenügend", -5, -1);
  const auto kopie = zeile.Clone();
  EXPECT_EQ(kopie->Note, "ungenügend");
  EXPECT_EQ(kopie->UntereGrenze, -5);
  EXPECT_EQ(kopie->ObereGrenze, -1);

  Datenstrom strom;
  zeile.Speichern(strom);
  // The stream that was just written is read back from its start.
  const Notenbereich zurueck(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(zurueck.UntereGrenze, -5);
  EXPECT_EQ(zurueck.ObereGrenze, -1);
}

// Here the subject set is written as its text ",E,F," behind a two-byte length (0x05 0x00). Then
// come VonMin 6 (0x06 0x00) and Bis 13 (0x0D 0x00), one byte 0x01 for NoteOK, and the level text
// behind another two-byte length.
TEST(GeRBereichTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kGeRBereich);
  const GeRBereich zeile(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());
  EXPECT_EQ(zeile.Faecher().Ausgeben(), ",E,F,");
  EXPECT_EQ(zeile.VonMin, 6);
  EXPECT_EQ(zeile.Bis, 13);
  EXPECT_TRUE(zeile.NoteOK);
  EXPECT_EQ(zeile.GeR, "B1*B2");

  Datenstrom aus;
  zeile.Speichern(aus);
  EXPECT_EQ(aus.Daten(), kGeRBereich);
}

TEST(GeRBereichTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<GeRBereich>(kGeRBereich);
}

// An empty set is written as the one-character text "," with length 0x01 0x00. Then come 5, 10, a
// 0x00 byte for false and "A2".
TEST(GeRBereichTest, LeereFaecherSchreibenDieLeereMenge) {
  const GeRBereich zeile(std::make_shared<Menge>(), 5, 10, false, "A2");
  EXPECT_FALSE(zeile.Faecher().Enthalten("E"));

  Datenstrom strom;
  zeile.Speichern(strom);
  EXPECT_EQ(strom.Daten(),
            Bytes({0x01, 0x00}) + "," + Bytes({0x05, 0x00, 0x0A, 0x00, 0x00, 0x02, 0x00}) + "A2");
}

// The five-value constructor keeps the caller's shared pointer rather than a copy, so an insert
// made later through that pointer shows in the row.
TEST(GeRBereichTest, FuenfWerteKonstruktorTeiltDieMenge) {
  auto faecher = std::make_shared<Menge>(Menge::Aus(",E,"));
  const GeRBereich zeile(faecher, 5, 10, true, "B1");
  faecher->Einfuegen("L");
  EXPECT_TRUE(zeile.Faecher().Enthalten("L"));
  EXPECT_EQ(zeile.FaecherGeteilt(), faecher);
}

// A null set is replaced by an empty one, which is written as ","; only those first three bytes
// are checked.
TEST(GeRBereichTest, OhneMengeHaeltDieZeileEineLeereMenge) {
  const GeRBereich zeile(nullptr, 5, 10, true, "B1");
  EXPECT_TRUE(zeile.Faecher().Leer());
  Datenstrom strom;
  zeile.Speichern(strom);
  EXPECT_EQ(strom.Daten().substr(0, 3), Bytes({0x01, 0x00}) + ",");
}

// Unlike the constructor, Clone gives the copy its own set, so adding "F" to the copy leaves the
// original at ",E,".
TEST(GeRBereichTest, CloneHatEineEigeneMenge) {
  const GeRBereich zeile(std::make_shared<Menge>(Menge::Aus(",E,")), 5, 10, true, "B1*B2");
  const auto kopie = zeile.Clone();
  EXPECT_EQ(kopie->Faecher().Ausgeben(), ",E,");
  EXPECT_EQ(kopie->VonMin, 5);
  EXPECT_EQ(kopie->Bis, 10);
  EXPECT_TRUE(kopie->NoteOK);
  EXPECT_EQ(kopie->GeR, "B1*B2");

  kopie->Faecher().Einfuegen("F");
  EXPECT_EQ(zeile.Faecher().Ausgeben(), ",E,");
}

}  // namespace
}  // namespace ziru
