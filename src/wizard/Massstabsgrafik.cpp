// Massstabsgrafik: every position, size and font size multiplied by the factor on the way out,
// every metric divided by it on the way back.
#include "wizard/Massstabsgrafik.h"

#include <algorithm>

namespace ziru {

Massstabsgrafik::Massstabsgrafik(plattform::Grafik& ziel, double faktor, bool zeichnen)
    : zZiel(ziel), zFaktor(faktor), zZeichnen(zeichnen), zGroesse(ziel.Schriftgroesse() / faktor) {}

int Massstabsgrafik::Breite() const {
  // The cast truncates. For example, a target 1000 wide with factor 3 reads as 333.
  return static_cast<int>(zZiel.Breite() / zFaktor);
}

int Massstabsgrafik::Hoehe() const {
  return static_cast<int>(zZiel.Hoehe() / zFaktor);
}

void Massstabsgrafik::Schriftgroesse(double pixel) {
  // The layout size is stored as given, so reading it back returns exactly what was set, not the
  // target's size divided again.
  zGroesse = pixel;
  zZiel.Schriftgroesse(pixel * zFaktor);
}

double Massstabsgrafik::TextBreite(std::string_view text) const {
  return zZiel.TextBreite(text) / zFaktor;
}

double Massstabsgrafik::TextHoehe() const {
  return zZiel.TextHoehe() / zFaktor;
}

double Massstabsgrafik::Oberlaenge() const {
  return zZiel.Oberlaenge() / zFaktor;
}

void Massstabsgrafik::Erreicht(double oben, double unten) {
  // Takes the larger of both edges, so the order of the arguments does not matter. zUnten starts
  // at the lowest double, so the first call always sets it.
  zUnten = std::max({zUnten, oben, unten});
}

void Massstabsgrafik::TextZeichnen(std::string_view text, double x, double grundlinie) {
  // Empty text returns before the measuring below, so it never moves Unten.
  if (text.empty()) return;
  const double oben = grundlinie - Oberlaenge();
  // The box top is the baseline minus the ascent, and its bottom is the top plus the text height.
  // This is measured whether or not anything is drawn.
  Erreicht(oben, oben + TextHoehe());
  if (zZeichnen) zZiel.TextZeichnen(text, x * zFaktor, grundlinie * zFaktor);
}

void Massstabsgrafik::Linie(double x1, double y1, double x2, double y2) {
  Erreicht(y1, y2);
  if (zZeichnen)
    zLinien.push_back({x1 * zFaktor, y1 * zFaktor, x2 * zFaktor, y2 * zFaktor, Vordergrund()});
}

void Massstabsgrafik::LinienZeichnen() {
  // Each line sets its own colour, so the colour from before is put back afterwards.
  const plattform::Farbe vorher = zZiel.Vordergrund();
  for (const Linienzug& l : zLinien) {
    zZiel.Vordergrund(l.Farbe);
    zZiel.Linie(l.X1, l.Y1, l.X2, l.Y2);
  }
  // Cleared so that a second call does not draw the same lines again.
  zLinien.clear();
  zZiel.Vordergrund(vorher);
}

void Massstabsgrafik::RechteckFuellen(double x, double y, double breite, double hoehe) {
  Erreicht(y, y + hoehe);
  if (zZeichnen) zZiel.RechteckFuellen(x * zFaktor, y * zFaktor, breite * zFaktor, hoehe * zFaktor);
}

void Massstabsgrafik::RechteckRahmen(double x, double y, double breite, double hoehe) {
  Erreicht(y, y + hoehe);
  if (zZeichnen) zZiel.RechteckRahmen(x * zFaktor, y * zFaktor, breite * zFaktor, hoehe * zFaktor);
}

void Massstabsgrafik::BildZeichnen(const plattform::Bild& bild, double x, double y, double breite,
                                   double hoehe) {
  Erreicht(y, y + hoehe);
  if (zZeichnen)
    zZiel.BildZeichnen(bild, x * zFaktor, y * zFaktor, breite * zFaktor, hoehe * zFaktor);
}

}  // namespace ziru
