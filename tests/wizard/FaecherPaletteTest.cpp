// FaecherPaletteTest: the subject palette opened from the page "Laufbahn": its size and place for
// the sample, a click taking a subject into the career at once, "OK", and "Abbrechen" (also
// closing through the window manager) putting the career and the unsaved-changes flag back.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <functional>
#include <string>

#include "Assistentumgebung.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "platform/Textbereich.h"
#include "pupil/FachDaten.h"
#include "pupil/Fachauswahl.h"
#include "pupil/Kurs.h"
#include "regulations/Datenstrom.h"
#include "wizard/FaecherPalette.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;

class FaecherPaletteTest : public Assistentumgebung {
 protected:
  Liste& Grid(Assistentneu& a) { return a.Steuer<Liste>("Laufbahnliste"); }

  // A click on the career grid: the course of that half-year of the row's subject.
  void GridKlicken(int zeile, int spalte) {
    QTest::mouseClick(guitest::Zeilenflaeche(W("Laufbahnliste")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(220 + (spalte - 1) * 40 + 20, zeile * 20 + 10));
  }

  std::string Laufbahn() {
    std::string codes;
    for (std::int32_t i = 0; i <= Pupil().Laufbahn.FachdatenMax(); ++i)
      codes += (i > 0 ? " " : "") + Pupil().Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
    return codes;
  }

  // Which courses the career takes: per subject its code and six signs, "+" for a taken course,
  // "-" for one that is not taken, "x" for a half-year without a course.
  std::string Belegung() {
    std::string belegung;
    for (std::int32_t i = 0; i <= Pupil().Laufbahn.FachdatenMax(); ++i) {
      const FachDaten& fach = *Pupil().Laufbahn.FachdatenZeigen(i);
      belegung += (i > 0 ? ", " : "") + fach.Fachkuerzel + " ";
      for (std::int32_t hj = 1; hj <= 6; ++hj) {
        const Kurs* kurs = fach.KursZeigen(hj);
        belegung += !kurs ? 'x' : kurs->vorhanden ? '+' : '-';
      }
    }
    return belegung;
  }

  // One subject with its marks: "code subject-marks | marks of each course", a "-" before the
  // marks of a course that is not taken (they stay stored with it).
  std::string Fachbild(const char* code) {
    const FachDaten* fach = Pupil().Laufbahn.FindeFachdaten(code);
    if (!fach) return "fehlt";
    std::string bild = fach->Fachkuerzel + " " + fach->Fachmarkierung.Ausgeben() + " |";
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      const Kurs* kurs = fach->KursZeigen(hj);
      bild += " " + (!kurs ? std::string("x")
                           : (kurs->vorhanden ? "" : "-") + kurs->Markierung.Ausgeben());
    }
    return bild;
  }

  // The career's whole record: subjects, courses and marks.
  std::string Laufbahnsatz() {
    Datenstrom strom;
    Pupil().Laufbahn.Speichern(strom);
    return strom.Daten();
  }

  // Presses "Fach" and runs `mitPalette` once the palette shows, then `schliessen` names the
  // button that closes it ("" closes it through the window manager).
  void PaletteBedienen(std::function<void(FaecherPalette&, QWidget*)> mitPalette,
                       const char* schliessen) {
    bool gezeigt = false;
    guitest::WennSichtbar("FaecherPalette", [&](QWidget* w) {
      gezeigt = true;
      FaecherPalette* palette = plattform::FensterFinden<FaecherPalette>();
      ASSERT_NE(palette, nullptr);
      mitPalette(*palette, w);
      if (*schliessen)
        QTest::mouseClick(guitest::Steuer(w, schliessen), Qt::LeftButton);
      else
        w->close();
    });
    QTest::mouseClick(W("BevFach"), Qt::LeftButton, Qt::NoModifier, QPoint(80, 11));
    guitest::Verarbeiten();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(guitest::Fensterwidget("FaecherPalette"), nullptr);
  }

  // A click on the palette's cell, 36 pixels to a column.
  static void Klicken(QWidget* palette, int zeile, int spalte) {
    QTest::mouseClick(guitest::Zeilenflaeche(guitest::Steuer(palette, "ListBoxFaecher")),
                      Qt::LeftButton, Qt::NoModifier, QPoint(spalte * 36 + 18, zeile * 20 + 10));
  }
};

TEST_F(FaecherPaletteTest, GroesseUndOrtFuerDasBeispiel) {
  Assistentneu& a = OeffnenAuf(4);
  PaletteBedienen(
      [&](FaecherPalette& p, QWidget* w) {
        // 18 subjects: two rows of ten.
        const Liste& grid = p.ListBoxFaecher().Liste();
        EXPECT_EQ(grid.Zeilenanzahl(), 2);
        EXPECT_EQ(grid.Zelltext(0, 0), "D");
        EXPECT_EQ(grid.Zelltext(1, 7), "SP");
        EXPECT_EQ(grid.Hoehe(), 42);
        EXPECT_EQ(p.UebernahmeButton().Oben(), 52);
        EXPECT_EQ(p.AbbrechenButton().Oben(), 52);
        EXPECT_EQ(p.Hoehe(), 82);
        EXPECT_EQ(p.Breite(), 360);
        EXPECT_EQ(w->windowTitle().toStdString(), "Fächerauswahl");
        EXPECT_TRUE(w->isModal());
        // Level with the wizard's top, right of the button "Fach". The platform places a
        // window's frame at the point given.
        EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(a.Links() + 39 + 160, a.Oben()));
        // The career's subjects are the selection.
        EXPECT_EQ(p.ListBoxFaecher().AuswahlMenge.Ausgeben(), ",D,E,F,KU,GE,SW,M,BI,CH,PH,RE,SP,");
        guitest::Bildschirmfoto(w, "faecherpalette");
      },
      "UebernahmeButton");
  EXPECT_FALSE(Pupil().istGeaendert);
}

// The sample's courses, and German with its marks: Abitur subject 3 (",3,"), exam courses (5),
// counted in the Abitur from Q1.1 on (7).
constexpr const char* kBeispielbelegung =
    "D ++++++, E ++++++, F ++++++, KU ++++--, GE ++++++, SW ++++++, M ++++++, BI ++++++, "
    "CH ++++++, PH ++----, RE ++++++, SP ++++++";
constexpr const char* kDeutsch = "D ,3, | ,0,5, ,0,5, ,0,3,5,7, ,0,3,5,7, ,0,3,5,7, ,0,3,5,7,";

TEST_F(FaecherPaletteTest, KlickWirktSofortUndOkBehaeltEs) {
  Assistentneu& a = OeffnenAuf(4);
  ASSERT_EQ(Belegung(), kBeispielbelegung);
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        // Latin in, at its catalogue place, with a plain taken course in every half-year.
        Klicken(w, 0, 3);
        EXPECT_EQ(Laufbahn(), "D E F L KU GE SW M BI CH PH RE SP");
        EXPECT_EQ(Fachbild("L"), "L , | ,0, ,0, ,0, ,0, ,0, ,0,");
        // German out.
        Klicken(w, 0, 0);
        EXPECT_EQ(Laufbahn(), "E F L KU GE SW M BI CH PH RE SP");
        EXPECT_TRUE(Pupil().istGeaendert);
        // An empty cell changes nothing.
        Klicken(w, 1, 9);
        EXPECT_EQ(Laufbahn(), "E F L KU GE SW M BI CH PH RE SP");
        // The grid behind waits until the palette has closed.
        EXPECT_EQ(Grid(a).Zeilenanzahl(), 12);
      },
      "UebernahmeButton");
  // "OK" keeps both changes and the unsaved-changes flag; every other course stays as it was.
  EXPECT_EQ(Belegung(),
            "E ++++++, F ++++++, L ++++++, KU ++++--, GE ++++++, SW ++++++, M ++++++, BI ++++++, "
            "CH ++++++, PH ++----, RE ++++++, SP ++++++");
  EXPECT_EQ(Fachbild("D"), "fehlt");
  EXPECT_EQ(Fachbild("E"), "E ,2, | ,0,5, ,0,5, ,2,5,7, ,2,5,7, ,2,5,7, ,2,5,7,");
  EXPECT_TRUE(Pupil().istGeaendert);
  // Closed: the grid, the separators, the hours and the check follow the career.
  EXPECT_EQ(Grid(a).Zeilenanzahl(), 12);
  EXPECT_EQ(a.Steuer<plattform::Trennlinie>("LBSeparator", 0).Oben(), 262 + 4 * 20);
  EXPECT_EQ(a.Steuer<plattform::Textfeld>("EditStundenAlle").Oben(), 262 + 242 + 2);
  EXPECT_NE(a.PruefungQualifikation().Bereich().Text(), "");
}

// The palette's grid takes a burst of presses on one cell as one click, as the page's does:
// German goes out once and does not come back as a fresh entry without its marks.
TEST_F(FaecherPaletteTest, KlickfolgeSchaltetEinmal) {
  const Doppelklickzeit zeit(1000);
  OeffnenAuf(4);
  ASSERT_EQ(Fachbild("D"), kDeutsch);
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        QWidget* flaeche = guitest::Zeilenflaeche(guitest::Steuer(w, "ListBoxFaecher"));
        Klickfolge(flaeche, QPoint(18, 10), {600, 600});
        EXPECT_EQ(Fachbild("D"), "fehlt");
        EXPECT_EQ(flaeche->grab().toImage().pixelColor(4, 4).name().toStdString(), "#ffffff");
      },
      "UebernahmeButton");
  EXPECT_EQ(Laufbahn(), "E F KU GE SW M BI CH PH RE SP");
}

// A quick press on the next row of the same column is a click of its own: German goes out and
// Philosophy, right below it, comes in.
TEST_F(FaecherPaletteTest, SchnellerKlickDieSpalteHinabIstEigenerKlick) {
  const Doppelklickzeit zeit(1000);
  OeffnenAuf(4);
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        QWidget* flaeche = guitest::Zeilenflaeche(guitest::Steuer(w, "ListBoxFaecher"));
        Klickfolge(flaeche, QPoint(18, 10), {});
        KlickenNach(flaeche, QPoint(18, 30), 600);
        EXPECT_EQ(Laufbahn(), "E F KU GE SW PL M BI CH PH RE SP");
        const QImage bild = guitest::Angezeigt(flaeche);
        EXPECT_EQ(bild.pixelColor(4, 4).name().toStdString(), "#ffffff");
        EXPECT_EQ(bild.pixelColor(4, 24).name().toStdString(), "#ffff00");
      },
      "UebernahmeButton");
  EXPECT_EQ(Laufbahn(), "E F KU GE SW PL M BI CH PH RE SP");
}

TEST_F(FaecherPaletteTest, AbbrechenStelltLaufbahnUndAenderungsstandWiederHer) {
  Assistentneu& a = OeffnenAuf(4);
  ASSERT_EQ(Belegung(), kBeispielbelegung);
  ASSERT_EQ(Fachbild("D"), kDeutsch);
  const std::string vorher = Laufbahnsatz();
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        Klicken(w, 0, 3);
        Klicken(w, 0, 0);
        EXPECT_EQ(Laufbahn(), "E F L KU GE SW M BI CH PH RE SP");
        EXPECT_TRUE(Pupil().istGeaendert);
      },
      "AbbrechenButton");
  // German is back with its courses, marks and Abitur mark; Latin is gone; nothing to save.
  EXPECT_EQ(Belegung(), kBeispielbelegung);
  EXPECT_EQ(Fachbild("D"), kDeutsch);
  EXPECT_EQ(Fachbild("L"), "fehlt");
  EXPECT_EQ(Laufbahnsatz(), vorher);
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_EQ(Grid(a).Zeilenanzahl(), 12);
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), "");

  // Clicks that undo each other leave the career as it was: nothing to save either.
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        Klicken(w, 0, 3);
        EXPECT_EQ(Laufbahn(), "D E F L KU GE SW M BI CH PH RE SP");
        Klicken(w, 0, 3);
        EXPECT_EQ(Laufbahn(), "D E F KU GE SW M BI CH PH RE SP");
        EXPECT_TRUE(Pupil().istGeaendert);
      },
      "AbbrechenButton");
  EXPECT_EQ(Belegung(), kBeispielbelegung);
  EXPECT_EQ(Laufbahnsatz(), vorher);
  EXPECT_FALSE(Pupil().istGeaendert);

  // An edit before opening (German's Eph.1 off, its marks kept) stays an edit; closing through
  // the window manager cancels too.
  GridKlicken(0, 1);
  ASSERT_TRUE(Pupil().istGeaendert);
  const std::string bearbeitet = Laufbahnsatz();
  PaletteBedienen(
      [&](FaecherPalette&, QWidget* w) {
        Klicken(w, 0, 3);
        EXPECT_EQ(Laufbahn(), "D E F L KU GE SW M BI CH PH RE SP");
      },
      "");
  EXPECT_EQ(Belegung(),
            "D -+++++, E ++++++, F ++++++, KU ++++--, GE ++++++, SW ++++++, M ++++++, BI ++++++, "
            "CH ++++++, PH ++----, RE ++++++, SP ++++++");
  EXPECT_EQ(Fachbild("D"), "D ,3, | -,0,5, ,0,5, ,0,3,5,7, ,0,3,5,7, ,0,3,5,7, ,0,3,5,7,");
  EXPECT_EQ(Laufbahnsatz(), bearbeitet);
  EXPECT_TRUE(Pupil().istGeaendert);
}

}  // namespace
}  // namespace ziru::assistenttest
