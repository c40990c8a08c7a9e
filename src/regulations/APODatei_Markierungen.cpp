// APODatei: lookups over the all-marks index, the smallest mark number of a set, mark-group texts.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "regulations/APODatei.h"
#include "regulations/Listenoperationen.h"
#include "regulations/Markierung.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// The number whose decimal text the element is, or -1 when it is none: only digits, no sign, no
// leading zero unless the element is "0", and within the Int32 range.
std::int32_t MarkNummerDesElements(std::string_view element) {
  if (element.empty() || (element.size() > 1 && element.front() == '0')) return -1;
  for (const char c : element) {
    if (!IstZiffer(c)) return -1;
  }
  std::int32_t nummer = -1;
  const auto [ende, fehler] =
      std::from_chars(element.data(), element.data() + element.size(), nummer);
  static_cast<void>(ende);
  return fehler == std::errc() ? nummer : -1;
}

// Hands every element of the set that is the decimal text of a number from 0 up to f, as that
// number, in the set's order: one walk over the text, whatever the size of the set.
template <typename F>
void JedeMarkNummer(const Menge& m, F&& f) {
  const std::string_view text = m.Ausgeben();
  for (std::size_t anfang = 0, ende; (ende = text.find(',', anfang + 1)) != std::string_view::npos;
       anfang = ende) {
    const std::int32_t nummer = MarkNummerDesElements(text.substr(anfang + 1, ende - anfang - 1));
    if (nummer >= 0) f(nummer);
  }
}

// The number of bytes of the UTF-8 character that begins with this byte (1 for a stray byte).
std::size_t ZeichenLaenge(char erstes) {
  const auto b = static_cast<unsigned char>(erstes);
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::shared_ptr<Markierung> APODatei::AlleMarkierungSuchen(std::int32_t id) const {
  return Listenoperationen::GeteiltMitID(zAlleMarkierung, id);
}

std::int32_t APODatei::AlleMarkIDSuchen(std::string_view name) const {
  for (const auto& markierung : zAlleMarkierung) {
    if (Texthilfen::GleicheTexte(markierung->Bezeichnung, name)) return markierung->ID;
  }
  return 0;
}

std::int32_t APODatei::ErsteMarkNummer(const Menge& m) {
  std::int32_t kleinste = -1;
  JedeMarkNummer(m, [&kleinste](std::int32_t nummer) {
    if (kleinste < 0 || nummer < kleinste) kleinste = nummer;
  });
  return kleinste;
}

std::vector<std::int32_t> APODatei::MarkNummernAufsteigend(const Menge& m) {
  std::vector<std::int32_t> nummern;
  JedeMarkNummer(m, [&nummern](std::int32_t nummer) { nummern.push_back(nummer); });
  std::sort(nummern.begin(), nummern.end());
  nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
  return nummern;
}

// groups := { "[" | "," | "]" | number }
// The numbers that pass are kept with a "," behind each; a "]" turns the last "," into "]" and
// drops a "[" that kept nothing. The groups are meant to hold only digits, "[", "," and "]": any
// other character is dropped, since the number scanner takes nothing off it and the text would
// never get shorter.
std::string APODatei::PruefeMarkString(std::string_view s, std::int32_t hj) const {
  std::string rest(s);
  std::string ergebnis;
  while (!rest.empty()) {
    const char c = rest.front();
    if (c == '[') {
      rest.erase(0, 1);
      ergebnis += '[';
    } else if (c == ',') {
      rest.erase(0, 1);
    } else if (c == ']') {
      rest.erase(0, 1);
      if (!ergebnis.empty() && ergebnis.back() == ',') ergebnis.back() = ']';
      if (!ergebnis.empty() && ergebnis.back() == '[') ergebnis.pop_back();
    } else if (IstZiffer(c)) {
      const std::int32_t nummer = RegelText::ZahlEntnehmen(rest);
      const auto markierung = AlleMarkierungSuchen(nummer);
      if (markierung && markierung->HalbjahrMoeglich(hj))
        ergebnis += Texthilfen::DezimalText(nummer) + ",";
    } else {
      rest.erase(0, std::min(ZeichenLaenge(c), rest.size()));
    }
  }
  return ergebnis.empty() ? std::string("[0]") : ergebnis;
}

}  // namespace ziru
