// Platzhalter: a window with the wizard's title and size, opened where no wizard is installed:
// the shell cannot link the wizard, so its own tests see this one; the program installs the real
// wizard before it starts.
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
