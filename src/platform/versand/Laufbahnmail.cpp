// Laufbahnmail: subject, greeting, the prepared order and the link for a pupil's choice.
#include "platform/versand/Laufbahnmail.h"

#include "platform/versand/Dateilesen.h"
#include "platform/versand/Mailto.h"
#include "platform/versand/MimeNachricht.h"
#include "platform/versand/Textkodierung.h"

namespace ziru {

std::string LaufbahnBetreff(const Schuelernamen& namen) {
  return Textkodierung::OhneSteuerzeichen("Laufbahn von " + namen.Name + ", " + namen.Vorname);
}

std::string LaufbahnGruss(const Schuelernamen& namen) {
  return "Herzlicher Gru&szlig; von " + Textkodierung::HtmlMaskiert(namen.VornameKorrigiert) + " " +
         Textkodierung::HtmlMaskiert(namen.NameKorrigiert);
}

Laufbahnversand LaufbahnVersandVorbereiten(const SMTPZugang& zugang, const Schuelernamen& namen,
                                           std::string_view mailAdresse,
                                           const std::filesystem::path& wahldatei,
                                           std::chrono::system_clock::time_point jetzt) {
  // Whoever set the account up must learn what to mend, and where.
  if (!zugang.Eingerichtet()) return {std::nullopt, SMTPZugangWarnung(zugang)};
  if (!IstEinfacheMailAdresse(mailAdresse)) return {std::nullopt, std::string(kTextVersandFehler)};
  std::optional<std::string> anhang = BegrenztLesen(wahldatei, kAnhangMaxBytes);
  if (!anhang || anhang->size() > kAnhangMaxBytes)
    return {std::nullopt, std::string(kTextVersandFehler)};

  const SMTPEinstellungen& einstellungen = zugang.Einstellungen;
  Mailnachricht nachricht;
  nachricht.Absender = einstellungen.Konto;
  nachricht.Empfaenger = std::string(mailAdresse);
  nachricht.Betreff = LaufbahnBetreff(namen);
  nachricht.Html = LaufbahnGruss(namen);
  nachricht.Anhangname = wahldatei.filename().string();
  nachricht.Anhang = std::move(*anhang);
  nachricht.Datum = jetzt;
  nachricht.Kennung = NeueNachrichtenkennung(einstellungen.Konto, jetzt);
  std::optional<std::string> text = MimeNachrichtErstellen(nachricht);
  if (!text) return {std::nullopt, std::string(kTextVersandFehler)};
  return {Versandauftrag{einstellungen, nachricht.Empfaenger, std::move(*text)}, {}};
}

std::optional<std::string> LaufbahnMailtoLink(const Schuelernamen& namen,
                                              std::string_view mailAdresse) {
  return MailtoLink(mailAdresse, LaufbahnBetreff(namen));
}

}  // namespace ziru
