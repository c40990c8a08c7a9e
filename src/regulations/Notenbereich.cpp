// Notenbereich: the record of a grade-table row and its copy.
#include "regulations/Notenbereich.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

// Record of a grade-table row:
//   Note          Kurztext
//   UntereGrenze  Int16 (low 16 bits written, sign-extended when read)
//   ObereGrenze   Int16 (likewise)
Notenbereich::Notenbereich(Datenstrom& strom) {
  Note = strom.LiesKurztext();
  UntereGrenze = strom.LiesInt16();
  ObereGrenze = strom.LiesInt16();
}

void Notenbereich::Speichern(Datenstrom& strom) const {
  strom.SchreibeKurztext(Note);
  strom.SchreibeInt16(static_cast<std::int16_t>(UntereGrenze));
  strom.SchreibeInt16(static_cast<std::int16_t>(ObereGrenze));
}

Notenbereich::Notenbereich(std::string note, std::int32_t untereGrenze, std::int32_t obereGrenze)
    : Note(std::move(note)), UntereGrenze(untereGrenze), ObereGrenze(obereGrenze) {}

std::unique_ptr<Notenbereich> Notenbereich::Clone() const {
  return std::make_unique<Notenbereich>(Note, UntereGrenze, ObereGrenze);
}

}  // namespace ziru
