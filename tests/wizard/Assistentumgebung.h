// Assistentumgebung: the sample configuration loaded, the menu bar set, the questions answered by
// the test, and the wizard opened headless on the current pupil.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <deque>
#include <string>
#include <vector>

#include "gui/GuiHilfen.h"
#include "platform/Anwendung.h"
#include "platform/Fenster.h"
#include "platform/Menueleiste.h"
#include "platform/Registerleiste.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"
#include "wizard/Assistentneu.h"

namespace ziru::assistenttest {

// The single-pupil sample as the build writes it: Lena Sommer with twelve subjects.
inline std::string Beispieldatei() {
  return std::string(ZIRU_BEISPIELGEBAUT) + "/einzelschueler/ZIRUZurad.tvl";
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

  void Seite(Assistentneu& a, int seite) {
    a.Steuer<plattform::Registerleiste>("Phasen").Wert(seite);
    guitest::Verarbeiten();
  }

  std::vector<std::string> Warnungen;
  std::vector<Frage> Fragen;
  std::deque<bool> Antworten;

 private:
  QWidget* zWidget = nullptr;
};

}  // namespace ziru::assistenttest
