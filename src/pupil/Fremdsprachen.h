// Fremdsprachen: the pupil's foreign-language history, its languages counted from 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "pupil/SprachKurs.h"
#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// Language i is entry i - 1. The stored count is always the number of entries: it is taken from
// the list itself instead of being kept beside it, so reading and editing can never let the two
// disagree.
class Fremdsprachen {
 public:
  Fremdsprachen() = default;
  // Reads the count and that many language records; a negative count reads as none.
  explicit Fremdsprachen(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  // Language i, counted from 1; nullptr for i below 1 or above the count.
  SprachKurs* ZeigeSprache(std::int32_t i);
  const SprachKurs* ZeigeSprache(std::int32_t i) const;
  // The first language of this subject; nullptr when there is none.
  SprachKurs* FindeSprache(std::string_view fach);
  // Removes language i, the later ones moving up; i below 1 or above the count changes nothing.
  void Loeschen(std::int32_t i);
  // Appends the language; a second language of the same subject is the caller's to avoid.
  void Anfuegen(std::unique_ptr<SprachKurs> sprache);
  std::int32_t Anzahl() const;
  // Removes every language whose subject `erlaubt` lacks; true when one was removed.
  bool ErlaubteFremdsprachenGeaendert(const Menge& erlaubt);
  // The subjects of the languages, in list order, each once.
  Menge FachMenge() const;

 private:
  std::vector<std::unique_ptr<SprachKurs>> zSprachen;
};

}  // namespace ziru
