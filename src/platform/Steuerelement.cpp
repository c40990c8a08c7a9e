// Steuerelement: the common handle of a control and the simple controls over their widgets.
#include "platform/Steuerelement.h"

#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Widgets.h"

namespace ziru::plattform {

namespace {

// A disabled label still tells the pupil what a button does, so its text must stay readable:
// the style's own grey (#BEBEBE on the window's #EFEFEF) reaches a contrast of 1.6:1 only. This
// grey still reads as disabled beside black text and reaches 5:1 on the window's background
// (5.7:1 on white), above the 4.5:1 that body text needs.
constexpr Farbe kGesperrterText = Farbe::Hex(0x666666);

// Widgets are created on the window they belong to, which owns them from then on.
template <class W>
W& Bauen(Fenster& f, const Steuerentwurf& e) {
  // The reference returned here is what the derived constructor passes to Steuerelement as its
  // core, so the widget exists before any member of the handle is set.
  return *new W(f.Kern().ElternFuer(e));
}

// Holds only for the widget type the control's own constructor built through Bauen; Knopf must use
// KnopfWidget, Etikett EtikettWidget, and so on.
template <class W, class S>
W& Widget(const S& s) {
  return static_cast<W&>(s.Kern());
}

}  // namespace

Element::Element(Fenster& fenster, const Steuerentwurf& entwurf)
    : zFenster(fenster), zName(entwurf.Name), zIndex(entwurf.Index) {}

Element::~Element() = default;

std::string Element::Objektname() const {
  // A negative index marks a control outside an array: "Knopf" with index 2 names itself
  // "Knopf(2)", with index -1 just "Knopf".
  if (zIndex < 0) return zName;
  return zName + "(" + std::to_string(zIndex) + ")";
}

Steuerelement::Steuerelement(Fenster& fenster, const Steuerentwurf& e, intern::Kern& kern)
    : Element(fenster, e),
      zKern(&kern),
      zLinks(e.Links),
      zOben(e.Oben),
      zBreite(e.Breite),
      zHoehe(e.Hoehe),
      zSichtbar(e.Sichtbar),
      zAuf(e.Auf),
      zAufIndex(e.AufIndex),
      zSeite(e.Seite),
      zSperren(e.Sperren) {
  // The design geometry and page are stored in the initializer list before Platzieren receives
  // *this, so the window places the widget from the handle's own fields; visibility is applied
  // only after placing.
  QWidget* w = kern.Widget();
  w->setObjectName(intern::Q(Objektname()));
  w->setFont(intern::QSchrift(e.Schrift));
  w->setEnabled(e.Aktiviert);
  // Such a control cannot be reached by Tab or by a click.
  if (!e.NimmtFokus) w->setFocusPolicy(Qt::NoFocus);
  fenster.Kern().Platzieren(*this);
  w->setVisible(e.Sichtbar);
}

// The window cuts the widget from its handle before the widgets go (Fenster::~Fenster), so the
// handle no longer touches its widget here.
Steuerelement::~Steuerelement() = default;

// All four values are stored before anything is placed, so the control and then the controls that
// depend on it are placed from its final rectangle; each single setter below goes through here.
void Steuerelement::GeometrieSetzen(int links, int oben, int breite, int hoehe) {
  zLinks = links;
  zOben = oben;
  zBreite = breite;
  zHoehe = hoehe;
  Besitzer().Kern().Platzieren(*this);
  Besitzer().Kern().AbhaengigePlatzieren(*this);
}

void Steuerelement::Links(int links) {
  GeometrieSetzen(links, zOben, zBreite, zHoehe);
}
void Steuerelement::Oben(int oben) {
  GeometrieSetzen(zLinks, oben, zBreite, zHoehe);
}
void Steuerelement::Breite(int breite) {
  GeometrieSetzen(zLinks, zOben, breite, zHoehe);
}
void Steuerelement::Hoehe(int hoehe) {
  GeometrieSetzen(zLinks, zOben, zBreite, hoehe);
}

void Steuerelement::Sichtbar(bool sichtbar) {
  // Only the wish is stored; the window decides from all controls whether the widget shows, so a
  // control on a page not shown stays hidden even when true.
  zSichtbar = sichtbar;
  Besitzer().Kern().SichtbarkeitAktualisieren();
}

// Read from the widget, not from the design, so a change made through Qt shows here too.
bool Steuerelement::Aktiviert() const {
  return zKern->Widget()->isEnabled();
}
void Steuerelement::Aktiviert(bool aktiviert) {
  zKern->Widget()->setEnabled(aktiviert);
}

void Steuerelement::NeuZeichnen() {
  zKern->Widget()->update();
}

void Steuerelement::Fokussieren() {
  QWidget* w = zKern->Widget();
  // The focus is drawn only in a window whose focus the keyboard has moved.
  Besitzer().Kern().FokusMarkieren = true;
  w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  w->setFocus(Qt::OtherFocusReason);
}

Knopf::Knopf(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::KnopfWidget>(fenster, e)),
      zStandard(e.Standardknopf),
      zAbbruch(e.Abbruchknopf) {
  auto& w = Widget<intern::KnopfWidget>(*this);
  w.setText(intern::Beschriftungstext(e.Text));
  w.setDefault(e.Standardknopf);
  w.Verbinden(this);
}

std::string Knopf::Beschriftung() const {
  return intern::U(intern::OhneKuerzelzeichen(Widget<intern::KnopfWidget>(*this).text()));
}
void Knopf::Beschriftung(std::string_view text) {
  Widget<intern::KnopfWidget>(*this).setText(intern::Beschriftungstext(text));
}

void Knopf::Druecken() {
  // A disabled button ignores Druecken; AktionAusloesen itself runs whatever the state.
  if (Aktiviert()) AktionAusloesen();
}

void Knopf::AktionAusloesen() {
  if (zAktion) Geschuetzt(zAktion);
}

Etikett::Etikett(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::EtikettWidget>(fenster, e)) {
  auto& w = Widget<intern::EtikettWidget>(*this);
  w.setWordWrap(e.Mehrzeilig);
  w.setAlignment(intern::QAusrichtung(e.Ausrichtung, Qt::AlignLeft) | Qt::AlignTop);
  w.setText(intern::Zeilen(e.Text));
  Textfarbe(e.Textfarbe);
  w.Verbinden(this);
}

std::string Etikett::Text() const {
  return intern::U(Widget<intern::EtikettWidget>(*this).text());
}
void Etikett::Text(std::string_view text) {
  Widget<intern::EtikettWidget>(*this).setText(intern::Zeilen(text));
}

int Etikett::Textbedarf() const {
  const auto& w = Widget<intern::EtikettWidget>(*this);
  // A wrapping label is measured at its current width; a single-line label takes the height of its
  // size hint.
  return w.wordWrap() ? w.heightForWidth(Breite()) : w.sizeHint().height();
}

void Etikett::Textfarbe(Farbe farbe) {
  auto& w = Widget<intern::EtikettWidget>(*this);
  QPalette palette = w.palette();
  // The disabled group keeps a grey of its own, so that a disabled label reads as disabled.
  palette.setColor(QPalette::Active, QPalette::WindowText, intern::QFarbe(farbe));
  palette.setColor(QPalette::Inactive, QPalette::WindowText, intern::QFarbe(farbe));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, intern::QFarbe(kGesperrterText));
  w.setPalette(palette);
}

void Etikett::BeiMausDruck(std::function<bool(int, int)> handler) {
  zMausDruck = std::move(handler);
  // Without a handler, clicks pass through the label to whatever lies beneath it.
  Widget<intern::EtikettWidget>(*this).setAttribute(Qt::WA_TransparentForMouseEvents, !zMausDruck);
}

bool Etikett::MausDruck(int x, int y) {
  // With no handler set, the press is not taken and false returns at once.
  return zMausDruck && GeschuetztMit(false, [&] { return zMausDruck(x, y); });
}
void Etikett::MausLos(int x, int y) {
  if (zMausLos) Geschuetzt([&] { zMausLos(x, y); });
}

Ankreuzfeld::Ankreuzfeld(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::AnkreuzWidget>(fenster, e)) {
  auto& w = Widget<intern::AnkreuzWidget>(*this);
  w.setText(intern::Beschriftungstext(e.Text));
  w.setChecked(e.Wert);
  w.Verbinden(this);
}

bool Ankreuzfeld::Wert() const {
  return Widget<intern::AnkreuzWidget>(*this).isChecked();
}
void Ankreuzfeld::Wert(bool wert) {
  Widget<intern::AnkreuzWidget>(*this).setChecked(wert);
}
std::string Ankreuzfeld::Beschriftung() const {
  return intern::U(intern::OhneKuerzelzeichen(Widget<intern::AnkreuzWidget>(*this).text()));
}
void Ankreuzfeld::Beschriftung(std::string_view text) {
  Widget<intern::AnkreuzWidget>(*this).setText(intern::Beschriftungstext(text));
}
void Ankreuzfeld::AktionAusloesen() {
  if (zAktion) Geschuetzt(zAktion);
}

Textfeld::Textfeld(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::TextfeldWidget>(fenster, e)) {
  auto& w = Widget<intern::TextfeldWidget>(*this);
  w.setFrame(e.Rahmen);
  w.setAlignment(intern::QAusrichtung(e.Ausrichtung, Qt::AlignLeft) | Qt::AlignVCenter);
  w.setReadOnly(e.NurLesen);
  // The limit is set before the text, because QLineEdit cuts any text longer than maxLength, so
  // the design text is shortened to it.
  MaxLaenge(e.MaxLaenge);
  w.setText(intern::Q(e.Text));
  w.Verbinden(this);
}

std::string Textfeld::Text() const {
  return intern::U(Widget<intern::TextfeldWidget>(*this).text());
}
void Textfeld::Text(std::string_view text) {
  Widget<intern::TextfeldWidget>(*this).setText(intern::Q(text));
}
int Textfeld::MaxLaenge() const {
  const int laenge = Widget<intern::TextfeldWidget>(*this).maxLength();
  // 32767 is QLineEdit's own default limit and is reported as 0, meaning none; a limit set to
  // exactly 32767 therefore also reads back as 0.
  return laenge == 32767 ? 0 : laenge;
}
void Textfeld::MaxLaenge(int zeichen) {
  // Zero or a negative count means no limit and maps to Qt's default.
  Widget<intern::TextfeldWidget>(*this).setMaxLength(zeichen > 0 ? zeichen : 32767);
}
bool Textfeld::NurLesen() const {
  return Widget<intern::TextfeldWidget>(*this).isReadOnly();
}
void Textfeld::NurLesen(bool nurLesen) {
  Widget<intern::TextfeldWidget>(*this).setReadOnly(nurLesen);
}
void Textfeld::AenderungMelden() {
  if (zAenderung) Geschuetzt(zAenderung);
}

Trennlinie::Trennlinie(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::LinienWidget>(fenster, e)) {}

Gruppe::Gruppe(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, Bauen<intern::GruppenWidget>(fenster, e)) {}

}  // namespace ziru::plattform
