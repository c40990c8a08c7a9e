// Kantenknopf: the bevel button, a push or toggle button that may carry a pop-up menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Steuerelement.h"

namespace ziru::plattform {

// A press first raises MouseDown, whose handler may fill the menu and preselect an entry; true
// swallows the press. Otherwise a button with a menu pops it up (through the pop-up menu
// interface, so tests answer it) and raises the action with the chosen entry's 0-based index
// as the menu value; closing the menu without a choice changes nothing. A button without a
// menu is pressed as usual: a toggle flips its value, and the action follows.
class Kantenknopf : public Steuerelement {
 public:
  Kantenknopf(Fenster& fenster, const Steuerentwurf& entwurf);

  std::string Beschriftung() const;
  void Beschriftung(std::string_view text);
  bool Umschalter() const;
  // A toggle's state, true while pressed down.
  bool Wert() const;
  void Wert(bool gedrueckt);

  // The pop-up menu.
  bool MitMenue() const { return zMitMenue; }
  void MitMenue(bool an) { zMitMenue = an; }
  void MenueLeeren();
  void MenueAnfuegen(std::string_view eintrag);
  int MenueAnzahl() const { return static_cast<int>(zMenue.size()); }
  std::string MenueText(int i) const;
  // The entry chosen last, or the one to preselect; -1 for none.
  int MenueWert() const { return zMenueWert; }
  void MenueWert(int i) { zMenueWert = i; }

  void BeiMausDruck(std::function<bool(int x, int y)> handler) { zMausDruck = std::move(handler); }
  void BeiAktion(std::function<void()> aktion) { zAktion = std::move(aktion); }

  // For the platform: a press at (x, y); true when the button is to be pressed as usual.
  bool DruckBehandeln(int x, int y);
  void AktionAusloesen();

 private:
  bool zMitMenue;
  std::vector<std::string> zMenue;
  int zMenueWert = -1;
  std::function<bool(int, int)> zMausDruck;
  std::function<void()> zAktion;
};

}  // namespace ziru::plattform
