// Widgets: the controls' Qt widgets and how they report to their handles.
#include "platform/intern/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/Kantenknopf.h"
#include "platform/Registerleiste.h"
#include "platform/Steuerelement.h"

namespace ziru::plattform::intern {

KnopfWidget::KnopfWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, [this] {
    if (zGriff) zGriff->AktionAusloesen();
  });
}

void KnopfWidget::paintEvent(QPaintEvent* ereignis) {
  QPushButton::paintEvent(ereignis);
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainter maler(this);
  maler.setPen(QPen(palette().color(QPalette::Highlight), 1));
  maler.setBrush(Qt::NoBrush);
  maler.drawRect(rect().adjusted(2, 2, -3, -3));
}

EtikettWidget::EtikettWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtikettWidget::mousePressEvent(QMouseEvent* ereignis) {
  if (!zGriff || ereignis->button() != Qt::LeftButton) return;
  const QPoint p = ereignis->position().toPoint();
  zGefangen = zGriff->MausDruck(p.x(), p.y());
}

void EtikettWidget::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (!zGriff || !zGefangen || ereignis->button() != Qt::LeftButton) return;
  zGefangen = false;
  const QPoint p = ereignis->position().toPoint();
  zGriff->MausLos(p.x(), p.y());
}

AnkreuzWidget::AnkreuzWidget(QWidget* eltern) : Steuerwidget(eltern) {
  QObject::connect(this, &QCheckBox::toggled, [this] {
    if (zGriff) zGriff->AktionAusloesen();
  });
}

TextfeldWidget::TextfeldWidget(QWidget* eltern) : Steuerwidget(eltern) {
  QObject::connect(this, &QLineEdit::textChanged, [this] {
    if (zGriff) zGriff->AenderungMelden();
  });
}

LinienWidget::LinienWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinienWidget::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const QColor dunkel(128, 128, 128);
  if (width() >= height()) {
    maler.fillRect(0, 0, width(), 1, dunkel);
    if (height() > 1) maler.fillRect(0, 1, width(), height() - 1, Qt::white);
  } else {
    maler.fillRect(0, 0, 1, height(), dunkel);
    if (width() > 1) maler.fillRect(1, 0, width() - 1, height(), Qt::white);
  }
}

GruppenWidget::GruppenWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

KantenWidget::KantenWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, [this] {
    if (zGriff) zGriff->AktionAusloesen();
  });
}

void KantenWidget::mousePressEvent(QMouseEvent* ereignis) {
  if (zGriff && ereignis->button() == Qt::LeftButton) {
    const QPoint p = ereignis->position().toPoint();
    if (!zGriff->DruckBehandeln(p.x(), p.y())) {
      ereignis->accept();
      return;
    }
  }
  QPushButton::mousePressEvent(ereignis);
}

// The space bar presses the button as the mouse does: through the press handler and, on a button
// with a menu, the menu. Left to the push button, it clicked at once, past the handler, and raised
// the action with the entry chosen at some earlier press, which the pupil never saw.
void KantenWidget::keyPressEvent(QKeyEvent* ereignis) {
  if (zGriff && ereignis->key() == Qt::Key_Space && !ereignis->isAutoRepeat()) {
    ereignis->accept();
    if (zGriff->DruckBehandeln(width() / 2, height() / 2)) click();
    return;
  }
  QPushButton::keyPressEvent(ereignis);
}

RegisterWidget::RegisterWidget(QWidget* eltern) : Steuerwidget(eltern), zReiter(new QTabBar(this)) {
  zReiter->setObjectName(QStringLiteral("Reiter"));
  zReiter->setDrawBase(false);
  zReiter->setExpanding(false);
  QObject::connect(zReiter, &QTabBar::currentChanged, [this] {
    if (zGriff) zGriff->WechselMelden();
  });
}

void RegisterWidget::resizeEvent(QResizeEvent*) {
  zReiter->setGeometry(0, 0, width(), zReiter->sizeHint().height());
}

void RegisterWidget::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const int oben = zReiter->sizeHint().height() - 1;
  maler.setPen(QPen(palette().color(QPalette::Mid), 0));
  maler.setBrush(Qt::NoBrush);
  maler.drawRect(QRect(0, oben, width() - 1, height() - oben - 1));
}

TextbereichWidget::TextbereichWidget(QWidget* eltern) : Steuerwidget(eltern) {
  setAcceptRichText(false);
  setTabChangesFocus(true);
  setUndoRedoEnabled(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace ziru::plattform::intern
