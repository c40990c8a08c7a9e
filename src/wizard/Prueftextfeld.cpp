// Prueftextfeld: appending message, gap, heading and name lines with their styles.
#include "wizard/Prueftextfeld.h"

#include <algorithm>
#include <string>

#include "platform/Textbereich.h"
#include "regulations/RegelText.h"
#include "rules/Seitenpruefung.h"

namespace ziru {

namespace {

// The line end written by every call that finishes a line.
constexpr std::string_view kZeilenende = "\r";

}  // namespace

Prueftextfeld::Prueftextfeld(plattform::Textbereich& bereich) : zBereich(bereich) {
  // Read-only from construction on, so the pupil cannot edit the messages.
  zBereich.NurLesen(true);
}

void Prueftextfeld::Einfuegen(std::string_view text) {
  // Every append uses whatever colour, size and weight the fields hold at this moment.
  zBereich.Anfuegen(text, zFarbe, zGroesse, zFett);
}

void Prueftextfeld::Absatz() {
  // Only the size changes, so the gap keeps the colour and weight of the line before it.
  zGroesse = kAbsatzgroesse;
  Einfuegen(kZeilenende);
}

void Prueftextfeld::FehlerAnzeigen(std::string_view text) {
  zFarbe = RegelText::IstWarnung(text) ? kWarnfarbe : kFehlerfarbe;
  zFett = false;
  zGroesse = kTextgroesse;
  Einfuegen(OhneKennung(text) + std::string(kZeilenende));
}

void Prueftextfeld::Zeilenvorschub() {
  Einfuegen(kZeilenende);
}

void Prueftextfeld::NamenAnzeigen(std::string_view text) {
  // A text without "(" is all name.
  const std::size_t klammer = std::min(text.find('('), text.size());
  zFarbe = plattform::kSchwarz;
  zGroesse = kTextgroesse;
  zFett = true;
  Einfuegen("• " + std::string(text.substr(0, klammer)));
  zFett = false;
  zFarbe = plattform::kWeiss;
  Einfuegen(std::string(text.substr(klammer)) + std::string(kZeilenende));
}

void Prueftextfeld::Leeren() {
  zBereich.Leeren();
  zFarbe = plattform::kSchwarz;
  // Size 0 stands for the area's own font size.
  zGroesse = 0;
  zFett = false;
}

void Prueftextfeld::PruefungAnzeigen(std::string_view text) {
  zFarbe = plattform::kSchwarz;
  zGroesse = kTextgroesse;
  zFett = true;
  Einfuegen(std::string(text) + std::string(kZeilenende));
  // The gap line leaves size 3 in place with black bold, so the next append must set its own
  // styles.
  Absatz();
}

void Prueftextfeld::NachOben() {
  zBereich.NachOben();
}

}  // namespace ziru
