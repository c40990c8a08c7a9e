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
  if (g.TextBreite(text) <= breite) return std::string(text);
  constexpr std::string_view kAuslassung = "…";
  // Shortened a character at a time from the end: names are short, so this stays cheap.
  std::string_view rest = text;
  while (!rest.empty()) {
    rest = Texthilfen::AufZeichengrenzeGekuerzt(rest, rest.size() - 1);
    // The ellipsis follows the last letter, not a blank after a whole word.
    if (!rest.empty() && rest.back() == ' ') continue;
    std::string versuch = std::string(rest) + std::string(kAuslassung);
    if (g.TextBreite(versuch) <= breite) return versuch;
  }
  return std::string();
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
