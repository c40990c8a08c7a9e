// Grafik: the drawing context of a window, a list cell or a printed page.
#pragma once

#include <string>
#include <string_view>

#include "platform/Farbe.h"

namespace ziru::plattform {

class Bild;

// A drawing context with a current font and colour, as the paint handlers and printing use it.
// Coordinates are pixels from the context's top left corner (a list cell's, a window's content
// area's or a page's printable area's); texts are drawn on one line at a left x and a baseline y.
// A new context draws black in the application font at its default size.
class Grafik {
 public:
  virtual ~Grafik() = default;

  virtual int Breite() const = 0;
  virtual int Hoehe() const = 0;

  // Font by design name ("Arial", "System"), pixel size (0: the name's default) and style.
  virtual void Schriftart(std::string_view name) = 0;
  virtual std::string Schriftart() const = 0;
  virtual void Schriftgroesse(double pixel) = 0;
  virtual double Schriftgroesse() const = 0;
  virtual void Fett(bool an) = 0;
  virtual bool Fett() const = 0;
  virtual void Kursiv(bool an) = 0;
  virtual bool Kursiv() const = 0;
  virtual void Unterstrichen(bool an) = 0;
  virtual bool Unterstrichen() const = 0;

  // The colour of texts, lines and filled rectangles.
  virtual void Vordergrund(Farbe farbe) = 0;
  virtual Farbe Vordergrund() const = 0;

  virtual void TextZeichnen(std::string_view text, double x, double grundlinie) = 0;
  // Metrics of the current font.
  virtual double TextBreite(std::string_view text) const = 0;
  virtual double TextHoehe() const = 0;
  virtual double Oberlaenge() const = 0;

  virtual void Linie(double x1, double y1, double x2, double y2) = 0;
  virtual void RechteckFuellen(double x, double y, double breite, double hoehe) = 0;
  virtual void RechteckRahmen(double x, double y, double breite, double hoehe) = 0;
  // The whole picture scaled into the rectangle; an empty picture draws nothing.
  virtual void BildZeichnen(const Bild& bild, double x, double y, double breite, double hoehe) = 0;
};

}  // namespace ziru::plattform
