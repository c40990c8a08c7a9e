// Dateien: whole-file reading and the write through a temporary file in the same folder.
#include "regulations/Dateien.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace ziru::Dateien {

std::optional<std::string> LesenDatei(const std::filesystem::path& datei) {
  std::error_code fehler;
  // A folder opens as a stream on some systems and then reads as nothing: it is no file to read.
  if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return std::nullopt;
  std::string daten((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (ein.bad()) return std::nullopt;
  return daten;
}

bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  std::filesystem::path temporaer = datei;
  temporaer += ".tmp";
  std::error_code fehler;
  std::ofstream aus(temporaer, std::ios::binary | std::ios::trunc);
  if (!aus) return false;
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last buffer, so only its result tells whether every byte arrived.
  aus.close();
  if (aus.fail()) {
    std::filesystem::remove(temporaer, fehler);
    return false;
  }
  // rename replaces the target in one step on the same file system, which the same folder ensures.
  std::filesystem::rename(temporaer, datei, fehler);
  if (fehler) {
    std::error_code ignoriert;
    std::filesystem::remove(temporaer, ignoriert);
    return false;
  }
  return true;
}

}  // namespace ziru::Dateien
