// Markierung: the mark record and the mark's own membership tests.
#include "regulations/Markierung.h"

#include "regulations/Datenstrom.h"

namespace ziru {

std::unique_ptr<Markierung> Markierung::Clone() const {
  // Menge has value semantics, so the copy's sets are its own.
  return std::make_unique<Markierung>(*this);
}

bool Markierung::Blockiert(const Menge& m) const {
  return !Mengenlehre::Disjunkt(m, Blockade);
}

bool Markierung::FachMoeglich(std::string_view kuerzel) const {
  return Faecher.Enthalten(kuerzel);
}

bool Markierung::HalbjahrMoeglich(std::int32_t halbjahr) const {
  return Halbjahre.Enthalten(halbjahr);
}

// Mark record; the flags in reverse order, Folge before Blockade and loesch before Ueber:
//    1 ID              Int16 (the low 16 bits)
//    2 Bezeichnung     Kurztext
//    3 FachMarkierung  Boolean
//    4 manuell         Boolean
//    5 Sichtbar        Boolean
//    6 Faecher         Menge record
//    7 Halbjahre       Menge record
//    8 Folge           Menge record
//    9 Blockade        Menge record
//   10 loesch          Menge record
//   11 Ueber           Menge record
void Markierung::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeBoolean(FachMarkierung);
  strom.SchreibeBoolean(manuell);
  strom.SchreibeBoolean(Sichtbar);
  Faecher.Speichern(strom);
  Halbjahre.Speichern(strom);
  Folge.Speichern(strom);
  Blockade.Speichern(strom);
  loesch.Speichern(strom);
  Ueber.Speichern(strom);
}

Markierung::Markierung(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  FachMarkierung = strom.LiesBoolean();
  manuell = strom.LiesBoolean();
  Sichtbar = strom.LiesBoolean();
  Faecher = Menge(strom);
  Halbjahre = Menge(strom);
  Folge = Menge(strom);
  Blockade = Menge(strom);
  loesch = Menge(strom);
  Ueber = Menge(strom);
}

}  // namespace ziru
