// APODatei: finding and replacing display styles, and merging a mark set into a cell display.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "regulations/APODatei.h"
#include "regulations/MarkDarstellung.h"

namespace ziru {

// The styles stand in ascending ID order (they are added by ID and replaced by one of the same
// ID), so the first with the ID is found by halving: the display looks up every mark of every
// cell.
std::shared_ptr<MarkDarstellung> APODatei::MarkDarstellungSuchen(std::int32_t id) const {
  const auto stelle = std::lower_bound(zDarstellung.begin(), zDarstellung.end(), id,
                                       [](const std::shared_ptr<MarkDarstellung>& stil,
                                          std::int32_t wert) { return stil->ID < wert; });
  return stelle != zDarstellung.end() && (*stelle)->ID == id ? *stelle : nullptr;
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
// overrides colour and character; elements that are no mark number never take part. Taking the
// smallest number, applying its style and removing it, round after round, gives the same: a
// number that the set holds twice applies its style twice, which changes nothing. The numbers are
// sorted once instead, so that a cell with thousands of marks costs no more than sorting them;
// the grid asks for every cell on every repaint.
Darstellung Zusammenfuehren(const APODatei& block, const Menge& m, Anwendung anwenden) {
  Darstellung d;
  for (const std::int32_t h : APODatei::MarkNummernAufsteigend(m))
    if (const auto stil = block.MarkDarstellungSuchen(h)) ((*stil).*anwenden)(d);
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
