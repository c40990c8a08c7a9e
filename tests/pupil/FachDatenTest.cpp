// FachDatenTest: a subject's courses switched on and off, its point figures, and its record.
#include "pupil/FachDaten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaufbahnFixture.h"
#include "regulations/Datenstrom.h"
#include "regulations/SatzTesthilfe.h"
#include "regulations/Satzbytes.h"

namespace ziru {
namespace {

using laufbahntest::GeladenerBlock;
using laufbahntest::Laufbahnblock;
using laufbahntest::NeuesFach;
using testhilfe::Bytes;
using testhilfe::Geschrieben;

// One course as a row gives it: grade, marks, taken.
struct K {
  // The defaults make {} a taken course with no grade and the mark set ",0,".
  const char* note = "";
  const char* marken = ",0,";
  bool belegt = true;
};

// Gives courses 1, 2, ... of the subject the values of the rows.
void Belege(FachDaten& fd, const std::vector<K>& kurse) {
  // Row i goes to half-year i + 1. A row beyond the block's half-years fails the ASSERT, and in a
  // void helper that returns from Belege only, not from the calling test.
  for (std::size_t i = 0; i < kurse.size(); ++i) {
    Kurs* k = fd.KursZeigen(static_cast<std::int32_t>(i + 1));
    ASSERT_NE(k, nullptr);
    k->Note = kurse[i].note;
    k->Markierung = Menge::Aus(kurse[i].marken);
    k->vorhanden = kurse[i].belegt;
  }
}

// --- The record -------------------------------------------------------------------------------

// Subject M with subject mark 1 under a block of two half-years: course 1 taken with grade 15,
// marks {0, 5}, 300 missed hours and -2 unexcused ones (sign kept); course 2 not taken.
std::string ZweiKurseVonM() {
  // Layout: a one-byte length before "M", then 16-bit little-endian lengths and numbers. Subject
  // marks are 03 00 ",1,", and 02 00 is the course count. Course 1 has 01 taken, grade 02 "15",
  // marks 05 00 ",0,5,", 2C 01 = 300 missed hours and FE FF = -2 unexcused. Course 2 has 00 not
  // taken, an empty grade, marks ",0," and two zero counts.
  return Bytes({0x01}) + "M" + Bytes({0x03, 0x00}) + ",1," + Bytes({0x02, 0x00}) +
         Bytes({0x01, 0x02}) + "15" + Bytes({0x05, 0x00}) + ",0,5," +
         Bytes({0x2C, 0x01, 0xFE, 0xFF}) + Bytes({0x00, 0x00, 0x03, 0x00}) + ",0," +
         Bytes({0x00, 0x00, 0x00, 0x00});
}

// Course 2 sets only vorhanden, yet it is written with the marks ",0,", so a fresh Kurs carries
// mark 0.
TEST(FachDatenSatzTest, SchreibtDenSatzFeldFuerFeld) {
  const GeladenerBlock block(Laufbahnblock(2));
  FachDaten fd("M", ",1,");
  auto k1 = std::make_unique<Kurs>();
  k1->Note = "15";
  k1->Markierung = Menge::Aus(",0,5,");
  k1->Fehl = 300;
  k1->UnentFehl = -2;
  fd.KursEintragen(1, std::move(k1));
  auto k2 = std::make_unique<Kurs>();
  k2->vorhanden = false;
  fd.KursEintragen(2, std::move(k2));

  EXPECT_EQ(Geschrieben(fd), ZweiKurseVonM());
}

// Reading and writing back must give the same bytes, so no field is lost or reordered.
TEST(FachDatenSatzTest, LiestDenSatzUndSchreibtIhnGleichZurueck) {
  const GeladenerBlock block(Laufbahnblock(2));
  Datenstrom strom(ZweiKurseVonM());
  const FachDaten fd(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());

  EXPECT_EQ(fd.Fachkuerzel, "M");
  EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), ",1,");
  const Kurs* k1 = fd.KursZeigen(1);
  ASSERT_NE(k1, nullptr);
  EXPECT_TRUE(k1->vorhanden);
  EXPECT_EQ(k1->Note, "15");
  EXPECT_EQ(k1->Markierung.Ausgeben(), ",0,5,");
  EXPECT_EQ(k1->Fehl, 300);
  EXPECT_EQ(k1->UnentFehl, -2);
  ASSERT_NE(fd.KursZeigen(2), nullptr);
  EXPECT_FALSE(fd.KursZeigen(2)->vorhanden);

  EXPECT_EQ(Geschrieben(fd), ZweiKurseVonM());
}

// The default block has six half-years. Taken state, grade and marks vary by half-year, and each
// course is compared whole through its == operator.
TEST(FachDatenSatzTest, SechsHalbjahreGehenByteGleichHinUndZurueck) {
  const GeladenerBlock block;
  auto fd = NeuesFach("PH", ",2,7,");
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    Kurs* k = fd->KursZeigen(hj);
    k->vorhanden = hj % 2 == 1;
    k->Note = hj < 4 ? "10" : "A";
    k->Markierung = Menge::Aus(hj < 3 ? ",0," : ",2,7,");
    k->Fehl = hj * 3;
    k->UnentFehl = hj;
  }
  const std::string bytes = Geschrieben(*fd);

  Datenstrom strom(bytes);
  const FachDaten gelesen(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(gelesen.Fachkuerzel, "PH");
  EXPECT_EQ(gelesen.Fachmarkierung, fd->Fachmarkierung);
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    ASSERT_NE(gelesen.KursZeigen(hj), nullptr);
    EXPECT_EQ(*gelesen.KursZeigen(hj), *fd->KursZeigen(hj)) << "half-year " << hj;
  }
  EXPECT_EQ(Geschrieben(gelesen), bytes);
}

// The record holds two courses, so the block's half-years 3 to 6 are filled with fresh default
// courses.
TEST(FachDatenSatzTest, FehlendeHalbjahreDesSatzesWerdenNeueKurse) {
  const GeladenerBlock block;  // six half-years, the record carries two
  Datenstrom strom(ZweiKurseVonM());
  const FachDaten fd(strom);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(fd.KursZeigen(1)->Note, "15");
  for (std::int32_t hj = 3; hj <= 6; ++hj) {
    ASSERT_NE(fd.KursZeigen(hj), nullptr);
    EXPECT_EQ(*fd.KursZeigen(hj), Kurs()) << "half-year " << hj;
  }
}

// The record announces two courses but the block allows one. The second is still read, so that 39
// 30 after it comes out as the 16-bit value 0x3039 = 12345.
TEST(FachDatenSatzTest, UeberzaehligeKurseWerdenGelesenUndVerworfen) {
  const GeladenerBlock block(Laufbahnblock(1));
  Datenstrom strom(ZweiKurseVonM() + Bytes({0x39, 0x30}));
  const FachDaten fd(strom);
  EXPECT_EQ(fd.KursZeigen(1)->Note, "15");
  EXPECT_EQ(fd.KursZeigen(2), nullptr);
  // The stream stands behind the dropped course: the next field reads whole.
  EXPECT_EQ(strom.LiesInt16(), 0x3039);
  EXPECT_FALSE(strom.Fehlerhaft());
  // Written back under this block, the subject has one course.
  EXPECT_EQ(Geschrieben(fd).substr(7, 2), Bytes({0x01, 0x00}));
}

// Every shortened prefix of the record must leave the stream marked as failed.
TEST(FachDatenSatzTest, JederAbgeschnitteneSatzSchlaegtFehl) {
  const GeladenerBlock block(Laufbahnblock(2));
  testhilfe::ErwarteFehlerBeiJederKuerzung<FachDaten>(ZweiKurseVonM());
}

// Anzahl counts taken courses, and none is entered here. Still, one not-taken record with ",0," is
// written for each of the block's two half-years, after the empty mark set ",".
TEST(FachDatenSatzTest, NichtEingetrageneKurseWerdenAlsNichtBelegtGeschrieben) {
  const GeladenerBlock block(Laufbahnblock(2));
  FachDaten fd("D", "");
  EXPECT_EQ(fd.Anzahl(), 0);
  EXPECT_EQ(Geschrieben(fd), Bytes({0x01}) + "D" + Bytes({0x01, 0x00}) + "," + Bytes({0x02, 0x00}) +
                                 Bytes({0x00, 0x00, 0x03, 0x00}) + ",0," +
                                 Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00}) + ",0," +
                                 Bytes({0x00, 0x00, 0x00, 0x00}));
}

// --- Subject marks and courses ----------------------------------------------------------------

struct FachmarkenFall {
  const char* name;
  const char* marken;
  bool lk;
  bool abifach;
};

// The fixture keeps the default block loaded while each parameter runs.
class FachDatenFachmarkenTest : public ::testing::TestWithParam<FachmarkenFall> {
 protected:
  GeladenerBlock zBlock;
};

// Marks 1 and 2 make a Leistungskurs; marks 1 to 4 make an exam subject. "4" without commas still
// counts, but ",12," matches neither 1 nor 2.
TEST_P(FachDatenFachmarkenTest, LeistungskursUndAbiturfach) {
  const FachDaten fd("D", GetParam().marken);
  EXPECT_EQ(fd.istLK(), GetParam().lk);
  EXPECT_EQ(fd.istAbifach(), GetParam().abifach);
}

INSTANTIATE_TEST_SUITE_P(Marken, FachDatenFachmarkenTest,
                         ::testing::Values(FachmarkenFall{"Keine", "", false, false},
                                           FachmarkenFall{"Eins", ",1,", true, true},
                                           FachmarkenFall{"Zwei", ",2,", true, true},
                                           FachmarkenFall{"Drei", ",3,", false, true},
                                           FachmarkenFall{"Vier", "4", false, true},
                                           FachmarkenFall{"Fuenf", ",5,", false, false},
                                           FachmarkenFall{"NurGanzeElemente", ",12,", false,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching off keeps grade and marks. Switching on twice is the same as once: Anzahl returns to
// 6, not 7.
TEST(FachDatenTest, AusUndWiederAnBehaeltDieMarken) {
  const GeladenerBlock block;
  auto fd = NeuesFach("E");
  fd->KursZeigen(3)->Markierung = Menge::Aus(",0,5,7,");
  fd->KursZeigen(3)->Note = "10";

  fd->KursAus(3);
  EXPECT_FALSE(fd->KursVorhanden(3));
  EXPECT_EQ(fd->Anzahl(), 5);
  fd->KursAn(3);
  fd->KursAn(3);
  EXPECT_TRUE(fd->KursVorhanden(3));
  EXPECT_EQ(fd->KursZeigen(3)->Markierung.Ausgeben(), ",0,5,7,");
  EXPECT_EQ(fd->KursZeigen(3)->Note, "10");
  EXPECT_EQ(fd->Anzahl(), 6);
}

// Half-year 0 has no course, and entering one there is ignored. Half-year 6 is the last one that
// exists under the default block.
TEST(FachDatenTest, KursZeigenHatBeiNullKeinenKurs) {
  const GeladenerBlock block;
  auto fd = NeuesFach("E");
  fd->KursEintragen(0, std::make_unique<Kurs>());
  EXPECT_EQ(fd->KursZeigen(0), nullptr);
  EXPECT_FALSE(fd->KursVorhanden(0));
  EXPECT_NE(fd->KursZeigen(6), nullptr);
}

// lk is -1 for a subject without mark 1 or 2, and gk is -1 for one with it, as the cases expect.
struct PunkteFall {
  const char* name;
  const char* fachmarken;
  std::vector<K> kurse;
  int lk;
  int gk;
  int ausgleich;
  float durchschnitt;
};

class FachDatenPunkteTest : public ::testing::TestWithParam<PunkteFall> {
 protected:
  GeladenerBlock zBlock;
};

// Belege overwrites the courses made by NeuesFach, so each row's grade, marks and taken state
// decide the figures.
TEST_P(FachDatenPunkteTest, ZaehltDiePunkteDerQualifikationsphase) {
  auto fd = NeuesFach("D", GetParam().fachmarken);
  Belege(*fd, GetParam().kurse);
  EXPECT_EQ(fd->LKPunkte(), GetParam().lk);
  EXPECT_EQ(fd->GKPunkte(), GetParam().gk);
  EXPECT_EQ(fd->Ausgleichspunkte(), GetParam().ausgleich);
  EXPECT_FLOAT_EQ(fd->Durchschnitt(), GetParam().durchschnitt);
}

// Grundkurs: 7-marked half-years 3, 4 and 6 sum 10+5+10 = 25. The average over taken courses 3, 5
// and 6 is (10+4+10)/4 = 6. Leistungskurs: (10+15+5)×2 = 60, with half-year 5's grade 5 as
// compensation, and an average of (10+5+15)/4 = 7.5. Attest "A" counts 0, so 0+10 = 10 and the
// average is 2.5. Without mark 7 the Grundkurs sum is 0, while the average is still 20/4 = 5.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FachDatenPunkteTest,
    ::testing::Values(
        // Counting (7) courses sum whether taken or not; the average takes taken courses only.
        PunkteFall{
            "Grundkursfach",
            "",
            {{"15"}, {"15"}, {"10", ",0,7,"}, {"05", ",0,7,", false}, {"04"}, {"10", ",0,7,"}},
            -1,
            25,
            0,
            6.0f},
        // Half-years 3 to 5 doubled, never 6; half-year 5 is the compensation figure.
        PunkteFall{
            "Leistungskursfach",
            ",1,",
            {{}, {}, {"10", ",1,7,"}, {"15", ",1,7,", false}, {"05", ",1,7,"}, {"15", ",1,7,"}},
            60,
            -1,
            5,
            7.5f},
        PunkteFall{"NullPunkteImFuenftenHalbjahr",
                   ",2,",
                   {{}, {}, {}, {}, {"00", ",2,7,"}},
                   0,
                   -1,
                   0,
                   0.0f},
        PunkteFall{
            "AttestZaehltNull", "", {{}, {}, {"A", ",0,7,"}, {"10", ",0,7,"}}, -1, 10, 0, 2.5f},
        // Always divided by four, however many courses there are.
        PunkteFall{"ZweiKurseDurchVier",
                   "",
                   {{}, {}, {"10"}, {"10"}, {"15", ",0,", false}},
                   -1,
                   0,
                   0,
                   5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Only courses 2 and 4 are taken, so the language runs from 2 to 4. With none taken, both ends are
// -1.
TEST(FachDatenTest, SpracheVonBisNimmtDieBelegtenHalbjahre) {
  const GeladenerBlock block;
  auto fd = NeuesFach("F");
  Belege(*fd,
         {{"", ",0,", false}, {}, {"", ",0,", false}, {}, {"", ",0,", false}, {"", ",0,", false}});
  EXPECT_EQ(fd->SpracheVon(), 2);
  EXPECT_EQ(fd->SpracheBis(), 4);
  fd->KursAus(2);
  fd->KursAus(4);
  EXPECT_EQ(fd->SpracheVon(), -1);
  EXPECT_EQ(fd->SpracheBis(), -1);
}

// The expected values equal the smaller of 0 and the least mark: {3,1} gives 0 and {3,-2} gives
// -2. Half-year 9 has no course and gives 0.
TEST(FachDatenTest, ErsteMarkierungIstDieKleinsteAbNull) {
  const GeladenerBlock block;
  auto fd = NeuesFach("F", ",3,1,");
  EXPECT_EQ(fd->ErsteFachMarkierungZeigen(), 0);
  fd->Fachmarkierung = Menge::Aus(",3,-2,");
  EXPECT_EQ(fd->ErsteFachMarkierungZeigen(), -2);
  fd->KursZeigen(2)->Markierung = Menge::Aus(",5,-1,");
  EXPECT_EQ(fd->ErsteKursMarkierungZeigen(2), -1);
  EXPECT_EQ(fd->ErsteKursMarkierungZeigen(9), 0);
}

// --- A catalogue with fewer than six half-years -----------------------------------------------

TEST(FachDatenTest, FehlendeHalbjahreZaehlenAlsKeinKurs) {
  // With four half-years, entering course 5, switching on 6 and switching off 7 have no effect.
  // The LK figure is (10+10)×2 = 40, there is no half-year 5 for compensation, and the average is
  // still divided by four: 20/4 = 5.
  const GeladenerBlock block(Laufbahnblock(4));
  auto fd = NeuesFach("M", ",1,");
  Belege(*fd, {{}, {}, {"10", ",1,7,"}, {"10", ",1,7,"}});

  fd->KursEintragen(5, std::make_unique<Kurs>());
  fd->KursAn(6);
  fd->KursAus(7);
  EXPECT_EQ(fd->KursZeigen(5), nullptr);
  for (const std::int32_t hj : {-1, 0, 5, 6, 7}) {
    EXPECT_FALSE(fd->KursVorhanden(hj)) << "half-year " << hj;
    EXPECT_EQ(fd->ErsteKursMarkierungZeigen(hj), 0) << "half-year " << hj;
  }
  EXPECT_EQ(fd->Anzahl(), 4);
  EXPECT_EQ(fd->LKPunkte(), 40);
  EXPECT_EQ(fd->Ausgleichspunkte(), 0);
  EXPECT_FLOAT_EQ(fd->Durchschnitt(), 5.0f);
  EXPECT_EQ(fd->SpracheVon(), 1);
  EXPECT_EQ(fd->SpracheBis(), 4);
  fd->Fachmarkierung = Menge::Aus("");
  // Without subject marks the two 7-marked courses count singly: 10+10 = 20.
  EXPECT_EQ(fd->GKPunkte(), 20);
  // Four course records follow the subject marks.
  EXPECT_EQ(Geschrieben(*fd).substr(5, 2), Bytes({0x04, 0x00}));
}

// A block with no half-years accepts no course, and every figure falls back to its empty value.
TEST(FachDatenTest, OhneHalbjahreGibtEsKeinenKurs) {
  regelwerk::BlockSatz satz = Laufbahnblock();
  satz.Halbjahre.clear();
  const GeladenerBlock block(satz);
  FachDaten fd("D", ",1,");
  fd.KursEintragen(1, std::make_unique<Kurs>());
  EXPECT_EQ(fd.KursZeigen(1), nullptr);
  EXPECT_EQ(fd.Anzahl(), 0);
  EXPECT_EQ(fd.LKPunkte(), 0);
  EXPECT_EQ(fd.SpracheVon(), -1);
  // The count is HalbjahrMax, -1 here, and reads back as no course.
  const std::string bytes = Geschrieben(fd);
  // Written as the 16-bit value FF FF. Reading that -1 back yields no course and consumes the
  // whole record.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), Bytes({0xFF, 0xFF}));
  Datenstrom strom(bytes);
  const FachDaten gelesen(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
}

}  // namespace
}  // namespace ziru
