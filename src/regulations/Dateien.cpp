// Dateien: whole-file reading and the write through a uniquely named temporary file in the same
// folder.
#include "regulations/Dateien.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

// Flushing a file to the disk and asking whether this process may write a file have no standard
// C++ form; where the system offers fsync and access, they are used.
#if __has_include(<unistd.h>)
#include <unistd.h>
#define ZIRU_POSIX 1
#endif

namespace ziru::Dateien {

namespace {

// Tries before giving up on finding a free temporary name; with 64 random bits a clash is only
// ever a stale file or a concurrent writer.
constexpr int kNamensversuche = 16;
// Symbolic links followed one after the other before a chain counts as a loop (the system's own
// limit).
constexpr int kVerweistiefe = 40;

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

// The file that the path names once every symbolic link at its end is followed: the rename must
// replace that file, not the link, or the link's target would keep the old bytes and the next
// read through the link would find them. A link that leads nowhere yet gives the file it would
// create. Nothing for a loop or a link that cannot be read.
std::optional<std::filesystem::path> Verweisziel(std::filesystem::path pfad) {
  for (int gefolgt = 0;; ++gefolgt) {
    std::error_code fehler;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, fehler))) return pfad;
    if (gefolgt == kVerweistiefe) return std::nullopt;
    const std::filesystem::path ziel = std::filesystem::read_symlink(pfad, fehler);
    if (fehler) return std::nullopt;
    pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
  }
}

// Whether an existing file may be replaced: its owner may write it, and so may this process. The
// owner's write bit is asked for itself, since root passes every permission check of the system
// and would otherwise replace a file that its owner made read-only.
bool Ersetzbar(const std::filesystem::path& datei) {
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(datei, fehler);
  if (!std::filesystem::is_regular_file(status)) return true;
  if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
    return false;
#ifdef ZIRU_POSIX
  if (::access(datei.c_str(), W_OK) != 0) return false;
#endif
  return true;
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

bool SchreibenDateiAtomar(const std::filesystem::path& pfad, std::string_view bytes) {
  const std::optional<std::filesystem::path> ziel = Verweisziel(pfad);
  if (!ziel || !Ersetzbar(*ziel)) return false;
  const std::filesystem::path& datei = *ziel;
  std::filesystem::path temporaer;
  Dateizeiger aus = NeueTemporaereDatei(datei, temporaer);
  if (!aus) return false;
  const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), aus.get()) == bytes.size();
  // Only a successful flush and close tell that every byte reached the file; the bytes are handed
  // to the disk before the rename, so that a crash overtaking it never leaves the target empty.
  bool geleert = std::fflush(aus.get()) == 0;
#ifdef ZIRU_POSIX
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

void GroessengrenzeAlsFehler() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace ziru::Dateien
