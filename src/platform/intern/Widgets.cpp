// Widgets: the controls' Qt widgets and how they report to their handles.
#include "platform/intern/Widgets.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QTextOption>
#include <algorithm>
#include <cmath>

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

namespace {

// How a multi-line label lays out its lines: at blanks where they fit, else within the word.
QTextOption Umbruch(const QLabel& etikett) {
  QTextOption option(etikett.alignment());
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(etikett.layoutDirection());
  return option;
}

}  // namespace

// Measured by the same drawText that paints the label, so that the height found is the height the
// lines take on the screen.
int EtikettWidget::heightForWidth(int breite) const {
  if (!wordWrap()) return QLabel::heightForWidth(breite);
  const QMargins rand = contentsMargins();
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter maler(&probe);
  maler.setFont(font());
  const QRectF platz(0, 0, std::max(0, breite - rand.left() - rand.right()), QWIDGETSIZE_MAX);
  const QRectF belegt = maler.boundingRect(platz, text(), Umbruch(*this));
  return static_cast<int>(std::ceil(belegt.height())) + rand.top() + rand.bottom();
}

// Drawn as the program's style draws a label's text, only with the break within a word that its
// flags cannot ask for: in the palette's colour of the label's state, nothing etched.
void EtikettWidget::paintEvent(QPaintEvent* ereignis) {
  if (!wordWrap()) {
    QLabel::paintEvent(ereignis);
    return;
  }
  QPainter maler(this);
  drawFrame(&maler);
  QStyleOption stil;
  stil.initFrom(this);
  maler.setPen(stil.palette.color(foregroundRole()));
  maler.drawText(QRectF(contentsRect()), text(), Umbruch(*this));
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
