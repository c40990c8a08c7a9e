// AuswahlListbox: the grid of short texts from which a click or a Shift-drag picks a set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "regulations/Menge.h"

namespace ziru::plattform {
class Grafik;
class Liste;
}  // namespace ziru::plattform

namespace ziru {

class LaufbahnDaten;

// Works on a list box of the window without heading row whose columns share its width. A click
// on a cell toggles its text in or out of AuswahlMenge; a drag with Shift held adds the text of
// every cell of the dragged rectangle. Selected cells are yellow, all others white, the text
// black. After every click and every Shift-drag the grid raises Uebernehmen, with which the
// hosting window applies the selection. A Shift-press released on the cell where it began is a
// plain click on that cell. A double click counts as one click.
class AuswahlListbox {
 public:
  // Binds the list's events; the grid must outlive neither the list nor stay behind it.
  explicit AuswahlListbox(plattform::Liste& liste);
  AuswahlListbox(const AuswahlListbox&) = delete;
  AuswahlListbox& operator=(const AuswahlListbox&) = delete;

  // The selected texts; the hosting window may empty and refill it at any time. Texts without
  // a cell stay in it.
  Menge AuswahlMenge;

  // The grid's own event: the selection may have changed and is to be applied.
  void BeiUebernehmen(std::function<void()> handler) { zUebernehmen = std::move(handler); }

  // Refills the cells with the codes of the catalogue's subjects that m holds, in catalogue
  // order, a row per column count; the height becomes rows x row height + 2. With none of the
  // catalogue's codes the grid has no rows and keeps its height.
  void FaecherEintragen(const Menge& m);
  // Selects exactly the codes of the career's subjects, then repaints every cell.
  void LaufbahnAuswaehlen(const LaufbahnDaten& laufbahn);
  // Refills the cells with every grade abbreviation of the regulations; height rows x row height.
  void NotenEintragen();
  // The row or column under a position in pixels from the grid's top or left edge: the
  // whole-number quotient by the band size, 0 for a negative position; past the last row or
  // column for a position beyond it.
  int ErmittleReihe(int y) const;
  int ErmittleSpalte(int x) const;

  plattform::Liste& Liste() const { return zListe; }

  // The list box's events, bound by the constructor.
  bool CellClick(int zeile, int spalte);
  bool CellTextPaint(plattform::Grafik& g);
  bool CellBackgroundPaint(plattform::Grafik& g, int zeile, int spalte);
  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);

 private:
  // Whether the cell lies in the rectangle between the start and the target cell, both included.
  bool Dazwischen(int zeile, int spalte) const;
  // Lays the texts out row by row; each new row sets the height to rows x row height + extra.
  void Auffuellen(const std::vector<std::string>& texte, int zusatzhoehe);
  void UebernehmenAusloesen();

  plattform::Liste& zListe;
  std::function<void()> zUebernehmen;
  // The cells of a Shift-drag; -1 outside one.
  int zStartReihe = -1;
  int zStartSpalte = -1;
  int zZielReihe = -1;
  int zZielSpalte = -1;
};

}  // namespace ziru
