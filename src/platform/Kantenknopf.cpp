// Kantenknopf: a bevel button's press, its pop-up menu and its toggle state.
#include "platform/Kantenknopf.h"

#include "platform/Ausnahmen.h"
#include "platform/Dialoge.h"
#include "platform/Fenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Widgets.h"

namespace ziru::plattform {

namespace {

// The constructor hands the base class a KantenWidget, so this static_cast relies on Kern()
// returning that widget for every Kantenknopf.
intern::KantenWidget& W(const Kantenknopf& k) {
  return static_cast<intern::KantenWidget&>(k.Kern());
}

}  // namespace

// A non-toggle button is never checkable or checked, whatever the design's Wert says. The initial
// text and state are set before Verbinden connects the widget to this control.
Kantenknopf::Kantenknopf(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, *new intern::KantenWidget(fenster.Kern().ElternFuer(e))),
      zMitMenue(e.MitMenue) {
  auto& w = W(*this);
  w.setText(intern::Beschriftungstext(e.Text));
  w.setCheckable(e.Umschalter);
  w.setChecked(e.Umschalter && e.Wert);
  w.Verbinden(this);
}

std::string Kantenknopf::Beschriftung() const {
  return intern::U(intern::OhneKuerzelzeichen(W(*this).text()));
}
void Kantenknopf::Beschriftung(std::string_view text) {
  W(*this).setText(intern::Beschriftungstext(text));
}
bool Kantenknopf::Umschalter() const {
  return W(*this).isCheckable();
}
bool Kantenknopf::Wert() const {
  return W(*this).isChecked();
}
void Kantenknopf::Wert(bool gedrueckt) {
  W(*this).setChecked(gedrueckt);
}

void Kantenknopf::MenueLeeren() {
  zMenue.clear();
}
void Kantenknopf::MenueAnfuegen(std::string_view eintrag) {
  zMenue.emplace_back(eintrag);
}
// An index outside the entries reads as the empty text; with three entries, MenueText(3) and
// MenueText(-1) both return "".
std::string Kantenknopf::MenueText(int i) const {
  if (i < 0 || i >= MenueAnzahl()) return {};
  return zMenue[static_cast<std::size_t>(i)];
}

// Returns true only for a button without a menu whose press was not swallowed. With a menu the
// press is always consumed here: an empty menu does nothing at all, so MouseDown must fill it
// first.
bool Kantenknopf::DruckBehandeln(int x, int y) {
  // A handler that fails has swallowed the press.
  if (zMausDruck && GeschuetztMit(true, [&] { return zMausDruck(x, y); })) return false;
  if (!zMitMenue) return true;
  if (zMenue.empty()) return false;
  std::vector<Aufklappeintrag> eintraege;
  for (const std::string& text : zMenue)
    eintraege.push_back({text});
  // The bottom left corner of the button in screen coordinates, so the menu opens just below the
  // button.
  const QPoint ort = W(*this).mapToGlobal(QPoint(0, W(*this).height()));
  std::optional<int> wahl;
  Geschuetzt([&] { wahl = MenueAufklappen(eintraege, Punkt{ort.x(), ort.y()}, zMenueWert); });
  // An empty result (menu closed without a choice) or an index outside the entries leaves
  // MenueWert and the action untouched.
  if (wahl && *wahl >= 0 && *wahl < MenueAnzahl()) {
    zMenueWert = *wahl;
    AktionAusloesen();
  }
  return false;
}

// Without a handler nothing happens; a failing handler is caught by Geschuetzt.
void Kantenknopf::AktionAusloesen() {
  if (zAktion) Geschuetzt(zAktion);
}

}  // namespace ziru::plattform
