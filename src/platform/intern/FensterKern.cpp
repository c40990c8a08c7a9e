// FensterKern: building the frame and menu bar, placing controls, showing, closing and keys.
#include "platform/intern/FensterKern.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"
#include "platform/Liste.h"
#include "platform/Menueleiste.h"
#include "platform/Registerleiste.h"
#include "platform/intern/Kern.h"
#include "platform/intern/ListeWidget.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattform::intern {

namespace {

Qt::WindowFlags Fensterflags(const Fensterentwurf& e) {
  // SchlichteBox gets no frame, and ModalerDialog gets only a title. A Dokument window shows only
  // the title-bar buttons its design asks for, because CustomizeWindowHint limits the frame to the
  // hints listed.
  switch (e.Art) {
    case Fensterart::SchlichteBox:
      return Qt::Window | Qt::FramelessWindowHint;
    case Fensterart::ModalerDialog:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Fensterart::Dokument:
      break;
  }
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (e.Minimierfeld) f |= Qt::WindowMinimizeButtonHint;
  if (e.Maximierfeld) f |= Qt::WindowMaximizeButtonHint;
  if (e.Schliessfeld) f |= Qt::WindowCloseButtonHint;
  return f;
}

}  // namespace

Inhalt::Inhalt(FensterKern& kern, QWidget* eltern) : QWidget(eltern), zKern(kern) {
  setObjectName(QStringLiteral("Inhalt"));
}

QSize Inhalt::sizeHint() const {
  // The layout sizes the frame around this, so the content gets the size last taken or set rather
  // than a size computed from children.
  return zKern.LetzteGroesse;
}

void Inhalt::paintEvent(QPaintEvent*) {
  // Getrennt is set by the destructor. From then on no paint, mouse or resize event reaches the
  // Fenster.
  if (zKern.Getrennt) return;
  QPainter maler(this);
  // The background image is drawn first, and the window's own painting goes on top of it.
  if (!zKern.Hintergrund.isNull()) maler.drawImage(0, 0, zKern.Hintergrund);
  QtGrafik g(maler, width(), height());
  GeschuetztBeimMalen([&] { zKern.Besitzer().Event_Paint(g); });
}

void Inhalt::mousePressEvent(QMouseEvent* ereignis) {
  if (zKern.Getrennt || ereignis->button() != Qt::LeftButton) return;
  const QPoint p = ereignis->position().toPoint();
  // zGefangen remembers whether the window took this press. Only then does the matching left
  // release reach Event_MouseUp.
  zGefangen = GeschuetztMit(false, [&] { return zKern.Besitzer().Event_MouseDown(p.x(), p.y()); });
}

void Inhalt::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (zKern.Getrennt || ereignis->button() != Qt::LeftButton || !zGefangen) return;
  zGefangen = false;
  const QPoint p = ereignis->position().toPoint();
  Geschuetzt([&] { zKern.Besitzer().Event_MouseUp(p.x(), p.y()); });
}

void Inhalt::resizeEvent(QResizeEvent*) {
  // The equality test matters for a fixed-size window. Groesse sets LetzteGroesse before
  // setFixedSize causes this event, so the event returns here and Groesse applies the edges
  // itself, only once.
  if (zKern.Getrennt || size() == zKern.LetzteGroesse) return;
  const QSize alt = zKern.LetzteGroesse;
  zKern.LetzteGroesse = size();
  // Controls move by the size difference. For example, 400x300 to 500x300 gives dx=100, dy=0.
  zKern.KantenAnwenden(alt, size());
  Geschuetzt([&] { zKern.Besitzer().Event_Resized(); });
}

Rahmen::Rahmen(FensterKern& kern, Qt::WindowFlags flags) : QWidget(nullptr, flags), zKern(kern) {}

void Rahmen::closeEvent(QCloseEvent* ereignis) {
  // A close from Verbergen or during destruction goes through without asking the window.
  if (zKern.SchliesstSelbst || zKern.Getrennt) {
    ereignis->accept();
    return;
  }
  // The window decides; if it agrees, it closes the way the program closes it.
  ereignis->ignore();
  Fenster& f = zKern.Besitzer();
  Geschuetzt([&] {
    if (f.Event_CloseRequest()) f.Schliessen();
  });
}

void Rahmen::keyPressEvent(QKeyEvent* ereignis) {
  const int taste = ereignis->key();
  const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
  // Return or Enter presses the default button and Escape the cancel button, only without
  // modifiers. When no such button is usable, the key goes on to normal handling.
  if ((eingabe || taste == Qt::Key_Escape) && ereignis->modifiers() == Qt::NoModifier) {
    if (Knopf* knopf = zKern.Tastenknopf(eingabe)) {
      knopf->Druecken();
      ereignis->accept();
      return;
    }
  }
  QWidget::keyPressEvent(ereignis);
}

FensterKern::FensterKern(Fenster& fenster, const Fensterentwurf& entwurf)
    : zFenster(fenster), zGroessenaenderbar(entwurf.Groessenaenderbar) {
  // The frame is the top-level window. The menu bar and content area are its children and go with
  // it.
  zRahmen = std::make_unique<Rahmen>(*this, Fensterflags(entwurf));
  zRahmen->setObjectName(Q(entwurf.Klasse));
  zRahmen->setWindowTitle(Q(entwurf.Titel));
  // Closing this window does not by itself end the application.
  zRahmen->setAttribute(Qt::WA_QuitOnClose, false);
  auto* anordnung = new QVBoxLayout(zRahmen.get());
  anordnung->setContentsMargins(0, 0, 0, 0);
  anordnung->setSpacing(0);
  if (entwurf.Menueleiste) {
    zMenueleiste = new QMenuBar(zRahmen.get());
    zMenueleiste->setObjectName(QStringLiteral("Menueleiste"));
    MenueleisteBauen();
    anordnung->setMenuBar(zMenueleiste);
  }
  zInhalt = new Inhalt(*this, zRahmen.get());
  LetzteGroesse = QSize(entwurf.Breite, entwurf.Hoehe);
  // A resizable window bounds its content by the design's minimum and maximum, and the layout
  // keeps the frame within them. A fixed window pins both.
  if (zGroessenaenderbar) {
    zInhalt->setMinimumSize(entwurf.MinBreite, entwurf.MinHoehe);
    zInhalt->setMaximumSize(entwurf.MaxBreite, entwurf.MaxHoehe);
    anordnung->setSizeConstraint(QLayout::SetMinAndMaxSize);
  } else {
    zInhalt->setFixedSize(LetzteGroesse);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
  }
  anordnung->addWidget(zInhalt);
  zInhalt->resize(LetzteGroesse);
  // Not adjustSize: it would cut a resizable window to two thirds of the screen.
  zRahmen->resize(zRahmen->sizeHint());
  if (!entwurf.Hintergrundbild.empty()) {
    // The image is read from the Qt resources under :/bilder/. A missing or unreadable image
    // leaves Hintergrund null, and nothing is drawn beneath the painting.
    QImage bild(QStringLiteral(":/bilder/") + Q(entwurf.Hintergrundbild));
    if (!bild.isNull()) Hintergrund = bild;
  }
}

FensterKern::~FensterKern() {
  // From here on, events, menu choices and close requests no longer reach the Fenster being
  // destroyed.
  Getrennt = true;
  SchliesstSelbst = true;
}

void FensterKern::MenueleisteBauen() {
  for (const Menue& m : plattform::Menueleiste()) {
    QMenu* menue = zMenueleiste->addMenu(Q(m.Titel));
    menue->setObjectName(Q(m.Name));
    for (const Menuepunkt& p : m.Punkte) {
      if (p.Art == Menueart::Trenner) {
        menue->addSeparator();
        continue;
      }
      QAction* aktion = menue->addAction(Beschriftungstext(p.Text));
      aktion->setObjectName(Q(p.Name));
      // NoRole keeps Qt from moving an item into the application menu by guessing from its text.
      aktion->setMenuRole(QAction::NoRole);
      if (!p.Kuerzel.empty()) {
        aktion->setShortcut(QKeySequence(Q(p.Kuerzel)));
        // The shortcut works only while this window is active.
        aktion->setShortcutContext(Qt::WindowShortcut);
      }
      // The lambda keeps its own copy of the name.
      const std::string name = p.Name;
      QObject::connect(aktion, &QAction::triggered, zRahmen.get(), [this, name] {
        if (!Getrennt) MenuepunktWaehlen(&zFenster, name);
      });
    }
  }
}

Element* FensterKern::Suchen(std::string_view name, int index) const {
  // This is a linear search over all elements by name and index, where index -1 means a single
  // control. It returns nullptr when nothing matches.
  for (const auto& e : zFenster.AlleElemente())
    if (e->Name() == name && e->Index() == index) return e.get();
  return nullptr;
}

QWidget* FensterKern::ElternFuer(const Steuerentwurf& entwurf) {
  // A control on a list becomes a child of the list's viewport, so it scrolls with the list. Every
  // other control lies on the content area.
  if (auto* liste = dynamic_cast<Liste*>(Suchen(entwurf.Auf, entwurf.AufIndex)))
    return static_cast<ListeWidget&>(liste->Kern()).viewport();
  return zInhalt;
}

void FensterKern::Platzieren(Steuerelement& s) {
  QWidget* w = s.Kern().Widget();
  // An element without its own widget has nothing to place.
  if (!w) return;
  QPoint ort(s.Links(), s.Oben());
  if (auto* liste = dynamic_cast<Liste*>(Suchen(s.Auf(), s.AufIndex())))
    ort = static_cast<ListeWidget&>(liste->Kern()).AusFenster(ort);
  w->setGeometry(ort.x(), ort.y(), s.Breite(), s.Hoehe());
}

void FensterKern::AbhaengigePlatzieren(const Steuerelement& s) {
  for (const auto& e : zFenster.AlleElemente()) {
    auto* abhaengig = dynamic_cast<Steuerelement*>(e.get());
    // Only controls whose Auf and AufIndex name this control are placed again. Controls lying on
    // those are not reached from here.
    if (abhaengig && abhaengig != &s && abhaengig->Auf() == s.Name() &&
        abhaengig->AufIndex() == s.Index())
      Platzieren(*abhaengig);
  }
}

bool FensterKern::EffektivSichtbar(const Steuerelement& s) const {
  // Visibility is checked recursively. A control shows only if its own flag is set and its carrier
  // shows. On a tab bar it also needs its Seite to be the selected page: with Wert 1, a control of
  // Seite 2 is hidden.
  if (!s.Sichtbar()) return false;
  auto* traeger = dynamic_cast<const Steuerelement*>(Suchen(s.Auf(), s.AufIndex()));
  // An empty Auf, or a carrier that is not found, counts as lying directly on the window.
  if (!traeger || s.Auf().empty()) return true;
  if (!EffektivSichtbar(*traeger)) return false;
  if (auto* leiste = dynamic_cast<const Registerleiste*>(traeger))
    return leiste->Wert() == s.Seite();
  return true;
}

void FensterKern::SichtbarkeitAktualisieren() {
  for (const auto& e : zFenster.AlleElemente())
    if (auto* s = dynamic_cast<Steuerelement*>(e.get()))
      if (QWidget* w = s->Kern().Widget()) w->setVisible(EffektivSichtbar(*s));
}

void FensterKern::KantenAnwenden(QSize alt, QSize neu) {
  const int dx = neu.width() - alt.width();
  const int dy = neu.height() - alt.height();
  for (const auto& e : zFenster.AlleElemente()) {
    auto* s = dynamic_cast<Steuerelement*>(e.get());
    if (!s) continue;
    const unsigned k = s->Sperren();
    int links = s->Links(), oben = s->Oben(), breite = s->Breite(), hoehe = s->Hoehe();
    // Rechts alone moves the control, and Links with Rechts stretches it, with the same rule for
    // Unten and Oben. For example, dx=100 moves a Rechts-only control from Links 50 to 150, and
    // widens a Links|Rechts control from 200 to 300. Without Rechts or Unten the control stays as
    // it is.
    if (k & Kante::Rechts) {
      if (k & Kante::Links)
        breite += dx;
      else
        links += dx;
    }
    if (k & Kante::Unten) {
      if (k & Kante::Oben)
        hoehe += dy;
      else
        oben += dy;
    }
    // Only controls whose geometry really changes are set again.
    if (links != s->Links() || oben != s->Oben() || breite != s->Breite() || hoehe != s->Hoehe())
      s->GeometrieSetzen(links, oben, breite, hoehe);
  }
}

Knopf* FensterKern::Tastenknopf(bool standard) const {
  for (const auto& e : zFenster.AlleElemente()) {
    auto* k = dynamic_cast<Knopf*>(e.get());
    // The first button in element order that is visible and enabled wins. A hidden or disabled
    // default button takes no key.
    if (!k || !(standard ? k->Standardknopf() : k->Abbruchknopf())) continue;
    if (EffektivSichtbar(*k) && k->Aktiviert()) return k;
  }
  return nullptr;
}

void FensterKern::Zeigen(bool modal) {
  // A window that was never moved is centred before its first show.
  if (!zPlatziert) Zentrieren();
  const bool ersteMal = !zRahmen->isVisible();
  SichtbarkeitAktualisieren();
  if (modal) zRahmen->setWindowModality(Qt::ApplicationModal);
  zRahmen->show();
  // With this attribute, the focused control shows the focus mark the keyboard would give it.
  if (FokusMarkieren) zRahmen->setAttribute(Qt::WA_KeyboardFocusChange);
  // The frame's size can change once the window is shown, so a centred window is centred again
  // with the shown size.
  if (ersteMal && zZentriert) Zentrieren();
  ImBildschirmHalten();
  zRahmen->raise();
  zRahmen->activateWindow();
}

void FensterKern::Verbergen() {
  // SchliesstSelbst lets closeEvent accept without asking the window. Quitting the loop ends a
  // modal show.
  SchliesstSelbst = true;
  zRahmen->close();
  zRahmen->hide();
  if (ModaleSchleife) ModaleSchleife->quit();
}

void FensterKern::Bewegen(int links, int oben) {
  zPlatziert = true;
  // An explicit move ends centring, so a later show does not centre again. Zentrieren sets the
  // flag back after its own Bewegen.
  zZentriert = false;
  zRahmen->move(links, oben);
  if (zRahmen->isVisible()) ImBildschirmHalten();
}

void FensterKern::Zentrieren() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect bereich = schirm->availableGeometry();
  const QSize groesse = zRahmen->frameGeometry().size();
  const int links =
      bereich.left() + static_cast<int>(std::floor(bereich.width() / 2.0 - groesse.width() / 2.0));
  const int oben =
      bereich.top() + static_cast<int>(std::floor(bereich.height() / 2.0 - groesse.height() / 2.0));
  Bewegen(links, oben);
  zZentriert = true;
}

void FensterKern::Groesse(int breite, int hoehe) {
  const QSize alt = LetzteGroesse;
  if (zGroessenaenderbar) {
    // The frame is resized; the layout gives the content what is left below the menu bar,
    // within the content's size limits.
    const QSize rand = zRahmen->size() - zInhalt->size();
    const QSize inhalt =
        QSize(breite, hoehe).expandedTo(zInhalt->minimumSize()).boundedTo(zInhalt->maximumSize());
    zRahmen->resize(inhalt + rand);
  } else {
    // LetzteGroesse is set before setFixedSize, so the resize event it causes finds no change. The
    // edges are applied here instead.
    LetzteGroesse = QSize(breite, hoehe);
    zInhalt->setFixedSize(LetzteGroesse);
    zRahmen->adjustSize();
    KantenAnwenden(alt, LetzteGroesse);
  }
  if (zRahmen->isVisible()) ImBildschirmHalten();
}

void FensterKern::ImBildschirmHalten() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect bereich = schirm->availableGeometry();
  if (zGroessenaenderbar) {
    // A window that may change its size is made to fit, down to its smallest size.
    const QSize rand = zRahmen->frameGeometry().size() - zInhalt->size();
    const QSize passend =
        zInhalt->size().boundedTo(bereich.size() - rand).expandedTo(zInhalt->minimumSize());
    // The content is shrunk to what fits on the screen beside rand, but never below its minimum
    // size.
    if (passend != zInhalt->size()) zRahmen->resize(passend + (zRahmen->size() - zInhalt->size()));
  }
  const QRect rahmen = zRahmen->frameGeometry();
  // A window larger than the area keeps its top left corner in it.
  const int links =
      std::max(bereich.left(), std::min(rahmen.left(), bereich.right() + 1 - rahmen.width()));
  const int oben =
      std::max(bereich.top(), std::min(rahmen.top(), bereich.bottom() + 1 - rahmen.height()));
  if (links != rahmen.left() || oben != rahmen.top()) zRahmen->move(links, oben);
}

}  // namespace ziru::plattform::intern
