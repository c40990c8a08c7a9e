// Kurs: the grade readings and mark tests of one course.
#include "pupil/Kurs.h"

#include "pupil/Regelwerkzugriff.h"

namespace ziru {

Kurs::Kurs() {
  // Every new course starts carrying mark 0, before the grid or the rule evaluation change its
  // marks.
  Markierung.Einfuegen(0);
}

std::string Kurs::Punkte() const {
  return Laufbahnhilfen::GeladenesRegelwerk().NotenPunkte(Note);
}

bool Kurs::istWertungskurs() const {
  return IstMarkiert(7);
}

bool Kurs::IstMarkiert(std::int32_t mark) const {
  return Markierung.Enthalten(mark);
}

std::int32_t Kurs::Wert() const {
  // Looked up in the block loaded at the time of the call, not stored in the course.
  return Laufbahnhilfen::GeladenesRegelwerk().NotenWert(Note);
}

std::int32_t Kurs::Punktwert() const {
  return Laufbahnhilfen::GeladenesRegelwerk().NotenwertUeberNull(Note);
}

bool Kurs::IstAZURWertungsKurs() const {
  // Unlike istWertungskurs, mark 6 alone is enough here.
  return IstMarkiert(7) || IstMarkiert(6);
}

bool Kurs::IstAZURZusatzkurs() const {
  return IstMarkiert(9);
}

}  // namespace ziru
