// Adresspruefung: the checks that an address or a host name is one plain value and nothing more.
#pragma once

#include <cstddef>
#include <string_view>

namespace ziru {

// The longest address that SMTP carries (RFC 5321: 254 characters in a path).
inline constexpr std::size_t kAdresseMaxLaenge = 254;

// One plain address "lokal@domain": exactly one "@" with text on both sides, printable ASCII
// only, and none of white space, control characters or the characters that would make it a list,
// a display name, a quoted or routed form ( <>,;:"()[]\ ). Anything else could add recipients or
// header lines, so it is refused whole.
bool IstEinfacheMailAdresse(std::string_view adresse);

// A host name or IPv4 address: letters, digits, "." and "-", not starting with "." or "-", at
// most 253 characters. Nothing that could change the server URL (no "/", "@", ":" or "?").
bool IstServername(std::string_view name);

}  // namespace ziru
