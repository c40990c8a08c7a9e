// Dateien: whole-file reading and the write through a temporary file in the same folder.
#include "regulations/Dateien.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

// Flushing a file to the disk has no standard C++ form; where the system offers fsync, it is used.
#if __has_include(<unistd.h>)
#include <unistd.h>
#define ZIRU_FSYNC 1
#endif

namespace ziru::Dateien {

namespace {

// Attempts at a free temporary name before the write gives up; with 64 random bits each, a second
// attempt is already a rarity.
constexpr int kNamensversuche = 16;

// "<target>.<16 hex digits>.tmp" beside the target.
std::filesystem::path TemporaererName(const std::filesystem::path& datei) {
  std::random_device zufall;
  const std::uint64_t zahl = (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(zahl));
  std::filesystem::path temporaer = datei;
  temporaer += std::string(".") + hex + ".tmp";
  return temporaer;
}

// Writes every byte and hands them to the disk before the file is closed: a rename that a crash
// overtakes must not leave the target empty or half written.
bool SchreibenUndSichern(std::FILE* aus, std::string_view bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), aus) == bytes.size();
  ok = std::fflush(aus) == 0 && ok;
#ifdef ZIRU_FSYNC
  ok = ::fsync(::fileno(aus)) == 0 && ok;
#endif
  // Closing reports what the flush may have left unsaid.
  return std::fclose(aus) == 0 && ok;
}

}  // namespace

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

// The temporary file gets a name of its own, opened only if no file has it yet ("x"), so that two
// writers of the same target, or an unrelated file that happens to be called "<target>.tmp",
// never share it.
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  std::filesystem::path temporaer;
  std::FILE* aus = nullptr;
  for (int versuch = 0; versuch < kNamensversuche && !aus; ++versuch) {
    temporaer = TemporaererName(datei);
    aus = std::fopen(temporaer.c_str(), "wbx");
  }
  if (!aus) return false;
  std::error_code fehler;
  if (!SchreibenUndSichern(aus, bytes)) {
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
