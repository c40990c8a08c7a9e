// Liste: the multi-column list box with per-cell painting, check-box cells and mouse events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Steuerelement.h"

namespace ziru::plattform {

class Grafik;

enum class Zellart { Text, Ankreuzfeld };

// Rows of cell texts under an optional heading row. Cells are painted by the list, or by the
// window through the paint events; rows, columns and cells count from 0. Positions that events
// report are pixels: mouse events relative to the list's top left corner, cell events relative
// to the cell's.
class Liste : public Steuerelement {
 public:
  Liste(Fenster& fenster, const Steuerentwurf& entwurf);
  ~Liste() override;

  // Rows.
  int ZeileAnfuegen(const std::vector<std::string>& zellen = {});
  void ZeileLoeschen(int zeile);
  void AlleLoeschen();
  int Zeilenanzahl() const;

  // Columns. Widths given for fewer columns than there are leave the rest to share the
  // remaining width equally; without widths all columns share the width.
  int Spaltenanzahl() const;
  void Spaltenanzahl(int spalten);
  void Spaltenbreiten(const std::vector<int>& breiten);
  int Spaltenbreite(int spalte) const;
  int SpaltenLinks(int spalte) const;

  bool Kopfzeile() const;
  void Kopfzeile(bool an);
  void Kopftext(int spalte, std::string_view text);
  std::string Kopftext(int spalte) const;

  int Zeilenhoehe() const;
  void Zeilenhoehe(int pixel);

  // Cells; a cell outside the rows and columns reads as the empty text and ignores writes.
  std::string Zelltext(int zeile, int spalte) const;
  void Zelltext(int zeile, int spalte, std::string_view text);
  void Zellausrichtung(int zeile, int spalte, Ausrichtung ausrichtung);
  void Zelltyp(int zeile, int spalte, Zellart art);
  Zellart Zelltyp(int zeile, int spalte) const;
  bool Angekreuzt(int zeile, int spalte) const;
  void Angekreuzt(int zeile, int spalte, bool an);

  // The selected row, -1 for none. Single selection.
  int Auswahl() const;
  void Auswahl(int zeile);

  // Repaints one cell; -1 for the row or column stands for all of them.
  void ZelleNeuZeichnen(int zeile, int spalte);
  // The first row shown at the top when the rows do not fit and the list scrolls.
  int ObersteZeile() const;
  void ObersteZeile(int zeile);
  // The row and column at a position relative to the list; -1 outside the rows or columns.
  int ZeileBei(int y) const;
  int SpalteBei(int x) const;

  // Events. A paint or click handler returning true has done the work itself: the list then
  // draws no default background or text, and does no default click handling.
  using ZelltextMalen = std::function<bool(Grafik& g, int zeile, int spalte, int x, int y)>;
  using ZellhintergrundMalen = std::function<bool(Grafik& g, int zeile, int spalte)>;
  using Zellklick = std::function<bool(int zeile, int spalte, int x, int y)>;
  using Zellaktion = std::function<void(int zeile, int spalte)>;
  using MausDruck = std::function<bool(int x, int y)>;
  using MausPosition = std::function<void(int x, int y)>;
  using Ereignis = std::function<void()>;

  // The cell's text is about to be drawn; (x, y) is where the list would draw it (left x and
  // baseline). The context is the cell's, with the list's font in black.
  void BeiZelltextMalen(ZelltextMalen h) { zTextMalen = std::move(h); }
  // The cell's background is about to be drawn; the context starts white.
  void BeiZellhintergrundMalen(ZellhintergrundMalen h) { zHintergrundMalen = std::move(h); }
  // A press on a cell. Not raised for a press that MouseDown took.
  void BeiZellklick(Zellklick h) { zKlick = std::move(h); }
  // The user changed a cell's check box.
  void BeiZellaktion(Zellaktion h) { zAktion = std::move(h); }
  void BeiDoppelklick(Ereignis h) { zDoppelklick = std::move(h); }
  // Off (the default), the second press of a double click is a press like the first, before the
  // double click is reported: a check-box cell toggles twice. On, a burst of presses on one cell,
  // each within the system's double-click time of the one before, acts as its first press: every
  // later press reaches no handler and changes nothing, and a double click is only reported. A
  // press on another cell, or after that time, is a press of its own.
  void DoppelklickAlsEinKlick(bool an);
  // A press anywhere on the list; true takes the press: the list then reports the drag and
  // the release and no cell click.
  void BeiMausDruck(MausDruck h) { zMausDruck = std::move(h); }
  void BeiMausZug(MausPosition h) { zMausZug = std::move(h); }
  void BeiMausLos(MausPosition h) { zMausLos = std::move(h); }
  void BeiMausRein(Ereignis h) { zMausRein = std::move(h); }
  void BeiMausRaus(Ereignis h) { zMausRaus = std::move(h); }
  void BeiAuswahlAenderung(Ereignis h) { zAuswahlAenderung = std::move(h); }

  // For the platform: the events, each behind the exception boundary.
  bool ZelltextMalenMelden(Grafik& g, int zeile, int spalte, int x, int y);
  bool ZellhintergrundMalenMelden(Grafik& g, int zeile, int spalte);
  bool ZellklickMelden(int zeile, int spalte, int x, int y);
  void ZellaktionMelden(int zeile, int spalte);
  void DoppelklickMelden();
  bool MausDruckMelden(int x, int y);
  void MausZugMelden(int x, int y);
  void MausLosMelden(int x, int y);
  void MausReinMelden();
  void MausRausMelden();
  void AuswahlAenderungMelden();
  bool HatMausDruck() const { return static_cast<bool>(zMausDruck); }
  // Puts the controls lying on the list at their places after a scroll or a move.
  void UeberlagerungenPlatzieren();

 private:
  ZelltextMalen zTextMalen;
  ZellhintergrundMalen zHintergrundMalen;
  Zellklick zKlick;
  Zellaktion zAktion;
  Ereignis zDoppelklick;
  MausDruck zMausDruck;
  MausPosition zMausZug;
  MausPosition zMausLos;
  Ereignis zMausRein;
  Ereignis zMausRaus;
  Ereignis zAuswahlAenderung;
};

}  // namespace ziru::plattform
