// Fachauswahl: adding a subject to a career and taking a selection of subject codes over into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pupil/FachDaten.h"

namespace ziru {

class Menge;
class Schueler;

// A new career entry for the code, as every editor of the career makes one: no subject marks and,
// for each half-year 1 to HalbjahrMax of the loaded regulations, a new course that is taken
// exactly where that half-year allows the subject.
std::unique_ptr<FachDaten> NeuesFach(std::string code);

// Takes the selection over into the pupil's career for the subjects of `bereich`, in its order:
// a code of the selection that the career lacks enters as NeuesFach at its catalogue place; a
// career subject whose code the selection lacks is removed with all its courses. The pupil is
// marked changed after each subject added or removed. Subjects outside `bereich` stay as they
// are, and so do selected subjects already in the career. The number of subjects added or
// removed.
std::int32_t AuswahlUebernehmen(Schueler& schueler, const Menge& bereich, const Menge& auswahl);

}  // namespace ziru
