// APODatei: the regulations block with its catalogues, rule-set versions and derived lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Darstellung.h"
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

  // The first style with this ID, the object itself; nullptr when there is none.
  std::shared_ptr<MarkDarstellung> MarkDarstellungSuchen(std::int32_t id) const;
  // Puts the style itself in place of the first style with its ID; a style whose ID the block
  // lacks is not added.
  void SetzeMarkDarstellung(std::shared_ptr<MarkDarstellung> darstellung);
  // A copy of the first style with this ID that shares nothing with it; nullptr when none.
  std::unique_ptr<MarkDarstellung> LiefereMarkDarstellung(std::int32_t id) const;
  // A new cell display merged from the styles of the marks in m, taken in ascending mark order
  // so that the highest-numbered mark wins colour and character; m stays unchanged.
  Darstellung KursDarstellung(const Menge& m) const;
  Darstellung FachDarstellung(const Menge& m) const;

  // --- Rule-set versions, in stored order (filled by the reader only) ---
  std::int32_t APOMax() const;
  // nullptr outside 0 to APOMax().
  APOGost* APOZeigen(std::int32_t i);
  const APOGost* APOZeigen(std::int32_t i) const;
  // The first version with this number; nullptr when there is none. The pupil keeps the pointer.
  APOGost* LiefereAktuelleAPO(std::int32_t version);
  const APOGost* LiefereAktuelleAPO(std::int32_t version) const;
  // The position of the first version with this number; -1 when there is none.
  std::int32_t LiefereAPOIndex(std::int32_t version) const;
  // The number of the first version with this name; -1 when there is none.
  std::int32_t LiefereAPOversionNachName(std::string_view name) const;
  // The version numbers in list order, each once.
  Menge LiefereAPOVersionMenge() const;

  // --- Half-year lookups (a number outside the list names no half-year) ---
  // Empty outside 0 to HalbjahrMax().
  std::string HalbjahrBezeichnung(std::int32_t i) const;
  // "akt" for 7 whatever the block holds (a language running now); else empty outside the list.
  std::string HalbjahrKuerzel(std::int32_t i) const;
  // Every subject set below is new and the caller's to change. Empty outside the list.
  Menge ErlaubteFaecherImHalbjahr(std::int32_t i) const;
  // The subjects of half-year 0, the lower secondary school.
  Menge ErlaubteFaecherSekundar() const;
  // The subjects of half-years 1 to HalbjahrMax(), each once at its first appearance.
  Menge ErlaubteFaecherOberstufe() const;
  // The same over the qualification phase, half-years 3 to HalbjahrMax().
  Menge ErlaubteFaecherQualphase() const;
  // False outside the list.
  bool FachHalbjahrMoeglich(std::int32_t hj, std::string_view kuerzel) const;

  // --- Subjects by code (the first subject in catalogue order with that code decides) ---
  // Empty when no subject has the code.
  std::string FachNameVonKuerzel(std::string_view kuerzel) const;
  // 0 when no subject has the code, the same as for the first subject.
  std::int32_t FachNummerVonKuerzel(std::string_view kuerzel) const;
  // The weekly hours of a course with the marks m: GK with mark 0, else LK with mark 1 or 2, else
  // the next subject of that code is asked; 0 when none answers.
  std::int32_t FachStunden(std::string_view kuerzel, const Menge& m) const;
  // Only a continued foreign language counts; a newly begun one counts when it is continued too.
  bool FachIstFremdsprache(std::string_view kuerzel) const;
  bool FachIstNeueFremdsprache(std::string_view kuerzel) const;

  // The subjects that a mark-list text allows, such as "[1,2][5]": within a group the marks'
  // subjects intersect, groups and versions unite. The empty text allows the upper-school
  // subjects. Scanning stops at a group without its "]" and at anything that is not a group; a
  // mark number that a version lacks narrows nothing. This form asks the versions whose numbers
  // the set holds, the other form every version.
  Menge MoeglicheFaecher(std::string_view markliste, const Menge& versionen) const;
  Menge MoeglicheFaecher(std::string_view markliste) const;

  // Takes over the other block's half-year texts and allowed subjects (narrowed to this block's
  // subjects) and its display styles, which the two blocks then share. Half-years the other block
  // lacks get empty texts and no subjects.
  void AnpassenAn(const APODatei& andere);

  // --- Grades of grade system 0 ---
  // The highest index of zNoten, -1 when the block has no grade system or it has no grades.
  std::int32_t NotenMax() const;
  // Grade i of grade system 0, the same object; nullptr outside 0 to NotenMax().
  std::shared_ptr<Note> NoteZeigen(std::int32_t i) const;
  // The short form of grade i; empty outside 0 to NotenMax().
  std::string NotenKuerzel(std::int32_t i) const;
  // The value of the first grade with this short form; kKeineNote when there is none.
  std::int32_t NotenWert(std::string_view s) const;
  // NotenWert, or 0 when that is negative: a grade without points counts as 0 points.
  std::int32_t NotenwertUeberNull(std::string_view s) const;
  // The points of a grade as two-digit text: "--" for the empty text, the text itself when it
  // names no grade or a grade with a negative value.
  std::string NotenPunkte(std::string_view s) const;
  // The short form of the first grade worth these points ("7" and "07" alike for a value below
  // 10; a grade with a negative value by its short form). Empty for "" and "--", " " when no grade
  // matches.
  std::string PunkteNote(std::string_view s) const;
  // The name of the first grade with this short form; "--" for the empty text and when none.
  std::string NotenName(std::string_view s) const;
  // The value of the first grade with this name; kKeineNote when there is none.
  std::int32_t NotenNameWert(std::string_view name) const;
  // Whether s is empty or some grade has it as its short form.
  bool NoteOK(std::string_view s) const;

  // The value of a text that names no grade.
  static constexpr std::int32_t kKeineNote = -100;

  // --- Fixed word tables ---
  // The digit of a conduct grade from "sehr gut" to "unbefriedigend", and back; else empty.
  static std::string KopfnoteInZahl(std::string_view s);
  static std::string KopfZahlInNote(std::string_view s);
  // The first character of a grade with one decimal in words ("1" to "4"), and the last, the
  // tenths digit ("0" to "9"); else empty.
  static std::string WortNote(std::string_view s);
  static std::string WortZehntel(std::string_view s);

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
  // The first filed mark with this number; nullptr when there is none.
  std::shared_ptr<Markierung> AlleMarkierungSuchen(std::int32_t id) const;
  // The number of the first filed mark with this name; 0 when there is none.
  std::int32_t AlleMarkIDSuchen(std::string_view name) const;
  // The smallest mark number in the set: the least integer from 0 up whose decimal text is an
  // element. -1 when no element is such a text ("07", "-1" and "abc" are none).
  static std::int32_t ErsteMarkNummer(const Menge& m);
  // Every such number of the set, each once, ascending: the order in which the display of marks
  // applies their styles.
  static std::vector<std::int32_t> MarkNummernAufsteigend(const Menge& m);
  // A text of groups of mark numbers such as "[1,2][3]" reduced to the marks that the index holds
  // and that are allowed in half-year hj; a group left empty vanishes, and "[0]" stands for an
  // empty result. A character other than a digit, "[", "," or "]" is dropped.
  std::string PruefeMarkString(std::string_view s, std::int32_t hj) const;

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
