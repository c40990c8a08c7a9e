// MarkElement: the record of a marking rule, its copy, its per-run state and the decoder hook.
#include "regulations/MarkElement.h"

#include <utility>

#include "regulations/Datenstrom.h"

namespace ziru {

namespace {

// Set once at start by the rule language; the program runs on one thread.
MarkElement::Decodierer& RegistrierterDecodierer() {
  static MarkElement::Decodierer decodierer = nullptr;
  return decodierer;
}

}  // namespace

MarkElementDaten::~MarkElementDaten() = default;

MarkElement::Decodierer MarkElement::DecodiererSetzen(Decodierer decodierer) {
  return std::exchange(RegistrierterDecodierer(), decodierer);
}

// Record of a rule: its text as one Langtext, nothing else.
MarkElement::MarkElement(const APOGost* apo, std::int32_t nummer, Datenstrom& strom)
    : zAPO(apo), zNummer(nummer), zBeschreibung(strom.LiesLangtext()) {
  // A text cut short by a failed stream is no rule to decode: the caller discards the version.
  if (!strom.Fehlerhaft()) Decodieren();
}

void MarkElement::Speichern(Datenstrom& strom) const {
  strom.SchreibeLangtext(zBeschreibung);
}

MarkElement::MarkElement(const APOGost* apo, std::int32_t nummer, std::string text)
    : zAPO(apo), zNummer(nummer), zBeschreibung(std::move(text)) {
  Decodieren();
}

std::unique_ptr<MarkElement> MarkElement::Clone() const {
  return std::make_unique<MarkElement>(zAPO, zNummer, zBeschreibung);
}

void MarkElement::Zuruecksetzen() {
  zErledigt = false;
  if (zDaten) zDaten->Zuruecksetzen();
}

void MarkElement::Decodieren() {
  if (const Decodierer decodierer = RegistrierterDecodierer()) zDaten = decodierer(*this);
}

}  // namespace ziru
