// Benchordner: a folder of one benchmark's own in the temporary folder, removed when it goes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace ziru::bench {

// A fresh folder under a name no one else has taken, its owner's alone (mkdtemp makes it 0700):
// the program reads a configuration only where no one but its user and root can have put it, and
// in the shared temporary folder itself anyone can.
class Benchordner {
 public:
  explicit Benchordner(const std::string& name) {
    std::string vorlage =
        (std::filesystem::temp_directory_path() / ("ziru-" + name + "-XXXXXX")).string();
    if (::mkdtemp(vorlage.data()) != nullptr) zPfad = vorlage;
  }
  ~Benchordner() {
    std::error_code egal;
    if (!zPfad.empty()) std::filesystem::remove_all(zPfad, egal);
  }
  Benchordner(const Benchordner&) = delete;
  Benchordner& operator=(const Benchordner&) = delete;

  // Empty where no folder could be made.
  const std::filesystem::path& Pfad() const { return zPfad; }

 private:
  std::filesystem::path zPfad;
};

}  // namespace ziru::bench
