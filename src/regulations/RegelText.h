// RegelText: the rule language's keyword table and the scanners that cut and classify rule texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ziru {

// The codes of the classifiers. Their numbers are part of the interface: stored rule sets and
// the evaluators compare with them, and the three ranges never overlap.
namespace Bedingungsart {
inline constexpr int Wenn = 20;
inline constexpr int Oder = 21;
inline constexpr int Und = 22;
inline constexpr int Mark0 = 23;
inline constexpr int MarkPlus = 24;
inline constexpr int MarkMinus = 25;
inline constexpr int Nicht = 26;
inline constexpr int Mengenvergleich = 27;
inline constexpr int Zahlvergleich = 28;
}  // namespace Bedingungsart

namespace Anweisungsart {
inline constexpr int Bedingungszeile = 30;
inline constexpr int Ende = 31;
inline constexpr int PruefeEinmal = 32;
inline constexpr int PruefeImmer = 33;
inline constexpr int Intern = 34;
inline constexpr int Sprung = 35;
}  // namespace Anweisungsart

namespace Wertart {
inline constexpr int Ausdruck = 36;
inline constexpr int Punkte = 37;
inline constexpr int Abipunkte = 38;
}  // namespace Wertart

namespace RegelText {

// --- Keyword table ----------------------------------------------------------------------------

inline constexpr int SchluesselwortAnzahl = 16;

// The indices into the table, for callers that need one entry ("dann", "PRUEFE?", "ende").
namespace Schluessel {
inline constexpr int Pommes = 0;  // a placeholder that no scanner tests
inline constexpr int Wenn = 1;
inline constexpr int Oder = 2;
inline constexpr int Und = 3;
inline constexpr int Mark0 = 4;
inline constexpr int MarkPlus = 5;
inline constexpr int MarkMinus = 6;
inline constexpr int Nicht = 7;
inline constexpr int Dann = 8;
inline constexpr int Punkte = 9;
inline constexpr int Abipunkte = 10;
inline constexpr int PruefeEinmal = 11;
inline constexpr int PruefeImmer = 12;
inline constexpr int Intern = 13;
inline constexpr int Sprung = 14;
inline constexpr int Ende = 15;
}  // namespace Schluessel

// One row per keyword, in index order: the word and the code its classifier yields (0 for the
// two entries that no classifier returns). The three code ranges are disjoint, so one column
// serves all three classifiers.
struct SchluesselwortZeile {
  std::string_view wort;
  int code;
};

inline constexpr std::array<SchluesselwortZeile, SchluesselwortAnzahl> kSchluesselwortTabelle = {{
    {"pommes", 0},  // a placeholder that no scanner tests
    {"wenn", Bedingungsart::Wenn},
    {"oder", Bedingungsart::Oder},
    {"und", Bedingungsart::Und},
    {"mark0", Bedingungsart::Mark0},
    {"mark+", Bedingungsart::MarkPlus},
    {"mark-", Bedingungsart::MarkMinus},
    {"nicht", Bedingungsart::Nicht},
    {"dann", 0},  // stands between the two groups of a "wenn"; cut by its length, never tested
    {"punkte", Wertart::Punkte},
    {"abipunkte", Wertart::Abipunkte},
    {"PRUEFE?", Anweisungsart::PruefeEinmal},
    {"PRUEFE!", Anweisungsart::PruefeImmer},
    {"INTERN", Anweisungsart::Intern},
    {"sprung", Anweisungsart::Sprung},
    {"ende", Anweisungsart::Ende},
}};

// The words alone, as the table that Schluesselwoerter() hands out.
inline constexpr std::array<std::string_view, SchluesselwortAnzahl> kSchluesselwoerter = [] {
  std::array<std::string_view, SchluesselwortAnzahl> woerter{};
  for (std::size_t k = 0; k < woerter.size(); ++k)
    woerter[k] = kSchluesselwortTabelle[k].wort;
  return woerter;
}();

// The index ranges that the classifiers walk, in table order.
inline constexpr int BedingungVon = Schluessel::Wenn;
inline constexpr int BedingungBis = Schluessel::Nicht;
inline constexpr int AnweisungVon = Schluessel::PruefeEinmal;
inline constexpr int AnweisungBis = Schluessel::Ende;

static_assert(kSchluesselwoerter[Schluessel::Pommes] == "pommes");
static_assert(kSchluesselwoerter[Schluessel::Wenn] == "wenn");
static_assert(kSchluesselwoerter[Schluessel::Oder] == "oder");
static_assert(kSchluesselwoerter[Schluessel::Und] == "und");
static_assert(kSchluesselwoerter[Schluessel::Mark0] == "mark0");
static_assert(kSchluesselwoerter[Schluessel::MarkPlus] == "mark+");
static_assert(kSchluesselwoerter[Schluessel::MarkMinus] == "mark-");
static_assert(kSchluesselwoerter[Schluessel::Nicht] == "nicht");
static_assert(kSchluesselwoerter[Schluessel::Dann] == "dann");
static_assert(kSchluesselwoerter[Schluessel::Punkte] == "punkte");
static_assert(kSchluesselwoerter[Schluessel::Abipunkte] == "abipunkte");
static_assert(kSchluesselwoerter[Schluessel::PruefeEinmal] == "PRUEFE?");
static_assert(kSchluesselwoerter[Schluessel::PruefeImmer] == "PRUEFE!");
static_assert(kSchluesselwoerter[Schluessel::Intern] == "INTERN");
static_assert(kSchluesselwoerter[Schluessel::Sprung] == "sprung");
static_assert(kSchluesselwoerter[Schluessel::Ende] == "ende");
// A condition keyword at index k yields 19 + k.
static_assert([] {
  for (int k = BedingungVon; k <= BedingungBis; ++k) {
    if (kSchluesselwortTabelle[k].code != 19 + k) return false;
  }
  return true;
}());
// Each statement keyword yields its own code from the statement range.
static_assert([] {
  for (int k = AnweisungVon; k <= AnweisungBis; ++k) {
    const int code = kSchluesselwortTabelle[k].code;
    if (code <= Anweisungsart::Bedingungszeile || code > Anweisungsart::Sprung) return false;
    for (int j = AnweisungVon; j < k; ++j) {
      if (kSchluesselwortTabelle[j].code == code) return false;
    }
  }
  return true;
}());
// Every keyword is ASCII, so the scanners may compare and cut keywords as bytes.
static_assert([] {
  for (std::string_view wort : kSchluesselwoerter) {
    for (char c : wort) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
  }
  return true;
}());

// Fills the table; the application calls it once at start, before any rule text is read.
void SchluesselwoerterInitialisieren();
// Fills the table anew with its 16 entries in index order; calling it again gives the same table.
void SchluesselwoerterFuellen();
// The table, readable by index: empty until it has been filled, then the 16 keywords.
// The scanners below read the fixed table directly and work even before it is filled.
std::span<const std::string_view> Schluesselwoerter();

// --- Scanners ---------------------------------------------------------------------------------
//
// Texts are UTF-8. Positions count characters (code points) from 1 and lengths count characters.
// Functions that take `std::string&` cut what they read off the front of the caller's text and
// leave the rest there; a caller that must keep its text passes a copy.

// The character at position pos; the empty text when pos is below 1 or past the end.
std::string ZeichenAn(std::string_view s, std::int32_t pos);

// anzahl > 0: the characters from position von on, at most anzahl of them.
// anzahl = 0: the characters after position von, that is from von + 1 to the end.
// anzahl < 0: the empty text. Positions below 1 hold no characters, so a window that starts
// before 1 yields only its part from position 1 on.
std::string TeilText(std::string_view s, std::int32_t von, std::int32_t anzahl);

// s without the anzahl characters from position von on. A count of 0 or below gives s: a
// negative count removes nothing rather than repeating characters.
std::string Entferne(std::string_view s, std::int32_t von, std::int32_t anzahl);

// Takes the next item of the bracket group at the front of s into teil; true when it was the
// group's last item. "(", "{", "[" open and ")", "}", "]" close, any kind closing any kind; a ";"
// directly inside the group ends an item. A text without a group loses its first character.
// A group the text never closes (also a text that opens with an unbalanced closing bracket)
// yields everything after its first character as the last item and leaves s empty.
bool NaechsterTeil(std::string& s, std::string& teil);

// The leading condition keyword (cut off s) as a Bedingungsart code; without one s stays and
// the code tells a set comparison ("{" after any "(") from a number comparison.
int BedingungsArt(std::string& s);
// The leading statement keyword as an Anweisungsart code; cut off s, except "ende".
int AnweisungsArt(std::string& s);
// The leading value keyword ("punkte" or "abipunkte", cut off s) as a Wertart code.
int WertArt(std::string& s);

// The run of decimal digits at the front of s, cut off s. Without a leading digit s stays and the
// result is the number value of s without its first character, truncated ('x12' gives 12, '-3'
// gives 3, the empty text 0). Values beyond the Int32 range clamp to its limits.
std::int32_t ZahlEntnehmen(std::string& s);

// s without everything up to and including its first ","; s itself when it holds none.
std::string NachErstemKomma(std::string_view s);

// Whether the first character of a message text is "W".
bool IstWarnung(std::string_view s);

// The number of a built-in message: for a text beginning ">", ZahlEntnehmen of the text without
// its first two characters; -1 for any other text.
std::int32_t SondertextNummer(std::string_view s);

}  // namespace RegelText
}  // namespace ziru
