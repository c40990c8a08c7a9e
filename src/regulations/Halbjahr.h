// Halbjahr: one half-year with the subjects it allows, and its record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// The regulations block keeps its half-years ascending by `ID` and addresses them by position,
// so a half-year's position is its number.
class Halbjahr {
 public:
  // A half-year allowing the subjects of the Mengentext s; `ID` 0 and both texts empty.
  explicit Halbjahr(std::string_view s);
  explicit Halbjahr(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  friend bool operator==(const Halbjahr&, const Halbjahr&) = default;

  Menge erlaubteFaecher;
  std::string Kuerzel;
  std::string Bezeichnung;
  std::int32_t ID = 0;
};

}  // namespace ziru
