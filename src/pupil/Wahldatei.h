// Wahldatei: the one name of a pupil's choice file, used by every text, dialog and mail that names
// it, and the file's content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "dateien/Schreibfehler.h"

namespace ziru {

class Basisdaten;
class Datenstrom;
class Schueler;

inline constexpr std::string_view kWahldateiAnfang = "ZIRUZurad ";
inline constexpr std::string_view kWahldateiEndung = ".tvw";
// File systems take names of at most 255 bytes.
inline constexpr std::size_t kDateinameMaxBytes = 255;

// "ZIRUZurad " + family name + "," + first name + ".tvw", from the names as given (already
// written without umlauts). Characters that a file name must not hold (/ \ : * ? " < > |, NUL,
// every control character and the invisible direction marks U+061C, U+200E, U+200F, U+202A to
// U+202E and U+2066 to U+2069) become "_", and the names are shortened at character boundaries so
// that the whole name stays within kDateinameMaxBytes: a name that fits its half of the room
// leaves the rest to the other one.
std::string WahldateiName(std::string_view name, std::string_view vorname);
// The same for the pupil, from NameKorrigiert and VornameKorrigiert.
std::string WahldateiName(const Basisdaten& basis);

}  // namespace ziru

namespace ziru {

// The version of the choice file; the same as of the working file the program writes.
inline constexpr std::int16_t kWahldateiVersion = 7;

// Writes the choice file's fields; the program never reads the file back.
void WahldateiSchreiben(Datenstrom& strom, bool sprachenBestaetigt, const Schueler& schueler);

// What saving the choice file came to: the bytes it wrote, or why it could not be written.
class GespeicherteWahldatei {
 public:
  explicit GespeicherteWahldatei(std::string bytes) : zBytes(std::move(bytes)) {}
  // `fehler` is a failed write.
  explicit GespeicherteWahldatei(Dateien::Schreibergebnis fehler) : zFehler(std::move(fehler)) {}

  bool Gelungen() const { return zFehler.Gelungen(); }
  explicit operator bool() const { return Gelungen(); }
  // The bytes written; empty where the write failed.
  const std::string& Bytes() const { return zBytes; }
  std::string& Bytes() { return zBytes; }
  // Why the file could not be written; a success where it was.
  const Dateien::Schreibergebnis& Fehler() const { return zFehler; }

 private:
  std::string zBytes;
  Dateien::Schreibergebnis zFehler;
};

// Writes the choice file `datei` whole or not at all, then marks the pupil saved. Returns the bytes
// it wrote, so that whatever hands the file on (the mail) takes them and never opens the name
// again, where someone else's file may stand by then. Where the file could not be written, why:
// an old file of that name stays whole, the pupil keeps its unsaved changes.
GespeicherteWahldatei WahldateiSpeichern(const std::filesystem::path& datei,
                                         bool sprachenBestaetigt, Schueler& schueler);

// The write that both of the pupil's files share: the bytes, holding the pupil's record, go to
// `datei` through a temporary file renamed over it, and only a file that stands whole clears the
// pupil's unsaved-changes flag. Why it failed, where it did.
Dateien::Schreibergebnis SchuelerdateiSchreiben(const std::filesystem::path& datei,
                                                std::string_view bytes, Schueler& schueler);

}  // namespace ziru
