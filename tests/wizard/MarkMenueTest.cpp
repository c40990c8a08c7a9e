// MarkMenueTest: the mark menu's items and check marks from the sample's rule set, its other
// filling operations, and the choice answered through the pop-up fake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "platform/Attrappen.h"
#include "regulations/APOGost.h"
#include "wizard/MarkMenue.h"

namespace ziru::assistenttest {
namespace {

constexpr const char* kLK1 = "1. Abiturfach (Leistungskurs)";
constexpr const char* kLK2 = "2. Abiturfach (Leistungskurs)";
constexpr const char* kAbi3 = "3. Abiturfach";
constexpr const char* kAbi4 = "4. Abiturfach";

// The items as "text" or "text ✓", separators as "-".
std::vector<std::string> Zeigen(const MarkMenue& menue) {
  std::vector<std::string> texte;
  for (const MarkMenue::Eintrag& e : menue.Eintraege())
    texte.push_back(e.Text + (e.Haken ? " ✓" : ""));
  return texte;
}

class MarkMenueTest : public Assistentumgebung {
 protected:
  const APOGost& Apo() { return Pupil().GeltendeAPO(); }

  MarkMenue FachMenue(const char* code) {
    MarkMenue menue;
    const FachDaten& fach = *Pupil().Laufbahn.FindeFachdaten(code);
    menue.FachMarkAnpassen(Apo(), fach.Fachkuerzel, fach.Fachmarkierung, fach);
    return menue;
  }
};

TEST_F(MarkMenueTest, FachmarkenDesFachesMitHakenOhneBlockierte) {
  using V = std::vector<std::string>;
  // M carries the first Abitur subject, which blocks the other three.
  EXPECT_EQ(Zeigen(FachMenue("M")), (V{std::string(kLK1) + " ✓"}));
  EXPECT_EQ(Zeigen(FachMenue("D")), (V{std::string(kAbi3) + " ✓"}));
  // No marks: every mark that allows the subject, in the rule set's order.
  EXPECT_EQ(Zeigen(FachMenue("F")), (V{kLK1, kLK2, kAbi3, kAbi4}));
  EXPECT_EQ(Zeigen(FachMenue("KU")), (V{kLK2, kAbi3, kAbi4}));
  // Sport may be no Abitur subject at all.
  EXPECT_TRUE(FachMenue("SP").Eintraege().empty());
  // The form without a subject gives the same items without check marks.
  MarkMenue ohne;
  ohne.FachMarkAnpassen(Apo(), "M", Menge::Aus(",1,"));
  EXPECT_EQ(Zeigen(ohne), (V{kLK1}));
}

TEST_F(MarkMenueTest, KursBlockUndGesamtmenues) {
  using V = std::vector<std::string>;
  const Menge grundkurs = Menge::Aus(",0,");
  MarkMenue kurs;
  kurs.KursMarkAnpassen(Apo(), "D", grundkurs);
  kurs.KursMarkAnpassen(Apo(), "SP", grundkurs, 1);
  kurs.KursMarkAnpassen(Apo(), "D", grundkurs, 1, *Pupil().Laufbahn.FindeFachdaten("D"));
  kurs.KursMarkAnpassen(Apo(), "D", grundkurs, Menge::Aus(",7,9,"));
  kurs.KursMarkAnpassen(Apo(), "D", grundkurs, Menge::Aus(",9,2,"));
  // Grundkurs and Angerechnet are not set by hand; SP may write no exams; the half-year sets
  // {7, 9} and {9, 2} miss and meet the exam mark's half-years.
  EXPECT_EQ(Zeigen(kurs), (V{"Klausurkurs", "Klausurkurs", "Klausurkurs"}));

  MarkMenue block;
  block.BlockMarkAnpassen(3);
  EXPECT_TRUE(block.Eintraege().empty()) << "ohne Regelwerk";
  block.AktuelleAPO(&Apo());
  block.BlockMarkAnpassen(3);
  EXPECT_EQ(Zeigen(block), (V{"Grundkurs", "-", kLK1, kLK2, kAbi3, kAbi4, "-", "Klausurkurs"}));
  MarkMenue einfuehrung;
  einfuehrung.AktuelleAPO(&Apo());
  einfuehrung.BlockMarkAnpassen(1);
  EXPECT_EQ(Zeigen(einfuehrung), (V{"Grundkurs", "-", "Klausurkurs"}));

  MarkMenue gesamt;
  gesamt.GesamtMarkAnpassen(Apo(), "SP");
  EXPECT_EQ(Zeigen(gesamt), (V{"-"}));
  MarkMenue mathe;
  mathe.GesamtMarkAnpassen(Apo(), "M", *Pupil().Laufbahn.FindeFachdaten("M"));
  EXPECT_EQ(Zeigen(mathe), (V{std::string(kLK1) + " ✓", kLK2, kAbi3, kAbi4, "-", "Klausurkurs"}));
}

TEST_F(MarkMenueTest, DieWahlNenntDieMarkeDesEintrags) {
  // Two marks of one name: each item stands for its own.
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, 4)["bezeichnung"] = kAbi3; });
  plattform::Testattrappen attrappen;
  MarkMenue menue = FachMenue("KU");
  ASSERT_EQ(Zeigen(menue), (std::vector<std::string>{kLK2, kAbi3, kAbi3}));
  attrappen.Menue.NaechsteAntwort(2);
  EXPECT_EQ(menue.Aufklappen(), 4);
  attrappen.Menue.NaechsteAntwort(1);
  EXPECT_EQ(menue.Aufklappen(), 3);
  ASSERT_EQ(attrappen.Menue.Gezeigt.size(), 2u);
  EXPECT_EQ(attrappen.Menue.Gezeigt[0].Eintraege.size(), 3u);
  // Dismissed, a separator chosen, or no items: no mark.
  attrappen.Menue.NaechsteAntwort(std::nullopt);
  EXPECT_EQ(menue.Aufklappen(), std::nullopt);
  MarkMenue mitTrenner;
  mitTrenner.GesamtMarkAnpassen(Pupil().GeltendeAPO(), "SP");
  attrappen.Menue.NaechsteAntwort(0);
  EXPECT_EQ(mitTrenner.Aufklappen(), std::nullopt);
  EXPECT_EQ(MarkMenue().Aufklappen(), std::nullopt);
  EXPECT_EQ(attrappen.Menue.Gezeigt.size(), 4u);
}

}  // namespace
}  // namespace ziru::assistenttest
