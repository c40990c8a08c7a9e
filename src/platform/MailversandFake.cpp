// MailversandFake: recording orders and delivering the preset outcomes on request.
#include "platform/MailversandFake.h"

namespace ziru {

void MailversandFake::Senden(Versandauftrag auftrag, Rueckmeldung fertig) {
  Auftraege.push_back(std::move(auftrag));
  offen_.emplace_back(std::move(fertig), NaechstesErgebnis);
}

void MailversandFake::Abwarten() {
  ++AbwartenAufrufe;
}

int MailversandFake::Zustellen() {
  // A delivered outcome may send again; those wait for the next call.
  auto faellig = std::exchange(offen_, {});
  for (auto& [fertig, ergebnis] : faellig) {
    if (fertig) fertig(ergebnis);
  }
  return static_cast<int>(faellig.size());
}

}  // namespace ziru
