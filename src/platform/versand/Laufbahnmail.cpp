// Laufbahnmail: subject, greeting, the prepared order and the link for a pupil's choice.
#include "platform/versand/Laufbahnmail.h"

#include <utility>

#include "platform/versand/Mailto.h"
#include "platform/versand/MimeNachricht.h"
#include "platform/versand/Textkodierung.h"

namespace ziru {

namespace {

// The address as it stands, less what could break the warning's line or hide in it.
std::string AdressWarnung(std::string_view mailAdresse) {
  return std::string(kTextAdresseUngueltig) + Textkodierung::OhneSteuerzeichen(mailAdresse);
}

}  // namespace

std::string LaufbahnBetreff(const Schuelernamen& namen) {
  return Textkodierung::OhneSteuerzeichen("Laufbahn von " + namen.Name + ", " + namen.Vorname);
}

std::string LaufbahnGruss(const Schuelernamen& namen) {
  return "Herzlicher Gru&szlig; von " + Textkodierung::HtmlMaskiert(namen.VornameKorrigiert) + " " +
         Textkodierung::HtmlMaskiert(namen.NameKorrigiert);
}

Laufbahnversand LaufbahnVersandVorbereiten(const SMTPZugang& zugang, const Schuelernamen& namen,
                                           std::string_view mailAdresse,
                                           std::string_view wahldateiname, std::string wahldaten,
                                           std::chrono::system_clock::time_point jetzt) {
  // Trying again mends neither: whoever keeps the configuration or set the account up must learn
  // what to mend, and where.
  if (!IstEinfacheMailAdresse(mailAdresse)) return {std::nullopt, AdressWarnung(mailAdresse)};
  if (!zugang.Eingerichtet()) return {std::nullopt, SMTPZugangWarnung(zugang)};
  if (wahldaten.size() > kAnhangMaxBytes) return {std::nullopt, std::string(kTextVersandFehler)};

  const SMTPEinstellungen& einstellungen = zugang.Einstellungen;
  Mailnachricht nachricht;
  nachricht.Absender = einstellungen.Konto;
  nachricht.Empfaenger = std::string(mailAdresse);
  nachricht.Betreff = LaufbahnBetreff(namen);
  nachricht.Html = LaufbahnGruss(namen);
  nachricht.Anhangname = std::string(wahldateiname);
  nachricht.Anhang = std::move(wahldaten);
  nachricht.Datum = jetzt;
  nachricht.Kennung = NeueNachrichtenkennung(einstellungen.Konto, jetzt);
  std::optional<std::string> text = MimeNachrichtErstellen(nachricht);
  if (!text) return {std::nullopt, std::string(kTextVersandFehler)};
  return {Versandauftrag{einstellungen, nachricht.Empfaenger, std::move(*text)}, {}};
}

Laufbahnlink LaufbahnMailtoLink(const Schuelernamen& namen, std::string_view mailAdresse) {
  std::optional<std::string> link = MailtoLink(mailAdresse, LaufbahnBetreff(namen));
  if (!link) return {std::nullopt, AdressWarnung(mailAdresse)};
  return {std::move(link), {}};
}

}  // namespace ziru
