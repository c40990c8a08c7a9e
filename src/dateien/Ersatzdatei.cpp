// Dateien: whole-file reading and the write through a uniquely named temporary file in the same
// folder.
#include "dateien/Ersatzdatei.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

// A file's owner, group, mode and ACL, the disk flush and the descriptor that a file is made and
// finished through have no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace ziru::Dateien {

namespace {

// Tries before giving up on finding a free temporary name; with 64 random bits a clash is only
// ever a stale file or a concurrent writer.
constexpr int kNamensversuche = 16;
// Looks at a target before giving up where each time another file has taken its name between its
// two opens: only saves that keep replacing it, one after the other, come in between that often.
constexpr int kZielversuche = 16;
// Symbolic links followed one after the other before a chain counts as a loop (the system's own
// limit).
constexpr int kVerweistiefe = 40;
// The access ACL as the system stores it beside the file, and a folder's default ACL, which a
// file made in it inherits.
constexpr const char* kZugriffsliste = "system.posix_acl_access";
constexpr const char* kVorgabeliste = "system.posix_acl_default";
// An ACL larger than this is no ACL the system makes (it allows a few hundred entries of 8 bytes).
constexpr std::size_t kZugriffslisteMaxBytes = 64 * 1024;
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
// is to replace.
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
    ::close(fd);
    ::unlinkat(ordner, name.c_str(), 0);
    break;
  }
  return nullptr;
}

// Where a name leads: the folder that holds the file, held open, its name there as far as it
// was followed (it has no symbolic link in it), and the file's name in it.
struct Ort {
  Deskriptor Ordner;
  std::filesystem::path Ordnerpfad;
  std::string Name;
  // Whether the folder counts (OrdnerZaehlt): only then can what stands in it under the name have
  // been put there by no one but root, the writer and the owners of the folders on the way.
  bool Zaehlt = false;
};

// The step itself, not what it leads to: a link is opened as the link, so that its owner and its
// text are read from the very link, whoever swaps the name meanwhile.
Deskriptor StufeOeffnen(int ordner, const char* name) {
  return Deskriptor(::openat(ordner, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// Whether neither a folder's group nor others may write it: then only its owner (and root) can
// put anything in it or rename anything in it. An ACL entry that lets anyone else write shows in
// the group bits, which then stand for its mask.
bool Geschlossen(const struct stat& ordner) {
  return (ordner.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether the folder held open is trusted: it counts (OrdnerZaehlt, `zaehlt` as it was judged on
// the way) and is itself closed, as it is now.
bool Vertraut(int ordner, bool zaehlt) {
  struct stat besitz {};
  return zaehlt && ::fstat(ordner, &besitz) == 0 && Geschlossen(besitz);
}

// Whether a link may be followed in the folder that holds it, judged whether the folder counts
// (OrdnerZaehlt): only in a folder that counts and is itself closed, and there only a link of
// root's, of the folder's owner or of the writer. In a folder that others may write, sticky or
// not, no link at all: whoever may write it can move a link of anyone's in under any free name
// (a link needs no right of its own to be moved), the pupil's own link to her notes from a folder
// she shares with him, say, or the teacher's; the sticky bit only keeps him from renaming what
// is there. A link in a closed folder was put there by its owner or root, and of theirs only
// their own links and the writer's lead where one of them meant.
bool VerweisFolgbar(const struct stat& verweis, int ordner, bool zaehlt) {
  struct stat besitz {};
  if (!zaehlt || ::fstat(ordner, &besitz) != 0 || !Geschlossen(besitz)) return false;
  return verweis.st_uid == 0 || verweis.st_uid == besitz.st_uid || verweis.st_uid == ::geteuid();
}

// Whether a folder inside a folder that counts counts too: whether no one but root, the writer and
// the owners of the folders that count above it can have put it there under its name. Only the
// owner of a closed folder can put anything in it. Into any other folder, sticky or not, whoever
// may write it can move a folder he may write, or rename one there to the name on the way (the
// teacher's folder with the teacher's link, say, where the sticky bit is missing). Only the sticky
// bit keeps him from renaming what is not his, and a folder that others may not write cannot be
// moved into another folder by them: in a sticky folder a closed folder of root's, of the holding
// folder's owner or of the writer counts.
bool OrdnerZaehlt(const struct stat& halter, const struct stat& ordner) {
  if (Geschlossen(halter)) return true;
  const bool sticky = (halter.st_mode & S_ISVTX) != 0;
  return sticky && Geschlossen(ordner) &&
         (ordner.st_uid == 0 || ordner.st_uid == halter.st_uid || ordner.st_uid == ::geteuid());
}

// A folder on the way of a name, as it was judged: in one that does not count, and in everything
// below it, no link is followed, whoever made it.
struct Wegordner {
  dev_t Geraet;
  ino_t Knoten;
  bool Zaehlt;
};

Wegordner Beurteilt(const struct stat& ordner, bool zaehlt) {
  return {ordner.st_dev, ordner.st_ino, zaehlt};
}

// The text of the link held open, nothing when it cannot be read.
std::optional<std::string> VerweisLesen(int verweis, off_t laenge) {
  std::string ziel(static_cast<std::size_t>(laenge > 0 ? laenge : PATH_MAX) + 1, '\0');
  const ssize_t gelesen = ::readlinkat(verweis, "", ziel.data(), ziel.size());
  if (gelesen <= 0 || static_cast<std::size_t>(gelesen) >= ziel.size()) return std::nullopt;
  ziel.resize(static_cast<std::size_t>(gelesen));
  return ziel;
}

// The steps of a path, the last on top; its root is no step.
void StufenAuflegen(const std::filesystem::path& pfad, std::vector<std::string>& stufen) {
  std::vector<std::string> neu;
  for (const std::filesystem::path& teil : pfad.relative_path())
    neu.push_back(teil.string());
  // "a/" names the folder "a" itself, no file in it.
  if (!pfad.empty() && pfad.native().back() == '/' && !neu.empty() && !neu.back().empty())
    neu.emplace_back();
  stufen.insert(stufen.end(), neu.rbegin(), neu.rend());
}

// Follows the name step by step, from a folder held open to the next, as the system would, but
// follows a symbolic link, in a folder on the way or at the end, only as VerweisFolgbar allows: the
// rename must replace the file a link leads to, not the link, or the link's target would keep the
// old bytes and the next read through the link would find them. A link that leads nowhere yet gives
// the file it would create. The start of the name counts (the working folder for a relative name, /
// for an absolute one, and / again for a link's absolute target); a folder inside one that counts
// is judged by OrdnerZaehlt, and `..` goes back to the folder the way came from with its judgement,
// or, above the start, counts as the start does. Nothing for a link it may not follow, a loop, a
// link that cannot be read, a step on the way that is no folder, or a folder that was moved away
// from under the name while it was followed (its `..` is no longer the folder the way came from).
std::optional<Ort> Aufloesen(const std::filesystem::path& datei) {
  const char* anfang = datei.is_absolute() ? "/" : ".";
  Ort ort{StufeOeffnen(AT_FDCWD, anfang), datei.is_absolute() ? "/" : "", {}};
  std::vector<Wegordner> weg;
  const auto neuBeginnen = [&] {
    struct stat start {};
    if (*ort.Ordner < 0 || ::fstat(*ort.Ordner, &start) != 0) return false;
    weg.assign(1, Beurteilt(start, true));
    return true;
  };
  if (!neuBeginnen()) return std::nullopt;
  std::vector<std::string> stufen;
  StufenAuflegen(datei, stufen);
  int gefolgt = 0;
  while (!stufen.empty()) {
    const std::string stufe = std::move(stufen.back());
    stufen.pop_back();
    const bool letzte = stufen.empty();
    if (stufe.empty() || stufe == ".") {
      if (letzte) return std::nullopt;
      continue;
    }
    Deskriptor naechste = StufeOeffnen(*ort.Ordner, stufe.c_str());
    struct stat eintrag {};
    if (*naechste < 0) {
      if (errno != ENOENT || !letzte) return std::nullopt;
    } else if (::fstat(*naechste, &eintrag) != 0) {
      return std::nullopt;
    }
    if (S_ISLNK(eintrag.st_mode)) {
      if (++gefolgt > kVerweistiefe || !VerweisFolgbar(eintrag, *ort.Ordner, weg.back().Zaehlt))
        return std::nullopt;
      const std::optional<std::string> ziel = VerweisLesen(*naechste, eintrag.st_size);
      if (!ziel) return std::nullopt;
      const std::filesystem::path zielpfad(*ziel);
      if (zielpfad.is_absolute()) {
        ort.Ordner = StufeOeffnen(AT_FDCWD, "/");
        ort.Ordnerpfad = "/";
        if (!neuBeginnen()) return std::nullopt;
      }
      StufenAuflegen(zielpfad, stufen);
    } else if (letzte) {
      ort.Name = stufe;
      ort.Zaehlt = weg.back().Zaehlt;
      return ort;
    } else if (S_ISDIR(eintrag.st_mode)) {
      if (stufe == "..") {
        if (weg.size() == 1) {
          weg.back() = Beurteilt(eintrag, true);
        } else {
          weg.pop_back();
          if (weg.back().Geraet != eintrag.st_dev || weg.back().Knoten != eintrag.st_ino)
            return std::nullopt;
        }
      } else {
        struct stat halter {};
        if (::fstat(*ort.Ordner, &halter) != 0) return std::nullopt;
        weg.push_back(Beurteilt(eintrag, weg.back().Zaehlt && OrdnerZaehlt(halter, eintrag)));
      }
      ort.Ordner = std::move(naechste);
      ort.Ordnerpfad /= stufe;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The file a save replaces, as it was checked: its descriptor, opened on it without following a
// link, and what it was. Everything the new version keeps of it is read from this one file, never
// through its name a second time: whoever may write the folder could otherwise exchange another
// file (one with an ACL entry of his own, say) with it between the check and the reading of its
// rights, and have his rights put on the pupil's new version.
struct Altdatei {
  // Opened for reading where the writer may read the file, else an O_PATH descriptor.
  Deskriptor Fd;
  struct stat Stand {};
};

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
// there is none yet.
bool Ersetzbar(int ordner, const std::string& name, std::optional<Altdatei>& alt) {
  alt.reset();
  for (int versuch = 0; versuch < kZielversuche; ++versuch) {
    Altdatei datei{Deskriptor(::openat(ordner, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC))};
    if (*datei.Fd < 0) return errno == ENOENT;
    if (::fstat(*datei.Fd, &datei.Stand) != 0 || !S_ISREG(datei.Stand.st_mode) ||
        (datei.Stand.st_mode & S_IWUSR) == 0 || !Beschreibbar(*datei.Fd, ordner, name))
      return false;
    Deskriptor lesbar(
        ::openat(ordner, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat gelesen {};
    if (*lesbar >= 0 && ::fstat(*lesbar, &gelesen) == 0 &&
        (gelesen.st_dev != datei.Stand.st_dev || gelesen.st_ino != datei.Stand.st_ino))
      // Another file took the name in between (another save of the same user, say): the look
      // starts again at what is there now.
      continue;
    if (*lesbar >= 0) datei.Fd = std::move(lesbar);
    alt = std::move(datei);
    return true;
  }
  return false;
}

// Where a file written under this name goes, when it may go there (Schreibziel).
std::optional<Ort> Schreibort(const std::filesystem::path& datei) {
  std::optional<Ort> ort = Aufloesen(datei);
  std::optional<Altdatei> alt;
  if (!ort || !Ersetzbar(*ort->Ordner, ort->Name, alt)) return std::nullopt;
  return ort;
}

// An ACL as the system stores it: a version word, then entries of a tag, a permission and an id.
// Nothing when it has none (or the file system knows none), or it cannot be read.
// `lesen` is the system's call that reads it into a buffer of the given size.
template <typename Lesen>
std::optional<std::string> ZugriffslisteLesen(Lesen lesen) {
  std::string liste(kZugriffslisteMaxBytes, '\0');
  const ssize_t laenge = lesen(liste.data(), liste.size());
  if (laenge <= 0) return std::nullopt;
  liste.resize(static_cast<std::size_t>(laenge));
  return liste;
}

// The ACL of the file behind the descriptor. An O_PATH descriptor (a file this process may not
// read, a folder held open) gives it only through the descriptor's own name, which needs the
// system's /proc: that name leads to the very file the descriptor holds, whatever became of its
// name in the folder.
std::optional<std::string> Zugriffsliste(int fd, const char* art) {
  errno = 0;
  std::optional<std::string> liste = ZugriffslisteLesen(
      [&](char* puffer, std::size_t groesse) { return ::fgetxattr(fd, art, puffer, groesse); });
  if (liste || errno != EBADF) return liste;
  const std::string eigenerName = "/proc/self/fd/" + std::to_string(fd);
  return ZugriffslisteLesen([&](char* puffer, std::size_t groesse) {
    return ::getxattr(eigenerName.c_str(), art, puffer, groesse);
  });
}

// The default ACL of the folder held open, read through the folder itself opened for reading where
// this process may.
std::optional<std::string> Vorgabeliste(int ordner) {
  const Deskriptor lesbar(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return Zugriffsliste(*lesbar >= 0 ? *lesbar : ordner, kVorgabeliste);
}

// The process's umask, which a new file's mode would have been made with; read without setting
// it, since another thread may be making a file meanwhile. Where it cannot be read (no /proc, as
// in a chroot or some containers) a new file is its owner's alone: a guess could make a file that
// the user meant to keep private readable by all.
mode_t Dateimaske() {
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile))
    if (zeile.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8));
  return S_IRWXG | S_IRWXO;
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

// What a new file in the folder gets, whatever it replaces: the access ACL that the folder's
// default ACL gives a new file, else 0666 less the umask (Dateimaske). Its group is the one the
// system gave it on creation, the writer's or, in a set-group-ID folder, the folder's.
bool NeueDateirechte(int fd, int ordner) {
  if (const std::optional<std::string> vorgabe = Vorgabeliste(ordner)) {
    const std::string liste = GeerbteZugriffsliste(*vorgabe);
    return ::fsetxattr(fd, kZugriffsliste, liste.data(), liste.size(), 0) == 0;
  }
  return ModusSetzen(fd, 0666 & ~Dateimaske(), 0777);
}

// Removes the access ACL of the file behind the descriptor, where it has one. Only one that is
// there is removed: a file system that refuses ACL calls but keeps none (a FUSE mount with a fixed
// owner, say) would fail the write for nothing.
bool ZugriffslisteEntfernen(int fd) {
  return !Zugriffsliste(fd, kZugriffsliste) || ::fremovexattr(fd, kZugriffsliste) == 0 ||
         errno == ENODATA;
}

// What the writer's own file gives its new version in a folder that is not trusted: whatever
// stands there under the name may have been moved in by someone else, the writer's own file
// included (a classmate moves the pupil's group-work file, with an ACL entry for him or mode 0666,
// from a folder they share under her choice file's name). So it gives nothing a new file would
// not have: the folder's default ACL where it has one, else its old mode narrowed to what a new
// file's mode allows (0666 less the umask), none of its ACL entries and no set-ID bit; the group
// is the one a new file gets. A pupil's 0600 file stays 0600, and nothing widens.
bool EingeengteRechte(int fd, int ordner, const struct stat& alt) {
  if (Vorgabeliste(ordner)) return NeueDateirechte(fd, ordner);
  if (!ZugriffslisteEntfernen(fd)) return false;
  const mode_t rechte = alt.st_mode & 0666 & ~Dateimaske();
  return ModusSetzen(fd, rechte, rechte);
}

// Gives the new file, through its descriptor, what the file it replaces had, where it can keep
// that file's owner: the writer's own file, or any file when root writes, in a trusted folder
// (`vertraut`: one that counts and that neither its group nor others may write, so that no one but
// its owner and root can have put the file there). Root hands the file to the old owner and group
// first, while it is still 0600 and carries no ACL of the old file's, so that where the system
// refuses (an owner that root's user namespace does not know) nothing has been passed on and the
// file is made as a new one. Then come the access ACL and the mode, and on the writer's own file
// the group, where the writer belongs to it. The set-ID bits come last, since a change of owner or
// group clears them; the set-group-ID bit only where the file kept the group it stands for, or
// others could run it as the writer's group.
// Another user's file, replaced by a user other than root or in a folder that is not trusted,
// passes on nothing: the new version is the writer's own and made as a new file would be
// (NeueDateirechte), and not given the old group. Its mode, ACL, group and set-ID bits were
// granted by that other user: a classmate's 0666 file put under the pupil's name, or one with an
// ACL entry or a group of his, would otherwise leave him the pupil's handed-in file to rewrite.
// The writer's own file in a folder that is not trusted gives only what EingeengteRechte allows.
// Everything, whether the owner is kept too, is read from the one file that was checked
// (Altdatei). A file with nothing to replace (`ersetzt` empty) gets what a new file gets.
bool RechteUebernehmen(int fd, int ordner, const std::optional<Altdatei>& ersetzt, bool vertraut) {
  if (!ersetzt) return NeueDateirechte(fd, ordner);
  const struct stat& alt = ersetzt->Stand;
  struct stat neu {};
  if (::fstat(fd, &neu) != 0) return false;
  if (!vertraut)
    return neu.st_uid == alt.st_uid ? EingeengteRechte(fd, ordner, alt)
                                    : NeueDateirechte(fd, ordner);
  if (neu.st_uid != alt.st_uid && (::geteuid() != 0 || ::fchown(fd, alt.st_uid, alt.st_gid) != 0))
    return NeueDateirechte(fd, ordner);
  if (const std::optional<std::string> liste = Zugriffsliste(*ersetzt->Fd, kZugriffsliste)) {
    if (::fsetxattr(fd, kZugriffsliste, liste->data(), liste->size(), 0) != 0) return false;
  } else if (!ZugriffslisteEntfernen(fd)) {
    // One inherited from the folder's default ACL would grant what the old file did not.
    return false;
  }
  const mode_t rechte = alt.st_mode & 0777;
  if (!ModusSetzen(fd, rechte, rechte)) return false;
  // On the writer's own file the group is kept only where the writer belongs to it.
  (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
  if (::fstat(fd, &neu) != 0) return false;
  // The owner is kept by now.
  mode_t sonderbits = alt.st_mode & (S_ISVTX | S_ISUID);
  if (neu.st_gid == alt.st_gid) sonderbits |= alt.st_mode & S_ISGID;
  if (sonderbits != 0) (void)::fchmod(fd, rechte | sonderbits);
  return true;
}

// Whether the folder's entry leads to the file behind the descriptor: whoever may write the
// folder could have put a link or another file there.
bool NameFuehrtZu(int ordner, const std::string& name, int fd) {
  struct stat offen {};
  struct stat benannt {};
  return ::fstat(fd, &offen) == 0 &&
         ::fstatat(ordner, name.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(benannt.st_mode) && offen.st_dev == benannt.st_dev &&
         offen.st_ino == benannt.st_ino;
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

Deskriptor::~Deskriptor() {
  if (zFd >= 0) ::close(zFd);
}

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept {
  if (this != &anderer) {
    if (zFd >= 0) ::close(zFd);
    zFd = anderer.zFd;
    anderer.zFd = -1;
  }
  return *this;
}

std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei) {
  const std::optional<Ort> ort = Schreibort(datei);
  if (!ort) return std::nullopt;
  return ort->Ordnerpfad / ort->Name;
}

Ersatzdatei::Ersatzdatei(const std::filesystem::path& datei) {
  std::optional<Ort> ort = Schreibort(datei);
  if (!ort) return;
  zOrdner = std::move(ort->Ordner);
  zZaehlt = ort->Zaehlt;
  zName = std::move(ort->Name);
  zStrom = NeueTemporaereDatei(*zOrdner, zTemporaerName);
  if (zStrom) zTemporaer = ort->Ordnerpfad / zTemporaerName;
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
  EigenenNamenEntfernen(*zOrdner, zTemporaerName, *fd);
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
  std::optional<Altdatei> alt;
  const bool bereit = geleert && geschlossen && *fd >= 0 && Ersetzbar(*zOrdner, zName, alt) &&
                      RechteUebernehmen(*fd, *zOrdner, alt, Vertraut(*zOrdner, zZaehlt)) &&
                      NameFuehrtZu(*zOrdner, zTemporaerName, *fd);
  // rename replaces the target in one step on the same file system, which the same folder
  // ensures. It goes by the name, though, and whoever may write a folder without the sticky bit
  // can swap a link in under it after it was asked: then that link, not this file, took the
  // target's place, and the pupil's data is not there. So the target's name is asked afterwards
  // too, and the write counts only when it leads to this file.
  if (bereit) {
    const Ordnersperre sperre(*zOrdner);
    if (::renameat(*zOrdner, zTemporaerName.c_str(), *zOrdner, zName.c_str()) == 0 &&
        NameFuehrtZu(*zOrdner, zName, *fd))
      return true;
  }
  EigenenNamenEntfernen(*zOrdner, zTemporaerName, *fd);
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
