// Ersatzdatei: the write through a uniquely named temporary file in the target's folder, renamed
// over the target once it is whole.
#include "dateien/Ersatzdatei.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "dateien/Rechte.h"
#include "dateien/Weg.h"

// The disk flush, the descriptor that a file is made and finished through and the folder's lock
// have no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ziru::Dateien {

namespace {

// Tries before giving up on finding a free temporary name; with 64 random bits a clash is only
// ever a stale file or a concurrent writer.
constexpr int kNamensversuche = 16;
// Looks at a target before giving up where each time another file has taken its name between its
// two opens: only saves that keep replacing it, one after the other, come in between that often.
constexpr int kZielversuche = 16;
// How long a save waits for another one of the same folder to finish its rename, in steps of a
// millisecond; that takes no time worth the name, so only a lock that someone holds on purpose
// runs out, and the save then goes on without it.
constexpr int kSperrversuche = 1000;

// A short name, whatever the target's length: a name derived from the target (its name plus a
// suffix) would pass the file system's 255-byte limit for a target near it, and could not be
// written at all. The leading dot keeps a half-written file out of the pupil's folder view.
std::string TemporaererName(std::mt19937_64& zufall) {
  char name[40];
  std::snprintf(name, sizeof name, ".ziru-%016llx.tmp", static_cast<unsigned long long>(zufall()));
  return name;
}

// Created exclusively in the folder held open: never an existing file, never through a symbolic
// link. Only its owner may read it while its bytes are written, however open the file is that it
// is to replace. Nothing where it cannot be made; errno then tells why.
std::unique_ptr<std::FILE, Schliessen> NeueTemporaereDatei(int ordner, std::string& name) {
  std::mt19937_64 zufall(
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
    name = TemporaererName(zufall);
    const int fd = ::openat(ordner, name.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    if (std::FILE* f = ::fdopen(fd, "w+b")) return std::unique_ptr<std::FILE, Schliessen>(f);
    const int fehler = errno;
    ::close(fd);
    ::unlinkat(ordner, name.c_str(), 0);
    errno = fehler;
    break;
  }
  return nullptr;
}

// Whether this process may write the file behind the descriptor. The system asks the very file
// where it can (AT_EMPTY_PATH); a system that cannot (before Linux 5.8, or a container whose call
// filter answers the newer call with EPERM) is asked by the name, which decides only whether the
// save goes on: the rights come from the descriptor either way. An immutable file, the other cause
// of EPERM, is refused by the name as well.
bool Beschreibbar(int fd, int ordner, const std::string& name) {
  if (::faccessat(fd, "", W_OK, AT_EMPTY_PATH) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EPERM) return false;
  // The C library's faccessat tries the newer call first, whatever its flags: the older one is
  // asked directly.
  return ::syscall(SYS_faccessat, ordner, name.c_str(), W_OK) == 0;
}

// The cause of a failed step of looking at, making, finishing or renaming the file, from the
// system's error number as it stands now.
Schreibergebnis Systemfehler(const std::filesystem::path& pfad, Grund verweigert) {
  const int nummer = errno;
  return {GrundAusFehlernummer(nummer, verweigert), pfad, nummer};
}

// Whether another user's file may be taken away from its folder: not in a sticky folder, unless the
// writer owns the folder or is root. There the rename would be refused anyway; the pupil learns
// at once that only its owner, the folder's owner or root can remove it.
bool FremdGeschuetzt(int ordner, const struct stat& datei) {
  struct stat besitz {};
  const uid_t ich = ::geteuid();
  return datei.st_uid != ich && ich != 0 && ::fstat(ordner, &besitz) == 0 &&
         (besitz.st_mode & S_ISVTX) != 0 && besitz.st_uid != ich;
}

// Whether the folder's entry may be replaced: it is not there yet, or it is a regular file that
// its owner may write, and so may this process. The owner's write bit is asked for itself, since
// root passes every permission check of the system and would otherwise replace a file that its
// owner made read-only. Anything else is never replaced: a rename over a device, a FIFO or a
// socket would put a plain file where the system or another program expects its own (over
// /dev/null, for one, when root runs the program), a folder cannot be, and a link put there since
// its name was followed is no file this write may take the place of. The entry is looked at
// through a descriptor that does not open it (O_PATH), so a device is never opened; only a regular
// file is then opened for reading, for its ACL, and only where that opens the same file.
// `alt` gets the file that was checked, whose rights the new version is to keep; nothing when
// there is none yet. The cause, naming `pfad`, where the entry may not be replaced.
Schreibergebnis Ersetzbar(int ordner, const std::string& name, const std::filesystem::path& pfad,
                          std::optional<Altdatei>& alt) {
  alt.reset();
  for (int versuch = 0; versuch < kZielversuche; ++versuch) {
    Altdatei datei{Deskriptor(::openat(ordner, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC))};
    if (*datei.Fd < 0) {
      if (errno == ENOENT) return {};
      return {Grund::Anderer, pfad, errno};
    }
    if (::fstat(*datei.Fd, &datei.Stand) != 0) return {Grund::Anderer, pfad, errno};
    if (!S_ISREG(datei.Stand.st_mode)) return {Grund::KeineDatei, pfad};
    if (FremdGeschuetzt(ordner, datei.Stand)) return {Grund::FremdeDateiImStickyOrdner, pfad};
    // A refused right: her own file is made read-only (or immutable), another user's is his.
    const Grund verweigert =
        datei.Stand.st_uid == ::geteuid() ? Grund::DateiSchreibgeschuetzt : Grund::FremdeDatei;
    if ((datei.Stand.st_mode & S_IWUSR) == 0) return {verweigert, pfad};
    if (!Beschreibbar(*datei.Fd, ordner, name)) return Systemfehler(pfad, verweigert);
    Deskriptor lesbar(
        ::openat(ordner, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat gelesen {};
    if (*lesbar >= 0 && ::fstat(*lesbar, &gelesen) == 0 && !DieselbeDatei(gelesen, datei.Stand))
      // Another file took the name in between (another save of the same user, say): the look
      // starts again at what is there now.
      continue;
    if (*lesbar >= 0) datei.Fd = std::move(lesbar);
    alt = std::move(datei);
    return {};
  }
  return {Grund::Vertauscht, pfad};
}

// Where a file written under this name goes, when it may go there (Schreibziel); else why not.
Aufloesung Schreibort(const std::filesystem::path& datei) {
  Aufloesung ort = Aufloesen(datei);
  if (!ort.Ziel) return ort;
  std::optional<Altdatei> alt;
  ort.Fehler = Ersetzbar(*ort.Ziel->Ordner, ort.Ziel->Name, ort.Ziel->Pfad(), alt);
  if (!ort.Fehler) ort.Ziel.reset();
  return ort;
}

// Whether the folder's entry leads to the file behind the descriptor: whoever may write the
// folder could have put a link or another file there.
bool NameFuehrtZu(int ordner, const std::string& name, int fd) {
  struct stat offen {};
  struct stat benannt {};
  return ::fstat(fd, &offen) == 0 &&
         ::fstatat(ordner, name.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(benannt.st_mode) && DieselbeDatei(offen, benannt);
}

// Whether the name as it was given, followed again from its start, still leads to the entry
// `name` of the folder held open. Everything after the name was first followed goes through that
// folder's descriptor: whoever may write a folder on the way can move it away meanwhile (and put
// another in its place), and the new version then stands in the moved folder, not where the name
// leads.
bool FuehrtNochHin(const std::filesystem::path& datei, int ordner, const std::string& name) {
  const Aufloesung ort = Aufloesen(datei);
  struct stat gehalten {};
  struct stat gefunden {};
  return ort.Ziel && ort.Ziel->Name == name && ::fstat(ordner, &gehalten) == 0 &&
         ::fstat(*ort.Ziel->Ordner, &gefunden) == 0 && DieselbeDatei(gehalten, gefunden);
}

// Whether the folder's entry `name` is still what was checked just before the rename: none where
// there was none, or the very file `alt`. Where the folder can no longer be looked at, nothing
// tells that it changed.
bool NochDasGepruefte(int ordner, const std::string& name, const std::optional<Altdatei>& alt) {
  struct stat jetzt {};
  if (::fstatat(ordner, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0)
    return errno != ENOENT || !alt;
  return alt && DieselbeDatei(jetzt, alt->Stand);
}

// Why the rename that was to put the file in place failed, judged by what stands under the target's
// name now. The file in the making gone, or another entry than the one checked just before (one
// where there was none: a classmate's file laid under the name in a sticky folder, which the
// system then refuses to replace; a folder): someone else changed them during the save. Only
// where the entry checked still stands there is it the folder's or the system's refusal.
Schreibergebnis UmbenennenAbgelehnt(int ordner, const std::string& name,
                                    const std::optional<Altdatei>& alt,
                                    const std::filesystem::path& ziel) {
  const int nummer = errno;
  if (nummer == ENOENT || !NochDasGepruefte(ordner, name, alt))
    return {Grund::Vertauscht, ziel, nummer};
  return {GrundAusFehlernummer(nummer, Grund::OrdnerNichtBeschreibbar), ziel, nummer};
}

// Two saves into one folder at once, by two copies of the program, take turns at the rename and
// the look at the target that follows it: otherwise one would find the other's new version at
// the target and take it for a swapped one. The lock is only advisory and only between saves; one
// that cannot be had (a folder that may not be read, a file system without locks, a lock held on
// and on) lets the save go on without it.
class Ordnersperre {
 public:
  explicit Ordnersperre(int ordner)
      : zOrdner(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int versuch = 0; *zOrdner >= 0 && versuch < kSperrversuche; ++versuch) {
      if (::flock(*zOrdner, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  // Closing it lifts the lock.
  Deskriptor zOrdner;
};

// Removes the temporary file's name, as long as it is still this file's: one that something else
// took meanwhile is left alone.
void EigenenNamenEntfernen(int ordner, const std::string& name, int fd) {
  if (fd >= 0 && NameFuehrtZu(ordner, name, fd)) ::unlinkat(ordner, name.c_str(), 0);
}

}  // namespace

std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei) {
  const Aufloesung ort = Schreibort(datei);
  if (!ort.Ziel) return std::nullopt;
  return ort.Ziel->Pfad();
}

Ersatzdatei::Ersatzdatei(const std::filesystem::path& datei) : zGegeben(datei) {
  Aufloesung ort = Schreibort(datei);
  if (!ort.Ziel) {
    zFehler = std::move(ort.Fehler);
    return;
  }
  zOrdner = std::move(ort.Ziel->Ordner);
  zZaehlt = ort.Ziel->Zaehlt;
  zZiel = ort.Ziel->Pfad();
  zName = std::move(ort.Ziel->Name);
  zStrom = NeueTemporaereDatei(*zOrdner, zTemporaerName);
  if (zStrom)
    zTemporaer = ort.Ziel->Ordnerpfad / zTemporaerName;
  else if (errno == ENOENT)
    // Only a folder that was removed, the working folder under the running program say, has no
    // room for a new name: it is named, by the path it had, not a folder made since under it.
    zFehler = {Grund::WegFehlt, ort.Ziel->Ordnerpfad, ENOENT};
  else
    zFehler = Systemfehler(zZiel, Grund::OrdnerNichtBeschreibbar);
}

Ersatzdatei::~Ersatzdatei() {
  Verwerfen();
}

std::filesystem::path Ersatzdatei::Deskriptorpfad() const {
  if (!zStrom) return {};
  return std::filesystem::path("/proc/self/fd") / std::to_string(::fileno(zStrom.get()));
}

std::optional<std::string> Ersatzdatei::Inhalt() const {
  if (!zStrom || std::fflush(zStrom.get()) != 0) return std::nullopt;
  return GanzLesen(::fileno(zStrom.get()));
}

Schreibergebnis Ersatzdatei::WachstumPruefen() {
  if (!zStrom) return NichtBereit();
  const int fd = ::fileno(zStrom.get());
  struct stat stand {};
  if (std::fflush(zStrom.get()) != 0 || ::fstat(fd, &stand) != 0 ||
      ::pwrite(fd, "", 1, stand.st_size) != 1 || ::ftruncate(fd, stand.st_size) != 0)
    return Systemfehler(zZiel, Grund::Anderer);
  return {};
}

Schreibergebnis Ersatzdatei::NichtBereit() const {
  return zFehler.Gelungen() ? Schreibergebnis(Grund::Anderer, zZiel, EBADF) : zFehler;
}

void Ersatzdatei::Verwerfen() {
  if (!zStrom) return;
  const Deskriptor fd(::dup(::fileno(zStrom.get())));
  zStrom.reset();
  EigenenNamenEntfernen(*zOrdner, zTemporaerName, *fd);
}

Schreibergebnis Ersatzdatei::Einsetzen() {
  if (!zStrom) return NichtBereit();
  // Only a successful flush and close tell that every byte reached the file. The disk is asked
  // for the file's bytes, whoever wrote them: a sync goes by the file, not by the descriptor. The
  // descriptor is kept beyond the stream's close, to finish the file through it.
  Schreibergebnis ergebnis;
  if (std::fflush(zStrom.get()) != 0 || ::fsync(::fileno(zStrom.get())) != 0)
    ergebnis = Systemfehler(zZiel, Grund::Anderer);
  const Deskriptor fd(::dup(::fileno(zStrom.get())));
  if (ergebnis && *fd < 0) ergebnis = Systemfehler(zZiel, Grund::Anderer);
  if (std::fclose(zStrom.release()) != 0 && ergebnis)
    ergebnis = Systemfehler(zZiel, Grund::Anderer);
  // The target is asked again: it may have changed while the file was made. The name is asked
  // last, just before the rename, so that it is this file that takes the target's place.
  std::optional<Altdatei> alt;
  if (ergebnis) ergebnis = Ersetzbar(*zOrdner, zName, zZiel, alt);
  if (ergebnis && !RechteUebernehmen(*fd, *zOrdner, alt, Vertraut(*zOrdner, zZaehlt)))
    ergebnis = Systemfehler(zZiel, Grund::Anderer);
  if (ergebnis && !NameFuehrtZu(*zOrdner, zTemporaerName, *fd))
    ergebnis = {Grund::Vertauscht, zZiel};
  // rename replaces the target in one step on the same file system, which the same folder
  // ensures. It goes by the name, though, and whoever may write a folder without the sticky bit
  // can swap a link in under it after it was asked: then that link, not this file, took the
  // target's place, and the pupil's data is not there. So the target's name is asked afterwards
  // too, and the write counts only when it leads to this file.
  if (ergebnis) {
    const Ordnersperre sperre(*zOrdner);
    if (::renameat(*zOrdner, zTemporaerName.c_str(), *zOrdner, zName.c_str()) != 0)
      ergebnis = UmbenennenAbgelehnt(*zOrdner, zName, alt, zZiel);
    else if (!NameFuehrtZu(*zOrdner, zName, *fd) || !FuehrtNochHin(zGegeben, *zOrdner, zName))
      ergebnis = {Grund::Vertauscht, zZiel};
    if (ergebnis) return ergebnis;
  }
  EigenenNamenEntfernen(*zOrdner, zTemporaerName, *fd);
  return ergebnis;
}

Schreibergebnis SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  Ersatzdatei neu(datei);
  if (!neu.Bereit()) return neu.Fehler();
  if (std::fwrite(bytes.data(), 1, bytes.size(), neu.Strom()) != bytes.size())
    return Systemfehler(neu.Zielpfad(), Grund::Anderer);
  return neu.Einsetzen();
}

void GroessengrenzeAlsFehler() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace ziru::Dateien
