// GuiHilfen: finding windows and controls by object name, answering modal windows, clicking where
// the pupil points, reading what the screen shows, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Anwendung.h"
#include "platform/Fenster.h"

namespace ziru::guitest {

// The visible top-level window of that class (object name); nullptr when none shows.
inline QWidget* Fensterwidget(const QString& klasse) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == klasse && w->isVisible()) return w;
  return nullptr;
}

// A control of a window by its object name.
template <class T = QWidget>
T* Steuer(QWidget* fenster, const QString& name) {
  return fenster ? fenster->findChild<T*>(name) : nullptr;
}

// Where mouse events of a list go: its rows' area.
inline QWidget* Zeilenflaeche(QWidget* liste) {
  auto* bereich = qobject_cast<QAbstractScrollArea*>(liste);
  return bereich ? bereich->viewport() : liste;
}

// A click at that place of the widget (in its own coordinates), delivered as the window system
// would: to whichever widget shows there on top, e.g. a scroll bar lying over a list's cells.
inline void KlickenWoEsZeigt(QWidget* w, QPoint ort) {
  QWidget* fenster = w->window();
  const QPoint imFenster = w->mapTo(fenster, ort);
  QWidget* ziel = fenster->childAt(imFenster);
  if (!ziel) ziel = fenster;
  QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, ziel->mapFrom(fenster, imFenster));
}

// What the screen shows of the widget now: its area (or the given rectangle, in the widget's
// coordinates) of the window's backing store, as the program last painted it. grab() paints the
// widget afresh and so hides a repaint the program forgot; this picture does not. Read it after
// the events are processed.
inline QImage Angezeigt(QWidget* w, QRect bereich = QRect()) {
  if (!w) return {};
  QWidget* fenster = w->window();
  // A repaint the program asked for waits for the platform's update timer, some milliseconds of
  // the wall clock that processing the events need not cover. The request sent now paints just
  // the areas asked for, as the timer would, and nothing else.
  QEvent anfrage(QEvent::UpdateRequest);
  QApplication::sendEvent(fenster, &anfrage);
  QBackingStore* speicher = fenster->backingStore();
  QPaintDevice* geraet = speicher ? speicher->paintDevice() : nullptr;
  if (!geraet || geraet->devType() != QInternal::Image) {
    ADD_FAILURE() << "Der Fensterspeicher ist kein Bild";
    return {};
  }
  const QImage& bild = *static_cast<const QImage*>(geraet);
  if (bereich.isNull()) bereich = w->rect();
  const QRect imFenster(w->mapTo(fenster, bereich.topLeft()), bereich.size());
  const qreal faktor = bild.devicePixelRatio();
  return bild.copy(QRect((QPointF(imFenster.topLeft()) * faktor).toPoint(),
                         (QSizeF(imFenster.size()) * faktor).toSize()));
}

// Where the dark ink (text) of a picture lies in the band of pixel columns from links to before
// rechts: one entry per line of text, its first and last pixel row and its first and last column
// of ink.
struct Tintenzeile {
  int Oben;
  int Unten;
  int Links;
  int Rechts;
};

inline std::vector<Tintenzeile> Tintenzeilen(const QImage& bild, int links = 0,
                                             int rechts = std::numeric_limits<int>::max()) {
  std::vector<Tintenzeile> zeilen;
  bool inZeile = false;
  for (int y = 0; y < bild.height(); ++y) {
    int ersteTinte = -1;
    int letzteTinte = -1;
    for (int x = std::max(0, links); x < rechts && x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      if (qRed(p) >= 110 || qGreen(p) >= 110 || qBlue(p) >= 110) continue;
      if (ersteTinte < 0) ersteTinte = x;
      letzteTinte = x;
    }
    if (letzteTinte >= 0 && !inZeile) zeilen.push_back({y, y, ersteTinte, letzteTinte});
    if (letzteTinte >= 0) {
      zeilen.back().Unten = y;
      zeilen.back().Links = std::min(zeilen.back().Links, ersteTinte);
      zeilen.back().Rechts = std::max(zeilen.back().Rechts, letzteTinte);
    }
    inZeile = letzteTinte >= 0;
  }
  return zeilen;
}

// Runs fn from the event loop once the code that follows has entered its modal loop.
inline void ImModalenFenster(std::function<void()> fn) {
  QTimer::singleShot(0, [fn = std::move(fn)] { fn(); });
}

// Runs fn with what `finden` finds once it is there, from the event loop (so also from within a
// modal loop that the code under test enters meanwhile); gives up after a second without it.
template <class T>
void WennDa(std::function<T*()> finden, std::function<void(T*)> fn, std::string was,
            int versuche = 200) {
  QTimer::singleShot(versuche == 200 ? 0 : 5, [finden, fn, was, versuche] {
    if (T* gefunden = finden())
      fn(gefunden);
    else if (versuche > 0)
      WennDa<T>(finden, fn, was, versuche - 1);
    else
      ADD_FAILURE() << "Nicht erschienen: " << was;
  });
}

// Runs fn with the window of that class once it shows, from the event loop; gives up after a
// second without it.
inline void WennSichtbar(const QString& klasse, std::function<void(QWidget*)> fn) {
  WennDa<QWidget>([klasse] { return Fensterwidget(klasse); }, std::move(fn),
                  "Fenster " + klasse.toStdString());
}

// Types the text into the widget character by character, as a keyboard with every letter would.
// QTest::keyClicks maps each character to a key of an ASCII keyboard and stops at letters such as
// "ć" or "ı"; here each key press carries its character (a surrogate pair as one) and no key code.
inline void Tippen(QWidget* w, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString zeichen = text.mid(i, laenge);
    i += laenge - 1;
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
  }
}

// Writes the widget as it shows into the build folder's screenshots.
inline std::filesystem::path Bildschirmfoto(QWidget* w, const std::string& name) {
  const std::filesystem::path ordner = ZIRU_BILDSCHIRMFOTOS;
  std::filesystem::create_directories(ordner);
  const std::filesystem::path datei = ordner / (name + ".png");
  EXPECT_TRUE(w && w->grab().save(QString::fromStdString(datei.string())));
  return datei;
}

// Lets queued events and the deferred destruction of closed windows run.
inline void Verarbeiten() {
  QApplication::processEvents();
  QApplication::processEvents();
  plattform::Aufraeumen();
}

// Every case leaves no window behind and forgets a request to quit.
class GuiTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plattform::AlleFensterSchliessen();
    Verarbeiten();
    plattform::BeendenZuruecksetzen();
    plattform::BeiLetztemFenster({});
  }
};

}  // namespace ziru::guitest
