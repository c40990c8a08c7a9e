// Mailversandwahl: where every mail client of the program comes from, so a test can replace it.
#pragma once

#include <functional>
#include <memory>

#include "platform/Mailversand.h"

namespace ziru {

using Mailversanderzeuger = std::function<std::unique_ptr<Mailversand>()>;

// A new mail client: the real SMTPVersand, unless a test installed a maker of its own. Never
// nullptr: a maker that makes nothing gets the real client. Call it on the GUI thread once the
// application exists.
std::unique_ptr<Mailversand> MailversandErzeugen();

// Every client made from now on comes from `erzeuger`; an empty function puts the real client
// back. Clients made before keep running.
void MailversanderzeugerSetzen(Mailversanderzeuger erzeuger);

}  // namespace ziru
