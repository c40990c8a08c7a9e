// Tests of the program's start: the splash screen, loading, the first window or the end, and the
// handler of exceptions that escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/Menueleiste.h"
#include "regulations/NilObjectException.h"
#include "shell/Dateitypen.h"
#include "shell/KonfigurationFixture.h"
#include "shell/Menue.h"
#include "shell/Mitteilungen.h"
#include "shell/Platzhalter.h"
#include "shell/Startzustand.h"
#include "shellfenster/Programmumgebung.h"

namespace ziru::programmtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

// The warning text for a working folder with no configuration file; the test compares it character
// for character with the dialog's label.
const std::string kNichtGefunden = "Die Konfigurationsdatei für ZIRUZUrad wurde nicht gefunden.";

// Adds a way to catch warnings as plain text, so a failed start can be checked without a dialog
// that waits for a click.
class StartTest : public Programmumgebung {
 protected:
  // Records the warnings instead of showing the dialog.
  std::vector<std::string>& WarnungenAufzeichnen() {
    // The recorder captures this fixture, so each warning is appended to its Warnungen in the
    // order it is given.
    Mitteilungen::WarnungsanzeigeSetzen([this](const std::string& t) { Warnungen.push_back(t); });
    return Warnungen;
  }
  std::vector<std::string> Warnungen;
};

// The only start test that lets the real warning dialog appear. The dialog watcher is set inside
// the splash callback, before the fake clock moves 15000 ms on, so it is already waiting when the
// warning comes. It reads the text and takes a screenshot before clicking OK.
TEST_F(StartTest, WithoutConfigurationTheSplashThenTheWarningThenTheEnd) {
  std::string splashVersion;
  std::string warnung;
  guitest::WennSichtbar("SplashScreen", [&](QWidget* splash) {
    splashVersion = Steuer<QLabel>(splash, "txtVersion")->text().toStdString();
    guitest::Bildschirmfoto(splash, "splashscreen");
    guitest::WennSichtbar("WarnDialog", [&](QWidget* dialog) {
      warnung = Steuer<QLabel>(dialog, "Warntext")->text().toStdString();
      guitest::Bildschirmfoto(dialog, "warndialog");
      QTest::mouseClick(Steuer(dialog, "OkButton"), Qt::LeftButton);
    });
    Attrappen->Uhr.Vorspulen(15000);
  });
  Programm->Anlaufen();
  // The splash label shows "Build " followed by the short version that VersionAndFileTypes
  // expects.
  EXPECT_EQ(splashVersion, "Build 5.3.1");
  EXPECT_EQ(warnung, kNichtGefunden);
  EXPECT_TRUE(plattform::BeendenAngefordert());
  // The warning goes through the dialog, not through the message fake, so the fake stays empty.
  EXPECT_TRUE(Attrappen->Meldungen.Gezeigt.empty());
}

// One unusable file: the bytes written as they stand, and the single warning its start must give.
struct Fehlstart {
  const char* Name;
  std::string Datei;
  std::string Warnung;
};

class FehlstartTest : public StartTest, public ::testing::WithParamInterface<Fehlstart> {};

// Warnings are recorded before the start. Each case must give exactly one warning, ask to quit and
// leave no window open.
TEST_P(FehlstartTest, AnUnusableFileIsReportedAndTheProgramEnds) {
  DateiAblegen(GetParam().Datei);
  WarnungenAufzeichnen();
  Starten();
  EXPECT_EQ(Warnungen, std::vector<std::string>{GetParam().Warnung});
  EXPECT_TRUE(plattform::BeendenAngefordert());
  EXPECT_TRUE(plattform::OffeneFenster().empty());
}

// Shared by both version cases below: an unusable file version and a missing version for new
// pupils get the same refusal.
const std::string kVersionAbgelehnt =
    "Diese Version der Konfigurationsdatei für ZIRUZUrad kann von diesem Programm nicht "
    "bearbeitet werden.";

// A class list whose version for new pupils the regulations lack: a new pupil would have no rules.
std::string OhneVersionFuerNeueSchueler() {
  // Starts from the three-pupil class list and changes only the version for new pupils, so any
  // refusal comes from that field alone.
  konfigtest::KlassenlisteSatz k = konfigtest::DreiSchueler();
  k.APOVersionVorgabe = 9;
  return konfigtest::Bytes(k);
}

// The cases are named for the test list, and the damaged file gets the cannot-open text, not the
// version refusal.
INSTANTIATE_TEST_SUITE_P(
    Dateien, FehlstartTest,
    ::testing::Values(
        Fehlstart{"Version5", std::string("\x05\x00\x00", 3), kVersionAbgelehnt},
        Fehlstart{"VersionFuerNeueSchuelerFehlt", OhneVersionFuerNeueSchueler(), kVersionAbgelehnt},
        Fehlstart{"Beschaedigt", std::string("\x07\x00\x00\x05xy", 6),
                  "Die Konfigurationsdatei für ZIRUZUrad konnte nicht geöffnet werden."}),
    [](const auto& info) { return std::string(info.param.Name); });

// A sample that others may change is refused before it is loaded, and the start ends as it does
// for a file that cannot be opened: the warning, with the file's full path and what to do (the
// file is hers: she takes the others' write right away herself), then the end.
TEST_F(StartTest, AConfigurationOthersMayChangeIsReportedAndTheProgramEnds) {
  BeispielAblegen("einzelschueler");
  // BeispielAblegen has just set 0644; this widens it to 0666, so group and others may write,
  // which the start must refuse.
  std::filesystem::permissions("ZIRUZurad.tvl", std::filesystem::perms(0666));
  WarnungenAufzeichnen();
  Starten();
  // The path in the message is absolute, built from the working folder that SetUp switched to.
  EXPECT_EQ(Warnungen, std::vector<std::string>{
                           "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer "
                           "sie ändern dürfen: " +
                           (std::filesystem::current_path() / "ZIRUZurad.tvl").string() +
                           "\nDie Datei gehört dir: Nimm selbst den anderen Benutzern das "
                           "Schreibrecht, zum Beispiel mit dem Befehl „chmod go-w“ und ihrem "
                           "Pfad."});
  EXPECT_TRUE(plattform::BeendenAngefordert());
  EXPECT_TRUE(plattform::OffeneFenster().empty());
}

// With the single-pupil sample only the wizard opens, at 847 by 640, and Listenmodus stays false.
TEST_F(StartTest, ASinglePupilOpensOnlyTheWizard) {
  BeispielAblegen("einzelschueler");
  Starten();
  EXPECT_FALSE(plattform::BeendenAngefordert());
  QWidget* assistent = Fensterwidget("Assistentneu");
  ASSERT_NE(assistent, nullptr);
  EXPECT_TRUE(assistent->windowTitle().startsWith(QStringLiteral(" Wahl-Assistent für ")));
  EXPECT_EQ(Steuer(assistent, "Inhalt")->size(), QSize(847, 640));
  EXPECT_EQ(Fensterwidget("Schuelerauswahl"), nullptr);
  EXPECT_EQ(Fensterwidget("SplashScreen"), nullptr);
  // The splash is checked gone at once, but the count of open windows is exact only after the
  // queued events have run.
  guitest::Verarbeiten();
  EXPECT_EQ(plattform::OffeneFenster().size(), 1u);
  EXPECT_FALSE(Startzustand::Listenmodus);
}

TEST_F(StartTest, AClassListOpensOnlyThePupilSelection) {
  BeispielAblegen("klassenliste");
  Starten();
  QWidget* auswahl = Fensterwidget("Schuelerauswahl");
  ASSERT_NE(auswahl, nullptr);
  EXPECT_EQ(auswahl->windowTitle(), QStringLiteral("Ich bin ..."));
  EXPECT_EQ(Steuer(auswahl, "Inhalt")->size(), QSize(370, 720));
  EXPECT_EQ(Fensterwidget("Assistentneu"), nullptr);
  guitest::Verarbeiten();
  EXPECT_EQ(plattform::OffeneFenster().size(), 1u);
}

// Replaces the wizard opener with one that counts its calls and shows a placeholder. The
// single-pupil start must call it exactly once. TearDown resets the opener to an empty one.
TEST_F(StartTest, TheInstalledOpenerOpensTheWizard) {
  BeispielAblegen("einzelschueler");
  int geoeffnet = 0;
  Fensterwege::AssistentOeffnerSetzen([&] {
    ++geoeffnet;
    plattform::FensterInstanz<AssistentPlatzhalter>().Zeigen();
  });
  Starten();
  EXPECT_EQ(geoeffnet, 1);
}

// The opener throws before any window shows. The message names the exception's class on a second
// line, and the program ends.
TEST_F(StartTest, AStartThatEndsWithoutAWindowIsReportedAndEnds) {
  BeispielAblegen("einzelschueler");
  Fensterwege::AssistentOeffnerSetzen([] { throw NilObjectException("Fachgruppe 1"); });
  Starten();
  EXPECT_EQ(
      Attrappen->Meldungen.Gezeigt,
      std::vector<std::string>{"Ein unbekannter Fehler ist aufgetreten.\n(NilObjectException)"});
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

// An opener that neither throws nor shows a window still ends the start, reported with the same
// text but no class name.
TEST_F(StartTest, AStartThatOpensNothingWithoutAFailureIsReportedAsUnknown) {
  BeispielAblegen("einzelschueler");
  Fensterwege::AssistentOeffnerSetzen([] {});
  Starten();
  EXPECT_EQ(Attrappen->Meldungen.Gezeigt,
            std::vector<std::string>{"Ein unbekannter Fehler ist aufgetreten."});
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

// The exception from a menu handler is caught and reported with the same text as a failed start,
// but here the program keeps running and the wizard stays visible.
TEST_F(StartTest, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
  BeispielAblegen("einzelschueler");
  Starten();
  plattform::Fenster* assistent = plattform::FensterFinden("Assistentneu");
  ASSERT_NE(assistent, nullptr);
  assistent->MenuehandlerAnmelden(std::string(kAblageDrucken),
                                  []() -> bool { throw NilObjectException("Berechnung 14"); });
  auto* drucken = Fensterwidget("Assistentneu")->findChild<QAction*>("AblageDrucken");
  ASSERT_NE(drucken, nullptr);
  drucken->trigger();
  EXPECT_EQ(
      Attrappen->Meldungen.Gezeigt,
      std::vector<std::string>{"Ein unbekannter Fehler ist aufgetreten.\n(NilObjectException)"});
  EXPECT_FALSE(plattform::BeendenAngefordert());
  EXPECT_TRUE(assistent->Sichtbar());
  // No exception object: nothing is shown, and it counts as handled.
  EXPECT_TRUE(Programm->Event_UnhandledException(nullptr));
  // The call with null added no message, so only the one from the handler remains.
  EXPECT_EQ(Attrappen->Meldungen.Gezeigt.size(), 1u);
}

// The single Ablage menu is checked by each item's text and shortcut, with "-" standing for a
// separator.
TEST_F(StartTest, TheMenuBarAndItsQuitItem) {
  BeispielAblegen("einzelschueler");
  Starten();
  auto* leiste = Fensterwidget("Assistentneu")->findChild<QMenuBar*>("Menueleiste");
  ASSERT_NE(leiste, nullptr);
  ASSERT_EQ(leiste->actions().size(), 1);
  EXPECT_EQ(leiste->actions()[0]->text(), QStringLiteral("Ablage"));
  QStringList texte;
  for (QAction* a : leiste->actions()[0]->menu()->actions())
    texte << (a->isSeparator() ? QStringLiteral("-")
                               : a->text() + QStringLiteral(" ") + a->shortcut().toString());
  EXPECT_EQ(texte,
            (QStringList{"Über TALVO lite... Ctrl+I", "Drucken Ctrl+P", "-", "Beenden Ctrl+Q"}));
  // "Drucken" does nothing in a window that does not take it; "Beenden" quits.
  plattform::MenuepunktWaehlen(plattform::FensterFinden("Assistentneu"), "AblageDrucken");
  // The wizard registers no print handler in this test, so choosing Drucken must neither throw nor
  // quit.
  EXPECT_FALSE(plattform::BeendenAngefordert());
  plattform::MenuepunktWaehlen(plattform::FensterFinden("Assistentneu"), "AblageBeenden");
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

// Needs no start: the version strings, the stage code and the two file types come straight from
// App() and Dateitypen.
TEST_F(StartTest, VersionAndFileTypes) {
  EXPECT_EQ(App().LongVersion(), "ZIRUZurad 5.3.1");
  EXPECT_EQ(App().ShortVersion(), "5.3.1");
  EXPECT_EQ(App().StageCode(), 3);
  ASSERT_EQ(Dateitypen::Alle().size(), 2u);
  EXPECT_EQ(Dateitypen::Datendatei().Name, "ZIRUZurad-Datei");
  EXPECT_EQ(Dateitypen::Datendatei().Typcode, "tvli");
  EXPECT_EQ(Dateitypen::Datendatei().Erzeugercode, "tvo4");
  EXPECT_EQ(Dateitypen::Wahldatei().Endung, ".tvw");
  EXPECT_EQ(Dateitypen::Wahldatei().Erzeugercode, "");
}

}  // namespace
}  // namespace ziru::programmtest
