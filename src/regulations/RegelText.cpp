// RegelText: the keyword table's state and the byte-level scanners of rule texts.
#include "regulations/RegelText.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "regulations/GanzeZahl.h"
#include "regulations/Texthilfen.h"

namespace ziru::RegelText {

namespace {

// The table itself is the constant kSchluesselwoerter; only whether it has been filled is state.
bool schluesselwoerterGefuellt = false;

// Rule texts are UTF-8, and everything the scanners look for (brackets, ";", ",", digits, the
// keywords) is ASCII. A continuation byte (10xxxxxx) never equals an ASCII byte, so searching
// and cutting work on bytes; only turning a character position into a byte offset needs to know
// where characters start. A character starts at every byte that is not a continuation byte, the
// same count Texthilfen::Zeichenanzahl uses; on invalid UTF-8 a stray continuation byte stays with
// the character before it, and every cut still falls inside the text.
bool IstFolgebyte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Eight bytes that are all ASCII are eight whole characters.
bool AchtAsciiBytes(const char* p) {
  std::uint64_t wort;
  std::memcpy(&wort, p, sizeof wort);
  return (wort & 0x8080808080808080ULL) == 0;
}

// The byte offset reached from offset `ab` (a character start) after `zeichen` characters;
// the size of s when the text ends first.
std::size_t Vorwaerts(std::string_view s, std::size_t ab, std::int64_t zeichen) {
  const std::size_t n = s.size();
  std::size_t i = ab;
  while (zeichen > 0 && i < n) {
    if (zeichen >= 8 && n - i >= 8 && AchtAsciiBytes(s.data() + i)) {
      i += 8;
      zeichen -= 8;
      continue;
    }
    ++i;
    while (i < n && IstFolgebyte(s[i]))
      ++i;
    --zeichen;
  }
  return i;
}

// The characters in the window of positions erstes to letztes (inclusive), clipped to the text.
std::string_view Fenster(std::string_view s, std::int64_t erstes, std::int64_t letztes) {
  erstes = std::max<std::int64_t>(erstes, 1);
  if (letztes < erstes) return {};
  const std::size_t anfang = Vorwaerts(s, 0, erstes - 1);
  const std::size_t ende = Vorwaerts(s, anfang, letztes - erstes + 1);
  return s.substr(anfang, ende - anfang);
}

bool IstOeffnend(char c) {
  return c == '(' || c == '{' || c == '[';
}
bool IstSchliessend(char c) {
  return c == ')' || c == '}' || c == ']';
}

// Cuts keyword k off the front of s when s begins with it.
bool SchluesselwortAbschneiden(std::string& s, int k) {
  const std::string_view wort = kSchluesselwoerter[k];
  if (!std::string_view(s).starts_with(wort)) return false;
  s.erase(0, wort.size());
  return true;
}

// number := digit { digit }
// The value of the digits at the front of s and their count; the value clamps at the Int32
// limit, so a run of any length ends in a defined result.
std::int32_t ZiffernAmAnfang(std::string_view s, std::size_t& ziffern) {
  constexpr std::int64_t kGrenze =
      static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
  std::int64_t wert = 0;
  std::size_t i = 0;
  while (i < s.size() && IstZiffer(s[i])) {
    if (wert < kGrenze) wert = wert * 10 + (s[i] - '0');
    ++i;
  }
  ziffern = i;
  return GanzeZahl(static_cast<double>(wert));
}

// ZahlEntnehmen on a view: the value and the number of bytes it takes off the front.
std::int32_t ZahlAmAnfang(std::string_view s, std::size_t& verbraucht) {
  const std::int32_t wert = ZiffernAmAnfang(s, verbraucht);
  if (verbraucht > 0) return wert;
  // No leading digit: the number value of the text after its first character; nothing is taken.
  return GanzeZahl(Texthilfen::Zahlwert(s.substr(Vorwaerts(s, 0, 1))));
}

}  // namespace

// --- Keyword table ----------------------------------------------------------------------------

// The index ranges are constants, so filling the table is all that is left to do.
void SchluesselwoerterInitialisieren() {
  SchluesselwoerterFuellen();
}

void SchluesselwoerterFuellen() {
  schluesselwoerterGefuellt = true;
}

std::span<const std::string_view> Schluesselwoerter() {
  if (!schluesselwoerterGefuellt) return {};
  return kSchluesselwoerter;
}

// --- Scanners ---------------------------------------------------------------------------------

std::string ZeichenAn(std::string_view s, std::int32_t pos) {
  if (pos < 1) return {};
  return std::string(Fenster(s, pos, pos));
}

std::string TeilText(std::string_view s, std::int32_t von, std::int32_t anzahl) {
  if (anzahl < 0) return {};
  if (anzahl == 0) return std::string(Fenster(s, std::int64_t{von} + 1, s.size()));
  return std::string(Fenster(s, von, std::int64_t{von} + anzahl - 1));
}

std::string Entferne(std::string_view s, std::int32_t von, std::int32_t anzahl) {
  if (anzahl <= 0) return std::string(s);
  // Kept: positions 1 to von - 1, then positions from von + anzahl on.
  const std::int64_t vorne = std::max<std::int64_t>(std::int64_t{von} - 1, 0);
  const std::int64_t hintenAb = std::int64_t{von} + anzahl;
  if (hintenAb <= 1) return std::string(s);
  const std::size_t schnittAnfang = Vorwaerts(s, 0, vorne);
  const std::size_t schnittEnde = Vorwaerts(s, schnittAnfang, hintenAb - 1 - vorne);
  std::string ergebnis;
  ergebnis.reserve(s.size() - (schnittEnde - schnittAnfang));
  ergebnis.append(s.substr(0, schnittAnfang));
  ergebnis.append(s.substr(schnittEnde));
  return ergebnis;
}

// group := open item { ";" item } close
// open := "(" | "{" | "["      close := ")" | "}" | "]"
// The kinds need not match; a ";" ends an item only directly inside the group.
bool NaechsterTeil(std::string& s, std::string& teil) {
  teil.clear();
  if (s.empty()) return true;
  if (!IstOeffnend(s[0]) && !IstSchliessend(s[0])) {
    // No group at all: drop the first character, so that a caller's loop still moves on.
    s.erase(0, Vorwaerts(s, 0, 1));
    return true;
  }
  // The depth is signed: a text that opens with a closing bracket goes below 0 and ends only
  // where a later opening bracket brings it back.
  std::int64_t tiefe = 0;
  for (std::size_t p = 0; p < s.size(); ++p) {
    const char c = s[p];
    if (IstOeffnend(c)) {
      ++tiefe;
    } else if (IstSchliessend(c)) {
      --tiefe;
    } else if (c == ';' && tiefe == 1) {
      tiefe = 0;
    }
    if (tiefe != 0) continue;
    teil.assign(s, 1, p - 1);
    if (c == ';') {
      s.erase(1, p);  // the item and its ";"; the group's opening bracket stays in front
      return false;
    }
    s.erase(0, p + 1);
    return true;
  }
  // A group that the text never closes: everything after the opening character is taken as the
  // last item and the text is used up, so a caller that repeats until true comes to an end.
  teil.assign(s, 1);
  s.clear();
  return true;
}

// condition := ( "wenn" | "oder" | "und" | "mark0" | "mark+" | "mark-" | "nicht" ) rest
//            | { "(" } "{" rest        (set comparison)
//            | rest                    (number comparison)
int BedingungsArt(std::string& s) {
  for (int k = BedingungVon; k <= BedingungBis; ++k) {
    if (SchluesselwortAbschneiden(s, k)) return kSchluesselwortTabelle[k].code;
  }
  const std::size_t i = s.find_first_not_of('(');
  return i != std::string::npos && s[i] == '{' ? Bedingungsart::Mengenvergleich
                                               : Bedingungsart::Zahlvergleich;
}

// statement := ( "PRUEFE?" | "PRUEFE!" | "INTERN" | "sprung" ) rest | "ende" ... | condition
int AnweisungsArt(std::string& s) {
  for (int k = AnweisungVon; k <= AnweisungBis; ++k) {
    // "ende" stays in the text, so that a copy of an "ende" statement still reads "ende".
    if (k == Schluessel::Ende) {
      if (std::string_view(s).starts_with(kSchluesselwoerter[k]))
        return kSchluesselwortTabelle[k].code;
    } else if (SchluesselwortAbschneiden(s, k)) {
      return kSchluesselwortTabelle[k].code;
    }
  }
  return Anweisungsart::Bedingungszeile;
}

// value := "punkte" rest | "abipunkte" rest | expression
int WertArt(std::string& s) {
  for (int k : {Schluessel::Punkte, Schluessel::Abipunkte}) {
    if (SchluesselwortAbschneiden(s, k)) return kSchluesselwortTabelle[k].code;
  }
  return Wertart::Ausdruck;
}

std::int32_t ZahlEntnehmen(std::string& s) {
  std::size_t verbraucht = 0;
  const std::int32_t wert = ZahlAmAnfang(s, verbraucht);
  s.erase(0, verbraucht);
  return wert;
}

std::string NachErstemKomma(std::string_view s) {
  const std::size_t komma = s.find(',');
  if (komma == std::string_view::npos) return std::string(s);
  return std::string(s.substr(komma + 1));
}

bool IstWarnung(std::string_view s) {
  return !s.empty() && s[0] == 'W';
}

// message := ">" separator number ...   (the separator is never read)
std::int32_t SondertextNummer(std::string_view s) {
  if (s.empty() || s[0] != '>') return -1;
  std::size_t verbraucht = 0;
  return ZahlAmAnfang(s.substr(Vorwaerts(s, 0, 2)), verbraucht);
}

}  // namespace ziru::RegelText
