// ziru-fensterfoto: saves a screenshot of one X11 window (by its id) as a PNG file.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication anwendung(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: ziru-fensterfoto FENSTERNUMMER DATEI.png\n");
    return 2;
  }
  bool zahl = false;
  const WId fenster = QString::fromLocal8Bit(argv[1]).toULongLong(&zahl);
  QScreen* schirm = QGuiApplication::primaryScreen();
  if (!zahl || !schirm) return 2;
  const QPixmap bild = schirm->grabWindow(fenster);
  return !bild.isNull() && bild.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
