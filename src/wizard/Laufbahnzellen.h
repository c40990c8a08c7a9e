// Laufbahnzellen: what a subject cell and a course cell of the career show in the display styles
// of their marks, and how the screen's lists paint them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Farbe.h"
#include "regulations/Darstellung.h"

namespace ziru {

namespace plattform {
class Grafik;
}

class FachDaten;

// The subject cell: the style merged from the subject's own marks, its code and its name (empty
// for a code the regulations do not know). The style's brackets play no part in it.
struct Fachzelle {
  Darstellung Stil;
  std::string Kuerzel;
  std::string Name;
};
Fachzelle FachzelleVon(const FachDaten& fach);

// A course cell: the style merged from the course's marks and its text, the style's character,
// in brackets when the style asks for them ("()" for an empty character). Nothing for a course
// that is not taken, and for a half-year in which the subject has no course.
struct Kurszelle {
  Darstellung Stil;
  std::string Text;
};
std::optional<Kurszelle> KurszelleVon(const FachDaten& fach, std::int32_t halbjahr);

// A style's fill colour as the drawing context takes it; components outside 0 to 255 are held
// to that range.
plattform::Farbe Zellfarbe(const Darstellung& stil);

// The screen's cells, drawn into the cell's own context at the lists' fixed places: the subject
// cell filled in its colour, the character at x 5 in plain type, code and name at x 20 and 55 in
// the style's type, all on baseline 14 and black; the course cell filled and its text at x 10.
// Printing draws the same cells at its own places from FachzelleVon and KurszelleVon.
void FachzelleMalen(plattform::Grafik& g, const FachDaten& fach);
void KurszelleMalen(plattform::Grafik& g, const FachDaten& fach, std::int32_t halbjahr);

}  // namespace ziru
