// Bild: pictures from the resources, and the mask made into the alpha channel.
#include "platform/Bild.h"

#include <QImage>

#include "platform/intern/Kern.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattform {

// Loads pictures from the Qt resource prefix ":/bilder/" as shared, read-only ARGB32 pixel data,
// and derives new pictures whose alpha channel comes from a mask's grey level. Copies share one
// Bilddaten through the shared_ptr, and no method changes pixels in place: MitMaske builds a fresh
// Bilddaten for its result.
Bild::Bild() = default;
Bild::~Bild() = default;
Bild::Bild(const Bild&) = default;
Bild& Bild::operator=(const Bild&) = default;
Bild::Bild(Bild&&) noexcept = default;
Bild& Bild::operator=(Bild&&) noexcept = default;
Bild::Bild(std::shared_ptr<const intern::Bilddaten> daten) : zDaten(std::move(daten)) {}

Bild Bild::Laden(std::string_view dateiname) {
  QImage bild(QStringLiteral(":/bilder/") + intern::Q(dateiname));
  // A name missing from the resources, or a file Qt cannot read, gives the empty picture, whose
  // size reads 0 x 0.
  if (bild.isNull()) return Bild();
  return Bild(std::make_shared<const intern::Bilddaten>(
      intern::Bilddaten{bild.convertToFormat(QImage::Format_ARGB32)}));
}

bool Bild::Leer() const {
  return !zDaten || zDaten->Bild.isNull();
}
int Bild::Breite() const {
  return Leer() ? 0 : zDaten->Bild.width();
}
int Bild::Hoehe() const {
  return Leer() ? 0 : zDaten->Bild.height();
}

Bild Bild::MitMaske(const Bild& maske) const {
  if (Leer()) return Bild();
  if (maske.Leer()) return *this;
  QImage ergebnis = zDaten->Bild.convertToFormat(QImage::Format_ARGB32);
  // The mask is stretched to the exact size, ignoring its aspect ratio, so its rows line up with
  // the result's and both scan lines are read at the same x.
  const QImage m =
      maske.zDaten->Bild.scaled(ergebnis.size()).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < ergebnis.height(); ++y) {
    // In ARGB32 each pixel is one 32-bit QRgb, so a scan line can be read as an array of QRgb.
    auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
    const auto* maskenzeile = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < ergebnis.width(); ++x)
      zeile[x] = qRgba(qRed(zeile[x]), qGreen(zeile[x]), qBlue(zeile[x]), qGray(maskenzeile[x]));
  }
  return Bild(std::make_shared<const intern::Bilddaten>(intern::Bilddaten{ergebnis}));
}

}  // namespace ziru::plattform
