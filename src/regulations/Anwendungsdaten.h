// Anwendungsdaten: the application-wide values that the configuration loader fills at start.
#pragma once

#include <cstdint>
#include <memory>

#include "regulations/APODatei.h"

namespace ziru {

class Schueler;

// The configuration loader sets these once when it loads the configuration file; every subsystem
// reads them. Before loading they hold their start values.

// The regulations block, read completely before any pupil is read or created. The loader assigns
// it only once the block has been read whole; no other code assigns it while the program runs.
// Pupils and mark lists refer to its rule-set versions without owning them.
extern std::unique_ptr<APODatei> APODaten;

// The loaded block. Code that needs it before the loader has set it is at fault; that is reported
// by a NilObjectException rather than by reading through a null pointer.
APODatei& GeladeneAPODaten();

// The rule-set version number that a pupil created in the program gets; 0 until a class-list
// configuration file sets it.
extern std::int32_t APOVersionVorgabe;

// The current pupil. It is either a pupil of the class list, shared with that list, or a pupil
// that only this variable holds (the pupil of a single-pupil file, a newly entered pupil).
extern std::shared_ptr<Schueler> AktuellerSchueler;

}  // namespace ziru
