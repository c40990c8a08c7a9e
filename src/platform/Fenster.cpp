// Fenster: building a window from its tables, its operations, and the registry that owns the
// open windows and destroys closed ones only once no handler runs.
#include "platform/Fenster.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/Anwendung.h"
#include "platform/Bild.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Registerleiste.h"
#include "platform/Textbereich.h"
#include "platform/Zeitgeber.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Kern.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattform {

namespace {

// The windows belong to the application, which closes and destroys them when it ends
// (~Anwendung); static destruction never touches them. When Qt ends the process through exit()
// (the X server went away: a log-out, a dropped remote session), its own state is torn down
// in static destruction, and a window destroyed after that crashes the process: the windows
// are then left to the end of the process, as the application object is.
struct Fensterlisten {
  std::vector<std::unique_ptr<Fenster>> Offen;
  // Closed windows wait here until no handler and no modal loop runs any more.
  std::vector<std::unique_ptr<Fenster>> Papierkorb;
};

Fensterlisten& Listen() {
  static auto* const listen = new Fensterlisten;
  return *listen;
}

std::vector<std::unique_ptr<Fenster>>& Offen() {
  return Listen().Offen;
}

std::vector<std::unique_ptr<Fenster>>& Papierkorb() {
  return Listen().Papierkorb;
}

bool gEinesGeschlossen = false;

std::function<void()>& LetztesFenster() {
  static std::function<void()> fn;
  return fn;
}

std::unique_ptr<Element> Erzeugen(Fenster& f, const Steuerentwurf& e) {
  switch (e.Art) {
    case Steuerart::Knopf:
      return std::make_unique<Knopf>(f, e);
    case Steuerart::Etikett:
      return std::make_unique<Etikett>(f, e);
    case Steuerart::Ankreuzfeld:
      return std::make_unique<Ankreuzfeld>(f, e);
    case Steuerart::Registerleiste:
      return std::make_unique<Registerleiste>(f, e);
    case Steuerart::Textfeld:
      return std::make_unique<Textfeld>(f, e);
    case Steuerart::Textbereich:
      return std::make_unique<Textbereich>(f, e);
    case Steuerart::Liste:
      return std::make_unique<Liste>(f, e);
    case Steuerart::Kantenknopf:
      return std::make_unique<Kantenknopf>(f, e);
    case Steuerart::Trennlinie:
      return std::make_unique<Trennlinie>(f, e);
    case Steuerart::Gruppe:
      return std::make_unique<Gruppe>(f, e);
    case Steuerart::Zeitgeber:
      return std::make_unique<Zeitgeber>(f, e);
  }
  return nullptr;
}

}  // namespace

namespace intern {

int& ModaleSchleifen() {
  static int anzahl = 0;
  return anzahl;
}

void NachRueckruf() {
  static bool geplant = false;
  if (geplant) return;
  geplant = true;
  // Straight from the event loop, outside every widget's event, a window can go safely.
  QTimer::singleShot(0, [] {
    geplant = false;
    Aufraeumen();
  });
}

}  // namespace intern

void BeiLetztemFenster(std::function<void()> fn) {
  LetztesFenster() = std::move(fn);
}

Fenster::Fenster(const Fensterentwurf& entwurf, std::span<const Steuerentwurf> steuerelemente)
    : zKlasse(entwurf.Klasse), zKern(std::make_unique<intern::FensterKern>(*this, entwurf)) {
  for (const Steuerentwurf& e : steuerelemente)
    zElemente.push_back(Erzeugen(*this, e));
  // Stacked in creation order, so that controls lying on a panel or a group stand above it.
  for (const auto& e : zElemente)
    if (auto* s = dynamic_cast<Steuerelement*>(e.get())) s->Kern().Widget()->raise();
  // The focus chain: the rows with a tab position in that order, after them the others.
  std::vector<std::pair<int, QWidget*>> folge;
  for (std::size_t i = 0; i < zElemente.size(); ++i) {
    auto* s = dynamic_cast<Steuerelement*>(zElemente[i].get());
    if (!s || s->Kern().Widget()->focusPolicy() == Qt::NoFocus) continue;
    const int position = steuerelemente[i].Tabfolge;
    folge.emplace_back(position < 0 ? 100000 + static_cast<int>(i) : position, s->Kern().Widget());
  }
  std::stable_sort(folge.begin(), folge.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < folge.size(); ++i)
    QWidget::setTabOrder(folge[i - 1].second, folge[i].second);
  zKern->SichtbarkeitAktualisieren();
}

Fenster::~Fenster() {
  zKern->Getrennt = true;
  // No event reaches a handle from now on; the widgets go first, then the handles.
  for (const auto& e : zElemente)
    if (auto* s = dynamic_cast<Steuerelement*>(e.get())) s->Kern().Trennen();
  zKern.reset();
  zElemente.clear();
}

void Fenster::Zeigen() {
  if (zGeschlossen) return;
  zKern->Zeigen(false);
}

void Fenster::ZeigenModal() {
  if (zGeschlossen) return;
  // A window shown modal again from a handler while its first showing runs: closing it ends
  // both showings, so no caller waits for ever.
  QEventLoop* const aeussere = zKern->ModaleSchleife;
  QEventLoop schleife;
  zKern->ModaleSchleife = &schleife;
  zKern->Zeigen(true);
  ++intern::ModaleSchleifen();
  if (!zGeschlossen) schleife.exec();
  --intern::ModaleSchleifen();
  zKern->ModaleSchleife = aeussere;
  if (zGeschlossen && aeussere) aeussere->quit();
  intern::NachRueckruf();
}

void Fenster::Schliessen() {
  if (zGeschlossen) return;
  zGeschlossen = true;
  zKern->Verbergen();
  auto& offen = Offen();
  const auto it =
      std::find_if(offen.begin(), offen.end(), [this](const auto& f) { return f.get() == this; });
  if (it != offen.end()) {
    Papierkorb().push_back(std::move(*it));
    offen.erase(it);
    gEinesGeschlossen = true;
  }
  intern::NachRueckruf();
}

void Fenster::Verbergen() {
  if (zGeschlossen) return;
  zKern->Oben().hide();
}

void Fenster::NachVorn() {
  if (zGeschlossen) return;
  zKern->Oben().show();
  zKern->Oben().raise();
  zKern->Oben().activateWindow();
}

bool Fenster::Sichtbar() const {
  return !zGeschlossen && zKern->Oben().isVisible();
}
bool Fenster::Modal() const {
  return zKern->ModaleSchleife != nullptr;
}

int Fenster::Links() const {
  return zKern->Oben().geometry().left();
}
int Fenster::Oben() const {
  return zKern->Oben().geometry().top();
}
int Fenster::Breite() const {
  return zKern->LetzteGroesse.width();
}
int Fenster::Hoehe() const {
  return zKern->LetzteGroesse.height();
}
void Fenster::Bewegen(int links, int oben) {
  zKern->Bewegen(links, oben);
}
void Fenster::Groesse(int breite, int hoehe) {
  zKern->Groesse(breite, hoehe);
}
void Fenster::Zentrieren() {
  zKern->Zentrieren();
}

std::string Fenster::Titel() const {
  return intern::U(zKern->Oben().windowTitle());
}
void Fenster::Titel(std::string_view titel) {
  zKern->Oben().setWindowTitle(intern::Q(titel));
}

void Fenster::Hintergrundbild(const Bild& bild) {
  zKern->Hintergrund = bild.Leer() ? QImage() : bild.Daten()->Bild;
  zKern->Flaeche().update();
}

void Fenster::NeuZeichnen() {
  zKern->Flaeche().update();
}

Element* Fenster::ElementSuchen(std::string_view name, int index) const {
  for (const auto& e : zElemente)
    if (e->Name() == name && e->Index() == index) return e.get();
  return nullptr;
}

std::vector<Element*> Fenster::ElementeSuchen(std::string_view name) const {
  std::vector<Element*> ergebnis;
  for (const auto& e : zElemente)
    if (e->Name() == name) ergebnis.push_back(e.get());
  std::stable_sort(ergebnis.begin(), ergebnis.end(),
                   [](const Element* a, const Element* b) { return a->Index() < b->Index(); });
  return ergebnis;
}

void Fenster::MenuehandlerAnmelden(const std::string& punkt, Menuehandler handler) {
  for (auto& [name, h] : zMenuehandler) {
    if (name == punkt) {
      h = std::move(handler);
      return;
    }
  }
  zMenuehandler.emplace_back(punkt, std::move(handler));
}

Menuehandler Fenster::MenuehandlerVon(const std::string& punkt) const {
  for (const auto& [name, h] : zMenuehandler)
    if (name == punkt) return h;
  return {};
}

Fenster& FensterAnmelden(std::unique_ptr<Fenster> fenster) {
  Fenster& f = *fenster;
  Offen().push_back(std::move(fenster));
  f.Event_Open();
  return f;
}

std::vector<Fenster*> OffeneFenster() {
  std::vector<Fenster*> ergebnis;
  for (const auto& f : Offen())
    ergebnis.push_back(f.get());
  return ergebnis;
}

Fenster* FensterFinden(std::string_view klasse) {
  for (const auto& f : Offen())
    if (f->Klasse() == klasse) return f.get();
  return nullptr;
}

Fenster* AktivesFenster() {
  QWidget* aktiv = QApplication::activeWindow();
  for (const auto& f : Offen())
    if (&f->Kern().Oben() == aktiv) return f.get();
  return nullptr;
}

void Aufraeumen() {
  if (Rueckruftiefe() > 0 || intern::ModaleSchleifen() > 0) return;
  Papierkorb().clear();
  if (!gEinesGeschlossen) return;
  gEinesGeschlossen = false;
  const bool keinesSichtbar =
      std::none_of(Offen().begin(), Offen().end(), [](const auto& f) { return f->Sichtbar(); });
  if (keinesSichtbar && LetztesFenster()) Geschuetzt(LetztesFenster());
}

void AlleFensterSchliessen() {
  while (!Offen().empty())
    Offen().back()->Schliessen();
  if (intern::ModaleSchleifen() == 0) Papierkorb().clear();
  gEinesGeschlossen = false;
}

}  // namespace ziru::plattform
