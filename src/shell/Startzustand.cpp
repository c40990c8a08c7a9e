// Startzustand: the start values of the two flags.
#include "shell/Startzustand.h"

namespace ziru::Startzustand {

bool Listenmodus = false;
bool Schulmodus = false;

}  // namespace ziru::Startzustand
