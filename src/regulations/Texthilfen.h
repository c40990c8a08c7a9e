// Texthilfen: the text conventions of the records and rule texts, and the name scrambler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ziru::Texthilfen {

// --- Text conventions -------------------------------------------------------------------------

// The ASCII white space that trimming removes: blank, tab, LF, VT, FF, CR.
inline bool IstLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Without the ASCII white space at both ends, as a view into the text; a no-break space stays.
// Inline, since every set lookup trims its argument.
inline std::string_view GetrimmteSicht(std::string_view text) {
  std::size_t anfang = 0;
  std::size_t ende = text.size();
  while (anfang < ende && IstLeerraum(text[anfang]))
    ++anfang;
  while (ende > anfang && IstLeerraum(text[ende - 1]))
    --ende;
  return text.substr(anfang, ende - anfang);
}

// The same as a text of its own.
std::string Getrimmt(std::string_view text);

// The decimal text of an integer: "-" for negatives, no leading zeros, no blanks.
std::string DezimalText(std::int64_t wert);

// The number value of a text: an optional minus sign, digits, optionally "." and digits, read up
// to the first character that cannot continue it; 0 when the text does not begin with a number.
// A blank, a plus sign or an exponent ends the number. A whole part too large for a double gives
// ±infinity.
double Zahlwert(std::string_view text);

// Equal texts compare byte-exact: letter case counts.
inline bool GleicheTexte(std::string_view a, std::string_view b) {
  return a == b;
}

// --- Code points ------------------------------------------------------------------------------

bool GueltigesUTF8(std::string_view text);
// Decodes UTF-8; an invalid byte becomes U+FFFD so that every text has a code-point form.
std::u32string NachUTF32(std::string_view text);
// Encodes code points; a value that is no Unicode scalar value becomes U+FFFD.
std::string NachUTF8(std::u32string_view text);
// The number of characters (code points) of a UTF-8 text.
std::size_t Zeichenanzahl(std::string_view text);
// The longest prefix of at most `max_bytes` bytes that ends on a code-point boundary.
std::string_view AufZeichengrenzeGekuerzt(std::string_view text, std::size_t max_bytes);

// --- Module functions -------------------------------------------------------------------------

// "1" for true, "0" for false.
std::string BoolZuText(bool wert);
// Any text made a Mengentext: trimmed, framed by commas, every blank removed.
std::string MengenTextNormieren(std::string_view text);
// Every blank (the space character) removed; other white space stays.
std::string OhneLeerzeichen(std::string_view text);
// Every text is UTF-8 already: the argument unchanged.
inline std::string AlsUTF8(std::string_view text) {
  return std::string(text);
}
// The decimal text of i, with a leading "0" when i is 9 or less.
std::string ZweiStellen(std::int64_t i);

// The stored names and the mail address are scrambled, not protected: each character is moved
// forward by a shift that starts at kVerschleierungStart and grows by kVerschleierungSchritt per
// character, over the Unicode scalar values (the surrogates skipped, wrapping past U+10FFFF), so
// every valid text maps to a valid text of the same number of characters and back.
inline constexpr std::int32_t kVerschleierungStart = 7;
inline constexpr std::int32_t kVerschleierungSchritt = 3;
std::string TextVerschleiern(std::string_view klartext);
std::string TextEntschleiern(std::string_view gespeichert);

}  // namespace ziru::Texthilfen
