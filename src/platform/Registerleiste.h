// Registerleiste: the tab panel whose pages show the controls that lie on them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Steuerelement.h"

namespace ziru::plattform {

// Pages numbered from 0 with their captions. A control lies on page p when its design row says
// so; it shows only while p is the page shown.
class Registerleiste : public Steuerelement {
 public:
  Registerleiste(Fenster& fenster, const Steuerentwurf& entwurf);

  int Seitenanzahl() const;
  std::string Beschriftung(int seite) const;
  // The page shown.
  int Wert() const;
  // Shows page p; when that changes the page, the change event follows, as after a click.
  void Wert(int seite);

  void BeiWechsel(std::function<void()> handler) { zWechsel = std::move(handler); }

  // For the platform.
  void WechselMelden();

 private:
  std::function<void()> zWechsel;
};

}  // namespace ziru::plattform
