// Lochmuster: setting, clearing, counting and comparing the cells of a course grid.
#include "rules/Lochmuster.h"

#include <algorithm>

#include "regulations/Anwendungsdaten.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The half-year count of the rule data already loaded; the one-argument constructor reads it, so
// that data must be loaded before such a grid is built.
std::int32_t GeladeneHalbjahre() {
  return GeladeneAPODaten().HalbjahrMax();
}

}  // namespace

Lochmuster::Lochmuster(std::int32_t n) : Lochmuster(n, GeladeneHalbjahre()) {}

// Rows are subjects 0 to n and columns half-years 1 to halbjahrMax; n below -1 is taken as -1 (no
// rows) and a negative half-year count as 0 (no columns).
Lochmuster::Lochmuster(std::int32_t n, std::int32_t halbjahrMax)
    : zFaecherZahl(std::max(n, -1)), zHalbjahrMax(std::max(halbjahrMax, 0)) {
  const std::size_t zeilen = static_cast<std::size_t>(zFaecherZahl + 1);
  // One flat row-major cell array of 0/1 bytes, with a per-row hole count kept beside it.
  zMuster.assign(zeilen * static_cast<std::size_t>(zHalbjahrMax), 0);
  zKurszahlen.assign(zeilen, 0);
}

bool Lochmuster::ImGitter(std::int32_t i, std::int32_t j) const {
  return i >= 0 && i <= zFaecherZahl && j >= 1 && j <= zHalbjahrMax;
}

// Only valid after ImGitter: with six half-years, cell (2, 3) is at 2 * 6 + 2 = 14.
std::size_t Lochmuster::Stelle(std::int32_t i, std::int32_t j) const {
  return static_cast<std::size_t>(i) * static_cast<std::size_t>(zHalbjahrMax) +
         static_cast<std::size_t>(j - 1);
}

void Lochmuster::NeuesLoch(std::int32_t i, std::int32_t j) {
  if (!ImGitter(i, j)) return;
  std::uint8_t& zelle = zMuster[Stelle(i, j)];
  // Setting a hole twice changes nothing, so the row count and the total stay equal to the number
  // of set cells.
  if (zelle) return;
  zelle = 1;
  ++zKurszahlen[static_cast<std::size_t>(i)];
  ++zLochzahl;
}

void Lochmuster::LochSchliessen(std::int32_t i, std::int32_t j) {
  if (!ImGitter(i, j)) return;
  std::uint8_t& zelle = zMuster[Stelle(i, j)];
  // Closing a cell that has no hole changes nothing, so neither count can drop below the number of
  // set cells.
  if (!zelle) return;
  zelle = 0;
  --zKurszahlen[static_cast<std::size_t>(i)];
  --zLochzahl;
}

bool Lochmuster::hatLoch(std::int32_t i, std::int32_t j) const {
  return ImGitter(i, j) && zMuster[Stelle(i, j)] != 0;
}

std::int32_t Lochmuster::Kurszahl(std::int32_t i) const {
  if (i < 0 || i > zFaecherZahl) return 0;
  return zKurszahlen[static_cast<std::size_t>(i)];
}

bool Lochmuster::PruefeKurszahl(std::int32_t n) const {
  return zLochzahl >= n;
}

// Changes the grid: every row with fewer than min holes loses all of them, and the result says
// whether at least anzahl rows kept theirs.
bool Lochmuster::PruefeFachzahl(std::int32_t anzahl, std::int32_t min) {
  std::int32_t uebrig = 0;
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    if (Kurszahl(i) >= min) {
      ++uebrig;
      continue;
    }
    for (std::int32_t j = 1; j <= zHalbjahrMax; ++j)
      LochSchliessen(i, j);
  }
  return uebrig >= anzahl;
}

bool Lochmuster::FachzahlDirektMoeglich(std::int32_t anzahl, std::int32_t n) const {
  std::int32_t genau = 0;
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    // One row above n rules the pattern out; otherwise exactly anzahl rows must hold exactly n.
    if (Kurszahl(i) > n) return false;
    if (Kurszahl(i) == n) ++genau;
  }
  return genau == anzahl;
}

// Adds this grid's holes to m and keeps m's own; cells outside m's grid are ignored by NeuesLoch.
void Lochmuster::MarkiereDirekt(Lochmuster& m) const {
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    if (Kurszahl(i) == 0) continue;
    for (std::int32_t j = 1; j <= zHalbjahrMax; ++j) {
      if (hatLoch(i, j)) m.NeuesLoch(i, j);
    }
  }
}

// Makes this grid equal to m cell by cell over this grid's size; a cell outside m's grid reads as
// no hole and is closed.
void Lochmuster::Uebernehmen(const Lochmuster& m) {
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    for (std::int32_t j = 1; j <= zHalbjahrMax; ++j) {
      if (m.hatLoch(i, j))
        NeuesLoch(i, j);
      else
        LochSchliessen(i, j);
    }
  }
}

Lochmuster Lochmuster::Mische(const Lochmuster& m) const {
  // The intersection takes this grid's size, so a hole of m outside it is lost.
  Lochmuster ergebnis(zFaecherZahl, zHalbjahrMax);
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    for (std::int32_t j = 1; j <= zHalbjahrMax; ++j) {
      if (hatLoch(i, j) && m.hatLoch(i, j)) ergebnis.NeuesLoch(i, j);
    }
  }
  return ergebnis;
}

std::string Lochmuster::MusterAusgeben() const {
  std::string text;
  // Row after row, each cell's text followed by one space, trailing space included.
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    for (std::int32_t j = 1; j <= zHalbjahrMax; ++j)
      text += Texthilfen::BoolZuText(hatLoch(i, j)) + " ";
  }
  return text;
}

std::int32_t Lochmuster::Gemeinsam(const Lochmuster& m, std::int32_t i) const {
  std::int32_t anzahl = 0;
  // A row outside either grid shares nothing, because hatLoch is false there.
  for (std::int32_t j = 1; j <= zHalbjahrMax; ++j) {
    if (hatLoch(i, j) && m.hatLoch(i, j)) ++anzahl;
  }
  return anzahl;
}

// A row without holes here shares nothing, so it is not scanned.
std::int32_t Lochmuster::GemeinsamSumme(const Lochmuster& m) const {
  std::int32_t summe = 0;
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    if (Kurszahl(i) > 0) summe += Gemeinsam(m, i);
  }
  return summe;
}

bool Lochmuster::KurszahlGroesserErledigt(const Lochmuster& m, std::int32_t n) const {
  return GemeinsamSumme(m) >= n;
}

bool Lochmuster::KurszahlGleichErledigt(const Lochmuster& m, std::int32_t n) const {
  // Since shared holes never exceed own holes, both equal to n means this grid has exactly n holes
  // and every one of them is also in m.
  return zLochzahl == n && GemeinsamSumme(m) == n;
}

bool Lochmuster::KurszahlGleichErfuellt(const Lochmuster& m, std::int32_t n) const {
  return GemeinsamSumme(m) == n;
}

bool Lochmuster::KurszahlKleinerErfuellt(const Lochmuster& m, std::int32_t n) const {
  return GemeinsamSumme(m) <= n;
}

// The four Fachzahl members share one scheme: a row whose own count fails the member's pre-test
// is taken as sharing nothing. Only the pre-test "own = n" of FachzahlGleichErledigt changes a
// result through it: with n = 0 every row passes (0 = 0), whatever it holds.
template <typename Vortest, typename Zeilentest>
bool Lochmuster::ZeilenZaehlen(const Lochmuster& m, std::int32_t anzahl, Vortest vortest,
                               Zeilentest zeilentest) const {
  std::int32_t zeilen = 0;
  for (std::int32_t i = 0; i <= zFaecherZahl; ++i) {
    // Example with n = 2 in FachzahlGroesserErledigt: a row with 3 own holes, 2 of them in m,
    // counts; a row with 1 own hole counts as sharing 0 and does not.
    const std::int32_t geteilt = vortest(Kurszahl(i)) ? Gemeinsam(m, i) : 0;
    if (zeilentest(geteilt)) ++zeilen;
  }
  return zeilen >= anzahl;
}

bool Lochmuster::FachzahlGroesserErledigt(const Lochmuster& m, std::int32_t anzahl,
                                          std::int32_t n) const {
  return ZeilenZaehlen(
      m, anzahl, [n](std::int32_t eigene) { return eigene >= n; },
      [n](std::int32_t geteilt) { return geteilt >= n; });
}

bool Lochmuster::FachzahlGleichErledigt(const Lochmuster& m, std::int32_t anzahl,
                                        std::int32_t n) const {
  return ZeilenZaehlen(
      m, anzahl, [n](std::int32_t eigene) { return eigene == n; },
      [n](std::int32_t geteilt) { return geteilt == n; });
}

bool Lochmuster::FachzahlGleichErfuellt(const Lochmuster& m, std::int32_t anzahl,
                                        std::int32_t n) const {
  return ZeilenZaehlen(
      m, anzahl, [n](std::int32_t eigene) { return eigene >= n; },
      [n](std::int32_t geteilt) { return geteilt == n; });
}

bool Lochmuster::FachzahlKleinerErfuellt(const Lochmuster& m, std::int32_t anzahl,
                                         std::int32_t n) const {
  // With n = 0 every row counts here, since each passes the pre-test and shares at most 0 when it
  // is cut off.
  return ZeilenZaehlen(
      m, anzahl, [n](std::int32_t eigene) { return eigene >= n; },
      [n](std::int32_t geteilt) { return geteilt <= n; });
}

}  // namespace ziru
