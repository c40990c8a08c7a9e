// Massstabsgrafik: a drawing context that draws onto another one scaled down, or only measures.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Grafik.h"

namespace ziru {

// The printed page is laid out in printer pixels at full size; this context shrinks all of it by
// one factor, fonts included, so that a layout taller than the page still fits on it. Sizes and
// metrics read through it are in the layout's units: the page is as much larger as the drawing is
// smaller. Without `zeichnen` it draws nothing and only records how far down the drawing reaches,
// so that a layout can be measured before it is printed.
//
// Lines are held back until LinienZeichnen, so that they lie on top of every filled cell: a cell's
// fill keeps one printer pixel off the grid lines, but a viewer that shows the page at a lower
// resolution (a PDF on screen) would let the fill cover a line drawn before it.
class Massstabsgrafik : public plattform::Grafik {
 public:
  Massstabsgrafik(plattform::Grafik& ziel, double faktor, bool zeichnen);

  // Draws the lines held back so far, each in the colour it was given.
  void LinienZeichnen();

  // How far down the drawing reached, in the layout's units; text boxes down to the bottom of
  // the descent.
  double Unten() const { return zUnten; }

  int Breite() const override;
  int Hoehe() const override;
  void Schriftart(std::string_view name) override { zZiel.Schriftart(name); }
  std::string Schriftart() const override { return zZiel.Schriftart(); }
  void Schriftgroesse(double pixel) override;
  double Schriftgroesse() const override { return zGroesse; }
  void Fett(bool an) override { zZiel.Fett(an); }
  bool Fett() const override { return zZiel.Fett(); }
  void Kursiv(bool an) override { zZiel.Kursiv(an); }
  bool Kursiv() const override { return zZiel.Kursiv(); }
  void Unterstrichen(bool an) override { zZiel.Unterstrichen(an); }
  bool Unterstrichen() const override { return zZiel.Unterstrichen(); }
  void Vordergrund(plattform::Farbe farbe) override { zZiel.Vordergrund(farbe); }
  plattform::Farbe Vordergrund() const override { return zZiel.Vordergrund(); }

  void TextZeichnen(std::string_view text, double x, double grundlinie) override;
  double TextBreite(std::string_view text) const override;
  double TextHoehe() const override;
  double Oberlaenge() const override;
  void Linie(double x1, double y1, double x2, double y2) override;
  void RechteckFuellen(double x, double y, double breite, double hoehe) override;
  void RechteckRahmen(double x, double y, double breite, double hoehe) override;
  void BildZeichnen(const plattform::Bild& bild, double x, double y, double breite,
                    double hoehe) override;

 private:
  void Erreicht(double oben, double unten);

  struct Linienzug {
    double X1, Y1, X2, Y2;
    plattform::Farbe Farbe;
  };

  plattform::Grafik& zZiel;
  double zFaktor;
  bool zZeichnen;
  double zGroesse = 0;
  double zUnten = std::numeric_limits<double>::lowest();
  std::vector<Linienzug> zLinien;
};

}  // namespace ziru
