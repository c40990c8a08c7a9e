// Assistentneu: the page "Klausuren": the written-exam courses of the introductory phase.
#include <cstdint>
#include <optional>

#include "platform/Liste.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "wizard/Assistentneu.h"

namespace ziru {

namespace {

using plattform::Liste;

constexpr int kSpalteKuerzel = 0;
constexpr int kSpalteKlausur = 2;
// A tick sets or clears the mark in these half-years, whatever the regulations define; the
// career has no course, and so nothing to mark, in a half-year that they lack.
constexpr std::int32_t kErstesHalbjahr = 1;
constexpr std::int32_t kLetztesHalbjahr = 6;

bool Markiert(const FachDaten& fach, std::int32_t halbjahr, std::int32_t marke) {
  const Kurs* kurs = fach.KursZeigen(halbjahr);
  return kurs && kurs->IstMarkiert(marke);
}

// The box shows ticked when both courses of the introductory phase carry the mark.
bool Angekreuzt(const FachDaten& fach, std::int32_t marke) {
  return Markiert(fach, 1, marke) && Markiert(fach, 2, marke);
}

}  // namespace

std::optional<std::int32_t> Assistentneu::Klausurmarke() {
  const APOGost* apo = Aktuell().AktuelleAPO();
  if (!apo) return std::nullopt;
  return apo->MarkIDFinden(kKlausurkurs);
}

void Assistentneu::UpdateWahldaten() {
  UpdateLines();
  Schueler& schueler = Aktuell();
  const APODatei& block = GeladeneAPODaten();
  const APOGost& apo = schueler.GeltendeAPO();
  const std::optional<std::int32_t> marke = Klausurmarke();
  auto& liste = Steuer<Liste>("Klausurliste");
  liste.AlleLoeschen();
  const LaufbahnDaten& laufbahn = schueler.Laufbahn;
  for (std::int32_t i = 0; i <= laufbahn.FachdatenMax(); ++i) {
    const FachDaten& fach = *laufbahn.FachdatenZeigen(i);
    if (!fach.KursVorhanden(1) || !fach.KursVorhanden(2)) continue;
    const int zeile =
        liste.ZeileAnfuegen({fach.Fachkuerzel, block.FachNameVonKuerzel(fach.Fachkuerzel)});
    // Without a mark of that name there is nothing to tick: the row gets no box.
    if (marke && apo.MarkierungMoeglich(*marke, 1, fach.Fachkuerzel)) {
      liste.Zelltyp(zeile, kSpalteKlausur, plattform::Zellart::Ankreuzfeld);
      liste.Angekreuzt(zeile, kSpalteKlausur, Angekreuzt(fach, *marke));
    }
  }
  liste.Hoehe(Listenhoehe(liste, liste.Zeilenanzahl()));
}

// The list draws its texts and boxes itself.
bool Assistentneu::Klausurliste_CellTextPaint(plattform::Grafik&, int, int, int, int) {
  return false;
}

void Assistentneu::Klausurliste_CellAction(int zeile, int spalte) {
  if (spalte != kSpalteKlausur) return;
  const std::optional<std::int32_t> marke = Klausurmarke();
  if (!marke) return;
  Schueler& schueler = Aktuell();
  const APOGost& apo = schueler.GeltendeAPO();
  auto& liste = Steuer<Liste>("Klausurliste");
  FachDaten* fach = schueler.Laufbahn.FindeFachdaten(liste.Zelltext(zeile, kSpalteKuerzel));
  if (!fach) return;
  const bool setzen = liste.Angekreuzt(zeile, kSpalteKlausur);
  for (std::int32_t hj = kErstesHalbjahr; hj <= kLetztesHalbjahr; ++hj) {
    if (setzen)
      fach->KursMarkierungSetzen(hj, *marke, apo);
    else
      fach->KursMarkierungLoeschen(hj, *marke, apo);
  }
  // The box keeps the state the pupil gave it until the page is shown again, also where the
  // rules refused the mark in Eph.1 or Eph.2: read back from the courses, such a box would show
  // unticked at once, and every further click would tick it and set the mark again, so that it
  // could never be taken off.
  schueler.Geaendert();
  UpdatePruefungKlausuren();
}

}  // namespace ziru
