// Notenbereich: one row of a grade table, the grade given from a lowest point total on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ziru {

class Datenstrom;

// No file holds these rows: a rule-set version's tables are filled only through their append
// operations. The record exists for the row type's own sake.
class Notenbereich {
 public:
  explicit Notenbereich(Datenstrom& strom);
  Notenbereich(std::string note, std::int32_t untereGrenze, std::int32_t obereGrenze);

  void Speichern(Datenstrom& strom) const;
  std::unique_ptr<Notenbereich> Clone() const;

  std::string Note;
  // The grade lookups compare only this bound.
  std::int32_t UntereGrenze = 0;
  // Used only in the text of the range.
  std::int32_t ObereGrenze = 0;
};

}  // namespace ziru
