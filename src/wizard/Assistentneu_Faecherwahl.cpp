// Assistentneu: the page "Fächerwahl": the subjects of the introductory phase picked in the grid
// and taken into the career at once.
#include "pupil/Fachauswahl.h"
#include "pupil/Schueler.h"
#include "wizard/Assistentneu.h"

namespace ziru {

void Assistentneu::FaecherLaden() {
  zListBoxFaecher.LaufbahnAuswaehlen(Aktuell().Laufbahn);
}

// Only subjects of AlleFaecher change; since the selection started with every career subject,
// those the grid does not show keep their place.
void Assistentneu::FaecherSpeichern() {
  AuswahlUebernehmen(Aktuell(), AlleFaecher, zListBoxFaecher.AuswahlMenge);
}

void Assistentneu::ListBoxFaecher_Uebernehmen() {
  FaecherSpeichern();
  UpdatePruefungFaecher();
}

}  // namespace ziru
