// Assistentneu: the live checks of the pages "Fächerwahl", "Klausuren", "Abiturfächer" and
// "Laufbahn": the page's check program run afresh, its messages listed in the page's area.
#include "platform/Textbereich.h"
#include "pupil/Schueler.h"
#include "rules/Seitenpruefung.h"
#include "wizard/Assistentneu.h"

namespace ziru {

void Assistentneu::SeiteUeberpruefen(const Pruefliste& programm, Prueftextfeld& bereich) {
  bereich.Leeren();
  // Entry marks, statements without a message and built-in messages that do not apply have no
  // text and add no line.
  for (const Meldung& meldung : SeitePruefen(Aktuell(), programm)) {
    bereich.FehlerAnzeigen(meldung.Text);
    bereich.Absatz();
  }
  bereich.NachOben();
  ShowLines();
}

void Assistentneu::UpdatePruefungFaecher() {
  SeiteUeberpruefen(zFachPruefliste, zPruefungFaecher);
}

void Assistentneu::UpdatePruefungKlausuren() {
  SeiteUeberpruefen(zKlausurPruefliste, zPruefungKlausuren);
}

void Assistentneu::UpdatePruefungAbitur() {
  SeiteUeberpruefen(zAbiturPruefliste, zPruefungAbitur);
}

void Assistentneu::UpdatePruefungQualifikation() {
  SeiteUeberpruefen(zQualifikationPruefliste, zPruefungQualifikation);
}

}  // namespace ziru
