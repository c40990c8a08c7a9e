// Kandidatenliste: the courses a marking search may still add, highest point value first.
#pragma once

#include <cstdint>
#include <vector>

namespace ziru {

// One course that the search may add to a marking: its subject's index in the career, its
// half-year and its point value (never negative). Stored as given.
struct Kandidat {
  Kandidat(std::int32_t fachNr, std::int32_t semester, std::int32_t wert)
      : FachNr(fachNr), Semester(semester), Wert(wert) {}

  std::int32_t FachNr;
  std::int32_t Semester;
  std::int32_t Wert;
};

// Ordered by descending value, so that the search tries the most valuable course first; equal
// values keep the order in which they were inserted. The search builds the list once per run and
// then only reads it.
class Kandidatenliste {
 public:
  // The highest index, -1 for an empty list.
  std::int32_t Max() const;
  // Puts k directly behind the last entry whose value is at least its own.
  void Einfuegen(Kandidat k);
  // Entry i, counted from 0; nullptr outside 0 to Max().
  const Kandidat* Zeigen(std::int32_t i) const;

 private:
  std::vector<Kandidat> zKandidaten;
};

}  // namespace ziru
