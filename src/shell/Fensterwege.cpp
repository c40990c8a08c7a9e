// Fensterwege: the installed openers, or the stand-ins.
#include "shell/Fensterwege.h"

#include "platform/Fenster.h"
#include "shell/Platzhalter.h"

namespace ziru::Fensterwege {

namespace {

Oeffner& Assistent() {
  static Oeffner oeffner;
  return oeffner;
}

Oeffner& Schuelerauswahl() {
  static Oeffner oeffner;
  return oeffner;
}

}  // namespace

void AssistentZeigen() {
  if (Assistent()) {
    Assistent()();
    return;
  }
  plattform::FensterInstanz<AssistentPlatzhalter>().Zeigen();
}

void SchuelerauswahlZeigen() {
  if (Schuelerauswahl()) {
    Schuelerauswahl()();
    return;
  }
  plattform::FensterInstanz<SchuelerauswahlPlatzhalter>().Zeigen();
}

void AssistentOeffnerSetzen(Oeffner oeffner) {
  Assistent() = std::move(oeffner);
}

void SchuelerauswahlOeffnerSetzen(Oeffner oeffner) {
  Schuelerauswahl() = std::move(oeffner);
}

}  // namespace ziru::Fensterwege
