// Widgets: the Qt widgets behind the controls; each reports its events to its handle.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include "platform/intern/Kern.h"

namespace ziru::plattform {
class Knopf;
class Etikett;
class Ankreuzfeld;
class Textfeld;
class Kantenknopf;
class Registerleiste;
}  // namespace ziru::plattform

namespace ziru::plattform::intern {

// A widget with a back pointer to its handle, cut by Trennen.
template <class Basis, class Griff>
class Steuerwidget : public Basis, public Kern {
 public:
  explicit Steuerwidget(QWidget* eltern) : Basis(eltern) {}
  QWidget* Widget() override { return this; }
  void Trennen() override { zGriff = nullptr; }
  void Verbinden(Griff* griff) { zGriff = griff; }

 protected:
  Griff* zGriff = nullptr;
};

// The style marks the default button and the focused one alike; once the keyboard moves the
// focus (or the program places it), the focused button carries a ring of its own.
class KnopfWidget : public Steuerwidget<QPushButton, Knopf> {
 public:
  explicit KnopfWidget(QWidget* eltern);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

// A multi-line label breaks a word longer than its line where the line ends; QLabel's own wrap
// breaks at blanks only and cuts such a word (a folder name in a path, an address) at the right
// edge. Text at blanks breaks as QLabel breaks it.
class EtikettWidget : public Steuerwidget<QLabel, Etikett> {
 public:
  explicit EtikettWidget(QWidget* eltern);
  int heightForWidth(int breite) const override;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  bool zGefangen = false;
};

class AnkreuzWidget : public Steuerwidget<QCheckBox, Ankreuzfeld> {
 public:
  explicit AnkreuzWidget(QWidget* eltern);
};

class TextfeldWidget : public Steuerwidget<QLineEdit, Textfeld> {
 public:
  explicit TextfeldWidget(QWidget* eltern);
};

class LinienWidget : public Steuerwidget<QWidget, void> {
 public:
  explicit LinienWidget(QWidget* eltern);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

class GruppenWidget : public Steuerwidget<QFrame, void> {
 public:
  explicit GruppenWidget(QWidget* eltern);
};

// A bevel button: a flat, square button whose press the handle decides about first.
class KantenWidget : public Steuerwidget<QPushButton, Kantenknopf> {
 public:
  explicit KantenWidget(QWidget* eltern);

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
};

// The tab panel: a tab bar over a frame. The controls of the pages are the window's own widgets
// above it, so that they keep window coordinates.
class RegisterWidget : public Steuerwidget<QWidget, Registerleiste> {
 public:
  explicit RegisterWidget(QWidget* eltern);
  QTabBar& Reiter() { return *zReiter; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  QTabBar* zReiter;
};

class TextbereichWidget : public Steuerwidget<QTextEdit, void> {
 public:
  explicit TextbereichWidget(QWidget* eltern);
};

}  // namespace ziru::plattform::intern
