// Auswertung: the rule language evaluated against one pupil's career.
#pragma once

#include <cstdint>
#include <string>

#include "regulations/Menge.h"

namespace ziru {

class Schueler;
class Pruefliste;
class Kursraster;
class KursStatistik;

// The operations with which the rule language reads, checks, counts and marks a pupil's career.
// An Auswertung refers to the pupil without owning it and carries the state of one evaluation:
// the bracket nesting depth and the marking-rule lists being worked on, so that recursion through
// rule texts is bounded. Rule texts are read from the front and consumed: an operation that takes
// `std::string&` removes what it read and leaves the rest; callers pass a copy of stored texts.
class Auswertung {
 public:
  // Nesting deeper than this many brackets in one rule text counts as malformed.
  static constexpr int kMaxTiefe = 256;
  // The runs of the automatic marking that one evaluation may start from within another run (a
  // rule condition that asks for a marking), counted together rather than per run, so that
  // neither a chain of lists that call each other nor lists that fan out into ever more runs can
  // make an evaluation long or its recursion deep. Past it, such a condition is false.
  static constexpr std::int32_t kMaxVerschachtelteLaeufe = 32;
  // The search nodes that all runs of one evaluation may visit together: four runs' worth, each
  // run stopping at its own budget as well (Markierungslauf::kMaxKnoten). A run also counts one
  // node for itself and one for each of its rules, so that runs that need no search still use the
  // budget up. Once it is spent, "mark0" and "mark+" are false without running, and a run under
  // way stops as at its own budget.
  static constexpr std::int64_t kMaxKnoten = 400'000;

  explicit Auswertung(Schueler& schueler) : zSchueler(schueler) {}

  // --- Course patterns, set and number expressions -------------------------------------------
  //
  // Both expression readers read the pupil's data at the moment of the call and cache nothing.
  // A text whose brackets nest deeper than kMaxTiefe makes the expression malformed: every kind
  // of bracket of the whole text counts, those of course patterns too, as for conditions. It is
  // still read to its end, so that s continues behind it, but its value is the fallback, the
  // empty set or 0.

  // The codes of the subjects that the decoded pattern k selects for this pupil: without
  // half-years the career subjects whose subject marks fit, in career order; otherwise the
  // version's catalogue kept to the subjects that match in every listed half-year 0 to 7.
  // NilObjectException for a pupil without rule-set version (when half-years are listed).
  Menge FachMenge(const Kursraster& k) const;
  // Reads the set expression at the front of s and takes it off s; s keeps the first character
  // that does not continue the expression. NilObjectException for a subject group that the
  // version lacks and for a pupil without rule-set version.
  Menge ErmittleMenge(std::string& s);
  // The point values of the taken courses of half-years 1 to 6 that the pattern k selects.
  std::int32_t PunktSumme(const Kursraster& k) const;
  // Reads the number expression at the front of s and takes it off s, as ErmittleMenge does. The
  // value is single precision and may be infinite or NaN after a division by 0: callers make it
  // a whole number with GanzeZahl. NilObjectException also for an Abitur subject number outside
  // 1 to 4.
  float ErmittleZahl(std::string& s);
  // Whether the text that ErmittleMenge or ErmittleZahl read last nested deeper than kMaxTiefe,
  // so that its value is the fallback rather than a computed one.
  bool AusdruckZuTief() const { return zAusdruckZuTief; }

  // --- Conditions, check runs, messages, course statistics -----------------------------------

  // The value of the condition s for the pupil; the empty condition is true. Only "mark0" and
  // "mark+" change anything (they run a marking). A text that fits no form gives what its steps
  // give, mostly false. A text whose brackets, of all three kinds and patterns included, nest
  // deeper than kMaxTiefe is malformed, and the whole condition is false.
  bool Pruefe(std::string s);

  // Whether the check list with this number was entered since GeprueftMenge was last emptied.
  bool BereitsGeprueft(std::int32_t id) const;
  // Runs the check program (a Pruefliste built from list numbers), recording in the pupil's base
  // data the number of every failed statement and the entry mark (number times 100) of every
  // shown list entered. With immer false the run is left out when BereitsGeprueft(liste.Id).
  // Throws NilObjectException for a pupil without rule-set version and for a program whose block
  // has no closing "ende"; errors of the conditions pass through, the results so far kept.
  void Pruefen(const Pruefliste& liste, bool immer);

  // The pupil's own result set, not a copy: changing it changes the results.
  Menge& AlleFehler();
  Menge& Fehlermenge();
  void FehlermengeLeeren();
  // A new set: the numbers recorded for the shown check list listId, in order, without its entry
  // mark, up to the first number of another shown list.
  Menge Fehlermenge(std::int32_t listId);
  // As Fehlermenge(listId), without the numbers whose message text is a warning.
  Menge FehlermengeOhneWarnungen(std::int32_t listId);
  // The message text of a recorded number, the built-in messages computed; the empty text for an
  // entry mark, an unknown list or statement, and a built-in message whose condition is not met.
  std::string FehlerText(std::int32_t id);
  // The Abitur pass/fail report that built-in message 1 shows, from figures made afresh for it and
  // kept nowhere; it sets the pupil's verdict as the report does. NilObjectException for a
  // formula of the figures that the rule-set version lacks.
  std::string Abiturbericht();
  // Always the empty text.
  std::string LiefereBeratungslehrerSatz() const;
  std::string AbiSpracheVonBis(std::int32_t i) const;

  // The hours and course counts of the current career from formulas 1 to 13 of the rule-set
  // version, each made a whole number; NilObjectException when a formula is missing.
  KursStatistik LiefereKursStatistik();

  // --- Automatic course marking ---------------------------------------------------------------

  // Runs mark list n on the pupil's courses (neu: first remove the list's mark); true when a
  // marking was entered. Each run keeps its search state to itself (Markierungslauf). A rule
  // condition that asks again for a list whose run is still going gets false, and so does one
  // past kMaxVerschachtelteLaeufe or past the budget kMaxKnoten: runs never nest without end.
  // NilObjectException for a pupil without rule-set version and for a list number that the
  // version lacks.
  bool Markiere(std::int32_t n, bool neu);

  // What the runs of this evaluation have used of the two limits so far.
  std::int64_t VerbrauchteKnoten() const { return zVerbrauchteKnoten; }
  std::int32_t VerschachtelteLaeufe() const { return zVerschachtelteLaeufe; }

 private:
  friend class Markierungslauf;
  // Takes n nodes of the evaluation's budget, or what is left of it; false, taking nothing, when
  // the budget is spent.
  bool KnotenNehmen(std::int64_t n);

  Schueler& zSchueler;
  int zTiefe = 0;
  // The numbers of the mark lists whose runs are going on, outermost first.
  Menge zLaufendeMarklisten;
  std::int64_t zVerbrauchteKnoten = 0;
  std::int32_t zVerschachtelteLaeufe = 0;

  // Set and number expressions: the recursive readers behind ErmittleMenge and ErmittleZahl, and
  // whether a group of the expression being read lay deeper than kMaxTiefe.
  Menge MengeLesen(std::string& s);
  Menge MengenFaktor(std::string& s);
  float ZahlLesen(std::string& s);
  float ZahlFaktor(std::string& s);
  float AbiPunkte(std::string& s);
  bool zAusdruckZuTief = false;
};

}  // namespace ziru
