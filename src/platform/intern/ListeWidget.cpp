// ListeWidget: painting the cells through the window's handlers, the grid and heading, and the
// mouse: a press goes to MouseDown first, else to the cell click and the default selection.
#include "platform/intern/ListeWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/intern/QtGrafik.h"

namespace ziru::plattform::intern {

namespace {

// Gap in pixels between a cell's left edge and its text, or between the edge and its check box.
constexpr int kTextAbstand = 3;
// Side length in pixels of the check box drawn in a check box cell; it also sets where the cell's
// text starts and how wide the box's hit zone is.
constexpr int kKaestchen = 13;
const QColor kGitterfarbe(192, 192, 192);
const QColor kAuswahlfarbe(56, 117, 215);
const QColor kKopffarbe(232, 232, 232);
const QColor kRahmenfarbe(128, 128, 128);

// Pen width 0 draws a one-pixel line whatever the painter's scaling.
QPen Gitterstift(Gitterlinie art) {
  QPen stift(kGitterfarbe, 0);
  if (art == Gitterlinie::Gepunktet) stift.setStyle(Qt::DotLine);
  return stift;
}

// The scroll bar's property that holds its slim width.
constexpr char kSchmaleBreite[] = "ziruSchmaleBreite";

// The application's style with the scroll bar as slim as the bar's own property asks; the
// scroll area lays its bar out, and the style draws the arrows, at that width.
class SchmalerRollbalkenStil : public QProxyStyle {
 public:
  // Builds the proxy over a fresh style made from the application style's name.
  SchmalerRollbalkenStil() : QProxyStyle(QApplication::style()->name()) {}
  int pixelMetric(PixelMetric metrik, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Only bars that carry a positive width property get the slim extent; every other widget, and
    // every other metric, gets the base style's value.
    if (metrik == PM_ScrollBarExtent && widget) {
      const int breite = widget->property(kSchmaleBreite).toInt();
      if (breite > 0) return breite;
    }
    return QProxyStyle::pixelMetric(metrik, option, widget);
  }
};

// One style for every slim bar; it lives with the application, after every window.
QStyle* SchmalerStil() {
  // A QPointer turns null once the style is deleted with the application, so a later call builds a
  // new style instead of handing out a dangling one.
  static QPointer<SchmalerRollbalkenStil> stil;
  if (!stil) {
    stil = new SchmalerRollbalkenStil();
    stil->setParent(qApp);
  }
  return stil;
}

}  // namespace

// Copies the font fields so each cell can reset its drawing context to them. The width beside the
// columns is 0 without a bar, and never negative.
ListeWidget::ListeWidget(QWidget* eltern, const Steuerentwurf& e)
    : Steuerwidget(eltern),
      zSchriftname(e.Schrift.Name),
      zSchriftgroesse(e.Schrift.Groesse),
      zFett(e.Schrift.Fett),
      zKursiv(e.Schrift.Kursiv),
      zUnterstrichen(e.Schrift.Unterstrichen),
      zRollbalkenDaneben(e.Rollbalken ? std::max(0, e.RollbalkenBreite) : 0) {
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A bar beside the columns is shown and hidden by Aktualisieren, together with the width.
  setVerticalScrollBarPolicy(e.Rollbalken && !zRollbalkenDaneben ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
  if (zRollbalkenDaneben) {
    verticalScrollBar()->setProperty(kSchmaleBreite, zRollbalkenDaneben);
    verticalScrollBar()->setStyle(SchmalerStil());
  }
  // Without tracking, move events come only while a button is held, so mouseMoveEvent sees drags
  // alone.
  viewport()->setMouseTracking(false);
  // paintEvent fills the whole viewport white itself.
  viewport()->setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
}

// Unlike the const overload, this grows the row's cell vector up to the asked column, so a row
// stored with fewer cells can still be written. Rows are never added here.
ListeWidget::Zelle* ListeWidget::ZelleAn(int zeile, int spalte) {
  if (zeile < 0 || zeile >= static_cast<int>(Zeilen.size()) || spalte < 0 || spalte >= Spalten)
    return nullptr;
  auto& zellen = Zeilen[static_cast<std::size_t>(zeile)].Zellen;
  if (static_cast<int>(zellen.size()) <= spalte)
    zellen.resize(static_cast<std::size_t>(spalte) + 1);
  return &zellen[static_cast<std::size_t>(spalte)];
}

const ListeWidget::Zelle* ListeWidget::ZelleAn(int zeile, int spalte) const {
  if (zeile < 0 || zeile >= static_cast<int>(Zeilen.size()) || spalte < 0 || spalte >= Spalten)
    return nullptr;
  const auto& zellen = Zeilen[static_cast<std::size_t>(zeile)].Zellen;
  // A cell beyond the stored ones reads as absent, not as a default cell.
  if (static_cast<int>(zellen.size()) <= spalte) return nullptr;
  return &zellen[static_cast<std::size_t>(spalte)];
}

// Columns with a given width keep it. The others share the viewport width left over equally,
// rounded down. Example: 4 columns, Breiten {50, 60}, viewport 250 wide: 250 - 110 = 140 left, so
// columns 2 and 3 get 70 each. Widths beyond the column count are ignored. The divisor is never 0,
// since this line is reached only when spalte >= gegeben, so Spalten > gegeben.
int ListeWidget::Spaltenbreite(int spalte) const {
  if (spalte < 0 || spalte >= Spalten) return 0;
  const int gegeben = std::min(static_cast<int>(Breiten.size()), Spalten);
  if (spalte < gegeben) return Breiten[static_cast<std::size_t>(spalte)];
  int vergeben = 0;
  for (int i = 0; i < gegeben; ++i)
    vergeben += Breiten[static_cast<std::size_t>(i)];
  const int rest = std::max(0, viewport()->width() - vergeben);
  return rest / (Spalten - gegeben);
}

int ListeWidget::SpaltenLinks(int spalte) const {
  int x = 0;
  for (int i = 0; i < spalte && i < Spalten; ++i)
    x += Spaltenbreite(i);
  return x;
}

int ListeWidget::ZeilenOben(int zeile) const {
  // Viewport y of the row's top, shifted up by the scroll bar's value; it is negative for rows
  // scrolled above the view.
  return Kopfhoehe() + zeile * Zeilenhoehe - verticalScrollBar()->value();
}

int ListeWidget::ZeileBei(int y) const {
  if (y < Kopfhoehe() || Zeilenhoehe <= 0) return -1;
  // Example: header 16, rows 16 high, scrolled by 40, y = 30: (30 - 16 + 40) / 16 = 3, so row 3. A
  // y on the header or below the last row gives -1.
  const int zeile = (y - Kopfhoehe() + verticalScrollBar()->value()) / Zeilenhoehe;
  return zeile < static_cast<int>(Zeilen.size()) ? zeile : -1;
}

int ListeWidget::SpalteBei(int x) const {
  if (x < 0) return -1;
  int links = 0;
  for (int s = 0; s < Spalten; ++s) {
    links += Spaltenbreite(s);
    // x beyond the last column gives -1.
    if (x < links) return s;
  }
  return -1;
}

QPoint ListeWidget::AusFenster(QPoint fensterort) const {
  // Without a handle the point is returned unchanged.
  if (!zGriff) return fensterort;
  return QPoint(fensterort.x() - zGriff->Links(),
                fensterort.y() - zGriff->Oben() - verticalScrollBar()->value());
}

void ListeWidget::Aktualisieren() {
  // Example: a 16-pixel header and 10 rows of 16 give 176 pixels of content.
  const int inhalt = Kopfhoehe() + static_cast<int>(Zeilen.size()) * Zeilenhoehe;
  if (zRollbalkenDaneben && zGriff) {
    // The rows keep the design width; the bar, while it is needed, is added beside them.
    const bool noetig = inhalt > height();
    const Qt::ScrollBarPolicy art = noetig ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != art) setVerticalScrollBarPolicy(art);
    const int breite = zGriff->Breite() + (noetig ? zRollbalkenDaneben : 0);
    // Resizing here triggers resizeEvent, which calls this method again; the second pass finds the
    // same width and policy and changes nothing.
    if (width() != breite) resize(breite, height());
  }
  QScrollBar* balken = verticalScrollBar();
  // With content no taller than the viewport, the range is 0..0 and nothing scrolls.
  balken->setRange(0, std::max(0, inhalt - viewport()->height()));
  balken->setPageStep(std::max(1, viewport()->height()));
  balken->setSingleStep(std::max(1, Zeilenhoehe));
  // Rows may have been removed; a selection past the end is dropped without reporting a change.
  if (Auswahl >= static_cast<int>(Zeilen.size())) Auswahl = -1;
  if (zGriff) zGriff->UeberlagerungenPlatzieren();
  viewport()->update();
}

void ListeWidget::AuswahlSetzen(int zeile) {
  // Any row outside the list counts as no selection (-1). The change is reported only when the
  // selection really changes.
  if (zeile < -1 || zeile >= static_cast<int>(Zeilen.size())) zeile = -1;
  if (zeile == Auswahl) return;
  Auswahl = zeile;
  viewport()->update();
  if (zGriff) zGriff->AuswahlAenderungMelden();
}

void ListeWidget::paintEvent(QPaintEvent*) {
  QPainter maler(viewport());
  maler.fillRect(viewport()->rect(), Qt::white);
  const int hoehe = viewport()->height();
  int unten = Kopfhoehe();
  if (Zeilenhoehe > 0) {
    // Starts at the first row that is at least partly visible. Example: scrolled by 40 with
    // 16-pixel rows gives row 2, whose top is at 16 + 32 - 40 = 8.
    const int erste = std::max(0, verticalScrollBar()->value() / Zeilenhoehe);
    for (int z = erste; z < static_cast<int>(Zeilen.size()); ++z) {
      const int oben = ZeilenOben(z);
      // Rows below the viewport's bottom are skipped.
      if (oben >= hoehe) break;
      int x = 0;
      for (int s = 0; s < Spalten; ++s) {
        const int breite = Spaltenbreite(s);
        ZelleMalen(maler, z, s, QRect(x, oben, breite, Zeilenhoehe));
        x += breite;
      }
      // The bottom of the last painted row; the vertical grid lines end there. With no rows it
      // stays at the header's bottom.
      unten = oben + Zeilenhoehe;
    }
  }
  GitterMalen(maler, unten);
  // The header is painted after the rows, over any row scrolled under it.
  KopfMalen(maler);
  if (Rahmen) {
    maler.setPen(QPen(kRahmenfarbe, 0));
    maler.setBrush(Qt::NoBrush);
    // The frame rectangle is one pixel smaller so that the pen's outline stays inside the
    // viewport.
    maler.drawRect(QRect(0, 0, viewport()->width() - 1, hoehe - 1));
  }
}

void ListeWidget::ZelleMalen(QPainter& maler, int zeile, int spalte, const QRect& rechteck) {
  maler.save();
  // The clip keeps a row that is scrolled partly under the header from painting over it.
  maler.setClipRect(
      rechteck.intersected(QRect(0, Kopfhoehe(), viewport()->width(), viewport()->height())));
  // Handlers draw in the cell's own coordinates, with (0,0) at its top left.
  maler.translate(rechteck.topLeft());
  QtGrafik g(maler, rechteck.width(), rechteck.height());
  g.Grundzustand(zSchriftname, zSchriftgroesse, zFett, zKursiv, zUnterstrichen, kSchwarz);
  // If the background handler paints the cell, the selection colour is not filled in.
  const bool hintergrund = zGriff && zGriff->ZellhintergrundMalenMelden(g, zeile, spalte);
  const bool ausgewaehlt = zeile == Auswahl && !hintergrund;
  if (ausgewaehlt) maler.fillRect(QRect(QPoint(0, 0), rechteck.size()), kAuswahlfarbe);
  // The font is set again because the handler may have changed it; selected rows get white text.
  g.Grundzustand(zSchriftname, zSchriftgroesse, zFett, zKursiv, zUnterstrichen,
                 ausgewaehlt ? kWeiss : kSchwarz);

  const Zelle* zelle = ZelleAn(zeile, spalte);
  const QString text = zelle ? zelle->Text : QString();
  const bool kaestchen = zelle && zelle->Art == Zellart::Ankreuzfeld;
  // Text in a check box cell starts after the box: 3 + 13 + 4 = 20 pixels from the left edge.
  const int textLinks = kaestchen ? kTextAbstand + kKaestchen + 4 : kTextAbstand;
  const double breite = g.TextBreite(U(text));
  int x = textLinks;
  const Ausrichtung a = zelle ? zelle->Ausrichtung : Ausrichtung::Standard;
  // Centred and right-aligned text ignore the check box's offset.
  if (a == Ausrichtung::Mitte) x = static_cast<int>((rechteck.width() - breite) / 2);
  if (a == Ausrichtung::Rechts) x = static_cast<int>(rechteck.width() - kTextAbstand - breite);
  const QFontMetricsF masse(maler.font(), maler.device());
  // Baseline that centres the glyph height in the row. Example: height 16, ascent 12, descent 3
  // gives (16 + 12 - 3) / 2 = 12.
  const int y = static_cast<int>((rechteck.height() + masse.ascent() - masse.descent()) / 2);

  // A text handler that returns true replaces both the check box and the text.
  const bool selbst = zGriff && zGriff->ZelltextMalenMelden(g, zeile, spalte, x, y);
  if (!selbst) {
    if (kaestchen) {
      QStyleOptionButton option;
      option.rect =
          QRect(kTextAbstand, (rechteck.height() - kKaestchen) / 2, kKaestchen, kKaestchen);
      option.state =
          QStyle::State_Enabled | (zelle->Angekreuzt ? QStyle::State_On : QStyle::State_Off);
      style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &maler, this);
    }
    if (!text.isEmpty()) g.TextZeichnen(U(text), x, y);
  }
  maler.restore();
}

void ListeWidget::GitterMalen(QPainter& maler, int unten) {
  if (Senkrecht != Gitterlinie::Keine) {
    maler.setPen(Gitterstift(Senkrecht));
    int x = 0;
    // Lines fall only between columns, on the last pixel column of each.
    for (int s = 0; s + 1 < Spalten; ++s) {
      x += Spaltenbreite(s);
      maler.drawLine(x - 1, Kopfhoehe(), x - 1, unten - 1);
    }
  }
  if (Waagerecht != Gitterlinie::Keine) {
    maler.setPen(Gitterstift(Waagerecht));
    for (int z = 0; z < static_cast<int>(Zeilen.size()); ++z) {
      const int y = ZeilenOben(z) + Zeilenhoehe - 1;
      // Lines of rows scrolled under the header are left out.
      if (y >= Kopfhoehe()) maler.drawLine(0, y, viewport()->width() - 1, y);
    }
  }
}

void ListeWidget::KopfMalen(QPainter& maler) {
  if (!Kopf) return;
  const int hoehe = Kopfhoehe();
  // The header gets its own context spanning the viewport width.
  QtGrafik g(maler, viewport()->width(), hoehe);
  g.Grundzustand(zSchriftname, zSchriftgroesse, zFett, zKursiv, zUnterstrichen, kSchwarz);
  maler.fillRect(QRect(0, 0, viewport()->width(), hoehe), kKopffarbe);
  const QFontMetricsF masse(maler.font(), maler.device());
  const int y = static_cast<int>((hoehe + masse.ascent() - masse.descent()) / 2);
  int x = 0;
  for (int s = 0; s < Spalten; ++s) {
    // Columns without a heading text stay blank.
    if (s < static_cast<int>(Kopftexte.size()))
      g.TextZeichnen(U(Kopftexte[static_cast<std::size_t>(s)]), x + kTextAbstand, y);
    x += Spaltenbreite(s);
    // The pen is set on each pass because TextZeichnen leaves the text colour on the painter.
    maler.setPen(QPen(kRahmenfarbe, 0));
    if (s + 1 < Spalten) maler.drawLine(x - 1, 0, x - 1, hoehe - 1);
  }
  maler.setPen(QPen(kRahmenfarbe, 0));
  maler.drawLine(0, hoehe - 1, viewport()->width() - 1, hoehe - 1);
}

// Returns true when the press was taken by the MouseDown handler, or when the handle is gone after
// that handler ran. mouseDoubleClickEvent then reports no double click.
bool ListeWidget::Druecken(QMouseEvent* ereignis) {
  if (!zGriff || ereignis->button() != Qt::LeftButton) return false;
  const QPoint p = ereignis->position().toPoint();
  // While taken, move and release events go to the drag and release handlers.
  if (zGriff->HatMausDruck() && zGriff->MausDruckMelden(p.x(), p.y())) {
    zGefangen = true;
    return true;
  }
  // The handler above can clear the handle, so it is checked again before being used.
  if (!zGriff) return true;
  const int zeile = ZeileBei(p.y());
  const int spalte = SpalteBei(p.x());
  if (zeile < 0 || spalte < 0) {
    // A press below the rows clears the selection; a press on the header changes nothing.
    if (p.y() >= Kopfhoehe()) AuswahlSetzen(-1);
    return false;
  }
  const int zx = p.x() - SpaltenLinks(spalte);
  const int zy = p.y() - ZeilenOben(zeile);
  // A click handler that returns true keeps the selection and the check box unchanged.
  if (zGriff->ZellklickMelden(zeile, spalte, zx, zy) || !zGriff) return false;
  AuswahlSetzen(zeile);
  Zelle* zelle = ZelleAn(zeile, spalte);
  // Only a press within 3 + 13 + 2 = 18 pixels of the cell's left edge ticks the box.
  if (zelle && zelle->Art == Zellart::Ankreuzfeld && zx < kTextAbstand + kKaestchen + 2)
    Umkreuzen(zeile, spalte);
  return false;
}

void ListeWidget::Umkreuzen(int zeile, int spalte) {
  Zelle* zelle = ZelleAn(zeile, spalte);
  if (!zelle) return;
  zelle->Angekreuzt = !zelle->Angekreuzt;
  viewport()->update();
  if (zGriff) zGriff->ZellaktionMelden(zeile, spalte);
}

bool ListeWidget::SetztFolgeFort(const QMouseEvent* ereignis, bool zeitPruefen) {
  // With the option off, presses are not even recorded, so a burst cannot start.
  if (!DoppelklickEinKlick || ereignis->button() != Qt::LeftButton) return false;
  const QPoint p = ereignis->position().toPoint();
  const Druck druck{ereignis->timestamp(), ZeileBei(p.y()), SpalteBei(p.x())};
  const std::optional<Druck> vorher = zLetzterDruck;
  zLetzterDruck = druck;
  // Every left press becomes the new latest, whether it continues the burst or not; a press on
  // another cell starts a new burst.
  if (!vorher || druck.Zeile != vorher->Zeile || druck.Spalte != vorher->Spalte) return false;
  if (!zeitPruefen) return true;
  // Qt's own measure: a press less than the interval after the one before belongs to it. Each
  // press is timed against the one before, not the first, so a burst of any length chains.
  const auto intervall =
      static_cast<quint64>(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
  // Example: interval 400 ms, presses at 0, 300 and 650 on one cell: 300 and then 350 ms apart, so
  // both later presses continue the burst.
  return druck.Zeit >= vorher->Zeit && druck.Zeit - vorher->Zeit < intervall;
}

void ListeWidget::mousePressEvent(QMouseEvent* ereignis) {
  // Qt makes a double click of the second press only; the third and every further press of a
  // burst come as plain presses and would toggle the cell again.
  if (SetztFolgeFort(ereignis, true)) return;
  Druecken(ereignis);
}

void ListeWidget::mouseMoveEvent(QMouseEvent* ereignis) {
  // Moves are reported only while a press is held by the MouseDown handler.
  if (!zGefangen || !zGriff) return;
  const QPoint p = ereignis->position().toPoint();
  zGriff->MausZugMelden(p.x(), p.y());
}

void ListeWidget::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (!zGefangen || !zGriff || ereignis->button() != Qt::LeftButton) return;
  // Cleared before the handler runs, so a release ends the hold even if the handler raises another
  // event.
  zGefangen = false;
  const QPoint p = ereignis->position().toPoint();
  zGriff->MausLosMelden(p.x(), p.y());
}

void ListeWidget::mouseDoubleClickEvent(QMouseEvent* ereignis) {
  // Qt delivers press, release, double click, release: the double click stands in for the second
  // press. Unless the list takes a double click as one click, it is a press like the first; so is
  // a double click whose second press hit another cell than the first.
  if (SetztFolgeFort(ereignis, false)) {
    if (zGriff) zGriff->DoppelklickMelden();
    return;
  }
  // The double click is still reported after a normal press, but not after one the MouseDown
  // handler took.
  if (!Druecken(ereignis) && zGriff && ereignis->button() == Qt::LeftButton)
    zGriff->DoppelklickMelden();
}

// Space turns the box of the selected row over, as it turns over a check box that has the focus:
// the keyboard ticks what the mouse ticks.
void ListeWidget::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Space && !ereignis->isAutoRepeat() && zGriff) {
    for (int spalte = 0; spalte < Spalten; ++spalte) {
      // With no selection (-1), ZelleAn returns nullptr for every column and the key goes to the
      // scroll area.
      const Zelle* zelle = ZelleAn(Auswahl, spalte);
      if (!zelle || zelle->Art != Zellart::Ankreuzfeld) continue;
      ereignis->accept();
      // Only the first check box cell of the row is toggled.
      Umkreuzen(Auswahl, spalte);
      return;
    }
  }
  QAbstractScrollArea::keyPressEvent(ereignis);
}

void ListeWidget::enterEvent(QEnterEvent*) {
  if (zGriff) zGriff->MausReinMelden();
}

void ListeWidget::leaveEvent(QEvent*) {
  if (zGriff) zGriff->MausRausMelden();
}

void ListeWidget::resizeEvent(QResizeEvent* ereignis) {
  // The base class runs first so that the viewport has its new size before Aktualisieren reads it.
  QAbstractScrollArea::resizeEvent(ereignis);
  Aktualisieren();
}

// The offsets are not used: paintEvent places every row from the bar's value, so the whole
// viewport is repainted instead of shifted.
void ListeWidget::scrollContentsBy(int, int) {
  if (zGriff) zGriff->UeberlagerungenPlatzieren();
  viewport()->update();
}

}  // namespace ziru::plattform::intern
