// Datenstrom: the binary stream that every record is written to and read from.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace ziru {

// A byte buffer with a read position. Writing appends; reading is bounded.
//
// Integers are little-endian; a Boolean is one byte, written as 0 or 1 and read as true when not 0.
// A read past the end of the data, a negative text length or a text that is not valid UTF-8 puts
// the stream into its failed state: that read yields 0, false or the empty text, and every later
// read does the same and consumes nothing. Readers of records check `Fehlerhaft()` once at the end;
// nothing read from a failed stream may be used.
class Datenstrom {
 public:
  static constexpr std::size_t kKurztextMax = 255;
  static constexpr std::size_t kLangtextMax = 32767;
  // The Int16 upper bound of a Satzliste reaches 32767, so a list holds at most 32768 records.
  static constexpr std::size_t kSatzlisteMax = 32768;

  Datenstrom() = default;
  explicit Datenstrom(std::string daten) : zDaten(std::move(daten)) {}

  // Writing
  void SchreibeInt8(std::int8_t wert);
  void SchreibeInt16(std::int16_t wert);
  void SchreibeInt32(std::int32_t wert);
  void SchreibeBoolean(bool wert);
  // One length byte, then the bytes; a longer text is cut at a code-point boundary.
  void SchreibeKurztext(std::string_view text);
  // An Int16 byte count, then the bytes; a longer text is cut at a code-point boundary.
  void SchreibeLangtext(std::string_view text);
  void SchreibeBytes(std::string_view bytes);

  // Reading
  std::int8_t LiesInt8();
  std::int16_t LiesInt16();
  std::int32_t LiesInt32();
  bool LiesBoolean();
  std::string LiesKurztext();
  std::string LiesLangtext();
  // n bytes declared UTF-8: the stream fails when they are not valid UTF-8.
  std::string LiesText(std::size_t n);

  // Marks the stream failed from outside, for a reader that finds its data inconsistent.
  void Fehlschlagen() { zFehler = true; }
  bool Fehlerhaft() const { return zFehler; }
  bool AmEnde() const { return zPosition >= zDaten.size(); }
  std::size_t Position() const { return zPosition; }
  std::size_t Rest() const { return zDaten.size() - zPosition; }
  const std::string& Daten() const { return zDaten; }

 private:
  // Takes n bytes from the read position; nullptr (and the failed state) when fewer are left.
  const unsigned char* Nimm(std::size_t n);

  std::string zDaten;
  std::size_t zPosition = 0;
  bool zFehler = false;
};

// A colour of the display styles: three Int16 components, red, green, blue.
struct Farbe {
  std::int16_t Rot = 0;
  std::int16_t Gruen = 0;
  std::int16_t Blau = 0;

  friend bool operator==(const Farbe&, const Farbe&) = default;

  void Speichern(Datenstrom& strom) const;
  static Farbe Lesen(Datenstrom& strom);
};

// Satzliste: an Int16 upper bound (-1 when empty), then that many plus one records.
// `schreibe(element)` writes one element's record. Elements past kSatzlisteMax are left out: the
// Int16 bound cannot count them, and a bound that disagrees with the records after it would make
// the whole file unreadable.
template <typename Liste, typename Schreiber>
void SatzlisteSchreiben(Datenstrom& strom, const Liste& liste, Schreiber schreibe) {
  const std::size_t anzahl =
      std::min(static_cast<std::size_t>(std::size(liste)), Datenstrom::kSatzlisteMax);
  strom.SchreibeInt16(static_cast<std::int16_t>(static_cast<std::int32_t>(anzahl) - 1));
  std::size_t geschrieben = 0;
  for (const auto& element : liste) {
    if (geschrieben++ == anzahl) break;
    schreibe(element);
  }
}

// Reads the upper bound and calls `lies()` once per element, each of which reads one record and
// appends it through the owner's append operation. A negative bound gives no element; reading
// stops as soon as the stream has failed.
template <typename Leser>
void SatzlisteLesen(Datenstrom& strom, Leser lies) {
  const std::int32_t obergrenze = strom.LiesInt16();
  for (std::int32_t i = 0; i <= obergrenze && !strom.Fehlerhaft(); ++i)
    lies();
}

// Lists that store a count instead of an upper bound: an Int16 count, then that many records.
template <typename Leser>
void ZaehllisteLesen(Datenstrom& strom, Leser lies) {
  const std::int32_t anzahl = strom.LiesInt16();
  for (std::int32_t i = 0; i < anzahl && !strom.Fehlerhaft(); ++i)
    lies();
}

}  // namespace ziru
