// Fuzzordner: a folder of a fuzz target's own for the files it writes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace ziru::fuzz {

namespace intern {

inline std::filesystem::path& Ordner() {
  static std::filesystem::path ordner;
  return ordner;
}

inline void OrdnerEntfernen() {
  std::error_code fehler;
  std::filesystem::remove_all(Ordner(), fehler);
}

}  // namespace intern

// A new folder "<name>-<random number>" in memory (/dev/shm) where the system offers it, so that
// a long run does not wear a disk, else in the temporary folder; removed when the run ends. One
// folder a process.
inline std::filesystem::path OrdnerAnlegen(const std::string& name) {
  std::error_code fehler;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path basis =
      std::filesystem::is_directory(shm, fehler) ? shm : std::filesystem::temp_directory_path();
  intern::Ordner() = basis / (name + "-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(intern::Ordner());
  std::atexit(intern::OrdnerEntfernen);
  return intern::Ordner();
}

}  // namespace ziru::fuzz
