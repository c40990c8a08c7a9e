// Lesen: whole-file reading, and reading a file only where its way and the file itself may be
// trusted.
#include "dateien/Lesen.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "dateien/Deskriptor.h"
#include "dateien/Schreibfehler.h"
#include "dateien/Weg.h"

// The file opened through the folder held open, and judged and read through its descriptor, has
// no standard C++ form: they are the system's own calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ziru::Dateien {

namespace {

// The verdict on a way that ended before the file: a link that is not followed may have been put
// there by anyone who may write its folder; a folder missing on the way leaves no file to find.
Lesebefund WegBefund(Grund grund) {
  switch (grund) {
    case Grund::VerweisImOffenenOrdner:
    case Grund::FremderVerweis:
      return Lesebefund::AndereHingelegt;
    case Grund::WegFehlt:
      return Lesebefund::NichtGefunden;
    default:
      return Lesebefund::NichtOeffenbar;
  }
}

// Whether no one but root, the user and the owners of the folders on the way can have put the
// file (`datei`) in the folder where the way ended. Only the owner of a closed folder can put
// anything in it. Into a sticky folder whoever may write it can move a file of his own, or one of
// the user's that he was given in a folder they share, under any free name, but not one of root's
// or the folder owner's that they did not put there: their content is theirs wherever it stands.
bool NurVertrauteHingelegt(const struct stat& datei, const Ort& ort) {
  struct stat ordner {};
  if (!ort.Zaehlt || ::fstat(*ort.Ordner, &ordner) != 0) return false;
  const bool vonRootOderBesitzer = datei.st_uid == 0 || datei.st_uid == ordner.st_uid;
  if (!vonRootOderBesitzer && datei.st_uid != ::geteuid()) return false;
  if (Geschlossen(ordner, *ort.Ordner)) return true;
  return (ordner.st_mode & S_ISVTX) != 0 && vonRootOderBesitzer;
}

// Why the file behind the descriptor (`stand`) is not used, nothing where it may be: no regular
// file, one that someone else may have put there, or one that others may change.
std::optional<Lesebefund> Urteil(const struct stat& stand, int fd, const Ort& ort) {
  if (!S_ISREG(stand.st_mode)) return Lesebefund::NichtOeffenbar;
  if (!NurVertrauteHingelegt(stand, ort)) return Lesebefund::AndereHingelegt;
  if (!Geschlossen(stand, fd)) return Lesebefund::AndereAendern;
  return std::nullopt;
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

VertrautGelesen LesenVertraut(const std::filesystem::path& datei) {
  VertrautGelesen ergebnis;
  const Aufloesung weg = Aufloesen(datei);
  if (!weg.Ziel) {
    ergebnis.Befund = WegBefund(weg.Fehler.Ursache());
    ergebnis.Pfad = weg.Fehler.Pfad();
    return ergebnis;
  }
  const Ort& ort = *weg.Ziel;
  ergebnis.Pfad = ort.Pfad();
  const auto befund = [&ergebnis](Lesebefund b) {
    ergebnis.Befund = b;
    return std::move(ergebnis);
  };
  // Why the file behind the descriptor is not used, and whose it is, which the pupil is told.
  const auto urteil = [&ergebnis, &ort](const struct stat& stand, int datei) {
    ergebnis.EigeneDatei = stand.st_uid == ::geteuid();
    return Urteil(stand, datei, ort);
  };
  // Not blocking on a FIFO, never following a link put there since the way was followed; what
  // is no regular file is only opened, never read.
  const Deskriptor fd(::openat(*ort.Ordner, ort.Name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (*fd < 0) {
    if (errno == ENOENT) return befund(Lesebefund::NichtGefunden);
    // A file she may not read is still judged, through a descriptor that does not open it: a
    // classmate's list swapped in is named as such, not as one that merely cannot be opened.
    const Deskriptor blick(
        ::openat(*ort.Ordner, ort.Name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat stand {};
    if (*blick < 0 || ::fstat(*blick, &stand) != 0) return befund(Lesebefund::NichtOeffenbar);
    return befund(urteil(stand, *blick).value_or(Lesebefund::NichtOeffenbar));
  }
  struct stat stand {};
  if (::fstat(*fd, &stand) != 0) return befund(Lesebefund::NichtOeffenbar);
  if (const std::optional<Lesebefund> abgelehnt = urteil(stand, *fd)) return befund(*abgelehnt);
  std::optional<std::string> bytes = GanzLesen(*fd, kVertrautGroesstes);
  if (!bytes) return befund(Lesebefund::NichtOeffenbar);
  ergebnis.Bytes = std::move(*bytes);
  return befund(Lesebefund::Gelesen);
}

}  // namespace ziru::Dateien
