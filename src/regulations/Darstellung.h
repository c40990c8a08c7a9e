// Darstellung: how one grid cell of a course or subject is painted, merged from mark styles.
#pragma once

#include <string>

#include "regulations/Datenstrom.h"

namespace ziru {

// A cell that no styled mark touches: white.
inline constexpr Farbe kWeiss{255, 255, 255};

// Made fresh for every cell and handed to the caller; never stored. The painter fills the cell
// with `Farbe` and writes `Zeichen` over it in black.
class Darstellung {
 public:
  Darstellung() = default;

  friend bool operator==(const Darstellung&, const Darstellung&) = default;

  std::string Zeichen;
  bool fett = false;
  // "(" before and ")" after the character (course cells).
  bool geklammert = false;
  bool kursiv = false;
  bool unterstrichen = false;
  ziru::Farbe Farbe = kWeiss;
};

}  // namespace ziru
