// MarkRegel: decoding a marking rule's text, and the decoder that the regulations data call.
#include "rules/MarkRegel.h"

#include <utility>

#include "regulations/Listenoperationen.h"
#include "regulations/RegelText.h"

namespace ziru {

namespace {

std::unique_ptr<MarkElementDaten> Decodieren(const MarkElement& e) {
  return std::make_unique<MarkRegel>(e.APO(), e.Nummer(), e.Beschreibung());
}

}  // namespace

MarkRegel::MarkRegel(const APOGost* apo, std::int32_t nummer, std::string_view text)
    : zAPO(apo), zNummer(nummer) {
  Decodiere(std::string(text));
}

MarkElement::Decodierer MarkRegel::Anmelden() {
  return MarkElement::DecodiererSetzen(&Decodieren);
}

MarkRegel& MarkRegel::Von(MarkElement& e) {
  // Anything else in the slot was not made here; it is replaced by this rule's own decoding.
  if (auto* regel = dynamic_cast<MarkRegel*>(e.Daten())) return *regel;
  auto regel = std::make_unique<MarkRegel>(e.APO(), e.Nummer(), e.Beschreibung());
  MarkRegel& ergebnis = *regel;
  e.DatenSetzen(std::move(regel));
  return ergebnis;
}

// The four characters after the condition group are taken as "dann" unseen. A keyword other than
// "wenn" at the front is cut off and gives no condition. Every term takes at least one character
// off the text (the scanner drops a character that opens no group), so the loop ends.
void MarkRegel::Decodiere(std::string s) {
  if (RegelText::BedingungsArt(s) == Bedingungsart::Wenn) {
    RegelText::NaechsterTeil(s, Bedingung);
    const auto dann = static_cast<std::int32_t>(
        RegelText::kSchluesselwoerter[RegelText::Schluessel::Dann].size());
    s = RegelText::Entferne(s, 1, dann);
  }
  while (!s.empty()) {
    auto raster = std::make_unique<MarkRaster>(zAPO, zNummer);
    raster->Decodiere(s);
    zMarkRaster.push_back(std::move(raster));
  }
}

void MarkRegel::Zuruecksetzen() {
  for (const auto& raster : zMarkRaster)
    raster->Markierbar = true;
}

std::int32_t MarkRegel::RasterMax() const {
  return Listenoperationen::Max(zMarkRaster);
}

MarkRaster* MarkRegel::ZeigeRaster(std::int32_t i) {
  return Listenoperationen::Zeigen(zMarkRaster, i);
}

const MarkRaster* MarkRegel::ZeigeRaster(std::int32_t i) const {
  return Listenoperationen::Zeigen(zMarkRaster, i);
}

}  // namespace ziru
