// MimeNachricht: headers, RFC 2047 subject, RFC 2231 file name and the multipart body.
#include "platform/versand/MimeNachricht.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/versand/Adresspruefung.h"
#include "platform/versand/Textkodierung.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

using Textkodierung::Base64;

// The bodies are Base64 or empty, and Base64 never holds "_" or "=" followed by a letter, so
// these fixed boundaries can never occur inside a part.
constexpr std::string_view kGrenzeGemischt = "=_TALVO_gemischt";
constexpr std::string_view kGrenzeAlternativ = "=_TALVO_alternativ";

// Bytes of text per encoded word: 39 bytes give 52 Base64 characters, so "Subject: " and the
// word stay within the 76 characters that RFC 2047 allows for a line with encoded words.
constexpr std::size_t kBytesJeKodiertemWort = 39;
// Characters of a parameter value per header line: with " filename*12*=UTF-8''" before it and
// ";" after it, a line stays within 78 characters. A piece holds whole characters only, so it
// may fall short of this by up to 11 (a four-byte character is 12 encoded characters).
constexpr std::size_t kParameterStueck = 50;

// subject := encoded-word { CRLF SP encoded-word }      encoded-word := "=?UTF-8?B?" b64 "?="
// Each word holds whole characters, as RFC 2047 demands.
std::string KodierterBetreff(std::string_view betreff) {
  const std::string text = Textkodierung::OhneSteuerzeichen(betreff);
  std::string aus;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view stueck = Texthilfen::AufZeichengrenzeGekuerzt(rest, kBytesJeKodiertemWort);
    if (stueck.empty()) stueck = rest.substr(0, 1);  // cannot happen for valid UTF-8
    if (!aus.empty()) aus += "\r\n ";
    aus += "=?UTF-8?B?" + Base64(stueck, false) + "?=";
    rest.remove_prefix(stueck.size());
  }
  return aus;
}

bool IstSchlichterParameterwert(std::string_view wert) {
  if (wert.empty() || wert.size() > kParameterStueck) return false;
  for (char c : wert) {
    if (c < ' ' || c > '~' || c == '"' || c == '\\') return false;
  }
  return true;
}

// The percent-encoded text in pieces of at most kParameterStueck characters, each ending between
// two characters, so that every piece is valid UTF-8 on its own: many mail readers decode the
// pieces one by one. The empty text gives one empty piece.
std::vector<std::string> Parameterstuecke(std::string_view text) {
  std::vector<std::string> stuecke(1);
  for (const char32_t zeichen : Texthilfen::NachUTF32(text)) {
    const std::string kodiert =
        Textkodierung::Prozentkodiert(Texthilfen::NachUTF8(std::u32string_view(&zeichen, 1)));
    if (!stuecke.back().empty() && stuecke.back().size() + kodiert.size() > kParameterStueck)
      stuecke.emplace_back();
    stuecke.back() += kodiert;
  }
  return stuecke;
}

// parameter := name "=" quoted-string                                   short printable ASCII
//            | name "*0*=UTF-8''" pct { ";" CRLF SP name "*" n "*=" pct }   anything else
// The second form (RFC 2231) carries any text in unreserved characters and %XX, a piece per line.
std::string Parameter(std::string_view name, std::string_view wert) {
  const std::string text = Textkodierung::OhneSteuerzeichen(wert);
  if (IstSchlichterParameterwert(text)) return std::string(name) + "=\"" + text + "\"";
  std::string aus;
  int nummer = 0;
  for (const std::string& stueck : Parameterstuecke(text)) {
    if (nummer > 0) aus += ";\r\n ";
    aus += std::string(name) + "*" + std::to_string(nummer) + "*=";
    if (nummer == 0) aus += "UTF-8''";
    aus += stueck;
    ++nummer;
  }
  return aus;
}

std::string ZweiZiffern(unsigned wert) {
  return std::string{static_cast<char>('0' + wert / 10 % 10), static_cast<char>('0' + wert % 10)};
}

// date := wochentag ", " TT " " monat " " JJJJ " " hh ":" mm ":" ss " +0000"     (RFC 5322, UTC)
std::string Datumstext(std::chrono::system_clock::time_point zeit) {
  using namespace std::chrono;
  static constexpr std::array<std::string_view, 7> kTage = {"Sun", "Mon", "Tue", "Wed",
                                                            "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kMonate = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto tag = floor<days>(zeit);
  const year_month_day datum{tag};
  const hh_mm_ss uhrzeit{floor<seconds>(zeit - tag)};
  return std::string(kTage[weekday{tag}.c_encoding()]) + ", " +
         ZweiZiffern(static_cast<unsigned>(datum.day())) + " " +
         std::string(kMonate[static_cast<unsigned>(datum.month()) - 1]) + " " +
         std::to_string(static_cast<int>(datum.year())) + " " +
         ZweiZiffern(static_cast<unsigned>(uhrzeit.hours().count())) + ":" +
         ZweiZiffern(static_cast<unsigned>(uhrzeit.minutes().count())) + ":" +
         ZweiZiffern(static_cast<unsigned>(uhrzeit.seconds().count())) + " +0000";
}

// One body part: the delimiter, its headers, a blank line and the body. The CR LF before the
// next delimiter belongs to that delimiter, so an empty body or one without a final line end
// gets it added.
void TeilAnfuegen(std::string& aus, std::string_view grenze, std::string_view kopf,
                  std::string_view koerper) {
  aus += "--";
  aus += grenze;
  aus += "\r\n";
  aus += kopf;
  aus += "\r\n";
  aus += koerper;
  if (koerper.empty() || !koerper.ends_with("\r\n")) aus += "\r\n";
}

void AbschlussAnfuegen(std::string& aus, std::string_view grenze) {
  aus += "--";
  aus += grenze;
  aus += "--\r\n";
}

std::string Alternativteil(std::string_view html) {
  std::string aus;
  TeilAnfuegen(aus, kGrenzeAlternativ,
               "Content-Type: text/plain; charset=UTF-8\r\n"
               "Content-Transfer-Encoding: 7bit\r\n",
               "");
  TeilAnfuegen(aus, kGrenzeAlternativ,
               "Content-Type: text/html; charset=UTF-8\r\n"
               "Content-Transfer-Encoding: base64\r\n",
               Base64(html, true));
  AbschlussAnfuegen(aus, kGrenzeAlternativ);
  return aus;
}

}  // namespace

std::optional<std::string> MimeNachrichtErstellen(const Mailnachricht& nachricht) {
  if (!IstEinfacheMailAdresse(nachricht.Absender) ||
      !IstEinfacheMailAdresse(nachricht.Empfaenger) || !IstEinfacheMailAdresse(nachricht.Kennung))
    return std::nullopt;

  std::string aus;
  aus += "From: " + nachricht.Absender + "\r\n";
  aus += "To: " + nachricht.Empfaenger + "\r\n";
  aus += "Subject: " + KodierterBetreff(nachricht.Betreff) + "\r\n";
  aus += "Date: " + Datumstext(nachricht.Datum) + "\r\n";
  aus += "Message-ID: <" + nachricht.Kennung + ">\r\n";
  aus += "MIME-Version: 1.0\r\n";
  aus += "X-Mailer: " + std::string(kXMailer) + "\r\n";
  aus += "Content-Type: multipart/mixed; boundary=\"" + std::string(kGrenzeGemischt) + "\"\r\n";
  aus += "\r\n";

  TeilAnfuegen(aus, kGrenzeGemischt,
               "Content-Type: multipart/alternative; boundary=\"" + std::string(kGrenzeAlternativ) +
                   "\"\r\n",
               Alternativteil(nachricht.Html));
  TeilAnfuegen(aus, kGrenzeGemischt,
               "Content-Type: application/octet-stream;\r\n " +
                   Parameter("name", nachricht.Anhangname) +
                   "\r\n"
                   "Content-Transfer-Encoding: base64\r\n"
                   "Content-Disposition: attachment;\r\n " +
                   Parameter("filename", nachricht.Anhangname) + "\r\n",
               Base64(nachricht.Anhang, true));
  AbschlussAnfuegen(aus, kGrenzeGemischt);
  return aus;
}

std::string NeueNachrichtenkennung(std::string_view absender,
                                   std::chrono::system_clock::time_point jetzt) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::random_device zufall;
  std::string kennung;
  for (int i = 0; i < 8; ++i) {
    const auto wert = static_cast<std::uint32_t>(zufall());
    for (int k = 0; k < 4; ++k)
      kennung += kHex[(wert >> (4 * k)) & 0xF];
  }
  const auto millisekunden =
      std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count();
  kennung += "." + std::to_string(millisekunden);
  const std::size_t at = absender.find('@');
  const std::string_view domain =
      at == std::string_view::npos ? std::string_view("localhost") : absender.substr(at + 1);
  return kennung + "@" + std::string(domain);
}

}  // namespace ziru
