// Menge: the system's one set type, an ordered set of texts held as its Mengentext.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ziru {

class Datenstrom;

// The Mengentext is a comma, then each element followed by a comma (",D,M,3,"); the empty set is
// ",". Elements keep the order in which they were added; integers stand as their decimal text.
// Matching is byte-exact on whole elements.
//
// The integer overloads take only integral types that are not character types, so that a `char`
// argument is a compile error instead of a silent call with its code.
template <typename T>
concept MengenZahl =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
    !std::same_as<T, signed char> && !std::same_as<T, unsigned char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

class Menge {
 public:
  Menge() = default;
  // Reads a Menge record: a Langtext holding the Mengentext, normalised.
  explicit Menge(Datenstrom& strom);
  // A set from a text, as Setzen makes it (for tests and literals).
  static Menge Aus(std::string_view text);

  void Einfuegen(std::string_view s);
  bool Enthalten(std::string_view s) const;
  Menge Clone() const { return *this; }
  std::int32_t Anzahl() const;
  void Setzen(std::string_view s);
  const std::string& Ausgeben() const { return zElemente; }
  // Element i counted from 1; the empty text outside 1 to Anzahl().
  std::string Element(std::int32_t i) const;
  bool Leer() const { return zElemente == ","; }
  void Entnehmen(std::string_view s);
  void MengeEntnehmen(const Menge& m);
  void Schnitt(const Menge& m);
  void MengeEinfuegen(const Menge& m);
  void Leeren() { zElemente = ","; }

  template <MengenZahl T>
  void Einfuegen(T i) {
    EinfuegenZahl(static_cast<std::int64_t>(i));
  }
  template <MengenZahl T>
  bool Enthalten(T i) const {
    return EnthaltenZahl(static_cast<std::int64_t>(i));
  }
  template <MengenZahl T>
  void Entnehmen(T i) {
    EntnehmenZahl(static_cast<std::int64_t>(i));
  }
  // Texts given as string literals or std::string go to the text overloads.
  void Einfuegen(const char* s) { Einfuegen(std::string_view(s)); }
  bool Enthalten(const char* s) const { return Enthalten(std::string_view(s)); }
  void Entnehmen(const char* s) { Entnehmen(std::string_view(s)); }
  void Einfuegen(const std::string& s) { Einfuegen(std::string_view(s)); }
  bool Enthalten(const std::string& s) const { return Enthalten(std::string_view(s)); }
  void Entnehmen(const std::string& s) { Entnehmen(std::string_view(s)); }
  // A char is neither a text nor a number here.
  void Einfuegen(char) = delete;
  bool Enthalten(char) const = delete;
  void Entnehmen(char) = delete;

  void Speichern(Datenstrom& strom) const;

  friend bool operator==(const Menge&, const Menge&) = default;

 private:
  void EinfuegenZahl(std::int64_t i);
  bool EnthaltenZahl(std::int64_t i) const;
  void EntnehmenZahl(std::int64_t i);

  std::string zElemente = ",";
};

// Set relations on two sets that change neither.
namespace Mengenlehre {
// The elements of a that b holds, in a's order, without duplicates.
Menge Schnittmenge(const Menge& a, const Menge& b);
bool Teilmenge(const Menge& a, const Menge& b);
bool MengenGleich(const Menge& a, const Menge& b);
bool Disjunkt(const Menge& a, const Menge& b);
}  // namespace Mengenlehre

}  // namespace ziru
