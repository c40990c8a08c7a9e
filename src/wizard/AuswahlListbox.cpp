// AuswahlListbox: filling the grid, the position arithmetic, clicks, the Shift-drag and painting.
#include "wizard/AuswahlListbox.h"

#include <algorithm>

#include "platform/Anwendung.h"
#include "platform/Grafik.h"
#include "platform/Liste.h"
#include "pupil/FachDaten.h"
#include "pupil/LaufbahnDaten.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Fach.h"

namespace ziru {

namespace {

constexpr plattform::Farbe kGelb = plattform::Farbe::Hex(0xFFFF00);

// The band of a position: the smallest n of 1 or more with position < n x band, minus 1.
int Band(int position, int band) {
  if (band <= 0 || position < 0) return 0;
  return position / band;
}

bool ZwischenBeiden(int wert, int a, int b) {
  return wert >= std::min(a, b) && wert <= std::max(a, b);
}

}  // namespace

AuswahlListbox::AuswahlListbox(plattform::Liste& liste) : zListe(liste) {
  zListe.BeiZellklick([this](int zeile, int spalte, int, int) { return CellClick(zeile, spalte); });
  zListe.BeiZelltextMalen(
      [this](plattform::Grafik& g, int, int, int, int) { return CellTextPaint(g); });
  zListe.BeiZellhintergrundMalen([this](plattform::Grafik& g, int zeile, int spalte) {
    return CellBackgroundPaint(g, zeile, spalte);
  });
  zListe.BeiMausDruck([this](int x, int y) { return MouseDown(x, y); });
  zListe.BeiMausZug([this](int x, int y) { MouseDrag(x, y); });
  zListe.BeiMausLos([this](int x, int y) { MouseUp(x, y); });
  // Two toggles of one cell would drop a chosen subject and take it in again afresh, without the
  // marks it carried: the second press of a double click switches nothing.
  zListe.DoppelklickAlsEinKlick(true);
}

void AuswahlListbox::Auffuellen(const std::vector<std::string>& texte, int zusatzhoehe) {
  zListe.AlleLoeschen();
  const int spalten = zListe.Spaltenanzahl();
  int reihe = 0;
  int spalte = 0;
  for (const std::string& text : texte) {
    if (spalte == 0) {
      zListe.ZeileAnfuegen();
      zListe.Hoehe((reihe + 1) * zListe.Zeilenhoehe() + zusatzhoehe);
    }
    zListe.Zelltext(reihe, spalte, text);
    zListe.Zellausrichtung(reihe, spalte, plattform::Ausrichtung::Mitte);
    if (++spalte > spalten - 1) {
      spalte = 0;
      ++reihe;
    }
  }
}

void AuswahlListbox::FaecherEintragen(const Menge& m) {
  const APODatei& block = GeladeneAPODaten();
  std::vector<std::string> codes;
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i) {
    const Fach* fach = block.FachZeigen(i);
    if (fach && m.Enthalten(fach->Kuerzel)) codes.push_back(fach->Kuerzel);
  }
  Auffuellen(codes, 2);
}

void AuswahlListbox::LaufbahnAuswaehlen(const LaufbahnDaten& laufbahn) {
  AuswahlMenge.Leeren();
  for (std::int32_t i = 0; i <= laufbahn.FachdatenMax(); ++i)
    AuswahlMenge.Einfuegen(laufbahn.FachdatenZeigen(i)->Fachkuerzel);
  zListe.ZelleNeuZeichnen(-1, -1);
}

void AuswahlListbox::NotenEintragen() {
  const APODatei& block = GeladeneAPODaten();
  std::vector<std::string> noten;
  for (std::int32_t i = 0; i <= block.NotenMax(); ++i)
    noten.push_back(block.NotenKuerzel(i));
  Auffuellen(noten, 0);
}

int AuswahlListbox::ErmittleReihe(int y) const {
  return Band(y, zListe.Zeilenhoehe());
}

int AuswahlListbox::ErmittleSpalte(int x) const {
  const int spalten = zListe.Spaltenanzahl();
  return Band(x, spalten > 0 ? zListe.Breite() / spalten : 0);
}

bool AuswahlListbox::Dazwischen(int zeile, int spalte) const {
  return ZwischenBeiden(zeile, zStartReihe, zZielReihe) &&
         ZwischenBeiden(spalte, zStartSpalte, zZielSpalte);
}

void AuswahlListbox::UebernehmenAusloesen() {
  if (zUebernehmen) zUebernehmen();
}

bool AuswahlListbox::CellClick(int zeile, int spalte) {
  const std::string text = zListe.Zelltext(zeile, spalte);
  if (!text.empty()) {
    if (AuswahlMenge.Enthalten(text))
      AuswahlMenge.Entnehmen(text);
    else
      AuswahlMenge.Einfuegen(text);
    plattform::FokusEntziehen();
    zListe.ZelleNeuZeichnen(zeile, spalte);
  }
  UebernehmenAusloesen();
  // The list's own row selection plays no part in the grid.
  return true;
}

bool AuswahlListbox::CellTextPaint(plattform::Grafik& g) {
  g.Vordergrund(plattform::kSchwarz);
  return false;
}

bool AuswahlListbox::CellBackgroundPaint(plattform::Grafik& g, int zeile, int spalte) {
  if (zeile >= zListe.Zeilenanzahl()) return false;
  const std::string text = zListe.Zelltext(zeile, spalte);
  const bool gelb = Dazwischen(zeile, spalte) || (!text.empty() && AuswahlMenge.Enthalten(text));
  g.Vordergrund(gelb ? kGelb : plattform::kWeiss);
  g.RechteckFuellen(0, 0, g.Breite(), g.Hoehe());
  return true;
}

bool AuswahlListbox::MouseDown(int x, int y) {
  if (!plattform::UmschalttasteGedrueckt()) return false;
  zStartReihe = ErmittleReihe(y);
  zStartSpalte = ErmittleSpalte(x);
  return true;
}

void AuswahlListbox::MouseDrag(int x, int y) {
  zZielReihe = ErmittleReihe(y);
  zZielSpalte = ErmittleSpalte(x);
  zListe.ZelleNeuZeichnen(-1, -1);
}

void AuswahlListbox::MouseUp(int x, int y) {
  // The cell of the release ends the drag, also when no drag report came before it.
  zZielReihe = ErmittleReihe(y);
  zZielSpalte = ErmittleSpalte(x);
  const int reihe = zStartReihe;
  const int spalte = zStartSpalte;
  const bool aufDemStart = zZielReihe == reihe && zZielSpalte == spalte;
  if (!aufDemStart) {
    for (int i = 0; i < zListe.Zeilenanzahl(); ++i) {
      for (int j = 0; j < zListe.Spaltenanzahl(); ++j) {
        const std::string text = zListe.Zelltext(i, j);
        if (!text.empty() && Dazwischen(i, j)) AuswahlMenge.Einfuegen(text);
      }
    }
  }
  zStartReihe = zStartSpalte = zZielReihe = zZielSpalte = -1;
  // The whole grid, so no yellow of the rectangle stays behind.
  zListe.ZelleNeuZeichnen(-1, -1);
  if (!aufDemStart) {
    UebernehmenAusloesen();
  } else if (reihe < zListe.Zeilenanzahl() && spalte < zListe.Spaltenanzahl()) {
    // Released where it was pressed: a plain click on that cell.
    CellClick(reihe, spalte);
  }
}

}  // namespace ziru
