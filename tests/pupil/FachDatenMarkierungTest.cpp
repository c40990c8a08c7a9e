// FachDatenMarkierungTest: subject and course marks set, cleared and toggled under the mark rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LaufbahnFixture.h"
#include "pupil/FachDaten.h"
#include "regulations/APOGost.h"

namespace ziru {
namespace {

using laufbahntest::GeladenerBlock;
using laufbahntest::Laufbahnblock;
using laufbahntest::Markregeln;
using laufbahntest::NeuesFach;

// Each test gets a loaded block for its whole body and a version built from Markregeln. Being
// declared first, zBlock is constructed before zVersion and destroyed after it.
class FachDatenMarkierungTest : public ::testing::Test {
 protected:
  GeladenerBlock zBlock;
  std::unique_ptr<APOGost> zVersion = laufbahntest::Version(Markregeln());
};

// The marks of courses 1 to 6, in half-year order.
std::string Kursmarken(const FachDaten& fd) {
  // Joins the six course marks with single spaces, such as ",0, ,0, ,0, ,0, ,0, ,0,". KursZeigen
  // is dereferenced unchecked, so the block in use must have six half-years.
  std::string text;
  for (std::int32_t hj = 1; hj <= 6; ++hj)
    text += (hj > 1 ? " " : "") + fd.KursZeigen(hj)->Markierung.Ausgeben();
  return text;
}

// --- Course marks -----------------------------------------------------------------------------

enum class Aktion { Setzen, Loeschen, Switchen };

// vorher and nachher are mark sets in Ausgeben form. belegt is written to vorhanden before the
// action. mark is the mark that is set, cleared or toggled.
struct KursFall {
  const char* name;
  const char* fach;
  int hj;
  const char* vorher;
  bool belegt;
  Aktion aktion;
  int mark;
  const char* nachher;
};

class KursMarkierungTest : public FachDatenMarkierungTest,
                           public ::testing::WithParamInterface<KursFall> {};

// The course's marks and taken state are forced directly, then exactly one action runs. The last
// check shows that no action changes whether the course is taken.
TEST_P(KursMarkierungTest, AendertDieMarkenDesKurses) {
  const KursFall& fall = GetParam();
  auto fd = NeuesFach(fall.fach);
  Kurs* k = fd->KursZeigen(fall.hj);
  k->Markierung = Menge::Aus(fall.vorher);
  k->vorhanden = fall.belegt;
  switch (fall.aktion) {
    case Aktion::Setzen:
      fd->KursMarkierungSetzen(fall.hj, fall.mark, *zVersion);
      break;
    case Aktion::Loeschen:
      fd->KursMarkierungLoeschen(fall.hj, fall.mark, *zVersion);
      break;
    case Aktion::Switchen:
      fd->KursMarkierungSwitchen(fall.hj, fall.mark, *zVersion);
      break;
  }
  EXPECT_EQ(k->Markierung.Ausgeben(), fall.nachher);
  EXPECT_EQ(k->vorhanden, fall.belegt);
}

// Short names keep each table row on one line.
constexpr Aktion kSetzen = Aktion::Setzen;
constexpr Aktion kLoeschen = Aktion::Loeschen;
constexpr Aktion kSwitchen = Aktion::Switchen;

// Setting 5 on D in half-year 3 brings 7 along, but not in half-year 1. Setting 1 displaces 0, a
// set 9 keeps 5 out, and setting 6 removes the 7 that blocks it. Clearing 5 takes its 7 along and
// puts 0 back when nothing is left, while clearing 7 under a remaining 5 brings it straight back.
// Setting works on a course that is not taken, but toggling leaves such a course unchanged. The
// lambda turns each case name into the parameter name, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KursMarkierungTest,
    ::testing::Values(
        KursFall{"FolgeMarkeKommtMit", "D", 3, ",0,", true, kSetzen, 5, ",0,5,7,"},
        KursFall{"FolgeMarkeNurImErlaubtenHalbjahr", "D", 1, ",0,", true, kSetzen, 5, ",0,5,"},
        KursFall{"UeberVerdraengtDenGrundkurs", "D", 3, ",0,", true, kSetzen, 1, ",1,"},
        KursFall{"BlockierteMarkeBleibtWeg", "D", 3, ",0,9,", true, kSetzen, 5, ",0,9,"},
        KursFall{"MarkeNichtImHalbjahr", "D", 5, ",0,", true, kSetzen, 5, ",0,"},
        KursFall{"MarkeNichtFuerDasFach", "F", 3, ",0,", true, kSetzen, 1, ",0,"},
        KursFall{"UnbekannteMarke", "D", 3, ",0,", true, kSetzen, 8, ",0,"},
        KursFall{"NeueMarkeVerdraengtDieSieBlockiert", "D", 3, ",0,5,7,", true, kSetzen, 6,
                 ",0,5,6,"},
        KursFall{"SetzenAufNichtBelegtemKurs", "D", 3, ",0,", false, kSetzen, 5, ",0,5,7,"},
        KursFall{"LoeschenNimmtDieLoeschMarkenMit", "D", 3, ",0,5,7,", true, kLoeschen, 5, ",0,"},
        KursFall{"LoeschenOhneDieMarkeSetztNullZurueck", "D", 3, ",7,", true, kLoeschen, 5, ",0,"},
        KursFall{"NullBleibtNachLoeschenDerNull", "D", 3, ",0,", true, kLoeschen, 0, ",0,"},
        KursFall{"FolgeMarkeEinerBleibendenKommtZurueck", "D", 3, ",0,5,7,", true, kLoeschen, 7,
                 ",0,5,7,"},
        KursFall{"LoeschenUnbekannterMarke", "D", 3, ",8,", true, kLoeschen, 8, ",0,"},
        KursFall{"SwitchenSetzt", "D", 3, ",0,", true, kSwitchen, 5, ",0,5,7,"},
        KursFall{"SwitchenLoescht", "D", 3, ",0,5,7,", true, kSwitchen, 5, ",0,"},
        KursFall{"SwitchenAufNichtBelegtemKurs", "D", 3, ",0,", false, kSwitchen, 5, ",0,"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Subject marks 1 to 4 ---------------------------------------------------------------------

struct FachFall {
  // Shown in Ausgeben form and printed into the generated test name.
  const char* name;
  int mark;
  // The expected subject marks after the first toggle.
  const char* fachmarken;
  // The six course mark sets as Kursmarken joins them.
  const char* kursmarken;
  // The expected istLK after the first toggle.
  bool lk;
};

class FachmarkierungTest : public FachDatenMarkierungTest,
                           public ::testing::WithParamInterface<FachFall> {};

// The same mark is toggled twice. The first toggle sets it on the subject and on its courses; the
// second must restore every course to ",0," and leave D no longer an exam subject, whichever mark
// was used.
TEST_P(FachmarkierungTest, SetztUndLoeschtAufFachUndKursen) {
  const FachFall& fall = GetParam();
  auto fd = NeuesFach("D");

  fd->FachmarkierungSwitchen(fall.mark, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), fall.fachmarken);
  EXPECT_EQ(Kursmarken(*fd), fall.kursmarken);
  EXPECT_EQ(fd->istLK(), fall.lk);
  EXPECT_TRUE(fd->istAbifach());

  fd->FachmarkierungSwitchen(fall.mark, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",");
  EXPECT_EQ(Kursmarken(*fd), ",0, ,0, ,0, ,0, ,0, ,0,");
  EXPECT_FALSE(fd->istAbifach());
}

// Mark 3 brings 5 only in half-years 1 to 4, and the 5 it brings does not bring 7 in turn. Mark 4
// brings nothing further.
INSTANTIATE_TEST_SUITE_P(
    Marken, FachmarkierungTest,
    ::testing::Values(FachFall{"ErsterLeistungskurs", 1, ",1,", ",1, ,1, ,1, ,1, ,1, ,1,", true},
                      // Allowed on the courses from half-year 3 on only.
                      FachFall{"ZweiterLeistungskurs", 2, ",2,", ",0, ,0, ,2, ,2, ,2, ,2,", true},
                      // Brings the exam mark along where that is allowed, one level deep (no 7).
                      FachFall{"DrittesAbiturfach", 3, ",3,",
                               ",0,3,5, ,0,3,5, ,0,3,5, ,0,3,5, ,0,3, ,0,3,", false},
                      FachFall{"ViertesAbiturfach", 4, ",4,", ",0,4, ,0,4, ,0,4, ,0,4, ,0,4, ,0,4,",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// With mark 1 set, neither setting 3 nor toggling 4 leaves a trace on the subject or on any
// course.
TEST_F(FachDatenMarkierungTest, BlockierteFachmarkeAendertNichts) {
  auto fd = NeuesFach("D");
  fd->FachmarkierungSetzen(1, *zVersion);
  fd->FachmarkierungSetzen(3, *zVersion);
  fd->FachmarkierungSwitchen(4, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",1,");
  EXPECT_EQ(Kursmarken(*fd), ",1, ,1, ,1, ,1, ,1, ,1,");
}

// F does not allow mark 1, so toggling it changes neither the subject nor its courses.
TEST_F(FachDatenMarkierungTest, FachmarkeDieDasFachNichtErlaubtAendertNichts) {
  auto fd = NeuesFach("F");
  fd->FachmarkierungSwitchen(1, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",");
  EXPECT_EQ(Kursmarken(*fd), ",0, ,0, ,0, ,0, ,0, ,0,");
}

// Courses 3 to 6 are switched off before mark 2 is set. Because no taken course holds the mark,
// the subject mark is not kept.
TEST_F(FachDatenMarkierungTest, OhneBelegtenKursBleibtDasFachUnmarkiert) {
  auto fd = NeuesFach("D");
  for (std::int32_t hj = 3; hj <= 6; ++hj)
    fd->KursAus(hj);
  fd->FachmarkierungSetzen(2, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",");
  // The courses that are not taken keep the mark they received on the way.
  EXPECT_EQ(Kursmarken(*fd), ",0, ,0, ,2, ,2, ,2, ,2,");
  // Counting and the any-course check look at taken courses only, so the marks left on the
  // switched-off courses count for nothing.
  EXPECT_EQ(fd->MarkierteAnzahl(2), 0);
  EXPECT_FALSE(fd->EinKursMarkiert(2));
}

// Course 2 is switched off after mark 3 was set, so five taken courses count it.
TEST_F(FachDatenMarkierungTest, FachmarkeLoeschenErreichtAuchNichtBelegteKurse) {
  auto fd = NeuesFach("D");
  fd->FachmarkierungSetzen(3, *zVersion);
  fd->KursAus(2);
  EXPECT_EQ(fd->MarkierteAnzahl(3), 5);
  // Clearing through the subject reaches the course that is not taken as well.
  fd->FachmarkierungLoeschen(3, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",");
  EXPECT_EQ(Kursmarken(*fd), ",0, ,0, ,0, ,0, ,0, ,0,");
}

// E does not keep mark 5 as a subject mark, yet toggling it through the subject marks the courses.
// Half-years 1 to 4 get 5, 3 and 4 also get 7, so the count is 4.
TEST_F(FachDatenMarkierungTest, KursmarkeWirdUeberDasFachAufDenKursenUmgeschaltet) {
  auto fd = NeuesFach("E");
  fd->FachmarkierungSwitchen(5, *zVersion);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",");
  EXPECT_EQ(Kursmarken(*fd), ",0,5, ,0,5, ,0,5,7, ,0,5,7, ,0, ,0,");
  EXPECT_EQ(fd->MarkierteAnzahl(5), 4);

  fd->FachmarkierungSwitchen(5, *zVersion);
  EXPECT_EQ(Kursmarken(*fd), ",0, ,0, ,0, ,0, ,0, ,0,");
}

// Switching a course off keeps its mark but hides it from counting; switching it on again counts
// it once more.
TEST_F(FachDatenMarkierungTest, ZaehlenUebergehtNichtBelegteKurse) {
  auto fd = NeuesFach("E");
  fd->KursMarkierungSetzen(3, 5, *zVersion);
  fd->KursAus(3);
  EXPECT_TRUE(fd->KursZeigen(3)->IstMarkiert(5));
  EXPECT_EQ(fd->MarkierteAnzahl(5), 0);
  EXPECT_FALSE(fd->EinKursMarkiert(5));
  fd->KursAn(3);
  EXPECT_EQ(fd->MarkierteAnzahl(5), 1);
  EXPECT_TRUE(fd->EinKursMarkiert(5));
}

// --- A catalogue with fewer than six half-years -----------------------------------------------

TEST(FachDatenMarkierungKurzTest, HalbjahreDieFehlenWerdenNichtMarkiert) {
  // Under a four-half-year block, half-years 0, 5, 6 and 7 have no course, so none of the nine
  // calls changes anything. Mark 2 then reaches courses 3 and 4 only. Setting 7 on all courses
  // leaves course 1 at ",0," and gives course 4 ",2,7,". Toggling 2 off brings 0 back on course 4,
  // printed after the 7.
  const GeladenerBlock block(Laufbahnblock(4));
  const auto version = laufbahntest::Version(Markregeln());
  auto fd = NeuesFach("D");

  for (const std::int32_t hj : {0, 5, 6, 7}) {
    fd->KursMarkierungSetzen(hj, 7, *version);
    fd->KursMarkierungLoeschen(hj, 0, *version);
    fd->KursMarkierungSwitchen(hj, 7, *version);
  }
  fd->FachmarkierungSetzen(2, *version);
  EXPECT_EQ(fd->Fachmarkierung.Ausgeben(), ",2,");
  EXPECT_EQ(fd->MarkierteAnzahl(2), 2);
  fd->AlleKursMarkierungenSetzen(7, *version);
  EXPECT_EQ(fd->KursZeigen(1)->Markierung.Ausgeben(), ",0,");
  EXPECT_EQ(fd->KursZeigen(4)->Markierung.Ausgeben(), ",2,7,");
  fd->FachmarkierungSwitchen(2, *version);
  EXPECT_EQ(fd->KursZeigen(4)->Markierung.Ausgeben(), ",7,0,");
  EXPECT_EQ(fd->MarkierteAnzahl(2), 0);
}

}  // namespace
}  // namespace ziru
