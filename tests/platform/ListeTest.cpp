// Tests of the list box: cells, paint events, the click and MouseDown roads, check-box cells and
// the controls lying on a scrolled list.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "gui/GuiHilfen.h"
#include "platform/Probefenster.h"

namespace ziru::plattformtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;
using guitest::Zeilenflaeche;

class ListeTest : public guitest::GuiTest {
 protected:
  void SetUp() override {
    fenster = &FensterErzeugen<Probefenster>();
    fenster->Zeigen();
    liste = &fenster->Steuer<Liste>("Liste");
    flaeche = Zeilenflaeche(Steuer(Fensterwidget("Probefenster"), "Liste"));
    for (int i = 0; i < 3; ++i)
      liste->ZeileAnfuegen({"Zeile " + std::to_string(i), "x"});
  }

  QPoint Mitte(int zeile, int spalte) const {
    return QPoint(liste->SpaltenLinks(spalte) + liste->Spaltenbreite(spalte) / 2,
                  zeile * liste->Zeilenhoehe() + liste->Zeilenhoehe() / 2);
  }

  Probefenster* fenster = nullptr;
  Liste* liste = nullptr;
  QWidget* flaeche = nullptr;
};

TEST_F(ListeTest, CellsColumnsAndRows) {
  EXPECT_EQ(liste->Zeilenanzahl(), 3);
  EXPECT_EQ(liste->Zelltext(1, 0), "Zeile 1");
  EXPECT_EQ(liste->Zelltext(1, 5), "");
  EXPECT_EQ(liste->Zelltext(9, 0), "");
  // Given widths first, the rest shares what is left.
  EXPECT_EQ(liste->Spaltenbreite(0), 120);
  EXPECT_EQ(liste->SpaltenLinks(1), 120);
  liste->Zelltext(2, 1, "neu");
  EXPECT_EQ(liste->Zelltext(2, 1), "neu");
  liste->Auswahl(2);
  liste->ZeileLoeschen(0);
  EXPECT_EQ(liste->Zeilenanzahl(), 2);
  EXPECT_EQ(liste->Auswahl(), 1);
  EXPECT_EQ(liste->Zelltext(0, 0), "Zeile 1");
  liste->AlleLoeschen();
  EXPECT_EQ(liste->Auswahl(), -1);
  EXPECT_EQ(liste->Zeilenanzahl(), 0);
}

TEST_F(ListeTest, ClickSelectsUnlessTheCellClickTakesIt) {
  std::vector<std::string> klicks;
  liste->BeiZellklick([&](int z, int s, int x, int y) {
    klicks.push_back(std::to_string(z) + "/" + std::to_string(s) + " " + std::to_string(x) + "," +
                     std::to_string(y));
    return z == 2;
  });
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(125, 25));
  EXPECT_EQ(klicks.back(), "1/1 5,5");
  EXPECT_EQ(liste->Auswahl(), 1);
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, Mitte(2, 0));
  EXPECT_EQ(liste->Auswahl(), 1);
  // Below the last row nothing is clicked and the selection goes.
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(10, 90));
  EXPECT_EQ(klicks.size(), 2u);
  EXPECT_EQ(liste->Auswahl(), -1);
}

TEST_F(ListeTest, MouseDownThatTakesThePressGetsDragAndReleaseButNoCellClick) {
  std::vector<std::string> ereignisse;
  liste->BeiZellklick([&](int, int, int, int) {
    ereignisse.push_back("klick");
    return false;
  });
  liste->BeiMausDruck([&](int x, int y) {
    ereignisse.push_back("druck " + std::to_string(x) + "," + std::to_string(y));
    return UmschalttasteGedrueckt();
  });
  liste->BeiMausZug([&](int x, int) { ereignisse.push_back("zug " + std::to_string(x)); });
  liste->BeiMausLos([&](int x, int) { ereignisse.push_back("los " + std::to_string(x)); });
  QTest::mousePress(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
  QMouseEvent zug(QEvent::MouseMove, QPointF(60, 30), flaeche->mapToGlobal(QPointF(60, 30)),
                  Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(flaeche, &zug);
  QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 30));
  // Without Shift the press goes on to the cell click.
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
  EXPECT_EQ(ereignisse,
            (std::vector<std::string>{"druck 10,5", "zug 60", "los 60", "druck 10,5", "klick"}));
}

TEST_F(ListeTest, CheckBoxCellsToggleAndReportTheirAction) {
  liste->Zelltyp(1, 0, Zellart::Ankreuzfeld);
  std::vector<std::pair<int, int>> aktionen;
  liste->BeiZellaktion([&](int z, int s) { aktionen.emplace_back(z, s); });
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(8, 30));
  EXPECT_TRUE(liste->Angekreuzt(1, 0));
  EXPECT_EQ(aktionen, (std::vector<std::pair<int, int>>{{1, 0}}));
  // Setting the state is no user action.
  liste->Angekreuzt(1, 0, false);
  EXPECT_EQ(aktionen.size(), 1u);
  // A click on the text beside the box selects the row only.
  QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(80, 30));
  EXPECT_FALSE(liste->Angekreuzt(1, 0));
}

TEST_F(ListeTest, DoubleClickIsReported) {
  int doppelt = 0;
  liste->BeiDoppelklick([&] { ++doppelt; });
  QTest::mouseDClick(flaeche, Qt::LeftButton, Qt::NoModifier, Mitte(0, 0));
  EXPECT_EQ(doppelt, 1);
  EXPECT_EQ(liste->Auswahl(), 0);
}

// Qt delivers a double click as press, release, double click, release. By default the double
// click is a second press (a check box toggles twice); a list that takes a double click as one
// click reports one press and the double click.
TEST_F(ListeTest, DoubleClickAsOneClickReportsOnePress) {
  liste->Zelltyp(1, 0, Zellart::Ankreuzfeld);
  for (const bool einKlick : {false, true}) {
    SCOPED_TRACE(einKlick ? "ein Klick" : "zwei Drücke");
    liste->DoppelklickAlsEinKlick(einKlick);
    liste->Angekreuzt(1, 0, false);
    int klicks = 0;
    int doppelt = 0;
    liste->BeiZellklick([&](int, int, int, int) {
      ++klicks;
      return false;
    });
    liste->BeiDoppelklick([&] { ++doppelt; });
    const QPoint kasten(8, 30);
    QTest::mousePress(flaeche, Qt::LeftButton, Qt::NoModifier, kasten);
    QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::NoModifier, kasten);
    QTest::mouseDClick(flaeche, Qt::LeftButton, Qt::NoModifier, kasten);
    QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::NoModifier, kasten);
    EXPECT_EQ(klicks, einKlick ? 1 : 2);
    EXPECT_EQ(doppelt, 1);
    EXPECT_EQ(liste->Angekreuzt(1, 0), einKlick);
  }
}

TEST_F(ListeTest, PaintHandlersDrawTheCells) {
  liste->BeiZellhintergrundMalen([](Grafik& g, int zeile, int spalte) {
    if (zeile != 1 || spalte != 0) return false;
    g.Vordergrund(Farbe::Hex(0xFFFF00));
    g.RechteckFuellen(0, 0, g.Breite(), g.Hoehe());
    return true;
  });
  std::vector<std::string> gemalt;
  liste->BeiZelltextMalen([&](Grafik& g, int zeile, int spalte, int, int) {
    gemalt.push_back(std::to_string(zeile) + "/" + std::to_string(spalte));
    // Painting its own text in red, as the wizard paints its grids.
    g.Vordergrund(Farbe::Hex(0xBE0000));
    return false;
  });
  const QImage bild = flaeche->grab().toImage();
  EXPECT_EQ(bild.pixelColor(Mitte(1, 0) + QPoint(40, 0)), QColor(255, 255, 0));
  EXPECT_EQ(bild.pixelColor(Mitte(0, 0) + QPoint(40, 0)), QColor(255, 255, 255));
  EXPECT_NE(std::find(gemalt.begin(), gemalt.end(), "2/1"), gemalt.end());
  // Some pixel of the default text took the colour the handler set.
  bool rot = false;
  for (int x = 0; x < 60 && !rot; ++x)
    for (int y = 0; y < 20 && !rot; ++y)
      rot = bild.pixelColor(x, y).red() > 150 && bild.pixelColor(x, y).green() < 80;
  EXPECT_TRUE(rot);
}

TEST_F(ListeTest, ControlsOnTheListScrollWithItsRows) {
  for (int i = 0; i < 20; ++i)
    liste->ZeileAnfuegen({"mehr"});
  QWidget* linie = Steuer(Fensterwidget("Probefenster"), "Linie");
  EXPECT_EQ(linie->pos(), QPoint(0, 40));
  liste->ObersteZeile(1);
  EXPECT_EQ(liste->ObersteZeile(), 1);
  EXPECT_EQ(linie->pos(), QPoint(0, 20));
  EXPECT_EQ(fenster->Steuer<Trennlinie>("Linie").Oben(), 120);
  // The rows no longer fit: the scroll bar shows, and the columns share the narrower width.
  guitest::Verarbeiten();
  auto* bereich =
      qobject_cast<QAbstractScrollArea*>(Steuer(Fensterwidget("Probefenster"), "Liste"));
  EXPECT_TRUE(bereich->verticalScrollBar()->isVisible());
  EXPECT_LT(liste->Spaltenbreite(1), 80);
  guitest::Bildschirmfoto(Fensterwidget("Probefenster"), "plattform-liste");
}

}  // namespace
}  // namespace ziru::plattformtest
