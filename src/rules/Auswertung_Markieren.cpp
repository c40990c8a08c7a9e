// Auswertung_Markieren: the automatic course marking that "mark0" and "mark+" conditions start.
#include <algorithm>
#include <cstdint>

#include "regulations/Menge.h"
#include "rules/Auswertung.h"
#include "rules/Markierungslauf.h"

namespace ziru {

namespace {

// Notes a list's run as going on for as long as the run lasts, also when an error leaves it.
class LaufendeListe {
 public:
  LaufendeListe(Menge& laufend, std::int32_t n) : zLaufend(laufend), zNummer(n) {
    zLaufend.Einfuegen(zNummer);
  }
  ~LaufendeListe() { zLaufend.Entnehmen(zNummer); }
  LaufendeListe(const LaufendeListe&) = delete;
  LaufendeListe& operator=(const LaufendeListe&) = delete;

 private:
  Menge& zLaufend;
  std::int32_t zNummer;
};

}  // namespace

// A rule condition of a running list may start the run of another list, which gets its own run
// state. It may not start the same list again: that would reset the rules the outer run is
// working through and, when the condition asks for it once more, nest runs without end. Nor may
// it start more runs inside runs than the evaluation allows, however the lists call each other,
// nor any run once the evaluation's nodes are spent. Such a request is refused before the list is
// looked up, so the outer run's rules stay as they are.
bool Auswertung::Markiere(std::int32_t n, bool neu) {
  if (zLaufendeMarklisten.Enthalten(n)) return false;
  const bool verschachtelt = !zLaufendeMarklisten.Leer();
  if (verschachtelt && zVerschachtelteLaeufe >= kMaxVerschachtelteLaeufe) return false;
  if (zVerbrauchteKnoten >= kMaxKnoten) return false;
  if (verschachtelt) ++zVerschachtelteLaeufe;
  const LaufendeListe laufend(zLaufendeMarklisten, n);
  Markierungslauf lauf(*this, zSchueler);
  return lauf.Markiere(n, neu);
}

bool Auswertung::KnotenNehmen(std::int64_t n) {
  if (zVerbrauchteKnoten >= kMaxKnoten) return false;
  zVerbrauchteKnoten = std::min(kMaxKnoten, zVerbrauchteKnoten + n);
  return true;
}

}  // namespace ziru
