// Registerleiste: the tab panel's pages and the change of the page shown.
#include "platform/Registerleiste.h"

#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Widgets.h"

namespace ziru::plattform {

namespace {

// Valid only because the constructor below hands a RegisterWidget to Steuerelement as its core;
// any other core would make this cast undefined.
intern::RegisterWidget& W(const Registerleiste& r) {
  return static_cast<intern::RegisterWidget&>(r.Kern());
}

}  // namespace

Registerleiste::Registerleiste(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, *new intern::RegisterWidget(fenster.Kern().ElternFuer(e))) {
  auto& w = W(*this);
  w.Reiter().setFont(w.font());
  std::string_view texte = e.Text;
  // Captions are split at '|'. "Eins|Zwei" gives two tabs, "A|" gives one because the loop stops
  // once nothing is left, "A||B" gives three with an empty middle caption, and an empty text gives
  // no tab at all.
  while (!texte.empty()) {
    const auto ende = texte.find('|');
    w.Reiter().addTab(intern::Beschriftungstext(texte.substr(0, ende)));
    if (ende == std::string_view::npos) break;
    texte.remove_prefix(ende + 1);
  }
  // Page 0 is chosen before Verbinden ties the widget to this handle.
  w.Reiter().setCurrentIndex(0);
  w.Verbinden(this);
}

int Registerleiste::Seitenanzahl() const {
  return W(*this).Reiter().count();
}
std::string Registerleiste::Beschriftung(int seite) const {
  return intern::U(intern::OhneKuerzelzeichen(W(*this).Reiter().tabText(seite)));
}
int Registerleiste::Wert() const {
  return W(*this).Reiter().currentIndex();
}
void Registerleiste::Wert(int seite) {
  // Out-of-range pages, negative ones included, are ignored and leave the shown page as it was.
  if (seite >= 0 && seite < Seitenanzahl()) W(*this).Reiter().setCurrentIndex(seite);
}

void Registerleiste::WechselMelden() {
  // Visibility is recomputed before the handler runs, so the handler already sees the new page's
  // controls shown and the old page's hidden.
  Besitzer().Kern().SichtbarkeitAktualisieren();
  if (zWechsel) Geschuetzt(zWechsel);
}

}  // namespace ziru::plattform
