// Auswertung_Statistik: the course and hour figures of the career, computed by numbered formulas.
#include <cstddef>
#include <cstdint>

#include "abitur/Abiturformeln.h"
#include "pupil/KursStatistik.h"
#include "rules/Auswertung.h"

namespace ziru {

KursStatistik Auswertung::LiefereKursStatistik() {
  // The stored formula is evaluated on a copy; a pupil without version or a missing formula
  // throws NilObjectException.
  const auto wert = [this](std::int32_t nummer) {
    return Abiturformeln::Wert(*this, zSchueler, nummer);
  };

  // The order in which the formulas are evaluated; a missing one stops the computation there.
  KursStatistik k;
  k.LKAnzahl = wert(k.LKAnzahlFormel);
  k.LKDefizite = wert(k.LKDefiziteFormel);
  k.LKWertung = wert(k.LKWertungFormel);
  k.GKAnzahl = wert(k.GKAnzahlFormel);
  k.GKDefizite = wert(k.GKDefiziteFormel);
  k.GKWertung = wert(k.GKWertungFormel);
  for (std::size_t i = 1; i < k.Stunden.size(); ++i)
    k.Stunden[i] = wert(k.StundenFormel[i]);
  for (std::size_t i = 1; i < k.Kurse.size(); ++i)
    k.Kurse[i] = wert(k.KurseFormel[i]);
  return k;
}

}  // namespace ziru
