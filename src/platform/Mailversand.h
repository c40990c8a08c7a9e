// Mailversand: the mail client as the wizard sees it; it sends in the background, answers later.
#pragma once

#include <functional>

#include "platform/versand/Versandauftrag.h"

namespace ziru {

enum class Versandergebnis { Versandt, Fehlgeschlagen };

class Mailversand {
 public:
  using Rueckmeldung = std::function<void(Versandergebnis)>;

  virtual ~Mailversand() = default;

  // Queues the mail and returns at once; mails go out one after the other. `fertig` runs exactly
  // once, later, on the GUI thread through the event loop, with the outcome. Every failure is
  // reported, an order that VersandauftragGueltig refuses included, which never reaches a server.
  // An outcome not yet delivered when the client is destroyed is dropped.
  virtual void Senden(Versandauftrag auftrag, Rueckmeldung fertig) = 0;

  // Returns once every queued mail has gone out or failed: the last guard of a program that ends
  // with a mail under way. The outcomes still come through the event loop, if it runs again.
  virtual void Abwarten() = 0;
};

}  // namespace ziru
