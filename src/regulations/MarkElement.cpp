// MarkElement: the record of a marking rule, its copy and its per-run state.
#include "regulations/MarkElement.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

// Record of a rule: its text as one Langtext, nothing else.
MarkElement::MarkElement(const APOGost* apo, std::int32_t nummer, Datenstrom& strom)
    : zAPO(apo), zNummer(nummer), zBeschreibung(strom.LiesLangtext()) {}

void MarkElement::Speichern(Datenstrom& strom) const {
  strom.SchreibeLangtext(zBeschreibung);
}

MarkElement::MarkElement(const APOGost* apo, std::int32_t nummer, std::string text)
    : zAPO(apo), zNummer(nummer), zBeschreibung(std::move(text)) {}

std::unique_ptr<MarkElement> MarkElement::Clone() const {
  return std::make_unique<MarkElement>(zAPO, zNummer, zBeschreibung);
}

void MarkElement::Zuruecksetzen() {
  zErledigt = false;
}

}  // namespace ziru
