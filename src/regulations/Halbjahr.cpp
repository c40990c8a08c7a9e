// Halbjahr: the half-year record.
#include "regulations/Halbjahr.h"

#include "regulations/Datenstrom.h"

namespace ziru {

Halbjahr::Halbjahr(std::string_view s) {
  erlaubteFaecher.Setzen(s);
}

// Half-year record:
//   ID               Int16 (the low 16 bits)
//   Bezeichnung      Kurztext
//   Kuerzel          Kurztext
//   erlaubteFaecher  Menge record (normalised on reading)
void Halbjahr::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeKurztext(Kuerzel);
  erlaubteFaecher.Speichern(strom);
}

Halbjahr::Halbjahr(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  Kuerzel = strom.LiesKurztext();
  erlaubteFaecher = Menge(strom);
}

}  // namespace ziru
