// Tests of the warning and question dialogs, the splash screen and the about box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/intern/FensterKern.h"
#include "shell/FrageDialog.h"
#include "shell/Mitteilungen.h"
#include "shell/UeberTALVO.h"
#include "shell/WarnDialog.h"
#include "shellfenster/Programmumgebung.h"

namespace ziru::programmtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

const std::string kFrage =
    "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet werden?";

class DialogeTest : public Programmumgebung {};

// How the question is answered. The keys go to the dialog's window, and from there to the
// control that has the focus, as a keyboard's do.
enum class Weg { Ja, Nein, Eingabetaste, Escape, Leertaste, Schliessen };

struct Antwortfall {
  const char* Name;
  Weg Antwort;
  bool Erwartet;
};

// The dialog as the pupil meets it: in front, its focus where the keys go.
void Aktivieren(QWidget* d) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(d, 1000));
}

// A dialog that a key left open would keep its caller waiting for ever.
void OffenGebliebenSchliessen(QWidget* d) {
  if (!d->isVisible()) return;
  ADD_FAILURE() << "Der Dialog ist noch offen.";
  d->close();
}

class FrageTest : public DialogeTest, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(FrageTest, OnlyJaAnswersYesAndNoEarlierAnswerCarriesOver) {
  // A yes before, so a dialog that handed back an old answer would show here.
  guitest::WennSichtbar(
      "FrageDialog", [](QWidget* d) { QTest::mouseClick(Steuer(d, "JaButton"), Qt::LeftButton); });
  ASSERT_TRUE(Mitteilungen::FrageStellen("", kFrage));
  guitest::WennSichtbar("FrageDialog", [](QWidget* d) {
    Aktivieren(d);
    switch (GetParam().Antwort) {
      case Weg::Ja:
        QTest::mouseClick(Steuer(d, "JaButton"), Qt::LeftButton);
        break;
      case Weg::Nein:
        QTest::mouseClick(Steuer(d, "NeinButton"), Qt::LeftButton);
        break;
      case Weg::Eingabetaste:
        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        break;
      case Weg::Escape:
        QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
        break;
      case Weg::Leertaste:
        // Space presses the button that has the focus; no key answers yes by accident.
        QTest::keyClick(d->windowHandle(), Qt::Key_Space);
        break;
      case Weg::Schliessen:
        d->close();
        break;
    }
    OffenGebliebenSchliessen(d);
  });
  EXPECT_EQ(Mitteilungen::FrageStellen("", kFrage), GetParam().Erwartet);
  EXPECT_EQ(Mitteilungen::Antwort, GetParam().Erwartet);
  guitest::Verarbeiten();
  EXPECT_EQ(Fensterwidget("FrageDialog"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Antworten, FrageTest,
                         ::testing::Values(Antwortfall{"Ja", Weg::Ja, true},
                                           Antwortfall{"Nein", Weg::Nein, false},
                                           Antwortfall{"Eingabetaste", Weg::Eingabetaste, false},
                                           Antwortfall{"Escape", Weg::Escape, false},
                                           Antwortfall{"Leertaste", Weg::Leertaste, false},
                                           Antwortfall{"Schliessen", Weg::Schliessen, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The pixels of a control as the screen shows it, within its window.
QImage Knopfbild(QWidget* d, const char* name) {
  return d->grab(Steuer(d, name)->geometry().translated(Steuer(d, "Inhalt")->pos())).toImage();
}

TEST_F(DialogeTest, TheQuestionOpensWithAVisibleFocusOnNein) {
  QImage neinAmAnfang;
  QImage neinOhneFokus;
  QImage jaAmAnfang;
  QImage jaMitFokus;
  guitest::WennSichtbar("FrageDialog", [&](QWidget* d) {
    Aktivieren(d);
    EXPECT_EQ(QApplication::focusWidget(), Steuer(d, "NeinButton"));
    neinAmAnfang = Knopfbild(d, "NeinButton");
    jaAmAnfang = Knopfbild(d, "JaButton");
    guitest::Bildschirmfoto(d, "fragedialog-fokus");
    // Tab takes the focus to "Ja": both buttons change their looks, so the mark was there.
    QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Steuer(d, "JaButton"));
    neinOhneFokus = Knopfbild(d, "NeinButton");
    jaMitFokus = Knopfbild(d, "JaButton");
    guitest::Bildschirmfoto(d, "fragedialog-fokus-ja");
    // Now Space answers yes, as the pupil chose.
    QTest::keyClick(d->windowHandle(), Qt::Key_Space);
    OffenGebliebenSchliessen(d);
  });
  EXPECT_TRUE(Mitteilungen::FrageStellen("", kFrage));
  ASSERT_FALSE(neinAmAnfang.isNull());
  EXPECT_TRUE(neinAmAnfang != neinOhneFokus) << "Nein zeigt keine Fokusmarke";
  EXPECT_TRUE(jaAmAnfang != jaMitFokus) << "Ja zeigt keine Fokusmarke";
}

TEST_F(DialogeTest, TheQuestionShowsItsTitleAndText) {
  std::string titel;
  std::string text;
  guitest::WennSichtbar("FrageDialog", [&](QWidget* d) {
    titel = d->windowTitle().toStdString();
    text = Steuer<QLabel>(d, "FrageText")->text().toStdString();
    EXPECT_EQ(Steuer(d, "NeinButton")->geometry(), QRect(376, 110, 74, 20));
    guitest::Bildschirmfoto(d, "fragedialog");
    QTest::mouseClick(Steuer(d, "NeinButton"), Qt::LeftButton);
  });
  Mitteilungen::FrageStellen("", kFrage);
  EXPECT_EQ(titel, "");
  EXPECT_EQ(text, kFrage);
}

TEST_F(DialogeTest, TwoWarningsShowTwoDialogsOneAfterTheOther) {
  std::vector<std::string> gezeigt;
  const auto bestaetigen = [&](QWidget* d) {
    gezeigt.push_back(Steuer<QLabel>(d, "Warntext")->text().toStdString());
    EXPECT_EQ(Steuer(d, "OkButton")->geometry(), QRect(385, 92, 74, 22));
    QTest::keyClick(d, Qt::Key_Return);
  };
  guitest::WennSichtbar("WarnDialog", bestaetigen);
  Mitteilungen::WarnungZeigen("Das Fach Physik kann in diesem Halbjahr nicht gewählt werden.");
  guitest::WennSichtbar("WarnDialog", bestaetigen);
  Mitteilungen::WarnungZeigen("Zweite <b>Warnung</b>");
  EXPECT_EQ(gezeigt, (std::vector<std::string>{
                         "Das Fach Physik kann in diesem Halbjahr nicht gewählt werden.",
                         "Zweite <b>Warnung</b>"}));
}

// The warnings that name a file or an address must show it whole, or whoever set the account up
// cannot tell what to mend: the longest of them, with a settings file under a long home folder,
// and the configuration's, with a class folder's path and what to do on a line of its own. Such a
// text takes more lines than the three the label holds: the dialog grows down by what it lacks,
// the button below the text.
TEST_F(DialogeTest, WarningsThatNameAFileShowItWhole) {
  const std::string datei = "/home/maximiliane.hohenzollern-sigmaringen/.config/ZIRUZurad/smtp.ini";
  const std::string texte[] = {
      "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen oder ändern "
      "dürfen: " +
          datei,
      "Das Mailkonto wird nicht benutzt, weil SMTPZertifikat in seiner Datei ungültig ist: " +
          datei,
      "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPPasswort fehlt: " + datei,
      "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: " + datei,
      // A configuration that is not used: its path, then on a line of its own what to do, for the
      // teacher's class list and for the pupil's own file.
      "Die Konfigurationsdatei wird nicht benutzt, weil andere Benutzer sie dort hingelegt haben "
      "können: /home/lehr/Schule/Oberstufe-Jahrgang-2025/Klassenordner-der-11b/ZIRUZurad.tvl\n"
      "Frage deine Lehrerin oder deinen Lehrer, und lass die Datei, wo sie ist.",
      "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer sie ändern dürfen: "
      "/home/lehr/Schule/Oberstufe-Jahrgang-2025/Klassenordner-der-11b/ZIRUZurad.tvl\n"
      "Lass den Eigentümer der Datei den anderen Benutzern das Schreibrecht nehmen, oder frage "
      "deine Lehrerin oder deinen Lehrer.",
      "Die Konfigurationsdatei wird nicht benutzt, weil andere Benutzer sie dort hingelegt haben "
      "können: /home/lehr/Schule/Oberstufe-Jahrgang-2025/Klassenordner-der-11b/ZIRUZurad.tvl\n"
      "Die Datei gehört dir: Lege sie in einen Ordner, in den nur du schreiben darfst.",
      "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer sie ändern dürfen: "
      "/home/maximiliane.hohenzollern-sigmaringen/Oberstufe/Laufbahnplanung/ZIRUZurad.tvl\n"
      "Die Datei gehört dir: Nimm selbst den anderen Benutzern das Schreibrecht, zum Beispiel mit "
      "dem Befehl „chmod go-w“ und ihrem Pfad.",
      "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
      "beratung-oberstufe@gymnasium-am-schlossberg.example; "
      "stufenleitung@gymnasium-am-schlossberg.example",
  };
  int nummer = 0;
  for (const std::string& text : texte) {
    SCOPED_TRACE(text);
    guitest::WennSichtbar("WarnDialog", [&](QWidget* d) {
      auto* etikett = Steuer<QLabel>(d, "Warntext");
      const QRect platz = etikett->contentsRect();
      const QRect braucht = etikett->fontMetrics().boundingRect(QRect(0, 0, platz.width(), 10000),
                                                                Qt::TextWordWrap, etikett->text());
      EXPECT_LE(braucht.width(), platz.width());
      EXPECT_LE(braucht.height(), platz.height());
      EXPECT_LT(etikett->geometry().bottom(), Steuer(d, "OkButton")->geometry().top());
      const QRect ok = Steuer(d, "OkButton")->geometry();
      EXPECT_EQ(d->height() - (ok.y() + ok.height()), 20) << "der Rand unter dem Knopf";
      guitest::Bildschirmfoto(d, "warndialog-datei-" + std::to_string(++nummer));
      QTest::mouseClick(Steuer(d, "OkButton"), Qt::LeftButton);
    });
    Mitteilungen::WarnungZeigen(text);
  }
}

// A word longer than the label's line, a folder name in the path of the settings file or an
// address without blanks, breaks where the line ends, so that its end shows: the part that says
// what to mend. Read from the screen: each line of ink as wide as the line written out here,
// nothing beyond the label's right edge, the dialog grown and the button below the last line.
// The label still holds the text as given.
TEST_F(DialogeTest, AWordLongerThanItsLineBreaksWhereTheLineEnds) {
  struct Fall {
    const char* Name;
    std::string Text;
    std::vector<QString> Zeilen;
  };
  const Fall faelle[] = {
      {"pfad",
       "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen oder ändern "
       "dürfen: /home/schueler/Laufbahnplanung_Jahrgangsstufe_Q1_Schuljahr_2026_Gymnasium_am_"
       "Beispielweg/.config/ZIRUZurad/smtp.ini",
       {"Das Mailkonto wird nicht benutzt, weil auch andere Benutzer",
        "seine Datei lesen oder ändern dürfen: /home/schueler/",
        "Laufbahnplanung_Jahrgangsstufe_Q1_Schuljahr_2026_Gymn",
        "asium_am_Beispielweg/.config/ZIRUZurad/smtp.ini"}},
      {"adresse",
       "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
       "beratungslehrerinnen.und.beratungslehrer.der.jahrgangsstufe.q1@gymnasium-am-beispielweg."
       "schulen.example",
       {"Die Konfigurationsdatei nennt keine gültige Mailadresse der",
        "Beratungslehrer:", "beratungslehrerinnen.und.beratungslehrer.der.jahrgangsstufe.q",
        "1@gymnasium-am-beispielweg.schulen.example"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    guitest::WennSichtbar("WarnDialog", [&](QWidget* d) {
      auto* etikett = Steuer<QLabel>(d, "Warntext");
      QWidget* ok = Steuer(d, "OkButton");
      // The dialog as the pupil meets it: on the screen, painted.
      Aktivieren(d);
      EXPECT_EQ(etikett->text().toStdString(), fall.Text);
      const std::vector<guitest::Tintenzeile> zeilen =
          guitest::Tintenzeilen(guitest::Angezeigt(etikett));
      const QFontMetrics masse(etikett->font());
      EXPECT_EQ(zeilen.size(), fall.Zeilen.size());
      // The faint edges of the glyphs are no dark ink: a few pixels less.
      for (std::size_t i = 0; i < std::min(zeilen.size(), fall.Zeilen.size()); ++i)
        EXPECT_NEAR(zeilen[i].Rechts - zeilen[i].Links + 1,
                    masse.tightBoundingRect(fall.Zeilen[i]).width(), 4)
            << fall.Zeilen[i].toStdString();
      // From the label's right edge to the dialog's: no ink.
      const int rechts = etikett->mapTo(d, QPoint(etikett->width(), 0)).x();
      EXPECT_TRUE(guitest::Tintenzeilen(
                      guitest::Angezeigt(etikett, QRect(etikett->width(), 0, d->width() - rechts,
                                                        etikett->height())))
                      .empty());
      // Four lines, one more than the dialog's design holds: it grew, the button below the text.
      EXPECT_GT(d->height(), 134);
      if (!zeilen.empty()) {
        EXPECT_GT(ok->mapTo(d, QPoint(0, 0)).y(),
                  etikett->mapTo(d, QPoint(0, zeilen.back().Unten)).y());
      }
      EXPECT_FALSE(guitest::Tintenzeilen(guitest::Angezeigt(ok)).empty()) << "Ok";
      guitest::Bildschirmfoto(d, std::string("warndialog-langes-wort-") + fall.Name);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    Mitteilungen::WarnungZeigen(fall.Text);
  }
}

// The warning dialogs showing now, oldest first.
std::vector<QWidget*> Warndialoge() {
  std::vector<QWidget*> dialoge;
  for (plattform::Fenster* f : plattform::OffeneFenster())
    if (f->Klasse() == "WarnDialog" && f->Sichtbar()) dialoge.push_back(&f->Kern().Oben());
  return dialoge;
}

std::string Warntext(QWidget* d) {
  return Steuer<QLabel>(d, "Warntext")->text().toStdString();
}

TEST_F(DialogeTest, AWarningWhileAnotherIsOpenGetsItsOwnDialogAndEveryCallerReturns) {
  const std::string fach = "Das Fach Physik kann in diesem Halbjahr nicht gewählt werden.";
  const std::string versand =
      "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!";
  std::vector<std::string> ablauf;
  QPointer<QWidget> erster;
  QPointer<QWidget> zweiter;
  const auto ersterZurueck = std::make_shared<bool>(false);
  guitest::WennSichtbar("WarnDialog", [&](QWidget* d) {
    erster = d;
    // The mail's outcome arrives from the event loop while the first warning is open.
    guitest::ImModalenFenster([&] {
      const std::vector<QWidget*> dialoge = Warndialoge();
      ASSERT_FALSE(dialoge.empty());
      EXPECT_EQ(dialoge.size(), 2u);
      EXPECT_EQ(dialoge.front(), erster.data());
      EXPECT_EQ(Warntext(dialoge.front()), fach);
      zweiter = dialoge.back();
      EXPECT_EQ(Warntext(zweiter), versand);
      guitest::Bildschirmfoto(zweiter, "warndialog-zweiter");
      QTest::mouseClick(Steuer(zweiter, "OkButton"), Qt::LeftButton);
    });
    Mitteilungen::WarnungZeigen(versand);
    ablauf.push_back("Versand zurück");
    // The first still shows its own text, and its Ok ends its own showing.
    EXPECT_TRUE(erster && erster->isVisible());
    if (erster) {
      EXPECT_EQ(Warntext(erster), fach);
      QTest::mouseClick(Steuer(erster, "OkButton"), Qt::LeftButton);
    }
    // A caller that never returned would keep the test waiting for ever: once the Ok's events
    // are over, the test fails instead and ends every loop.
    QTimer::singleShot(0, [ersterZurueck] {
      if (*ersterZurueck) return;
      ADD_FAILURE() << "Der erste Aufrufer kehrt nicht zurück.";
      QCoreApplication::exit(1);
    });
  });
  Mitteilungen::WarnungZeigen(fach);
  *ersterZurueck = true;
  ablauf.push_back("Fach zurück");
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Versand zurück", "Fach zurück"}));
  // Both windows are gone once the event loop is idle.
  guitest::Verarbeiten();
  EXPECT_TRUE(Warndialoge().empty());
  EXPECT_TRUE(erster.isNull());
  EXPECT_TRUE(zweiter.isNull());
}

TEST_F(DialogeTest, TheLogoIsPaintedWithoutItsBackground) {
  guitest::WennSichtbar("WarnDialog", [](QWidget* d) {
    const QImage bild = Steuer(d, "Inhalt")->grab().toImage();
    const QColor hintergrund = bild.pixelColor(5, 5);
    // The logo's corner lies on the dialog's own background; its middle is the logo.
    EXPECT_EQ(bild.pixelColor(21, 21), hintergrund);
    EXPECT_NE(bild.pixelColor(52, 52), hintergrund);
    d->close();
  });
  Mitteilungen::WarnungZeigen("Logo");
}

TEST_F(DialogeTest, SplashClosesOnTheReleaseOfAClickNotOnThePress) {
  bool nachDruck = false;
  guitest::WennSichtbar("SplashScreen", [&](QWidget* s) {
    QWidget* inhalt = Steuer(s, "Inhalt");
    QTest::mousePress(inhalt, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    nachDruck = s->isVisible();
    // A press on the version label is a press on the picture.
    QTest::mouseRelease(inhalt, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  });
  SplashScreen& splash = SplashScreenInstanz();
  splash.ZeigenModal();
  EXPECT_TRUE(nachDruck);
  EXPECT_TRUE(splash.Geschlossen());
  EXPECT_FALSE(splash.SchliessTimer().Laeuft());
  EXPECT_TRUE(Attrappen->Uhr.Laufende().empty());
}

TEST_F(DialogeTest, SplashClosesAfterFifteenSeconds) {
  bool nachVorher = false;
  guitest::WennSichtbar("SplashScreen", [&](QWidget* s) {
    Attrappen->Uhr.Vorspulen(14999);
    nachVorher = s->isVisible();
    Attrappen->Uhr.Vorspulen(1);
  });
  SplashScreenInstanz().ZeigenModal();
  EXPECT_TRUE(nachVorher);
  EXPECT_EQ(Fensterwidget("SplashScreen"), nullptr);
}

TEST_F(DialogeTest, TheAboutBoxExistsOnceInFrontAndReadsTheBuild) {
  Programm->_AblageUeberTALVO_Action();
  Programm->_AblageUeberTALVO_Action();
  guitest::Verarbeiten();
  ASSERT_EQ(plattform::OffeneFenster().size(), 1u);
  QWidget* ueber = Fensterwidget("UeberTALVO");
  ASSERT_NE(ueber, nullptr);
  EXPECT_EQ(Steuer<QLabel>(ueber, "txtVersion")->text(), QStringLiteral("Build 5.3.1"));
  EXPECT_EQ(Steuer(ueber, "txtVersion")->geometry(), QRect(285, 200, 100, 20));
  EXPECT_EQ(Steuer(ueber, "Inhalt")->size(), QSize(400, 316));
  guitest::Bildschirmfoto(ueber, "uebertalvo");
  // It has no timer: time changes nothing; a press alone neither.
  Attrappen->Uhr.Vorspulen(60000);
  QTest::mousePress(Steuer(ueber, "Inhalt"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(ueber->isVisible());
  QTest::mouseRelease(Steuer(ueber, "Inhalt"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(Fensterwidget("UeberTALVO"), nullptr);
  // The menu item opens it again, from any window.
  Programm->_AblageUeberTALVO_Action();
  EXPECT_NE(Fensterwidget("UeberTALVO"), nullptr);
}

// How the pupil chooses "Über TALVO lite..." in the menu bar of the window in front.
enum class Menueweg { Maus, Tastenkuerzel };

struct Menuefall {
  const char* Name;
  Menueweg Weg;
};

// Cases print by name in the test list.
void PrintTo(const Menuefall& fall, std::ostream* os) {
  *os << fall.Name;
}

class UeberMenueTest : public DialogeTest, public ::testing::WithParamInterface<Menuefall> {};

TEST_P(UeberMenueTest, TheAboutItemOfTheMenuBarOpensTheAboutBox) {
  BeispielAblegen("klassenliste");
  Starten();
  QWidget* fenster = Fensterwidget("Schuelerauswahl");
  ASSERT_NE(fenster, nullptr);
  ASSERT_EQ(Fensterwidget("UeberTALVO"), nullptr);
  Aktivieren(fenster);
  auto* leiste = Steuer<QMenuBar>(fenster, "Menueleiste");
  auto* ablage = Steuer<QMenu>(fenster, "Ablage");
  auto* punkt = Steuer<QAction>(fenster, "AblageUeberTALVO");
  ASSERT_TRUE(leiste && ablage && punkt);
  EXPECT_EQ(punkt->text(), QStringLiteral("Über TALVO lite..."));
  switch (GetParam().Weg) {
    case Menueweg::Maus:
      // The menu's title in the bar opens the menu; the item is chosen where it shows.
      QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier,
                        leiste->actionGeometry(ablage->menuAction()).center());
      ASSERT_TRUE(ablage->isVisible());
      guitest::Bildschirmfoto(ablage, "menue-ablage");
      QTest::mouseClick(ablage, Qt::LeftButton, Qt::NoModifier,
                        ablage->actionGeometry(punkt).center());
      EXPECT_FALSE(ablage->isVisible());
      break;
    case Menueweg::Tastenkuerzel:
      QTest::keyClick(fenster->windowHandle(), Qt::Key_I, Qt::ControlModifier);
      break;
  }
  QWidget* ueber = Fensterwidget("UeberTALVO");
  ASSERT_NE(ueber, nullptr);
  EXPECT_EQ(Steuer<QLabel>(ueber, "txtVersion")->text(), QStringLiteral("Build 5.3.1"));
  // The selection window stays as it was.
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(plattform::BeendenAngefordert());
}

INSTANTIATE_TEST_SUITE_P(Wege, UeberMenueTest,
                         ::testing::Values(Menuefall{"Maus", Menueweg::Maus},
                                           Menuefall{"Tastenkuerzel", Menueweg::Tastenkuerzel}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ziru::programmtest
