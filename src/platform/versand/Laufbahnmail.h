// Laufbahnmail: the mail and the mailto link that take a pupil's choice to the teachers.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/versand/SMTPEinstellungen.h"
#include "platform/versand/Versandauftrag.h"

namespace ziru {

// The pupil's names as the base data hold them: as entered, and with the German special letters
// written out (ä as ae, ß as ss ...).
struct Schuelernamen {
  std::string Name;
  std::string Vorname;
  std::string NameKorrigiert;
  std::string VornameKorrigiert;
};

// "Laufbahn von " + Name + ", " + Vorname, the names as entered, without control characters.
std::string LaufbahnBetreff(const Schuelernamen& namen);

// "Herzlicher Gru&szlig; von " + VornameKorrigiert + " " + NameKorrigiert, the names
// HTML-escaped, so that a name shows as text and never as markup.
std::string LaufbahnGruss(const Schuelernamen& namen);

// A choice file is a few kilobytes; far larger is no choice file and no server would take it.
inline constexpr std::size_t kAnhangMaxBytes = 10 * 1024 * 1024;

// Either a prepared order, or the warning to show instead (and nothing is sent), the first that
// applies in this order:
//   kTextAdresseUngueltig + the address  `mailAdresse` is not one plain address: the configuration
//                       file's fault, the same for every send and every account, so it comes first;
//   SMTPZugangWarnung   the account is not used (no file, or the cause and the file);
//   kTextVersandFehler  the choice file is larger than kAnhangMaxBytes, or no message can be built
//                       of it.
struct Laufbahnversand {
  std::optional<Versandauftrag> Auftrag;
  std::string Warnung;
};

// Builds the mail of the choice file from `namen` to `mailAdresse`, sent from the account's
// address: subject LaufbahnBetreff, an empty text part, the HTML part LaufbahnGruss, and the bytes
// `wahldaten` attached under the file name `wahldateiname`. The bytes are the ones the save wrote,
// handed on in memory: what stands under the file's name by now may be someone else's file.
Laufbahnversand LaufbahnVersandVorbereiten(
    const SMTPZugang& zugang, const Schuelernamen& namen, std::string_view mailAdresse,
    std::string_view wahldateiname, std::string wahldaten,
    std::chrono::system_clock::time_point jetzt = std::chrono::system_clock::now());

// Either the link, or the warning to show instead.
struct Laufbahnlink {
  std::optional<std::string> Link;
  std::string Warnung;
};

// "mailto:" + mailAdresse + "?subject=" + LaufbahnBetreff, percent-encoded; when the address is
// not one plain address no link but the warning that the mail shows for it.
Laufbahnlink LaufbahnMailtoLink(const Schuelernamen& namen, std::string_view mailAdresse);

}  // namespace ziru
