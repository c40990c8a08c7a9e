// Mailto: address check and RFC 6068 percent-encoding of the link.
#include "platform/versand/Mailto.h"

#include "platform/versand/Adresspruefung.h"
#include "platform/versand/Textkodierung.h"

namespace ziru {

std::optional<std::string> MailtoLink(std::string_view adresse, std::string_view betreff) {
  if (!IstEinfacheMailAdresse(adresse)) return std::nullopt;
  return "mailto:" + Textkodierung::Prozentkodiert(adresse, "@") +
         "?subject=" + Textkodierung::Prozentkodiert(Textkodierung::OhneSteuerzeichen(betreff));
}

}  // namespace ziru
