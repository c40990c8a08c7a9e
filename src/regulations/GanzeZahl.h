// GanzeZahl: the one place where a computed value is made a whole number.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ziru {

namespace detail {
inline std::int32_t Begrenzt(double wert) {
  if (std::isnan(wert)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (wert <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (wert >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(wert);
}
}  // namespace detail

// Truncated toward zero; NaN gives 0, infinities and values outside Int32 clamp to its limits.
inline std::int32_t GanzeZahl(double wert) {
  return detail::Begrenzt(std::trunc(wert));
}

// Rounded half away from zero, with the same handling of NaN and out-of-range values.
inline std::int32_t GerundeteZahl(double wert) {
  return detail::Begrenzt(std::round(wert));
}

}  // namespace ziru
