// Programmumgebung: the program's application object in a fresh working folder, with the fakes
// of every dialog and of the clock, for tests that drive the start-up.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "gui/GuiHilfen.h"
#include "platform/Attrappen.h"
#include "shell/Datenbasis.h"
#include "shell/Fensterwege.h"
#include "shell/SplashScreen.h"
#include "shell/ZIRUZurad.h"

namespace ziru::programmtest {

class Programmumgebung : public guitest::GuiTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    zVorher = std::filesystem::current_path();
    // A parameterised case's name holds a "/", which would leave an empty folder behind.
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    zOrdner = std::filesystem::temp_directory_path() /
              ("ziru-programm-" + std::to_string(std::random_device{}()) + "-" + name);
    std::filesystem::create_directories(zOrdner);
    std::filesystem::current_path(zOrdner);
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
    std::filesystem::remove_all(zOrdner);
  }

  // Puts the sample of that form ("einzelschueler", "klassenliste") into the working folder.
  static void BeispielAblegen(std::string_view form) {
    std::filesystem::copy_file(std::filesystem::path(ZIRU_BEISPIELGEBAUT) / form / "ZIRUZurad.tvl",
                               "ZIRUZurad.tvl");
  }
  static void DateiAblegen(std::string_view bytes) {
    std::ofstream aus("ZIRUZurad.tvl", std::ios::binary);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
  std::filesystem::path zVorher;
  std::filesystem::path zOrdner;
};

}  // namespace ziru::programmtest
