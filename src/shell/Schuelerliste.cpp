// Schuelerliste: the class-list record and the list's index operations.
#include "shell/Schuelerliste.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "pupil/Schueler.h"
#include "regulations/Datenstrom.h"
#include "regulations/Listenoperationen.h"

namespace ziru {

namespace {

// The count is an Int16: pupils beyond what it can count are left out, so that the count always
// matches the records behind it.
constexpr std::size_t kHoechstensGespeichert = std::numeric_limits<std::int16_t>::max();

}  // namespace

// Class-list record:
//   count     Int16 (a count, not an upper bound)
//   pupils    count pupil records in their base form, each:
//     Neu       Boolean
//     ID        Int32
//     base data APOVersion Int16, Name and Vorname scrambled Kurztexte, language list
void Schuelerliste::Speichern(Datenstrom& strom) const {
  const std::size_t anzahl = std::min(zSchueler.size(), kHoechstensGespeichert);
  strom.SchreibeInt16(static_cast<std::int16_t>(anzahl));
  for (std::size_t i = 0; i < anzahl; ++i) {
    const Schueler& s = *zSchueler[i];
    strom.SchreibeBoolean(s.Neu);
    strom.SchreibeInt32(s.ID);
    s.Basis.Speichern(strom);
  }
}

Schuelerliste::Schuelerliste(Datenstrom& strom) {
  ZaehllisteLesen(strom, [&] {
    auto schueler = std::make_shared<Schueler>(strom, true);
    if (!strom.Fehlerhaft()) Anfuegen(std::move(schueler));
  });
}

std::int32_t Schuelerliste::Max() const {
  return Listenoperationen::Max(zSchueler);
}

std::shared_ptr<Schueler> Schuelerliste::Zeigen(std::int32_t i) const {
  if (!Listenoperationen::GueltigerIndex(zSchueler, i)) return nullptr;
  return zSchueler[static_cast<std::size_t>(i)];
}

void Schuelerliste::Anfuegen(std::shared_ptr<Schueler> schueler) {
  if (schueler) zSchueler.push_back(std::move(schueler));
}

}  // namespace ziru
