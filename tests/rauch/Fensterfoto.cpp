// ziru-fensterfoto: saves a screenshot of one X11 window (by its id) as a PNG file and checks
// what the pupil sees in it.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <cstdio>

namespace {

// A check of the picture, one per argument after the file:
//   BREITExHÖHE      the window's size
//   X,Y=#RRGGBB      the colour at a point
//   X,Y,B,H:schrift  the rectangle holds dark strokes of text on a light ground
bool Pruefen(const QImage& bild, const QString& pruefung) {
  static const QRegularExpression groesse(QStringLiteral("^(\\d+)x(\\d+)$"));
  static const QRegularExpression farbe(QStringLiteral("^(\\d+),(\\d+)=(#[0-9a-fA-F]{6})$"));
  static const QRegularExpression schrift(QStringLiteral("^(\\d+),(\\d+),(\\d+),(\\d+):schrift$"));
  const QByteArray name = pruefung.toLocal8Bit();
  if (const auto m = groesse.match(pruefung); m.hasMatch()) {
    const QSize soll(m.captured(1).toInt(), m.captured(2).toInt());
    if (bild.size() == soll) return true;
    std::fprintf(stderr, "FEHLER: das Fenster ist %dx%d groß, nicht %s\n", bild.width(),
                 bild.height(), name.constData());
    return false;
  }
  if (const auto m = farbe.match(pruefung); m.hasMatch()) {
    const QPoint ort(m.captured(1).toInt(), m.captured(2).toInt());
    const QColor ist = bild.valid(ort) ? bild.pixelColor(ort) : QColor();
    if (ist == QColor(m.captured(3))) return true;
    std::fprintf(stderr, "FEHLER: %s zeigt %s\n", name.constData(),
                 ist.name().toLocal8Bit().constData());
    return false;
  }
  if (const auto m = schrift.match(pruefung); m.hasMatch()) {
    const QRect bereich(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(4).toInt());
    int dunkel = 0;
    int hell = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
      for (int x = bereich.left(); x <= bereich.right(); ++x) {
        if (!bild.valid(x, y)) continue;
        const int helligkeit = qGray(bild.pixel(x, y));
        dunkel += helligkeit < 80;
        hell += helligkeit > 200;
      }
    }
    // Text covers a part of its box, never all of it and never nothing.
    const int flaeche = bereich.width() * bereich.height();
    if (dunkel * 50 >= flaeche && hell * 2 >= flaeche) return true;
    std::fprintf(stderr, "FEHLER: %s zeigt keine Schrift (%d dunkle, %d helle Punkte)\n",
                 name.constData(), dunkel, hell);
    return false;
  }
  std::fprintf(stderr, "FEHLER: unbekannte Prüfung %s\n", name.constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication anwendung(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "Aufruf: ziru-fensterfoto FENSTERNUMMER DATEI.png [PRÜFUNG...]\n");
    return 2;
  }
  bool zahl = false;
  const WId fenster = QString::fromLocal8Bit(argv[1]).toULongLong(&zahl);
  QScreen* schirm = QGuiApplication::primaryScreen();
  if (!zahl || !schirm) return 2;
  const QPixmap foto = schirm->grabWindow(fenster);
  if (foto.isNull() || !foto.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "FEHLER: kein Bildschirmfoto\n");
    return 1;
  }
  const QImage bild = foto.toImage();
  bool gut = true;
  for (int i = 3; i < argc; ++i)
    gut = Pruefen(bild, QString::fromLocal8Bit(argv[i])) && gut;
  return gut ? 0 : 1;
}
