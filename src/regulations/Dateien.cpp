// Dateien: whole-file reading and the write through a uniquely named temporary file in the same
// folder.
#include "regulations/Dateien.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

// Flushing a file to the disk has no standard C++ form; where the system offers fsync, it is used.
#if __has_include(<unistd.h>)
#include <unistd.h>
#define ZIRU_FSYNC 1
#endif

namespace ziru::Dateien {

namespace {

// Tries before giving up on finding a free temporary name; with 64 random bits a clash is only
// ever a stale file or a concurrent writer.
constexpr int kNamensversuche = 16;

struct Schliesser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Dateizeiger = std::unique_ptr<std::FILE, Schliesser>;

// A short name, whatever the target's length: a name derived from the target (its name plus a
// suffix) would pass the file system's 255-byte limit for a target near it, and could not be
// written at all. The leading dot keeps a half-written file out of the pupil's folder view.
std::filesystem::path TemporaererName(const std::filesystem::path& datei, std::mt19937_64& zufall) {
  char name[40];
  std::snprintf(name, sizeof name, ".ziru-%016llx.tmp", static_cast<unsigned long long>(zufall()));
  return datei.parent_path() / name;
}

// Created exclusively ("x"): never an existing file, never through a symbolic link.
Dateizeiger NeueTemporaereDatei(const std::filesystem::path& datei,
                                std::filesystem::path& temporaer) {
  std::mt19937_64 zufall(
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
    temporaer = TemporaererName(datei, zufall);
    errno = 0;
    if (std::FILE* f = std::fopen(temporaer.string().c_str(), "wbx")) return Dateizeiger(f);
    if (errno != EEXIST) break;
  }
  return nullptr;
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

bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  std::filesystem::path temporaer;
  Dateizeiger aus = NeueTemporaereDatei(datei, temporaer);
  if (!aus) return false;
  const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), aus.get()) == bytes.size();
  // Only a successful flush and close tell that every byte reached the file; the bytes are handed
  // to the disk before the rename, so that a crash overtaking it never leaves the target empty.
  bool geleert = std::fflush(aus.get()) == 0;
#ifdef ZIRU_FSYNC
  geleert = ::fsync(::fileno(aus.get())) == 0 && geleert;
#endif
  const bool geschlossen = std::fclose(aus.release()) == 0;
  std::error_code fehler;
  if (!geschrieben || !geleert || !geschlossen) {
    std::filesystem::remove(temporaer, fehler);
    return false;
  }
  // A file that is replaced keeps who may read it.
  const std::filesystem::file_status alt = std::filesystem::status(datei, fehler);
  if (!fehler && std::filesystem::is_regular_file(alt))
    std::filesystem::permissions(temporaer, alt.permissions(), fehler);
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
