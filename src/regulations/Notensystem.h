// Notensystem: a numbered, named, ordered list of grades, and its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Note.h"

namespace ziru {

class Datenstrom;

// The grades are shared: the regulations block's own grade list holds the very `Note` objects of
// its first grade system, so they are held by std::shared_ptr.
class Notensystem {
 public:
  Notensystem(std::int32_t id, std::string bezeichnung);
  explicit Notensystem(Datenstrom& strom);

  // A copy would share the grades with its source; nothing needs one.
  Notensystem(const Notensystem&) = delete;
  Notensystem& operator=(const Notensystem&) = delete;
  Notensystem(Notensystem&&) = default;
  Notensystem& operator=(Notensystem&&) = default;

  // Appends after the last grade; no object is not appended, so every index holds a grade.
  void NoteAnfuegen(std::shared_ptr<Note> n);
  // The highest index, -1 for an empty system.
  std::int32_t NotenMax() const;
  // The grade at i itself; no object outside 0 to NotenMax().
  std::shared_ptr<Note> NoteZeigen(std::int32_t i) const;
  // Removes the grade at i; the later ones move up. Nothing happens outside 0 to NotenMax().
  void NoteLoeschen(std::int32_t i);
  // Takes the grade at von out and inserts it at nach of the shortened list. Nothing happens when
  // von is outside 0 to NotenMax() or nach outside 0 to NotenMax() (the shortened list's end).
  void NoteVerschieben(std::int32_t von, std::int32_t nach);
  // Whether some grade's Kuerzel equals s.
  bool NoteDoppelt(std::string_view s) const;

  void Speichern(Datenstrom& strom) const;

  std::int32_t ID = 0;
  std::string Bezeichnung;

 private:
  std::vector<std::shared_ptr<Note>> zNote;
};

}  // namespace ziru
