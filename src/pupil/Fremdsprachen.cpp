// Fremdsprachen: the language list, its record and its edits.
#include "pupil/Fremdsprachen.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The count is an Int16: more languages than it can count are left out of the record, so that
// the count always matches the records behind it.
constexpr std::size_t kHoechstensGespeichert = std::numeric_limits<std::int16_t>::max();

}  // namespace

// Language-list record:
//   count      Int16 (a count, not an upper bound)
//   languages  count language records, in list order
void Fremdsprachen::Speichern(Datenstrom& strom) const {
  const std::size_t anzahl = std::min(zSprachen.size(), kHoechstensGespeichert);
  strom.SchreibeInt16(static_cast<std::int16_t>(anzahl));
  for (std::size_t i = 0; i < anzahl; ++i)
    zSprachen[i]->Speichern(strom);
}

Fremdsprachen::Fremdsprachen(Datenstrom& strom) {
  ZaehllisteLesen(strom, [&] { Anfuegen(std::make_unique<SprachKurs>(strom)); });
}

SprachKurs* Fremdsprachen::ZeigeSprache(std::int32_t i) {
  return const_cast<SprachKurs*>(std::as_const(*this).ZeigeSprache(i));
}

const SprachKurs* Fremdsprachen::ZeigeSprache(std::int32_t i) const {
  return i >= 1 && i <= Anzahl() ? zSprachen[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

SprachKurs* Fremdsprachen::FindeSprache(std::string_view fach) {
  for (const auto& sprache : zSprachen)
    if (Texthilfen::GleicheTexte(sprache->Fach, fach)) return sprache.get();
  return nullptr;
}

void Fremdsprachen::Loeschen(std::int32_t i) {
  if (i < 1 || i > Anzahl()) return;
  zSprachen.erase(zSprachen.begin() + (i - 1));
}

void Fremdsprachen::Anfuegen(std::unique_ptr<SprachKurs> sprache) {
  if (sprache) zSprachen.push_back(std::move(sprache));
}

std::int32_t Fremdsprachen::Anzahl() const {
  return static_cast<std::int32_t>(zSprachen.size());
}

bool Fremdsprachen::ErlaubteFremdsprachenGeaendert(const Menge& erlaubt) {
  const std::size_t vorher = zSprachen.size();
  std::erase_if(zSprachen, [&](const auto& sprache) { return !erlaubt.Enthalten(sprache->Fach); });
  return zSprachen.size() != vorher;
}

Menge Fremdsprachen::FachMenge() const {
  Menge faecher;
  for (const auto& sprache : zSprachen)
    faecher.Einfuegen(sprache->Fach);
  return faecher;
}

}  // namespace ziru
