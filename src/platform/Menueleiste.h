// Menueleiste: the application's menu bar that every window with a menu bar shows, and the
// handlers bound to its items by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ziru::plattform {

enum class Menueart {
  Gewoehnlich,
  // The about or preferences item; without a handler that takes it, it does nothing.
  Einstellungen,
  // The quit item; without a handler that takes it, it quits the program.
  Beenden,
  Trenner,
};

struct Menuepunkt {
  std::string Name;
  std::string Text;
  // "Ctrl+I" and the like; empty for none.
  std::string Kuerzel;
  Menueart Art = Menueart::Gewoehnlich;
};

struct Menue {
  std::string Name;
  std::string Titel;
  std::vector<Menuepunkt> Punkte;
};

// A handler of an item: true when it has handled the item; false lets the item's own action run.
using Menuehandler = std::function<bool()>;

// The menu bar for the windows created from now on.
void MenueleisteSetzen(std::vector<Menue> menues);
const std::vector<Menue>& Menueleiste();

// Binds an item to a handler for every window. A window's own handler comes first.
void MenuehandlerAnmelden(const std::string& punkt, Menuehandler handler);
void MenuehandlerEntfernen(const std::string& punkt);

class Fenster;

// Chooses the item as the user does in the menu bar of the window (nullptr: with no window in
// front): the window's handler, then the application's, then the item's own action; behind the
// exception boundary.
void MenuepunktWaehlen(Fenster* fenster, const std::string& punkt);

}  // namespace ziru::plattform
