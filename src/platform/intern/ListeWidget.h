// ListeWidget: the Qt side of the list box: rows of cells painted one by one, with the window's
// paint handlers asked first, and the mouse reported as the list's events.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/Entwurf.h"
#include "platform/Liste.h"
#include "platform/intern/Widgets.h"

namespace ziru::plattform::intern {

class ListeWidget : public Steuerwidget<QAbstractScrollArea, Liste> {
 public:
  ListeWidget(QWidget* eltern, const Steuerentwurf& entwurf);

  struct Zelle {
    QString Text;
    ::ziru::plattform::Ausrichtung Ausrichtung = ::ziru::plattform::Ausrichtung::Standard;
    Zellart Art = Zellart::Text;
    bool Angekreuzt = false;
  };
  struct Zeile {
    std::vector<Zelle> Zellen;
  };

  std::vector<Zeile> Zeilen;
  int Spalten = 1;
  std::vector<int> Breiten;
  bool Kopf = false;
  // 0: as high as a row.
  int KopfEigeneHoehe = 0;
  std::vector<QString> Kopftexte;
  int Zeilenhoehe = 16;
  Gitterlinie Waagerecht = Gitterlinie::Keine;
  Gitterlinie Senkrecht = Gitterlinie::Keine;
  bool Rahmen = true;
  int Auswahl = -1;
  // Every press of a burst on one cell after its first reaches no handler
  // (Liste::DoppelklickAlsEinKlick).
  bool DoppelklickEinKlick = false;

  // The cell, created on demand up to the column count; nullptr outside the rows or columns.
  Zelle* ZelleAn(int zeile, int spalte);
  const Zelle* ZelleAn(int zeile, int spalte) const;
  int Spaltenbreite(int spalte) const;
  int SpaltenLinks(int spalte) const;
  int Kopfhoehe() const {
    if (!Kopf) return 0;
    return KopfEigeneHoehe > 0 ? KopfEigeneHoehe : Zeilenhoehe;
  }
  int ZeilenOben(int zeile) const;
  int ZeileBei(int y) const;
  int SpalteBei(int x) const;
  // Window coordinates of a control lying on the list, as coordinates on its rows' area.
  QPoint AusFenster(QPoint fensterort) const;
  // After rows, heights or sizes changed: scroll range, overlays, repaint.
  void Aktualisieren();
  void AuswahlSetzen(int zeile);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void enterEvent(QEnterEvent* ereignis) override;
  void leaveEvent(QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ZelleMalen(QPainter& maler, int zeile, int spalte, const QRect& rechteck);
  void GitterMalen(QPainter& maler, int unten);
  void KopfMalen(QPainter& maler);
  bool Druecken(QMouseEvent* ereignis);
  // Ticks or unticks the check box cell and reports it as the list's action.
  void Umkreuzen(int zeile, int spalte);
  // Whether a left press continues the burst of presses on one cell, each within the double-click
  // time of the one before; notes the press as the burst's latest. `zeitPruefen` false for Qt's
  // double click, which Qt has timed already.
  bool SetztFolgeFort(const QMouseEvent* ereignis, bool zeitPruefen);

  struct Druck {
    quint64 Zeit = 0;
    int Zeile = -1;
    int Spalte = -1;
  };
  // The latest left press, where it fell: on a cell, or -1 for the row or column outside them.
  std::optional<Druck> zLetzterDruck;

  std::string zSchriftname;
  double zSchriftgroesse;
  bool zFett;
  bool zKursiv;
  bool zUnterstrichen;
  bool zGefangen = false;
  // The slim bar's width when it stands beside the columns; 0 when the style's bar lies over them.
  int zRollbalkenDaneben = 0;
};

}  // namespace ziru::plattform::intern
