// Zellbild: a list's cells read back from what the screen shows of its rows: the colour that fills
// a cell and where the text's ink lies in it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "gui/GuiHilfen.h"
#include "platform/Liste.h"

namespace ziru::assistenttest {

// The colour of most of the area's pixels (those inside the picture): its fill, whatever text
// lies over it.
inline std::uint32_t HaeufigsteFarbe(const QImage& bild, const QRect& bereich) {
  const QRect innen = bereich.intersected(bild.rect());
  std::map<std::uint32_t, int> anzahl;
  for (int y = innen.top(); y <= innen.bottom(); ++y)
    for (int x = innen.left(); x <= innen.right(); ++x)
      ++anzahl[bild.pixel(x, y) & 0xFFFFFF];
  std::uint32_t beste = 0;
  int meiste = -1;
  for (const auto& [farbe, n] : anzahl)
    if (n > meiste) {
      beste = farbe;
      meiste = n;
    }
  return beste;
}

// Dark enough to be a text's ink rather than a fill, a grid line or a box's light frame.
inline bool IstTinte(QRgb p) {
  return qRed(p) <= 110 && qGreen(p) <= 110 && qBlue(p) <= 110;
}

class Zellbild {
 public:
  // The rows' area of the list, its design width wide, as the window shows it now: with whatever
  // lies over the cells (a scroll bar), and without a repaint that the program did not ask for.
  Zellbild(QWidget* liste, const plattform::Liste& griff)
      : zBild(guitest::Angezeigt(
            guitest::Zeilenflaeche(liste),
            QRect(0, 0, griff.Breite(), guitest::Zeilenflaeche(liste)->height()))),
        zListe(griff) {}

  // The colour of most of the cell's pixels: its fill, whatever text lies over it. The cell's
  // right-hand pixel column, where the grid's dotted line runs, is left out.
  std::uint32_t Farbe(int zeile, int spalte) const {
    return HaeufigsteFarbe(zBild, Bereich(zeile, spalte));
  }

  // The colour at the cell's centre.
  std::uint32_t Mitte(int zeile, int spalte) const {
    const int x = zListe.SpaltenLinks(spalte) + zListe.Spaltenbreite(spalte) / 2;
    const int y = (zeile - zListe.ObersteZeile()) * zListe.Zeilenhoehe() + zListe.Zeilenhoehe() / 2;
    return zBild.pixel(x, y) & 0xFFFFFF;
  }

  // The colour at x pixels from the cell's left edge, halfway down the row.
  std::uint32_t Bei(int zeile, int spalte, int x) const {
    const int y = (zeile - zListe.ObersteZeile()) * zListe.Zeilenhoehe() + zListe.Zeilenhoehe() / 2;
    return zBild.pixel(zListe.SpaltenLinks(spalte) + x, y) & 0xFFFFFF;
  }

  // The cell's picture, without its right-hand pixel column (the grid's line).
  QImage Zelle(int zeile, int spalte) const { return zBild.copy(Bereich(zeile, spalte)); }

  // The first and last pixel column, from the cell's left edge, that holds dark ink (text);
  // {-1, -1} for a cell without text.
  std::pair<int, int> Tinte(int zeile, int spalte) const {
    int links = -1;
    int rechts = -1;
    const int x0 = zListe.SpaltenLinks(spalte);
    const QRect zelle = Bereich(zeile, spalte).intersected(zBild.rect());
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
      for (int x = zelle.left(); x <= zelle.right(); ++x) {
        if (!IstTinte(zBild.pixel(x, y))) continue;
        if (links < 0 || x - x0 < links) links = x - x0;
        rechts = std::max(rechts, x - x0);
      }
    return {links, rechts};
  }

 private:
  // The cell's area in the picture, without its right-hand pixel column (the grid's line).
  QRect Bereich(int zeile, int spalte) const {
    return QRect(zListe.SpaltenLinks(spalte),
                 (zeile - zListe.ObersteZeile()) * zListe.Zeilenhoehe(),
                 zListe.Spaltenbreite(spalte) - 1, zListe.Zeilenhoehe());
  }

  QImage zBild;
  const plattform::Liste& zListe;
};

}  // namespace ziru::assistenttest
