// Prueftextfeld: the message area of a page's live check: errors dark red, warnings dark green.
#pragma once

#include <string_view>

#include "platform/Farbe.h"

namespace ziru::plattform {
class Textbereich;
}

namespace ziru {

// Works on a read-only styled text area of the window. Every append first takes the styles of
// its operation (those it does not set stay as the previous append left them), then appends its
// text at the end with them, so successive appends after Leeren build the text from the top down.
class Prueftextfeld {
 public:
  static constexpr plattform::Farbe kFehlerfarbe = plattform::Farbe::Hex(0xBE0000);
  static constexpr plattform::Farbe kWarnfarbe = plattform::Farbe::Hex(0x007F00);
  static constexpr double kTextgroesse = 12;
  static constexpr double kAbsatzgroesse = 3;

  // Makes the area read-only.
  explicit Prueftextfeld(plattform::Textbereich& bereich);
  Prueftextfeld(const Prueftextfeld&) = delete;
  Prueftextfeld& operator=(const Prueftextfeld&) = delete;

  // A gap line of size 3 in the colour and weight of the line before it.
  void Absatz();
  // One message line: green when its first character is "W", else red; size 12, not bold, the
  // message's first two characters (its kind marker) dropped.
  void FehlerAnzeigen(std::string_view text);
  // A line end in the current style.
  void Zeilenvorschub();
  // "• " and the bold black name before the first "(", then the rest in white (hidden on the
  // white area).
  void NamenAnzeigen(std::string_view text);
  // Empty text; the styles go back to the area's own.
  void Leeren();
  // A bold black heading line and a gap line.
  void PruefungAnzeigen(std::string_view text);
  // Scrolls to the first line and puts the insertion point at the start.
  void NachOben();

  plattform::Textbereich& Bereich() const { return zBereich; }

 private:
  void Einfuegen(std::string_view text);

  plattform::Textbereich& zBereich;
  plattform::Farbe zFarbe = plattform::kSchwarz;
  // 0: the area's own font size.
  double zGroesse = 0;
  bool zFett = false;
};

}  // namespace ziru
