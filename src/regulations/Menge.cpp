// Menge: element matching on the Mengentext, set operations and the Menge record.
#include "regulations/Menge.h"

#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {
std::string Muster(std::string_view element) {
  std::string m;
  m.reserve(element.size() + 2);
  m.push_back(',');
  m.append(element);
  m.push_back(',');
  return m;
}

// Hands each element of a Mengentext to f in order, the same texts as Element(1) to
// Element(Anzahl()) but in one pass rather than a fresh scan from the front for each; stops as
// soon as f returns false. True when f accepted every element.
template <typename F>
bool JedesElement(std::string_view text, F&& f) {
  std::size_t anfang = 0;  // position of the comma before the element
  while (true) {
    const std::size_t ende = text.find(',', anfang + 1);
    if (ende == std::string_view::npos) return true;
    if (!f(text.substr(anfang + 1, ende - anfang - 1))) return false;
    anfang = ende;
  }
}
}  // namespace

Menge::Menge(Datenstrom& strom)
    : zElemente(Texthilfen::MengenTextNormieren(strom.LiesLangtext())) {}

Menge Menge::Aus(std::string_view text) {
  Menge m;
  m.Setzen(text);
  return m;
}

void Menge::Speichern(Datenstrom& strom) const {
  strom.SchreibeLangtext(zElemente);
}

bool Menge::Enthalten(std::string_view s) const {
  return zElemente.find(Muster(Texthilfen::Getrimmt(s))) != std::string::npos;
}

void Menge::Einfuegen(std::string_view s) {
  if (Enthalten(s)) return;
  zElemente.append(Texthilfen::Getrimmt(s));
  zElemente.push_back(',');
}

void Menge::Entnehmen(std::string_view s) {
  const std::string muster = Muster(Texthilfen::Getrimmt(s));
  const auto pos = zElemente.find(muster);
  if (pos != std::string::npos) zElemente.replace(pos, muster.size(), ",");
}

void Menge::EinfuegenZahl(std::int64_t i) {
  Einfuegen(Texthilfen::DezimalText(i));
}
bool Menge::EnthaltenZahl(std::int64_t i) const {
  return Enthalten(Texthilfen::DezimalText(i));
}
void Menge::EntnehmenZahl(std::int64_t i) {
  Entnehmen(Texthilfen::DezimalText(i));
}

std::int32_t Menge::Anzahl() const {
  std::int32_t kommas = 0;
  for (char c : zElemente)
    kommas += (c == ',');
  // n commas split the text into n + 1 fields; the two outer ones are empty.
  return kommas - 1;
}

void Menge::Setzen(std::string_view s) {
  zElemente = Texthilfen::MengenTextNormieren(s);
}

std::string Menge::Element(std::int32_t i) const {
  if (i < 1) return {};
  std::size_t anfang = 0;  // position of the comma before element i
  for (std::int32_t k = 1; k < i; ++k) {
    anfang = zElemente.find(',', anfang + 1);
    if (anfang == std::string::npos) return {};
  }
  const std::size_t ende = zElemente.find(',', anfang + 1);
  if (ende == std::string::npos) return {};
  return zElemente.substr(anfang + 1, ende - anfang - 1);
}

void Menge::MengeEinfuegen(const Menge& m) {
  const Menge quelle = m;  // the argument may be the receiver itself
  JedesElement(quelle.zElemente, [this](std::string_view e) {
    Einfuegen(e);
    return true;
  });
}

void Menge::MengeEntnehmen(const Menge& m) {
  const Menge quelle = m;
  JedesElement(quelle.zElemente, [this](std::string_view e) {
    Entnehmen(e);
    return true;
  });
}

void Menge::Schnitt(const Menge& m) {
  const Menge alt = *this;
  const Menge andere = m;
  zElemente = ",";
  JedesElement(alt.zElemente, [&](std::string_view e) {
    if (andere.Enthalten(e)) {
      zElemente.append(e);
      zElemente.push_back(',');
    }
    return true;
  });
}

namespace Mengenlehre {

Menge Schnittmenge(const Menge& a, const Menge& b) {
  Menge ergebnis;
  JedesElement(a.Ausgeben(), [&](std::string_view e) {
    if (b.Enthalten(e)) ergebnis.Einfuegen(e);
    return true;
  });
  return ergebnis;
}

bool Teilmenge(const Menge& a, const Menge& b) {
  return JedesElement(a.Ausgeben(), [&b](std::string_view e) { return b.Enthalten(e); });
}

bool MengenGleich(const Menge& a, const Menge& b) {
  return Teilmenge(a, b) && Teilmenge(b, a);
}

bool Disjunkt(const Menge& a, const Menge& b) {
  return JedesElement(a.Ausgeben(), [&b](std::string_view e) { return !b.Enthalten(e); });
}

}  // namespace Mengenlehre

}  // namespace ziru
