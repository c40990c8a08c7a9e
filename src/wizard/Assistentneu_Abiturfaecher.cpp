// Assistentneu: the page "Abiturfächer": the four Abitur subjects chosen through the mark menu.
#include "wizard/Assistentneu.h"

namespace ziru {

// STUB, to be built with the page: paints the row of a career subject.
void Assistentneu::UpdateAbiturfachListe(plattform::Grafik&, int, int) {}

// STUB, to be built with the page.
void Assistentneu::Abiturfachliste_MouseEnter() {}

// STUB, to be built with the page.
void Assistentneu::Abiturfachliste_MouseExit() {}

// STUB, to be built with the page: will run UpdateAbiturfachListe and return true.
bool Assistentneu::Abiturfachliste_CellTextPaint(plattform::Grafik&, int, int, int, int) {
  return false;
}

// STUB, to be built with the page: pops up the mark menu, sets the chosen mark, marks the pupil
// changed, runs UpdatePruefungAbitur and ShowLines.
bool Assistentneu::Abiturfachliste_CellClick(int, int, int, int) {
  return false;
}

}  // namespace ziru
