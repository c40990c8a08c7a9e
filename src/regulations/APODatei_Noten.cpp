// APODatei: conversions between grade texts, values and points, and the fixed grade word tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "regulations/APODatei.h"
#include "regulations/Note.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// What stands in a points or name column for a course without a grade.
constexpr std::string_view kOhneNote = "--";
// What PunkteNote gives for points that no grade has.
constexpr std::string_view kUnbekanntePunkte = " ";

struct Kopfnote {
  std::string_view name;
  std::string_view ziffer;
};

constexpr std::array<Kopfnote, 4> kKopfnoten = {{
    {"sehr gut", "1"},
    {"gut", "2"},
    {"befriedigend", "3"},
    {"unbefriedigend", "4"},
}};

// One row per digit "0" to "9": the digit before the decimal separator and the tenths digit in
// words. Only 1 to 4 name a grade, so the other rows have no word before the separator.
struct Ziffernwort {
  char ziffer;
  std::string_view note;
  std::string_view zehntel;
};

constexpr std::array<Ziffernwort, 10> kZiffernwoerter = {{
    {'0', "", "null"},
    {'1', "eins", "eins"},
    {'2', "zwei", "zwei"},
    {'3', "drei", "drei"},
    {'4', "vier", "vier"},
    {'5', "", "fünf"},
    {'6', "", "sechs"},
    {'7', "", "sieben"},
    {'8', "", "acht"},
    {'9', "", "neun"},
}};

static_assert([] {
  for (std::size_t i = 0; i < kZiffernwoerter.size(); ++i) {
    if (kZiffernwoerter[i].ziffer != static_cast<char>('0' + i)) return false;
  }
  return true;
}());

// The row of a digit; nullptr for any other character. A digit is one byte of UTF-8 and no byte
// of a longer character is one, so looking at a single byte finds exactly the digit characters.
const Ziffernwort* ZeileDerZiffer(char c) {
  if (c < '0' || c > '9') return nullptr;
  return &kZiffernwoerter[static_cast<std::size_t>(c - '0')];
}

}  // namespace

// --- Grade lookups ----------------------------------------------------------------------------

std::string APODatei::NotenKuerzel(std::int32_t i) const {
  const auto note = NoteZeigen(i);
  return note ? note->Kuerzel : std::string();
}

// The ordering comparison of texts is byte-wise, so "equal" there is the equality of the texts.
std::int32_t APODatei::NotenWert(std::string_view s) const {
  for (const auto& note : zNoten) {
    if (Texthilfen::GleicheTexte(note->Kuerzel, s)) return note->Wert;
  }
  return kKeineNote;
}

std::int32_t APODatei::NotenwertUeberNull(std::string_view s) const {
  const std::int32_t wert = NotenWert(s);
  return wert < 0 ? 0 : wert;
}

std::string APODatei::NotenPunkte(std::string_view s) const {
  if (s.empty()) return std::string(kOhneNote);
  const std::int32_t wert = NotenWert(s);
  if (wert < 0) return std::string(s);
  return Texthilfen::ZweiStellen(wert);
}

std::string APODatei::PunkteNote(std::string_view s) const {
  if (s.empty() || s == kOhneNote) return {};
  for (const auto& note : zNoten) {
    bool passt = false;
    if (note->Wert < 0) {
      passt = Texthilfen::GleicheTexte(note->Kuerzel, s);
    } else {
      const std::string punkte = Texthilfen::DezimalText(note->Wert);
      passt = s == punkte || (note->Wert <= 9 && s == "0" + punkte);
    }
    if (passt) return note->Kuerzel;
  }
  return std::string(kUnbekanntePunkte);
}

std::string APODatei::NotenName(std::string_view s) const {
  if (s.empty()) return std::string(kOhneNote);
  for (const auto& note : zNoten) {
    if (Texthilfen::GleicheTexte(note->Kuerzel, s)) return note->Bezeichnung;
  }
  return std::string(kOhneNote);
}

std::int32_t APODatei::NotenNameWert(std::string_view name) const {
  for (const auto& note : zNoten) {
    if (Texthilfen::GleicheTexte(note->Bezeichnung, name)) return note->Wert;
  }
  return kKeineNote;
}

bool APODatei::NoteOK(std::string_view s) const {
  if (s.empty()) return true;
  for (const auto& note : zNoten) {
    if (Texthilfen::GleicheTexte(note->Kuerzel, s)) return true;
  }
  return false;
}

// --- Fixed word tables ------------------------------------------------------------------------

std::string APODatei::KopfnoteInZahl(std::string_view s) {
  for (const auto& zeile : kKopfnoten) {
    if (Texthilfen::GleicheTexte(zeile.name, s)) return std::string(zeile.ziffer);
  }
  return {};
}

std::string APODatei::KopfZahlInNote(std::string_view s) {
  for (const auto& zeile : kKopfnoten) {
    if (Texthilfen::GleicheTexte(zeile.ziffer, s)) return std::string(zeile.name);
  }
  return {};
}

std::string APODatei::WortNote(std::string_view s) {
  if (s.empty()) return {};
  const Ziffernwort* zeile = ZeileDerZiffer(s.front());
  return zeile ? std::string(zeile->note) : std::string();
}

std::string APODatei::WortZehntel(std::string_view s) {
  if (s.empty()) return {};
  const Ziffernwort* zeile = ZeileDerZiffer(s.back());
  return zeile ? std::string(zeile->zehntel) : std::string();
}

}  // namespace ziru
