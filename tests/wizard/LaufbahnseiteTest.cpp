// LaufbahnseiteTest: the page "Laufbahn": the career grid painted in the display styles (read back
// from a recording context and from a grab), every branch of a click, the warning, the hours row
// under the grid, a career longer than the page, and regulations with fewer half-years.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "Malprotokoll.h"
#include "Zellbild.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "platform/Textbereich.h"
#include "pupil/Fachauswahl.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/MarkDarstellung.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;

constexpr std::int32_t kKlausur = 5;

class LaufbahnseiteTest : public Assistentumgebung {
 protected:
  Liste& Grid(Assistentneu& a) { return a.Steuer<Liste>("Laufbahnliste"); }
  int Zeile(const char* code) { return Pupil().Laufbahn.FindeFachdatenNummer(code); }
  const FachDaten& Fach(const char* code) { return *Pupil().Laufbahn.FindeFachdaten(code); }

  std::string Zelle(Assistentneu& a, int zeile, int spalte) {
    Malprotokoll g(spalte == 0 ? 220 : 40, 20);
    a.UpdateLaufbahn(g, zeile, spalte);
    return g.Kurzform();
  }

  // A click on the cell where the pupil sees it (the grid may have scrolled).
  void Klicken(Assistentneu& a, int zeile, int spalte) {
    const Liste& grid = Grid(a);
    const int x = grid.SpaltenLinks(spalte) + 20;
    const int y = (zeile - grid.ObersteZeile()) * 20 + 5;
    QTest::mouseClick(guitest::Zeilenflaeche(W("Laufbahnliste")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, y));
  }

  void Klausurmodus(Assistentneu& a, bool an) {
    if (a.Steuer<plattform::Kantenknopf>("Klausurbutton").Wert() != an)
      QTest::mouseClick(W("Klausurbutton"), Qt::LeftButton, Qt::NoModifier, QPoint(30, 11));
    ASSERT_EQ(a.Steuer<plattform::Kantenknopf>("Klausurbutton").Wert(), an);
  }

  // The hours row as shown: "total | year 1 | year 2 | year 3 @ top".
  std::string Stunden(Assistentneu& a) {
    auto feld = [&](const char* name, int i = -1) {
      return a.Steuer<plattform::Textfeld>(name, i).Text();
    };
    std::string s = feld("EditStundenAlle") + " | " + feld("EditStunden", 0) + " | " +
                    feld("EditStunden", 1) + " | " + feld("EditStunden", 2) + " @ " +
                    std::to_string(a.Steuer<plattform::Textfeld>("EditStundenAlle").Oben());
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(a.Steuer<plattform::Textfeld>("EditStunden", i).Oben(),
                a.Steuer<plattform::Textfeld>("EditStundenAlle").Oben());
    EXPECT_EQ(a.Steuer<plattform::Etikett>("StaticStunden").Oben(),
              a.Steuer<plattform::Textfeld>("EditStundenAlle").Oben());
    return s;
  }
};

TEST_F(LaufbahnseiteTest, ZellenInDenDarstellungenIhrerMarken) {
  Assistentneu& a = OeffnenAuf(4);
  const int m = Zeile("M");
  EXPECT_EQ(Zelle(a, m, 0), "fill ffcc99 | '1' 5 14 | 'M' 20 14 f | 'Mathematik' 55 14 f");
  EXPECT_EQ(Zelle(a, Zeile("SW"), 0), "fill ffffff | 'SW' 20 14 | 'Sozialwissenschaften' 55 14");
  // Eph.1 of Maths: an exam course; Q1.1: the advanced course's colour and type as well, and
  // underlined as counted in the Abitur (a mark the page's check has set).
  EXPECT_EQ(Zelle(a, m, 1), "fill ffffff | 'S' 10 14");
  EXPECT_EQ(Zelle(a, m, 3), "fill ffcc99 | 'S' 10 14 fu");
  // A course taken orally shows the basic course's "M"; a course not taken is not painted at all.
  EXPECT_EQ(Zelle(a, Zeile("SW"), 1), "fill ffffff | 'M' 10 14");
  EXPECT_EQ(Zelle(a, Zeile("KU"), 5), "");
  EXPECT_EQ(Zelle(a, 12, 1), "");

  const Zellbild bild(W("Laufbahnliste"), Grid(a));
  EXPECT_EQ(bild.Farbe(m, 0), 0xFFCC99u);
  EXPECT_EQ(bild.Mitte(m, 3), 0xFFCC99u);
  EXPECT_EQ(bild.Mitte(m, 1), 0xFFFFFFu);
  EXPECT_EQ(bild.Farbe(Zeile("D"), 0), 0xFFFFAAu);
  EXPECT_EQ(bild.Farbe(Zeile("D"), 3), 0xFFFFFFu);
  // The characters' ink lies right of x 10; a course not taken has none.
  for (const int zeile : {m, Zeile("SW")}) {
    const auto [links, rechts] = bild.Tinte(zeile, 1);
    EXPECT_GE(links, 10) << zeile;
    EXPECT_LE(rechts, 20) << zeile;
  }
  EXPECT_EQ(bild.Tinte(Zeile("KU"), 5), std::make_pair(-1, -1));
  guitest::Bildschirmfoto(W(), "assistent-laufbahn");
}

TEST_F(LaufbahnseiteTest, GeklammerteZeichen) {
  // Exam courses and counted courses in brackets.
  VarianteLaden([](KonfigJson::Json& d) {
    for (auto& stil : d["regelwerk"]["darstellungen"])
      if (stil["id"] == kKlausur || stil["id"] == 7) stil["geklammert"] = true;
  });
  Assistentneu& a = OeffnenAuf(4);
  EXPECT_EQ(Zelle(a, Zeile("M"), 1), "fill ffffff | '(S)' 10 14");
  // Social sciences in Q1.1: counted (the page's check marks it so), no exam.
  const Kurs& sw = *Fach("SW").KursZeigen(3);
  ASSERT_TRUE(sw.IstMarkiert(7) && !sw.IstMarkiert(kKlausur)) << sw.Markierung.Ausgeben();
  EXPECT_EQ(Zelle(a, Zeile("SW"), 3), "fill ffffff | '(M)' 10 14 u");
  // The brackets play no part in the subject cell.
  EXPECT_EQ(Zelle(a, Zeile("M"), 0), "fill ffcc99 | '1' 5 14 | 'M' 20 14 f | 'Mathematik' 55 14 f");
  const Zellbild bild(W("Laufbahnliste"), Grid(a));
  const auto [links, rechts] = bild.Tinte(Zeile("M"), 1);
  EXPECT_GE(links, 10);
  EXPECT_GT(rechts, 22) << "(S) reicht weiter als S";
  EXPECT_NE(bild.Tinte(Zeile("SW"), 3), std::make_pair(-1, -1));
  guitest::Bildschirmfoto(W(), "assistent-laufbahn-klammern");
  // Without the basic course's character the counted course shows the brackets alone.
  GeladeneAPODaten().MarkDarstellungSuchen(0)->KursZeichenAnzeigen = false;
  EXPECT_EQ(Zelle(a, Zeile("SW"), 3), "fill ffffff | '()' 10 14 u");
}

TEST_F(LaufbahnseiteTest, KlickSchaltetKurseAbUndWiederAn) {
  Assistentneu& a = OeffnenAuf(4);
  const int d = Zeile("D");
  EXPECT_EQ(Stunden(a), "107 | 36 | 37 | 34 @ 506");
  // German, Q1.1 off: its marks stay with it.
  Klicken(a, d, 3);
  EXPECT_FALSE(Fach("D").KursVorhanden(3));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Zelle(a, d, 3), "");
  EXPECT_EQ(Stunden(a), "105 | 36 | 35 | 34 @ 506");
  EXPECT_NE(a.PruefungQualifikation().Bereich().Text(), "");
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), Pruefungstext(kListeLaufbahn));
  // German is the third Abitur subject.
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(),
            "Du musst Deutsch bis zum Ende der Qualifikationsphase belegen.\n\n"
            "Deine Abiturfächer musst du von der Einführungsphase bis zum Ende der "
            "Qualifikationsphase durchgehend belegen.\n\n");
  // And on again, the exam mark and the Abitur mark with it.
  const std::string marken = Fach("D").KursZeigen(3)->Markierung.Ausgeben();
  Klicken(a, d, 3);
  EXPECT_TRUE(Fach("D").KursVorhanden(3));
  EXPECT_EQ(Fach("D").KursZeigen(3)->Markierung.Ausgeben(), marken);
  EXPECT_TRUE(Fach("D").KursZeigen(3)->IstMarkiert(3));
  EXPECT_TRUE(Fach("D").KursZeigen(3)->IstMarkiert(kKlausur));
  EXPECT_EQ(Stunden(a), "107 | 36 | 37 | 34 @ 506");
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), Pruefungstext(kListeLaufbahn));
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), "");
  // Art in Q2.1, not taken but allowed: on.
  Klicken(a, Zeile("KU"), 5);
  EXPECT_TRUE(Fach("KU").KursVorhanden(5));
  EXPECT_TRUE(Warnungen.empty());
  EXPECT_EQ(Grid(a).Auswahl(), -1);
}

TEST_F(LaufbahnseiteTest, KlausurmodusSchaltetDieKlausurmarke) {
  Assistentneu& a = OeffnenAuf(4);
  Klausurmodus(a, true);
  // French, Q1.1: set, then removed again.
  Klicken(a, Zeile("F"), 3);
  EXPECT_TRUE(Fach("F").KursZeigen(3)->IstMarkiert(kKlausur));
  EXPECT_TRUE(Fach("F").KursVorhanden(3));
  EXPECT_EQ(Zelle(a, Zeile("F"), 3), "fill ffffff | 'S' 10 14 u");
  Klicken(a, Zeile("F"), 3);
  EXPECT_FALSE(Fach("F").KursZeigen(3)->IstMarkiert(kKlausur));
  // Sport may write no exam; Art's Q2.1 is not taken: both stay as they are, yet count as edits.
  Pupil().istGeaendert = false;
  Klicken(a, Zeile("SP"), 3);
  Klicken(a, Zeile("KU"), 5);
  EXPECT_FALSE(Fach("SP").KursZeigen(3)->IstMarkiert(kKlausur));
  EXPECT_FALSE(Fach("KU").KursZeigen(5)->IstMarkiert(kKlausur));
  EXPECT_FALSE(Fach("KU").KursVorhanden(5));
  EXPECT_TRUE(Pupil().istGeaendert);
  // The toggle keeps its state across pages.
  Seite(a, 3);
  Seite(a, 4);
  EXPECT_TRUE(a.Steuer<plattform::Kantenknopf>("Klausurbutton").Wert());
  Klausurmodus(a, false);
}

TEST_F(LaufbahnseiteTest, FachspalteKopfknoepfeUndLeereZeilenAendernNichts) {
  Assistentneu& a = OeffnenAuf(4);
  const std::string vorher = a.PruefungQualifikation().Bereich().Text();
  Klicken(a, Zeile("D"), 0);
  EXPECT_TRUE(a.Laufbahnliste_CellClick(30, 2, 0, 0));
  QTest::mouseClick(W("BevHalbjahr(0)"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 11));
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_TRUE(Fach("D").KursVorhanden(1));
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), vorher);
}

TEST_F(LaufbahnseiteTest, WarnungWennDasHalbjahrDasFachNichtErlaubt) {
  // Physics is not offered in Q1.1.
  VarianteLaden([](KonfigJson::Json& d) {
    auto& erlaubt = d["regelwerk"]["halbjahre"][3]["erlaubteFaecher"];
    erlaubt.erase(std::find(erlaubt.begin(), erlaubt.end(), "PH"));
  });
  Assistentneu& a = OeffnenAuf(4);
  const int ph = Zeile("PH");
  Klicken(a, ph, 3);
  EXPECT_EQ(
      Warnungen,
      (std::vector<std::string>{"Das Fach Physik kann in diesem Halbjahr nicht gewählt werden."}));
  EXPECT_FALSE(Fach("PH").KursVorhanden(3));
  // The page goes on as after every click.
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), Pruefungstext(kListeLaufbahn));
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), "");
  // Q1.2 offers it.
  Klicken(a, ph, 4);
  EXPECT_TRUE(Fach("PH").KursVorhanden(4));
  EXPECT_EQ(Warnungen.size(), 1u);
}

TEST_F(LaufbahnseiteTest, OhneKlausurmarkeAendertDerKlausurmodusNichts) {
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, kKlausur)["bezeichnung"] = "Schriftlich"; });
  Assistentneu& a = OeffnenAuf(4);
  Klausurmodus(a, true);
  // Mark 0, which a look-up that confuses "none" with 0 would switch, stays; nothing counts as
  // changed.
  const std::string marken = Fach("F").KursZeigen(3)->Markierung.Ausgeben();
  Klicken(a, Zeile("F"), 3);
  EXPECT_EQ(Fach("F").KursZeigen(3)->Markierung.Ausgeben(), marken);
  EXPECT_FALSE(Fach("F").KursZeigen(3)->IstMarkiert(kKlausur));
  EXPECT_TRUE(Fach("F").KursVorhanden(3));
  EXPECT_FALSE(Pupil().istGeaendert);
}

TEST_F(LaufbahnseiteTest, StundenFolgenDemGridUndDerPalette) {
  Assistentneu& a = OeffnenAuf(4);
  // Added without the palette: a row more, the hours row 20 pixels lower and recounted.
  a.NeuesFachEintragen("IF");
  EXPECT_EQ(Grid(a).Zeilenanzahl(), 13);
  EXPECT_EQ(Grid(a).Hoehe(), 13 * 20 + 2);
  EXPECT_EQ(Stunden(a), "116 | 39 | 40 | 37 @ 526");
  EXPECT_EQ(Zelle(a, Zeile("IF"), 0), "fill ffffff | 'IF' 20 14 | 'Informatik' 55 14");
  a.NeuesFachEintragen("IF");
  EXPECT_EQ(Grid(a).Zeilenanzahl(), 13);
  // Emptied: the grid is 2 high and the fields sit 2 under it.
  AuswahlUebernehmen(Pupil(), Pupil().GeltendeAPO().APOFaecher(), Menge());
  a.FaecherEintragen();
  EXPECT_EQ(Grid(a).Hoehe(), 2);
  EXPECT_EQ(Stunden(a), "0 | 0 | 0 | 0 @ 266");
}

TEST_F(LaufbahnseiteTest, LangeLaufbahnRolltUndDieStundenBleibenSichtbar) {
  const Menge alle = Pupil().GeltendeAPO().APOFaecher();
  AuswahlUebernehmen(Pupil(), alle, alle);
  Assistentneu& a = OeffnenAuf(4);
  Liste& grid = Grid(a);
  ASSERT_EQ(grid.Zeilenanzahl(), 18);
  EXPECT_EQ(grid.Hoehe(), 616 - 26 - 262);
  EXPECT_EQ(a.Steuer<plattform::Textfeld>("EditStundenAlle").Oben(), 616 - 24);
  // The hours row lies whole inside the page and shows.
  QWidget* seite = W("EditStundenAlle")->parentWidget();
  for (const char* name :
       {"EditStundenAlle", "EditStunden(0)", "EditStunden(2)", "StaticStunden"}) {
    EXPECT_TRUE(W(name)->isVisible()) << name;
    EXPECT_TRUE(seite->rect().contains(W(name)->geometry())) << name;
  }
  // Scrolled down, a click reaches the subject of the row that shows there.
  grid.ObersteZeile(1);
  guitest::Verarbeiten();
  Klicken(a, 17, 1);
  EXPECT_FALSE(Pupil().Laufbahn.FachdatenZeigen(17)->KursVorhanden(1));
  EXPECT_TRUE(Pupil().Laufbahn.FachdatenZeigen(16)->KursVorhanden(1));
  guitest::Bildschirmfoto(W(), "assistent-laufbahn-18-faecher");
}

// With more subjects than the page holds, the scroll bar stands beside the half-year columns:
// "Q2.2" shows whole under its heading button and takes a click up to its right edge.
TEST_F(LaufbahnseiteTest, RollbalkenStehtNebenDerSpalteQ22) {
  // Exam courses in brackets: "(S)" is the widest text a course cell shows.
  VarianteLaden([](KonfigJson::Json& d) {
    for (auto& stil : d["regelwerk"]["darstellungen"])
      if (stil["id"] == kKlausur) stil["geklammert"] = true;
  });
  const Menge alle = Pupil().GeltendeAPO().APOFaecher();
  AuswahlUebernehmen(Pupil(), alle, alle);
  Assistentneu& a = OeffnenAuf(4);
  Liste& grid = Grid(a);
  ASSERT_EQ(grid.Zeilenanzahl(), 18);
  auto* liste = W<QAbstractScrollArea>("Laufbahnliste");
  QWidget* flaeche = guitest::Zeilenflaeche(liste);
  ASSERT_TRUE(liste->verticalScrollBar()->isVisible());
  // The columns keep their places under the buttons; grid and bar end before the message area.
  QWidget* inhalt = liste->parentWidget();
  EXPECT_EQ(flaeche->mapTo(inhalt, QPoint(0, 0)), QPoint(39, 262));
  EXPECT_EQ(flaeche->width(), 460);
  EXPECT_EQ(W("BevHalbjahr(5)")->geometry(), QRect(459, 238, 40, 22));
  EXPECT_EQ(flaeche->mapTo(inhalt, QPoint(grid.SpaltenLinks(6), 0)).x(), 459);
  EXPECT_EQ(liste->geometry().right(), 39 + 460 + 10 - 1);
  EXPECT_LT(liste->geometry().right(), W("PruefungQualifikation")->geometry().left());

  // Mathematics has the same styled course in Q2.1 and Q2.2: both cells show the same picture,
  // "(S)" whole and the fill up to the cell's right edge.
  const int m = Zeile("M");
  ASSERT_EQ(Zelle(a, m, 6), "fill ffcc99 | '(S)' 10 14 fu");
  ASSERT_EQ(Zelle(a, m, 5), Zelle(a, m, 6));
  {
    const Zellbild bild(liste, grid);
    EXPECT_TRUE(bild.Zelle(m, 6) == bild.Zelle(m, 5));
    EXPECT_EQ(bild.Tinte(m, 6), bild.Tinte(m, 5));
    EXPECT_GT(bild.Tinte(m, 6).second, 22) << "(S) reicht weiter als S";
    for (int x : {30, 34, 38})
      EXPECT_EQ(bild.Bei(m, 6, x), 0xFFCC99u) << x;
  }
  guitest::Bildschirmfoto(W(), "assistent-laufbahn-18-faecher-klammern");

  // A click on the right edge strip of Biology's Q2.2 reaches the course, and shows at once.
  const int bi = Zeile("BI");
  ASSERT_TRUE(Fach("BI").KursVorhanden(6));
  guitest::KlickenWoEsZeigt(flaeche, QPoint(grid.SpaltenLinks(6) + 37, bi * 20 + 10));
  guitest::Verarbeiten();
  EXPECT_FALSE(Fach("BI").KursVorhanden(6));
  EXPECT_EQ(Zellbild(liste, grid).Tinte(bi, 6), std::make_pair(-1, -1));
  EXPECT_EQ(grid.ObersteZeile(), 0);

  // The bar works where it stands: a click on its lower arrow scrolls a row.
  guitest::KlickenWoEsZeigt(flaeche, QPoint(460 + 5, flaeche->height() - 4));
  guitest::Verarbeiten();
  EXPECT_EQ(grid.ObersteZeile(), 1);

  // A career that fits again: no bar, and the grid back at its design width.
  AuswahlUebernehmen(Pupil(), alle, Pupil().GeltendeAPO().APOFaecher());
  const Menge wenige = [] {
    Menge m;
    for (const char* code : {"D", "E", "M"})
      m.Einfuegen(code);
    return m;
  }();
  AuswahlUebernehmen(Pupil(), alle, wenige);
  a.FaecherEintragen();
  guitest::Verarbeiten();
  EXPECT_EQ(grid.Zeilenanzahl(), 3);
  EXPECT_FALSE(liste->verticalScrollBar()->isVisible());
  EXPECT_EQ(liste->width(), 460);
  EXPECT_EQ(flaeche->width(), 460);
}

// A click repaints its cell on the screen, not only in a fresh grab: the picture is read from
// the window as last painted.
TEST_F(LaufbahnseiteTest, GeklickteZelleWirdNeuGezeichnet) {
  Assistentneu& a = OeffnenAuf(4);
  auto* liste = W("Laufbahnliste");
  const int m = Zeile("M");
  // A click in the subject column changes nothing, but gives the grid the keyboard focus, whose
  // arrival repaints it; after that only the course's click can.
  Klicken(a, m, 0);
  guitest::Verarbeiten();
  ASSERT_EQ(Zellbild(liste, Grid(a)).Farbe(m, 3), 0xFFCC99u);

  struct Fall {
    const char* Was;
    bool Klausur;
    const char* Fach;
    int Spalte;
    std::uint32_t Farbe;
    bool Tinte;
  };
  for (const Fall& f : {
           Fall{"Mathematik Q1.1 aus", false, "M", 3, 0xFFFFFF, false},
           Fall{"Mathematik Q1.1 wieder an", false, "M", 3, 0xFFCC99, true},
           Fall{"Kunst Q2.1 an, mündlich", false, "KU", 5, 0xFFFFFF, true},
           Fall{"Französisch Q1.1 mit Klausur", true, "F", 3, 0xFFFFFF, true},
       }) {
    Klausurmodus(a, f.Klausur);
    Klicken(a, Zeile(f.Fach), f.Spalte);
    guitest::Verarbeiten();
    const Zellbild bild(liste, Grid(a));
    EXPECT_EQ(bild.Farbe(Zeile(f.Fach), f.Spalte), f.Farbe) << f.Was;
    EXPECT_EQ(bild.Tinte(Zeile(f.Fach), f.Spalte) != std::make_pair(-1, -1), f.Tinte) << f.Was;
  }
  Klausurmodus(a, false);
}

TEST_F(LaufbahnseiteTest, MitVierHalbjahrenBleibenSechsSpalten) {
  VarianteLaden([](KonfigJson::Json& d) {
    auto& halbjahre = d["regelwerk"]["halbjahre"];
    halbjahre.erase(halbjahre.begin() + 5, halbjahre.end());
    for (auto& fach : d["schueler"]["laufbahn"]) {
      auto& kurse = fach["kurse"];
      kurse.erase(kurse.begin() + 4, kurse.end());
    }
  });
  Assistentneu& a = OeffnenAuf(4);
  EXPECT_EQ(Grid(a).Spaltenanzahl(), 7);
  const int m = Zeile("M");
  EXPECT_EQ(Zelle(a, m, 4), "fill ffcc99 | 'S' 10 14 f");
  EXPECT_EQ(Zelle(a, m, 5), "");
  // A click beyond the last half-year is no edit, not even a warning.
  Klicken(a, m, 5);
  Klausurmodus(a, true);
  Klicken(a, m, 6);
  EXPECT_TRUE(Warnungen.empty());
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_EQ(Fach("M").KursZeigen(5), nullptr);
  // Ticks on the page "Klausuren" reach the four half-years there are.
  Klausurmodus(a, false);
  Seite(a, 2);
  auto& liste = a.Steuer<Liste>("Klausurliste");
  int ku = 0;
  while (liste.Zelltext(ku, 0) != "KU")
    ++ku;
  liste.Angekreuzt(ku, 2, true);
  a.Klausurliste_CellAction(ku, 2);
  for (std::int32_t hj = 1; hj <= 4; ++hj)
    EXPECT_TRUE(Fach("KU").KursZeigen(hj)->IstMarkiert(kKlausur)) << hj;
}

}  // namespace
}  // namespace ziru::assistenttest
