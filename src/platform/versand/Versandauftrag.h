// Versandauftrag: one prepared mail for the mail client, and the texts that tell its outcome.
#pragma once

#include <string>
#include <string_view>

#include "platform/versand/Adresspruefung.h"
#include "platform/versand/SMTPEinstellungen.h"

namespace ziru {

struct Versandauftrag {
  SMTPEinstellungen Einstellungen;
  std::string Empfaenger;  // the one recipient, a plain address
  std::string Nachricht;   // the whole message with CR LF line ends
};

// The client refuses an order that fails this, whoever prepared it, before it connects.
inline bool VersandauftragGueltig(const Versandauftrag& auftrag) {
  return SMTPEinstellungenGueltig(auftrag.Einstellungen) &&
         IstEinfacheMailAdresse(auftrag.Empfaenger) && !auftrag.Nachricht.empty();
}

// What the wizard tells the pupil about a mail.
inline constexpr std::string_view kTextMailVersandt = "Die Mail wurde erfolgreich versandt!";
inline constexpr std::string_view kTextVersandFehler =
    "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!";
// Followed by the configuration file's address without its control characters. The warnings
// about the mail account are SMTPZugangWarnung's.
inline constexpr std::string_view kTextAdresseUngueltig =
    "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: ";
inline constexpr std::string_view kTextMailprogrammFehlt =
    "Das Mailprogramm konnte nicht geöffnet werden.";

}  // namespace ziru
