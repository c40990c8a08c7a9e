// Wahldatei: the one name of a pupil's choice file, used by every text, dialog and mail that names
// it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ziru {

class Basisdaten;

inline constexpr std::string_view kWahldateiAnfang = "ZIRUZurad ";
inline constexpr std::string_view kWahldateiEndung = ".tvw";
// File systems take names of at most 255 bytes.
inline constexpr std::size_t kDateinameMaxBytes = 255;

// "ZIRUZurad " + family name + "," + first name + ".tvw", from the names as given (already
// written without umlauts). Characters that a file name must not hold (/ \ : * ? " < > |, NUL and
// every control character) become "_", and the names are shortened at character boundaries so
// that the whole name stays within kDateinameMaxBytes: a name that fits its half of the room
// leaves the rest to the other one.
std::string WahldateiName(std::string_view name, std::string_view vorname);
// The same for the pupil, from NameKorrigiert and VornameKorrigiert.
std::string WahldateiName(const Basisdaten& basis);

}  // namespace ziru
