// Pruefung: the record of a check statement and its copy.
#include "regulations/Pruefung.h"

#include "regulations/Datenstrom.h"

namespace ziru {

Pruefung::Pruefung(std::int32_t id) : ID(id) {}

std::unique_ptr<Pruefung> Pruefung::Clone() const {
  auto kopie = std::make_unique<Pruefung>(ID);
  kopie->Pruefbedingung = Pruefbedingung;
  kopie->Fehlermeldung = Fehlermeldung;
  return kopie;
}

// Record of a statement:
//   ID              Int16 (low 16 bits written, sign-extended when read)
//   Pruefbedingung  Langtext
//   Fehlermeldung   Langtext
void Pruefung::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeLangtext(Pruefbedingung);
  strom.SchreibeLangtext(Fehlermeldung);
}

// The record order differs from the declaration order, so the fields are read in the body.
Pruefung::Pruefung(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Pruefbedingung = strom.LiesLangtext();
  Fehlermeldung = strom.LiesLangtext();
}

}  // namespace ziru
