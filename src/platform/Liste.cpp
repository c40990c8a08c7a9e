// Liste: the list box handle: rows, columns and cells kept by its widget, and its events behind
// the exception boundary.
#include "platform/Liste.h"

#include <QScrollBar>
#include <algorithm>
#include <charconv>

#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/ListeWidget.h"

namespace ziru::plattform {

namespace {

// Builds the widget as a child of the window's content for this design; the reference feeds the
// Steuerelement base before the constructor body runs.
intern::ListeWidget& Bauen(Fenster& f, const Steuerentwurf& e) {
  return *new intern::ListeWidget(f.Kern().ElternFuer(e), e);
}

// Splits on ',' or '|' and parses each part as a decimal int. A part that does not start with a
// digit or sign gives 0, and parsing stops at the first non-digit: "120,80|x" gives {120, 80, 0}
// and "12px" gives {12}. A trailing separator adds nothing ("10," gives {10}); an empty text gives
// no widths.
std::vector<int> Zahlen(std::string_view text) {
  std::vector<int> zahlen;
  while (!text.empty()) {
    const auto ende = text.find_first_of(",|");
    const std::string_view teil = text.substr(0, ende);
    int zahl = 0;
    std::from_chars(teil.data(), teil.data() + teil.size(), zahl);
    zahlen.push_back(zahl);
    if (ende == std::string_view::npos) break;
    text.remove_prefix(ende + 1);
  }
  return zahlen;
}

intern::ListeWidget& W(const Liste& l) {
  return static_cast<intern::ListeWidget&>(l.Kern());
}

}  // namespace

// At least one column is kept (Spalten 0 or -3 becomes 1). The heading texts are the design text
// split at '|': "Name|Ort" gives two, "A|" gives only "A", an empty text gives none. Aktualisieren
// runs once, after every setting is in the widget.
Liste::Liste(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen(fenster, e)) {
  auto& w = W(*this);
  w.Spalten = std::max(1, e.Spalten);
  w.Breiten = Zahlen(e.Spaltenbreiten);
  w.Kopf = e.Kopfzeile;
  w.KopfEigeneHoehe = e.Kopfhoehe;
  std::string_view kopf = e.Text;
  while (!kopf.empty()) {
    const auto ende = kopf.find('|');
    w.Kopftexte.push_back(intern::Q(kopf.substr(0, ende)));
    if (ende == std::string_view::npos) break;
    kopf.remove_prefix(ende + 1);
  }
  w.Zeilenhoehe = e.Zeilenhoehe;
  w.Waagerecht = e.GitterWaagerecht;
  w.Senkrecht = e.GitterSenkrecht;
  w.Rahmen = e.Rahmen;
  w.Verbinden(this);
  w.Aktualisieren();
}

Liste::~Liste() = default;

int Liste::ZeileAnfuegen(const std::vector<std::string>& zellen) {
  auto& w = W(*this);
  intern::ListeWidget::Zeile zeile;
  for (const std::string& text : zellen)
    zeile.Zellen.push_back({intern::Q(text)});
  w.Zeilen.push_back(std::move(zeile));
  w.Aktualisieren();
  return static_cast<int>(w.Zeilen.size()) - 1;
}

// Indices outside the rows are ignored. The selection follows its row: deleting the selected row
// clears it, deleting a row above it shifts it down, e.g. selection 5 after deleting row 2 is 4.
void Liste::ZeileLoeschen(int zeile) {
  auto& w = W(*this);
  if (zeile < 0 || zeile >= static_cast<int>(w.Zeilen.size())) return;
  w.Zeilen.erase(w.Zeilen.begin() + zeile);
  if (w.Auswahl == zeile)
    w.AuswahlSetzen(-1);
  else if (w.Auswahl > zeile)
    --w.Auswahl;
  w.Aktualisieren();
}

void Liste::AlleLoeschen() {
  auto& w = W(*this);
  w.Zeilen.clear();
  w.AuswahlSetzen(-1);
  w.Aktualisieren();
}

int Liste::Zeilenanzahl() const {
  return static_cast<int>(W(*this).Zeilen.size());
}

int Liste::Spaltenanzahl() const {
  return W(*this).Spalten;
}
// Values below 1 are raised to 1, as in the constructor.
void Liste::Spaltenanzahl(int spalten) {
  W(*this).Spalten = std::max(1, spalten);
  W(*this).Aktualisieren();
}
void Liste::Spaltenbreiten(const std::vector<int>& breiten) {
  W(*this).Breiten = breiten;
  W(*this).Aktualisieren();
}
int Liste::Spaltenbreite(int spalte) const {
  return W(*this).Spaltenbreite(spalte);
}
int Liste::SpaltenLinks(int spalte) const {
  return W(*this).SpaltenLinks(spalte);
}

bool Liste::Kopfzeile() const {
  return W(*this).Kopf;
}
void Liste::Kopfzeile(bool an) {
  W(*this).Kopf = an;
  W(*this).Aktualisieren();
}
// A negative column is ignored. A column beyond the stored texts grows the list with empty texts:
// with one text, Kopftext(3, "X") leaves columns 1 and 2 empty. Only a repaint follows, no
// Aktualisieren.
void Liste::Kopftext(int spalte, std::string_view text) {
  if (spalte < 0) return;
  auto& texte = W(*this).Kopftexte;
  if (static_cast<int>(texte.size()) <= spalte) texte.resize(static_cast<std::size_t>(spalte) + 1);
  texte[static_cast<std::size_t>(spalte)] = intern::Q(text);
  W(*this).viewport()->update();
}
std::string Liste::Kopftext(int spalte) const {
  const auto& texte = W(*this).Kopftexte;
  if (spalte < 0 || spalte >= static_cast<int>(texte.size())) return {};
  return intern::U(texte[static_cast<std::size_t>(spalte)]);
}

int Liste::Zeilenhoehe() const {
  return W(*this).Zeilenhoehe;
}
// Values below 1 are raised to 1; ObersteZeile divides by this height.
void Liste::Zeilenhoehe(int pixel) {
  W(*this).Zeilenhoehe = std::max(1, pixel);
  W(*this).Aktualisieren();
}

std::string Liste::Zelltext(int zeile, int spalte) const {
  const auto* zelle = W(*this).ZelleAn(zeile, spalte);
  return zelle ? intern::U(zelle->Text) : std::string();
}
// ZelleAn yields null outside the rows and columns, so such a write neither changes nor repaints
// anything.
void Liste::Zelltext(int zeile, int spalte, std::string_view text) {
  if (auto* zelle = W(*this).ZelleAn(zeile, spalte)) {
    zelle->Text = intern::Q(text);
    W(*this).viewport()->update();
  }
}
void Liste::Zellausrichtung(int zeile, int spalte, Ausrichtung ausrichtung) {
  if (auto* zelle = W(*this).ZelleAn(zeile, spalte)) {
    zelle->Ausrichtung = ausrichtung;
    W(*this).viewport()->update();
  }
}
void Liste::Zelltyp(int zeile, int spalte, Zellart art) {
  if (auto* zelle = W(*this).ZelleAn(zeile, spalte)) {
    zelle->Art = art;
    W(*this).viewport()->update();
  }
}
// A cell outside the rows and columns reads as a text cell.
Zellart Liste::Zelltyp(int zeile, int spalte) const {
  const auto* zelle = W(*this).ZelleAn(zeile, spalte);
  return zelle ? zelle->Art : Zellart::Text;
}
bool Liste::Angekreuzt(int zeile, int spalte) const {
  const auto* zelle = W(*this).ZelleAn(zeile, spalte);
  return zelle && zelle->Angekreuzt;
}
void Liste::Angekreuzt(int zeile, int spalte, bool an) {
  if (auto* zelle = W(*this).ZelleAn(zeile, spalte)) {
    zelle->Angekreuzt = an;
    W(*this).viewport()->update();
  }
}

int Liste::Auswahl() const {
  return W(*this).Auswahl;
}
void Liste::Auswahl(int zeile) {
  W(*this).AuswahlSetzen(zeile);
}

void Liste::DoppelklickAlsEinKlick(bool an) {
  W(*this).DoppelklickEinKlick = an;
}

// The row and column are not used: the whole visible area is repainted, so -1 for either works
// too.
void Liste::ZelleNeuZeichnen(int, int) {
  W(*this).viewport()->update();
}

// The scroll value is in pixels; value 95 with 20-pixel rows gives row 4, a partly hidden row
// counting as the top one.
int Liste::ObersteZeile() const {
  const auto& w = W(*this);
  return w.Zeilenhoehe > 0 ? w.verticalScrollBar()->value() / w.Zeilenhoehe : 0;
}
// A negative row scrolls to the top; row 3 with 20-pixel rows sets the value 60, which the scroll
// bar keeps within its range.
void Liste::ObersteZeile(int zeile) {
  auto& w = W(*this);
  w.verticalScrollBar()->setValue(std::max(0, zeile) * w.Zeilenhoehe);
}

int Liste::ZeileBei(int y) const {
  return W(*this).ZeileBei(y);
}
int Liste::SpalteBei(int x) const {
  return W(*this).SpalteBei(x);
}

void Liste::UeberlagerungenPlatzieren() {
  Besitzer().Kern().AbhaengigePlatzieren(*this);
}

// Without a handler, or when the handler throws before returning, the result stays false and the
// list draws the default text.
bool Liste::ZelltextMalenMelden(Grafik& g, int zeile, int spalte, int x, int y) {
  bool erledigt = false;
  if (zTextMalen) GeschuetztBeimMalen([&] { erledigt = zTextMalen(g, zeile, spalte, x, y); });
  return erledigt;
}
bool Liste::ZellhintergrundMalenMelden(Grafik& g, int zeile, int spalte) {
  bool erledigt = false;
  if (zHintergrundMalen)
    GeschuetztBeimMalen([&] { erledigt = zHintergrundMalen(g, zeile, spalte); });
  return erledigt;
}
bool Liste::ZellklickMelden(int zeile, int spalte, int x, int y) {
  // A click handler that fails has taken the click: nothing else happens to the list.
  return zKlick && GeschuetztMit(true, [&] { return zKlick(zeile, spalte, x, y); });
}
void Liste::ZellaktionMelden(int zeile, int spalte) {
  if (zAktion) Geschuetzt([&] { zAktion(zeile, spalte); });
}
void Liste::DoppelklickMelden() {
  if (zDoppelklick) Geschuetzt(zDoppelklick);
}
// Unlike the cell click, a failing MouseDown handler does not take the press: the list goes on
// with its own press handling.
bool Liste::MausDruckMelden(int x, int y) {
  return zMausDruck && GeschuetztMit(false, [&] { return zMausDruck(x, y); });
}
void Liste::MausZugMelden(int x, int y) {
  if (zMausZug) Geschuetzt([&] { zMausZug(x, y); });
}
void Liste::MausLosMelden(int x, int y) {
  if (zMausLos) Geschuetzt([&] { zMausLos(x, y); });
}
void Liste::MausReinMelden() {
  if (zMausRein) Geschuetzt(zMausRein);
}
void Liste::MausRausMelden() {
  if (zMausRaus) Geschuetzt(zMausRaus);
}
// Handlers of the following notifications return nothing; each is skipped when unset and caught by
// Geschuetzt when it fails.
void Liste::AuswahlAenderungMelden() {
  if (zAuswahlAenderung) Geschuetzt(zAuswahlAenderung);
}

}  // namespace ziru::plattform
