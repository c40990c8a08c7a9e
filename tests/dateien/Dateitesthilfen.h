// Dateitesthilfen: files laid down with a mode, what a file's owner, group and mode are, a folder's
// tree as text, a write run as another user or in a child process of its own, and the whole
// process acting as another user, for the tests of how files are written.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dateien/Ersatzdatei.h"

namespace ziru::testhilfe {

constexpr uid_t kNiemand = 65534;
constexpr gid_t kNiemandsGruppe = 65534;
// A group that the file's writer belongs to besides its own, as teachers share a folder.
constexpr gid_t kLehrer = 4242;

inline void Ablegen(const std::filesystem::path& pfad, const std::string& bytes, mode_t modus) {
  std::ofstream(pfad, std::ios::binary) << bytes;
  ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
}

struct Stand {
  uid_t Eigentuemer;
  gid_t Gruppe;
  mode_t Modus;
  bool operator==(const Stand&) const = default;
};

inline void PrintTo(const Stand& s, std::ostream* aus) {
  *aus << s.Eigentuemer << ":" << s.Gruppe << " " << std::oct << s.Modus << std::dec;
}

inline Stand StandVon(const std::filesystem::path& pfad) {
  struct stat s {};
  EXPECT_EQ(::lstat(pfad.c_str(), &s), 0) << pfad;
  return {s.st_uid, s.st_gid, s.st_mode & 07777};
}

// Everything under a folder, relative to it, as "name" for a file, "name/" for a folder and
// "name -> target" for a symbolic link: a temporary file left behind, or a link replaced by a
// file, shows here.
inline std::vector<std::string> Baum(const std::filesystem::path& ordner) {
  std::vector<std::string> eintraege;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
    std::string name = e.path().lexically_relative(ordner).string();
    if (e.is_symlink())
      name += " -> " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_directory())
      name += "/";
    eintraege.push_back(name);
  }
  std::sort(eintraege.begin(), eintraege.end());
  return eintraege;
}

// Makes this (child) process the given user and group, a member of the given groups besides;
// whether it is. Root stays root.
inline bool BenutzerWerden(uid_t benutzer, gid_t gruppe, const std::vector<gid_t>& gruppen) {
  return benutzer == 0 || (::setgroups(gruppen.size(), gruppen.data()) == 0 &&
                           ::setgid(gruppe) == 0 && ::setuid(benutzer) == 0);
}

// Makes the calling thread alone the given user and group, a member of the given groups besides;
// whether it is. The system's calls act on one thread, while the C library's own functions change
// every thread of the process: so a save held up by another thread (Systemaufrufe.h) runs as the
// pupil while that thread goes on acting as root, laying a classmate's file under the name, say.
// For a child process, whose threads end with it.
inline bool FadenWirdBenutzer(uid_t benutzer, gid_t gruppe, const std::vector<gid_t>& gruppen) {
  return ::syscall(SYS_setgroups, gruppen.size(), gruppen.data()) == 0 &&
         ::syscall(SYS_setresgid, gruppe, gruppe, gruppe) == 0 &&
         ::syscall(SYS_setresuid, benutzer, benutzer, benutzer) == 0;
}

// Runs the work in a child process as the given user and group, a member of the given groups
// besides; true when it succeeded. Root's work runs as root.
inline bool AlsBenutzer(uid_t benutzer, gid_t gruppe, std::vector<gid_t> gruppen,
                        const std::function<bool()>& arbeit) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    const bool bereit = BenutzerWerden(benutzer, gruppe, gruppen);
    ::_exit(bereit && arbeit() ? 0 : 1);
  }
  int status = 0;
  return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Runs the work in a child process, whose user, limits and mounts end with it, and hands back
// the text it reports. Nothing where the work gives nothing (it could not set the child up) or the
// child did not report. The report is read to its end before the child is waited for, so that a
// long one cannot hold the child up at a full pipe.
inline std::optional<std::string> BerichtImKind(
    const std::function<std::optional<std::string>()>& arbeit) {
  int rohr[2];
  if (::pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    const std::optional<std::string> bericht = arbeit();
    const bool berichtet = bericht && ::write(rohr[1], bericht->data(), bericht->size()) ==
                                          static_cast<ssize_t>(bericht->size());
    ::_exit(berichtet ? 0 : 1);
  }
  ::close(rohr[1]);
  std::string bericht;
  char puffer[4096];
  for (ssize_t gelesen; kind > 0 && (gelesen = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
    bericht.append(puffer, static_cast<std::size_t>(gelesen));
  ::close(rohr[0]);
  int status = 0;
  if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return bericht;
}

// BerichtImKind as the given user and group, a member of the given groups besides; root's work
// runs as root. Nothing where the child could not become her.
inline std::optional<std::string> AlsBenutzerBerichten(
    uid_t benutzer, gid_t gruppe, const std::vector<gid_t>& gruppen,
    const std::function<std::optional<std::string>()>& arbeit) {
  return BerichtImKind([&]() -> std::optional<std::string> {
    if (!BenutzerWerden(benutzer, gruppe, gruppen)) return std::nullopt;
    return arbeit();
  });
}

// Runs a save in a child process (BerichtImKind) and hands back what it came to. Nothing where
// the work could not set the child up (it gives nothing) or the child did not report.
inline std::optional<Dateien::Schreibergebnis> ImKind(
    const std::function<std::optional<Dateien::Schreibergebnis>()>& arbeit) {
  const std::optional<std::string> bericht = BerichtImKind([&]() -> std::optional<std::string> {
    const std::optional<Dateien::Schreibergebnis> ergebnis = arbeit();
    if (!ergebnis) return std::nullopt;
    // The cause (-1 for a success), the error number, then the path to the end.
    return std::to_string(ergebnis->Gelungen() ? -1 : static_cast<int>(ergebnis->Ursache())) + " " +
           std::to_string(ergebnis->Fehlernummer()) + "\n" + ergebnis->Pfad().string();
  });
  if (!bericht) return std::nullopt;
  const std::size_t zeilenende = bericht->find('\n');
  std::istringstream zeile(bericht->substr(0, zeilenende));
  int grund = 0;
  int nummer = 0;
  if (zeilenende == std::string::npos || !(zeile >> grund >> nummer)) return std::nullopt;
  if (grund < 0) return Dateien::Schreibergebnis();
  return Dateien::Schreibergebnis(static_cast<Dateien::Grund>(grund),
                                  bericht->substr(zeilenende + 1), nummer);
}

// The whole process acts as the given user and group, a member of the given groups besides, while
// the object lives: its effective ids change, for every thread, and root's real and saved ids
// stay, so that its end gives root back. For work that must run in the test's own process, such
// as a window's handler; root alone can.
class WirksamAls {
 public:
  WirksamAls(uid_t benutzer, gid_t gruppe, const std::vector<gid_t>& gruppen)
      : zGruppe(::getegid()) {
    const int anzahl = ::getgroups(0, nullptr);
    if (::geteuid() != 0 || anzahl < 0) return;
    zGruppen.resize(static_cast<std::size_t>(anzahl));
    if (::getgroups(anzahl, zGruppen.data()) != anzahl) return;
    zGewechselt = true;
    zBereit = ::setgroups(gruppen.size(), gruppen.data()) == 0 && ::setegid(gruppe) == 0 &&
              ::seteuid(benutzer) == 0;
  }
  ~WirksamAls() {
    // Root must come back, or every test after this one would run as the pupil.
    if (zGewechselt && (::seteuid(0) != 0 || ::setegid(zGruppe) != 0 ||
                        ::setgroups(zGruppen.size(), zGruppen.data()) != 0))
      std::abort();
  }
  WirksamAls(const WirksamAls&) = delete;
  WirksamAls& operator=(const WirksamAls&) = delete;

  bool Bereit() const { return zBereit; }

 private:
  gid_t zGruppe;
  std::vector<gid_t> zGruppen;
  bool zGewechselt = false;
  bool zBereit = false;
};

// Writes "neu" as the user `nobody`, a member of the given groups besides its own, under the given
// umask.
inline bool AlsNiemandSchreiben(const std::filesystem::path& ziel, std::vector<gid_t> gruppen,
                                mode_t maske) {
  return AlsBenutzer(kNiemand, kNiemandsGruppe, std::move(gruppen), [&] {
    ::umask(maske);
    return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen();
  });
}

}  // namespace ziru::testhilfe
