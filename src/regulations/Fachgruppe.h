// Fachgruppe: a numbered, named set of subject codes of a rule-set version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// The subject codes need not exist in the catalogue; nothing here checks them.
class Fachgruppe {
 public:
  // A group with a new empty set and an empty name.
  explicit Fachgruppe(std::int32_t id);
  explicit Fachgruppe(Datenstrom& strom);

  // An independent copy: changing its set leaves this group's set alone.
  std::unique_ptr<Fachgruppe> Clone() const;
  void Speichern(Datenstrom& strom) const;

  // The subject codes, in the order stored.
  Menge& Faecher() { return *zFaecher; }
  const Menge& Faecher() const { return *zFaecher; }
  // The set object itself: a rule-set version hands it on as one of its reserved subject sets,
  // shared and not copied, so that a change to the group's set shows there at once.
  std::shared_ptr<Menge> FaecherGeteilt() const { return zFaecher; }

  std::int32_t ID = 0;
  std::string Bezeichnung;

 private:
  // Never null.
  std::shared_ptr<Menge> zFaecher;
};

}  // namespace ziru
