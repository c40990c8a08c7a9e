// Platzhalter: the two stand-in windows.
#include "shell/Platzhalter.h"

#include <span>

#include "platform/Anwendung.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"

namespace ziru {

namespace {

using namespace plattform;

constexpr Fensterentwurf kAssistent{
    .Klasse = "Assistentneu",
    .Breite = 847,
    .Hoehe = 640,
    .Minimierfeld = true,
};

constexpr Fensterentwurf kSchuelerauswahl{
    .Klasse = "Schuelerauswahl",
    .Titel = "Ich bin ...",
    .Breite = 370,
    .Hoehe = 720,
    .Groessenaenderbar = true,
    .MinBreite = 370,
    .MaxBreite = 370,
    .Minimierfeld = true,
    .Maximierfeld = true,
};

}  // namespace

AssistentPlatzhalter::AssistentPlatzhalter() : Fenster(kAssistent, {}) {
  if (AktuellerSchueler)
    Titel(" Wahl-Assistent für " + AktuellerSchueler->Basis.Vorname + " " +
          AktuellerSchueler->Basis.Name);
}

bool AssistentPlatzhalter::Event_CloseRequest() {
  plattform::Beenden();
  return true;
}

SchuelerauswahlPlatzhalter::SchuelerauswahlPlatzhalter() : Fenster(kSchuelerauswahl, {}) {}

bool SchuelerauswahlPlatzhalter::Event_CloseRequest() {
  plattform::Beenden();
  return true;
}

}  // namespace ziru
