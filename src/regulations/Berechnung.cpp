// Berechnung: the record of a formula and its copy.
#include "regulations/Berechnung.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

// Record of a formula:
//   ID           Int16 (low 16 bits written, sign-extended when read)
//   Bezeichnung  Kurztext
//   Formel       Langtext
Berechnung::Berechnung(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  Formel = strom.LiesLangtext();
}

void Berechnung::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeLangtext(Formel);
}

Berechnung::Berechnung(std::int32_t id, std::string bezeichnung, std::string formel)
    : ID(id), Bezeichnung(std::move(bezeichnung)), Formel(std::move(formel)) {}

std::unique_ptr<Berechnung> Berechnung::Clone() const {
  return std::make_unique<Berechnung>(ID, Bezeichnung, Formel);
}

}  // namespace ziru
