// Fenster: a window built from its design table, its events, and the registry of open windows.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Ausnahmen.h"
#include "platform/Entwurf.h"
#include "platform/Menueleiste.h"
#include "platform/Steuerelement.h"

namespace ziru::plattform {

class Bild;
class Grafik;

namespace intern {
class FensterKern;
}

// A window of the program. A window class derives from it, hands its design tables to the
// constructor (the controls are created in the table's order) and overrides the events it
// handles; its constructor connects the controls' handlers. The platform owns every window from
// FensterErzeugen until it is closed; a closed window is destroyed once the event that closed
// it is over, so a handler may go on using its window after closing it.
class Fenster {
 public:
  virtual ~Fenster();
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;

  const std::string& Klasse() const { return zKlasse; }

  // Shows the window modeless, in front. A window shown for the first time without a place of
  // its own is centred; every window is kept inside the available area of the screen.
  void Zeigen();
  // Shows the window modal and returns once it is closed; other windows take no input meanwhile.
  void ZeigenModal();
  // Closes and hides the window; a modal showing returns. Closing twice changes nothing.
  void Schliessen();
  // Hides the window without closing it: it stays open, with its state, and Zeigen shows it again.
  void Verbergen();
  void NachVorn();
  bool Geschlossen() const { return zGeschlossen; }
  bool Sichtbar() const;
  bool Modal() const;

  // Place (screen coordinates of the content area's top left corner) and content size.
  int Links() const;
  int Oben() const;
  int Breite() const;
  int Hoehe() const;
  void Bewegen(int links, int oben);
  void Groesse(int breite, int hoehe);
  // Centres the window within the available area of the primary screen.
  void Zentrieren();

  std::string Titel() const;
  void Titel(std::string_view titel);
  void Hintergrundbild(const Bild& bild);
  void NeuZeichnen();

  // The control of that name (and array index); SteuerelementFehlt when the window has no such
  // control of kind T.
  template <class T>
  T& Steuer(std::string_view name, int index = -1) {
    auto* element = dynamic_cast<T*>(ElementSuchen(name, index));
    if (!element) throw SteuerelementFehlt(std::string(name));
    return *element;
  }
  // Every element of a control array, by ascending index.
  template <class T>
  std::vector<T*> Elemente(std::string_view name) {
    std::vector<T*> ergebnis;
    for (Element* e : ElementeSuchen(name))
      if (auto* t = dynamic_cast<T*>(e)) ergebnis.push_back(t);
    return ergebnis;
  }
  const std::vector<std::unique_ptr<Element>>& AlleElemente() const { return zElemente; }

  // Binds an item of the menu bar to a handler while this window is in front; it comes before
  // the application's handler of the item.
  void MenuehandlerAnmelden(const std::string& punkt, Menuehandler handler);
  // The window's handler of the item; an empty function when it has none.
  Menuehandler MenuehandlerVon(const std::string& punkt) const;

  // Events, raised behind the exception boundary.
  // After the window and its controls are built.
  virtual void Event_Open() {}
  // The user or the window manager asks to close the window; false keeps it open.
  virtual bool Event_CloseRequest() { return true; }
  // The content size changed.
  virtual void Event_Resized() {}
  // The content is drawn, over the backdrop and under the controls.
  virtual void Event_Paint(Grafik& g) { (void)g; }
  // A press on the content (not on a control) at (x, y); true receives the matching MouseUp.
  virtual bool Event_MouseDown(int x, int y) {
    (void)x;
    (void)y;
    return false;
  }
  virtual void Event_MouseUp(int x, int y) {
    (void)x;
    (void)y;
  }

  // For the platform.
  intern::FensterKern& Kern() const { return *zKern; }
  void GeschlossenMarkieren() { zGeschlossen = true; }

 protected:
  Fenster(const Fensterentwurf& entwurf, std::span<const Steuerentwurf> steuerelemente);

 private:
  Element* ElementSuchen(std::string_view name, int index) const;
  std::vector<Element*> ElementeSuchen(std::string_view name) const;

  std::string zKlasse;
  bool zGeschlossen = false;
  std::unique_ptr<intern::FensterKern> zKern;
  std::vector<std::unique_ptr<Element>> zElemente;
  std::vector<std::pair<std::string, Menuehandler>> zMenuehandler;
};

// Takes the window over and raises its Open event; exceptions of Open reach the caller.
Fenster& FensterAnmelden(std::unique_ptr<Fenster> fenster);

// Creates a window of class T and raises its Open event.
template <class T, class... A>
T& FensterErzeugen(A&&... argumente) {
  auto fenster = std::make_unique<T>(std::forward<A>(argumente)...);
  T& ergebnis = *fenster;
  FensterAnmelden(std::move(fenster));
  return ergebnis;
}

// The open windows, oldest first; closed windows are no longer among them.
std::vector<Fenster*> OffeneFenster();
Fenster* FensterFinden(std::string_view klasse);
template <class T>
T* FensterFinden() {
  for (Fenster* f : OffeneFenster())
    if (auto* t = dynamic_cast<T*>(f)) return t;
  return nullptr;
}
// The window in front that takes input; nullptr when none does.
Fenster* AktivesFenster();

// The open window of class T, or a new one: at most one window of a class exists this way.
template <class T>
T& FensterInstanz() {
  if (T* offen = FensterFinden<T>()) return *offen;
  return FensterErzeugen<T>();
}

// Destroys the closed windows now, if no event is being handled; tests call it between steps.
void Aufraeumen();
// Closes and destroys every window (end of the program, end of a test).
void AlleFensterSchliessen();

}  // namespace ziru::plattform
