// Fach: one subject of the subject catalogue, with its weekly hours and its record.
#pragma once

#include <cstdint>
#include <string>

namespace ziru {

class Datenstrom;

// Sets, the pupil's career and the rule texts name a subject by its `Kuerzel`; the regulations
// block decides from a course's marks whether `GK` or `LK` hours apply.
class Fach {
 public:
  // The hours come advanced course first, as in the record.
  Fach(std::string bezeichnung, std::string kuerzel, std::int32_t lk, std::int32_t gk);
  explicit Fach(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  friend bool operator==(const Fach&, const Fach&) = default;

  std::string Bezeichnung;
  std::string Kuerzel;
  std::int32_t GK = 0;
  std::int32_t LK = 0;
};

}  // namespace ziru
