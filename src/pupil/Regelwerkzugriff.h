// Regelwerkzugriff: the loaded regulations block as the career classes consult it.
#pragma once

#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/NilObjectException.h"

namespace ziru::Laufbahnhilfen {

// The career classes read the half-year count, the grade list and the subject catalogue of the
// block that the loader has put in APODaten. Using them before it has done so is a fault of the
// caller; it is reported by an exception rather than by reading through a null pointer.
inline const APODatei& GeladenesRegelwerk() {
  return GeladeneAPODaten();
}

}  // namespace ziru::Laufbahnhilfen
