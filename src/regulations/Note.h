// Note: one grade of a grade system, and its record.
#pragma once

#include <cstdint>
#include <string>

namespace ziru {

class Datenstrom;

// A course holds its grade as the `Kuerzel`; a negative `Wert` is a grade without points.
class Note {
 public:
  Note() = default;
  explicit Note(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  friend bool operator==(const Note&, const Note&) = default;

  std::string Kuerzel;
  std::string Bezeichnung;
  std::int32_t Wert = 0;
};

}  // namespace ziru
