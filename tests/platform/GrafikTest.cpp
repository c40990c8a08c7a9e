// Tests of fonts, pictures with their mask, and printing into a PDF at the fixed resolution.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <filesystem>

#include "gui/GuiHilfen.h"
#include "gui/Pdfseite.h"
#include "platform/Attrappen.h"
#include "platform/Bild.h"
#include "platform/Drucker.h"
#include "platform/Grafik.h"
#include "platform/Schrift.h"
#include "platform/intern/Druckerdaten.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattformtest {
namespace {

using namespace plattform;

TEST(Schrift, EveryDesignNameIsTheApplicationFontAtAPixelSize) {
  EXPECT_EQ(Familie("Arial"), "Liberation Sans");
  EXPECT_EQ(Familie("System"), "Liberation Sans");
  EXPECT_EQ(Pixelgroesse("System", 0), 13);
  EXPECT_EQ(Pixelgroesse("SmallSystem", 0), 11);
  EXPECT_EQ(Pixelgroesse("Arial", 20), 20);
}

TEST(Bild, PicturesLoadByTheirFileNames) {
  const Bild logo = Bild::Laden("TALVO Lite Logo.jpg");
  const Bild maske = Bild::Laden("TALVO lite Logo Maske.jpg");
  const Bild splash = Bild::Laden("ZIRUZUradSplashScreen.jpg");
  ASSERT_FALSE(logo.Leer());
  ASSERT_FALSE(maske.Leer());
  EXPECT_EQ(splash.Breite(), 400);
  EXPECT_EQ(splash.Hoehe(), 316);
  const Bild fehlt = Bild::Laden("gibt es nicht.jpg");
  EXPECT_TRUE(fehlt.Leer());
  EXPECT_TRUE(fehlt.MitMaske(maske).Leer());
  // The mask's black corners make the logo's background transparent.
  QImage ziel(logo.Breite(), logo.Hoehe(), QImage::Format_ARGB32);
  ziel.fill(QColor(255, 0, 255));
  QPainter maler(&ziel);
  intern::QtGrafik g(maler, ziel.width(), ziel.height());
  g.BildZeichnen(logo.MitMaske(maske), 0, 0, ziel.width(), ziel.height());
  g.BildZeichnen(fehlt, 0, 0, 10, 10);
  maler.end();
  EXPECT_EQ(ziel.pixelColor(1, 1), QColor(255, 0, 255));
  EXPECT_NE(ziel.pixelColor(logo.Breite() / 2, logo.Hoehe() / 2), QColor(255, 0, 255));
}

TEST(Drucker, APageIsDrawnAt600DpiIntoThePdf) {
  const auto pdf = std::filesystem::path(ZIRU_BILDSCHIRMFOTOS) / "plattform-druck.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  std::filesystem::remove(pdf);
  Testattrappen attrappen(pdf.string());
  Drucker drucker;
  EXPECT_EQ(drucker.AufloesungHorizontal(), 600);
  ASSERT_TRUE(SeiteEinrichten(drucker));
  ASSERT_TRUE(DruckdialogZeigen(drucker));
  // The printable area on the sheet, in points: drawing starts at its top left corner.
  const QRectF flaeche = drucker.Daten().Drucker.pageLayout().paintRect(QPageLayout::Point);
  {
    auto auftrag = drucker.Seite();
    ASSERT_NE(auftrag, nullptr);
    Grafik& seite = auftrag->Flaeche();
    // Letter or A4 at 600 dpi, less the margins.
    EXPECT_GT(seite.Breite(), 4000);
    seite.Schriftart("Arial");
    seite.Schriftgroesse(14 * 600.0 / 72);
    seite.Fett(true);
    seite.TextZeichnen("Laufbahnplanung für Müller, Jörg", 100, 300);
    EXPECT_GT(seite.TextBreite("Laufbahnplanung"), 500);
    seite.Linie(100, 400, 2000, 400);
    EXPECT_TRUE(auftrag->Abschliessen());
  }
  EXPECT_EQ(attrappen.Druck.DruckDialoge, 1);

  // On paper, 600 printer pixels to the inch: the text at 12 points from the area's left edge,
  // 14 points high, its baseline 36 points down; the line 48 points down from 12 to 240.
  EXPECT_NE(guitest::Seitentext(pdf).find("Laufbahnplanung für Müller, Jörg"), std::string::npos);
  const guitest::Seitenwoerter seite = guitest::Woerter(pdf);
  ASSERT_EQ(seite.Woerter.size(), 4u);
  const guitest::Wort& erstes = seite.Woerter[0];
  EXPECT_EQ(erstes.Text, "Laufbahnplanung");
  EXPECT_NEAR(erstes.xMin, flaeche.left() + 12, 0.5);
  EXPECT_NEAR(erstes.yMax - erstes.yMin, 15.7, 0.3);
  EXPECT_LT(erstes.yMin, flaeche.top() + 36);
  EXPECT_GT(erstes.yMax, flaeche.top() + 36);
  EXPECT_EQ(seite.Woerter[3].Text, "Jörg");

  // At 72 dpi a pixel is a point.
  const QImage bild =
      guitest::Seitenbild(pdf, std::filesystem::path(ZIRU_BILDSCHIRMFOTOS) / "plattform-druck", 72);
  ASSERT_FALSE(bild.isNull());
  const int linieY = static_cast<int>(std::lround(flaeche.top() + 48));
  auto dunkel = [&](int x) {
    for (int y = linieY - 1; y <= linieY + 1; ++y)
      if (qGray(bild.pixel(x, y)) < 160) return true;
    return false;
  };
  // The line's first and last dark pixel, and how many lie between, from the area's left edge.
  const int links = static_cast<int>(std::lround(flaeche.left()));
  int anfang = -1;
  int ende = -1;
  int anzahl = 0;
  for (int x = links; x < bild.width(); ++x)
    if (dunkel(x)) {
      if (anfang < 0) anfang = x - links;
      ende = x - links;
      ++anzahl;
    }
  EXPECT_NEAR(anfang, 12, 1);
  EXPECT_NEAR(ende, 240, 1);
  EXPECT_EQ(anzahl, ende - anfang + 1) << "die Linie ist durchgehend";

  // Cancelled, nothing is drawn.
  attrappen.Druck.DruckOk = false;
  Drucker zweiter;
  EXPECT_FALSE(DruckdialogZeigen(zweiter));
  // A file that cannot be opened gives no page.
  Drucker dritter;
  dritter.PdfAusgabe("/gibt/es/nicht/druck.pdf");
  EXPECT_EQ(dritter.Seite(), nullptr);
}

}  // namespace
}  // namespace ziru::plattformtest
