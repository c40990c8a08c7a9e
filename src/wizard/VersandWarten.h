// VersandWarten: the small window that stands while quitting waits for a mail under way.
#pragma once

#include <string_view>

#include "platform/Fenster.h"

namespace ziru {

// Shown in place of the wizard once the pupil has quit while a mail has not yet told its
// outcome; the outcome then shows as always, and the program ends once it is closed. The window
// has no button, no close button and no menu bar.
class VersandWarten : public plattform::Fenster {
 public:
  static constexpr std::string_view kText =
      "Die Mail wird noch versandt. Das Programm endet, sobald sie unterwegs ist.";

  VersandWarten();

  // Closing it through the window manager is refused: it would take away the only sign that
  // the program still runs, and the outcome would show without it. The wait goes on.
  bool Event_CloseRequest() override { return false; }
};

// The one waiting window, created on first use; its caller shows it.
VersandWarten& VersandWartenInstanz();

}  // namespace ziru
