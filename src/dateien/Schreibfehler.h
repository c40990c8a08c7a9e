// Schreibfehler: why a file could not be written, handed back by the writer as a value, and the
// German sentence that tells the pupil, or the teacher she asks, what to mend.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ziru::Dateien {

// Each cause names the entry it is about: the file, the link that was not followed, or the folder
// on the way.
enum class Grund {
  // A full disk, a quota or a file-size limit.
  KeinPlatz,
  // A file system mounted read-only.
  NurLesbarEingehaengt,
  // The folder may not be written: no file can be made in it.
  OrdnerNichtBeschreibbar,
  // A folder on the way may not be searched; the cause names that folder.
  OrdnerNichtZugaenglich,
  // A folder on the way is missing, or is no folder.
  WegFehlt,
  // The writer's own file that its owner may not write (made read-only).
  DateiSchreibgeschuetzt,
  // Another user's file that the writer may not write.
  FremdeDatei,
  // Another user's file in a sticky folder: only he, the folder's owner or root can remove it.
  FremdeDateiImStickyOrdner,
  // No regular file under the name: a folder, a device, a FIFO or a socket.
  KeineDatei,
  // A link in a folder others may write, or below one that does not count.
  VerweisImOffenenOrdner,
  // A link of neither root, the folder's owner nor the writer.
  FremderVerweis,
  // A loop of links, or a chain longer than the system follows.
  Verweiskette,
  // The name, or a folder on its way, was taken or changed by someone else during the save.
  Vertauscht,
  // Anything else; the system's error number tells it.
  Anderer,
};

// What a write came to: done, or its cause, the full path of the entry the cause is about and,
// where the system gave one, its error number.
class Schreibergebnis {
 public:
  // Written.
  Schreibergebnis() = default;
  Schreibergebnis(Grund grund, std::filesystem::path pfad, int fehlernummer = 0)
      : zGrund(grund), zPfad(std::move(pfad)), zFehlernummer(fehlernummer) {}

  bool Gelungen() const { return !zGrund; }
  explicit operator bool() const { return Gelungen(); }
  // Only where the write failed.
  Grund Ursache() const { return *zGrund; }
  const std::filesystem::path& Pfad() const { return zPfad; }
  int Fehlernummer() const { return zFehlernummer; }

 private:
  std::optional<Grund> zGrund;
  std::filesystem::path zPfad;
  int zFehlernummer = 0;
};

// The cause that the system's error number `fehlernummer` stands for when a file is made, written,
// finished or renamed in the folder: a full disk, a read-only file system; `verweigert` for a
// refused right (EACCES, EPERM).
Grund GrundAusFehlernummer(int fehlernummer, Grund verweigert);

// A failed write's cause in one German sentence of the program's own, naming the entry's full
// path; never the system's own error text, which need not be German. Empty for a write that
// succeeded.
std::string Begruendung(const Schreibergebnis& ergebnis);

// A failure message as the program shows it: its own text as the first line and the cause
// (Begruendung) on a line of its own below, so that the pupil, or the teacher she asks, knows
// what to mend; the text alone where the cause is not known (empty).
std::string MeldungMitGrund(std::string_view meldung, std::string_view begruendung);
// The same for a failed write, with its Begruendung.
std::string MeldungMitGrund(std::string_view meldung, const Schreibergebnis& ergebnis);

}  // namespace ziru::Dateien
