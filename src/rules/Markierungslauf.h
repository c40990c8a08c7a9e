// Markierungslauf: one run of the automatic course marking, a branch-and-bound search over courses.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Kandidatenliste.h"
#include "rules/Lochmuster.h"

namespace ziru {

class APOGost;
class Auswertung;
class MarkElement;
class MarkListe;
class MarkRaster;
class MarkRegel;
class Schueler;

// Chooses the courses that shall carry a mark list's mark: every rule whose condition holds must
// have a fulfilled term, and among the sets of courses that achieve this the run takes the one
// with the largest sum of point values, found depth first with the candidates in descending value.
//
// The run's state (the list, the working grid, the best grid, the candidates) lives in this
// object, made for one run and dropped after it; the pupil carries none of it. A rule condition
// that starts another marking therefore gets a run of its own and leaves this one as it was. The
// search stops after a fixed budget of nodes (kMaxKnoten), or when the nodes of the whole
// evaluation are spent (Auswertung::kMaxKnoten, which the run, its rules and every node count
// against); it then enters the best marking found so far, or fails when it found none, so that a
// rule set that cannot be met never hangs.
class Markierungslauf {
 public:
  // The budget of search nodes for one run. The written-exam rules of a full career settle in
  // about a thousand nodes (bench/Markieren_bench.cpp); a rule set that nothing cuts and nothing
  // fulfils would double its nodes with every candidate, and stops here instead. Choosing the
  // best 40 of some 50 graded courses for block I finds its best marking first and then spends
  // the whole budget proving it, at about a microsecond a node: the budget keeps that near a tenth
  // of a second, since it runs on every check of a page.
  static constexpr std::int64_t kMaxKnoten = 100'000;

  // The run works on the pupil of the evaluation, whose conditions and subject descriptions it
  // evaluates with `auswertung`.
  Markierungslauf(Auswertung& auswertung, Schueler& schueler,
                  std::int64_t knotenGrenze = kMaxKnoten);

  // Runs the mark list with number id of the pupil's rule-set version (neu: first remove its mark
  // from every course). True when a marking was entered; false, with nothing changed, also when the
  // evaluation's nodes are spent before the run begins. Throws NilObjectException for a pupil
  // without rule-set version and for a list number that the version lacks, before anything
  // changes. A run object serves one run.
  bool Markiere(std::int32_t id, bool neu);

  // --- The steps, open for tests ---

  // Every existing course, half-years 1 to the last.
  Lochmuster LiefereLaufbahnmuster() const;
  // The existing courses of half-years 1 to 6 that carry the mark, within the half-years there
  // are.
  Lochmuster LiefereMarkMuster(std::int32_t mark) const;
  // The existing courses of the term's half-years that the term admits and that may carry its mark.
  Lochmuster LiefereLochMuster(const MarkRaster& r) const;

  // The nodes the search visited, whether it ran into the budget, and the best grid found (the
  // one entered after a successful run).
  std::int64_t BesuchteKnoten() const { return zBesuchteKnoten; }
  bool GrenzeErreicht() const { return zGrenzeErreicht; }
  const Lochmuster& OptLoesung() const { return zOptLoesung; }
  const Lochmuster& Arbeitsmuster() const { return zArbeitsmuster; }

 private:
  // A rule of the list with its decoded form.
  struct Regel {
    MarkElement* element;
    MarkRegel* regel;
  };

  // The pupil's rule-set version; NilObjectException for a pupil without one.
  const APOGost& APO() const;
  bool MarkierenVorbereiten(MarkRegel& r);
  void LoesungVorbereiten(Regel& r);
  void DirektMarkieren(Regel& r);
  bool LoesungGefunden(const MarkRegel& r) const;
  bool LoesungNichtMoeglich(const MarkRegel& r) const;
  void LoesungEintragen(std::int32_t mark);
  void Versuche(std::int32_t index, std::int64_t rest, std::int64_t summe, std::int64_t& beste);
  // Whether the working grid fulfils every open rule; abgeschnitten when some open rule at or
  // after the first unfulfilled one can no longer be fulfilled.
  bool Loesungstest(bool& abgeschnitten) const;

  Auswertung& zAuswertung;
  Schueler& zSchueler;
  const APOGost* zAPO = nullptr;
  std::int32_t zHalbjahrMax = 0;
  std::int64_t zKnotenGrenze;

  MarkListe* zMarkListe = nullptr;
  std::vector<Regel> zRegeln;
  // The rules still open when the search starts; the search changes no rule state.
  std::vector<const MarkRegel*> zOffen;
  Lochmuster zArbeitsmuster;
  Lochmuster zOptLoesung;
  Kandidatenliste zKandidatenliste;

  std::int64_t zBesuchteKnoten = 0;
  bool zGrenzeErreicht = false;
};

}  // namespace ziru
