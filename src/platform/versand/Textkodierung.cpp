// Textkodierung: control-character removal, HTML escaping, percent-encoding and Base64.
#include "platform/versand/Textkodierung.h"

#include <cstddef>
#include <cstdint>

#include "regulations/Texthilfen.h"

namespace ziru::Textkodierung {

namespace {

bool IstSteuerzeichen(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IstUnreserviert(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

constexpr std::string_view kHexZiffern = "0123456789ABCDEF";
constexpr std::string_view kBase64Zeichen =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// RFC 2045 limits an encoded body line to 76 characters.
constexpr std::size_t kBase64Zeilenlaenge = 76;

}  // namespace

// Decoding to UTF-32 first lets a C1 control, which is two bytes in UTF-8, be removed as one whole
// character instead of leaving a stray byte behind.
std::string OhneSteuerzeichen(std::string_view text) {
  std::u32string zeichen = Texthilfen::NachUTF32(text);
  std::erase_if(zeichen, IstSteuerzeichen);
  return Texthilfen::NachUTF8(zeichen);
}

std::string HtmlMaskiert(std::string_view text) {
  std::string aus;
  // A byte-wise walk is enough because the five escaped characters are ASCII, and ASCII bytes
  // never occur inside a multi-byte UTF-8 sequence.
  for (char c : OhneSteuerzeichen(text)) {
    switch (c) {
      case '&':
        aus += "&amp;";
        break;
      case '<':
        aus += "&lt;";
        break;
      case '>':
        aus += "&gt;";
        break;
      case '"':
        aus += "&quot;";
        break;
      case '\'':
        aus += "&#39;";
        break;
      default:
        aus += c;
        break;
    }
  }
  return aus;
}

std::string Prozentkodiert(std::string_view text, std::string_view auchErlaubt) {
  std::string aus;
  for (char c : text) {
    if (IstUnreserviert(c) || auchErlaubt.find(c) != std::string_view::npos) {
      aus += c;
    } else {
      // The cast keeps bytes above 0x7F from going negative before the shifts, so 0xC3 indexes "C"
      // and "3" and gives "%C3".
      const auto b = static_cast<unsigned char>(c);
      aus += '%';
      aus += kHexZiffern[b >> 4];
      aus += kHexZiffern[b & 0x0F];
    }
  }
  return aus;
}

std::string Base64(std::string_view bytes, bool zeilen) {
  std::string aus;
  std::size_t zeile = 0;
  // Counts the characters on the current line; at the 76th it adds CR LF and starts a new count,
  // so no line is longer than 76.
  auto anfuegen = [&](char c) {
    aus += c;
    if (zeilen && ++zeile == kBase64Zeilenlaenge) {
      aus += "\r\n";
      zeile = 0;
    }
  };
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // rest is the number of bytes left from i; for "ab", rest is 2 and block is 0x616200, which
    // gives "YWI=" with one padding character.
    const std::size_t rest = bytes.size() - i;
    std::uint32_t block = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest > 1) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (rest > 2) block |= static_cast<unsigned char>(bytes[i + 2]);
    anfuegen(kBase64Zeichen[(block >> 18) & 0x3F]);
    anfuegen(kBase64Zeichen[(block >> 12) & 0x3F]);
    anfuegen(rest > 1 ? kBase64Zeichen[(block >> 6) & 0x3F] : '=');
    anfuegen(rest > 2 ? kBase64Zeichen[block & 0x3F] : '=');
  }
  // Adds CR LF only after a partial line; a full line already got one from anfuegen, and empty
  // input stays empty.
  if (zeilen && zeile > 0) aus += "\r\n";
  return aus;
}

}  // namespace ziru::Textkodierung
