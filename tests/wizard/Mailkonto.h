// Mailkonto: the user's mail settings in a folder of the test's own. XDG_CONFIG_HOME points there
// while the object lives and is as it was again afterwards.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace ziru::assistenttest {

class Mailkonto {
 public:
  explicit Mailkonto(std::filesystem::path ordner) : zOrdner(std::move(ordner)) {
    if (const char* alt = std::getenv("XDG_CONFIG_HOME")) zAltesXdg = alt;
    setenv("XDG_CONFIG_HOME", zOrdner.c_str(), 1);
  }
  ~Mailkonto() {
    if (zAltesXdg)
      setenv("XDG_CONFIG_HOME", zAltesXdg->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  Mailkonto(const Mailkonto&) = delete;
  Mailkonto& operator=(const Mailkonto&) = delete;

  // Where the program looks for the settings.
  std::filesystem::path Einstellungsdatei() const { return zOrdner / "ZIRUZurad" / "smtp.ini"; }

  // The settings file with the given lines and access rights.
  void Schreiben(const std::string& zeilen, mode_t rechte = 0600) const {
    const auto datei = Einstellungsdatei();
    std::filesystem::create_directories(datei.parent_path());
    std::ofstream(datei) << zeilen;
    ::chmod(datei.c_str(), rechte);
  }

 private:
  std::filesystem::path zOrdner;
  std::optional<std::string> zAltesXdg;
};

}  // namespace ziru::assistenttest
