// Laufbahnzellen: the cells' styles from the regulations' display styles, and their painting.
#include "wizard/Laufbahnzellen.h"

#include <algorithm>

#include "platform/Grafik.h"
#include "pupil/FachDaten.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"

namespace ziru {

namespace {

// The places of the screen's cells, in pixels from the cell's top left corner.
constexpr double kGrundlinie = 14;
constexpr double kZeichenX = 5;
constexpr double kKuerzelX = 20;
constexpr double kNameX = 55;
constexpr double kKurstextX = 10;

std::uint8_t Anteil(std::int16_t wert) {
  return static_cast<std::uint8_t>(std::clamp<int>(wert, 0, 255));
}

void Fuellen(plattform::Grafik& g, const Darstellung& stil) {
  g.Vordergrund(Zellfarbe(stil));
  g.RechteckFuellen(0, 0, g.Breite(), g.Hoehe());
  g.Vordergrund(plattform::kSchwarz);
}

void Schriftstil(plattform::Grafik& g, const Darstellung& stil) {
  g.Fett(stil.fett);
  g.Kursiv(stil.kursiv);
  g.Unterstrichen(stil.unterstrichen);
}

}  // namespace

Fachzelle FachzelleVon(const FachDaten& fach) {
  const APODatei& block = GeladeneAPODaten();
  return {block.FachDarstellung(fach.Fachmarkierung), fach.Fachkuerzel,
          block.FachNameVonKuerzel(fach.Fachkuerzel)};
}

std::optional<Kurszelle> KurszelleVon(const FachDaten& fach, std::int32_t halbjahr) {
  const Kurs* kurs = fach.KursZeigen(halbjahr);
  if (!kurs || !kurs->vorhanden) return std::nullopt;
  Kurszelle zelle{GeladeneAPODaten().KursDarstellung(kurs->Markierung), {}};
  zelle.Text = zelle.Stil.geklammert ? "(" + zelle.Stil.Zeichen + ")" : zelle.Stil.Zeichen;
  return zelle;
}

plattform::Farbe Zellfarbe(const Darstellung& stil) {
  return {Anteil(stil.Farbe.Rot), Anteil(stil.Farbe.Gruen), Anteil(stil.Farbe.Blau)};
}

void FachzelleMalen(plattform::Grafik& g, const FachDaten& fach) {
  const Fachzelle zelle = FachzelleVon(fach);
  g.Fett(false);
  g.Kursiv(false);
  Fuellen(g, zelle.Stil);
  // The character stands before the style's type takes effect; code and name carry it.
  g.TextZeichnen(zelle.Stil.Zeichen, kZeichenX, kGrundlinie);
  Schriftstil(g, zelle.Stil);
  g.TextZeichnen(zelle.Kuerzel, kKuerzelX, kGrundlinie);
  g.TextZeichnen(zelle.Name, kNameX, kGrundlinie);
}

void KurszelleMalen(plattform::Grafik& g, const FachDaten& fach, std::int32_t halbjahr) {
  const std::optional<Kurszelle> zelle = KurszelleVon(fach, halbjahr);
  // A course not taken shows as the list's plain empty cell.
  if (!zelle) return;
  Fuellen(g, zelle->Stil);
  Schriftstil(g, zelle->Stil);
  g.TextZeichnen(zelle->Text, kKurstextX, kGrundlinie);
}

}  // namespace ziru
