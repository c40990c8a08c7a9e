// Assistentumgebung: the sample configuration loaded, the menu bar set, the questions answered by
// the test, and the wizard opened headless on the current pupil.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "KonfigJson.h"

#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "gui/GuiHilfen.h"
#include "platform/Anwendung.h"
#include "platform/Fenster.h"
#include "platform/Menueleiste.h"
#include "platform/Registerleiste.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "rules/Seitenpruefung.h"
#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"
#include "wizard/Assistentneu.h"

namespace ziru::assistenttest {

// The single-pupil sample as the build writes it: Lena Sommer with twelve subjects.
inline std::string Beispieldatei() {
  return std::string(ZIRU_BEISPIELGEBAUT) + "/einzelschueler/ZIRUZurad.tvl";
}

// A double click at p on the widget as the window system reports it: two clicks on the window,
// from which Qt itself makes press, release, double click and release.
inline void Doppelklicken(QWidget* w, QPoint p, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
  QWidget* fenster = w->window();
  QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, tasten, w->mapTo(fenster, p));
  guitest::Verarbeiten();
}

// The system's double-click time for the life of the object, put back after it. QTest stamps the
// next event after a release 500 ms later, more than the offscreen platform's double-click time:
// clicks through QTest come close enough for a double click only under a longer one.
class Doppelklickzeit {
 public:
  explicit Doppelklickzeit(int ms)
      : zVorher(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
  }
  ~Doppelklickzeit() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(zVorher); }
  Doppelklickzeit(const Doppelklickzeit&) = delete;
  Doppelklickzeit& operator=(const Doppelklickzeit&) = delete;

 private:
  int zVorher;
};

// A click at p on the widget through the window system, its press `abstand` ms after the press
// before: QTest's event clock, not the wall clock. From QTest's clicks Qt makes its double clicks
// as from the user's. The press can come no sooner than QTest puts it after a release.
inline void KlickenNach(QWidget* w, QPoint p, int abstand) {
  ASSERT_GT(abstand, QTest::mouseDoubleClickInterval) << "QTest hat die Zeit schon weitergestellt";
  QWidget* fenster = w->window();
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(fenster, p),
                    abstand - QTest::mouseDoubleClickInterval);
  guitest::Verarbeiten();
}

// Clicks at p: the first long after any press before, each further one the given ms after the
// one before it.
inline void Klickfolge(QWidget* w, QPoint p, const std::vector<int>& abstaende) {
  KlickenNach(w, p, 60'000);
  for (const int abstand : abstaende)
    KlickenNach(w, p, abstand);
}

struct Frage {
  std::string Titel;
  std::string Text;
};

class Assistentumgebung : public guitest::GuiTest {
 protected:
  void SetUp() override {
    Datenbasis::StartwerteSetzen();
    Mitteilungen::WarnungsanzeigeSetzen(
        [this](const std::string& text) { Warnungen.push_back(text); });
    Mitteilungen::FragenanzeigeSetzen([this](const std::string& titel, const std::string& text) {
      Fragen.push_back({titel, text});
      EXPECT_FALSE(Antworten.empty()) << "unerwartete Frage: " << text;
      if (Antworten.empty()) return false;
      const bool antwort = Antworten.front();
      Antworten.pop_front();
      return antwort;
    });
    // The shell's menu bar: its quit item quits when no handler takes it.
    using plattform::Menueart;
    plattform::MenueleisteSetzen(
        {{"Ablage",
          "Ablage",
          {{"AblageUeberTALVO", "Über TALVO lite...", "Ctrl+I", Menueart::Einstellungen},
           {"AblageDrucken", "Drucken", "Ctrl+P", Menueart::Gewoehnlich},
           {"", "", "", Menueart::Trenner},
           {"AblageBeenden", "Beenden", "Ctrl+Q", Menueart::Beenden}}}});
    ASSERT_TRUE(Datenbasis::KonfigurationLaden(Beispieldatei()));
  }

  void TearDown() override {
    GuiTest::TearDown();
    plattform::UmschalttasteVorgeben(false);
    Mitteilungen::WarnungsanzeigeSetzen({});
    Mitteilungen::FragenanzeigeSetzen({});
    Datenbasis::StartwerteSetzen();
  }

  Schueler& Pupil() { return *AktuellerSchueler; }

  // Loads, in place of the sample, the sample's JSON document as `aendern` leaves it, written
  // by the converter into a file of this test's own.
  void VarianteLaden(const std::function<void(KonfigJson::Json&)>& aendern) {
    namespace fs = std::filesystem;
    const std::optional<std::string> text =
        Dateien::LesenDatei(fs::path(ZIRU_BEISPIELQUELLE) / "beispiel-einzelschueler.json");
    ASSERT_TRUE(text);
    KonfigJson::Json dokument = KonfigJson::Json::parse(*text);
    aendern(dokument);
    const auto* fall = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path ordner = fs::path(ZIRU_VORRICHTUNGEN) / fall->test_suite_name();
    fs::create_directories(ordner);
    const fs::path datei = ordner / (std::string(fall->name()) + ".tvl");
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << KonfigJson::NachTvl(dokument);
    Datenbasis::StartwerteSetzen();
    ASSERT_TRUE(Datenbasis::KonfigurationLaden(datei.string()));
  }

  // The rule set's mark of that number, to change in a variant.
  static KonfigJson::Json& Marke(KonfigJson::Json& dokument, int id) {
    for (auto& m : dokument["regelwerk"]["versionen"][0]["markierungen"])
      if (m["id"] == id) return m;
    throw std::logic_error("keine Marke " + std::to_string(id));
  }

  // Opens the wizard as the shell does and shows it.
  Assistentneu& Oeffnen() {
    Assistentneu& a = AssistentneuInstanz();
    a.Zeigen();
    guitest::Verarbeiten();
    zWidget = guitest::Fensterwidget("Assistentneu");
    return a;
  }

  // The open wizard's frame.
  QWidget* W() { return zWidget; }
  // The widget of a control of the open wizard, by object name.
  template <class T = QWidget>
  T* W(const QString& name) {
    return guitest::Steuer<T>(zWidget, name);
  }

  // Ctrl+Q on the wizard in front, as the pupil presses it: the shortcut of its menu item
  // "Beenden". Or on another window brought to the front.
  void StrgQ(QWidget* fenster = nullptr) {
    if (!fenster) fenster = W();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster, 1000));
    QTest::keyClick(fenster->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  }

  void Seite(Assistentneu& a, int seite) {
    a.Steuer<plattform::Registerleiste>("Phasen").Wert(seite);
    guitest::Verarbeiten();
  }

  // Opens the wizard and turns to the page.
  Assistentneu& OeffnenAuf(int seite) {
    Assistentneu& a = Oeffnen();
    Seite(a, seite);
    return a;
  }

  // The messages of the check list's program for the pupil as they stand now, as a page's area
  // shows them: each without its kind marker, followed by an empty line.
  std::string Pruefungstext(std::int32_t liste) {
    std::string text;
    for (const Meldung& m : SeitePruefen(Pupil(), WizardProgramm(Pupil().GeltendeAPO(), liste)))
      text += OhneKennung(m.Text) + "\n\n";
    return text;
  }

  std::vector<std::string> Warnungen;
  std::vector<Frage> Fragen;
  std::deque<bool> Antworten;

 private:
  QWidget* zWidget = nullptr;
};

}  // namespace ziru::assistenttest
