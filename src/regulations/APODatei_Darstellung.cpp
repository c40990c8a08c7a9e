// APODatei: finding and replacing display styles, and merging a mark set into a cell display.
#include <cstdint>
#include <memory>
#include <utility>

#include "regulations/APODatei.h"
#include "regulations/Listenoperationen.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Texthilfen.h"

namespace ziru {

std::shared_ptr<MarkDarstellung> APODatei::MarkDarstellungSuchen(std::int32_t id) const {
  return Listenoperationen::GeteiltMitID(zDarstellung, id);
}

void APODatei::SetzeMarkDarstellung(std::shared_ptr<MarkDarstellung> darstellung) {
  if (!darstellung) return;
  for (auto& stil : zDarstellung) {
    if (stil->ID == darstellung->ID) {
      stil = std::move(darstellung);
      return;
    }
  }
}

std::unique_ptr<MarkDarstellung> APODatei::LiefereMarkDarstellung(std::int32_t id) const {
  const auto stil = MarkDarstellungSuchen(id);
  return stil ? stil->Clone() : nullptr;
}

namespace {

// A style's step for one kind of cell: MarkDarstellung::AufKurszelleAnwenden or
// AufFachzelleAnwenden.
using Anwendung = void (MarkDarstellung::*)(Darstellung&) const;

// Applies the styles of the marks in ascending mark number, so that a later (higher) mark
// overrides colour and character. Each round removes one element, so the walk ends after at most
// as many rounds as the set has elements; elements that are no mark number never take part.
Darstellung Zusammenfuehren(const APODatei& block, const Menge& m, Anwendung anwenden) {
  Darstellung d;
  Menge w = m.Clone();
  for (std::int32_t runde = 0, runden = m.Anzahl(); runde < runden; ++runde) {
    const std::int32_t h = APODatei::ErsteMarkNummer(w);
    if (h < 0) break;
    if (const auto stil = block.MarkDarstellungSuchen(h)) ((*stil).*anwenden)(d);
    w.Entnehmen(Texthilfen::DezimalText(h));
  }
  return d;
}

}  // namespace

Darstellung APODatei::KursDarstellung(const Menge& m) const {
  return Zusammenfuehren(*this, m, &MarkDarstellung::AufKurszelleAnwenden);
}

Darstellung APODatei::FachDarstellung(const Menge& m) const {
  return Zusammenfuehren(*this, m, &MarkDarstellung::AufFachzelleAnwenden);
}

}  // namespace ziru
