// QtGrafik: the drawing context over a QPainter, for windows, list cells and printed pages.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/Grafik.h"

namespace ziru::plattform::intern {

struct Bilddaten {
  QImage Bild;
};

// Draws on a painter that the caller has begun and keeps alive; the context's size is given,
// since a cell's painter covers the whole list.
class QtGrafik : public Grafik {
 public:
  QtGrafik(QPainter& maler, int breite, int hoehe);

  int Breite() const override { return zBreite; }
  int Hoehe() const override { return zHoehe; }
  void Schriftart(std::string_view name) override;
  std::string Schriftart() const override { return zName; }
  void Schriftgroesse(double pixel) override;
  double Schriftgroesse() const override { return zGroesse; }
  void Fett(bool an) override;
  bool Fett() const override { return zFett; }
  void Kursiv(bool an) override;
  bool Kursiv() const override { return zKursiv; }
  void Unterstrichen(bool an) override;
  bool Unterstrichen() const override { return zUnterstrichen; }
  void Vordergrund(Farbe farbe) override { zFarbe = farbe; }
  Farbe Vordergrund() const override { return zFarbe; }

  void TextZeichnen(std::string_view text, double x, double grundlinie) override;
  double TextBreite(std::string_view text) const override;
  double TextHoehe() const override;
  double Oberlaenge() const override;
  void Linie(double x1, double y1, double x2, double y2) override;
  void RechteckFuellen(double x, double y, double breite, double hoehe) override;
  void RechteckRahmen(double x, double y, double breite, double hoehe) override;
  void BildZeichnen(const Bild& bild, double x, double y, double breite, double hoehe) override;

  // Sets the whole font at once, as a list does before each cell.
  void Grundzustand(const std::string& name, double groesse, bool fett, bool kursiv,
                    bool unterstrichen, Farbe farbe);
  QPainter& Maler() { return zMaler; }

 private:
  void SchriftAnwenden();

  QPainter& zMaler;
  int zBreite;
  int zHoehe;
  std::string zName = "System";
  double zGroesse = 0;
  bool zFett = false;
  bool zKursiv = false;
  bool zUnterstrichen = false;
  Farbe zFarbe = kSchwarz;
  QFont zSchrift;
};

}  // namespace ziru::plattform::intern
