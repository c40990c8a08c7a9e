// MarkRaster: one term of a marking rule, a course pattern with a quantity its marked courses
// reach.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Kursraster.h"
#include "rules/Lochmuster.h"

namespace ziru {

class APOGost;

// A term counts courses (F < 1: K courses in all) or subjects (F >= 1: F subjects with K courses
// each) among its candidate courses, which the marking run hands over as a grid: ">" means at
// least, "=" exactly, "<" at most; any other comparison character fulfils nothing. The tests then
// compare the candidates with the grid of courses marked so far.
//
// The term owns the candidate grid it is handed: the grid outlives the marking run that made it
// only as the term's own copy, so no run leaves a term pointing into its finished state. Before
// the first hand-over the candidates are an empty grid.
class MarkRaster : public Kursraster {
 public:
  // F = 0, K = 0, comparison ">", markable, and the pattern of Kursraster(apo): no half-years, all
  // subjects of the version, no mark clauses, grades -100 to 100. A null version throws
  // NilObjectException.
  MarkRaster(const APOGost* apo, std::int32_t markID);

  // term := F "," K comparison pattern     (F and K whole numbers, pattern in braces)
  // Takes the next term off the front of the rule text s: a whole bracket group, or one item of
  // it up to a ";", leaving the rest of the group in s.
  void Decodiere(std::string& s) override;

  // Stores the candidates and recomputes Markierbar; with F >= 1 the rows with fewer than K
  // candidates are cleared first.
  void UebernehmeLochMuster(Lochmuster lm);
  // The marked candidates (m) fulfil the term.
  bool BedingungErfuellt(const Lochmuster& m) const;
  // The term is fulfilled and stays so whatever further candidates are marked.
  bool Erledigt(const Lochmuster& m) const;
  // No further marking can fulfil the term.
  bool BedingungNichtErfuellbar(const Lochmuster& m) const;
  // Only marking all candidates fulfils the term, so they can be marked without a search.
  bool MarkierungDirektMoeglich() const;
  // Sets every candidate in m.
  void MarkiereDirekt(Lochmuster& m) const;
  // F, comparison and K, then the candidate grid as MusterAusgeben gives it.
  std::string LiefereDebugString() const;

  std::int32_t FachZahl() const { return zFachZahl; }
  std::int32_t KursZahl() const { return zKurszahl; }
  const std::string& KursVergleich() const { return zKursVergleich; }
  const Lochmuster& Kandidaten() const { return zLochmuster; }

  // The mark that the term sets.
  std::int32_t MarkID = 0;
  // The term can still be fulfilled with its candidates.
  bool Markierbar = true;

 private:
  // What the comparison character asks for; every other character is Sonst.
  enum class Vergleich { Mindestens, Genau, Hoechstens, Sonst };
  bool ZaehltFaecher() const { return zFachZahl >= 1; }
  // BedingungErfuellt (endgueltig false) and Erledigt (endgueltig true).
  bool Auswerten(const Lochmuster& m, bool endgueltig) const;

  std::int32_t zFachZahl = 0;
  std::int32_t zKurszahl = 0;
  std::string zKursVergleich = ">";
  // zKursVergleich as the tests read it, fixed when the term is decoded.
  Vergleich zVergleich = Vergleich::Mindestens;
  Lochmuster zLochmuster;
};

}  // namespace ziru
