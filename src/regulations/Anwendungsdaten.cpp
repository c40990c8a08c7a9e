// Anwendungsdaten: the start values of the application-wide values.
#include "regulations/Anwendungsdaten.h"

#include "regulations/NilObjectException.h"

namespace ziru {

// Defined in this order so that the current pupil, which refers to a rule-set version of the
// regulations block, is released before the block at the end of the program.
std::unique_ptr<APODatei> APODaten;
std::int32_t APOVersionVorgabe = 0;
std::shared_ptr<Schueler> AktuellerSchueler;

APODatei& GeladeneAPODaten() {
  if (!APODaten) throw NilObjectException("APODaten");
  return *APODaten;
}

}  // namespace ziru
