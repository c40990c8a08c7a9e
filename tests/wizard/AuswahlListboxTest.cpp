// AuswahlListboxTest: the selection grid of the page "Fächerwahl": filling, clicks, double clicks,
// the Shift-drag in both directions and past the edges, the drag that ends where it began, and the
// colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "platform/Liste.h"

namespace ziru::assistenttest {
namespace {

// The sample's grid, ten codes to a row:
//   row 0: D  E  F  L  S  KU MU GE EK SW
//   row 1: PL M  BI CH PH IF RE SP
// Writes down the mouse button events that reach a widget.
class Mausprotokoll : public QObject {
 public:
  std::vector<QEvent::Type> Arten;

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    switch (ereignis->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        Arten.push_back(ereignis->type());
        break;
      default:
        break;
    }
    return false;
  }
};

class AuswahlListboxTest : public Assistentumgebung {
 protected:
  void SetUp() override {
    Assistentumgebung::SetUp();
    Assistentneu& a = Oeffnen();
    Seite(a, 1);
    zGitter = &a.ListBoxFaecher();
    // The grid alone: its event is counted instead of applied to the career.
    zGitter->BeiUebernehmen([this] { ++Uebernommen; });
    zGitter->AuswahlMenge.Leeren();
    zFlaeche = guitest::Zeilenflaeche(W("ListBoxFaecher"));
  }

  static QPoint Mitte(int zeile, int spalte) { return QPoint(spalte * 40 + 20, zeile * 20 + 10); }

  void Druecken(QPoint p, bool umschalt = true) {
    QTest::mousePress(zFlaeche, Qt::LeftButton, umschalt ? Qt::ShiftModifier : Qt::NoModifier, p);
  }
  void Ziehen(QPoint p) {
    QMouseEvent zug(QEvent::MouseMove, QPointF(p), zFlaeche->mapToGlobal(QPointF(p)), Qt::NoButton,
                    Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(zFlaeche, &zug);
  }
  void Loslassen(QPoint p) { QTest::mouseRelease(zFlaeche, Qt::LeftButton, Qt::ShiftModifier, p); }
  void Klicken(int zeile, int spalte) {
    QTest::mouseClick(zFlaeche, Qt::LeftButton, Qt::NoModifier, Mitte(zeile, spalte));
  }
  void ShiftZiehen(QPoint von, QPoint nach) {
    Druecken(von);
    Ziehen(nach);
    Loslassen(nach);
  }

  // The colour near the top left corner of a cell, clear of its text.
  QColor Farbe(int zeile, int spalte) {
    const QImage bild = zFlaeche->grab().toImage();
    return bild.pixelColor(spalte * 40 + 4, zeile * 20 + 4);
  }

  std::string Auswahl() const { return zGitter->AuswahlMenge.Ausgeben(); }

  // A double click on the cell at p, the mouse events that reach the grid's rows written down.
  // `QtSelbst`: two clicks through the window system, from which Qt makes the double click;
  // otherwise the events as QTest sends them to the widget: press, release, QTest::mouseDClick,
  // release.
  std::vector<QEvent::Type> Doppelklicken(QPoint p, Qt::KeyboardModifiers tasten, bool qtSelbst) {
    Mausprotokoll protokoll;
    zFlaeche->installEventFilter(&protokoll);
    if (qtSelbst) {
      assistenttest::Doppelklicken(zFlaeche, p, tasten);
    } else {
      QTest::mousePress(zFlaeche, Qt::LeftButton, tasten, p);
      QTest::mouseRelease(zFlaeche, Qt::LeftButton, tasten, p);
      QTest::mouseDClick(zFlaeche, Qt::LeftButton, tasten, p);
      QTest::mouseRelease(zFlaeche, Qt::LeftButton, tasten, p);
      guitest::Verarbeiten();
    }
    zFlaeche->removeEventFilter(&protokoll);
    return protokoll.Arten;
  }

  AuswahlListbox* zGitter = nullptr;
  QWidget* zFlaeche = nullptr;
  int Uebernommen = 0;
};

const QColor kGelb(255, 255, 0);
const QColor kWeiss(255, 255, 255);

TEST_F(AuswahlListboxTest, GefuelltInKatalogordnungZehnJeZeile) {
  plattform::Liste& liste = zGitter->Liste();
  EXPECT_EQ(liste.Zeilenanzahl(), 2);
  EXPECT_EQ(liste.Hoehe(), 2 * 20 + 2);
  EXPECT_EQ(liste.Zelltext(0, 5), "KU");
  EXPECT_EQ(liste.Zelltext(1, 7), "SP");
  EXPECT_EQ(liste.Zelltext(1, 8), "");
  // The catalogue's order, not the set's; exactly ten codes make one row.
  zGitter->FaecherEintragen(Menge::Aus(",SW,EK,GE,MU,KU,S,L,F,E,D,"));
  EXPECT_EQ(liste.Zeilenanzahl(), 1);
  EXPECT_EQ(liste.Hoehe(), 22);
  EXPECT_EQ(liste.Zelltext(0, 0), "D");
  // No code of the catalogue: no rows, the height stays.
  zGitter->FaecherEintragen(Menge::Aus(",XY,"));
  EXPECT_EQ(liste.Zeilenanzahl(), 0);
  EXPECT_EQ(liste.Hoehe(), 22);
  zGitter->NotenEintragen();
  EXPECT_GT(liste.Zeilenanzahl(), 0);
  EXPECT_EQ(liste.Hoehe() % 20, 0);
}

TEST_F(AuswahlListboxTest, ZelleAusDerPosition) {
  struct Fall {
    int Position;
    int Reihe;
    int Spalte;
  };
  const Fall faelle[] = {{0, 0, 0},  {19, 0, 0}, {20, 1, 0},   {-5, 0, 0},
                         {39, 1, 0}, {40, 2, 1}, {399, 19, 9}, {400, 20, 10}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(zGitter->ErmittleReihe(f.Position), f.Reihe) << f.Position;
    EXPECT_EQ(zGitter->ErmittleSpalte(f.Position), f.Spalte) << f.Position;
  }
}

TEST_F(AuswahlListboxTest, KlickSchaltetUmZweiterKlickNimmtZurueck) {
  Klicken(0, 3);
  EXPECT_EQ(Auswahl(), ",L,");
  EXPECT_EQ(Uebernommen, 1);
  EXPECT_EQ(Farbe(0, 3), kGelb);
  EXPECT_EQ(Farbe(0, 4), kWeiss);
  Klicken(0, 3);
  EXPECT_EQ(Auswahl(), ",");
  EXPECT_EQ(Uebernommen, 2);
  EXPECT_EQ(Farbe(0, 3), kWeiss);
  // An empty cell changes nothing, and the event comes all the same.
  Klicken(1, 9);
  EXPECT_EQ(Auswahl(), ",");
  EXPECT_EQ(Uebernommen, 3);
  // A click takes no row selection and leaves no focus behind.
  EXPECT_EQ(zGitter->Liste().Auswahl(), -1);
}

// A double click acts as one click: its second press switches nothing, with or without Shift,
// and the grid raises its event once.
TEST_F(AuswahlListboxTest, DoppelklickIstEinKlick) {
  using E = QEvent;
  const std::vector<E::Type> kFolge = {E::MouseButtonPress, E::MouseButtonRelease,
                                       E::MouseButtonDblClick, E::MouseButtonRelease};
  struct Fall {
    const char* Was;
    bool QtSelbst;
    Qt::KeyboardModifiers Tasten;
  };
  const Fall faelle[] = {
      {"Qt aus zwei Klicks", true, Qt::NoModifier},
      {"QTest::mouseDClick", false, Qt::NoModifier},
      {"Qt aus zwei Klicks mit Umschalt", true, Qt::ShiftModifier},
      {"QTest::mouseDClick mit Umschalt", false, Qt::ShiftModifier},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    zGitter->AuswahlMenge.Leeren();
    Uebernommen = 0;
    // On: Latin is chosen once, yellow.
    EXPECT_EQ(Doppelklicken(Mitte(0, 3), f.Tasten, f.QtSelbst), kFolge);
    EXPECT_EQ(Auswahl(), ",L,");
    EXPECT_EQ(Uebernommen, 1);
    EXPECT_EQ(Farbe(0, 3), kGelb);
    // And off again, once.
    Doppelklicken(Mitte(0, 3), f.Tasten, f.QtSelbst);
    EXPECT_EQ(Auswahl(), ",");
    EXPECT_EQ(Uebernommen, 2);
    EXPECT_EQ(Farbe(0, 3), kWeiss);
  }
}

// A burst of presses on one cell, each less than the system's double-click time after the one
// before, acts as one click however long it is. Qt makes a double click of every second press
// only; the others reach the grid as plain presses.
TEST_F(AuswahlListboxTest, KlickfolgeAufEinerZelleIstEinKlick) {
  const Doppelklickzeit zeit(1000);
  struct Fall {
    const char* Was;
    std::vector<int> Abstaende;
    int QtDoppelklicks;
    const char* Auswahl;
    int Uebernommen;
  };
  const Fall faelle[] = {
      {"zwei, eine Millisekunde unter der Zeit", {999}, 1, ",L,", 1},
      {"zwei, genau die Zeit auseinander", {1000}, 0, ",", 2},
      {"zwei, eine Millisekunde darüber", {1001}, 0, ",", 2},
      {"drei schnelle", {600, 600}, 1, ",L,", 1},
      {"vier schnelle", {600, 600, 600}, 2, ",L,", 1},
      {"vier, zusammen fast dreimal die Zeit", {900, 900, 900}, 2, ",L,", 1},
      {"zwei schnelle, nach der Zeit noch zwei", {600, 1000, 600}, 2, ",", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    zGitter->AuswahlMenge.Leeren();
    Uebernommen = 0;
    Mausprotokoll protokoll;
    zFlaeche->installEventFilter(&protokoll);
    Klickfolge(zFlaeche, Mitte(0, 3), f.Abstaende);
    zFlaeche->removeEventFilter(&protokoll);
    EXPECT_EQ(
        std::count(protokoll.Arten.begin(), protokoll.Arten.end(), QEvent::MouseButtonDblClick),
        f.QtDoppelklicks);
    EXPECT_EQ(Auswahl(), f.Auswahl);
    EXPECT_EQ(Uebernommen, f.Uebernommen);
    EXPECT_EQ(Farbe(0, 3), f.Auswahl == std::string(",L,") ? kGelb : kWeiss);
  }
  // A press on another cell is a click of its own, however soon it comes, and so is the next
  // press back on the first cell.
  zGitter->AuswahlMenge.Leeren();
  Uebernommen = 0;
  Klickfolge(zFlaeche, Mitte(0, 3), {});
  KlickenNach(zFlaeche, Mitte(0, 1), 600);
  KlickenNach(zFlaeche, Mitte(0, 3), 600);
  EXPECT_EQ(Auswahl(), ",E,");
  EXPECT_EQ(Uebernommen, 3);
}

// Only the same cell again belongs to a burst. A pupil who clicks quickly along a row or down a
// column, each press 600 ms after the one before, chooses every subject clicked: a rule that
// compared only the column or only the row would swallow a subject.
TEST_F(AuswahlListboxTest, SchnellerDruckAufAndereZelleIstEigenerKlick) {
  const Doppelklickzeit zeit(1000);
  struct Druck {
    int Zeile;
    int Spalte;
    // What the cell shows after the last press.
    QColor Farbe;
  };
  struct Fall {
    const char* Was;
    std::vector<Druck> Druecke;
    const char* Auswahl;
    int Uebernommen;
  };
  const Fall faelle[] = {
      {"dieselbe Zelle", {{0, 3, kGelb}, {0, 3, kGelb}}, ",L,", 1},
      {"erste Zeile, von der ersten zur letzten Spalte",
       {{0, 0, kGelb}, {0, 9, kGelb}},
       ",D,SW,",
       2},
      {"letzte Zeile, zurück zur ersten Spalte", {{1, 7, kGelb}, {1, 0, kGelb}}, ",SP,PL,", 2},
      {"erste Spalte hinab", {{0, 0, kGelb}, {1, 0, kGelb}}, ",D,PL,", 2},
      {"eine Spalte hinauf und wieder hinab",
       {{1, 3, kWeiss}, {0, 3, kGelb}, {1, 3, kWeiss}},
       ",L,",
       3},
      // The empty cell changes nothing, but its press is a click: the event comes.
      {"letzte Spalte hinab auf die leere Zelle", {{0, 9, kGelb}, {1, 9, kWeiss}}, ",SW,", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    zGitter->AuswahlMenge.Leeren();
    Uebernommen = 0;
    Klickfolge(zFlaeche, Mitte(f.Druecke.front().Zeile, f.Druecke.front().Spalte), {});
    for (std::size_t i = 1; i < f.Druecke.size(); ++i)
      KlickenNach(zFlaeche, Mitte(f.Druecke[i].Zeile, f.Druecke[i].Spalte), 600);
    EXPECT_EQ(Auswahl(), f.Auswahl);
    EXPECT_EQ(Uebernommen, f.Uebernommen);
    const QImage bild = guitest::Angezeigt(zFlaeche);
    for (const Druck& d : f.Druecke)
      EXPECT_EQ(bild.pixelColor(d.Spalte * 40 + 4, d.Zeile * 20 + 4), d.Farbe)
          << d.Zeile << "/" << d.Spalte;
  }
}

TEST_F(AuswahlListboxTest, ShiftZiehenFuegtDasRechteckInBeidenRichtungenHinzu) {
  ShiftZiehen(Mitte(0, 2), Mitte(1, 0));
  EXPECT_EQ(Auswahl(), ",D,E,F,PL,M,BI,");
  EXPECT_EQ(Uebernommen, 1);
  zGitter->AuswahlMenge.Leeren();
  ShiftZiehen(Mitte(1, 0), Mitte(0, 2));
  EXPECT_EQ(Auswahl(), ",D,E,F,PL,M,BI,");
  EXPECT_EQ(Uebernommen, 2);
  // Over cells selected already it removes nothing, and the event comes all the same.
  ShiftZiehen(Mitte(0, 0), Mitte(0, 1));
  EXPECT_EQ(Auswahl(), ",D,E,F,PL,M,BI,");
  EXPECT_EQ(Uebernommen, 3);
}

TEST_F(AuswahlListboxTest, ZiehenUeberDieRaenderReichtBisZurLetztenUndErstenZelle) {
  // Past the right and the bottom edge: up to the last column and row.
  ShiftZiehen(Mitte(0, 7), QPoint(470, 90));
  EXPECT_EQ(Auswahl(), ",GE,EK,SW,SP,");
  zGitter->AuswahlMenge.Leeren();
  // Above and left of the grid: row and column 0.
  ShiftZiehen(Mitte(1, 1), QPoint(-30, -15));
  EXPECT_EQ(Auswahl(), ",D,E,PL,M,");
}

TEST_F(AuswahlListboxTest, DasRechteckLeuchtetGelbSolangeGezogenWird) {
  Druecken(Mitte(0, 7));
  Ziehen(Mitte(1, 9));
  // Empty cells of the rectangle too.
  EXPECT_EQ(Farbe(1, 8), kGelb);
  EXPECT_EQ(Farbe(0, 9), kGelb);
  EXPECT_EQ(Farbe(0, 6), kWeiss);
  Loslassen(Mitte(1, 9));
  EXPECT_EQ(Auswahl(), ",GE,EK,SW,SP,");
  EXPECT_EQ(Farbe(1, 8), kWeiss);
  EXPECT_EQ(Farbe(0, 9), kGelb);
}

TEST_F(AuswahlListboxTest, UmschaltDruckAufDerStartzelleLosgelassenIstEinKlick) {
  // Without a drag.
  Druecken(Mitte(0, 3));
  Loslassen(Mitte(0, 3));
  EXPECT_EQ(Auswahl(), ",L,");
  EXPECT_EQ(Uebernommen, 1);
  // A drag that comes back to its start.
  Druecken(Mitte(0, 3));
  Ziehen(Mitte(1, 5));
  EXPECT_EQ(Farbe(0, 4), kGelb);
  Ziehen(Mitte(0, 3) + QPoint(5, 3));
  Loslassen(Mitte(0, 3) + QPoint(5, 3));
  EXPECT_EQ(Auswahl(), ",");
  EXPECT_EQ(Uebernommen, 2);
  EXPECT_EQ(Farbe(0, 4), kWeiss);
  // Released below the last row where it was pressed: no cell, nothing happens.
  Druecken(QPoint(20, 70));
  Loslassen(QPoint(25, 75));
  EXPECT_EQ(Auswahl(), ",");
  EXPECT_EQ(Uebernommen, 2);
}

TEST_F(AuswahlListboxTest, ZiehenOhneUmschaltIstKeinZiehen) {
  Druecken(Mitte(0, 3), false);
  Ziehen(Mitte(1, 5));
  QTest::mouseRelease(zFlaeche, Qt::LeftButton, Qt::NoModifier, Mitte(1, 5));
  // The press was a plain click on L; nothing of the rectangle was added.
  EXPECT_EQ(Auswahl(), ",L,");
  EXPECT_EQ(Uebernommen, 1);
}

}  // namespace
}  // namespace ziru::assistenttest
