// Platzhalter: the stand-in for the wizard, with its title and size, until the wizard is wired
// in.
#pragma once

#include "platform/Fenster.h"

namespace ziru {

// The wizard's window: " Wahl-Assistent für " + first name + " " + family name, 847 x 640.
class AssistentPlatzhalter : public plattform::Fenster {
 public:
  AssistentPlatzhalter();
  bool Event_CloseRequest() override;
};

}  // namespace ziru
