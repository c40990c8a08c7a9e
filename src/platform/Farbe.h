// Farbe: a 24-bit RGB colour as the windows and the drawing context take it, written &hRRGGBB.
#pragma once

#include <cstdint>

namespace ziru::plattform {

struct Farbe {
  std::uint8_t Rot = 0;
  std::uint8_t Gruen = 0;
  std::uint8_t Blau = 0;

  // From the value written &hRRGGBB.
  static constexpr Farbe Hex(std::uint32_t rrggbb) {
    return Farbe{static_cast<std::uint8_t>((rrggbb >> 16) & 0xFF),
                 static_cast<std::uint8_t>((rrggbb >> 8) & 0xFF),
                 static_cast<std::uint8_t>(rrggbb & 0xFF)};
  }
  constexpr std::uint32_t AlsHex() const {
    return (std::uint32_t{Rot} << 16) | (std::uint32_t{Gruen} << 8) | std::uint32_t{Blau};
  }
  friend constexpr bool operator==(const Farbe&, const Farbe&) = default;
};

inline constexpr Farbe kSchwarz = Farbe::Hex(0x000000);
inline constexpr Farbe kWeiss = Farbe::Hex(0xFFFFFF);

}  // namespace ziru::plattform
