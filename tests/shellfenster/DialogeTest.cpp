// Tests of the warning and question dialogs, the splash screen and the about box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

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

// How the question is answered.
enum class Weg { Ja, Nein, Eingabetaste, Escape, Schliessen };

struct Antwortfall {
  const char* Name;
  Weg Antwort;
  bool Erwartet;
};

class FrageTest : public DialogeTest, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(FrageTest, OnlyJaAnswersYesAndNoEarlierAnswerCarriesOver) {
  // A yes before, so a dialog that handed back an old answer would show here.
  guitest::WennSichtbar(
      "FrageDialog", [](QWidget* d) { QTest::mouseClick(Steuer(d, "JaButton"), Qt::LeftButton); });
  ASSERT_TRUE(Mitteilungen::FrageStellen("", kFrage));
  guitest::WennSichtbar("FrageDialog", [](QWidget* d) {
    switch (GetParam().Antwort) {
      case Weg::Ja:
        QTest::mouseClick(Steuer(d, "JaButton"), Qt::LeftButton);
        break;
      case Weg::Nein:
        QTest::mouseClick(Steuer(d, "NeinButton"), Qt::LeftButton);
        break;
      case Weg::Eingabetaste:
        QTest::keyClick(d, Qt::Key_Return);
        break;
      case Weg::Escape:
        QTest::keyClick(d, Qt::Key_Escape);
        break;
      case Weg::Schliessen:
        d->close();
        break;
    }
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
                                           Antwortfall{"Schliessen", Weg::Schliessen, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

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

}  // namespace
}  // namespace ziru::programmtest
