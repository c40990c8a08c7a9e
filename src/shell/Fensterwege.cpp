// Fensterwege: the installed wizard opener, or the stand-in where none is installed.
#include "shell/Fensterwege.h"

#include "platform/Fenster.h"
#include "shell/Platzhalter.h"

namespace ziru::Fensterwege {

namespace {

Oeffner& Assistent() {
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

void AssistentOeffnerSetzen(Oeffner oeffner) {
  Assistent() = std::move(oeffner);
}

}  // namespace ziru::Fensterwege
