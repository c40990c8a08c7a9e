// KlausurenTest: the page "Klausuren": the subjects with both courses of the introductory phase,
// their exam boxes, and a tick setting or clearing the exam mark in half-years 1 to 6 as far as
// the rules allow; rule sets without the mark or with it in fewer half-years.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "platform/Liste.h"
#include "platform/Textbereich.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;
using plattform::Zellart;

constexpr std::int32_t kKlausur = 5;

class KlausurenTest : public Assistentumgebung {
 protected:
  Liste& Klausurliste(Assistentneu& a) { return a.Steuer<Liste>("Klausurliste"); }

  // Each row as "code|name|box": "x" ticked, "o" unticked, "" no box.
  std::vector<std::string> Zeilen(Assistentneu& a) {
    const Liste& liste = Klausurliste(a);
    std::vector<std::string> zeilen;
    for (int z = 0; z < liste.Zeilenanzahl(); ++z) {
      const bool kasten = liste.Zelltyp(z, 2) == Zellart::Ankreuzfeld;
      zeilen.push_back(liste.Zelltext(z, 0) + "|" + liste.Zelltext(z, 1) + "|" +
                       (kasten ? (liste.Angekreuzt(z, 2) ? "x" : "o") : ""));
    }
    return zeilen;
  }

  int Zeile(Assistentneu& a, const std::string& code) {
    const Liste& liste = Klausurliste(a);
    for (int z = 0; z < liste.Zeilenanzahl(); ++z)
      if (liste.Zelltext(z, 0) == code) return z;
    return -1;
  }

  // A click on the row's box, where a pupil ticks it.
  void Ankreuzen(Assistentneu& a, const std::string& code) {
    QTest::mouseClick(guitest::Zeilenflaeche(W("Klausurliste")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(200 + 8, Zeile(a, code) * 20 + 10));
  }

  // The half-years 1 to 6 whose course of the subject carries the exam mark, e.g. "12 456".
  std::string Markiert(const char* code) {
    const FachDaten& fach = *Pupil().Laufbahn.FindeFachdaten(code);
    std::string s;
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      const Kurs* kurs = fach.KursZeigen(hj);
      s += kurs && kurs->IstMarkiert(kKlausur) ? static_cast<char>('0' + hj) : ' ';
    }
    return s;
  }
};

TEST_F(KlausurenTest, FaecherBeiderHalbjahreMitIhrenKaesten) {
  // French lacks Eph.2: no row.
  Pupil().Laufbahn.FindeFachdaten("F")->KursAus(2);
  Assistentneu& a = OeffnenAuf(2);
  EXPECT_EQ(Zeilen(a), (std::vector<std::string>{"D|Deutsch|x", "E|Englisch|x", "KU|Kunst|o",
                                                 "GE|Geschichte|x", "SW|Sozialwissenschaften|o",
                                                 "M|Mathematik|x", "BI|Biologie|x", "CH|Chemie|o",
                                                 "PH|Physik|o", "RE|Religionslehre|o",
                                                 // Sport writes no exams: no box.
                                                 "SP|Sport|"}));
  EXPECT_EQ(Klausurliste(a).Hoehe(), 11 * 20 + 2);
  EXPECT_FALSE(Pupil().istGeaendert);
  guitest::Bildschirmfoto(W(), "assistent-klausuren");
}

TEST_F(KlausurenTest, HakenSetztUndLoeschtInAllenSechsHalbjahren) {
  Assistentneu& a = OeffnenAuf(2);
  ASSERT_EQ(Markiert("KU"), "      ");
  // Art: the mark goes on all six courses, also on the two that are not taken.
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "123456");
  EXPECT_TRUE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), Pruefungstext(kListeKlausuren));
  // And off again in all six.
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "      ");
  EXPECT_FALSE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  // Chemistry carries the mark in the qualification phase only: unticked at first, the tick
  // reaches Eph.1 and Eph.2, and unticking clears the qualification phase too.
  Pupil().Laufbahn.FindeFachdaten("CH")->KursMarkierungSetzen(4, kKlausur, Pupil().GeltendeAPO());
  Seite(a, 1);
  Seite(a, 2);
  ASSERT_EQ(Markiert("CH"), "   4  ");
  Ankreuzen(a, "CH");
  EXPECT_EQ(Markiert("CH"), "123456");
  Ankreuzen(a, "CH");
  EXPECT_EQ(Markiert("CH"), "      ");
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), Pruefungstext(kListeKlausuren));
  // The subject's name column and Sport's empty cell take no tick.
  QTest::mouseClick(guitest::Zeilenflaeche(W("Klausurliste")), Qt::LeftButton, Qt::NoModifier,
                    QPoint(200 + 8, Zeile(a, "SP") * 20 + 10));
  EXPECT_EQ(Markiert("SP"), "      ");
  // Shown again, the boxes read the courses afresh.
  Seite(a, 1);
  Seite(a, 2);
  Ankreuzen(a, "KU");
  Seite(a, 1);
  Seite(a, 2);
  EXPECT_EQ(Zeilen(a)[Zeile(a, "KU")], "KU|Kunst|x");
  EXPECT_EQ(Zeilen(a)[Zeile(a, "CH")], "CH|Chemie|o");
}

TEST_F(KlausurenTest, DieRegelnBestimmenDieHalbjahreUndDerKastenZeigtSie) {
  // Exams only in Eph.1 and the first year of the qualification phase.
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, kKlausur)["halbjahre"] = {"1", "3", "4"}; });
  Assistentneu& a = OeffnenAuf(2);
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "1 34  ");
  // Eph.2 refused the mark: the box shows that at once.
  EXPECT_FALSE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  // Unticking clears whatever the rules say, Eph.2 included.
  Pupil().Laufbahn.FindeFachdaten("KU")->KursZeigen(2)->Markierung.Einfuegen(kKlausur);
  Seite(a, 1);
  Seite(a, 2);
  ASSERT_TRUE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "      ");
}

TEST_F(KlausurenTest, OhneKlausurmarkeGibtEsNichtsAnzukreuzen) {
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, kKlausur)["bezeichnung"] = "Schriftlich"; });
  Assistentneu& a = OeffnenAuf(2);
  for (const std::string& zeile : Zeilen(a))
    EXPECT_TRUE(zeile.ends_with("|")) << zeile;
  // Even a tick that reached the handler changes nothing and leaves the pupil unchanged.
  auto& liste = Klausurliste(a);
  liste.Zelltyp(0, 2, Zellart::Ankreuzfeld);
  liste.Angekreuzt(0, 2, false);
  a.Klausurliste_CellAction(0, 2);
  EXPECT_EQ(Markiert("D"), "123456");
  EXPECT_FALSE(Pupil().istGeaendert);
}

}  // namespace
}  // namespace ziru::assistenttest
