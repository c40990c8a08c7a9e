// Kurs: one course of one subject in one half-year.
#pragma once

#include <cstdint>
#include <string>

#include "regulations/Menge.h"

namespace ziru {

// A course is a plain value: its owner `FachDaten` writes and reads its fields inside the subject's
// record, and the grid and the rule evaluation change `vorhanden` and `Markierung` in place. The
// grade readings look the grade up in the loaded regulations block.
class Kurs {
 public:
  // Taken, the mark set {0}, no grade, no missed hours.
  Kurs();

  // The grade as two-digit points text, "--" without a grade.
  std::string Punkte() const;
  // The course counts towards the total: it carries mark 7.
  bool istWertungskurs() const;
  bool IstMarkiert(std::int32_t mark) const;
  // The grade's value; -100 when `Note` names no grade, as an empty `Note` does.
  std::int32_t Wert() const;
  // The grade's value, 0 for a negative one or none.
  std::int32_t Punktwert() const;
  // Carries mark 7 or 6.
  bool IstAZURWertungsKurs() const;
  // Carries mark 9.
  bool IstAZURZusatzkurs() const;

  friend bool operator==(const Kurs&, const Kurs&) = default;

  // The short form of a grade of the first grade system; empty for no grade.
  std::string Note;
  // Mark numbers as decimal texts.
  Menge Markierung;
  // Stored as Int16.
  std::int32_t Fehl = 0;
  std::int32_t UnentFehl = 0;
  // The pupil takes the course.
  bool vorhanden = true;
};

}  // namespace ziru
