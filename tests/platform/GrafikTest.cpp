// Tests of fonts, pictures with their mask, and printing into a PDF at the fixed resolution.
#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>

#include "gui/GuiHilfen.h"
#include "platform/Attrappen.h"
#include "platform/Bild.h"
#include "platform/Drucker.h"
#include "platform/Grafik.h"
#include "platform/Schrift.h"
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
  {
    auto seite = drucker.Seite();
    ASSERT_NE(seite, nullptr);
    // Letter or A4 at 600 dpi, less the margins.
    EXPECT_GT(seite->Breite(), 4000);
    seite->Schriftart("Arial");
    seite->Schriftgroesse(14 * 600.0 / 72);
    seite->Fett(true);
    seite->TextZeichnen("Laufbahnplanung für Müller, Jörg", 100, 300);
    EXPECT_GT(seite->TextBreite("Laufbahnplanung"), 500);
    seite->Linie(100, 400, 2000, 400);
  }
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
  EXPECT_EQ(attrappen.Druck.DruckDialoge, 1);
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
