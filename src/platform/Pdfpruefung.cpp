// Pdfpruefung: the end of a PDF file and its cross-reference table held against its bytes.
#include "platform/Pdfpruefung.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ziru::plattform {

namespace {

// Offsets and object numbers beyond this are no file of a page that this program writes.
constexpr std::uint64_t kGroessteZahl = std::uint64_t{1} << 40;
// Bytes of one entry of the cross-reference table, its line end included.
constexpr std::size_t kEintragslaenge = 20;
// How far before the end "startxref" may stand: its offset and a few line ends.
constexpr std::size_t kSchlussbereich = 64;

bool Leerraum(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool Trenner(char c) {
  return c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')';
}

// Reads over the bytes of a PDF without ever stepping past their end.
class Leser {
 public:
  Leser(std::string_view daten, std::size_t pos) : zDaten(daten), zPos(pos) {}

  void LeerraumUeberspringen() {
    while (zPos < zDaten.size() && Leerraum(zDaten[zPos]))
      ++zPos;
  }
  // A whole number of decimal digits, after any white space.
  std::optional<std::uint64_t> Zahl() {
    LeerraumUeberspringen();
    return ZahlHier();
  }
  // A whole number whose first digit stands right here.
  std::optional<std::uint64_t> ZahlHier() {
    const std::size_t anfang = zPos;
    std::uint64_t wert = 0;
    while (zPos < zDaten.size() && zDaten[zPos] >= '0' && zDaten[zPos] <= '9') {
      wert = wert * 10 + static_cast<std::uint64_t>(zDaten[zPos] - '0');
      if (wert > kGroessteZahl) return std::nullopt;
      ++zPos;
    }
    if (zPos == anfang) return std::nullopt;
    return wert;
  }
  // The word, after any white space; the position moves past it only when it is there.
  bool Wort(std::string_view wort) {
    LeerraumUeberspringen();
    if (zDaten.substr(zPos, wort.size()) != wort) return false;
    zPos += wort.size();
    return true;
  }
  // A name such as "/Size", after any white space.
  std::optional<std::string_view> Name() {
    LeerraumUeberspringen();
    if (zPos >= zDaten.size() || zDaten[zPos] != '/') return std::nullopt;
    const std::size_t anfang = zPos++;
    while (zPos < zDaten.size() && !Leerraum(zDaten[zPos]) && !Trenner(zDaten[zPos]))
      ++zPos;
    return zDaten.substr(anfang, zPos - anfang);
  }
  // Over a value this check does not read (an array of identifiers, say), up to the next name or
  // the end of the dictionary; false when neither comes, or for a dictionary as value.
  bool WertUeberspringen() {
    int tiefe = 0;
    for (; zPos < zDaten.size(); ++zPos) {
      const char c = zDaten[zPos];
      if (c == '[') {
        ++tiefe;
      } else if (c == ']') {
        if (--tiefe < 0) return false;
      } else if (c == '<' || c == '>') {
        if (zDaten.substr(zPos, 2) == "<<") return false;
        if (zDaten.substr(zPos, 2) == ">>") return tiefe == 0;
        // A string of hex digits: its brackets are no end of anything.
        if (c == '<') {
          const std::size_t ende = zDaten.find('>', zPos);
          if (ende == std::string_view::npos) return false;
          zPos = ende;
        }
      } else if (c == '/' && tiefe == 0) {
        return true;
      }
    }
    return false;
  }
  std::string_view Rest() const { return zDaten.substr(zPos); }
  void Vor(std::size_t anzahl) { zPos += anzahl; }
  std::size_t Position() const { return zPos; }

 private:
  std::string_view zDaten;
  std::size_t zPos;
};

// "<nummer> <generation> obj" beginning right at the offset; any object when no number is asked.
bool ObjektBei(std::string_view pdf, std::uint64_t offset,
               std::optional<std::uint64_t> nummer = std::nullopt,
               std::optional<std::uint64_t> generation = std::nullopt) {
  if (offset >= pdf.size()) return false;
  Leser l(pdf, static_cast<std::size_t>(offset));
  const std::optional<std::uint64_t> n = l.ZahlHier();
  const std::optional<std::uint64_t> g = l.Zahl();
  if (!n || !g || !l.Wort("obj")) return false;
  return (!nummer || n == nummer) && (!generation || g == generation);
}

// entry := 10 digits " " 5 digits " " ("n" | "f") line-end, 20 bytes in all, so that a lost
// byte anywhere in the table moves every entry after it.
struct Eintrag {
  std::uint64_t Offset = 0;
  std::uint64_t Generation = 0;
  bool Belegt = false;
};
std::optional<Eintrag> EintragLesen(std::string_view e) {
  if (e.size() < kEintragslaenge) return std::nullopt;
  auto ziffern = [&](std::size_t ab, std::size_t anzahl) -> std::optional<std::uint64_t> {
    std::uint64_t wert = 0;
    for (std::size_t i = ab; i < ab + anzahl; ++i) {
      if (e[i] < '0' || e[i] > '9') return std::nullopt;
      wert = wert * 10 + static_cast<std::uint64_t>(e[i] - '0');
    }
    return wert;
  };
  const std::optional<std::uint64_t> offset = ziffern(0, 10);
  const std::optional<std::uint64_t> generation = ziffern(11, 5);
  const std::string_view ende = e.substr(18, 2);
  if (!offset || !generation || e[10] != ' ' || e[16] != ' ' || (e[17] != 'n' && e[17] != 'f') ||
      (ende != " \n" && ende != " \r" && ende != "\r\n"))
    return std::nullopt;
  return Eintrag{*offset, *generation, e[17] == 'n'};
}

// table   := "xref" { first count { entry } } "trailer" trailer
// trailer := "<<" { name value } ">>"
// Every object in use stands at its offset, the trailer's /Size is the table's extent and its
// /Root (and /Info) name objects in use, and "startxref" follows the trailer directly.
bool TabelleStimmt(std::string_view pdf, std::size_t offset, std::size_t startxref) {
  Leser l(pdf, offset);
  if (!l.Wort("xref")) return false;
  std::vector<bool> belegt;
  while (!l.Wort("trailer")) {
    const std::optional<std::uint64_t> erstes = l.Zahl();
    const std::optional<std::uint64_t> anzahl = l.Zahl();
    // Every object takes bytes of the file, so a table larger than the file is no table.
    if (!erstes || !anzahl || *erstes + *anzahl > pdf.size()) return false;
    l.LeerraumUeberspringen();
    if (belegt.size() < *erstes + *anzahl) belegt.resize(*erstes + *anzahl);
    for (std::uint64_t i = 0; i < *anzahl; ++i) {
      const std::optional<Eintrag> eintrag = EintragLesen(l.Rest());
      if (!eintrag) return false;
      l.Vor(kEintragslaenge);
      if (!eintrag->Belegt) continue;
      if (!ObjektBei(pdf, eintrag->Offset, *erstes + i, eintrag->Generation)) return false;
      belegt[*erstes + i] = true;
    }
  }
  auto inGebrauch = [&](Leser& wert) {
    const std::optional<std::uint64_t> nummer = wert.Zahl();
    return nummer && wert.Zahl() && wert.Wort("R") && *nummer < belegt.size() && belegt[*nummer];
  };
  bool groesse = false;
  bool wurzel = false;
  if (!l.Wort("<<")) return false;
  while (!l.Wort(">>")) {
    const std::optional<std::string_view> name = l.Name();
    if (!name) return false;
    if (*name == "/Size") {
      groesse = l.Zahl() == belegt.size();
      if (!groesse) return false;
    } else if (*name == "/Root" || *name == "/Info") {
      if (!inGebrauch(l)) return false;
      wurzel = wurzel || *name == "/Root";
    } else if (!l.WertUeberspringen()) {
      return false;
    }
  }
  return groesse && wurzel && l.Wort("startxref") && l.Position() == startxref + 9;
}

}  // namespace

// end := "startxref" offset "%%EOF" line-end
// The writer ends its last line as every other, so a file whose last line end is missing lost
// its last write.
bool PdfVollstaendig(std::string_view pdf) {
  std::size_t ende = pdf.size();
  if (pdf.ends_with("\r\n"))
    ende -= 2;
  else if (pdf.ends_with('\n') || pdf.ends_with('\r'))
    ende -= 1;
  else
    return false;
  constexpr std::string_view kEnde = "%%EOF";
  if (ende < kEnde.size() || pdf.substr(ende - kEnde.size(), kEnde.size()) != kEnde) return false;
  const std::size_t suchbeginn = ende > kSchlussbereich ? ende - kSchlussbereich : 0;
  const std::size_t startxref = pdf.substr(0, ende).rfind("startxref");
  if (startxref == std::string_view::npos || startxref < suchbeginn) return false;
  Leser l(pdf.substr(0, ende), startxref);
  l.Wort("startxref");
  const std::optional<std::uint64_t> offset = l.Zahl();
  if (!offset || !l.Wort(kEnde) || *offset >= startxref) return false;
  const auto tabelle = static_cast<std::size_t>(*offset);
  // A cross-reference stream is an object of its own; standing at its offset it shows that no
  // byte before it was lost.
  if (pdf.substr(tabelle, 4) != "xref") return ObjektBei(pdf, tabelle);
  return TabelleStimmt(pdf, tabelle, startxref);
}

}  // namespace ziru::plattform
