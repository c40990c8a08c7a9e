// Assistentneu: the page "Klausuren": the written-exam courses of the introductory phase.
#include "wizard/Assistentneu.h"

namespace ziru {

// STUB, to be built with the page: fills Klausurliste with the subjects taken in both half-years
// of the introductory phase. Its separators are placed already.
void Assistentneu::UpdateWahldaten() {
  UpdateLines();
}

// STUB, to be built with the page: paints a row of Klausurliste; false lets the list draw.
bool Assistentneu::Klausurliste_CellTextPaint(plattform::Grafik&, int, int, int, int) {
  return false;
}

// STUB, to be built with the page: a tick in the exam column sets or clears the exam mark, then
// marks the pupil changed and runs UpdatePruefungKlausuren.
void Assistentneu::Klausurliste_CellAction(int, int) {}

}  // namespace ziru
