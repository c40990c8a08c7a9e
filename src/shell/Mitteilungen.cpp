// Mitteilungen: the replaceable warning and question and the last answer.
#include "shell/Mitteilungen.h"

#include <utility>

namespace ziru::Mitteilungen {

// Set by every FrageStellen, also when no question function is installed.
bool Antwort = false;

namespace {

// Made on first call, so a warning shown while another static is being constructed still finds it;
// it starts empty, and WarnungZeigen then shows nothing.
Warnungsanzeige& Warnung() {
  static Warnungsanzeige anzeige;
  return anzeige;
}

Fragenanzeige& Frage() {
  static Fragenanzeige anzeige;
  return anzeige;
}

}  // namespace

void WarnungZeigen(const std::string& text) {
  if (Warnung()) Warnung()(text);
}

bool FrageStellen(const std::string& titel, const std::string& text) {
  Antwort = Frage() ? Frage()(titel, text) : false;
  return Antwort;
}

void WarnungsanzeigeSetzen(Warnungsanzeige anzeige) {
  Warnung() = std::move(anzeige);
}

void FragenanzeigeSetzen(Fragenanzeige anzeige) {
  Frage() = std::move(anzeige);
}

}  // namespace ziru::Mitteilungen
