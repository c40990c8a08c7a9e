// Platzhalter: the stand-in window of the wizard.
#include "shell/Platzhalter.h"

#include <span>

#include "platform/Anwendung.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"

namespace ziru {

namespace {

using namespace plattform;

// No title in the design: the constructor sets it from the current pupil, and without one the
// window keeps the design's.
constexpr Fensterentwurf kAssistent{
    .Klasse = "Assistentneu",
    .Breite = 847,
    .Hoehe = 640,
    .Minimierfeld = true,
};

}  // namespace

AssistentPlatzhalter::AssistentPlatzhalter() : Fenster(kAssistent, {}) {
  if (AktuellerSchueler)
    Titel(" Wahl-Assistent für " + AktuellerSchueler->Basis.Vorname + " " +
          AktuellerSchueler->Basis.Name);
}

// Closing this window quits the whole application rather than returning to an earlier window.
bool AssistentPlatzhalter::Event_CloseRequest() {
  plattform::Beenden();
  return true;
}

}  // namespace ziru
