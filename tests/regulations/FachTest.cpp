// Tests of the subject and half-year records.
#include <gtest/gtest.h>

#include <string>

#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Halbjahr.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

// Mathematik, code M, 5 hours as an advanced course, 4 as a basic course.
const std::string kMathematik = "\x0A"s + "Mathematik" +  // Bezeichnung
                                "\x01"s + "M" +           // Kuerzel
                                "\x05"s +                 // LK
                                "\x04"s;                  // GK

// The two hour counts follow the two length-prefixed texts as one byte each, LK first: 0x05 then
// 0x04. If the reader swapped them, LK would come out as 4 and GK as 5.
TEST(FachTest, LiestLKVorGK) {
  Datenstrom strom(kMathematik);
  const Fach fach(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(fach.Bezeichnung, "Mathematik");
  EXPECT_EQ(fach.Kuerzel, "M");
  EXPECT_EQ(fach.LK, 5);
  EXPECT_EQ(fach.GK, 4);
}

// The constructor takes the hours in the same LK, GK order as the record. Writing the built
// subject gives kMathematik byte for byte, so constructor order and record order must agree.
TEST(FachTest, KonstruktorNimmtLKVorGKUndSchreibtDenSatz) {
  const Fach fach("Mathematik", "M", 5, 4);
  EXPECT_EQ(fach.LK, 5);
  EXPECT_EQ(fach.GK, 4);
  EXPECT_EQ(Geschrieben(fach), kMathematik);
}

// Each hour count is one byte in the record, so -3 surviving the round trip means the byte is read
// back with its sign; 127 is the top of a signed byte. AmEnde shows that reading takes exactly the
// bytes that writing produced.
TEST(FachTest, NegativeStundenUndUmlauteUeberstehenDenRundlauf) {
  const Fach fach("Erdkunde/Gesellschaftslehre für Ältere", "EK", -3, 127);
  Datenstrom strom(Geschrieben(fach));
  EXPECT_EQ(Fach(strom), fach);
  EXPECT_TRUE(strom.AmEnde());
}

// Every shortened copy of kMathematik goes through the helper, so each field's read must notice
// when its bytes run out.
TEST(FachTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Fach>(kMathematik);
}

// Half-year 3, Q1.1, whose stored allowed-subjects text is not normalised.
const std::string kQ11 = "\x03\x00"s +                  // ID
                         "\x0F"s + "Qualifikation 1" +  // Bezeichnung
                         "\x04"s + "Q1.1" +             // Kuerzel
                         "\x08\x00"s + " D, M ,E"s;     // erlaubteFaecher

// The ID is two bytes, low byte first (03 00). The subject text has a two-byte length, 0x08 for "
// D, M ,E". Reading drops the blanks and frames each code with commas.
TEST(HalbjahrTest, LiestUndNormiertDieErlaubtenFaecher) {
  Datenstrom strom(kQ11);
  const Halbjahr halbjahr(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(halbjahr.ID, 3);
  EXPECT_EQ(halbjahr.Bezeichnung, "Qualifikation 1");
  EXPECT_EQ(halbjahr.Kuerzel, "Q1.1");
  EXPECT_EQ(halbjahr.erlaubteFaecher.Ausgeben(), ",D,M,E,");

  // Only the last field differs from kQ11: the normalised ",D,M,E," is written with length 0x07,
  // so the stored text is never read back as it stood.
  const std::string erneut = Geschrieben(halbjahr);
  EXPECT_EQ(erneut,
            "\x03\x00"s + "\x0F"s + "Qualifikation 1" + "\x04"s + "Q1.1" + "\x07\x00"s + ",D,M,E,");
}

// An empty name is just its zero length byte, and an empty subject set is written as "," with
// length 01 00.
TEST(HalbjahrTest, LeereMengeWirdAlsKommaGeschrieben) {
  Halbjahr halbjahr("");
  halbjahr.ID = 0;
  halbjahr.Kuerzel = "Sek";
  EXPECT_EQ(Geschrieben(halbjahr), "\x00\x00"s + "\x00"s + "\x03"s + "Sek" + "\x01\x00"s + ",");
}

// The text constructor normalises the same way as reading, and it leaves ID at 0 and both texts
// empty.
TEST(HalbjahrTest, TextkonstruktorSetztNurDieFaecher) {
  const Halbjahr halbjahr(" D, M ,E");
  EXPECT_EQ(halbjahr.erlaubteFaecher.Ausgeben(), ",D,M,E,");
  EXPECT_EQ(halbjahr.ID, 0);
  EXPECT_EQ(halbjahr.Kuerzel, "");
  EXPECT_EQ(halbjahr.Bezeichnung, "");
}

// The ID -2 passes through its two bytes and keeps its sign.
TEST(HalbjahrTest, NegativeNummerUeberstehtDenRundlauf) {
  Halbjahr halbjahr(",BI,CH,");
  halbjahr.ID = -2;
  halbjahr.Kuerzel = "x";
  halbjahr.Bezeichnung = "Übergang";
  Datenstrom strom(Geschrieben(halbjahr));
  EXPECT_EQ(Halbjahr(strom), halbjahr);
  EXPECT_TRUE(strom.AmEnde());
}

// Every shortened copy of kQ11 goes through the same check as the subject record.
TEST(HalbjahrTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Halbjahr>(kQ11);
}

}  // namespace
}  // namespace ziru
