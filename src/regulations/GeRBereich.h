// GeRBereich: one row of the language-level table of a rule-set version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// A language course matches the row when its subject is in Faecher, it ends exactly at Bis, it
// began no later than VonMin, and its grade passes or not as NoteOK says. No file holds these
// rows: the tables are filled only through their append operations.
class GeRBereich {
 public:
  // Faecher is a new set read from the record.
  explicit GeRBereich(Datenstrom& strom);
  // Keeps the set object it is given, shared with the caller; a null set becomes a new empty one,
  // since a row always holds a set.
  GeRBereich(std::shared_ptr<Menge> faecher, std::int32_t vonMin, std::int32_t bis, bool noteOK,
             std::string geR);

  void Speichern(Datenstrom& strom) const;
  // A row with a copy of Faecher: changing the copy's set leaves this row's set alone.
  std::unique_ptr<GeRBereich> Clone() const;

  // The subject codes of the languages that the row applies to.
  Menge& Faecher() { return *zFaecher; }
  const Menge& Faecher() const { return *zFaecher; }
  // The set object itself, as the five-value constructor shares it.
  std::shared_ptr<Menge> FaecherGeteilt() const { return zFaecher; }

  // The last class or half-year of the course, on the language-period scale.
  std::int32_t Bis = 0;
  // The latest start, on the same scale.
  std::int32_t VonMin = 0;
  // Several levels joined by "*" leave the choice to the pupil.
  std::string GeR;
  // The row applies to grades whose value is above 4 (true), or to the others (false).
  bool NoteOK = false;

 private:
  // Never null.
  std::shared_ptr<Menge> zFaecher;
};

}  // namespace ziru
