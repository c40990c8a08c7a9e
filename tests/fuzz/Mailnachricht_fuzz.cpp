// Fuzz target: no subject, file name or recipient can add or change a header of the mail, and
// no address or subject can add a field to the mailto link. The mail is decoded as a mail reader
// would, with decoders of the tests' own (Maildekodierung.h) and of this file: the attachment and
// the HTML part give back their bytes, the subject and the file name the text less its control
// characters, each encoded word and each file-name piece whole UTF-8 on its own; and a mail between
// plain addresses is never refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/versand/Maildekodierung.h"
#include "platform/versand/Mailto.h"
#include "platform/versand/MimeNachricht.h"

namespace {

using ziru::test::Base64Dekodiert;
using ziru::test::Base64KoerperDekodiert;
using ziru::test::Prozentdekodiert;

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

// --- Addresses ---

bool IstBuchstabeZifferOder(char c, std::string_view auch) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         auch.find(c) != std::string_view::npos;
}

// Surely one plain address: letters, digits, ".", "-" and "_" on both sides of the one "@",
// within the 254 characters that SMTP carries. The builder must take every such address.
bool SicherEinfacheAdresse(std::string_view adresse) {
  const std::size_t at = adresse.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == adresse.size() || adresse.size() > 254)
    return false;
  for (std::size_t i = 0; i < adresse.size(); ++i)
    if (i != at && !IstBuchstabeZifferOder(adresse[i], "._-")) return false;
  return true;
}

// What no address in a mail may hold, whatever else the builder refuses: a second "@", white
// space, control characters and the characters of lists and display names.
bool KannAdresseSein(std::string_view adresse) {
  if (adresse.find('@') == std::string_view::npos || adresse.find('@') != adresse.rfind('@'))
    return false;
  for (char c : adresse) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ' || b >= 0x7F || std::string_view("<>,;").find(c) != std::string_view::npos)
      return false;
  }
  return true;
}

// --- UTF-8 ---

// The length of the valid UTF-8 character at `i`, 0 when none starts there: no overlong forms,
// no surrogates, nothing past U+10FFFF.
std::size_t Zeichenlaenge(std::string_view text, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const auto folge = [&](std::size_t k) { return i + k < text.size() && (b(k) & 0xC0) == 0x80; };
  const unsigned char b0 = b(0);
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) return folge(1) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (!folge(1) || !folge(2)) return 0;
    if (b0 == 0xE0 && b(1) < 0xA0) return 0;   // overlong
    if (b0 == 0xED && b(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (!folge(1) || !folge(2) || !folge(3)) return 0;
    if (b0 == 0xF0 && b(1) < 0x90) return 0;   // overlong
    if (b0 == 0xF4 && b(1) >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

bool IstUTF8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Zeichenlaenge(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// What a name or subject becomes in the mail: every byte that starts no valid character written
// as U+FFFD, then the control characters (U+0000 to U+001F, U+007F to U+009F) left out.
std::string OhneSteuerzeichen(std::string_view text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Zeichenlaenge(text, i);
    if (n == 0) {
      aus += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    const auto b0 = static_cast<unsigned char>(text[i]);
    const bool steuer = (n == 1 && (b0 < 0x20 || b0 == 0x7F)) ||
                        (n == 2 && b0 == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F);
    if (!steuer) aus += text.substr(i, n);
    i += n;
  }
  return aus;
}

// --- Encodings ---

// A decoder's result; a text it refused is a finding.
std::string Dekodiert(std::optional<std::string> text) {
  if (!text) std::abort();
  return std::move(*text);
}

// --- MIME structure ---

struct Teil {
  std::map<std::string, std::string> Kopf;  // header name -> value, folds unfolded
  std::string Koerper;
};

// "Name: value" lines, a line starting with a blank continuing the one before (RFC 5322
// unfolding: the CR LF goes, the blank stays).
std::map<std::string, std::string> KopfGelesen(std::string_view block) {
  std::map<std::string, std::string> kopf;
  std::string* letzter = nullptr;
  std::size_t anfang = 0;
  while (anfang < block.size()) {
    std::size_t ende = block.find("\r\n", anfang);
    if (ende == std::string_view::npos) ende = block.size();
    const std::string_view zeile = block.substr(anfang, ende - anfang);
    if (zeile.starts_with(" ")) {
      if (!letzter) std::abort();
      *letzter += zeile;
    } else {
      const std::size_t doppelpunkt = zeile.find(": ");
      if (doppelpunkt == std::string_view::npos) std::abort();
      auto [eintrag, neu] = kopf.emplace(std::string(zeile.substr(0, doppelpunkt)),
                                         std::string(zeile.substr(doppelpunkt + 2)));
      if (!neu) std::abort();  // a header twice
      letzter = &eintrag->second;
    }
    anfang = ende + 2;
  }
  return kopf;
}

Teil TeilGelesen(std::string_view text) {
  const std::size_t leer = text.find("\r\n\r\n");
  if (leer == std::string_view::npos) std::abort();
  return {KopfGelesen(text.substr(0, leer)), std::string(text.substr(leer + 4))};
}

// The parameters of a header value "type; a=b; c="d"": attribute -> value, quotes removed.
std::map<std::string, std::string> Parameter(std::string_view wert) {
  std::map<std::string, std::string> parameter;
  std::size_t i = wert.find(';');
  while (i != std::string_view::npos && i < wert.size()) {
    ++i;
    while (i < wert.size() && wert[i] == ' ')
      ++i;
    const std::size_t gleich = wert.find('=', i);
    if (gleich == std::string_view::npos) std::abort();
    const std::string name(wert.substr(i, gleich - i));
    std::string inhalt;
    i = gleich + 1;
    if (i < wert.size() && wert[i] == '"') {
      for (++i; i < wert.size() && wert[i] != '"'; ++i) {
        if (wert[i] == '\\') ++i;
        if (i < wert.size()) inhalt += wert[i];
      }
      if (i >= wert.size()) std::abort();  // an open quote
      ++i;
    } else {
      while (i < wert.size() && wert[i] != ';' && wert[i] != ' ')
        inhalt += wert[i++];
    }
    if (!parameter.emplace(name, inhalt).second) std::abort();
    while (i < wert.size() && wert[i] == ' ')
      ++i;
    if (i < wert.size() && wert[i] != ';') std::abort();
  }
  return parameter;
}

std::string Grenze(const std::map<std::string, std::string>& kopf) {
  const auto typ = kopf.find("Content-Type");
  if (typ == kopf.end()) std::abort();
  const auto parameter = Parameter(typ->second);
  const auto grenze = parameter.find("boundary");
  if (grenze == parameter.end() || grenze->second.empty()) std::abort();
  return grenze->second;
}

// The parts of a multipart body between "--" boundary lines; the CR LF before a boundary belongs
// to it. After the closing boundary comes nothing, or (`schlussZeile`) exactly one CR LF.
std::vector<Teil> Teile(std::string_view koerper, const std::string& grenze, bool schlussZeile) {
  const std::string trenner = "--" + grenze;
  if (!koerper.starts_with(trenner + "\r\n")) std::abort();
  std::vector<Teil> teile;
  std::size_t anfang = trenner.size() + 2;
  while (true) {
    const std::size_t ende = koerper.find("\r\n" + trenner, anfang);
    if (ende == std::string_view::npos) std::abort();
    teile.push_back(TeilGelesen(koerper.substr(anfang, ende - anfang)));
    const std::string_view rest = koerper.substr(ende + 2 + trenner.size());
    if (rest.starts_with("--")) {
      if (rest.substr(2) != (schlussZeile ? "\r\n" : "")) std::abort();
      return teile;
    }
    if (!rest.starts_with("\r\n")) std::abort();
    anfang = ende + 4 + trenner.size();
  }
}

std::string Kopfwert(const std::map<std::string, std::string>& kopf, const std::string& name) {
  const auto eintrag = kopf.find(name);
  if (eintrag == kopf.end()) std::abort();
  return eintrag->second;
}

// "=?UTF-8?B?" b64 "?=" words, one per line; each holds whole characters (RFC 2047).
std::string BetreffDekodiert(const std::string& wert) {
  constexpr std::string_view kAnfang = "=?UTF-8?B?";
  std::string text;
  std::size_t anfang = 0;
  while (anfang < wert.size()) {
    std::size_t ende = wert.find(' ', anfang);
    if (ende == std::string::npos) ende = wert.size();
    const std::string_view wort = std::string_view(wert).substr(anfang, ende - anfang);
    if (!wort.starts_with(kAnfang) || !wort.ends_with("?=") || wort.size() < kAnfang.size() + 2)
      std::abort();
    const std::string teil =
        Dekodiert(Base64Dekodiert(wort.substr(kAnfang.size(), wort.size() - kAnfang.size() - 2)));
    if (teil.empty() || !IstUTF8(teil)) std::abort();
    text += teil;
    anfang = ende + 1;
  }
  return text;
}

// The parameter `name` of a header value: either name="text" (printable ASCII, no quote or
// backslash) or the RFC 2231 pieces name*0*=UTF-8''..., name*1*=..., each decoded on its own, as
// many mail readers do, and each whole UTF-8 then.
std::string DateinameDekodiert(const std::string& wert, const std::string& name) {
  const auto parameter = Parameter(wert);
  if (const auto schlicht = parameter.find(name); schlicht != parameter.end()) {
    if (parameter.size() != 1) std::abort();
    for (char c : schlicht->second)
      if (c < ' ' || c > '~' || c == '"' || c == '\\') std::abort();
    return schlicht->second;
  }
  std::string text;
  std::size_t stuecke = 0;
  for (;; ++stuecke) {
    const auto stueck = parameter.find(name + "*" + std::to_string(stuecke) + "*");
    if (stueck == parameter.end()) break;
    std::string_view kodiert = stueck->second;
    if (stuecke == 0) {
      if (!kodiert.starts_with("UTF-8''")) std::abort();
      kodiert.remove_prefix(7);
    }
    const std::string teil = Dekodiert(Prozentdekodiert(kodiert));
    if (!IstUTF8(teil)) std::abort();
    text += teil;
  }
  if (stuecke == 0 || parameter.size() != stuecke) std::abort();  // no name, or stray pieces
  return text;
}

// The mail read back: subject, the HTML part, and the attachment's name (in both headers that
// carry it) and bytes, all as the input gave them.
void PruefeInhalt(const std::string& text, const ziru::Mailnachricht& n) {
  const Teil mail = TeilGelesen(text);
  if (BetreffDekodiert(Kopfwert(mail.Kopf, "Subject")) != OhneSteuerzeichen(n.Betreff))
    std::abort();

  const std::vector<Teil> gemischt = Teile(mail.Koerper, Grenze(mail.Kopf), true);
  if (gemischt.size() != 2) std::abort();
  const Teil& anhang = gemischt[1];
  if (Kopfwert(anhang.Kopf, "Content-Transfer-Encoding") != "base64" ||
      Dekodiert(Base64KoerperDekodiert(anhang.Koerper)) != n.Anhang)
    std::abort();
  const std::string name = OhneSteuerzeichen(n.Anhangname);
  if (DateinameDekodiert(Kopfwert(anhang.Kopf, "Content-Type"), "name") != name ||
      DateinameDekodiert(Kopfwert(anhang.Kopf, "Content-Disposition"), "filename") != name)
    std::abort();

  const std::vector<Teil> alternativ = Teile(gemischt[0].Koerper, Grenze(gemischt[0].Kopf), false);
  if (alternativ.size() != 2 || !alternativ[0].Koerper.empty()) std::abort();
  if (Kopfwert(alternativ[1].Kopf, "Content-Transfer-Encoding") != "base64" ||
      Dekodiert(Base64KoerperDekodiert(alternativ[1].Koerper)) != n.Html)
    std::abort();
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
  // A long name of umlauts, euro signs and a four-byte character: its RFC 2231 pieces must end
  // between characters. The body's bytes run through every Base64 padding.
  SaatSchreiben(ordner, "lange-umlaute",
                "Laufbahn von Öztürk-Müßig, Zoë 😀 €\0ZIRUZurad " + std::string(41, 'x') +
                    "€üÖ😀ß,Zoë€€€€€€€€€€€€€€€€.tvw\0beratung@schule.example\0\xFF\xFE\x00\x01"s);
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
  if (const auto text = ziru::MimeNachrichtErstellen(n)) {
    if (!KannAdresseSein(n.Empfaenger)) std::abort();
    PruefeNachricht(*text);
    PruefeInhalt(*text, n);
  } else if (SicherEinfacheAdresse(n.Empfaenger)) {
    std::abort();
  }
  if (const auto link = ziru::MailtoLink(felder[2], felder[0])) PruefeLink(*link);
  return 0;
}
