// Auswertung_Statistik: the course and hour figures of the career, computed by numbered formulas.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/Berechnung.h"
#include "regulations/GanzeZahl.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"

namespace ziru {

KursStatistik Auswertung::LiefereKursStatistik() {
  const APOGost& apo = zSchueler.GeltendeAPO();

  // The formula's text is evaluated on a copy, so the stored formula stays as it is.
  const auto wert = [this, &apo](std::int32_t nummer) {
    const Berechnung* formel = apo.BerechnungZeigenbyID(nummer);
    if (!formel) throw NilObjectException("Berechnung " + std::to_string(nummer));
    std::string text = formel->Formel;
    return GanzeZahl(ErmittleZahl(text));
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
