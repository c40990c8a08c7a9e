// Assistentneu: the page "Abiturfächer": the four Abitur subjects chosen through the mark menu.
#include <cstdint>
#include <optional>

#include "platform/Liste.h"
#include "pupil/Schueler.h"
#include "wizard/Assistentneu.h"
#include "wizard/Laufbahnzellen.h"
#include "wizard/MarkMenue.h"

namespace ziru {

void Assistentneu::UpdateAbiturfachListe(plattform::Grafik& g, int zeile, int spalte) {
  if (spalte != 0) return;
  const FachDaten* fach = Aktuell().Laufbahn.FachdatenZeigen(zeile);
  if (fach) FachzelleMalen(g, *fach);
}

// The program has no cursor of its own for clickable lists: the standard arrow stays.
void Assistentneu::Abiturfachliste_MouseEnter() {}
void Assistentneu::Abiturfachliste_MouseExit() {}

bool Assistentneu::Abiturfachliste_CellTextPaint(plattform::Grafik& g, int zeile, int spalte, int,
                                                 int) {
  UpdateAbiturfachListe(g, zeile, spalte);
  return true;
}

bool Assistentneu::MenueMarkierung_Action() {
  return false;
}

// Every click is taken, so the list never selects a row.
bool Assistentneu::Abiturfachliste_CellClick(int zeile, int, int, int) {
  Schueler& schueler = Aktuell();
  const FachDaten* fach = schueler.Laufbahn.FachdatenZeigen(zeile);
  const APOGost* apo = schueler.AktuelleAPO();
  if (!fach || !apo) return true;

  MarkMenue menue;
  menue.FachMarkAnpassen(*apo, fach->Fachkuerzel, fach->Fachmarkierung, *fach);
  const std::optional<std::int32_t> marke = menue.Aufklappen();
  if (!marke) return true;

  // The pop-up ran a loop of its own: take the row's subject afresh.
  FachDaten* gewaehlt = schueler.Laufbahn.FachdatenZeigen(zeile);
  if (!gewaehlt) return true;
  gewaehlt->FachmarkierungSwitchen(*marke, *apo);
  Steuer<plattform::Liste>("Abiturfachliste").ZelleNeuZeichnen(zeile, -1);
  schueler.Geaendert();
  UpdatePruefungAbitur();
  ShowLines();
  return true;
}

}  // namespace ziru
