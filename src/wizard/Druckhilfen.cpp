// Druckhilfen: the conversions from points to printer pixels and the footer.
#include "wizard/Druckhilfen.h"

#include <algorithm>

#include "platform/Drucker.h"
#include "platform/Grafik.h"
#include "platform/Zeitgeber.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Texthilfen.h"
#include "shell/Version.h"

namespace ziru::Druckhilfen {

std::unique_ptr<plattform::Drucker> Druckereinstellung;

namespace {

constexpr double kPunkteJeZoll = 72;

double Druckpunkte(double punkte, int aufloesung) {
  return std::max(1.0, punkte * (static_cast<double>(aufloesung) / kPunkteJeZoll));
}

constexpr std::string_view kAuslassung = "…";

// A mark that the reader sees as part of the letter before it: combining accents (a decomposed
// "é"), variation selectors, skin-tone modifiers and the joiner of composed symbols.
bool GehoertZumVorigen(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x200D;
}

char32_t LetzterCodepunkt(std::string_view text) {
  const std::u32string ende = Texthilfen::NachUTF32(
      text.substr(Texthilfen::AufZeichengrenzeGekuerzt(text, text.size() - 1).size()));
  return ende.empty() ? U'\0' : ende.back();
}

// The text without its last character as the reader sees it: the letter together with its marks,
// so that no accent is left without its letter nor a letter without its accent.
std::string_view OhneLetztesZeichen(std::string_view text) {
  while (!text.empty()) {
    const char32_t weg = LetzterCodepunkt(text);
    text = Texthilfen::AufZeichengrenzeGekuerzt(text, text.size() - 1);
    if (GehoertZumVorigen(weg)) continue;
    // A letter joined to the one before it goes with it.
    if (text.empty() || LetzterCodepunkt(text) != 0x200D) break;
  }
  return text;
}

// A text shortened a character at a time from its end, its beginning kept, "…" after the last
// letter kept (never after a blank).
struct Kuerzung {
  std::string_view Rest;
  bool Gekuerzt = false;

  std::string Gezeigt() const {
    return Gekuerzt ? std::string(Rest) + std::string(kAuslassung) : std::string(Rest);
  }

  // False when nothing is left to take away.
  bool Kuerzen() {
    if (Rest.empty()) return false;
    do {
      Rest = OhneLetztesZeichen(Rest);
    } while (!Rest.empty() && Rest.back() == ' ');
    Gekuerzt = true;
    return true;
  }
};

}  // namespace

double DruckpunkteHorizontal(double punkte) {
  return Druckpunkte(punkte, Druckereinstellung ? Druckereinstellung->AufloesungHorizontal()
                                                : plattform::Drucker::kAufloesung);
}

double DruckpunkteVertikal(double punkte) {
  return Druckpunkte(punkte, Druckereinstellung ? Druckereinstellung->AufloesungVertikal()
                                                : plattform::Drucker::kAufloesung);
}

std::string InBreite(plattform::Grafik& g, std::string_view text, double breite) {
  Kuerzung k{text};
  std::string gezeigt = k.Gezeigt();
  while (g.TextBreite(gezeigt) > breite) {
    if (!k.Kuerzen()) return std::string();
    gezeigt = k.Gezeigt();
  }
  return gezeigt;
}

std::string NamenInBreite(plattform::Grafik& g, std::string_view vorspann, std::string_view name,
                          std::string_view vorname, double breite) {
  Kuerzung n{name};
  Kuerzung v{vorname};
  auto titel = [&] { return std::string(vorspann) + n.Gezeigt() + ", " + v.Gezeigt(); };
  std::string gezeigt = titel();
  while (g.TextBreite(gezeigt) > breite) {
    // Always the name that is wider on the page gives way, so the longer one shrinks to the
    // other's width first and from then on both shrink in turn.
    const bool nameBreiter = g.TextBreite(n.Gezeigt()) >= g.TextBreite(v.Gezeigt());
    Kuerzung& breiter = nameBreiter ? n : v;
    Kuerzung& schmaler = nameBreiter ? v : n;
    if (!breiter.Kuerzen() && !schmaler.Kuerzen()) return InBreite(g, gezeigt, breite);
    gezeigt = titel();
  }
  return gezeigt;
}

std::string Fusszeilentext() {
  return std::string(Version::kLang) + ", " + std::to_string(plattform::AktuellesJahr());
}

void ZeichneFusszeile(plattform::Grafik& g) {
  g.Vordergrund(kFusszeilenfarbe);
  g.Schriftart("Arial");
  g.Schriftgroesse(DruckpunkteVertikal(8));
  g.Fett(false);
  g.Kursiv(false);
  g.Unterstrichen(false);
  g.TextZeichnen(Fusszeilentext(), 0, GerundeteZahl(g.Hoehe() - g.TextHoehe()));
}

}  // namespace ziru::Druckhilfen
