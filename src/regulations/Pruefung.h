// Pruefung: one check statement of a check list, with its number and its message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ziru {

class Datenstrom;

// A statement is one line of the rule language. Its number is the check-list number times 100
// plus its 1-based position in the list as stored; nothing here assigns or renumbers it. The
// message's first two characters are a prefix that the message area does not show: "W" first
// makes it a warning, ">" a built-in message, anything else an error.
class Pruefung {
 public:
  explicit Pruefung(std::int32_t id);
  explicit Pruefung(Datenstrom& strom);

  std::unique_ptr<Pruefung> Clone() const;
  void Speichern(Datenstrom& strom) const;

  std::string Pruefbedingung;
  // 0 for the statements that a check program makes up.
  std::int32_t ID = 0;
  std::string Fehlermeldung;
};

}  // namespace ziru
