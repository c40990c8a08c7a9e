// Berechnung: a numbered, named formula of a rule-set version, held as rule-language text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ziru {

class Datenstrom;

// The text is evaluated only by its users (course statistics, Abitur figures), which fetch
// formulas by fixed numbers; nothing here interprets it.
class Berechnung {
 public:
  explicit Berechnung(Datenstrom& strom);
  Berechnung(std::int32_t id, std::string bezeichnung, std::string formel);

  void Speichern(Datenstrom& strom) const;
  std::unique_ptr<Berechnung> Clone() const;

  std::int32_t ID = 0;
  std::string Bezeichnung;
  std::string Formel;
};

}  // namespace ziru
