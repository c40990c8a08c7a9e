// Assistentneu: printing the career plan on one page: title, the table of subjects and courses in
// their display styles, the hours, the lower-secondary languages and the footer.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "dateien/Schreibfehler.h"
#include "platform/Dialoge.h"
#include "platform/Drucker.h"
#include "platform/Grafik.h"
#include "pupil/FachDaten.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/GanzeZahl.h"
#include "rules/Auswertung.h"
#include "wizard/Assistentneu.h"
#include "wizard/Druckhilfen.h"
#include "wizard/Massstabsgrafik.h"

namespace ziru {

namespace {

using plattform::Grafik;

constexpr std::string_view kNichtGedruckt = "Die Laufbahn konnte nicht gedruckt werden.";
constexpr std::string_view kSchrift = "Arial";
// The table always has six half-year columns, for the half-years 1 to 6.
constexpr int kHalbjahre = 6;
// Distances of the page that are printer pixels as they stand, not points.
constexpr double kUeberTitel = 100;
constexpr double kAbstand = 200;
// Room kept free above the footer, in points.
constexpr double kFusszeilenabstand = 6;
// Measuring passes to find the factor that fits a career taller than the sheet onto it. Every
// distance from the page's top shrinks with the factor, so the second pass already fits; the
// others only absorb the fonts' rounding.
constexpr int kMassstabsversuche = 4;
// The subject's name stops this far short of the first half-year column, as the mark's character
// stands off the column's left edge.
constexpr double kNamensrand = 5;

int h(double punkte) {
  return GerundeteZahl(Druckhilfen::DruckpunkteHorizontal(punkte));
}
int v(double punkte) {
  return GerundeteZahl(Druckhilfen::DruckpunkteVertikal(punkte));
}
double s(double punkte) {
  return Druckhilfen::DruckpunkteVertikal(punkte);
}

// The baseline of a text of the current font centred in a row from y of that height.
double Grundlinie(const Grafik& g, double y, double hoehe) {
  return y + hoehe / 2 - g.TextHoehe() / 2 + g.Oberlaenge();
}

// The text centred in a box from x of width w, vertically centred in the row from y.
void Mittig(Grafik& g, std::string_view text, int x, int w, int y, int hoehe) {
  g.TextZeichnen(text, x + GerundeteZahl(w / 2.0 - g.TextBreite(text) / 2),
                 Grundlinie(g, y, hoehe));
}

plattform::Farbe Druckfarbe(const Farbe& f) {
  auto anteil = [](std::int16_t wert) {
    return static_cast<std::uint8_t>(std::clamp<std::int16_t>(wert, 0, 255));
  };
  return plattform::Farbe{anteil(f.Rot), anteil(f.Gruen), anteil(f.Blau)};
}

// The cell's fill leaves one pixel at each edge, so the grid lines stay visible.
void ZelleFuellen(Grafik& g, const Darstellung& d, int x, int y, int w, int hoehe) {
  g.Vordergrund(Druckfarbe(d.Farbe));
  g.RechteckFuellen(x + 1, y + 1, w - 2, hoehe - 2);
  g.Vordergrund(plattform::kSchwarz);
}

void Schriftschnitt(Grafik& g, bool fett, bool kursiv, bool unterstrichen) {
  g.Fett(fett);
  g.Kursiv(kursiv);
  g.Unterstrichen(unterstrichen);
}

}  // namespace

void Assistentneu::Drucken() {
  // No choice of an earlier print carries over. The platform draws every page at its fixed
  // resolution, so there is no maximum resolution to lift.
  Druckhilfen::Druckereinstellung = std::make_unique<plattform::Drucker>();
  plattform::Drucker& drucker = *Druckhilfen::Druckereinstellung;
  if (!plattform::SeiteEinrichten(drucker)) return;
  if (!plattform::DruckdialogZeigen(drucker)) return;
  // Counted before the page is opened: a rule set that cannot count the hours stops the print
  // before anything half-drawn is sent to the printer.
  const KursStatistik statistik = Auswertung(Aktuell()).LiefereKursStatistik();
  std::unique_ptr<plattform::Druckauftrag> auftrag = drucker.Seite();
  if (!auftrag) {
    plattform::MeldungZeigen(Dateien::MeldungMitGrund(kNichtGedruckt, drucker.Fehlergrund()));
    return;
  }
  Grafik& seite = auftrag->Flaeche();
  Druckhilfen::ZeichneFusszeile(seite);
  // A career taller than the sheet is drawn smaller so that the whole plan stands on the one
  // page, above the footer. Nothing else scales the page: texts too wide for their place are
  // shortened instead.
  const double frei =
      GerundeteZahl(seite.Hoehe() - seite.TextHoehe()) - seite.Oberlaenge() - v(kFusszeilenabstand);
  double faktor = 1;
  for (int versuch = 0; versuch < kMassstabsversuche; ++versuch) {
    Massstabsgrafik messung(seite, faktor, false);
    Druckseite(messung, statistik);
    const double zuviel = messung.Unten() * faktor / frei;
    if (zuviel <= 1) break;
    faktor /= zuviel;
  }
  Massstabsgrafik druck(seite, faktor, true);
  Druckseite(druck, statistik);
  druck.LinienZeichnen();
  // A PDF file that could not be written whole is no print: the pupil would hand in a file that
  // no reader opens.
  if (!auftrag->Abschliessen())
    plattform::MeldungZeigen(Dateien::MeldungMitGrund(kNichtGedruckt, drucker.Fehlergrund()));
}

void Assistentneu::Druckseite(Grafik& g, const KursStatistik& statistik) {
  Schueler& schueler = Aktuell();
  const APODatei& block = GeladeneAPODaten();
  const int breite = g.Breite();
  const int F = h(220);
  const int K = h(40);
  const int Z = v(30);
  const int L = GerundeteZahl((breite - F - kHalbjahre * K) / 2.0);
  const int rechts = L + F + kHalbjahre * K;

  g.Vordergrund(plattform::kSchwarz);
  g.Schriftart(kSchrift);
  g.Schriftgroesse(s(14));
  Schriftschnitt(g, true, false, false);
  const double titelhoehe = g.TextHoehe();
  // Long names end with "…" where the table ends: title and table keep the page's margins, and
  // the paper still names the pupil by both names.
  g.TextZeichnen(Druckhilfen::NamenInBreite(g, "Laufbahnplanung für ", schueler.Basis.Name,
                                            schueler.Basis.Vorname, rechts - L),
                 L, kUeberTitel + titelhoehe);
  const int T = GerundeteZahl(kUeberTitel + titelhoehe + kAbstand);

  // Header row.
  g.Schriftgroesse(s(12));
  g.Fett(false);
  g.Linie(L, T, rechts, T);
  g.Linie(L, T, L, T + Z);
  Mittig(g, "Fach", L, F, T, Z);
  g.Linie(L + F, T, L + F, T + Z);
  for (int j = 1; j <= kHalbjahre; ++j) {
    const int x = L + F + (j - 1) * K;
    Mittig(g, block.HalbjahrKuerzel(j), x, K, T, Z);
    g.Linie(x + K, T, x + K, T + Z);
  }
  int y = T + Z;
  g.Linie(L, y, rechts, y);

  // One row per subject of the career.
  for (std::int32_t i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i) {
    g.Linie(L, y, L, y + Z);
    DruckeLaufbahnZelle(g, L, y, F, Z, i, 0);
    g.Linie(L + F, y, L + F, y + Z);
    for (int j = 1; j <= kHalbjahre; ++j) {
      const int x = L + F + (j - 1) * K;
      DruckeLaufbahnZelle(g, x, y, K, Z, i, j);
      g.Linie(x + K, y, x + K, y + Z);
    }
    y += Z;
    g.Linie(L, y, rechts, y);
  }

  // The hours: the total under the subject column, then one cell per school year, two half-year
  // columns wide.
  Schriftschnitt(g, true, false, false);
  g.Linie(L, y, L, y + Z);
  g.TextZeichnen("Stunden:", L + h(60), Grundlinie(g, y, Z));
  const std::string gesamt = std::to_string(statistik.StundenGesamt());
  g.TextZeichnen(gesamt, L + GerundeteZahl((F - K) - g.TextBreite(gesamt) / 2),
                 Grundlinie(g, y, Z));
  g.Linie(L + F, y, L + F, y + Z);
  int x = L + F;
  for (int jahr = 1; jahr <= 3; ++jahr) {
    const std::string stunden = std::to_string(statistik.Stunden[static_cast<std::size_t>(jahr)]);
    g.TextZeichnen(stunden, x + GerundeteZahl(K - g.TextBreite(stunden) / 2), Grundlinie(g, y, Z));
    x += 2 * K;
    g.Linie(x, y, x, y + Z);
  }
  g.Linie(L, y + Z, rechts, y + Z);

  // The languages of the lower secondary school.
  y += Z + static_cast<int>(kAbstand);
  Schriftschnitt(g, true, false, false);
  const double kopfhoehe = g.TextHoehe();
  g.TextZeichnen("Fremdsprachen in der Sekundarstufe I: ", L, y + kopfhoehe);
  y = GerundeteZahl(y + kopfhoehe);
  g.Fett(false);
  const Fremdsprachen& sprachen = schueler.Basis.Sprachen;
  for (std::int32_t i = 1; i <= sprachen.Anzahl(); ++i) {
    const SprachKurs* sprache = sprachen.ZeigeSprache(i);
    if (!sprache || sprache->IstNeueSprache) continue;
    const double zeile = g.TextHoehe() + g.Oberlaenge();
    // Each column stops short of the next one, so a long subject name never runs into the class.
    g.TextZeichnen(
        Druckhilfen::InBreite(g, sprache->Fach + " - " + block.FachNameVonKuerzel(sprache->Fach),
                              h(100) - h(5)),
        L + h(5), y + zeile);
    g.TextZeichnen(sprache->VonKlasse(), L + h(105), y + zeile);
    g.TextZeichnen(sprache->BisKlasse(), L + h(205), y + zeile);
    y = GerundeteZahl(y + zeile);
  }
}

void Assistentneu::DruckeLaufbahnZelle(Grafik& g, int links, int oben, int breite, int hoehe,
                                       int zeile, int spalte) {
  const FachDaten* fach = Aktuell().Laufbahn.FachdatenZeigen(zeile);
  if (!fach) return;
  const APODatei& block = GeladeneAPODaten();
  if (spalte == 0) {
    Schriftschnitt(g, false, false, false);
    const Darstellung d = block.FachDarstellung(fach->Fachmarkierung);
    ZelleFuellen(g, d, links, oben, breite, hoehe);
    // The mark's character stands plain and never in brackets; code and name carry the style.
    g.TextZeichnen(d.Zeichen, links + h(5), Grundlinie(g, oben, hoehe));
    Schriftschnitt(g, d.fett, d.kursiv, d.unterstrichen);
    g.TextZeichnen(fach->Fachkuerzel, links + h(25), Grundlinie(g, oben, hoehe));
    g.TextZeichnen(Druckhilfen::InBreite(g, block.FachNameVonKuerzel(fach->Fachkuerzel),
                                         breite - h(60) - h(kNamensrand)),
                   links + h(60), Grundlinie(g, oben, hoehe));
    return;
  }
  // A course not taken, and a half-year for which the subject has no course, stay blank.
  if (!fach->KursVorhanden(spalte)) return;
  const Kurs* kurs = fach->KursZeigen(spalte);
  if (!kurs) return;
  const Darstellung d = block.KursDarstellung(kurs->Markierung);
  ZelleFuellen(g, d, links, oben, breite, hoehe);
  Schriftschnitt(g, d.fett, d.kursiv, d.unterstrichen);
  Mittig(g, d.geklammert ? "(" + d.Zeichen + ")" : d.Zeichen, links, breite, oben, hoehe);
}

void Assistentneu::PushDrucken_Action() {
  Drucken();
}

}  // namespace ziru
