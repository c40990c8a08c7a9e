// Menueleiste: the application's menu bar, its handlers by item name, and choosing an item.
#include "platform/Menueleiste.h"

#include <map>

#include "platform/Anwendung.h"
#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"

namespace ziru::plattform {

namespace {

std::vector<Menue>& Leiste() {
  static std::vector<Menue> leiste;
  return leiste;
}

std::map<std::string, Menuehandler>& Handler() {
  static std::map<std::string, Menuehandler> handler;
  return handler;
}

const Menuepunkt* PunktSuchen(const std::string& name) {
  for (const Menue& m : Leiste())
    for (const Menuepunkt& p : m.Punkte)
      if (p.Name == name) return &p;
  return nullptr;
}

}  // namespace

void MenueleisteSetzen(std::vector<Menue> menues) {
  Leiste() = std::move(menues);
}

const std::vector<Menue>& Menueleiste() {
  return Leiste();
}

void MenuehandlerAnmelden(const std::string& punkt, Menuehandler handler) {
  Handler()[punkt] = std::move(handler);
}

void MenuehandlerEntfernen(const std::string& punkt) {
  Handler().erase(punkt);
}

void MenuepunktWaehlen(Fenster* fenster, const std::string& punkt) {
  Geschuetzt([&] {
    if (fenster) {
      if (Menuehandler eigener = fenster->MenuehandlerVon(punkt); eigener && eigener()) return;
    }
    if (auto it = Handler().find(punkt); it != Handler().end() && it->second) {
      // A copy: the handler may bind the item anew while it runs.
      Menuehandler handler = it->second;
      if (handler()) return;
    }
    const Menuepunkt* p = PunktSuchen(punkt);
    if (p && p->Art == Menueart::Beenden) Beenden();
  });
}

}  // namespace ziru::plattform
