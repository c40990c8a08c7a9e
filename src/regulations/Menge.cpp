// Menge: element matching through the element ends and the hash index, set operations, the record.
#include "regulations/Menge.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The smallest index; it grows by doubling, so that it stays at most half full.
constexpr std::size_t kIndexMindestgroesse = 64;
constexpr std::size_t kKurzBytes = Menge::kKurzBytes;

std::uint64_t Kurzform(std::string_view t) {
  std::uint64_t k = std::min<std::size_t>(t.size(), 255);
  k <<= 8 * kKurzBytes;
  for (std::size_t i = 0; i < kKurzBytes && i < t.size(); ++i)
    k |= static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])) << (8 * i);
  return k;
}

// Texts of up to seven bytes are told apart by their packed form alone; longer ones are hashed
// whole as well.
std::size_t Streuwert(std::uint64_t kurzform, std::string_view t) {
  std::uint64_t h = kurzform * 0x9E3779B97F4A7C15ULL;
  if (t.size() > kKurzBytes) h ^= std::hash<std::string_view>{}(t);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// The decimal text of an integer, the same as Texthilfen::DezimalText, in a buffer of its own.
class Zahltext {
 public:
  explicit Zahltext(std::int64_t i) {
    const auto ergebnis = std::to_chars(zPuffer, zPuffer + sizeof zPuffer, i);
    zLaenge = static_cast<std::size_t>(ergebnis.ptr - zPuffer);
  }
  std::string_view Sicht() const { return {zPuffer, zLaenge}; }

 private:
  char zPuffer[24];  // the 20 characters of the longest Int64 and a sign
  std::size_t zLaenge = 0;
};

// An argument that holds a comma is not one element: it is matched as the pattern ",a,b," in the
// text, so that it spans neighbouring elements. No caller of the program passes one; the rare case
// keeps its defined meaning at the price of a walk over the text.
bool SpanntElemente(std::string_view t) {
  // Elements are a few bytes long: a plain loop beats a call to memchr.
  for (const char c : t)
    if (c == ',') return true;
  return false;
}

std::string Muster(std::string_view element) {
  std::string m;
  m.reserve(element.size() + 2);
  m.push_back(',');
  m.append(element);
  m.push_back(',');
  return m;
}

}  // namespace

Menge::Menge(Datenstrom& strom) : zElemente(Texthilfen::MengenTextNormieren(strom.LiesLangtext())) {
  Neuaufbau();
}

Menge Menge::Aus(std::string_view text) {
  Menge m;
  m.Setzen(text);
  return m;
}

// Menge record: one Langtext holding the Mengentext. Cut behind a comma, the text is still a
// Mengentext, and the reader normalises it like any other.
void Menge::Speichern(Datenstrom& strom) const {
  std::string_view text = zElemente;
  if (text.size() > Datenstrom::kLangtextMax)
    text = text.substr(0, text.rfind(',', Datenstrom::kLangtextMax - 1) + 1);
  strom.SchreibeLangtext(text);
}

// --- The derived tables -------------------------------------------------------------------------

std::string_view Menge::Sicht(std::size_t i) const {
  const std::size_t anfang = i == 1 ? 1 : zEintraege[i - 2].Ende + 1;
  return std::string_view(zElemente).substr(anfang, zEintraege[i - 1].Ende - anfang);
}

std::size_t Menge::Stelle(std::string_view t) const {
  return Stelle(Kurzform(t), t);
}

std::size_t Menge::StelleImIndex(std::uint64_t kurzform, std::string_view t) const {
  const std::size_t maske = zIndex.size() - 1;
  for (std::size_t platz = Streuwert(kurzform, t) & maske;; platz = (platz + 1) & maske) {
    const std::uint32_t i = zIndex[platz];
    if (i == 0 || Gleich(i, kurzform, t)) return i;
  }
}

// An element with white space at an end (possible in a text given whole) is trimmed like any
// argument; the others are looked up with the packed form they have.
bool Menge::EnthaltenElement(const Menge& von, std::size_t i) const {
  const std::string_view e = von.Sicht(i);
  if (!e.empty() && (Texthilfen::IstLeerraum(e.front()) || Texthilfen::IstLeerraum(e.back())))
    return Enthalten(e);
  return Stelle(von.zEintraege[i - 1].Kurzform, e) != 0;
}

bool Menge::IndexEintragen(std::size_t i) {
  const std::string_view t = Sicht(i);
  const std::uint64_t kurzform = zEintraege[i - 1].Kurzform;
  const std::size_t maske = zIndex.size() - 1;
  for (std::size_t platz = Streuwert(kurzform, t) & maske;; platz = (platz + 1) & maske) {
    const std::uint32_t j = zIndex[platz];
    if (j == 0) {
      zIndex[platz] = static_cast<std::uint32_t>(i);
      return true;
    }
    if (Gleich(j, kurzform, t)) return false;
  }
}

bool Menge::EinfachPruefen() const {
  for (std::size_t i = 1; i <= zEintraege.size(); ++i) {
    const std::string_view e = Sicht(i);
    if (!e.empty() && (Texthilfen::IstLeerraum(e.front()) || Texthilfen::IstLeerraum(e.back())))
      return false;
    // With an index, equal elements are the ones it did not file under their own number.
    if (!zIndex.empty() ? StelleImIndex(zEintraege[i - 1].Kurzform, e) != i
                        : Stelle(zEintraege[i - 1].Kurzform, e) != i)
      return false;
  }
  return true;
}

std::vector<std::uint32_t> Menge::StellenAus(const Menge& m) const {
  std::vector<std::uint32_t> stellen;
  stellen.reserve(m.zEintraege.size());
  for (std::size_t j = 1; j <= m.zEintraege.size(); ++j)
    if (const std::size_t i = Stelle(m.zEintraege[j - 1].Kurzform, m.Sicht(j)))
      stellen.push_back(static_cast<std::uint32_t>(i));
  std::sort(stellen.begin(), stellen.end());
  stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
  return stellen;
}

void Menge::IndexNeu() {
  zIndex.clear();
  if (zEintraege.size() < kIndexAb) return;
  std::size_t groesse = kIndexMindestgroesse;
  while (groesse < 2 * zEintraege.size())
    groesse *= 2;
  zIndex.assign(groesse, 0);
  for (std::size_t i = 1; i <= zEintraege.size(); ++i)
    IndexEintragen(i);
}

void Menge::EintraegeAb(std::size_t ab) {
  const std::size_t vorher = zEintraege.size();
  std::size_t anfang = ab;
  for (std::size_t p = zElemente.find(',', ab); p != std::string::npos;
       p = zElemente.find(',', p + 1)) {
    const std::string_view element = std::string_view(zElemente).substr(anfang, p - anfang);
    zEintraege.push_back({Kurzform(element), static_cast<std::uint32_t>(p)});
    anfang = p + 1;
  }
  if (zEintraege.size() < kIndexAb) return;
  if (zIndex.empty() || 2 * zEintraege.size() > zIndex.size()) {
    IndexNeu();
    return;
  }
  for (std::size_t i = vorher + 1; i <= zEintraege.size(); ++i)
    IndexEintragen(i);
}

void Menge::Neuaufbau() {
  zEintraege.clear();
  zIndex.clear();
  EintraegeAb(1);
  zEinfach = EinfachPruefen();
}

void Menge::ElementEntfernen(std::size_t i) {
  const std::size_t anfang = i == 1 ? 1 : zEintraege[i - 2].Ende + 1;
  const std::size_t laenge = zEintraege[i - 1].Ende + 1 - anfang;  // with its closing comma
  zElemente.erase(anfang, laenge);
  zEintraege.erase(zEintraege.begin() + static_cast<std::ptrdiff_t>(i - 1));
  for (std::size_t k = i - 1; k < zEintraege.size(); ++k)
    zEintraege[k].Ende -= static_cast<std::uint32_t>(laenge);
  // The elements behind i have new numbers.
  IndexNeu();
}

// Elements are only ever dropped here, so every element, and its entry, is written at or before
// the place where it was read, and after it was read.
// `behalten` is asked with the element's number, before anything is moved.
template <typename F>
void Menge::Ausduennen(F&& behalten) {
  std::size_t schreiben = 1;  // behind the leading comma
  std::size_t lesen = 1;
  std::size_t behaltene = 0;
  for (std::size_t k = 0; k < zEintraege.size(); ++k) {
    const Eintrag eintrag = zEintraege[k];
    const std::string_view element(zElemente.data() + lesen, eintrag.Ende - lesen);
    if (behalten(k + 1, element)) {
      if (schreiben != lesen)
        std::memmove(zElemente.data() + schreiben, element.data(), element.size());
      schreiben += element.size();
      zElemente[schreiben] = ',';
      zEintraege[behaltene++] = {eintrag.Kurzform, static_cast<std::uint32_t>(schreiben)};
      ++schreiben;
    }
    lesen = eintrag.Ende + 1;
  }
  zElemente.resize(schreiben);
  zEintraege.resize(behaltene);
  IndexNeu();
}

// --- Elements -----------------------------------------------------------------------------------

bool Menge::Enthalten(std::string_view s) const {
  const std::string_view t = Texthilfen::GetrimmteSicht(s);
  if (SpanntElemente(t)) return zElemente.find(Muster(t)) != std::string::npos;
  return Stelle(t) != 0;
}

void Menge::Einfuegen(std::string_view s) {
  const std::string_view t = Texthilfen::GetrimmteSicht(s);
  if (Enthalten(t)) return;
  // A trimmed element that the set lacks keeps it einfach; a text of several elements may bring
  // an element twice.
  if (SpanntElemente(t)) zEinfach = false;
  const std::size_t ab = zElemente.size();
  zElemente.append(t);
  zElemente.push_back(',');
  EintraegeAb(ab);
}

void Menge::Entnehmen(std::string_view s) {
  const std::string_view t = Texthilfen::GetrimmteSicht(s);
  if (!SpanntElemente(t)) {
    if (const std::size_t i = Stelle(t)) ElementEntfernen(i);
    return;
  }
  const std::string muster = Muster(t);
  const auto pos = zElemente.find(muster);
  if (pos == std::string::npos) return;
  zElemente.replace(pos, muster.size(), ",");
  Neuaufbau();
}

void Menge::EinfuegenZahl(std::int64_t i) {
  Einfuegen(Zahltext(i).Sicht());
}
bool Menge::EnthaltenZahl(std::int64_t i) const {
  return Stelle(Zahltext(i).Sicht()) != 0;
}
void Menge::EntnehmenZahl(std::int64_t i) {
  Entnehmen(Zahltext(i).Sicht());
}

std::int32_t Menge::Anzahl() const {
  return static_cast<std::int32_t>(zEintraege.size());
}

void Menge::Setzen(std::string_view s) {
  zElemente = Texthilfen::MengenTextNormieren(s);
  Neuaufbau();
}

std::string Menge::Element(std::int32_t i) const {
  if (i < 1 || static_cast<std::size_t>(i) > zEintraege.size()) return {};
  return std::string(Sicht(static_cast<std::size_t>(i)));
}

// --- Set operations -----------------------------------------------------------------------------
//
// Each works as the element-by-element form of its definition would (Einfuegen or Entnehmen of
// each element of m in turn, or m.Enthalten of each own element), in time linear in the sizes of
// the two sets. No caller passes the receiver as m; should one, m is copied first, so that the
// operation reads the set as it was.

void Menge::MengeEinfuegen(const Menge& m) {
  if (&m == this) {
    MengeEinfuegen(Menge(m));
    return;
  }
  for (std::size_t i = 1; i <= m.zEintraege.size(); ++i)
    Einfuegen(m.Sicht(i));
}

// Entnehmen of m's elements one by one takes, for each text, as many of its first occurrences as
// m holds that text; one pass does the same with a count per text.
void Menge::MengeEntnehmen(const Menge& m) {
  if (&m == this) {
    MengeEntnehmen(Menge(m));
    return;
  }
  if (m.zEintraege.size() < kIndexAb) {
    for (std::size_t i = 1; i <= m.zEintraege.size(); ++i)
      Entnehmen(m.Sicht(i));
    return;
  }
  std::unordered_map<std::string_view, std::size_t> wegnehmen;
  for (std::size_t i = 1; i <= m.zEintraege.size(); ++i)
    ++wegnehmen[Texthilfen::GetrimmteSicht(m.Sicht(i))];
  Ausduennen([&wegnehmen](std::size_t, std::string_view e) {
    const auto eintrag = wegnehmen.find(e);
    if (eintrag == wegnehmen.end() || eintrag->second == 0) return true;
    --eintrag->second;
    return false;
  });
}

// No duplicate test: a duplicate of the receiver that m holds stays a duplicate.
void Menge::Schnitt(const Menge& m) {
  if (&m == this) {
    Schnitt(Menge(m));
    return;
  }
  if (VonAussenSchneiden(m)) {
    const std::vector<std::uint32_t> stellen = StellenAus(m);
    auto naechste = stellen.begin();
    Ausduennen([&](std::size_t i, std::string_view) {
      if (naechste == stellen.end() || *naechste != i) return false;
      ++naechste;
      return true;
    });
    return;
  }
  Ausduennen([this, &m](std::size_t i, std::string_view) { return m.EnthaltenElement(*this, i); });
}

Menge Menge::SchnittMit(const Menge& m) const {
  Menge ergebnis;
  ergebnis.zEinfach = zEinfach;
  const auto uebernehmen = [&](std::size_t i) {
    ergebnis.zElemente.append(Sicht(i));
    ergebnis.zElemente.push_back(',');
    ergebnis.zEintraege.push_back(
        {zEintraege[i - 1].Kurzform, static_cast<std::uint32_t>(ergebnis.zElemente.size() - 1)});
  };
  if (VonAussenSchneiden(m)) {
    for (const std::uint32_t i : StellenAus(m))
      uebernehmen(i);
  } else {
    for (std::size_t i = 1; i <= zEintraege.size(); ++i)
      if (m.EnthaltenElement(*this, i)) uebernehmen(i);
  }
  ergebnis.IndexNeu();
  return ergebnis;
}

namespace Mengenlehre {

Menge Schnittmenge(const Menge& a, const Menge& b) {
  Menge ergebnis;
  for (std::size_t i = 1; i <= a.zEintraege.size(); ++i)
    if (b.EnthaltenElement(a, i)) ergebnis.Einfuegen(a.Sicht(i));
  return ergebnis;
}

bool Teilmenge(const Menge& a, const Menge& b) {
  for (std::size_t i = 1; i <= a.zEintraege.size(); ++i)
    if (!b.EnthaltenElement(a, i)) return false;
  return true;
}

bool MengenGleich(const Menge& a, const Menge& b) {
  return Teilmenge(a, b) && Teilmenge(b, a);
}

bool Disjunkt(const Menge& a, const Menge& b) {
  for (std::size_t i = 1; i <= a.zEintraege.size(); ++i)
    if (b.EnthaltenElement(a, i)) return false;
  return true;
}

}  // namespace Mengenlehre

}  // namespace ziru
