// LaufbahnDaten: the pupil's chosen subjects, kept in the order of the subject catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "pupil/FachDaten.h"
#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// Subjects whose codes the catalogue of the loaded regulations holds stand first, in catalogue
// order, entries with the same code next to each other; subjects the catalogue lacks follow in
// the order in which they were added. FachdatenAnfuegen and the two readers are the only ways
// in, and keep that order.
class LaufbahnDaten {
 public:
  // An empty career.
  LaufbahnDaten() = default;
  // Reads the career record; the entries come out in the catalogue order of the loaded
  // regulations, whatever order the record had, and entries with the same code in the order the
  // record has them, so that what the program writes reads back the same. Entries of a record
  // cut short are left out.
  explicit LaufbahnDaten(Datenstrom& strom);
  // The entries of a stored career in their stored order, put into catalogue order exactly as
  // the record reader puts them, for readers of other stored forms; null entries are left out.
  explicit LaufbahnDaten(std::vector<std::unique_ptr<FachDaten>> gespeichert);

  LaufbahnDaten(const LaufbahnDaten&) = delete;
  LaufbahnDaten& operator=(const LaufbahnDaten&) = delete;
  LaufbahnDaten(LaufbahnDaten&&) = default;
  LaufbahnDaten& operator=(LaufbahnDaten&&) = default;

  // Files the subject at its catalogue place. It does not test whether the code is already
  // there; a null subject is not added.
  void FachdatenAnfuegen(std::unique_ptr<FachDaten> fd);
  // The entry itself; nullptr outside 0 to FachdatenMax().
  FachDaten* FachdatenZeigen(std::int32_t i);
  const FachDaten* FachdatenZeigen(std::int32_t i) const;
  // The highest index, -1 for an empty career.
  std::int32_t FachdatenMax() const;
  // Removes entry i, the later ones moving down; an index outside the list changes nothing.
  void FachdatenLoeschen(std::int32_t i);
  // The first entry whose subject marks hold the mark; nullptr when there is none.
  FachDaten* FindeMarkiertesFach(std::int32_t mark);
  const FachDaten* FindeMarkiertesFach(std::int32_t mark) const;
  bool FachSchonGewaehlt(std::string_view code) const;
  // The first entry with the code; nullptr when there is none.
  FachDaten* FindeFachdaten(std::string_view code);
  const FachDaten* FindeFachdaten(std::string_view code) const;
  // The first and last of half-years 1 to 6 in which the first entry with the code is taken; -1
  // when it is taken in none of them or no entry has the code.
  std::int32_t SpracheVon(std::string_view code) const;
  std::int32_t SpracheBis(std::string_view code) const;
  void AlleFachdatenLoeschen();
  // The number of entries whose code the set holds.
  std::int32_t FachAnzahl(const Menge& faecher) const;
  // The index of the first entry with the code; -1 when there is none.
  std::int32_t FindeFachdatenNummer(std::string_view code) const;
  void Speichern(Datenstrom& strom) const;
  // The missed hours of half-year hj over the entries whose course of that half-year is taken.
  std::int32_t Fehlstunden(std::int32_t hj) const;
  // The number of entries whose code the set holds and whose course of half-year 1 or 2 is taken.
  std::int32_t FachAnzahl1(const Menge& faecher) const;
  // The number of entries whose code the set holds and whose courses of half-years 1 and 2 are
  // both taken: the subjects that the written-exam list of the introductory phase shows.
  std::int32_t FachAnzahl1und2(const Menge& faecher) const;

 private:
  // Puts the entries into catalogue order, keeping the order of entries with the same code.
  void NachKatalogOrdnen();

  std::vector<std::unique_ptr<FachDaten>> zFachdaten;
};

}  // namespace ziru
