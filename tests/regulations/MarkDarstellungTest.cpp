// Tests of the mark display style, its record, Clone, and the cell display it is merged into.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "regulations/Darstellung.h"
#include "regulations/Datenstrom.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/SatzTesthilfe.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

// Style 7 "Klausur" for subject and course cells; neighbouring flags differ wherever the record
// order differs from the declaration order.
const std::string kKlausur = "\x07\x00"s +                 //  1 ID
                             "\x07"s + "Klausur" +         //  2 Bezeichnung
                             "\x01"s +                     //  3 FachMarkierung
                             "\x00"s +                     //  4 FachDarstellen
                             "\x01"s +                     //  5 FachZeichenAnzeigen
                             "\x01"s + "F" +               //  6 FachZeichen
                             "\x01"s +                     //  7 KurseDarstellen
                             "\x00"s +                     //  8 KursZeichenAnzeigen
                             "\x02"s + "KK" +              //  9 KursZeichen
                             "\x01"s +                     // 10 fett
                             "\x01"s +                     // 11 geklammert
                             "\x00"s +                     // 12 kursiv
                             "\x01"s +                     // 13 unterstrichen
                             "\x00"s +                     // 14 FarbeAnzeigen
                             "\x00\x00\x80\x00\xFF\x00"s;  // 15 Farbe: red 0, green 128, blue 255

// Each flag is one byte. The two marker texts have one-byte lengths and sit between flags. The
// colour is three parts of two bytes each, low byte first. Every field is checked one by one, then
// the style is written back to the same bytes.
TEST(MarkDarstellungTest, LiestDieFelderInSatzreihenfolge) {
  Datenstrom strom(kKlausur);
  const MarkDarstellung stil(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(stil.ID, 7);
  EXPECT_EQ(stil.Bezeichnung, "Klausur");
  EXPECT_TRUE(stil.FachMarkierung);
  EXPECT_FALSE(stil.FachDarstellen);
  EXPECT_TRUE(stil.FachZeichenAnzeigen);
  EXPECT_EQ(stil.FachZeichen, "F");
  EXPECT_TRUE(stil.KurseDarstellen);
  EXPECT_FALSE(stil.KursZeichenAnzeigen);
  EXPECT_EQ(stil.KursZeichen, "KK");
  EXPECT_TRUE(stil.fett);
  EXPECT_TRUE(stil.geklammert);
  EXPECT_FALSE(stil.kursiv);
  EXPECT_TRUE(stil.unterstrichen);
  EXPECT_FALSE(stil.FarbeAnzeigen);
  // The last six bytes 00 00, 80 00 and FF 00 give red 0, green 128 and blue 255.
  EXPECT_EQ(stil.Farbe, (Farbe{0, 128, 255}));
  EXPECT_EQ(Geschrieben(stil), kKlausur);
}

// Every shortened copy of kKlausur goes through the helper, so every field, down to the last
// colour byte, must notice when its bytes run out.
TEST(MarkDarstellungTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<MarkDarstellung>(kKlausur);
}

// A record of style 1 with empty texts, black, and only the Boolean at record position
// `gesetzt` (3 to 14) set.
std::string SatzMitEinemFlag(int gesetzt) {
  // b writes 1 only at the chosen position. Positions 2, 6 and 9 are the zero length bytes of the
  // three empty texts, and the six final bytes are the black colour, so b is called only for
  // Boolean positions.
  auto b = [gesetzt](int position) { return std::string(1, position == gesetzt ? '\1' : '\0'); };
  return "\x01\x00"s + "\x00"s + b(3) + b(4) + b(5) + "\x00"s + b(7) + b(8) + "\x00"s + b(10) +
         b(11) + b(12) + b(13) + b(14) + "\x00\x00\x00\x00\x00\x00"s;
}

// A case pairs a record position with a pointer to the member that the byte there must set. The
// name labels the case.
struct FlagFall {
  const char* name;
  int position;
  bool MarkDarstellung::*feld;
};

// GoogleTest calls this to print a parameter in failure messages, which then show the flag's name
// instead of the member pointer's raw bytes.
void PrintTo(const FlagFall& fall, std::ostream* os) {
  *os << fall.name;
}

// The ten Boolean members, used to check that exactly one of them is set. Their order here does
// not matter.
constexpr std::array<bool MarkDarstellung::*, 10> kAlleFlags = {
    &MarkDarstellung::FachMarkierung,      &MarkDarstellung::FachDarstellen,
    &MarkDarstellung::FachZeichenAnzeigen, &MarkDarstellung::KurseDarstellen,
    &MarkDarstellung::KursZeichenAnzeigen, &MarkDarstellung::fett,
    &MarkDarstellung::geklammert,          &MarkDarstellung::kursiv,
    &MarkDarstellung::unterstrichen,       &MarkDarstellung::FarbeAnzeigen};

class MarkDarstellungFlagTest : public testing::TestWithParam<FlagFall> {};

// Only the member at the case's position may be true and all nine others false. A reader that
// swapped two neighbouring flags therefore fails here, and writing back must return the same
// bytes.
TEST_P(MarkDarstellungFlagTest, NurDiesesFeldIstGesetzt) {
  const FlagFall& fall = GetParam();
  const std::string bytes = SatzMitEinemFlag(fall.position);
  Datenstrom strom(bytes);
  const MarkDarstellung stil(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  for (const auto feld : kAlleFlags)
    EXPECT_EQ(stil.*feld, feld == fall.feld);
  EXPECT_EQ(Geschrieben(stil), bytes);
}

// The positions skip 6 and 9, which hold the text lengths. The lambda names each instance after
// its flag, for example Satzpositionen/MarkDarstellungFlagTest.NurDiesesFeldIstGesetzt/fett.
INSTANTIATE_TEST_SUITE_P(
    Satzpositionen, MarkDarstellungFlagTest,
    testing::Values(FlagFall{"FachMarkierung", 3, &MarkDarstellung::FachMarkierung},
                    FlagFall{"FachDarstellen", 4, &MarkDarstellung::FachDarstellen},
                    FlagFall{"FachZeichenAnzeigen", 5, &MarkDarstellung::FachZeichenAnzeigen},
                    FlagFall{"KurseDarstellen", 7, &MarkDarstellung::KurseDarstellen},
                    FlagFall{"KursZeichenAnzeigen", 8, &MarkDarstellung::KursZeichenAnzeigen},
                    FlagFall{"fett", 10, &MarkDarstellung::fett},
                    FlagFall{"geklammert", 11, &MarkDarstellung::geklammert},
                    FlagFall{"kursiv", 12, &MarkDarstellung::kursiv},
                    FlagFall{"unterstrichen", 13, &MarkDarstellung::unterstrichen},
                    FlagFall{"FarbeAnzeigen", 14, &MarkDarstellung::FarbeAnzeigen}),
    [](const testing::TestParamInfo<FlagFall>& info) { return std::string(info.param.name); });

// The third constructor argument sets FachMarkierung. Every other kind of field is also given a
// value other than its default, so the equality comparison after reading back covers texts, flags
// and colour.
TEST(MarkDarstellungTest, RundlaufGleichtInJedemFeld) {
  MarkDarstellung stil(12, "Zusatzkurs", true);
  stil.FachDarstellen = true;
  stil.FachZeichenAnzeigen = true;
  stil.FachZeichen = "Z";
  stil.KursZeichen = "zk";
  stil.kursiv = true;
  stil.FarbeAnzeigen = true;
  stil.Farbe = {190, 0, 7};
  Datenstrom strom(Geschrieben(stil));
  EXPECT_EQ(MarkDarstellung(strom), stil);
  EXPECT_TRUE(strom.AmEnde());
}

// An ID given to the constructor, paired with the ID that reading the written record must return.
struct IdFall {
  std::int32_t geschrieben;
  std::int32_t gelesen;
};

void PrintTo(const IdFall& fall, std::ostream* os) {
  *os << fall.geschrieben;
}

class MarkDarstellungIdTest : public testing::TestWithParam<IdFall> {};

// An ID outside Int16 comes back as its low 16 bits read as a signed number.
TEST_P(MarkDarstellungIdTest, KommtAlsUntere16BitZurueck) {
  // The ID is written into two bytes, so 32768 (0x8000) comes back as -32768 and 65537 (0x10001)
  // as 1.
  Datenstrom strom(Geschrieben(MarkDarstellung(GetParam().geschrieben, "x")));
  EXPECT_EQ(MarkDarstellung(strom).ID, GetParam().gelesen);
}

// 32767 and -32768 are the Int16 limits and come back unchanged, and -1 keeps its sign.
INSTANTIATE_TEST_SUITE_P(Grenzen, MarkDarstellungIdTest,
                         testing::Values(IdFall{32767, 32767}, IdFall{32768, -32768},
                                         IdFall{-32768, -32768}, IdFall{65537, 1}, IdFall{-1, -1}));

// Writing clamps each colour part to 0 to 255: red 300 becomes FF 00, green -5 becomes 00 00, and
// blue 20 stays 14 00.
TEST(MarkDarstellungTest, FarbanteileAusserhalbWerdenBegrenzt) {
  MarkDarstellung stil(1, "");
  stil.Farbe = {300, -5, 20};
  const std::string bytes = Geschrieben(stil);
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\xFF\x00\x00\x00\x14\x00"s);

  // The colour bytes are replaced with stored values outside the range (2C 01 is 300, FB FF is
  // -5), which shows that reading clamps as well.
  std::string gespeichert = bytes.substr(0, bytes.size() - 6) + "\x2C\x01\xFB\xFF\x14\x00"s;
  Datenstrom strom(gespeichert);  // red 300, green -5, blue 20 as another writer might store them
  EXPECT_EQ(MarkDarstellung(strom).Farbe, (Farbe{255, 0, 20}));
}

// The two-argument constructor leaves every flag false and both marker texts empty, and sets the
// colour to kWeiss.
TEST(MarkDarstellungTest, KonstruktorenSetzenWeissUndSonstNichts) {
  const MarkDarstellung zwei(5, "Abitur");
  EXPECT_EQ(zwei.ID, 5);
  EXPECT_EQ(zwei.Bezeichnung, "Abitur");
  EXPECT_FALSE(zwei.FachMarkierung);
  EXPECT_EQ(zwei.Farbe, kWeiss);

  // The three-argument form differs only in FachMarkierung: clearing that flag on a copy makes it
  // equal to the two-argument style.
  const MarkDarstellung drei(5, "Abitur", true);
  EXPECT_TRUE(drei.FachMarkierung);
  MarkDarstellung ohneFachMarkierung = drei;
  ohneFachMarkierung.FachMarkierung = false;
  EXPECT_EQ(ohneFachMarkierung, zwei);
  for (const auto feld : kAlleFlags) {
    if (feld != &MarkDarstellung::FachMarkierung) {
      EXPECT_FALSE(drei.*feld);
    }
  }
  EXPECT_EQ(drei.FachZeichen, "");
  EXPECT_EQ(drei.KursZeichen, "");
}

// The clone starts equal to its source. Changing its KursZeichen leaves the source at "KK", so the
// two share no state.
TEST(MarkDarstellungTest, CloneIstUnabhaengig) {
  Datenstrom strom(kKlausur);
  const MarkDarstellung quelle(strom);
  const auto kopie = quelle.Clone();
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(*kopie, quelle);
  EXPECT_TRUE(kopie->FachMarkierung);
  kopie->KursZeichen = "neu";
  EXPECT_EQ(quelle.KursZeichen, "KK");
}

// A fresh cell has no character, no typeface flags and the colour 255, 255, 255.
TEST(DarstellungTest, FrischeZelleIstWeissOhneZeichen) {
  const Darstellung d;
  EXPECT_EQ(d.Zeichen, "");
  EXPECT_FALSE(d.fett || d.geklammert || d.kursiv || d.unterstrichen);
  EXPECT_EQ(d.Farbe, (Farbe{255, 255, 255}));
}

// FarbeAnzeigen alone is not enough. The style leaves course cells untouched because
// KurseDarstellen is false, so the cell still equals a fresh one, while FachDarstellen lets the
// colour reach subject cells.
TEST(DarstellungTest, StilWirktNurAufDieZellenartFuerDieErGilt) {
  MarkDarstellung stil(3, "Farbe");
  stil.FarbeAnzeigen = true;
  stil.Farbe = {190, 0, 0};
  stil.FachDarstellen = true;

  Darstellung kurszelle;
  stil.AufKurszelleAnwenden(kurszelle);
  EXPECT_EQ(kurszelle, Darstellung());

  Darstellung fachzelle;
  stil.AufFachzelleAnwenden(fachzelle);
  EXPECT_EQ(fachzelle.Farbe, (Farbe{190, 0, 0}));
}

// Two styles applied in turn merge into one cell. A later style without fett leaves fett set, and
// it replaces the character only when its own display flag for that kind of cell is set. Neither
// style shows its colour, so the cell stays white.
TEST(DarstellungTest, ZeichenNachZellenartFlagsWerdenNurGesetzt) {
  MarkDarstellung fett(2, "fett");
  fett.KurseDarstellen = fett.FachDarstellen = true;
  fett.fett = true;
  fett.KursZeichenAnzeigen = true;
  fett.KursZeichen = "K";
  fett.FachZeichen = "F";  // not shown: FachZeichenAnzeigen is not set
  MarkDarstellung unterstrichen(5, "unterstrichen");
  unterstrichen.KurseDarstellen = unterstrichen.FachDarstellen = true;
  unterstrichen.unterstrichen = true;
  unterstrichen.FachZeichenAnzeigen = true;
  unterstrichen.FachZeichen = "U";

  Darstellung kurszelle;
  fett.AufKurszelleAnwenden(kurszelle);
  unterstrichen.AufKurszelleAnwenden(kurszelle);
  EXPECT_EQ(kurszelle.Zeichen, "K");  // the later style shows no course character
  EXPECT_TRUE(kurszelle.fett);
  EXPECT_TRUE(kurszelle.unterstrichen);
  EXPECT_FALSE(kurszelle.kursiv || kurszelle.geklammert);
  EXPECT_EQ(kurszelle.Farbe, kWeiss);

  // In subject cells the roles are reversed: only unterstrichen shows its character, so "U"
  // stands, and both typeface flags end up set.
  Darstellung fachzelle;
  fett.AufFachzelleAnwenden(fachzelle);
  unterstrichen.AufFachzelleAnwenden(fachzelle);
  EXPECT_EQ(fachzelle.Zeichen, "U");
  EXPECT_TRUE(fachzelle.fett && fachzelle.unterstrichen);
}

}  // namespace
}  // namespace ziru
