// Weg: following a name step by step, and judging who may have put each step there.
#include "dateien/Weg.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// A folder held open, the steps opened from it without following links and the system's accounts
// have no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "dateien/Rechte.h"

namespace ziru::Dateien {

namespace {

// Symbolic links followed one after the other before a chain counts as a loop (the system's own
// limit).
constexpr int kVerweistiefe = 40;

// The step itself, not what it leads to: a link is opened as the link, so that its owner and its
// text are read from the very link, whoever swaps the name meanwhile.
Deskriptor StufeOeffnen(int ordner, const char* name) {
  return Deskriptor(::openat(ordner, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// Whether a link may be followed in the folder that holds it, judged whether the folder counts:
// only in a folder that counts and is itself closed, and there only a link of root's, of the
// folder's owner or of the writer. In a folder that others may write, sticky or not, no link at
// all: whoever may write it can move a link of anyone's in under any free name (a link needs no
// right of its own to be moved), the pupil's own link to her notes from a folder she shares with
// him, say, or the teacher's; the sticky bit only keeps him from renaming what is there. A link in
// a closed folder was put there by its owner or root, and of theirs only their own links and the
// writer's lead where one of them meant. The cause where it may not.
std::optional<Grund> VerweisNichtFolgbar(const struct stat& verweis, int ordner, bool zaehlt) {
  struct stat besitz {};
  if (!zaehlt || ::fstat(ordner, &besitz) != 0 || !Geschlossen(besitz, ordner))
    return Grund::VerweisImOffenenOrdner;
  if (verweis.st_uid == 0 || verweis.st_uid == besitz.st_uid || verweis.st_uid == ::geteuid())
    return std::nullopt;
  return Grund::FremderVerweis;
}

// Whether a folder inside a folder that counts counts too: whether no one but root, the writer and
// the owners of the folders that count above it can have put it there under its name. Only the
// owner of a closed folder can put anything in it. Into any other folder, sticky or not, whoever
// may write it can move a folder he may write, or rename one there to the name on the way (the
// teacher's folder with the teacher's link, say, where the sticky bit is missing). Only the sticky
// bit keeps him from renaming what is not his, and a folder that others may not write cannot be
// moved into another folder by them: in a sticky folder a closed folder of root's, of the holding
// folder's owner or of the writer counts.
bool OrdnerZaehlt(const struct stat& halter, int halterFd, const struct stat& ordner,
                  int ordnerFd) {
  if (Geschlossen(halter, halterFd)) return true;
  const bool sticky = (halter.st_mode & S_ISVTX) != 0;
  return sticky && Geschlossen(ordner, ordnerFd) &&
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

// The way's start at /, which counts: an absolute name's and a link's absolute target's.
bool WurzelOeffnen(Ort& ort, std::vector<Wegordner>& weg) {
  ort.Ordner = StufeOeffnen(AT_FDCWD, "/");
  ort.Ordnerpfad = "/";
  struct stat wurzel {};
  if (*ort.Ordner < 0 || ::fstat(*ort.Ordner, &wurzel) != 0) return false;
  weg.assign(1, Beurteilt(wurzel, true));
  return true;
}

// The working folder's way as it hangs now, from / down to it, each folder with its verdict, as
// an absolute name through it is judged: a classmate who may write a folder above it may have
// moved the working folder away and put a folder of his own in under its name before the program
// started, so a relative name and the working folder's physical absolute name get the same
// verdict. `..` leads from each folder to the folder that holds it now, whoever moved it there:
// walking up, each folder is judged in the folder above it while both are held open, and it
// counts where every folder above it counts too. The walk ends, since the folders hang in one
// tree whose top's `..` is the top itself. Where the way cannot be walked (a folder on it that may
// not be searched, a step that cannot be looked at, a top that is not this process's /), the
// working folder does not count, and nothing above it is known.
std::vector<Wegordner> ArbeitsordnerWeg(int arbeitsordner, const struct stat& start) {
  const std::vector<Wegordner> unbekannt = {Beurteilt(start, false)};
  // From the working folder up, whether each folder counts in the folder above it, were that one
  // to count.
  std::vector<Wegordner> aufwaerts;
  Deskriptor gehalten;
  int ordner = arbeitsordner;
  struct stat stand = start;
  for (;;) {
    Deskriptor halter = StufeOeffnen(ordner, "..");
    struct stat halterStand {};
    if (*halter < 0 || ::fstat(*halter, &halterStand) != 0) return unbekannt;
    if (DieselbeDatei(halterStand, stand)) break;
    aufwaerts.push_back(Beurteilt(stand, OrdnerZaehlt(halterStand, *halter, stand, ordner)));
    gehalten = std::move(halter);
    ordner = *gehalten;
    stand = halterStand;
  }
  struct stat wurzel {};
  if (::stat("/", &wurzel) != 0 || !DieselbeDatei(wurzel, stand)) return unbekannt;
  std::vector<Wegordner> weg = {Beurteilt(stand, true)};
  for (auto stufe = aufwaerts.rbegin(); stufe != aufwaerts.rend(); ++stufe)
    weg.push_back({stufe->Geraet, stufe->Knoten, weg.back().Zaehlt && stufe->Zaehlt});
  return weg;
}

// What the system appends to the path of a working folder that was removed.
constexpr std::string_view kEntfernt = " (deleted)";

// The working folder's full path, for the messages that name a file in it. A working folder that
// was removed (and perhaps made again under its name) has none any more: the system still knows
// the path it had, for the process's own entry, with a mark appended. "." where neither tells.
std::filesystem::path Arbeitsordnerpfad() {
  std::error_code fehler;
  std::filesystem::path pfad = std::filesystem::current_path(fehler);
  if (!fehler) return pfad;
  std::string text = std::filesystem::read_symlink("/proc/self/cwd", fehler).string();
  if (text.ends_with(kEntfernt)) text.resize(text.size() - kEntfernt.size());
  pfad = text;
  return !fehler && pfad.is_absolute() ? pfad : std::filesystem::path(".");
}

// The way's start of a relative name: the working folder with the way it hangs on, and its full
// path (Arbeitsordnerpfad).
bool ArbeitsordnerOeffnen(Ort& ort, std::vector<Wegordner>& weg) {
  ort.Ordner = StufeOeffnen(AT_FDCWD, ".");
  ort.Ordnerpfad = Arbeitsordnerpfad();
  struct stat start {};
  if (*ort.Ordner < 0 || ::fstat(*ort.Ordner, &start) != 0) return false;
  weg = ArbeitsordnerWeg(*ort.Ordner, start);
  return true;
}

// A buffer for one entry of the system's accounts starts at this size, which any user's entry
// fits, and doubles where an entry does not, up to the limit: a group of a whole school's members
// still fits, and a lookup that needs more fails.
constexpr std::size_t kKontopufferAnfang = 16 * 1024;
constexpr std::size_t kKontopufferGrenze = std::size_t{1} << 22;

// Runs one of the system's re-entrant account lookups (getpwuid_r, getgrgid_r, getpwent_r) with a
// buffer that grows where the entry does not fit: 0 where it found the entry, ENOENT where there
// is none, else the lookup's error.
template <typename Eintrag, typename Abfrage>
int KontoAbfragen(Eintrag& eintrag, std::vector<char>& puffer, Abfrage abfrage) {
  if (puffer.empty()) puffer.resize(kKontopufferAnfang);
  for (;;) {
    Eintrag* gefunden = nullptr;
    const int fehler = abfrage(&eintrag, puffer.data(), puffer.size(), &gefunden);
    if (fehler == ERANGE && puffer.size() < kKontopufferGrenze) {
      puffer.resize(puffer.size() * 2);
    } else if (fehler != 0) {
      return fehler;
    } else {
      return gefunden != nullptr ? 0 : ENOENT;
    }
  }
}

// Whether no user but `eigentuemer` that the system can list has the group as primary group; the
// group file does not name them as members. False where the list cannot be read to its end. The
// list is one position for the whole process, so only one thread walks it at a time.
bool KeinAndererMitGruppe(uid_t eigentuemer, gid_t gruppe) {
  static std::mutex liste;
  const std::lock_guard<std::mutex> sperre(liste);
  ::setpwent();
  std::vector<char> puffer;
  passwd benutzer{};
  const auto naechster = [&] {
    return KontoAbfragen(benutzer, puffer, [](passwd* e, char* p, std::size_t n, passwd** g) {
      return ::getpwent_r(e, p, n, g);
    });
  };
  int fehler = naechster();
  while (fehler == 0 && (benutzer.pw_gid != gruppe || benutzer.pw_uid == eigentuemer))
    fehler = naechster();
  ::endpwent();
  return fehler == ENOENT;
}

// Whether the entry (held open as `fd`) has no access ACL. With one, its group bits are the ACL's
// mask and may stand for anyone's entry; one that cannot be read may be there.
bool OhneZugriffsliste(int fd) {
  if (Zugriffsliste(fd)) return false;
  return errno == ENODATA || errno == EOPNOTSUPP;
}

// Whether the group of the entry (held open as `fd`) is its owner's alone, as where every user has
// a group of her own and umask 002 lets that group write everything she makes: the group bears
// the owner's user name, is the owner's primary group, lists no member but the owner, no other
// user the system can list has it as primary group, and the entry has no access ACL. Nothing is
// kept from one call to the next, since accounts may change; where a lookup fails, the group is
// not the owner's alone.
bool GruppeNurDesEigentuemers(const struct stat& eintrag, int fd) {
  std::vector<char> benutzerpuffer;
  passwd eigentuemer{};
  if (KontoAbfragen(eigentuemer, benutzerpuffer,
                    [&](passwd* e, char* p, std::size_t n, passwd** g) {
                      return ::getpwuid_r(eintrag.st_uid, e, p, n, g);
                    }) != 0 ||
      eigentuemer.pw_gid != eintrag.st_gid)
    return false;
  std::vector<char> gruppenpuffer;
  group gruppe{};
  if (KontoAbfragen(gruppe, gruppenpuffer, [&](group* e, char* p, std::size_t n, group** g) {
        return ::getgrgid_r(eintrag.st_gid, e, p, n, g);
      }) != 0)
    return false;
  const std::string name = eigentuemer.pw_name;
  if (name != gruppe.gr_name) return false;
  for (char** mitglied = gruppe.gr_mem; mitglied != nullptr && *mitglied != nullptr; ++mitglied)
    if (name != *mitglied) return false;
  return OhneZugriffsliste(fd) && KeinAndererMitGruppe(eintrag.st_uid, eintrag.st_gid);
}

// The cause of a step that could not be opened or looked at.
Grund StufenGrund(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
    case ENOTDIR:
      return Grund::WegFehlt;
    case EACCES:
      return Grund::OrdnerNichtZugaenglich;
    case ELOOP:
      return Grund::Verweiskette;
    default:
      return Grund::Anderer;
  }
}

}  // namespace

bool Geschlossen(const struct stat& eintrag, int fd) {
  if ((eintrag.st_mode & S_IWOTH) != 0) return false;
  return (eintrag.st_mode & S_IWGRP) == 0 || GruppeNurDesEigentuemers(eintrag, fd);
}

bool Vertraut(int ordner, bool zaehlt) {
  struct stat besitz {};
  return zaehlt && ::fstat(ordner, &besitz) == 0 && Geschlossen(besitz, ordner);
}

Aufloesung Aufloesen(const std::filesystem::path& datei) {
  Aufloesung ergebnis;
  Ort ort;
  std::vector<Wegordner> weg;
  const auto fehler = [&](Grund grund, std::filesystem::path pfad, int nummer = 0) {
    ergebnis.Fehler = Schreibergebnis(grund, std::move(pfad), nummer);
    return std::move(ergebnis);
  };
  const bool begonnen =
      datei.is_absolute() ? WurzelOeffnen(ort, weg) : ArbeitsordnerOeffnen(ort, weg);
  if (!begonnen) return fehler(StufenGrund(errno), ort.Ordnerpfad, errno);
  std::vector<std::string> stufen;
  StufenAuflegen(datei, stufen);
  int gefolgt = 0;
  while (!stufen.empty()) {
    const std::string stufe = std::move(stufen.back());
    stufen.pop_back();
    const bool letzte = stufen.empty();
    if (stufe.empty() || stufe == ".") {
      // A name that ends in a folder names no file.
      if (letzte) return fehler(Grund::KeineDatei, ort.Ordnerpfad);
      continue;
    }
    const std::filesystem::path stufenpfad = ort.Ordnerpfad / stufe;
    Deskriptor naechste = StufeOeffnen(*ort.Ordner, stufe.c_str());
    struct stat eintrag {};
    if (*naechste < 0) {
      if (errno != ENOENT || !letzte) {
        const int nummer = errno;
        const Grund grund = StufenGrund(nummer);
        // A step may not be opened where the folder that holds it may not be searched: that
        // folder is the one to name.
        return fehler(grund, grund == Grund::OrdnerNichtZugaenglich ? ort.Ordnerpfad : stufenpfad,
                      nummer);
      }
    } else if (::fstat(*naechste, &eintrag) != 0) {
      return fehler(Grund::Anderer, stufenpfad, errno);
    }
    if (S_ISLNK(eintrag.st_mode)) {
      if (++gefolgt > kVerweistiefe) return fehler(Grund::Verweiskette, stufenpfad, ELOOP);
      if (const std::optional<Grund> grund =
              VerweisNichtFolgbar(eintrag, *ort.Ordner, weg.back().Zaehlt))
        return fehler(*grund, stufenpfad);
      const std::optional<std::string> ziel = VerweisLesen(*naechste, eintrag.st_size);
      if (!ziel) return fehler(Grund::Anderer, stufenpfad, errno);
      const std::filesystem::path zielpfad(*ziel);
      if (zielpfad.is_absolute() && !WurzelOeffnen(ort, weg))
        return fehler(Grund::Anderer, "/", errno);
      StufenAuflegen(zielpfad, stufen);
    } else if (letzte) {
      ort.Name = stufe;
      ort.Zaehlt = weg.back().Zaehlt;
      ergebnis.Ziel = std::move(ort);
      return ergebnis;
    } else if (S_ISDIR(eintrag.st_mode)) {
      if (stufe == "..") {
        if (weg.size() == 1) {
          // Only / (whose `..` is itself) starts a way without the folders above it, or a working
          // folder whose way could not be walked: above that nothing counts that it did not.
          weg.back() = Beurteilt(eintrag, weg.back().Zaehlt);
        } else {
          weg.pop_back();
          // The folder was moved away from under the name while it was followed.
          if (weg.back().Geraet != eintrag.st_dev || weg.back().Knoten != eintrag.st_ino)
            return fehler(Grund::Vertauscht, stufenpfad);
        }
        ort.Ordnerpfad =
            ort.Ordnerpfad.has_relative_path() ? ort.Ordnerpfad.parent_path() : ort.Ordnerpfad;
      } else {
        struct stat halter {};
        if (::fstat(*ort.Ordner, &halter) != 0) return fehler(Grund::Anderer, stufenpfad, errno);
        weg.push_back(Beurteilt(
            eintrag, weg.back().Zaehlt && OrdnerZaehlt(halter, *ort.Ordner, eintrag, *naechste)));
        ort.Ordnerpfad = stufenpfad;
      }
      ort.Ordner = std::move(naechste);
    } else {
      return fehler(Grund::WegFehlt, stufenpfad, ENOTDIR);
    }
  }
  return fehler(Grund::KeineDatei, ort.Ordnerpfad);
}

}  // namespace ziru::Dateien
