// Assistentneu: the page "Laufbahn": the career grid, its heading buttons, the hours under it and
// the subject palette.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "pupil/Fachauswahl.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "rules/Auswertung.h"
#include "shell/Mitteilungen.h"
#include "wizard/Assistentneu.h"
#include "wizard/AssistentneuEntwurf.h"
#include "wizard/FaecherPalette.h"
#include "wizard/Laufbahnzellen.h"

namespace ziru {

namespace {

using plattform::Liste;

// The grid's columns 1 to 6 are the half-years of those numbers.
constexpr int kHalbjahrSpalten = 6;

}  // namespace

Liste& Assistentneu::Laufbahnliste() {
  return Steuer<Liste>("Laufbahnliste");
}

void Assistentneu::FaecherEintragen() {
  ZeilenNeuAufbauen(Laufbahnliste(), AssistentneuEntwurf::kPlatzUnterLaufbahn);
  UpdateLines();
  UpdateStunden();
  UpdatePruefungQualifikation();
}

void Assistentneu::NeuesFachEintragen(const std::string& code) {
  Schueler& schueler = Aktuell();
  if (schueler.Laufbahn.FachSchonGewaehlt(code)) return;
  schueler.Laufbahn.FachdatenAnfuegen(NeuesFach(code));
  schueler.Geaendert();
  // Rows are painted by index, so the new subject shows at its place in the catalogue order.
  Liste& liste = Laufbahnliste();
  liste.ZeileAnfuegen();
  UpdateLines();
  liste.Hoehe(Listenhoehe(liste, liste.Zeilenanzahl(), AssistentneuEntwurf::kPlatzUnterLaufbahn));
  // The hours row sits under the grid, which has just grown: it moves down and counts the new
  // subject too.
  UpdateStunden();
  UpdatePruefungQualifikation();
}

void Assistentneu::UpdateLaufbahn(plattform::Grafik& g, int zeile, int spalte) {
  const FachDaten* fach = Aktuell().Laufbahn.FachdatenZeigen(zeile);
  if (!fach) return;
  if (spalte == 0)
    FachzelleMalen(g, *fach);
  else if (spalte <= kHalbjahrSpalten)
    KurszelleMalen(g, *fach, spalte);
}

void Assistentneu::UpdateStunden() {
  const KursStatistik statistik = Auswertung(Aktuell()).LiefereKursStatistik();
  const Liste& liste = Laufbahnliste();
  const int y = liste.Oben() + liste.Hoehe() + 2;
  for (int jahr = 1; jahr <= 3; ++jahr) {
    auto& feld = Steuer<plattform::Textfeld>("EditStunden", jahr - 1);
    feld.Oben(y);
    feld.Text(std::to_string(statistik.Stunden[static_cast<std::size_t>(jahr)]));
  }
  Steuer<plattform::Etikett>("StaticStunden").Oben(y);
  auto& alle = Steuer<plattform::Textfeld>("EditStundenAlle");
  alle.Oben(y);
  alle.Text(std::to_string(statistik.StundenGesamt()));
}

void Assistentneu::BevFach_Action() {
  const auto& knopf = Steuer<plattform::Kantenknopf>("BevFach");
  FaecherPalette& palette =
      plattform::FensterErzeugen<FaecherPalette>(Oben(), Links() + knopf.Links() + knopf.Breite());
  palette.Einrichten(AlleFaecher);
  palette.ZeigenModal();
  // Whichever button closed it: the career may differ from the grid's rows.
  FaecherEintragen();
}

// The half-year buttons are headings only: every press is swallowed.
bool Assistentneu::BevHalbjahr_MouseDown(int, int, int) {
  return true;
}

// The toggle starts up and keeps its state across page changes; opening sets nothing.
void Assistentneu::Klausurbutton_Open() {}

// The grid keeps the standard cursor.
void Assistentneu::Laufbahnliste_MouseEnter() {}
void Assistentneu::Laufbahnliste_MouseExit() {}

bool Assistentneu::Laufbahnliste_CellTextPaint(plattform::Grafik& g, int zeile, int spalte, int,
                                               int) {
  UpdateLaufbahn(g, zeile, spalte);
  return true;
}

// Every click is taken, so the grid never selects a row.
bool Assistentneu::Laufbahnliste_CellClick(int zeile, int spalte, int, int) {
  Schueler& schueler = Aktuell();
  FachDaten* fach = schueler.Laufbahn.FachdatenZeigen(zeile);
  // The subject column, and a column whose half-year the regulations lack, change nothing.
  const std::int32_t hj = spalte;
  if (!fach || hj < 1 || hj > kHalbjahrSpalten || hj > GeladeneAPODaten().HalbjahrMax())
    return true;

  if (Steuer<plattform::Kantenknopf>("Klausurbutton").Wert()) {
    const std::optional<std::int32_t> marke = Klausurmarke();
    // A rule set without the exam mark has nothing to switch: nothing changes.
    if (!marke) return true;
    fach->KursMarkierungSwitchen(hj, *marke, schueler.GeltendeAPO());
  } else if (fach->KursVorhanden(hj)) {
    fach->KursAus(hj);
  } else if (GeladeneAPODaten().FachHalbjahrMoeglich(hj, fach->Fachkuerzel)) {
    fach->KursAn(hj);
  } else {
    Mitteilungen::WarnungZeigen("Das Fach " +
                                GeladeneAPODaten().FachNameVonKuerzel(fach->Fachkuerzel) +
                                " kann in diesem Halbjahr nicht gewählt werden.");
  }
  Laufbahnliste().ZelleNeuZeichnen(zeile, -1);
  schueler.Geaendert();
  UpdateStunden();
  UpdatePruefungQualifikation();
  return true;
}

}  // namespace ziru
