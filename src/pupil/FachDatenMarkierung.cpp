// FachDaten: setting, clearing and toggling subject and course marks under the mark rules.
#include "pupil/FachDaten.h"

#include "regulations/APOGost.h"

namespace ziru {

// Setting a course mark: possible on the course's current marks, then the mark with its
// follow-ups, less the marks it supersedes, less whatever the result blocks. Whether the course is
// taken plays no part.
void FachDaten::KursMarkierungSetzen(std::int32_t hj, std::int32_t mark, const APOGost& version) {
  Kurs* k = KursZeigen(hj);
  if (!k || !version.MarkierungMoeglich(mark, hj, Fachkuerzel, k->Markierung)) return;
  k->Markierung.Einfuegen(mark);
  k->Markierung.MengeEinfuegen(version.FolgeMark(mark, Fachkuerzel, hj));
  k->Markierung.MengeEntnehmen(version.MarkUeber(mark));
  version.BlockadenEntfernen(k->Markierung);
}

// Clearing a course mark runs in full whether the course carried it or not, and always restores
// mark 0 with the follow-ups of what remains, unless a remaining mark blocks them.
void FachDaten::KursMarkierungLoeschen(std::int32_t hj, std::int32_t mark, const APOGost& version) {
  Kurs* k = KursZeigen(hj);
  if (!k) return;
  k->Markierung.Entnehmen(mark);
  k->Markierung.MengeEntnehmen(version.MarkLoesch(mark));
  const Menge folge = version.FolgeMarkZuMenge(k->Markierung, Fachkuerzel, hj);
  k->Markierung.MengeEinfuegen(folge);
  k->Markierung.Einfuegen(0);
  version.BlockadenEntfernen(k->Markierung);
}

void FachDaten::KursMarkierungSwitchen(std::int32_t hj, std::int32_t mark, const APOGost& version) {
  const Kurs* k = KursZeigen(hj);
  if (!k || !k->vorhanden) return;
  if (k->IstMarkiert(mark))
    KursMarkierungLoeschen(hj, mark, version);
  else
    KursMarkierungSetzen(hj, mark, version);
}

// A subject mark comes to the subject only when at least one taken course accepted it; courses
// that are not taken keep a mark they received on the way.
void FachDaten::FachmarkierungSetzen(std::int32_t mark, const APOGost& version) {
  if (!version.FachMarkierungMoeglich(mark, Fachkuerzel, Fachmarkierung)) return;
  AlleKursMarkierungenSetzen(mark, version);
  if (MarkierteAnzahl(mark) == 0) return;
  Fachmarkierung.Einfuegen(mark);
  Fachmarkierung.MengeEinfuegen(version.FolgeFachMark(mark, Fachkuerzel));
  Fachmarkierung.MengeEntnehmen(version.MarkUeber(mark));
  version.BlockadenEntfernen(Fachmarkierung);
}

void FachDaten::FachmarkierungLoeschen(std::int32_t mark, const APOGost& version) {
  Fachmarkierung.Entnehmen(mark);
  Fachmarkierung.MengeEntnehmen(version.MarkLoesch(mark));
  const Menge folge = version.FolgeFachMarkZuMenge(Fachmarkierung, Fachkuerzel);
  Fachmarkierung.MengeEinfuegen(folge);
  version.BlockadenEntfernen(Fachmarkierung);
  AlleKursMarkierungenLoeschen(mark, version);
}

// A mark that cannot be a subject mark of this subject is toggled on the courses instead.
void FachDaten::FachmarkierungSwitchen(std::int32_t mark, const APOGost& version) {
  if (Fachmarkierung.Enthalten(mark))
    FachmarkierungLoeschen(mark, version);
  else if (version.FachMarkierungMoeglich(mark, Fachkuerzel, Fachmarkierung))
    FachmarkierungSetzen(mark, version);
  else if (EinKursMarkiert(mark))
    AlleKursMarkierungenLoeschen(mark, version);
  else
    AlleKursMarkierungenSetzen(mark, version);
}

std::int32_t FachDaten::MarkierteAnzahl(std::int32_t mark) const {
  std::int32_t anzahl = 0;
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj) {
    if (KursVorhanden(hj) && KursZeigen(hj)->IstMarkiert(mark)) ++anzahl;
  }
  return anzahl;
}

bool FachDaten::EinKursMarkiert(std::int32_t mark) const {
  return MarkierteAnzahl(mark) > 0;
}

void FachDaten::AlleKursMarkierungenSetzen(std::int32_t mark, const APOGost& version) {
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj)
    KursMarkierungSetzen(hj, mark, version);
}

void FachDaten::AlleKursMarkierungenLoeschen(std::int32_t mark, const APOGost& version) {
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj) {
    const Kurs* k = KursZeigen(hj);
    if (k && k->IstMarkiert(mark)) KursMarkierungLoeschen(hj, mark, version);
  }
}

}  // namespace ziru
