// ziru-bilder: draws the program's three pictures (logo, its mask, splash backdrop) as JPEG
// files into the folder given; the build ships them as resources under their file names.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kLogo = 128;
const QString kSchrift = QStringLiteral("Liberation Sans");

// The logo's outline: a rounded square.
QPainterPath Umriss() {
  QPainterPath pfad;
  pfad.addRoundedRect(QRectF(4, 4, kLogo - 8, kLogo - 8), 26, 26);
  return pfad;
}

// A path through six steps rising to the right: the career over the six half-years.
void Laufbahn(QPainter& maler, const QRectF& feld, const QColor& farbe, double staerke) {
  QPainterPath weg;
  // Five gaps across the field's width place the six points from its left edge to its right edge.
  const double schritt = feld.width() / 5.0;
  for (int i = 0; i < 6; ++i) {
    // Each point's rise is i*(i+2)/35 of the field's height: 0, 3/35, 8/35, 15/35, 24/35 and then
    // 35/35 at i = 5. The last point therefore meets the field's top, and the steps grow taller as
    // they go right.
    const double hoehe = (i * i + 2 * i) / 35.0;
    const QPointF punkt(feld.left() + i * schritt, feld.bottom() - hoehe * feld.height());
    if (i == 0)
      weg.moveTo(punkt);
    else
      weg.lineTo(punkt);
  }
  maler.setPen(QPen(farbe, staerke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  maler.setBrush(Qt::NoBrush);
  maler.drawPath(weg);
  maler.setPen(Qt::NoPen);
  maler.setBrush(farbe);
  // The dots sit on the same points as the path's corners, so this loop must keep the same formula
  // as the one above.
  for (int i = 0; i < 6; ++i) {
    const double hoehe = (i * i + 2 * i) / 35.0;
    maler.drawEllipse(QPointF(feld.left() + i * schritt, feld.bottom() - hoehe * feld.height()),
                      staerke * 0.9, staerke * 0.9);
  }
}

QImage Logo() {
  QImage bild(kLogo, kLogo, QImage::Format_RGB32);
  // The white shows only in the corners, outside the rounded outline that the gradient fills.
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  QLinearGradient verlauf(0, 0, kLogo, kLogo);
  verlauf.setColorAt(0, QColor(0x2E, 0x6F, 0xB8));
  verlauf.setColorAt(1, QColor(0x14, 0x3A, 0x6B));
  maler.fillPath(Umriss(), verlauf);
  Laufbahn(maler, QRectF(24, 34, 80, 62), QColor(0xF5, 0xC2, 0x31), 6);
  QFont schrift(kSchrift);
  schrift.setPixelSize(30);
  schrift.setBold(true);
  maler.setFont(schrift);
  maler.setPen(Qt::white);
  maler.drawText(QRectF(0, 80, kLogo, 40), Qt::AlignCenter, QStringLiteral("ZZ"));
  return bild;
}

// The outline is drawn white on black because neither an RGB32 image nor a JPEG file holds an
// alpha channel.
QImage Maske() {
  QImage bild(kLogo, kLogo, QImage::Format_RGB32);
  bild.fill(Qt::black);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.fillPath(Umriss(), Qt::white);
  return bild;
}

QImage Splash() {
  QImage bild(400, 316, QImage::Format_RGB32);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  QLinearGradient himmel(0, 0, 0, 316);
  himmel.setColorAt(0, QColor(0x1D, 0x4E, 0x89));
  himmel.setColorAt(0.55, QColor(0x6F, 0xA3, 0xD8));
  himmel.setColorAt(1, QColor(0xEE, 0xF4, 0xFA));
  maler.fillRect(bild.rect(), himmel);
  // Six columns for the six half-years, growing like a career.
  for (int i = 0; i < 6; ++i) {
    // Every column's bottom is at y = 250. For i = 0 it is 40 high and starts at x 40; for i = 5
    // it is 160 high and spans x 320 to 356.
    const QRectF saeule(40 + i * 56, 250 - (40 + i * 24), 36, 40 + i * 24);
    // Opacity rises from 60 to 120 (of 255), left to right.
    maler.fillRect(saeule, QColor(255, 255, 255, 60 + i * 12));
  }
  Laufbahn(maler, QRectF(58, 96, 280, 150), QColor(0xF5, 0xC2, 0x31), 5);
  QFont titel(kSchrift);
  titel.setPixelSize(44);
  titel.setBold(true);
  maler.setFont(titel);
  maler.setPen(Qt::white);
  maler.drawText(QRectF(0, 18, 400, 56), Qt::AlignCenter, QStringLiteral("ZIRUZurad"));
  QFont unter(kSchrift);
  unter.setPixelSize(15);
  maler.setFont(unter);
  maler.drawText(QRectF(0, 68, 400, 24), Qt::AlignCenter,
                 QStringLiteral("Laufbahnplanung für die gymnasiale Oberstufe"));
  // A quiet strip under the version label, which the windows place at 285, 200.
  maler.setPen(Qt::NoPen);
  maler.setBrush(QColor(255, 255, 255, 170));
  maler.drawRoundedRect(QRectF(278, 196, 114, 26), 6, 6);
  return bild;
}

bool Schreiben(const QImage& bild, const QString& pfad) {
  // The picture is saved as JPEG at quality 95. If saving fails, the target path is reported on
  // standard error.
  if (bild.save(pfad, "JPG", 95)) return true;
  std::fprintf(stderr, "ziru-bilder: %s kann nicht geschrieben werden\n", qPrintable(pfad));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // This object is created before any painting, because drawing text with QFont needs a GUI
  // application to exist.
  QGuiApplication anwendung(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: ziru-bilder ZIELORDNER\n");
    return 2;
  }
  // A slash is appended here, so the argument gives the folder without a trailing slash.
  const QString ordner = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  // The && chain stops at the first failed write, so the pictures after it are not written.
  const bool gut = Schreiben(Logo(), ordner + QStringLiteral("logo.jpg")) &&
                   Schreiben(Maske(), ordner + QStringLiteral("logo-maske.jpg")) &&
                   Schreiben(Splash(), ordner + QStringLiteral("splash.jpg"));
  // The exit code is 0 when all three pictures are written, 1 after a failed write and 2 for a
  // wrong number of arguments.
  return gut ? 0 : 1;
}
