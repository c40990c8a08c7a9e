// QtGrafik: the drawing context's operations on a QPainter.
#include "platform/intern/QtGrafik.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

#include "platform/Bild.h"
#include "platform/Schrift.h"
#include "platform/intern/Kern.h"

namespace ziru::plattform::intern {

// The font is built at once, so measuring works before any setter is called.
QtGrafik::QtGrafik(QPainter& maler, int breite, int hoehe)
    : zMaler(maler), zBreite(breite), zHoehe(hoehe) {
  SchriftAnwenden();
}

void QtGrafik::Grundzustand(const std::string& name, double groesse, bool fett, bool kursiv,
                            bool unterstrichen, Farbe farbe) {
  zName = name;
  zGroesse = groesse;
  zFett = fett;
  zKursiv = kursiv;
  zUnterstrichen = unterstrichen;
  zFarbe = farbe;
  SchriftAnwenden();
}

void QtGrafik::SchriftAnwenden() {
  QFont f(Q(Familie(zName)));
  const double pixel = Pixelgroesse(zName, zGroesse);
  // Whole pixel sizes, and painters without a device, use the pixel size directly, with at least
  // 1.
  if (pixel == std::floor(pixel) || !zMaler.device()) {
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
  } else {
    // A fractional pixel size (printing scales sizes by the resolution) through points.
    f.setPointSizeF(pixel * 72.0 / zMaler.device()->logicalDpiY());
  }
  f.setBold(zFett);
  f.setItalic(zKursiv);
  f.setUnderline(zUnterstrichen);
  // Kept apart from the painter so that TextZeichnen can restore it after the painter's font
  // changed.
  zSchrift = f;
  // The painter's font is set only while it is painting.
  if (zMaler.isActive()) zMaler.setFont(f);
}

void QtGrafik::Schriftart(std::string_view name) {
  // Each setter rebuilds the whole font from every stored field.
  zName = std::string(name);
  SchriftAnwenden();
}
void QtGrafik::Schriftgroesse(double pixel) {
  zGroesse = pixel;
  SchriftAnwenden();
}
void QtGrafik::Fett(bool an) {
  zFett = an;
  SchriftAnwenden();
}
void QtGrafik::Kursiv(bool an) {
  zKursiv = an;
  SchriftAnwenden();
}
void QtGrafik::Unterstrichen(bool an) {
  zUnterstrichen = an;
  SchriftAnwenden();
}

void QtGrafik::TextZeichnen(std::string_view text, double x, double grundlinie) {
  // Font and colour are set on every call because other drawing on the shared painter may have
  // changed them.
  zMaler.setFont(zSchrift);
  zMaler.setPen(QFarbe(zFarbe));
  zMaler.drawText(QPointF(x, grundlinie), Q(text));
}

double QtGrafik::TextBreite(std::string_view text) const {
  // Measured against the painter's device, so the widths fit its resolution, for example a
  // printer's.
  return QFontMetricsF(zSchrift, zMaler.device()).horizontalAdvance(Q(text));
}
double QtGrafik::TextHoehe() const {
  return QFontMetricsF(zSchrift, zMaler.device()).height();
}
double QtGrafik::Oberlaenge() const {
  return QFontMetricsF(zSchrift, zMaler.device()).ascent();
}

void QtGrafik::Linie(double x1, double y1, double x2, double y2) {
  // Pen width 0 draws a one-pixel line at any scale.
  zMaler.setPen(QPen(QFarbe(zFarbe), 0));
  zMaler.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtGrafik::RechteckFuellen(double x, double y, double breite, double hoehe) {
  zMaler.fillRect(QRectF(x, y, breite, hoehe), QFarbe(zFarbe));
}

void QtGrafik::RechteckRahmen(double x, double y, double breite, double hoehe) {
  // An empty or negative size draws nothing.
  if (breite <= 0 || hoehe <= 0) return;
  zMaler.setPen(QPen(QFarbe(zFarbe), 0));
  zMaler.setBrush(Qt::NoBrush);
  // The pen's outline reaches one pixel past the rectangle's size; the -1 keeps the frame within
  // breite x hoehe. Example: 10 x 5 at (0,0) covers x 0..9, y 0..4.
  zMaler.drawRect(QRectF(x, y, breite - 1, hoehe - 1));
}

void QtGrafik::BildZeichnen(const Bild& bild, double x, double y, double breite, double hoehe) {
  if (bild.Leer()) return;
  // save and restore keep smooth scaling from staying on for later drawing.
  zMaler.save();
  zMaler.setRenderHint(QPainter::SmoothPixmapTransform);
  zMaler.drawImage(QRectF(x, y, breite, hoehe), bild.Daten()->Bild);
  zMaler.restore();
}

}  // namespace ziru::plattform::intern
