// Platzhalter: the stand-ins for the wizard and the pupil selection window, with their titles
// and sizes, until those windows are wired in.
#pragma once

#include "platform/Fenster.h"

namespace ziru {

// The wizard's window: " Wahl-Assistent für " + first name + " " + family name, 847 x 640.
class AssistentPlatzhalter : public plattform::Fenster {
 public:
  AssistentPlatzhalter();
  bool Event_CloseRequest() override;
};

// The pupil selection window: "Ich bin ...", 370 x 720.
class SchuelerauswahlPlatzhalter : public plattform::Fenster {
 public:
  SchuelerauswahlPlatzhalter();
  bool Event_CloseRequest() override;
};

}  // namespace ziru
