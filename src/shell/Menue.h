// Menue: the menu bar "Ablage" that every window with a menu bar shows.
#pragma once

#include <string_view>

namespace ziru {

// The item names by which handlers are bound.
inline constexpr std::string_view kAblageUeberTALVO = "AblageUeberTALVO";
inline constexpr std::string_view kAblageDrucken = "AblageDrucken";
inline constexpr std::string_view kAblageBeenden = "AblageBeenden";

// The application's one menu bar: the menu "Ablage" with "Über TALVO lite..." (Ctrl+I, the
// preferences kind), "Drucken" (Ctrl+P), a separator and "Beenden" (Ctrl+Q, the quit kind).
class Menue {
 public:
  Menue();
  // Builds the menu; the constructor runs it.
  void Untitled0();
};

// The menu bar, made and installed on first use and kept for the whole run.
Menue& MenueInstanz();

}  // namespace ziru
