// Adresspruefung: plain mail addresses and host names.
#include "platform/versand/Adresspruefung.h"

#include <algorithm>

namespace ziru {

namespace {

// Characters that would make the address a list, a display name or a quoted or routed form; any
// one of them refuses the whole address.
constexpr std::string_view kAdressSonderzeichen = "<>,;:\"()[]\\";
constexpr std::size_t kServernameMaxLaenge = 253;

bool IstBuchstabeOderZiffer(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IstEinfacheMailAdresse(std::string_view adresse) {
  if (adresse.empty() || adresse.size() > kAdresseMaxLaenge) return false;
  const bool nurSichtbaresAscii = std::all_of(adresse.begin(), adresse.end(), [](char c) {
    return c > ' ' && c < 0x7F && kAdressSonderzeichen.find(c) == std::string_view::npos;
  });
  if (!nurSichtbaresAscii) return false;
  // With "a@b" the '@' is at 1, so it is not first, 1 + 1 < 3 leaves a domain, and no second '@'
  // follows; "a@" fails because nothing stands after it.
  const std::size_t at = adresse.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < adresse.size() &&
         adresse.find('@', at + 1) == std::string_view::npos;
}

bool IstServername(std::string_view name) {
  if (name.empty() || name.size() > kServernameMaxLaenge) return false;
  // Only the first character is tested for '.' or '-'; later ones may be either.
  if (name.front() == '.' || name.front() == '-') return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return IstBuchstabeOderZiffer(c) || c == '.' || c == '-'; });
}

}  // namespace ziru
