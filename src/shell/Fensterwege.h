// Fensterwege: how the shell opens the windows of other parts of the program. The program's
// main installs the real opener; until it does, a stand-in of the right title and size opens.
#pragma once

#include <functional>

namespace ziru::Fensterwege {

using Oeffner = std::function<void()>;

// Shows the wizard for the current pupil, modeless.
void AssistentZeigen();

// An empty function puts the stand-in back.
void AssistentOeffnerSetzen(Oeffner oeffner);

}  // namespace ziru::Fensterwege
