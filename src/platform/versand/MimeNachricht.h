// MimeNachricht: the mail with an HTML greeting and one attached file, as SMTP carries it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ziru {

struct Mailnachricht {
  std::string Absender;    // one plain address
  std::string Empfaenger;  // one plain address
  std::string Betreff;     // any UTF-8 text; control characters are dropped
  std::string Html;        // UTF-8 markup of the HTML part, taken as it is
  std::string Anhangname;  // the attached file's name, any UTF-8 text
  std::string Anhang;      // the attached file's bytes
  std::chrono::system_clock::time_point Datum;
  std::string Kennung;  // the Message-ID without its angle brackets
};

inline constexpr std::string_view kXMailer = "TALVO SMTP";

// The message with CR LF line ends:
//   multipart/mixed
//     multipart/alternative: text/plain (empty), text/html (UTF-8, Base64)
//     application/octet-stream attachment under Anhangname (Base64)
// with the headers From, To, Subject, Date, Message-ID, MIME-Version, X-Mailer and the content
// headers, and no others. The subject goes into RFC 2047 encoded words and the file name into an
// RFC 2231 parameter, so no text of the message can end a header line or add one.
// No message when the sender, the recipient or the Message-ID's domain is not a plain address.
std::optional<std::string> MimeNachrichtErstellen(const Mailnachricht& nachricht);

// A Message-ID unique to this send: random bits and the time, in the sender's domain.
std::string NeueNachrichtenkennung(std::string_view absender,
                                   std::chrono::system_clock::time_point jetzt);

}  // namespace ziru
