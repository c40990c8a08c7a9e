// Tests of subject groups and formulas: their records and copies.
#include <gtest/gtest.h>

#include <string>

#include "SatzTesthilfe.h"
#include "Satzbytes.h"
#include "regulations/Berechnung.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fachgruppe.h"

namespace ziru {
namespace {

using testhilfe::Bytes;

// Group -1 named "alle Fächer" (12 bytes for 11 letters) with the subjects D, E, M.
const std::string kGruppe =
    Bytes({0xFF, 0xFF, 0x0C}) + "alle Fächer" + Bytes({0x07, 0x00}) + ",D,E,M,";

// Formula 14 whose text holds a letter outside ASCII: 5 letters, 6 bytes.
const std::string kFormel = Bytes({0x0E, 0x00, 0x05}) + "Summe" + Bytes({0x06, 0x00}) + "ab+üc";

// FF FF is read as the signed ID -1. The name has a one-byte length and the subject text a
// two-byte length, 07 00 for ",D,E,M,". Writing back gives kGruppe again.
TEST(FachgruppeTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kGruppe);
  const Fachgruppe gruppe(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());
  EXPECT_EQ(gruppe.ID, -1);
  EXPECT_EQ(gruppe.Bezeichnung, "alle Fächer");
  EXPECT_EQ(gruppe.Faecher().Ausgeben(), ",D,E,M,");

  // The record is written into a fresh stream, so Daten() holds this record alone.
  Datenstrom aus;
  gruppe.Speichern(aus);
  EXPECT_EQ(aus.Daten(), kGruppe);
}

// A group built from an ID alone has an empty name and an empty set. It is written as ID 05 00,
// name length 00, then ",", which has length 01 00.
TEST(FachgruppeTest, LeereGruppeSchreibtDieLeereMenge) {
  const Fachgruppe gruppe(5);
  EXPECT_TRUE(gruppe.Faecher().Leer());
  EXPECT_EQ(gruppe.Bezeichnung, "");

  Datenstrom strom;
  gruppe.Speichern(strom);
  EXPECT_EQ(strom.Daten(), Bytes({0x05, 0x00, 0x00, 0x01, 0x00}) + ",");
  // Reading from the stream just written gives ID 5 back, and the empty set survives as the lone
  // comma.
  const Fachgruppe zurueck(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(zurueck.ID, 5);
  EXPECT_TRUE(zurueck.Faecher().Leer());
}

// Every shortened copy of kGruppe goes through the helper, so each of the three fields must notice
// missing bytes.
TEST(FachgruppeTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<Fachgruppe>(kGruppe);
}

// A rule-set version hands the group's own set on; a change through either shows in both.
TEST(FachgruppeTest, GeteilteMengeIstDieMengeDerGruppe) {
  Fachgruppe gruppe(1);
  // The handle is taken before either change, so both inserts show that it and Faecher() reach one
  // set rather than copies.
  const auto geteilt = gruppe.FaecherGeteilt();
  gruppe.Faecher().Einfuegen("PH");
  EXPECT_TRUE(geteilt->Enthalten("PH"));
  geteilt->Einfuegen("CH");
  EXPECT_TRUE(gruppe.Faecher().Enthalten("CH"));
}

// Clone copies the ID, the name and the subjects.
TEST(FachgruppeTest, CloneHatEineEigeneMenge) {
  Fachgruppe gruppe(7);
  gruppe.Bezeichnung = "Naturwissenschaften";
  gruppe.Faecher().Einfuegen("BI");

  const auto kopie = gruppe.Clone();
  EXPECT_EQ(kopie->ID, 7);
  EXPECT_EQ(kopie->Bezeichnung, "Naturwissenschaften");
  EXPECT_EQ(kopie->Faecher().Ausgeben(), ",BI,");

  // Inserting into the copy leaves the original at ",BI,", and the two shared handles differ, so
  // the copy owns its own set.
  kopie->Faecher().Einfuegen("CH");
  EXPECT_EQ(gruppe.Faecher().Ausgeben(), ",BI,");
  EXPECT_NE(kopie->FaecherGeteilt(), gruppe.FaecherGeteilt());
}

// The ID is 0E 00 (14), the name has a one-byte length and the formula a two-byte length. The
// formula's length, 06 00, counts bytes, not letters.
TEST(BerechnungTest, LiestDenSatzAusDerTabelleUndSchreibtIhnGleich) {
  Datenstrom ein(kFormel);
  const Berechnung formel(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());
  EXPECT_EQ(formel.ID, 14);
  EXPECT_EQ(formel.Bezeichnung, "Summe");
  EXPECT_EQ(formel.Formel, "ab+üc");

  Datenstrom aus;
  formel.Speichern(aus);
  EXPECT_EQ(aus.Daten(), kFormel);
}

// ID -1 is FF FF, the empty name is one zero byte, and the empty formula is a two-byte zero length
// with no text: five bytes in all.
TEST(BerechnungTest, LeereFormelIstNurDieZahlNull) {
  Datenstrom strom;
  Berechnung(-1, "", "").Speichern(strom);
  EXPECT_EQ(strom.Daten(), Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00}));
  const Berechnung zurueck(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(zurueck.ID, -1);
  EXPECT_EQ(zurueck.Formel, "");
}

// Every shortened copy of kFormel goes through the helper.
TEST(BerechnungTest, GekuerzterSatzLaesstDenStromFehlschlagen) {
  testhilfe::ErwarteFehlerBeiJederKuerzung<Berechnung>(kFormel);
}

// The copy keeps the ID, the name and the formula text unchanged.
TEST(BerechnungTest, CloneUebernimmtDieDreiWerte) {
  const Berechnung formel(3, "Kurse Q", "kurse{3-6}");
  const auto kopie = formel.Clone();
  EXPECT_EQ(kopie->ID, 3);
  EXPECT_EQ(kopie->Bezeichnung, "Kurse Q");
  EXPECT_EQ(kopie->Formel, "kurse{3-6}");
}

}  // namespace
}  // namespace ziru
