// Dateien: whole-file reading and the write through a uniquely named temporary file in the same
// folder.
#include "regulations/Dateien.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

// A file's owner, group, mode and ACL, the disk flush and the descriptor that a file is made and
// finished through have no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace ziru::Dateien {

namespace {

// Tries before giving up on finding a free temporary name; with 64 random bits a clash is only
// ever a stale file or a concurrent writer.
constexpr int kNamensversuche = 16;
// Symbolic links followed one after the other before a chain counts as a loop (the system's own
// limit).
constexpr int kVerweistiefe = 40;
// The access ACL as the system stores it beside the file, and a folder's default ACL, which a
// file made in it inherits.
constexpr const char* kZugriffsliste = "system.posix_acl_access";
constexpr const char* kVorgabeliste = "system.posix_acl_default";
// An ACL larger than this is no ACL the system makes (it allows a few hundred entries of 8 bytes).
constexpr std::size_t kZugriffslisteMaxBytes = 64 * 1024;

// A short name, whatever the target's length: a name derived from the target (its name plus a
// suffix) would pass the file system's 255-byte limit for a target near it, and could not be
// written at all. The leading dot keeps a half-written file out of the pupil's folder view.
std::filesystem::path TemporaererName(const std::filesystem::path& datei, std::mt19937_64& zufall) {
  char name[40];
  std::snprintf(name, sizeof name, ".ziru-%016llx.tmp", static_cast<unsigned long long>(zufall()));
  return datei.parent_path() / name;
}

// Created exclusively: never an existing file, never through a symbolic link. Only its owner may
// read it while its bytes are written, however open the file is that it is to replace.
std::unique_ptr<std::FILE, Schliessen> NeueTemporaereDatei(const std::filesystem::path& datei,
                                                           std::filesystem::path& temporaer) {
  std::mt19937_64 zufall(
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
    temporaer = TemporaererName(datei, zufall);
    const int fd = ::open(temporaer.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    if (std::FILE* f = ::fdopen(fd, "w+b")) return std::unique_ptr<std::FILE, Schliessen>(f);
    ::close(fd);
    ::unlink(temporaer.c_str());
    break;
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
  return ::access(datei.c_str(), W_OK) == 0;
}

// An ACL as the system stores it: a version word, then entries of a tag, a permission and an id.
// Nothing when it has none (or the file system knows none), or it cannot be read.
std::optional<std::string> Zugriffsliste(const std::filesystem::path& pfad, const char* art) {
  std::string liste(kZugriffslisteMaxBytes, '\0');
  const ssize_t laenge = ::lgetxattr(pfad.c_str(), art, liste.data(), liste.size());
  if (laenge <= 0) return std::nullopt;
  liste.resize(static_cast<std::size_t>(laenge));
  return liste;
}

// The process's umask, which a new file's mode would have been made with; read without setting
// it, since another thread may be making a file meanwhile.
mode_t Dateimaske() {
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile))
    if (zeile.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8));
  return S_IWGRP | S_IWOTH;
}

// The access ACL that a file made with mode 0666 under the folder's default ACL gets: the default
// entries, with the owner, the group class (the mask, else the owning group) and others limited to
// reading and writing.
std::string GeerbteZugriffsliste(std::string vorgabe) {
  constexpr std::size_t kKopf = 4;
  constexpr std::size_t kEintrag = 8;
  constexpr std::uint16_t kEigentuemer = 0x01, kGruppe = 0x04, kMaske = 0x10, kAndere = 0x20;
  constexpr std::uint16_t kLesenSchreiben = 06;
  bool maske = false;
  for (std::size_t i = kKopf; i + kEintrag <= vorgabe.size(); i += kEintrag)
    maske = maske || static_cast<unsigned char>(vorgabe[i]) == kMaske;
  for (std::size_t i = kKopf; i + kEintrag <= vorgabe.size(); i += kEintrag) {
    const auto kennung = static_cast<std::uint16_t>(
        static_cast<unsigned char>(vorgabe[i]) | static_cast<unsigned char>(vorgabe[i + 1]) << 8);
    const bool gruppenklasse = kennung == (maske ? kMaske : kGruppe);
    if (kennung == kEigentuemer || kennung == kAndere || gruppenklasse)
      vorgabe[i + 2] =
          static_cast<char>(static_cast<unsigned char>(vorgabe[i + 2]) & kLesenSchreiben);
  }
  return vorgabe;
}

// Sets the mode through the descriptor. A file system that keeps no modes of its own (FAT, say)
// refuses a change and gives every file the mount's: the file that is replaced had that one too,
// so it does unless it grants more than `hoechstens`.
bool ModusSetzen(int fd, mode_t modus, mode_t hoechstens) {
  if (::fchmod(fd, modus) == 0) return true;
  struct stat jetzt {};
  return ::fstat(fd, &jetzt) == 0 && (jetzt.st_mode & 0777 & ~hoechstens) == 0;
}

// Gives the new file, through its descriptor, what the file it replaces had: the access ACL and
// the mode always, while the writer still owns it, then owner and group as far as the system lets
// this process give them (root always; the group where the writer belongs to it; otherwise the
// writer's own, as for any file the writer makes). The set-user-ID and set-group-ID bits come
// last: a change of owner clears them, and until then they would let anyone run the file as the
// writer. A file with nothing to replace gets what a new file in its folder gets.
bool RechteUebernehmen(int fd, const std::filesystem::path& ziel) {
  struct stat alt {};
  if (::lstat(ziel.c_str(), &alt) != 0) {
    if (errno != ENOENT) return false;
    const std::filesystem::path ordner = ziel.has_parent_path() ? ziel.parent_path() : ".";
    const std::optional<std::string> vorgabe = Zugriffsliste(ordner, kVorgabeliste);
    if (vorgabe) {
      const std::string liste = GeerbteZugriffsliste(*vorgabe);
      return ::fsetxattr(fd, kZugriffsliste, liste.data(), liste.size(), 0) == 0;
    }
    return ModusSetzen(fd, 0666 & ~Dateimaske(), 0777);
  }
  if (const std::optional<std::string> liste = Zugriffsliste(ziel, kZugriffsliste)) {
    if (::fsetxattr(fd, kZugriffsliste, liste->data(), liste->size(), 0) != 0) return false;
  } else if (::fremovexattr(fd, kZugriffsliste) != 0 && errno != ENODATA && errno != ENOTSUP) {
    // One inherited from the folder's default ACL would grant what the old file did not.
    return false;
  }
  if (!ModusSetzen(fd, alt.st_mode & 0777, alt.st_mode & 0777)) return false;
  if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
    // Another user's file: keeping its group is still worth a try.
    (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
  }
  if ((alt.st_mode & 07000) != 0) (void)::fchmod(fd, alt.st_mode & 07777);
  return true;
}

// Whether the name in the folder still leads to the file behind the descriptor: whoever may write
// the folder could have put a link or another file there.
bool NameFuehrtZu(const std::filesystem::path& name, int fd) {
  struct stat offen {};
  struct stat benannt {};
  return ::fstat(fd, &offen) == 0 && ::lstat(name.c_str(), &benannt) == 0 &&
         S_ISREG(benannt.st_mode) && offen.st_dev == benannt.st_dev &&
         offen.st_ino == benannt.st_ino;
}

// Removes the temporary file's name, as long as it is still this file's: one that something else
// took meanwhile is left alone.
void EigenenNamenEntfernen(const std::filesystem::path& name, int fd) {
  if (fd >= 0 && NameFuehrtZu(name, fd)) ::unlink(name.c_str());
}

// A descriptor that is closed when it goes.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : zFd(fd) {}
  ~Deskriptor() {
    if (zFd >= 0) ::close(zFd);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int operator*() const { return zFd; }

 private:
  int zFd;
};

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

std::filesystem::path Ersatzdatei::Deskriptorpfad() const {
  if (!zStrom) return {};
  return std::filesystem::path("/proc/self/fd") / std::to_string(::fileno(zStrom.get()));
}

std::optional<std::string> Ersatzdatei::Inhalt() const {
  if (!zStrom || std::fflush(zStrom.get()) != 0) return std::nullopt;
  const int fd = ::fileno(zStrom.get());
  std::string bytes;
  char puffer[64 * 1024];
  for (;;) {
    const ssize_t gelesen = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(bytes.size()));
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (gelesen == 0) return bytes;
    bytes.append(puffer, static_cast<std::size_t>(gelesen));
  }
}

void Ersatzdatei::Verwerfen() {
  if (!zStrom) return;
  const Deskriptor fd(::dup(::fileno(zStrom.get())));
  zStrom.reset();
  EigenenNamenEntfernen(zTemporaer, *fd);
}

bool Ersatzdatei::Einsetzen() {
  if (!zStrom) return false;
  // Only a successful flush and close tell that every byte reached the file. The disk is asked
  // for the file's bytes, whoever wrote them: a sync goes by the file, not by the descriptor. The
  // descriptor is kept beyond the stream's close, to finish the file through it.
  const bool geleert = std::fflush(zStrom.get()) == 0 && ::fsync(::fileno(zStrom.get())) == 0;
  const Deskriptor fd(::dup(::fileno(zStrom.get())));
  const bool geschlossen = std::fclose(zStrom.release()) == 0;
  // The target is asked again: it may have changed while the file was made. The name is asked
  // last, just before the rename, so that it is this file that takes the target's place.
  const bool bereit = geleert && geschlossen && *fd >= 0 && Ersetzbar(zZiel) &&
                      RechteUebernehmen(*fd, zZiel) && NameFuehrtZu(zTemporaer, *fd);
  // rename replaces the target in one step on the same file system, which the same folder ensures.
  if (bereit && ::rename(zTemporaer.c_str(), zZiel.c_str()) == 0) return true;
  EigenenNamenEntfernen(zTemporaer, *fd);
  return false;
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
