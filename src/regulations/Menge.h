// Menge: the system's one set type, an ordered set of texts held as its Mengentext.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

class Datenstrom;
class Menge;

// Set relations on two sets that change neither.
namespace Mengenlehre {
// The elements of a that b holds, in a's order, without duplicates.
Menge Schnittmenge(const Menge& a, const Menge& b);
bool Teilmenge(const Menge& a, const Menge& b);
bool MengenGleich(const Menge& a, const Menge& b);
bool Disjunkt(const Menge& a, const Menge& b);
}  // namespace Mengenlehre

// The Mengentext is a comma, then each element followed by a comma (",D,M,3,"); the empty set is
// ",". Elements keep the order in which they were added; integers stand as their decimal text.
// Matching is byte-exact on whole elements.
//
// Beside the text the set keeps where each element ends, so that "element i" and "how many" need
// no walk over the text, and from kIndexAb elements on a hash index of the elements, so that
// "contains" stays quick however large the set grows. Both are derived from the text alone and
// kept in step by every operation; the text stays the set's one authority, also for comparing.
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
  // A new set, the same as Clone() followed by Schnitt(m), made without copying this set first:
  // for the evaluators, which cut the whole catalogue down to the few subjects of a pattern.
  Menge SchnittMit(const Menge& m) const;
  void MengeEinfuegen(const Menge& m);
  void Leeren() {
    zElemente = ",";
    zEintraege.clear();
    zIndex.clear();
    zEinfach = true;
  }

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

  // Writes the Mengentext as a Langtext. A text longer than the record holds is cut behind the
  // last whole element that fits, so that what is read back is a part of the set and never an
  // element it did not have.
  void Speichern(Datenstrom& strom) const;

  friend bool operator==(const Menge& a, const Menge& b) { return a.zElemente == b.zElemente; }

  // From this many elements on, "contains" asks the hash index; below it, comparing the packed
  // forms of the elements one by one is quicker than hashing and keeps copies small.
  static constexpr std::size_t kIndexAb = 16;
  // The bytes of an element that the set keeps packed beside it (below); the eighth byte of the
  // packed form holds the length.
  static constexpr std::size_t kKurzBytes = 7;

 private:
  // The relations walk the packed forms of one set's elements against the other set.
  friend Menge Mengenlehre::Schnittmenge(const Menge& a, const Menge& b);
  friend bool Mengenlehre::Teilmenge(const Menge& a, const Menge& b);
  friend bool Mengenlehre::Disjunkt(const Menge& a, const Menge& b);

  void EinfuegenZahl(std::int64_t i);
  bool EnthaltenZahl(std::int64_t i) const;
  void EntnehmenZahl(std::int64_t i);

  // What the set keeps of each element beside the text: its first seven bytes and its length
  // (up to 255) packed into one word, so that two elements of up to seven bytes compare as two
  // words and longer ones compare whole only when these agree; and where the element ends.
  struct Eintrag {
    std::uint64_t Kurzform;
    // The position of the comma that closes the element.
    std::uint32_t Ende;
  };

  // Element i counted from 1, as a view into the text; i must lie within 1 to Anzahl().
  std::string_view Sicht(std::size_t i) const;
  // The number (from 1) of the first element equal to t, 0 when there is none; t holds no comma.
  // The second form is given t's packed form.
  std::size_t Stelle(std::string_view t) const;
  // Inline, since it is the innermost step of nearly every check.
  std::size_t Stelle(std::uint64_t kurzform, std::string_view t) const {
    if (!zIndex.empty()) return StelleImIndex(kurzform, t);
    for (std::size_t i = 1; i <= zEintraege.size(); ++i)
      if (Gleich(i, kurzform, t)) return i;
    return 0;
  }
  std::size_t StelleImIndex(std::uint64_t kurzform, std::string_view t) const;
  bool Gleich(std::size_t i, std::uint64_t kurzform, std::string_view t) const {
    return zEintraege[i - 1].Kurzform == kurzform && (t.size() <= kKurzBytes || Sicht(i) == t);
  }
  // Enthalten of element i of the set `von`, which knows the element's packed form already.
  bool EnthaltenElement(const Menge& von, std::size_t i) const;
  // The entries and the index made afresh from the text, after the text was set whole.
  void Neuaufbau();
  // The entries of the elements that were appended to the text from position `ab` on.
  void EintraegeAb(std::size_t ab);
  // Files element i in the index unless an equal element is already filed there; false when
  // one is.
  bool IndexEintragen(std::size_t i);
  void IndexNeu();
  // Whether the elements are einfach (below), found afresh from the text.
  bool EinfachPruefen() const;
  // The numbers of this set's elements that m holds, ascending, found through this set's index
  // from m's side: for an einfach set, so that the order of the others does not matter.
  std::vector<std::uint32_t> StellenAus(const Menge& m) const;
  bool VonAussenSchneiden(const Menge& m) const {
    return zEinfach && !zIndex.empty() && m.zEintraege.size() < zEintraege.size();
  }
  // Removes element i (from 1) from the text and the derived tables.
  void ElementEntfernen(std::size_t i);
  // Keeps the elements for which `behalten` is true, in their order.
  template <typename F>
  void Ausduennen(F&& behalten);

  std::string zElemente = ",";
  // One entry per element, in order: zEintraege[i - 1] for element i.
  std::vector<Eintrag> zEintraege;
  // Open addressing over the element numbers (0 marks a free slot), filed by a hash of the
  // element; the first of equal elements only. Empty while the set has fewer than kIndexAb
  // elements; otherwise its size is a power of two at least twice the number of elements.
  std::vector<std::uint32_t> zIndex;
  // No element has white space at an end and none occurs twice, as every set has that only
  // Einfuegen and the set operations built. Then "the elements that m holds" can be found from
  // m's side, through this set's index, rather than by asking m once for every element here.
  bool zEinfach = true;
};

}  // namespace ziru
