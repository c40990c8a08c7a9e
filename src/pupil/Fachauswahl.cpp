// Fachauswahl: new career entries with their courses, and a selection applied subject by subject.
#include "pupil/Fachauswahl.h"

#include <utility>

#include "pupil/Kurs.h"
#include "pupil/Regelwerkzugriff.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"

namespace ziru {

std::unique_ptr<FachDaten> NeuesFach(std::string code) {
  const APODatei& block = Laufbahnhilfen::GeladenesRegelwerk();
  auto fach = std::make_unique<FachDaten>(std::move(code), "");
  // Half-years run from 1 to HalbjahrMax inclusive, one course each; with a HalbjahrMax below 1
  // the subject gets no courses.
  for (std::int32_t hj = 1; hj <= block.HalbjahrMax(); ++hj) {
    auto kurs = std::make_unique<Kurs>();
    // A new course starts as taken; this replaces that with what the regulations allow for the
    // subject in this half-year.
    kurs->vorhanden = block.FachHalbjahrMoeglich(hj, fach->Fachkuerzel);
    fach->KursEintragen(hj, std::move(kurs));
  }
  return fach;
}

std::int32_t AuswahlUebernehmen(Schueler& schueler, const Menge& bereich, const Menge& auswahl) {
  std::int32_t aenderungen = 0;
  const std::int32_t anzahl = bereich.Anzahl();
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    // A copy, because it is moved into NeuesFach below.
    std::string code = bereich.Element(i);
    // Index from 0, negative when absent.
    const std::int32_t platz = schueler.Laufbahn.FindeFachdatenNummer(code);
    const bool gewaehlt = auswahl.Enthalten(code);
    if (platz < 0 && gewaehlt) {
      schueler.Laufbahn.FachdatenAnfuegen(NeuesFach(std::move(code)));
    } else if (platz >= 0 && !gewaehlt) {
      schueler.Laufbahn.FachdatenLoeschen(platz);
    } else {
      // A subject that already matches the selection is neither marked changed nor counted.
      continue;
    }
    schueler.Geaendert();
    ++aenderungen;
  }
  return aenderungen;
}

}  // namespace ziru
