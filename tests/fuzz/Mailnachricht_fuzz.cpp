// Fuzz target: no subject, file name or recipient can add or change a header of the mail, and
// no address or subject can add a field to the mailto link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/versand/Mailto.h"
#include "platform/versand/MimeNachricht.h"

namespace {

// The longest line of the message: 78, as RFC 5322 recommends, but for the address lines, which
// cannot be folded and keep to its limit of 998.
constexpr std::size_t kZeileMax = 78;
constexpr std::size_t kAdresszeileMax = 998;

void SaatSchreiben(const std::string& ordner, const std::string& name, const std::string& bytes) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << bytes;
}

// Input := betreff NUL anhangname NUL empfaenger NUL html
std::vector<std::string> Felder(std::string_view daten) {
  std::vector<std::string> felder(4);
  std::size_t feld = 0;
  for (char c : daten) {
    if (c == '\0' && feld + 1 < felder.size()) {
      ++feld;
    } else {
      felder[feld] += c;
    }
  }
  return felder;
}

void PruefeNachricht(const std::string& text) {
  static const std::vector<std::string_view> kKopfnamen = {
      "From", "To", "Subject", "Date", "Message-ID", "MIME-Version", "X-Mailer", "Content-Type"};
  const std::size_t kopfende = text.find("\r\n\r\n");
  if (kopfende == std::string::npos) std::abort();
  std::size_t naechster = 0;
  bool imKopf = true;
  for (std::size_t anfang = 0; anfang < text.size();) {
    const std::size_t ende = text.find("\r\n", anfang);
    if (ende == std::string::npos) std::abort();  // the message ends with CR LF
    const std::string_view zeile = std::string_view(text).substr(anfang, ende - anfang);
    if (zeile.find_first_of("\r\n") != std::string_view::npos) std::abort();
    const bool adresszeile = zeile.starts_with("From: ") || zeile.starts_with("To: ");
    if (zeile.size() > (adresszeile ? kAdresszeileMax : kZeileMax)) std::abort();
    if (imKopf && anfang >= kopfende + 2) imKopf = false;
    if (imKopf && !zeile.starts_with(" ")) {
      if (naechster >= kKopfnamen.size()) std::abort();
      if (zeile.substr(0, zeile.find(':')) != kKopfnamen[naechster++]) std::abort();
    }
    anfang = ende + 2;
  }
  if (naechster != kKopfnamen.size()) std::abort();
}

void PruefeLink(const std::string& link) {
  if (!link.starts_with("mailto:")) std::abort();
  std::size_t fragezeichen = 0;
  for (char c : std::string_view(link).substr(7)) {
    const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') ||
                         std::string_view("-._~%@?=").find(c) != std::string_view::npos;
    if (!erlaubt) std::abort();
    if (c == '?') ++fragezeichen;
  }
  if (fragezeichen != 1 || link.find("?subject=") == std::string::npos) std::abort();
  if (link.find('=') != link.find("?subject=") + 8) std::abort();
}

}  // namespace

// With ZIRU_SAAT set, writes a few inputs into that folder as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  using namespace std::string_literals;
  SaatSchreiben(ordner, "mueller",
                "Laufbahn von Müller, Jörg\0ZIRUZurad Mueller,Joerg.tvw\0beratung@schule.example"
                "\0Herzlicher Gru&szlig; von Joerg Mueller"s);
  SaatSchreiben(ordner, "zeilenumbruch",
                "Evil\r\nBcc: x@y\0a\"\r\nX: y\0beratung@schule.example\r\nBcc: x@y\0<b>"s);
  // Once found: a file name of invalid bytes made a parameter line longer than 78 characters.
  SaatSchreiben(ordner, "lange-parameterzeile",
                "!aufba\0ZIRUZ\xF8\xF8\xF8\xF8\xF8\xF8ule.examplrg.tvw\0beratung@sc\0x"s);
  // Once found: an address of the longest allowed size makes a long To line, which is allowed.
  SaatSchreiben(ordner, "lange-adresse",
                "!a?ufb%a\0RUZ.tvw\0" + std::string(200, 'p') + "@schule.example\0x"s);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::vector<std::string> felder =
      Felder(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  ziru::Mailnachricht n;
  n.Absender = "laufbahn@schule.example";
  n.Betreff = felder[0];
  n.Anhangname = felder[1];
  n.Empfaenger = felder[2];
  n.Html = felder[3];
  n.Anhang = felder[3];
  n.Kennung = "1.2@schule.example";
  if (const auto text = ziru::MimeNachrichtErstellen(n)) PruefeNachricht(*text);
  if (const auto link = ziru::MailtoLink(felder[2], felder[0])) PruefeLink(*link);
  return 0;
}
