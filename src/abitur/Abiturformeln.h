// Abiturformeln: a numbered formula of the pupil's rule-set version evaluated to a whole number.
#pragma once

#include <cstdint>

namespace ziru {

class Auswertung;
class Berechnung;
class Schueler;

namespace Abiturformeln {

// The formula with this number in the pupil's rule-set version. Throws NilObjectException when
// the pupil has no rule-set version or the version lacks the formula: without it the Abitur
// figures cannot be computed, and a figure of 0 would tell the pupil a wrong verdict.
const Berechnung& Formel(const Schueler& schueler, std::int32_t nummer);

// The formula's value for the pupil, made a whole number on its own. The evaluator consumes the
// text it is given, so it gets a copy and the stored formula stays as it is.
std::int32_t Wert(Auswertung& auswertung, const Berechnung& formel);
std::int32_t Wert(Auswertung& auswertung, const Schueler& schueler, std::int32_t nummer);

// Formula values clamp to the 32-bit range, so a sum of them is taken wide and clamped the same
// way rather than overflowing.
std::int32_t Summe(std::int32_t a, std::int32_t b);

}  // namespace Abiturformeln

}  // namespace ziru
