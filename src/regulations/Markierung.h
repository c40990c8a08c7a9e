// Markierung: a rule set's description of one mark number, with its six rule sets and its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// A mark stands in several lists at once (a rule-set version's list of all marks, its list of
// subject or course marks, the regulations block's all-marks index), so its holders keep it by
// std::shared_ptr; nothing copies a mark except `Clone`.
class Markierung {
 public:
  // ID 0, empty name, the three flags false, six empty sets.
  Markierung() = default;
  explicit Markierung(Datenstrom& strom);

  // A new mark equal in every field; its sets are its own.
  std::unique_ptr<Markierung> Clone() const;
  void Speichern(Datenstrom& strom) const;

  // Whether the given mark set holds any mark that blocks this one.
  bool Blockiert(const Menge& m) const;
  // Whether `Faecher` holds the subject code.
  bool FachMoeglich(std::string_view kuerzel) const;
  // Whether `Halbjahre` holds the decimal text of the half-year number.
  bool HalbjahrMoeglich(std::int32_t halbjahr) const;

  friend bool operator==(const Markierung&, const Markierung&) = default;

  std::int32_t ID = 0;
  // The key by which marks are found by name (the wizard looks for "Klausurkurs").
  std::string Bezeichnung;
  // Kept with the mark; no rule consults it.
  bool Sichtbar = false;
  // The pupil may set and clear the mark by hand.
  bool manuell = false;
  // A subject mark when set, else a course mark.
  bool FachMarkierung = false;
  Menge Faecher;
  Menge Halbjahre;
  Menge Blockade;
  Menge Folge;
  Menge Ueber;
  Menge loesch;
};

}  // namespace ziru
