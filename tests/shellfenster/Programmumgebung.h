// Programmumgebung: the program's application object in a fresh working folder, with the fakes
// of every dialog and of the clock, for tests that drive the start-up.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "gui/GuiHilfen.h"
#include "platform/Attrappen.h"
#include "platform/versand/Testordner.h"
#include "shell/Datenbasis.h"
#include "shell/Fensterwege.h"
#include "shell/SplashScreen.h"
#include "shell/ZIRUZurad.h"

namespace ziru::programmtest {

class Programmumgebung : public guitest::GuiTest {
 protected:
  void SetUp() override {
    zVorher = std::filesystem::current_path();
    std::filesystem::current_path(zOrdner.Pfad());
    Attrappen = std::make_unique<plattform::Testattrappen>();
    Programm = std::make_unique<ZIRUZurad>();
  }

  void TearDown() override {
    GuiTest::TearDown();
    Programm.reset();
    Attrappen.reset();
    Fensterwege::AssistentOeffnerSetzen({});
    Datenbasis::StartwerteSetzen();
    std::filesystem::current_path(zVorher);
  }

  // Puts the sample of that form ("einzelschueler", "klassenliste") into the working folder.
  static void BeispielAblegen(std::string_view form) {
    std::filesystem::copy_file(std::filesystem::path(ZIRU_BEISPIELGEBAUT) / form / "ZIRUZurad.tvl",
                               "ZIRUZurad.tvl");
    NurFuerDenEigentuemer();
  }
  static void DateiAblegen(std::string_view bytes) {
    std::ofstream("ZIRUZurad.tvl", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    NurFuerDenEigentuemer();
  }

  // Starts as the event loop does; the splash screen's time runs out at once.
  void Starten() {
    guitest::WennSichtbar("SplashScreen", [this](QWidget*) {
      Attrappen->Uhr.Vorspulen(SplashScreen::kSchliessenNachMs);
    });
    Programm->Anlaufen();
  }

  std::unique_ptr<plattform::Testattrappen> Attrappen;
  std::unique_ptr<ZIRUZurad> Programm;

 private:
  // Only its owner may write the configuration, whatever the umask and the sample's mode: the
  // program uses none that others may change.
  static void NurFuerDenEigentuemer() {
    std::filesystem::permissions("ZIRUZurad.tvl", std::filesystem::perms(0644));
  }

  std::filesystem::path zVorher;
  // Its owner's to write alone: the program uses no configuration that others may have put there.
  test::Testordner zOrdner;
};

}  // namespace ziru::programmtest
