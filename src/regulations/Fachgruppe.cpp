// Fachgruppe: the record of a subject group and its copy.
#include "regulations/Fachgruppe.h"

#include "regulations/Datenstrom.h"

namespace ziru {

Fachgruppe::Fachgruppe(std::int32_t id) : ID(id), zFaecher(std::make_shared<Menge>()) {}

std::unique_ptr<Fachgruppe> Fachgruppe::Clone() const {
  auto kopie = std::make_unique<Fachgruppe>(ID);
  kopie->Bezeichnung = Bezeichnung;
  kopie->Faecher() = Faecher().Clone();
  return kopie;
}

// Record of a subject group:
//   ID           Int16 (low 16 bits written, sign-extended when read)
//   Bezeichnung  Kurztext
//   Faecher      Menge record
void Fachgruppe::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  zFaecher->Speichern(strom);
}

// The set comes last in the record but first in the declaration, so it is read in the body.
Fachgruppe::Fachgruppe(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  zFaecher = std::make_shared<Menge>(strom);
}

}  // namespace ziru
