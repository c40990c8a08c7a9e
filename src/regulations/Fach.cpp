// Fach: the subject record.
#include "regulations/Fach.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

Fach::Fach(std::string bezeichnung, std::string kuerzel, std::int32_t lk, std::int32_t gk)
    : Bezeichnung(std::move(bezeichnung)), Kuerzel(std::move(kuerzel)), GK(gk), LK(lk) {}

// Subject record, LK before GK (the reverse of the declaration order):
//   Bezeichnung  Kurztext
//   Kuerzel      Kurztext
//   LK           Int8
//   GK           Int8
// Hours outside the Int8 range are stored as their low 8 bits.
void Fach::Speichern(Datenstrom& strom) const {
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeKurztext(Kuerzel);
  strom.SchreibeInt8(static_cast<std::int8_t>(LK));
  strom.SchreibeInt8(static_cast<std::int8_t>(GK));
}

Fach::Fach(Datenstrom& strom) {
  Bezeichnung = strom.LiesKurztext();
  Kuerzel = strom.LiesKurztext();
  LK = strom.LiesInt8();
  GK = strom.LiesInt8();
}

}  // namespace ziru
