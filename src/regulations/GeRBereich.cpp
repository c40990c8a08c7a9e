// GeRBereich: the record of a language-level row and its copy.
#include "regulations/GeRBereich.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

// Record of a language-level row; VonMin comes before Bis, unlike the declaration:
//   Faecher  Menge record
//   VonMin   Int16 (low 16 bits written, sign-extended when read)
//   Bis      Int16 (likewise)
//   NoteOK   Boolean
//   GeR      Langtext
GeRBereich::GeRBereich(Datenstrom& strom) {
  zFaecher = std::make_shared<Menge>(strom);
  VonMin = strom.LiesInt16();
  Bis = strom.LiesInt16();
  NoteOK = strom.LiesBoolean();
  GeR = strom.LiesLangtext();
}

void GeRBereich::Speichern(Datenstrom& strom) const {
  zFaecher->Speichern(strom);
  strom.SchreibeInt16(static_cast<std::int16_t>(VonMin));
  strom.SchreibeInt16(static_cast<std::int16_t>(Bis));
  strom.SchreibeBoolean(NoteOK);
  strom.SchreibeLangtext(GeR);
}

GeRBereich::GeRBereich(std::shared_ptr<Menge> faecher, std::int32_t vonMin, std::int32_t bis,
                       bool noteOK, std::string geR)
    : Bis(bis),
      VonMin(vonMin),
      GeR(std::move(geR)),
      NoteOK(noteOK),
      zFaecher(faecher ? std::move(faecher) : std::make_shared<Menge>()) {}

std::unique_ptr<GeRBereich> GeRBereich::Clone() const {
  return std::make_unique<GeRBereich>(std::make_shared<Menge>(Faecher().Clone()), VonMin, Bis,
                                      NoteOK, GeR);
}

}  // namespace ziru
