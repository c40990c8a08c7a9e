// Assistentneu: printing the career plan on one page.
#include "wizard/Assistentneu.h"

namespace ziru {

// STUB, to be built with printing: prints the career plan.
void Assistentneu::Drucken() {}

// STUB, to be built with printing: one cell of the printed career table.
void Assistentneu::DruckeLaufbahnZelle(plattform::Grafik&, int, int, int, int, int, int) {}

// STUB, to be built with printing: runs Drucken.
void Assistentneu::PushDrucken_Action() {}

}  // namespace ziru
