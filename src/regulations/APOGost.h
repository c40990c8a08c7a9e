// APOGost: one numbered rule-set version with its groups, marks, check lists, mark lists, formulas.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "regulations/Menge.h"

namespace ziru {

class APODatei;
class Berechnung;
class Datenstrom;
class Fachgruppe;
class GeRBereich;
class MarkListe;
class Markierung;
class Notenbereich;
class Pruefliste;

// The language level that a language course reaches, as the language history keeps it.
struct GeREinstufung {
  // The level found, or "manuell" when the table leaves the choice to the pupil.
  std::string GeR;
  // The table offered several levels joined by "*".
  bool manuell = false;
};

// A version comes into being only by reading its record, and its lists change only while it is
// read; afterwards the rest of the system reads it. The lists hold their elements in record order.
//
// The mark lists keep a pointer to the version that reads them, so a version is neither copied
// nor moved. Marks are held by std::shared_ptr because one mark stands in several lists at once
// (all marks, subject or course marks, the regulations block's all-marks index). The reserved
// subject sets are the very sets of the base groups that carry the reserved names.
class APOGost {
 public:
  // The four task-field entries of APOAufgabenfeld: "Aufgabenfeld I" to "III" and "Sonstige".
  static constexpr std::int32_t kAufgabenfelder = 4;

  // Reads the version's record and leaves the stream behind it. On a failed stream the version
  // is incomplete and must not be used; the caller checks `Fehlerhaft()`.
  explicit APOGost(Datenstrom& strom);
  ~APOGost();
  APOGost(const APOGost&) = delete;
  APOGost& operator=(const APOGost&) = delete;
  APOGost(APOGost&&) = delete;
  APOGost& operator=(APOGost&&) = delete;

  // Writes the record; the derived lists and sets are rebuilt by the reader, not stored.
  void SpeichernLite(Datenstrom& strom) const;

  // --- Subject groups (course patterns name them by number) ---
  void FachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe);
  // The first group with this number; nullptr when there is none.
  Fachgruppe* FachgruppeZeigen(std::int32_t nummer);
  const Fachgruppe* FachgruppeZeigen(std::int32_t nummer) const;
  std::int32_t FachgruppeMax() const;
  // Indices outside the list change nothing.
  void FachgruppeVerschieben(std::int32_t von, std::int32_t nach);
  bool FachgruppeDoppelt(std::int32_t nummer) const;
  void FachgruppeLoeschen(std::int32_t i);
  void FachgruppenInit();

  // --- Base groups ---
  // Appends the group; a reserved name first makes the group's own set the version's set of
  // that name, replacing what an earlier group of the same name put there.
  void BasisFachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe);
  std::int32_t BasisFachgruppeMax() const;
  // nullptr outside 0 to BasisFachgruppeMax().
  Fachgruppe* BasisFachgruppeZeigen(std::int32_t i);
  const Fachgruppe* BasisFachgruppeZeigen(std::int32_t i) const;

  // --- Marks ---
  // Appends to all marks and, by its FachMarkierung flag, to the subject or the course marks.
  void MarkierungAnfuegen(std::shared_ptr<Markierung> markierung);
  std::int32_t MarkierungMax() const;
  // nullptr outside 0 to MarkierungMax().
  std::shared_ptr<Markierung> MarkierungZeigen(std::int32_t i) const;
  // The first mark with this number; nullptr when there is none.
  std::shared_ptr<Markierung> MarkierungSuchen(std::int32_t nummer) const;
  bool MarkierungDoppelt(std::int32_t nummer) const;
  // Removes the mark from all marks only: it stays a subject or course mark until the version is
  // next read.
  void MarkierungLoeschen(std::int32_t i);
  std::int32_t FachMarkMax() const;
  std::shared_ptr<Markierung> FachMarkierungZeigen(std::int32_t i) const;
  std::int32_t KursMarkMax() const;
  std::shared_ptr<Markierung> KursMarkierungZeigen(std::int32_t i) const;

  // --- Check lists ---
  // Appends the list; a shown list's number goes into AllePruefungen.
  void PrueflistenEintragen(std::unique_ptr<Pruefliste> liste);
  std::int32_t PruefListenMax() const;
  // nullptr outside 0 to PruefListenMax().
  Pruefliste* PrueflistenZeigen(std::int32_t i);
  const Pruefliste* PrueflistenZeigen(std::int32_t i) const;
  // The first list with this number; nullptr when there is none.
  Pruefliste* PrueflistenZeigenByID(std::int32_t nummer);
  const Pruefliste* PrueflistenZeigenByID(std::int32_t nummer) const;
  // The number of the first list with this name; 0 when there is none.
  std::int32_t PruefIDZeigenByBezeichnung(std::string_view name) const;
  // AllePruefungen keeps the numbers of removed or moved lists.
  void Prueflisteverschieben(std::int32_t von, std::int32_t nach);
  void PrueflisteLoeschen(std::int32_t i);

  // --- Mark lists (the automatic marking rules) ---
  void MarkListeEintragen(std::unique_ptr<MarkListe> liste);
  std::int32_t MarkListenMax() const;
  // nullptr outside 0 to MarkListenMax().
  MarkListe* MarklisteZeigen(std::int32_t i);
  const MarkListe* MarklisteZeigen(std::int32_t i) const;
  void MarklisteLoeschen(std::int32_t i);

  // --- Formulas ---
  void BerechnungAnfuegen(std::unique_ptr<Berechnung> berechnung);
  std::int32_t BerechnungMax() const;
  // nullptr outside 0 to BerechnungMax().
  const Berechnung* BerechnungZeigen(std::int32_t i) const;
  // The first formula with this number; nullptr when there is none.
  const Berechnung* BerechnungZeigenbyID(std::int32_t nummer) const;

  // --- Mark rules ---
  // The mark numbers travel as integers and stand in sets as their decimal texts. A number that
  // names no mark makes every test false and every follow-up set empty; a half-year number that
  // no mark lists (one outside the catalogue included) allows no mark.

  // Takes out of `marken` every mark that the set, as reduced so far, blocks; the marks are
  // tested in record order, so of two marks that block each other the earlier one goes.
  void BlockadenEntfernen(Menge& marken) const;
  // The first subject mark with the number exists, `marken` does not block it and it allows
  // the subject. Half-years play no part.
  bool FachMarkierungMoeglich(std::int32_t nummer, std::string_view fach,
                              const Menge& marken) const;
  // The first subject mark with this number; nullptr when there is none.
  std::shared_ptr<Markierung> FachMarkierungSuchen(std::int32_t nummer) const;
  // The subject marks named in the Folge set of the first mark with the number that allow the
  // subject; direct follow-ups only.
  Menge FolgeFachMark(std::int32_t nummer, std::string_view fach) const;
  // FolgeFachMark of every subject mark that `marken` holds, merged.
  Menge FolgeFachMarkZuMenge(const Menge& marken, std::string_view fach) const;
  // The marks named in the Folge set of the first mark with the number that are allowed in the
  // half-year and for the subject; direct follow-ups only, blocking not considered.
  Menge FolgeMark(std::int32_t nummer, std::string_view fach, std::int32_t halbjahr) const;
  // '0', the mark every course starts with, and FolgeMark of every mark that `marken` holds.
  Menge FolgeMarkZuMenge(const Menge& marken, std::string_view fach, std::int32_t halbjahr) const;
  // The numbers of the marks allowed in the half-year, in record order.
  Menge HalbjahrMark(std::int32_t halbjahr) const;
  bool IstFachmarkierung(std::int32_t nummer) const;
  // The number of the first mark with this name; 0 when there is none, which cannot be told
  // apart from mark 0.
  std::int32_t MarkIDSuchen(std::string_view name) const;
  // The same look-up for callers that must tell "no such mark" from mark 0: nothing when no
  // mark has the name.
  std::optional<std::int32_t> MarkIDFinden(std::string_view name) const;
  // The first marking rule list with this number, every rule of it reset for a new marking run;
  // nullptr when there is none.
  MarkListe* MarkListeZeigenByID(std::int32_t nummer);
  // The first mark with the number exists, is allowed in the half-year, is not blocked by
  // `marken` and allows the subject.
  bool MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr, std::string_view fach,
                          const Menge& marken) const;
  // The same without blocking.
  bool MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr, std::string_view fach) const;
  // The `loesch` set of the first mark with the number, the mark's own set for reading; an empty
  // set when there is none.
  const Menge& MarkLoesch(std::int32_t nummer) const;
  // The union of the `Ueber` sets of the marks that `marken` holds.
  Menge MarkMengeUeber(const Menge& marken) const;
  // The `Ueber` set of the first mark with the number, the mark's own set for reading; an empty
  // set when there is none.
  const Menge& MarkUeber(std::int32_t nummer) const;
  // The subject marks that `marken` does not block and that allow the subject.
  Menge MoeglicheFachmarkierungen(std::string_view fach, const Menge& marken) const;
  // The marks allowed in the half-year, not blocked by `marken` and allowing the subject.
  Menge MoeglicheMarkierungen(std::int32_t halbjahr, std::string_view fach,
                              const Menge& marken) const;
  // The first mark with the number exists and is allowed in the half-year.
  bool MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr) const;

  // --- Allowed subjects ---
  // The regulations block's set of the same name narrowed to this version's subjects (the
  // lower-secondary set to its continued foreign languages), in the block's order. Each is a new
  // set. A half-year number that the block lacks gives the empty set. The forms without a block
  // ask the application-wide regulations object and throw NilObjectException before it is loaded.
  Menge ErlaubteFaecherImHalbjahr(const APODatei& block, std::int32_t halbjahr) const;
  Menge ErlaubteFaecherOberstufe(const APODatei& block) const;
  Menge ErlaubteFaecherSekundar(const APODatei& block) const;
  Menge ErlaubteFaecherQualphase(const APODatei& block) const;
  Menge ErlaubteFaecherImHalbjahr(std::int32_t halbjahr) const;
  Menge ErlaubteFaecherOberstufe() const;
  Menge ErlaubteFaecherSekundar() const;
  Menge ErlaubteFaecherQualphase() const;

  // --- Final-grade and language-level tables ---
  // No record holds them: a version read from a file starts with all three empty, and the
  // lookups give their empty-table answers. A lookup walks its table from index 0 and the first
  // matching row decides, so a grade table lists its rows from the highest lower bound down.

  // The Note of the first row whose lower bound is at most `punkte`; empty when none is.
  std::string LiefereEndnote(std::int32_t punkte) const;
  // "lower - upper" of that row; "< " and the lower bound of the last row when none qualifies;
  // empty for an empty table.
  std::string LiefereNotenbereich(std::int32_t punkte) const;
  // nullptr outside 0 to NotenbereichMax().
  const Notenbereich* NotenbereichZeigen(std::int32_t i) const;
  void NotenbereichAnfuegen(std::unique_ptr<Notenbereich> bereich);
  std::int32_t NotenbereichMax() const;
  void FHRNotenbereichAnfuegen(std::unique_ptr<Notenbereich> bereich);
  std::int32_t FHRNotenbereichMax() const;
  // nullptr outside 0 to FHRNotenbereichMax().
  const Notenbereich* FHRNotenbereichZeigen(std::int32_t i) const;
  // LiefereEndnote on the second grade table.
  std::string LiefereFHRNote(std::int32_t punkte) const;
  // nullptr outside 0 to GeRBereichMax().
  const GeRBereich* GeRBereichZeigen(std::int32_t i) const;
  std::int32_t GeRBereichMax() const;
  void GeRBereichAnfuegen(std::unique_ptr<GeRBereich> bereich);
  // The GeR of the first row that holds the subject, whose VonMin is at least `von`, whose Bis
  // equals `bis` and whose NoteOK equals `noteOK`; empty when none matches.
  std::string GeRSuchen(std::string_view fach, std::int32_t von, std::int32_t bis,
                        bool noteOK) const;
  // The level of a language course from its subject, start and end (language-period scale) and
  // the value of its grade: the grade passes when its value is above 4 (-100, no grade, fails).
  GeREinstufung GeREinstufen(std::string_view fach, std::int32_t von, std::int32_t bis,
                             std::int32_t notenwert) const;
  // The same with the grade's short form, valued by the block's grade list (a grade that the
  // list lacks, and the empty text, are worth -100).
  GeREinstufung GeREinstufen(const APODatei& block, std::string_view fach, std::int32_t von,
                             std::int32_t bis, std::string_view note) const;
  // Enters the level into a language course of the pupil (its `Fach`, `Von`, `Bis` and `Note`
  // are read, `GeR` and `manuell` set). A template, so that the regulations do not depend on the
  // pupil record that defines the language course.
  template <typename Sprachkurs>
  void GeREintragen(const APODatei& block, Sprachkurs& k) const {
    GeREinstufung e = GeREinstufen(block, k.Fach, k.Von, k.Bis, k.Note);
    k.GeR = std::move(e.GeR);
    k.manuell = e.manuell;
  }

  // --- Subject sets ---
  // All subject codes of the version: the set of the base group "alle Fächer".
  const Menge& APOFaecher() const { return *zAPOFaecher; }
  // Entry i of 0 to 3: the set of "Aufgabenfeld I", "II", "III" or "Sonstige". Without such a
  // base group the entry is an empty set of its own; outside 0 to 3 it is an empty set too.
  const Menge& APOAufgabenfeld(std::int32_t i) const;
  // The sets of the base groups "Fremdsprache fortgeführt" and "Fremdsprache neu".
  const Menge& APOFremdsprachenFort() const { return *zAPOFremdsprachenFort; }
  const Menge& APOFremdsprachenNeu() const { return *zAPOFremdsprachenNeu; }
  // The numbers of the shown check lists, in record order.
  const Menge& AllePruefungen() const { return zAllePruefungen; }

  // The version number; a pupil's stored version number selects the version with this number.
  std::int32_t APOVersion = 0;
  std::string APOName;

 private:
  // The place that a base group of this name fills; nullptr for a name that is not reserved.
  std::shared_ptr<Menge>* ReservierterPlatz(std::string_view name);

  std::vector<std::unique_ptr<Pruefliste>> zPruefliste;
  std::vector<std::shared_ptr<Markierung>> zMarkierungen;
  std::vector<std::unique_ptr<MarkListe>> zMarkliste;
  std::vector<std::unique_ptr<Fachgruppe>> zFachgruppen;
  std::vector<std::shared_ptr<Markierung>> zFachmarkierung;
  std::vector<std::shared_ptr<Markierung>> zKursmarkierung;
  std::vector<std::unique_ptr<Berechnung>> zBerechnung;
  std::vector<std::unique_ptr<Fachgruppe>> zBasisFachgruppen;
  Menge zAllePruefungen;
  // Never null: each holds a base group's own set or, without that group, an empty set of its own.
  std::shared_ptr<Menge> zAPOFaecher;
  std::array<std::shared_ptr<Menge>, kAufgabenfelder> zAPOAufgabenfeld;
  std::shared_ptr<Menge> zAPOFremdsprachenFort;
  std::shared_ptr<Menge> zAPOFremdsprachenNeu;
  // Neither stored nor read: filled only through their append operations.
  std::vector<std::unique_ptr<Notenbereich>> zNotenbereich;
  std::vector<std::unique_ptr<Notenbereich>> zFHRNotenbereich;
  std::vector<std::unique_ptr<GeRBereich>> zGeRBereich;
};

}  // namespace ziru
