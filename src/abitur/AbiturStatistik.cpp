// AbiturStatistik: the exam-block and qualification-block totals from formulas 14 to 31.
#include "abitur/AbiturStatistik.h"

#include <cstddef>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturformeln.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/GanzeZahl.h"
#include "rules/Auswertung.h"

namespace ziru {

namespace {

// Subjects 1 to 3 are examined in writing and may have an oral exam on top; subject 4 is
// examined orally only and always counts with its interim formula.
constexpr std::size_t kFaecher = 4;
constexpr std::size_t kSchriftlicheFaecher = 3;

}  // namespace

AbiturStatistik::AbiturStatistik(Schueler& schueler) {
  Berechne(schueler);
}

void AbiturStatistik::Berechne(Schueler& schueler) {
  const APOGost& apo = schueler.GeltendeAPO();
  const Formelnummern& formeln = schueler.Abitur.mitLernleistung ? kFormelnLL : kFormeln;
  Auswertung auswertung(schueler);
  const auto wert = [&](std::int32_t nummer) {
    return Abiturformeln::Wert(auswertung, schueler, nummer);
  };

  AbiLL = wert(formeln.AbiLLFormel);
  AbiZwischenSumme = AbiLL;
  Block2Summe = AbiLL;
  for (std::size_t i = 1; i <= kFaecher; ++i) {
    AbiZwischen[i] = wert(formeln.AbiZwischenFormel[i]);
    AbiGesamt[i] = AbiZwischen[i];
    AbiZwischenSumme = Abiturformeln::Summe(AbiZwischenSumme, AbiZwischen[i]);
  }
  for (std::size_t i = 1; i <= kSchriftlicheFaecher; ++i) {
    const AbiturFach* fach = schueler.Abitur.LiefereAbiturfach(static_cast<std::int32_t>(i));
    if (fach->WirdGeprueft()) AbiGesamt[i] = wert(formeln.AbiPruefungFormel[i]);
  }
  for (std::size_t i = 1; i <= kFaecher; ++i)
    Block2Summe = Abiturformeln::Summe(Block2Summe, AbiGesamt[i]);

  LKPunktSumme = wert(formeln.LKPunktSummeFormel);
  GKPunktSumme = wert(formeln.GKPunktSummeFormel);
  Block1Summe = wert(formeln.Block1SummeFormel);
  EndSumme = Abiturformeln::Summe(Block1Summe, Block2Summe);
  EndNote = apo.LiefereEndnote(EndSumme);
  Notenbereich = apo.LiefereNotenbereich(EndSumme);
}

}  // namespace ziru
