// Abiturformeln: looking up and evaluating the rule set's Abitur formulas.
#include "abitur/Abiturformeln.h"

#include <string>

#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/Berechnung.h"
#include "regulations/GanzeZahl.h"
#include "regulations/NilObjectException.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"

namespace ziru::Abiturformeln {

const Berechnung& Formel(const Schueler& schueler, std::int32_t nummer) {
  const Berechnung* formel = schueler.GeltendeAPO().BerechnungZeigenbyID(nummer);
  // The message carries the formula number, so a missing formula 31 reads "Berechnung 31".
  if (!formel) throw NilObjectException("Berechnung " + Texthilfen::DezimalText(nummer));
  return *formel;
}

std::int32_t Wert(Auswertung& auswertung, const Berechnung& formel) {
  std::string text = formel.Formel;
  return GanzeZahl(auswertung.ErmittleZahl(text));
}

std::int32_t Wert(Auswertung& auswertung, const Schueler& schueler, std::int32_t nummer) {
  // The lookup comes first, so a missing formula throws before the evaluator sees any text.
  return Wert(auswertung, Formel(schueler, nummer));
}

std::int32_t Summe(std::int32_t a, std::int32_t b) {
  // Both operands are widened before adding, so 2147483647 + 1 gives 2147483648.0 instead of
  // wrapping, and GanzeZahl then brings that back into the 32-bit range.
  return GanzeZahl(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace ziru::Abiturformeln
