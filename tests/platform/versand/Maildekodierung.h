// Maildekodierung: strict decoders of the encodings a mail carries, written apart from the
// program's encoders, for the tests and the fuzz target that read its mails back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ziru::test {

// RFC 2045: a Base64 body line holds at most 76 characters.
inline constexpr std::size_t kBase64ZeileMax = 76;

inline int Base64Wert(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict Base64 without line breaks: groups of four, "=" only as the padding of the last group,
// the bits that the padding leaves over zero. Nothing for any other text.
inline std::optional<std::string> Base64Dekodiert(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string aus;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool letzte = i + 4 == text.size();
    const int auffuellung = letzte ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (auffuellung == 1 && text[i + 2] == '=') return std::nullopt;
    std::uint32_t block = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const bool fuellzeichen = static_cast<int>(k) >= 4 - auffuellung;
      const int wert = fuellzeichen ? 0 : Base64Wert(text[i + k]);
      if (wert < 0) return std::nullopt;
      block = (block << 6) | static_cast<std::uint32_t>(wert);
    }
    if (auffuellung == 1 && (block & 0xFF) != 0) return std::nullopt;
    if (auffuellung == 2 && (block & 0xFFFF) != 0) return std::nullopt;
    aus += static_cast<char>(block >> 16);
    if (auffuellung < 2) aus += static_cast<char>((block >> 8) & 0xFF);
    if (auffuellung < 1) aus += static_cast<char>(block & 0xFF);
  }
  return aus;
}

// A Base64 body: lines of at most 76 characters, each ending with CR LF but the last, whose CR LF
// belongs to the boundary that follows.
inline std::optional<std::string> Base64KoerperDekodiert(std::string_view koerper) {
  std::string zeichen;
  std::size_t anfang = 0;
  while (anfang < koerper.size()) {
    std::size_t ende = koerper.find("\r\n", anfang);
    if (ende == std::string_view::npos) ende = koerper.size();
    if (ende - anfang > kBase64ZeileMax || ende == anfang) return std::nullopt;
    zeichen += koerper.substr(anfang, ende - anfang);
    anfang = ende == koerper.size() ? ende : ende + 2;
    if (anfang == koerper.size() && ende + 2 == anfang) return std::nullopt;  // a final empty line
  }
  return Base64Dekodiert(zeichen);
}

inline int Hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// RFC 2231 percent-encoding: "%" and two hex digits, or an attribute character taken as it is.
// Nothing for any other text.
inline std::optional<std::string> Prozentdekodiert(std::string_view text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      const int hoch = Hexwert(text[i + 1]);
      const int tief = Hexwert(text[i + 2]);
      if (hoch < 0 || tief < 0) return std::nullopt;
      aus += static_cast<char>(hoch * 16 + tief);
      i += 2;
    } else {
      const auto b = static_cast<unsigned char>(c);
      if (b <= ' ' || b >= 0x7F ||
          std::string_view("*'%()<>@,;:\\\"/[]?=").find(c) != std::string_view::npos)
        return std::nullopt;
      aus += c;
    }
  }
  return aus;
}

}  // namespace ziru::test
