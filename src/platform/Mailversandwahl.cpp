// Mailversandwahl: the installed maker of mail clients, the real one by default.
#include "platform/Mailversandwahl.h"

#include "platform/SMTPVersand.h"

namespace ziru {

namespace {

Mailversanderzeuger& Erzeuger() {
  static Mailversanderzeuger erzeuger;
  return erzeuger;
}

}  // namespace

std::unique_ptr<Mailversand> MailversandErzeugen() {
  if (Erzeuger()) {
    if (std::unique_ptr<Mailversand> versand = Erzeuger()()) return versand;
  }
  return std::make_unique<SMTPVersand>();
}

void MailversanderzeugerSetzen(Mailversanderzeuger erzeuger) {
  Erzeuger() = std::move(erzeuger);
}

}  // namespace ziru
