// Rechte: the rights a new version takes over, or a new file gets, through its own descriptor.
#include "dateien/Rechte.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

// A file's owner, group, mode and ACL have no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace ziru::Dateien {

namespace {

// The access ACL as the system stores it beside the file, and a folder's default ACL, which a
// file made in it inherits.
constexpr const char* kZugriffsliste = "system.posix_acl_access";
constexpr const char* kVorgabeliste = "system.posix_acl_default";
// An ACL larger than this is no ACL the system makes (it allows a few hundred entries of 8 bytes).
constexpr std::size_t kZugriffslisteMaxBytes = 64 * 1024;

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

// The ACL of the kind `art` of the file behind the descriptor. An O_PATH descriptor (a file this
// process may not read, a folder held open) gives it only through the descriptor's own name, which
// needs the system's /proc: that name leads to the very file the descriptor holds, whatever became
// of its name in the folder.
std::optional<std::string> ListeLesen(int fd, const char* art) {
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
  return ListeLesen(*lesbar >= 0 ? *lesbar : ordner, kVorgabeliste);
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
  return !ListeLesen(fd, kZugriffsliste) || ::fremovexattr(fd, kZugriffsliste) == 0 ||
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

}  // namespace

std::optional<std::string> Zugriffsliste(int fd) {
  return ListeLesen(fd, kZugriffsliste);
}

// The order of the steps: root hands the file to the old owner and group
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
  if (const std::optional<std::string> liste = ListeLesen(*ersetzt->Fd, kZugriffsliste)) {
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

}  // namespace ziru::Dateien
