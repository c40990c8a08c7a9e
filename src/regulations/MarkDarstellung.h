// MarkDarstellung: the display style of one mark number, and its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "regulations/Darstellung.h"
#include "regulations/Datenstrom.h"

namespace ziru {

// A style says separately whether it takes part in subject cells and in course cells and which
// character each shows; the type flags and the colour serve both kinds of cell.
class MarkDarstellung {
 public:
  // All other flags false, both characters empty, the colour white.
  MarkDarstellung(std::int32_t id, std::string bezeichnung, bool fachMarkierung);
  MarkDarstellung(std::int32_t id, std::string bezeichnung);
  explicit MarkDarstellung(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;
  // A copy in every field that shares nothing with this style.
  std::unique_ptr<MarkDarstellung> Clone() const;

  // One step of merging a mark set into a cell: when the style takes part in course cells
  // (subject cells), its colour, its character and each type flag it sets go into d; a flag it
  // lacks leaves d's flag as it is. The regulations block calls these in ascending mark order.
  void AufKurszelleAnwenden(Darstellung& d) const;
  void AufFachzelleAnwenden(Darstellung& d) const;

  friend bool operator==(const MarkDarstellung&, const MarkDarstellung&) = default;

  bool FachDarstellen = false;
  bool KurseDarstellen = false;
  bool FachZeichenAnzeigen = false;
  std::string FachZeichen;
  bool KursZeichenAnzeigen = false;
  std::string KursZeichen;
  bool fett = false;
  bool kursiv = false;
  bool geklammert = false;
  bool unterstrichen = false;
  bool FarbeAnzeigen = false;
  ziru::Farbe Farbe = kWeiss;
  std::int32_t ID = 0;
  std::string Bezeichnung;
  // Kept with the style; no rule consults it.
  bool FachMarkierung = false;

 private:
  void Anwenden(Darstellung& d, bool zeichenAnzeigen, const std::string& zeichen) const;
};

}  // namespace ziru
