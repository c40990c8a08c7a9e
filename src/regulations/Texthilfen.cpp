// Texthilfen: trimming, numbers, UTF-8 code points, set texts and the name scrambler.
#include "regulations/Texthilfen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ziru::Texthilfen {

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

constexpr char32_t kErsatzzeichen = 0xFFFD;
constexpr char32_t kSurrogatAnfang = 0xD800;
constexpr char32_t kSurrogatEnde = 0xDFFF;
constexpr char32_t kCodeMax = 0x10FFFF;
constexpr std::int64_t kSurrogatAnzahl = kSurrogatEnde - kSurrogatAnfang + 1;
// Number of Unicode scalar values: the code space less the surrogates.
constexpr std::int64_t kSkalarAnzahl = kCodeMax + 1 - kSurrogatAnzahl;

bool IstSkalar(char32_t c) {
  return c <= kCodeMax && (c < kSurrogatAnfang || c > kSurrogatEnde);
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is invalid.
std::size_t DekodiereEines(std::string_view text, std::size_t i, char32_t& zeichen) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  std::size_t laenge;
  char32_t wert;
  if (b0 < 0x80) {
    zeichen = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    laenge = 2;
    wert = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    laenge = 3;
    wert = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    laenge = 4;
    wert = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + laenge > text.size()) return 0;
  for (std::size_t k = 1; k < laenge; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    wert = (wert << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are invalid.
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (wert < kMinimum[laenge] || !IstSkalar(wert)) return 0;
  zeichen = wert;
  return laenge;
}

void KodiereEines(char32_t c, std::string& aus) {
  if (!IstSkalar(c)) c = kErsatzzeichen;
  if (c < 0x80) {
    aus.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    aus.push_back(static_cast<char>(0xF0 | (c >> 18)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Scalar values as a gapless index 0 .. kSkalarAnzahl - 1 and back.
std::int64_t SkalarIndex(char32_t c) {
  return c < kSurrogatAnfang ? static_cast<std::int64_t>(c)
                             : static_cast<std::int64_t>(c) - kSurrogatAnzahl;
}

char32_t SkalarAusIndex(std::int64_t i) {
  return i < kSurrogatAnfang ? static_cast<char32_t>(i)
                             : static_cast<char32_t>(i + kSurrogatAnzahl);
}

std::string Verschieben(std::string_view text, std::int64_t richtung) {
  std::string aus;
  aus.reserve(text.size());
  std::int64_t verschiebung = kVerschleierungStart;
  for (char32_t c : NachUTF32(text)) {
    const std::int64_t index = SkalarIndex(c) + richtung * (verschiebung % kSkalarAnzahl);
    KodiereEines(SkalarAusIndex(((index % kSkalarAnzahl) + kSkalarAnzahl) % kSkalarAnzahl), aus);
    verschiebung += kVerschleierungSchritt;
  }
  return aus;
}

}  // namespace

std::string Getrimmt(std::string_view text) {
  return std::string(GetrimmteSicht(text));
}

std::string DezimalText(std::int64_t wert) {
  return std::to_string(wert);
}

double Zahlwert(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !IstZiffer(text[i])) return 0.0;
  while (i < text.size() && IstZiffer(text[i]))
    ++i;
  if (i + 1 < text.size() && text[i] == '.' && IstZiffer(text[i + 1])) {
    i += 2;
    while (i < text.size() && IstZiffer(text[i]))
      ++i;
  }
  // from_chars rounds correctly, so "0.7" is the same double as the literal 0.7; summing digit by
  // digit would be off in the last place.
  double wert = 0.0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + i, wert);
  static_cast<void>(ende);
  if (fehler == std::errc::result_out_of_range) {
    // Too large when the whole part holds a digit other than 0, else too small to tell from 0.
    const std::string_view zahl = text.substr(0, i);
    const std::string_view ganz = zahl.substr(0, zahl.find('.'));
    if (ganz.find_first_of("123456789") == std::string_view::npos) return 0.0;
    return zahl[0] == '-' ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
  }
  // "-0" is the number 0, not a negative zero that would print with its sign.
  return wert == 0.0 ? 0.0 : wert;
}

bool GueltigesUTF8(std::string_view text) {
  char32_t c;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = DekodiereEines(text, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::u32string NachUTF32(std::string_view text) {
  std::u32string aus;
  aus.reserve(text.size());
  char32_t c;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = DekodiereEines(text, i, c);
    if (n == 0) {
      aus.push_back(kErsatzzeichen);
      ++i;
    } else {
      aus.push_back(c);
      i += n;
    }
  }
  return aus;
}

std::string NachUTF8(std::u32string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (char32_t c : text)
    KodiereEines(c, aus);
  return aus;
}

std::size_t Zeichenanzahl(std::string_view text) {
  std::size_t anzahl = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++anzahl;
  }
  return anzahl;
}

std::string_view AufZeichengrenzeGekuerzt(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t ende = max_bytes;
  // Step back over continuation bytes to the start of the character that would be cut.
  while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80)
    --ende;
  return text.substr(0, ende);
}

std::string BoolZuText(bool wert) {
  return wert ? "1" : "0";
}

std::string OhneLeerzeichen(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (char c : text) {
    if (c != ' ') aus.push_back(c);
  }
  return aus;
}

std::string MengenTextNormieren(std::string_view text) {
  std::string s = Getrimmt(text);
  if (s.empty() || s.back() != ',') s.push_back(',');
  if (s.front() != ',') s.insert(s.begin(), ',');
  return OhneLeerzeichen(s);
}

std::string ZweiStellen(std::int64_t i) {
  return i > 9 ? DezimalText(i) : "0" + DezimalText(i);
}

std::string TextVerschleiern(std::string_view klartext) {
  return Verschieben(klartext, +1);
}

std::string TextEntschleiern(std::string_view gespeichert) {
  return Verschieben(gespeichert, -1);
}

}  // namespace ziru::Texthilfen
