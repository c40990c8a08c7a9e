// Kandidatenliste: insertion in descending order of point value.
#include "rules/Kandidatenliste.h"

#include <algorithm>

#include "regulations/Listenoperationen.h"

namespace ziru {

std::int32_t Kandidatenliste::Max() const {
  return Listenoperationen::Max(zKandidaten);
}

// The place of an insertion sort from the back: behind the last entry whose value is at least
// k's, so an entry of equal value stays in front of k. Found by halving rather than by walking.
void Kandidatenliste::Einfuegen(Kandidat k) {
  const auto stelle = std::upper_bound(
      zKandidaten.begin(), zKandidaten.end(), k,
      [](const Kandidat& neu, const Kandidat& alt) { return neu.Wert > alt.Wert; });
  zKandidaten.insert(stelle, k);
}

const Kandidat* Kandidatenliste::Zeigen(std::int32_t i) const {
  if (!Listenoperationen::GueltigerIndex(zKandidaten, i)) return nullptr;
  return &zKandidaten[static_cast<std::size_t>(i)];
}

}  // namespace ziru
