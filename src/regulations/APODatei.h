// APODatei: the regulations block with its catalogues, rule-set versions and derived lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Menge.h"

namespace ziru {

class APOGost;
class Datenstrom;
class Fach;
class Halbjahr;
class MarkDarstellung;
class Markierung;
class Note;
class Notensystem;

// The regulations block: subjects, half-years, grade systems, display styles and the numbered
// rule-set versions. It is made only by reading its record, and after loading nothing changes its
// lists. A half-year's number is its position in the half-year list, which is kept ascending by
// ID; display styles are kept ascending by ID as well.
//
// The grade list `zNoten` holds the very grades of grade system 0, and the all-marks index the
// very marks of the versions, so both are held by std::shared_ptr and stay valid whatever later
// happens to the lists they came from. Pupils refer to a version of `APO` without owning it; the
// block owns its versions for the whole run.
class APODatei {
 public:
  // Reads the block record and leaves the stream behind it. The object is always consistent (no
  // missing set or list), but after a failed read it holds a half-read block: loading code uses
  // `Lesen`, which hands out no such object.
  explicit APODatei(Datenstrom& strom);
  // The block read from the stream, or nullptr when the data are damaged or cut short; then the
  // stream is in its failed state. A block whose mark lists name a subject group that their
  // version lacks counts as damaged.
  static std::unique_ptr<APODatei> Lesen(Datenstrom& strom);
  ~APODatei();
  APODatei(const APODatei&) = delete;
  APODatei& operator=(const APODatei&) = delete;

  // Writes the block record; the derived lists and sets are not stored.
  void SpeichernLite(Datenstrom& strom) const;

  // --- Subjects, in catalogue order ---
  // Appends the subject and files its code in AlleFaecher.
  void FachAnfuegen(std::unique_ptr<Fach> fach);
  // nullptr outside 0 to FaecherMax().
  Fach* FachZeigen(std::int32_t i);
  const Fach* FachZeigen(std::int32_t i) const;
  std::int32_t FaecherMax() const;
  bool FachDoppelt(std::string_view kuerzel) const;
  // Removing and moving leave AlleFaecher unchanged; indices outside the list change nothing.
  void FachVerschieben(std::int32_t von, std::int32_t nach);
  void FachLoeschen(std::int32_t i);

  // --- Half-years, ascending by ID ---
  // Files the half-year behind every half-year whose ID is not greater than its own.
  void HalbjahrAnfuegen(std::unique_ptr<Halbjahr> halbjahr);
  // Half-year number i; nullptr outside 0 to HalbjahrMax().
  Halbjahr* HalbjahrZeigen(std::int32_t i);
  const Halbjahr* HalbjahrZeigen(std::int32_t i) const;
  // The number of the last half-year.
  std::int32_t HalbjahrMax() const;
  bool HalbjahrDoppelt(std::int32_t id) const;
  void HalbjahrLoeschen(std::int32_t i);
  void HalbjahreInit();

  // --- Grade systems, in stored order ---
  void NotensystemAnfuegen(std::unique_ptr<Notensystem> notensystem);
  // nullptr outside 0 to NotensystemMax().
  Notensystem* NotensystemZeigen(std::int32_t i);
  const Notensystem* NotensystemZeigen(std::int32_t i) const;
  std::int32_t NotensystemMax() const;
  bool NotensystemDoppelt(std::int32_t id) const;
  // zNoten keeps the grades it took from a removed grade system.
  void NotensystemLoeschen(std::int32_t i);

  // --- Display styles, ascending by ID ---
  // Files the style behind every style whose ID is not greater than its own.
  void MarkDarstellungAnfuegen(std::shared_ptr<MarkDarstellung> darstellung);
  // The style itself; nullptr outside 0 to MarkDarstellungMax().
  std::shared_ptr<MarkDarstellung> MarkDarstellungZeigen(std::int32_t i) const;
  std::int32_t MarkDarstellungMax() const;
  bool MarkDarstellungDoppelt(std::int32_t id) const;
  void MarkDarstellungLoeschen(std::int32_t i);

  // --- Rule-set versions, in stored order (filled by the reader only) ---
  std::int32_t APOMax() const;
  // nullptr outside 0 to APOMax().
  APOGost* APOZeigen(std::int32_t i);
  const APOGost* APOZeigen(std::int32_t i) const;

  // --- Grades of grade system 0 ---
  // The highest index of zNoten, -1 when the block has no grade system or it has no grades.
  std::int32_t NotenMax() const;
  // Grade i of grade system 0, the same object; nullptr outside 0 to NotenMax().
  std::shared_ptr<Note> NoteZeigen(std::int32_t i) const;

  // --- All-marks index: one mark per number over all versions ---
  // Rebuilds the index from the versions; the reader calls it as its last step.
  void AlleMarkierungenEinlesen();
  std::int32_t AlleFachMarkierungMax() const;
  std::shared_ptr<Markierung> AlleFachmarkierungZeigen(std::int32_t i) const;
  std::int32_t AlleKursMarkierungMax() const;
  std::shared_ptr<Markierung> AlleKursMarkierungZeigen(std::int32_t i) const;
  // Subject and course marks together, in the order in which they were filed.
  std::int32_t AlleMarkierungMax() const;
  std::shared_ptr<Markierung> AlleMarkierungZeigen(std::int32_t i) const;

  // --- Derived subject sets ---
  // The subject codes in catalogue order, each once.
  const Menge& AlleFaecher() const { return zAlleFaecher; }
  // The continued and the newly begun foreign languages of all versions, each at the place of
  // its first appearance.
  const Menge& AlleFremdsprachenFort() const { return zAlleFremdsprachenFort; }
  const Menge& AlleFremdsprachenNeu() const { return zAlleFremdsprachenNeu; }

  // Format version of the block as read; written back unchanged.
  std::int32_t APODateiVersion = 0;
  // Release number of the data; the loader copies it into an application-wide value.
  std::int32_t APODateiRelease = 0;
  // Identifier of the data; the loader copies it likewise.
  std::int32_t APOKennung = 0;
  // The federal state whose regulations the block holds; only read and written back.
  std::string APOLand;

 private:
  std::vector<std::unique_ptr<Fach>> zFaecher;
  std::vector<std::unique_ptr<Halbjahr>> zHalbjahre;
  std::vector<std::unique_ptr<Notensystem>> zNotensystem;
  std::vector<std::shared_ptr<MarkDarstellung>> zDarstellung;
  std::vector<std::unique_ptr<APOGost>> zAPO;
  std::vector<std::shared_ptr<Note>> zNoten;
  Menge zAlleFaecher;
  Menge zAlleFremdsprachenFort;
  Menge zAlleFremdsprachenNeu;
  std::vector<std::shared_ptr<Markierung>> zAlleFachmarkierung;
  std::vector<std::shared_ptr<Markierung>> zAlleKursmarkierung;
  std::vector<std::shared_ptr<Markierung>> zAlleMarkierung;
};

}  // namespace ziru
