// Datenstrom: little-endian fields, one-byte Booleans, bounded reads with a failed state.
#include "regulations/Datenstrom.h"

#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// Casting to the unsigned type makes the shift defined for negative values; bytes go out least
// significant first, so the Int16 value 0x1234 appends 0x34 and then 0x12.
template <typename T>
void SchreibeLE(std::string& daten, T wert) {
  auto u = static_cast<std::make_unsigned_t<T>>(wert);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    daten.push_back(static_cast<char>(u & 0xFF));
    u = static_cast<decltype(u)>(u >> 8);
  }
}

// Builds the value from the last byte back to the first, so the bytes 0x34, 0x12 give 0x1234
// again; the cast back to T restores the sign.
template <typename T>
T LiesLE(const unsigned char* p) {
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = sizeof(T); i > 0; --i) {
    u = static_cast<decltype(u)>((u << 8) | p[i - 1]);
  }
  return static_cast<T>(u);
}

}  // namespace

void Datenstrom::SchreibeInt8(std::int8_t wert) {
  SchreibeLE(zDaten, wert);
}
void Datenstrom::SchreibeInt16(std::int16_t wert) {
  SchreibeLE(zDaten, wert);
}
void Datenstrom::SchreibeInt32(std::int32_t wert) {
  SchreibeLE(zDaten, wert);
}
void Datenstrom::SchreibeBoolean(bool wert) {
  zDaten.push_back(wert ? '\1' : '\0');
}

void Datenstrom::SchreibeKurztext(std::string_view text) {
  const std::string_view passend = Texthilfen::AufZeichengrenzeGekuerzt(text, kKurztextMax);
  // The cut to kKurztextMax keeps the length within one unsigned byte, so the length byte always
  // matches the bytes after it.
  zDaten.push_back(static_cast<char>(static_cast<unsigned char>(passend.size())));
  zDaten.append(passend);
}

void Datenstrom::SchreibeLangtext(std::string_view text) {
  const std::string_view passend = Texthilfen::AufZeichengrenzeGekuerzt(text, kLangtextMax);
  // A count of at most 32767 stays positive as Int16; LiesLangtext treats a negative count as a
  // failed stream.
  SchreibeInt16(static_cast<std::int16_t>(passend.size()));
  zDaten.append(passend);
}

void Datenstrom::SchreibeBytes(std::string_view bytes) {
  zDaten.append(bytes);
}

const unsigned char* Datenstrom::Nimm(std::size_t n) {
  // Once failed, every take returns nullptr and leaves the position unchanged, even when enough
  // bytes remain.
  if (zFehler || n > Rest()) {
    zFehler = true;
    return nullptr;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(zDaten.data() + zPosition);
  zPosition += n;
  return p;
}

std::int8_t Datenstrom::LiesInt8() {
  const auto* p = Nimm(1);
  return p ? LiesLE<std::int8_t>(p) : 0;
}

std::int16_t Datenstrom::LiesInt16() {
  const auto* p = Nimm(2);
  return p ? LiesLE<std::int16_t>(p) : 0;
}

std::int32_t Datenstrom::LiesInt32() {
  const auto* p = Nimm(4);
  return p ? LiesLE<std::int32_t>(p) : 0;
}

bool Datenstrom::LiesBoolean() {
  const auto* p = Nimm(1);
  return p && *p != 0;
}

std::string Datenstrom::LiesText(std::size_t n) {
  const auto* p = Nimm(n);
  if (!p) return {};
  std::string text(reinterpret_cast<const char*>(p), n);
  // The bytes are already consumed when the check fails, so the position is past them in the
  // failed state.
  if (!Texthilfen::GueltigesUTF8(text)) {
    zFehler = true;
    return {};
  }
  return text;
}

std::string Datenstrom::LiesKurztext() {
  const auto* p = Nimm(1);
  // The length byte is read unsigned, so a Kurztext is 0 to 255 bytes long.
  return p ? LiesText(*p) : std::string{};
}

std::string Datenstrom::LiesLangtext() {
  const std::int16_t n = LiesInt16();
  if (n < 0) {
    zFehler = true;
    return {};
  }
  return LiesText(static_cast<std::size_t>(n));
}

void Farbe::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(Rot);
  strom.SchreibeInt16(Gruen);
  strom.SchreibeInt16(Blau);
}

Farbe Farbe::Lesen(Datenstrom& strom) {
  Farbe f;
  f.Rot = strom.LiesInt16();
  f.Gruen = strom.LiesInt16();
  f.Blau = strom.LiesInt16();
  return f;
}

}  // namespace ziru
