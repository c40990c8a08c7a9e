// Abiturprognose: the reachable exam-block points from formulas 19, 23 to 30 and 34 to 53.
#include "abitur/Abiturprognose.h"

#include <cstddef>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturformeln.h"
#include "pupil/Schueler.h"
#include "regulations/GanzeZahl.h"
#include "rules/Auswertung.h"

namespace ziru {

namespace {

constexpr std::size_t kFaecher = 4;
// Only the subjects examined in writing have an oral grade still to aim for.
constexpr std::size_t kSchriftlicheFaecher = 3;

// The forecast asks whether the oral grade is entered, not whether an oral exam takes place.
bool MuendlichBenotet(const AbiturFach& fach) {
  return !fach.NoteMuendlich.empty();
}

}  // namespace

Abiturprognose::Abiturprognose(Schueler& schueler) {
  Berechne(schueler);
}

void Abiturprognose::Berechne(Schueler& schueler) {
  const Formelnummern& formeln = schueler.Abitur.mitLernleistung ? kFormelnLL : kFormeln;
  Auswertung auswertung(schueler);
  const auto wert = [&](std::int32_t nummer) {
    return Abiturformeln::Wert(auswertung, schueler, nummer);
  };
  const auto fach = [&](std::size_t i) -> const AbiturFach& {
    return *schueler.Abitur.LiefereAbiturfach(static_cast<std::int32_t>(i));
  };

  AbiMaximal = wert(formeln.AbiLLFormel);
  for (std::size_t i = 1; i <= kFaecher; ++i) {
    AbipruefungMaximal[i] = MuendlichBenotet(fach(i)) ? wert(formeln.AbiPruefungFormel[i])
                                                      : wert(formeln.AbipruefungMaximalFormel[i]);
    AbiMaximal = Abiturformeln::Summe(AbiMaximal, AbipruefungMaximal[i]);
  }
  for (std::size_t i = 1; i <= kSchriftlicheFaecher; ++i) {
    const Berechnung& punkteFormel =
        Abiturformeln::Formel(schueler, formeln.PunkteOptimalFormel[i]);
    if (MuendlichBenotet(fach(i))) {
      PunkteOptimal[i] = fach(i).PunkteMuendlich();
      AbipruefungOptimal[i] = AbipruefungMaximal[i];
    } else {
      PunkteOptimal[i] = Abiturformeln::Wert(auswertung, punkteFormel);
      AbipruefungOptimal[i] = wert(formeln.AbiPruefungOptimalFormel[i]);
    }
  }
}

}  // namespace ziru
