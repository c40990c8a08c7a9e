// AbiturfaecherTest: the page "Abiturfächer" on the sample: its rows painted in the subjects'
// display styles, and a subject mark switched through the mark menu with the check run after it
// and the row on the screen showing it at once.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "Malprotokoll.h"
#include "Zellbild.h"
#include "gui/EchteDialoge.h"
#include "platform/Attrappen.h"
#include "platform/Liste.h"
#include "platform/Textbereich.h"
#include "pupil/Fachauswahl.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;

class AbiturfaecherTest : public Assistentumgebung {
 protected:
  std::string Zeile(Assistentneu& a, int zeile, int spalte = 0) {
    Malprotokoll g(220, 20);
    a.UpdateAbiturfachListe(g, zeile, spalte);
    return g.Kurzform();
  }

  int Zeile(const char* code) { return Pupil().Laufbahn.FindeFachdatenNummer(code); }

  // The mouse moves onto the row and clicks; the point clicked, on the screen.
  QPoint Klicken(int zeile) {
    QWidget* flaeche = guitest::Zeilenflaeche(W("Abiturfachliste"));
    const QPoint punkt(120, zeile * 20 + 10);
    QCursor::setPos(flaeche->mapToGlobal(punkt));
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, punkt);
    return flaeche->mapToGlobal(punkt);
  }

  plattform::Testattrappen attrappen;
};

TEST_F(AbiturfaecherTest, ZeilenInDerDarstellungIhrerFachmarken) {
  Pupil().Laufbahn.FachdatenAnfuegen(NeuesFach("XX"));
  Assistentneu& a = OeffnenAuf(3);
  // The character in plain type, code and name in the style's; all black on the mark's colour.
  EXPECT_EQ(Zeile(a, Zeile("M")), "fill ffcc99 | '1' 5 14 | 'M' 20 14 f | 'Mathematik' 55 14 f");
  EXPECT_EQ(Zeile(a, Zeile("D")), "fill ffffaa | '3' 5 14 | 'D' 20 14 f | 'Deutsch' 55 14 f");
  EXPECT_EQ(Zeile(a, Zeile("F")), "fill ffffff | 'F' 20 14 | 'Französisch' 55 14");
  // A code the regulations lack has no name.
  EXPECT_EQ(Zeile(a, Zeile("XX")), "fill ffffff | 'XX' 20 14");
  EXPECT_EQ(Zeile(a, 13), "");
  EXPECT_EQ(Zeile(a, Zeile("M"), 1), "");

  const auto& liste = a.Steuer<Liste>("Abiturfachliste");
  EXPECT_EQ(liste.Zeilenanzahl(), 13);
  const Zellbild bild(W("Abiturfachliste"), liste);
  EXPECT_EQ(bild.Farbe(Zeile("M"), 0), 0xFFCC99u);
  EXPECT_EQ(bild.Farbe(Zeile("E"), 0), 0xFFCC99u);
  EXPECT_EQ(bild.Farbe(Zeile("GE"), 0), 0xFFFFAAu);
  EXPECT_EQ(bild.Farbe(Zeile("SP"), 0), 0xFFFFFFu);
  // The character's ink starts at x 5; without one the code's starts at 20 (each glyph's own
  // margin aside).
  EXPECT_NEAR(bild.Tinte(Zeile("M"), 0).first, 5, 1);
  EXPECT_NEAR(bild.Tinte(Zeile("SP"), 0).first, 20, 1);
  guitest::Bildschirmfoto(W(), "assistent-abiturfaecher");
}

TEST_F(AbiturfaecherTest, EineMarkeWaehlenUndWiederAbwaehlen) {
  Assistentneu& a = OeffnenAuf(3);
  const auto& bereich = a.PruefungAbitur().Bereich();
  EXPECT_EQ(bereich.Text(), "");
  // French as second Abitur subject beside English: the menu offers what French may carry.
  attrappen.Menue.NaechsteAntwort(1);
  Klicken(Zeile("F"));
  ASSERT_EQ(attrappen.Menue.Gezeigt.size(), 1u);
  std::vector<std::string> texte;
  for (const auto& e : attrappen.Menue.Gezeigt[0].Eintraege)
    texte.push_back(e.Text + (e.Haken ? " ✓" : ""));
  EXPECT_EQ(texte, (std::vector<std::string>{"1. Abiturfach (Leistungskurs)",
                                             "2. Abiturfach (Leistungskurs)", "3. Abiturfach",
                                             "4. Abiturfach"}));
  const FachDaten& franzoesisch = *Pupil().Laufbahn.FindeFachdaten("F");
  EXPECT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), ",2,");
  EXPECT_TRUE(franzoesisch.KursZeigen(3)->IstMarkiert(2));
  EXPECT_TRUE(Pupil().istGeaendert);
  // Two second Abitur subjects: the check says so at once.
  EXPECT_NE(bereich.Text(), "");
  EXPECT_EQ(bereich.Text(), Pruefungstext(kListeAbiturfaecher));
  EXPECT_EQ(bereich.Text(),
            "Du musst genau ein 2. Abiturfach wählen; es ist dein zweiter Leistungskurs.\n\n");
  EXPECT_EQ(Zeile(a, Zeile("F")), "fill ffcc99 | '2' 5 14 | 'F' 20 14 f | 'Französisch' 55 14 f");

  // Now the mark blocks the others: one item, checked; choosing it takes the mark off again.
  attrappen.Menue.NaechsteAntwort(0);
  Klicken(Zeile("F"));
  ASSERT_EQ(attrappen.Menue.Gezeigt.size(), 2u);
  ASSERT_EQ(attrappen.Menue.Gezeigt[1].Eintraege.size(), 1u);
  EXPECT_EQ(attrappen.Menue.Gezeigt[1].Eintraege[0].Text, "2. Abiturfach (Leistungskurs)");
  EXPECT_TRUE(attrappen.Menue.Gezeigt[1].Eintraege[0].Haken);
  EXPECT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), ",");
  EXPECT_FALSE(franzoesisch.KursZeigen(3)->IstMarkiert(2));
  EXPECT_EQ(bereich.Text(), "");
  // No row selects; the rows stay as many as the subjects.
  EXPECT_EQ(a.Steuer<Liste>("Abiturfachliste").Auswahl(), -1);
  EXPECT_EQ(a.Steuer<Liste>("Abiturfachliste").Zeilenanzahl(), 12);
}

TEST_F(AbiturfaecherTest, OhneWahlOderOhneAngebotAendertSichNichts) {
  Assistentneu& a = OeffnenAuf(3);
  // Dismissed.
  Klicken(Zeile("F"));
  ASSERT_EQ(attrappen.Menue.Gezeigt.size(), 1u);
  EXPECT_EQ(Pupil().Laufbahn.FindeFachdaten("F")->Fachmarkierung.Ausgeben(), ",");
  EXPECT_FALSE(Pupil().istGeaendert);
  // Sport may carry no mark by hand: the menu has nothing to show.
  attrappen.Menue.NaechsteAntwort(0);
  Klicken(Zeile("SP"));
  EXPECT_EQ(attrappen.Menue.Gezeigt.size(), 1u);
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_TRUE(a.Abiturfachliste_CellClick(40, 0, 0, 0));
  EXPECT_FALSE(Pupil().istGeaendert);
}

// The real pop-up menu in place of the fake, answered with the keys and the mouse: the item chosen
// switches its own mark, whose number is not its place in the menu.
TEST_F(AbiturfaecherTest, DasEchteMenueSchaltetDieGewaehlteMarke) {
  plattform::AufklappmenueSetzen(nullptr);
  Assistentneu& a = OeffnenAuf(3);
  const FachDaten& franzoesisch = *Pupil().Laufbahn.FindeFachdaten("F");
  std::vector<std::string> gezeigt;
  std::string markiert = "?";
  QPoint ort;
  guitest::WennMenueOffen([&](QMenu* m) {
    gezeigt = guitest::Menueeintraege(m);
    markiert = guitest::MarkierterEintrag(m);
    guitest::Bildschirmfoto(m, "assistent-markmenue");
    ort = m->pos();
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
  });
  // The menu pops up where the pupil clicked.
  EXPECT_EQ(Klicken(Zeile("F")), ort);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"1. Abiturfach (Leistungskurs)",
                                               "2. Abiturfach (Leistungskurs)", "3. Abiturfach",
                                               "4. Abiturfach"}));
  EXPECT_EQ(markiert, "");
  EXPECT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), ",3,");
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Zeile(a, Zeile("F")), "fill ffffaa | '3' 5 14 | 'F' 20 14 f | 'Französisch' 55 14 f");
  EXPECT_EQ(a.PruefungAbitur().Bereich().Text(), Pruefungstext(kListeAbiturfaecher));

  // Dismissed: nothing changes, not even the unsaved flag.
  Pupil().istGeaendert = false;
  guitest::WennMenueOffen([&](QMenu* m) {
    gezeigt = guitest::Menueeintraege(m);
    guitest::Bildschirmfoto(m, "assistent-markmenue-haken");
    QTest::keyClick(m, Qt::Key_Escape);
  });
  Klicken(Zeile("F"));
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"3. Abiturfach ✓"}));
  EXPECT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), ",3,");
  EXPECT_FALSE(Pupil().istGeaendert);

  // The checked item clicked: the mark comes off again.
  guitest::WennMenueOffen([](QMenu* m) { guitest::EintragAnklicken(m, "3. Abiturfach"); });
  Klicken(Zeile("F"));
  EXPECT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), ",");
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Zeile(a, Zeile("F")), "fill ffffff | 'F' 20 14 | 'Französisch' 55 14");
}

// After a choice from the real menu the row shows its mark at once, on the screen: the row's own
// repaint, read back without one the program did not ask for. Qt repaints the whole list when it
// gets the focus back from the menu, which would hide a row the program forgot; once a menu has
// closed, the offscreen wizard is no longer the active window and nothing gives the focus back.
TEST_F(AbiturfaecherTest, DieZeileZeigtDieGewaehlteMarkeSofort) {
  plattform::AufklappmenueSetzen(nullptr);
  Assistentneu& a = OeffnenAuf(3);
  guitest::WennMenueOffen([](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
  Klicken(Zeile("F"));
  ASSERT_FALSE(W()->isActiveWindow()) << "Der Fokus käme zurück und malte die Liste neu";
  struct Schritt {
    const char* Eintrag;
    const char* Marken;
    std::uint32_t Farbe;
    int Tinte;  // where the row's ink starts: the mark's character at 5, else the code at 20
  };
  const Schritt schritte[] = {
      {"3. Abiturfach", ",3,", 0xFFFFAA, 5},
      {"3. Abiturfach", ",", 0xFFFFFF, 20},
      {"1. Abiturfach (Leistungskurs)", ",1,", 0xFFCC99, 5},
  };
  const FachDaten& franzoesisch = *Pupil().Laufbahn.FindeFachdaten("F");
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(std::string(s.Eintrag) + " -> " + s.Marken);
    guitest::WennMenueOffen([&](QMenu* m) { guitest::EintragAnklicken(m, s.Eintrag); });
    Klicken(Zeile("F"));
    ASSERT_EQ(franzoesisch.Fachmarkierung.Ausgeben(), s.Marken);
    const Zellbild bild(W("Abiturfachliste"), a.Steuer<Liste>("Abiturfachliste"));
    EXPECT_EQ(bild.Farbe(Zeile("F"), 0), s.Farbe);
    EXPECT_NEAR(bild.Tinte(Zeile("F"), 0).first, s.Tinte, 1);
  }
  guitest::Bildschirmfoto(W(), "assistent-abiturfaecher-gewaehlt");
}

}  // namespace
}  // namespace ziru::assistenttest
