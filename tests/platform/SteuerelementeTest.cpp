// Tests of the bevel button with its pop-up menu, the text area's styled runs and the timer.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "gui/GuiHilfen.h"
#include "platform/Attrappen.h"
#include "platform/Probefenster.h"
#include "platform/intern/Kern.h"

namespace ziru::plattformtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

class SteuerelementeTest : public guitest::GuiTest {
 protected:
  void SetUp() override {
    fenster = &FensterErzeugen<Probefenster>();
    fenster->Zeigen();
    widget = Fensterwidget("Probefenster");
  }
  Probefenster* fenster = nullptr;
  QWidget* widget = nullptr;
};

TEST_F(SteuerelementeTest, BevelPressFillsTheMenuAndTheChoiceRaisesTheAction) {
  Testattrappen attrappen;
  auto& knopf = fenster->Steuer<Kantenknopf>("Wahl", 1);
  knopf.BeiMausDruck([&](int, int) {
    knopf.MenueLeeren();
    knopf.MenueAnfuegen("von Klasse 1");
    knopf.MenueAnfuegen("von Klasse 2");
    knopf.MenueWert(1);
    return false;
  });
  std::vector<int> gewaehlt;
  knopf.BeiAktion([&] { gewaehlt.push_back(knopf.MenueWert()); });
  attrappen.Menue.NaechsteAntwort(0);
  QTest::mouseClick(Steuer(widget, "Wahl(1)"), Qt::LeftButton);
  ASSERT_EQ(attrappen.Menue.Gezeigt.size(), 1u);
  EXPECT_EQ(attrappen.Menue.Gezeigt[0].Eintraege[1].Text, "von Klasse 2");
  EXPECT_EQ(attrappen.Menue.Gezeigt[0].Vorauswahl, 1);
  EXPECT_EQ(gewaehlt, std::vector<int>{0});
  // A dismissed menu changes nothing.
  QTest::mouseClick(Steuer(widget, "Wahl(1)"), Qt::LeftButton);
  EXPECT_EQ(gewaehlt.size(), 1u);
  // A swallowed press opens no menu.
  knopf.BeiMausDruck([](int, int) { return true; });
  QTest::mouseClick(Steuer(widget, "Wahl(1)"), Qt::LeftButton);
  EXPECT_EQ(attrappen.Menue.Gezeigt.size(), 2u);
  // The space bar presses as the mouse does: swallowed too, it repeats no earlier choice.
  QTest::keyClick(Steuer(widget, "Wahl(1)"), Qt::Key_Space);
  EXPECT_EQ(attrappen.Menue.Gezeigt.size(), 2u);
  EXPECT_EQ(gewaehlt.size(), 1u);
}

TEST_F(SteuerelementeTest, ToggleBevelFlipsAndHeadingBevelCanRefuse) {
  auto& schalter = fenster->Steuer<Kantenknopf>("Schalter");
  int aktionen = 0;
  schalter.BeiAktion([&] { ++aktionen; });
  QTest::mouseClick(Steuer(widget, "Schalter"), Qt::LeftButton);
  EXPECT_TRUE(schalter.Wert());
  QTest::mouseClick(Steuer(widget, "Schalter"), Qt::LeftButton);
  EXPECT_FALSE(schalter.Wert());
  EXPECT_EQ(aktionen, 2);
  schalter.BeiMausDruck([](int, int) { return true; });
  QTest::mouseClick(Steuer(widget, "Schalter"), Qt::LeftButton);
  EXPECT_FALSE(schalter.Wert());
  EXPECT_EQ(aktionen, 2);
  // The space bar presses as the mouse does: refused as well, and once let through it flips.
  QTest::keyClick(Steuer(widget, "Schalter"), Qt::Key_Space);
  EXPECT_FALSE(schalter.Wert());
  EXPECT_EQ(aktionen, 2);
  schalter.BeiMausDruck({});
  QTest::keyClick(Steuer(widget, "Schalter"), Qt::Key_Space);
  EXPECT_TRUE(schalter.Wert());
  EXPECT_EQ(aktionen, 3);
}

TEST_F(SteuerelementeTest, TextAreaKeepsStyledPlainRuns) {
  static constexpr std::array kEntwurf{Steuerentwurf{.Art = Steuerart::Textbereich,
                                                     .Name = "Meldungen",
                                                     .Breite = 200,
                                                     .Hoehe = 60,
                                                     .Schrift = {.Name = "Arial", .Groesse = 13},
                                                     .NurLesen = true}};
  struct Bereichfenster : Fenster {
    Bereichfenster() : Fenster({.Klasse = "Bereich", .Breite = 200, .Hoehe = 60}, kEntwurf) {}
  };
  auto& f = FensterErzeugen<Bereichfenster>();
  auto& bereich = f.Steuer<Textbereich>("Meldungen");
  bereich.Anfuegen("Die Abiturprüfung ist <b>bestanden</b>!\r", Farbe::Hex(0x007F00), 12, false);
  bereich.Anfuegen("\r", Farbe::Hex(0x007F00), 3, false);
  for (int i = 0; i < 10; ++i)
    bereich.Anfuegen("Fehler\r", Farbe::Hex(0xBE0000), 12, true);
  EXPECT_EQ(bereich.Text().substr(0, 41), "Die Abiturprüfung ist <b>bestanden</b>!\n");
  const auto laeufe = bereich.Laeufe();
  ASSERT_GE(laeufe.size(), 3u);
  EXPECT_EQ(laeufe[0].Farbe, Farbe::Hex(0x007F00));
  EXPECT_EQ(laeufe[0].Groesse, 12);
  EXPECT_EQ(laeufe[1].Groesse, 3);
  EXPECT_TRUE(laeufe[2].Fett);
  EXPECT_EQ(laeufe[2].Farbe, Farbe::Hex(0xBE0000));
  auto* edit = qobject_cast<QTextEdit*>(bereich.Kern().Widget());
  // As drawn: the line of size 3 between the message (two lines wide here) and the first
  // "Fehler" is a gap of about a quarter of a text line, not a line of the message's size.
  // Blocks: the message, the gap, then the "Fehler" lines one under the other.
  f.Zeigen();
  guitest::Verarbeiten();
  QAbstractTextDocumentLayout* layout = edit->document()->documentLayout();
  auto rechteck = [&](int block) {
    return layout->blockBoundingRect(edit->document()->findBlockByNumber(block));
  };
  EXPECT_NEAR(rechteck(3).top() - rechteck(2).top(), 14, 1);
  EXPECT_NEAR(rechteck(2).top() - rechteck(0).bottom(), 3.5, 1);
  edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
  bereich.NachOben();
  EXPECT_EQ(bereich.Rollposition(), 0);
  EXPECT_TRUE(edit->isReadOnly());
  bereich.Leeren();
  EXPECT_EQ(bereich.Text(), "");
}

TEST_F(SteuerelementeTest, SingleShotTimerFiresOnceAfterItsPeriod) {
  Testattrappen attrappen;
  auto& wecker = fenster->Steuer<Zeitgeber>("Wecker");
  int ausgeloest = 0;
  wecker.BeiAktion([&] { ++ausgeloest; });
  wecker.Starten();
  attrappen.Uhr.Vorspulen(999);
  EXPECT_EQ(ausgeloest, 0);
  attrappen.Uhr.Vorspulen(5000);
  EXPECT_EQ(ausgeloest, 1);
  EXPECT_FALSE(wecker.Laeuft());
  // Periodic, stopped after two rounds.
  wecker.Einmalig(false);
  wecker.Starten();
  attrappen.Uhr.Vorspulen(2000);
  wecker.Anhalten();
  attrappen.Uhr.Vorspulen(5000);
  EXPECT_EQ(ausgeloest, 3);
}

TEST_F(SteuerelementeTest, TheRealTimerRunsOnTheEventLoop) {
  auto& wecker = fenster->Steuer<Zeitgeber>("Wecker");
  wecker.Periode(10);
  int ausgeloest = 0;
  wecker.BeiAktion([&] { ++ausgeloest; });
  wecker.Starten();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ausgeloest == 1; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(ausgeloest, 1);
}

}  // namespace
}  // namespace ziru::plattformtest
