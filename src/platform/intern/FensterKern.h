// FensterKern: the Qt side of a window: the top-level frame, its menu bar and the content area on
// which the controls stand at their design coordinates.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QMenuBar>
#include <QSize>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Entwurf.h"

namespace ziru::plattform {
class Element;
class Fenster;
class Steuerelement;
class Knopf;
}  // namespace ziru::plattform

namespace ziru::plattform::intern {

class FensterKern;

// The content area: the backdrop, the window's paint and mouse events, and the edge locks.
class Inhalt : public QWidget {
 public:
  Inhalt(FensterKern& kern, QWidget* eltern);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  FensterKern& zKern;
  bool zGefangen = false;
};

// The top-level widget: title bar, menu bar and content; Return, Escape and closing.
class Rahmen : public QWidget {
 public:
  Rahmen(FensterKern& kern, Qt::WindowFlags flags);

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  FensterKern& zKern;
};

class FensterKern {
 public:
  FensterKern(Fenster& fenster, const Fensterentwurf& entwurf);
  ~FensterKern();
  FensterKern(const FensterKern&) = delete;
  FensterKern& operator=(const FensterKern&) = delete;

  Fenster& Besitzer() { return zFenster; }
  Rahmen& Oben() { return *zRahmen; }
  Inhalt& Flaeche() { return *zInhalt; }
  QMenuBar* Menueleiste() { return zMenueleiste; }

  // The widget a control of this design row is created on.
  QWidget* ElternFuer(const Steuerentwurf& entwurf);
  // Puts the control's widget at its window coordinates.
  void Platzieren(Steuerelement& s);
  // Puts the controls lying on s at their places again.
  void AbhaengigePlatzieren(const Steuerelement& s);
  // Shows or hides every control by its own flag and the page or control it lies on.
  void SichtbarkeitAktualisieren();
  bool EffektivSichtbar(const Steuerelement& s) const;
  // Moves and stretches the locked controls by the change of the content size.
  void KantenAnwenden(QSize alt, QSize neu);

  void Zeigen(bool modal);
  void Verbergen();
  void Bewegen(int links, int oben);
  void Zentrieren();
  void Groesse(int breite, int hoehe);
  void ImBildschirmHalten();

  // The default or the cancel button that Return or Escape presses, if one is showing.
  Knopf* Tastenknopf(bool standard) const;

  QImage Hintergrund;
  bool Getrennt = false;
  bool SchliesstSelbst = false;
  // The program placed the focus and wants it marked; showing the window forgets the mark.
  bool FokusMarkieren = false;
  QEventLoop* ModaleSchleife = nullptr;
  QSize LetzteGroesse;

 private:
  void MenueleisteBauen();
  Element* Suchen(std::string_view name, int index) const;

  Fenster& zFenster;
  bool zGroessenaenderbar;
  bool zPlatziert = false;
  // The last placement was a centring: the frame's margins are known only once it is shown, so
  // the first showing centres it again.
  bool zZentriert = false;
  std::unique_ptr<Rahmen> zRahmen;
  Inhalt* zInhalt = nullptr;
  QMenuBar* zMenueleiste = nullptr;
};

// The count of modal loops running; no closed window is destroyed while one runs.
int& ModaleSchleifen();
// Called by the exception boundary when the outermost callback has returned.
void NachRueckruf();

}  // namespace ziru::plattform::intern
