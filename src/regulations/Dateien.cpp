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

// A short name, whatever the target's length: a name derived from the target (its name plus a
// suffix) would pass the file system's 255-byte limit for a target near it, and could not be
// written at all. The leading dot keeps a half-written file out of the pupil's folder view.
std::filesystem::path TemporaererName(const std::filesystem::path& datei, std::mt19937_64& zufall) {
  char name[40];
  std::snprintf(name, sizeof name, ".ziru-%016llx.tmp", static_cast<unsigned long long>(zufall()));
  return datei.parent_path() / name;
}

// Created exclusively ("x"): never an existing file, never through a symbolic link.
std::unique_ptr<std::FILE, Schliessen> NeueTemporaereDatei(const std::filesystem::path& datei,
                                                           std::filesystem::path& temporaer) {
  std::mt19937_64 zufall(
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
    temporaer = TemporaererName(datei, zufall);
    errno = 0;
    if (std::FILE* f = std::fopen(temporaer.string().c_str(), "wbx"))
      return std::unique_ptr<std::FILE, Schliessen>(f);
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

// Whether the file may be replaced: it is not there yet, or it is a regular file that its owner
// may write, and so may this process. The owner's write bit is asked for itself, since root passes
// every permission check of the system and would otherwise replace a file that its owner made
// read-only. Anything else is never replaced: a rename over a device, a FIFO or a socket would put
// a plain file where the system or another program expects its own (over /dev/null, for one, when
// root runs the program), and a folder cannot be.
bool Ersetzbar(const std::filesystem::path& datei) {
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(datei, fehler);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (fehler || !std::filesystem::is_regular_file(status)) return false;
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

void Schliessen::operator()(std::FILE* datei) const {
  std::fclose(datei);
}

std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei) {
  std::optional<std::filesystem::path> ziel = Verweisziel(datei);
  if (!ziel || !Ersetzbar(*ziel)) return std::nullopt;
  return ziel;
}

Ersatzdatei::Ersatzdatei(const std::filesystem::path& datei) {
  const std::optional<std::filesystem::path> ziel = Schreibziel(datei);
  if (!ziel) return;
  zZiel = *ziel;
  zStrom = NeueTemporaereDatei(zZiel, zTemporaer);
}

Ersatzdatei::~Ersatzdatei() {
  Verwerfen();
}

void Ersatzdatei::Verwerfen() {
  if (!zStrom) return;
  zStrom.reset();
  std::error_code ignoriert;
  std::filesystem::remove(zTemporaer, ignoriert);
}

bool Ersatzdatei::Einsetzen() {
  if (!zStrom) return false;
  // Only a successful flush and close tell that every byte reached the file. The disk is asked
  // for the file's bytes, whoever wrote them: a sync goes by the file, not by the descriptor.
  bool geleert = std::fflush(zStrom.get()) == 0;
#ifdef ZIRU_POSIX
  geleert = ::fsync(::fileno(zStrom.get())) == 0 && geleert;
#endif
  const bool geschlossen = std::fclose(zStrom.release()) == 0;
  std::error_code fehler;
  // The target is asked again: it may have changed while the file was made.
  if (!geleert || !geschlossen || !Ersetzbar(zZiel)) {
    std::filesystem::remove(zTemporaer, fehler);
    return false;
  }
  // A file that is replaced keeps who may read it.
  const std::filesystem::file_status alt = std::filesystem::status(zZiel, fehler);
  if (!fehler && std::filesystem::is_regular_file(alt))
    std::filesystem::permissions(zTemporaer, alt.permissions(), fehler);
  // rename replaces the target in one step on the same file system, which the same folder ensures.
  std::filesystem::rename(zTemporaer, zZiel, fehler);
  if (fehler) {
    std::error_code ignoriert;
    std::filesystem::remove(zTemporaer, ignoriert);
    return false;
  }
  return true;
}

bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  Ersatzdatei neu(datei);
  if (!neu.Bereit()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), neu.Strom()) != bytes.size()) return false;
  return neu.Einsetzen();
}

void GroessengrenzeAlsFehler() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace ziru::Dateien
