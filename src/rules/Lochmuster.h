// Lochmuster: a grid of courses (subjects by half-years) and the counts that marking rules compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ziru {

// Row i stands for the pupil's career subject with index i, column j for half-year j (1 to the
// last half-year), a set cell (a "hole") for one course. The automatic marking builds one grid
// per term (its candidate courses), one for the courses chosen so far and one for the best
// solution, and compares them with the counting functions below.
//
// The grid keeps the half-year count it was made with, and every scan uses that count, so that no
// cell outside the grid is ever read or written. A cell named outside the grid is no cell: setting
// or clearing it changes nothing, and it has no hole.
class Lochmuster {
 public:
  // A grid without rows or half-years, as a term holds before it is handed its candidates.
  Lochmuster() = default;
  // Rows 0 to n over the half-years of the loaded regulations block; n = -1 gives no rows.
  // Throws NilObjectException while no block is loaded.
  explicit Lochmuster(std::int32_t n);
  // Rows 0 to n over half-years 1 to halbjahrMax.
  Lochmuster(std::int32_t n, std::int32_t halbjahrMax);

  // --- Cells ---
  void NeuesLoch(std::int32_t i, std::int32_t j);
  void LochSchliessen(std::int32_t i, std::int32_t j);
  bool hatLoch(std::int32_t i, std::int32_t j) const;
  // The number of holes.
  std::int32_t KursAnzahl() const { return zLochzahl; }
  // The holes of row i; 0 outside the rows.
  std::int32_t Kurszahl(std::int32_t i) const;
  // The highest row index, -1 for none, and the last half-year.
  std::int32_t FaecherZahl() const { return zFaecherZahl; }
  std::int32_t HalbjahrMax() const { return zHalbjahrMax; }

  // At least n holes.
  bool PruefeKurszahl(std::int32_t n) const;
  // Clears every row with fewer than `min` holes; true when at least `anzahl` rows are left (with
  // min <= 0 no row is cleared and every row counts).
  bool PruefeFachzahl(std::int32_t anzahl, std::int32_t min);
  // No row has more than n holes and exactly `anzahl` rows have exactly n.
  bool FachzahlDirektMoeglich(std::int32_t anzahl, std::int32_t n) const;
  // Sets every hole of this grid in m as well.
  void MarkiereDirekt(Lochmuster& m) const;
  // This grid becomes a copy of m over its own rows and half-years; cells that m lacks count as
  // no hole.
  void Uebernehmen(const Lochmuster& m);
  // A new grid of this grid's size holding the cells set both here and in m.
  Lochmuster Mische(const Lochmuster& m) const;
  // Row by row, half-year by half-year: "1" or "0", each followed by a blank.
  std::string MusterAusgeben() const;

  // --- Comparing the candidates (this grid) with the courses marked so far (m) ---
  //
  // own(i) is the number of holes of row i here, shared(i) the number of half-years in which both
  // grids have a hole in row i, S the sum of shared(i). The Fachzahl members count the rows that
  // pass their row test and answer whether at least `anzahl` do.

  // S >= n.
  bool KurszahlGroesserErledigt(const Lochmuster& m, std::int32_t n) const;
  // Exactly n holes here, all of them shared.
  bool KurszahlGleichErledigt(const Lochmuster& m, std::int32_t n) const;
  // S = n.
  bool KurszahlGleichErfuellt(const Lochmuster& m, std::int32_t n) const;
  // S <= n.
  bool KurszahlKleinerErfuellt(const Lochmuster& m, std::int32_t n) const;
  // Rows with shared(i) >= n.
  bool FachzahlGroesserErledigt(const Lochmuster& m, std::int32_t anzahl, std::int32_t n) const;
  // Rows with own(i) = n and shared(i) = n; with n = 0 every row.
  bool FachzahlGleichErledigt(const Lochmuster& m, std::int32_t anzahl, std::int32_t n) const;
  // Rows with shared(i) = n (among those with own(i) >= n).
  bool FachzahlGleichErfuellt(const Lochmuster& m, std::int32_t anzahl, std::int32_t n) const;
  // Rows with shared(i) <= n (among those with own(i) >= n).
  bool FachzahlKleinerErfuellt(const Lochmuster& m, std::int32_t anzahl, std::int32_t n) const;

 private:
  bool ImGitter(std::int32_t i, std::int32_t j) const;
  std::size_t Stelle(std::int32_t i, std::int32_t j) const;
  // shared(i) against m.
  std::int32_t Gemeinsam(const Lochmuster& m, std::int32_t i) const;
  // S, over the rows with at least one hole here.
  std::int32_t GemeinsamSumme(const Lochmuster& m) const;
  // Whether at least `anzahl` rows pass zeilentest(shared(i)), shared(i) taken as 0 for a row
  // whose own(i) fails vortest.
  template <typename Vortest, typename Zeilentest>
  bool ZeilenZaehlen(const Lochmuster& m, std::int32_t anzahl, Vortest vortest,
                     Zeilentest zeilentest) const;

  // Row by row, half-years 1 to zHalbjahrMax; column 0 is not kept. Bytes rather than packed
  // bits: the search reads and writes cells at every node.
  std::vector<std::uint8_t> zMuster;
  std::vector<std::int32_t> zKurszahlen;
  std::int32_t zFaecherZahl = -1;
  std::int32_t zHalbjahrMax = 0;
  std::int32_t zLochzahl = 0;
};

}  // namespace ziru
