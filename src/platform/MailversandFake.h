// MailversandFake: a mail client for tests that records what it was asked to send.
#pragma once

#include <utility>
#include <vector>

#include "platform/Mailversand.h"

namespace ziru {

// Sends nothing. The outcomes are held back until the test delivers them with Zustellen, as the
// event loop would deliver the real client's, so a test sees the state between the two.
class MailversandFake final : public Mailversand {
 public:
  // The outcome given to each mail from now on.
  Versandergebnis NaechstesErgebnis = Versandergebnis::Versandt;
  // Every order received, in the order received.
  std::vector<Versandauftrag> Auftraege;
  int AbwartenAufrufe = 0;

  void Senden(Versandauftrag auftrag, Rueckmeldung fertig) override;
  void Abwarten() override;

  // Runs the held-back outcomes in the order of sending; returns how many ran.
  int Zustellen();

 private:
  std::vector<std::pair<Rueckmeldung, Versandergebnis>> offen_;
};

}  // namespace ziru
