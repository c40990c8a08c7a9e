// APOGost: one numbered rule-set version with its groups, marks, check lists, mark lists, formulas.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Menge.h"

namespace ziru {

class Berechnung;
class Datenstrom;
class Fachgruppe;
class MarkListe;
class Markierung;
class Pruefliste;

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
};

}  // namespace ziru
