// Ladeumgebung: a fresh working folder, recorded warnings and start values around each loading
// test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/versand/Testordner.h"
#include "shell/Datenbasis.h"
#include "shell/Mitteilungen.h"

namespace ziru::konfigtest {

// Each test runs in a folder of its own as the current working directory, where the loader looks
// for its file by bare name, and records the warnings instead of showing them. Afterwards every
// application-wide value has its start value again.
class Ladeumgebung : public ::testing::Test {
 protected:
  void SetUp() override {
    zVorher = std::filesystem::current_path();
    std::filesystem::current_path(zOrdner.Pfad());
    Mitteilungen::WarnungsanzeigeSetzen(
        [this](const std::string& text) { Warnungen.push_back(text); });
    Datenbasis::StartwerteSetzen();
  }

  void TearDown() override {
    Datenbasis::StartwerteSetzen();
    Mitteilungen::WarnungsanzeigeSetzen({});
    std::filesystem::current_path(zVorher);
  }

  // Puts the bytes as "ZIRUZurad.tvl" into the working folder, for its owner alone to write,
  // whatever the umask.
  static void DateiAblegen(std::string_view bytes) {
    const std::string name(Datenbasis::kKonfigurationsdatei);
    std::ofstream(name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::permissions(name, std::filesystem::perms(0644));
  }

  std::vector<std::string> Warnungen;

 private:
  std::filesystem::path zVorher;
  // Its owner's to write alone, whatever the umask: the loader uses no configuration that others
  // may have put there.
  test::Testordner zOrdner;
};

}  // namespace ziru::konfigtest
