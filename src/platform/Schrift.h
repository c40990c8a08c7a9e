// Schrift: a font as the design tables name it, and the one family every name resolves to.
#pragma once

#include <string>
#include <string_view>

namespace ziru::plattform {

// Sizes are pixels, so a window looks the same on every screen. The names of the design data
// ("Arial", "System", "SmallSystem") all resolve to one metric-compatible family that ships
// with the program's packages; a size of 0 takes the named font's default size.
struct Schrift {
  std::string_view Name = "System";
  double Groesse = 0;
  bool Fett = false;
  bool Kursiv = false;
  bool Unterstrichen = false;
};

// The application font: every control and every drawing context starts with it.
inline constexpr std::string_view kAnwendungsschrift = "Liberation Sans";
// Default pixel sizes of "System" (and of any other name) and of "SmallSystem".
inline constexpr double kSystemgroesse = 13;
inline constexpr double kKleineSystemgroesse = 11;

// The family a design name stands for.
std::string Familie(std::string_view name);
// The pixel size of a font of that name and design size.
double Pixelgroesse(std::string_view name, double groesse);

}  // namespace ziru::plattform
