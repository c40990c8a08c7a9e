// Assistentneu: the page "Laufbahn": the career grid, its heading buttons and the hours.
#include <string>

#include "wizard/Assistentneu.h"

namespace ziru {

// STUB, to be built with the page: rebuilds the grid's rows after the subject palette, then
// UpdateLines, UpdateStunden and UpdatePruefungQualifikation.
void Assistentneu::FaecherEintragen() {}

// STUB, to be built with the page: adds one subject (NeuesFach) with its grid row.
void Assistentneu::NeuesFachEintragen(const std::string&) {}

// STUB, to be built with the page: paints a cell of the career grid.
void Assistentneu::UpdateLaufbahn(plattform::Grafik&, int, int) {}

// STUB, to be built with the hours display: the weekly hours under the grid.
void Assistentneu::UpdateStunden() {}

// STUB, to be built with the subject palette: opens it, then FaecherEintragen.
void Assistentneu::BevFach_Action() {}

// The half-year buttons are headings only: every press is swallowed.
bool Assistentneu::BevHalbjahr_MouseDown(int, int, int) {
  return true;
}

// The toggle starts up and keeps its state across page changes; opening sets nothing.
void Assistentneu::Klausurbutton_Open() {}

// The grid keeps the standard cursor.
void Assistentneu::Laufbahnliste_MouseEnter() {}
void Assistentneu::Laufbahnliste_MouseExit() {}

// STUB, to be built with the page: will run UpdateLaufbahn and return true.
bool Assistentneu::Laufbahnliste_CellTextPaint(plattform::Grafik&, int, int, int, int) {
  return false;
}

// STUB, to be built with the page: switches the course or its exam mark, marks the pupil
// changed, runs UpdateStunden and UpdatePruefungQualifikation.
bool Assistentneu::Laufbahnliste_CellClick(int, int, int, int) {
  return false;
}

}  // namespace ziru
