// Ladeumgebung: a fresh working folder, recorded warnings and start values around each loading
// test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"

namespace ziru::konfigtest {

// Each test runs in a folder of its own as the current working directory, where the loader looks
// for its file by bare name, and records the warnings instead of showing them. Afterwards every
// application-wide value has its start value again.
class Ladeumgebung : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    zVorher = std::filesystem::current_path();
    zOrdner = std::filesystem::temp_directory_path() /
              ("ziru-laden-" + std::to_string(std::random_device{}()) + "-" + name);
    std::filesystem::remove_all(zOrdner);
    std::filesystem::create_directories(zOrdner);
    std::filesystem::current_path(zOrdner);
    Mitteilungen::WarnungsanzeigeSetzen(
        [this](const std::string& text) { Warnungen.push_back(text); });
    Datenbasis::StartwerteSetzen();
  }

  void TearDown() override {
    Datenbasis::StartwerteSetzen();
    Mitteilungen::WarnungsanzeigeSetzen({});
    std::filesystem::current_path(zVorher);
    std::filesystem::remove_all(zOrdner);
  }

  // Puts the bytes as "ZIRUZurad.tvl" into the working folder.
  static void DateiAblegen(std::string_view bytes) {
    std::ofstream aus(std::string(Datenbasis::kKonfigurationsdatei), std::ios::binary);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<std::string> Warnungen;

 private:
  std::filesystem::path zVorher;
  std::filesystem::path zOrdner;
};

}  // namespace ziru::konfigtest
