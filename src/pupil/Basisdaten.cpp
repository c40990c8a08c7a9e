// Basisdaten: the base-data record and the names without special letters.
#include "pupil/Basisdaten.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

struct Umschrift {
  std::string_view Buchstabe;
  std::string_view Ersatz;
};

constexpr std::array<Umschrift, 7> kUmschriften = {{
    {"ä", "ae"},
    {"ö", "oe"},
    {"ü", "ue"},
    {"Ä", "Ae"},
    {"Ö", "Oe"},
    {"Ü", "Ue"},
    {"ß", "ss"},
}};

// Every special letter is two bytes of UTF-8 and no other character contains its bytes in that
// order, so a byte-wise walk finds exactly the letters.
std::string OhneSonderbuchstaben(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size() + text.size() / 2);
  std::size_t i = 0;
  while (i < text.size()) {
    bool ersetzt = false;
    for (const auto& u : kUmschriften) {
      if (text.substr(i, u.Buchstabe.size()) == u.Buchstabe) {
        ergebnis += u.Ersatz;
        i += u.Buchstabe.size();
        ersetzt = true;
        break;
      }
    }
    if (!ersetzt) ergebnis += text[i++];
  }
  return ergebnis;
}

}  // namespace

Basisdaten::Basisdaten() : APOVersion(APOVersionVorgabe) {}

// Base-data record, the start of the pupil record after its number:
//   APOVersion  Int16
//   Name        Kurztext, scrambled
//   Vorname     Kurztext, scrambled
//   Sprachen    language-list record
void Basisdaten::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(APOVersion));
  strom.SchreibeKurztext(Texthilfen::TextVerschleiern(Name));
  strom.SchreibeKurztext(Texthilfen::TextVerschleiern(Vorname));
  Sprachen.Speichern(strom);
}

Basisdaten::Basisdaten(Datenstrom& strom) {
  APOVersion = strom.LiesInt16();
  Name = Texthilfen::TextEntschleiern(strom.LiesKurztext());
  Vorname = Texthilfen::TextEntschleiern(strom.LiesKurztext());
  Sprachen = Fremdsprachen(strom);
}

std::string Basisdaten::NameKorrigiert() const {
  return OhneSonderbuchstaben(Name);
}

std::string Basisdaten::VornameKorrigiert() const {
  return OhneSonderbuchstaben(Vorname);
}

}  // namespace ziru
