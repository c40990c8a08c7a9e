// Note: the grade record.
#include "regulations/Note.h"

#include "regulations/Datenstrom.h"

namespace ziru {

// Grade record:
//   Kuerzel      Kurztext
//   Bezeichnung  Kurztext
//   Wert         Int16 (the low 16 bits)
void Note::Speichern(Datenstrom& strom) const {
  strom.SchreibeKurztext(Kuerzel);
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeInt16(static_cast<std::int16_t>(Wert));
}

Note::Note(Datenstrom& strom) {
  Kuerzel = strom.LiesKurztext();
  Bezeichnung = strom.LiesKurztext();
  Wert = strom.LiesInt16();
}

}  // namespace ziru
