// Tests of windows built from design tables: names, places, pages, keys, closing, modal showing,
// the registry and the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "gui/GuiHilfen.h"
#include "platform/Attrappen.h"
#include "platform/Liste.h"
#include "platform/Probefenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Kern.h"

namespace ziru::plattformtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

class FensterTest : public guitest::GuiTest {};

TEST_F(FensterTest, ControlsCarryTheirNamesAndWindowCoordinates) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  QWidget* w = Fensterwidget("Probefenster");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(f.Ereignisse.front(), "Open");
  // Array elements are named as written: Text(0), Wahl(1).
  auto* text0 = Steuer<QLabel>(w, "Text(0)");
  ASSERT_NE(text0, nullptr);
  EXPECT_EQ(text0->geometry(), QRect(20, 50, 200, 20));
  EXPECT_NE(Steuer(w, "Wahl(1)"), nullptr);
  EXPECT_EQ(f.Steuer<Kantenknopf>("Wahl", 1).Beschriftung(), "Fach");
  // A control on a list keeps window coordinates in the API; its widget lies on the list.
  auto& linie = f.Steuer<Trennlinie>("Linie");
  EXPECT_EQ(linie.Oben(), 120);
  EXPECT_EQ(linie.Kern().Widget()->mapTo(Steuer(w, "Inhalt"), QPoint(0, 0)), QPoint(20, 120));
  EXPECT_THROW(f.Steuer<Knopf>("Text", 0), SteuerelementFehlt);
  EXPECT_EQ(f.Elemente<Etikett>("Text").size(), 2u);
  EXPECT_EQ(f.Elemente<Etikett>("Text")[1]->Index(), 2);
  guitest::Bildschirmfoto(w, "plattform-probefenster");
}

TEST_F(FensterTest, LabelsShowMarkupAsPlainText) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Steuer<Etikett>("Text", 0).Text("<i>Müller</i>\rZeile");
  EXPECT_EQ(f.Steuer<Etikett>("Text", 0).Text(), "<i>Müller</i>\nZeile");
  auto* label = Steuer<QLabel>(&f.Kern().Oben(), "Text(0)");
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(FensterTest, ControlsShowOnlyOnTheirPage) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  QWidget* w = Fensterwidget("Probefenster");
  EXPECT_TRUE(Steuer(w, "Text(0)")->isVisible());
  EXPECT_FALSE(Steuer(w, "Text(2)")->isVisible());
  Steuer<QTabBar>(w, "Reiter")->setCurrentIndex(1);
  EXPECT_FALSE(Steuer(w, "Text(0)")->isVisible());
  EXPECT_TRUE(Steuer(w, "Text(2)")->isVisible());
  EXPECT_FALSE(Steuer(w, "Linie")->isVisible());
  // The program turns the page the same way, with the same event.
  f.Steuer<Registerleiste>("Seiten").Wert(0);
  EXPECT_EQ(f.Ereignisse, (std::vector<std::string>{"Open", "Seite 1", "Seite 0"}));
  // A hidden control stays hidden on its page, and says so.
  f.Steuer<Etikett>("Text", 0).Sichtbar(false);
  EXPECT_FALSE(Steuer(w, "Text(0)")->isVisible());
  f.Steuer<Registerleiste>("Seiten").Wert(1);
  f.Steuer<Registerleiste>("Seiten").Wert(0);
  EXPECT_FALSE(Steuer(w, "Text(0)")->isVisible());
}

TEST_F(FensterTest, ReturnPressesTheDefaultAndEscapeTheCancelButton) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  QWidget* w = Fensterwidget("Probefenster");
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClick(w, Qt::Key_Escape);
  // Typing into the text field and pressing Return there reaches the window as well.
  QTest::keyClicks(Steuer(w, "Eingabe"), "abcdefgh");
  QTest::keyClick(Steuer(w, "Eingabe"), Qt::Key_Return);
  EXPECT_EQ(f.Ereignisse, (std::vector<std::string>{"Open", "Ok", "Abbrechen", "Ok"}));
  EXPECT_EQ(f.Steuer<Textfeld>("Eingabe").Text(), "abcde");
  // A disabled default button answers no key.
  f.Steuer<Knopf>("Ok").Aktiviert(false);
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(f.Ereignisse.size(), 4u);
}

TEST_F(FensterTest, CloseRequestMayKeepTheWindowOpen) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  f.SchliessenErlaubt = false;
  Fensterwidget("Probefenster")->close();
  EXPECT_TRUE(f.Sichtbar());
  EXPECT_EQ(plattform::FensterFinden("Probefenster"), &f);
  f.SchliessenErlaubt = true;
  Fensterwidget("Probefenster")->close();
  EXPECT_EQ(plattform::FensterFinden("Probefenster"), nullptr);
  EXPECT_EQ(Fensterwidget("Probefenster"), nullptr);
}

TEST_F(FensterTest, AClosedWindowLivesUntilTheEventIsOverAndIsThenGone) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  std::string titelNachSchliessen;
  f.Steuer<Knopf>("Ok").BeiAktion([&] {
    f.Schliessen();
    // A second window of the class can be made at once, while this one still exists.
    EXPECT_EQ(plattform::FensterFinden<Probefenster>(), nullptr);
    titelNachSchliessen = f.Titel();
  });
  const int vorher = Probefenster::Zerstoert;
  QTest::mouseClick(Steuer(Fensterwidget("Probefenster"), "Ok"), Qt::LeftButton);
  EXPECT_EQ(titelNachSchliessen, "Probe");
  EXPECT_EQ(Probefenster::Zerstoert, vorher);
  EXPECT_TRUE(plattform::OffeneFenster().empty());
  // The event loop alone destroys it, once it is idle.
  QTest::qWait(20);
  EXPECT_EQ(Probefenster::Zerstoert, vorher + 1);
}

TEST_F(FensterTest, ModalShowingReturnsWhenTheWindowCloses) {
  Testattrappen attrappen;
  auto& f = FensterErzeugen<Probefenster>();
  auto& wecker = f.Steuer<Zeitgeber>("Wecker");
  wecker.BeiAktion([&] { f.Schliessen(); });
  wecker.Starten();
  bool warModal = false;
  guitest::ImModalenFenster([&] {
    warModal = f.Modal() && Fensterwidget("Probefenster")->isModal();
    attrappen.Uhr.Vorspulen(999);
    EXPECT_FALSE(f.Geschlossen());
    attrappen.Uhr.Vorspulen(1);
  });
  f.ZeigenModal();
  EXPECT_TRUE(warModal);
  EXPECT_TRUE(f.Geschlossen());
  EXPECT_FALSE(wecker.Laeuft());
}

TEST_F(FensterTest, AWindowShownModalAgainWhileModalReturnsBothCallersOnClosing) {
  auto& f = FensterErzeugen<Probefenster>();
  std::vector<std::string> zurueck;
  guitest::ImModalenFenster([&] {
    guitest::ImModalenFenster([&] { f.Schliessen(); });
    f.ZeigenModal();
    zurueck.push_back("innen");
    // An outer showing that nobody ended would keep the test waiting for ever.
    QTimer::singleShot(0, [&] {
      if (zurueck.size() > 1) return;
      ADD_FAILURE() << "Die äußere Anzeige kehrt nicht zurück.";
      QCoreApplication::exit(1);
    });
  });
  f.ZeigenModal();
  zurueck.push_back("außen");
  EXPECT_EQ(zurueck, (std::vector<std::string>{"innen", "außen"}));
  EXPECT_FALSE(f.Modal());
  // With no showing left, the closed window goes.
  const int vorher = Probefenster::Zerstoert;
  guitest::Verarbeiten();
  EXPECT_EQ(Probefenster::Zerstoert, vorher + 1);
}

TEST_F(FensterTest, TheLastWindowClosedIsReported) {
  int gemeldet = 0;
  plattform::BeiLetztemFenster([&] { ++gemeldet; });
  auto& a = FensterErzeugen<Probefenster>();
  a.Zeigen();
  // Closing one window and opening the next within one event is no last window.
  a.Steuer<Knopf>("Ok").BeiAktion([&] {
    a.Schliessen();
    FensterErzeugen<Probefenster>().Zeigen();
  });
  a.Steuer<Knopf>("Ok").Druecken();
  QTest::qWait(20);
  EXPECT_EQ(gemeldet, 0);
  Fensterwidget("Probefenster")->close();
  QTest::qWait(20);
  EXPECT_EQ(gemeldet, 1);
}

TEST_F(FensterTest, LockedControlsFollowTheEdgesOnResize) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  f.Groesse(500, 350);
  EXPECT_EQ(f.Breite(), 500);
  EXPECT_EQ(f.Steuer<Knopf>("Ok").Links(), 400);
  EXPECT_EQ(f.Steuer<Knopf>("Ok").Oben(), 310);
  EXPECT_EQ(f.Steuer<Knopf>("Abbrechen").Links(), 200);
  EXPECT_EQ(f.Steuer<Knopf>("Abbrechen").Oben(), 310);
  EXPECT_EQ(f.Steuer<Textfeld>("Eingabe").Breite(), 250);
  EXPECT_EQ(f.Steuer<Textfeld>("Eingabe").Oben(), 230);
  EXPECT_EQ(f.Ereignisse.back(), "Resized");
  // The size limits hold.
  f.Groesse(100, 100);
  EXPECT_EQ(f.Breite(), 300);
  EXPECT_EQ(f.Hoehe(), 200);
}

TEST_F(FensterTest, WindowsAreCentredAndKeptInsideTheScreen) {
  const Rechteck schirm = Bildschirmbereich();
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  const QRect rahmen = f.Kern().Oben().frameGeometry();
  EXPECT_LE(std::abs(rahmen.center().x() - (schirm.Links + schirm.Breite / 2)), 1);
  f.Bewegen(schirm.Links + schirm.Breite - 10, -500);
  const QRect danach = f.Kern().Oben().frameGeometry();
  EXPECT_LE(danach.right(), schirm.Links + schirm.Breite - 1);
  EXPECT_GE(danach.top(), schirm.Oben);
  // A resizable window larger than the screen is made to fit.
  f.Groesse(5000, 5000);
  const QRect gross = f.Kern().Oben().frameGeometry();
  EXPECT_LE(gross.height(), schirm.Hoehe);
  EXPECT_LE(gross.width(), schirm.Breite);
  EXPECT_GE(gross.top(), schirm.Oben);
}

TEST_F(FensterTest, WindowMouseDownTakesTheMatchingMouseUp) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  QWidget* inhalt = Steuer(Fensterwidget("Probefenster"), "Inhalt");
  QTest::mousePress(inhalt, Qt::LeftButton, Qt::NoModifier, QPoint(350, 280));
  EXPECT_EQ(f.Ereignisse.back(), "MouseDown 350,280");
  QTest::mouseRelease(inhalt, Qt::LeftButton, Qt::NoModifier, QPoint(350, 280));
  EXPECT_EQ(f.Ereignisse.back(), "MouseUp");
  // The window's paint handler draws under the controls.
  const QImage bild = inhalt->grab().toImage();
  EXPECT_EQ(bild.pixelColor(2, 2), QColor(0, 255, 0));
}

}  // namespace
}  // namespace ziru::plattformtest
