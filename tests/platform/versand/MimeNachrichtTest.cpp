// MimeNachricht: the headers, the encoded subject and file name, and the parts of the message.
#include "platform/versand/MimeNachricht.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/versand/Maildekodierung.h"
#include "platform/versand/Textkodierung.h"
#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

using namespace std::chrono;

using test::Base64Dekodiert;
using test::Base64KoerperDekodiert;
using test::Prozentdekodiert;

Mailnachricht Beispiel() {
  Mailnachricht n;
  n.Absender = "laufbahn@schule.example";
  n.Empfaenger = "beratung@schule.example";
  n.Betreff = "Laufbahn von Müller, Jörg";
  n.Html = "Herzlicher Gru&szlig; von Joerg Mueller";
  n.Anhangname = "ZIRUZurad Mueller,Joerg.tvw";
  n.Anhang = std::string("\0\x01\xFF\r\n.\r\nTVW", 11);
  n.Datum = sys_days{year{2024} / 3 / 5} + hours{14} + minutes{3} + seconds{9};
  n.Kennung = "0a1b.1709647389000@schule.example";
  return n;
}

std::string Erstellt(const Mailnachricht& n) {
  std::optional<std::string> text = MimeNachrichtErstellen(n);
  EXPECT_TRUE(text.has_value());
  return text.value_or("");
}

// The header block with folded lines joined, as name and value.
std::vector<std::pair<std::string, std::string>> Kopfzeilen(const std::string& nachricht) {
  const std::string kopf = nachricht.substr(0, nachricht.find("\r\n\r\n") + 2);
  std::vector<std::pair<std::string, std::string>> zeilen;
  std::size_t anfang = 0;
  while (anfang < kopf.size()) {
    const std::size_t ende = kopf.find("\r\n", anfang);
    const std::string zeile = kopf.substr(anfang, ende - anfang);
    if (zeile.starts_with(" ")) {
      zeilen.back().second += "\r\n" + zeile;
    } else {
      const std::size_t doppelpunkt = zeile.find(": ");
      zeilen.emplace_back(zeile.substr(0, doppelpunkt), zeile.substr(doppelpunkt + 2));
    }
    anfang = ende + 2;
  }
  return zeilen;
}

std::string Kopfwert(const std::string& nachricht, const std::string& name) {
  for (const auto& [n, wert] : Kopfzeilen(nachricht))
    if (n == name) return wert;
  return "";
}

// Decodes "=?UTF-8?B?...?=" words and checks that each one holds whole UTF-8 characters.
std::string BetreffDekodiert(const std::string& wert) {
  static const std::regex kWort(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)");
  std::string text;
  std::size_t anfang = 0;
  while (anfang < wert.size()) {
    std::size_t ende = wert.find("\r\n ", anfang);
    if (ende == std::string::npos) ende = wert.size();
    const std::string wort = wert.substr(anfang, ende - anfang);
    std::smatch treffer;
    EXPECT_TRUE(std::regex_match(wort, treffer, kWort)) << wort;
    EXPECT_LE(wort.size(), 75u) << wort;
    const std::optional<std::string> teil = Base64Dekodiert(treffer[1].str());
    EXPECT_TRUE(teil && Texthilfen::GueltigesUTF8(*teil)) << wort;
    text += teil.value_or("");
    anfang = ende + 3;
  }
  return text;
}

const Mailnachricht kFeindlich = [] {
  Mailnachricht n = Beispiel();
  n.Betreff = "Laufbahn von Evil\r\nBcc: opfer@example.org\r\n\r\n<b>x</b>, " +
              std::string(30, 'x') + "äöüß😀" + std::string(50, 'y') + "\n.\r\n";
  n.Anhangname = "ZIRUZurad \xF8\xF8\xF8\xF8\xF8\xF8\"\r\nContent-Type: text/html\r\n.tvw";
  return n;
}();

TEST(MimeNachrichtTest, HeadersAreTheProgramsOwnAndNoOthers) {
  const std::string text = Erstellt(kFeindlich);
  std::vector<std::string> namen;
  for (const auto& [name, wert] : Kopfzeilen(text))
    namen.push_back(name);
  EXPECT_EQ(namen, (std::vector<std::string>{"From", "To", "Subject", "Date", "Message-ID",
                                             "MIME-Version", "X-Mailer", "Content-Type"}));
  EXPECT_EQ(Kopfwert(text, "From"), "laufbahn@schule.example");
  EXPECT_EQ(Kopfwert(text, "To"), "beratung@schule.example");
  EXPECT_EQ(Kopfwert(text, "Date"), "Tue, 05 Mar 2024 14:03:09 +0000");
  EXPECT_EQ(Kopfwert(text, "Message-ID"), "<0a1b.1709647389000@schule.example>");
  EXPECT_EQ(Kopfwert(text, "MIME-Version"), "1.0");
  EXPECT_EQ(Kopfwert(text, "X-Mailer"), "TALVO SMTP");
}

// A week from Monday to Sunday across the turn of the year, each day at a different time of day,
// the first and last second of a day among them: the weekday is the one of the UTC date.
TEST(MimeNachrichtTest, DateNamesTheWeekdayOfEachDay) {
  struct Fall {
    sys_seconds Zeit;
    const char* Date;
  };
  for (const Fall& f : {
           Fall{sys_days{year{2026} / 12 / 28}, "Mon, 28 Dec 2026 00:00:00 +0000"},
           Fall{sys_days{year{2026} / 12 / 29} + hours{23} + minutes{59} + seconds{59},
                "Tue, 29 Dec 2026 23:59:59 +0000"},
           Fall{sys_days{year{2026} / 12 / 30} + hours{8} + minutes{15},
                "Wed, 30 Dec 2026 08:15:00 +0000"},
           Fall{sys_days{year{2026} / 12 / 31} + hours{12}, "Thu, 31 Dec 2026 12:00:00 +0000"},
           Fall{sys_days{year{2027} / 1 / 1} + seconds{1}, "Fri, 01 Jan 2027 00:00:01 +0000"},
           Fall{sys_days{year{2027} / 1 / 2} + hours{17} + minutes{30} + seconds{5},
                "Sat, 02 Jan 2027 17:30:05 +0000"},
           Fall{sys_days{year{2027} / 1 / 3} + hours{23} + minutes{59} + seconds{59},
                "Sun, 03 Jan 2027 23:59:59 +0000"},
       }) {
    Mailnachricht n = Beispiel();
    n.Datum = f.Zeit;
    EXPECT_EQ(Kopfwert(Erstellt(n), "Date"), f.Date);
  }
}

TEST(MimeNachrichtTest, EveryLineEndsWithCrLfAndStaysShort) {
  const std::string text = Erstellt(kFeindlich);
  ASSERT_TRUE(text.ends_with("\r\n"));
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find("\r\n", anfang);
    const std::string zeile = text.substr(anfang, ende - anfang);
    EXPECT_EQ(zeile.find_first_of("\r\n"), std::string::npos) << zeile;
    EXPECT_LE(zeile.size(), 78u) << zeile;
    anfang = ende + 2;
  }
}

TEST(MimeNachrichtTest, SubjectIsEncodedInWordsOfWholeCharacters) {
  EXPECT_EQ(BetreffDekodiert(Kopfwert(Erstellt(Beispiel()), "Subject")),
            "Laufbahn von Müller, Jörg");
  EXPECT_EQ(BetreffDekodiert(Kopfwert(Erstellt(kFeindlich), "Subject")),
            Textkodierung::OhneSteuerzeichen(kFeindlich.Betreff));
}

// The decoded body that follows `kopf` up to the line end before `ende`; fails the test when
// either is missing or the body is no Base64 body.
std::string Koerper(const std::string& text, const std::string& kopf, const std::string& ende) {
  const std::size_t teil = text.find(kopf);
  EXPECT_NE(teil, std::string::npos) << kopf;
  if (teil == std::string::npos) return "";
  const std::size_t anfang = teil + kopf.size();
  const std::size_t schluss = text.find("\r\n" + ende, anfang);
  EXPECT_NE(schluss, std::string::npos) << ende;
  if (schluss == std::string::npos) return "";
  const std::optional<std::string> koerper =
      Base64KoerperDekodiert(std::string_view(text).substr(anfang, schluss - anfang));
  EXPECT_TRUE(koerper.has_value()) << text.substr(anfang, schluss - anfang);
  return koerper.value_or("");
}

TEST(MimeNachrichtTest, PartsCarryEmptyTextHtmlAndTheFileBytes) {
  const std::string text = Erstellt(Beispiel());
  EXPECT_EQ(Koerper(text,
                    "--=_TALVO_alternativ\r\n"
                    "Content-Type: text/plain; charset=UTF-8\r\n"
                    "Content-Transfer-Encoding: 7bit\r\n"
                    "\r\n"
                    "\r\n"
                    "--=_TALVO_alternativ\r\n"
                    "Content-Type: text/html; charset=UTF-8\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "\r\n",
                    "--=_TALVO_alternativ--\r\n"),
            "Herzlicher Gru&szlig; von Joerg Mueller");
  EXPECT_EQ(Koerper(text,
                    "--=_TALVO_gemischt\r\n"
                    "Content-Type: application/octet-stream;\r\n"
                    " name=\"ZIRUZurad Mueller,Joerg.tvw\"\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "Content-Disposition: attachment;\r\n"
                    " filename=\"ZIRUZurad Mueller,Joerg.tvw\"\r\n"
                    "\r\n",
                    "--=_TALVO_gemischt--\r\n"),
            Beispiel().Anhang);
  EXPECT_TRUE(text.ends_with("--=_TALVO_gemischt--\r\n"));
}

// The RFC 2231 pieces of the attachment's file name, as they stand (percent-encoded), in order;
// fails the test when the numbering or the charset marker of the first piece is off.
std::vector<std::string> Dateinamenstuecke(const std::string& text) {
  const std::size_t anfang = text.find("Content-Disposition: attachment;");
  EXPECT_NE(anfang, std::string::npos);
  if (anfang == std::string::npos) return {};
  const std::string disposition = text.substr(anfang, text.find("\r\n\r\n", anfang) - anfang);
  static const std::regex kStueck(
      R"(filename\*(\d+)\*=(UTF-8'')?((?:[A-Za-z0-9._~-]|%[0-9A-F]{2})*))");
  std::vector<std::string> stuecke;
  for (auto it = std::sregex_iterator(disposition.begin(), disposition.end(), kStueck);
       it != std::sregex_iterator(); ++it) {
    EXPECT_EQ(std::stoul((*it)[1]), stuecke.size()) << disposition;
    EXPECT_EQ((*it)[2].matched, stuecke.empty()) << disposition;
    stuecke.push_back((*it)[3]);
  }
  return stuecke;
}

std::string Angehaengt(const std::string& name) {
  Mailnachricht n = Beispiel();
  n.Anhangname = name;
  return Erstellt(n);
}

// A file name that is not short plain ASCII goes into RFC 2231 pieces of percent-encoded UTF-8;
// no piece ends inside a "%XX", and the pieces put together give the whole name.
TEST(MimeNachrichtTest, FileNameOfAnyTextIsCarriedAsRfc2231Parameter) {
  for (const std::string& name :
       {std::string("ZIRUZurad Müller,Jörg.tvw"), "ZIRUZurad " + std::string(60, 'x') + ".tvw",
        std::string(40, 'x') + "äöüäöüäöüäöüäöü" + std::string(40, 'y'), kFeindlich.Anhangname}) {
    std::string zusammen;
    for (const std::string& stueck : Dateinamenstuecke(Angehaengt(name)))
      zusammen += stueck;
    EXPECT_EQ(zusammen, Textkodierung::Prozentkodiert(Textkodierung::OhneSteuerzeichen(name)));
  }
}

// Mail readers that decode the pieces one by one show a broken name when a piece ends inside a
// character. A two-, three- and four-byte character at every place across the end of the first
// piece (50 encoded characters): each piece is whole UTF-8, no piece is longer than 50, each but
// the last is at least 39 (50 less the 11 that a four-byte character may leave free).
TEST(MimeNachrichtTest, FileNamePiecesEndBetweenCharacters) {
  struct Fall {
    const char* Zeichen;
    std::size_t Passend;  // the ASCII prefix after which its encoding ends at the 50 exactly
  };
  for (const Fall& f : {Fall{"ü", 44}, Fall{"€", 41}, Fall{"😀", 38}}) {
    for (std::size_t vorn = f.Passend; vorn <= 50; ++vorn) {
      const std::string name = std::string(vorn, 'x') + f.Zeichen + std::string(60, 'y');
      SCOPED_TRACE(name);
      const std::vector<std::string> stuecke = Dateinamenstuecke(Angehaengt(name));
      ASSERT_GE(stuecke.size(), 2u);
      std::string zusammen;
      for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const std::optional<std::string> dekodiert = Prozentdekodiert(stuecke[i]);
        ASSERT_TRUE(dekodiert.has_value()) << stuecke[i];
        const std::string& teil = *dekodiert;
        EXPECT_TRUE(Texthilfen::GueltigesUTF8(teil)) << stuecke[i];
        EXPECT_LE(stuecke[i].size(), 50u) << stuecke[i];
        if (i + 1 < stuecke.size()) {
          EXPECT_GE(stuecke[i].size(), 39u) << stuecke[i];
        }
        zusammen += teil;
      }
      EXPECT_EQ(zusammen, name);
    }
  }
  // The euro sign where the old cut fell inside it: it moves whole into the second piece.
  EXPECT_EQ(Dateinamenstuecke(Angehaengt(std::string(45, 'x') + "€" + std::string(10, 'y'))),
            (std::vector<std::string>{std::string(45, 'x'), "%E2%82%AC" + std::string(10, 'y')}));
}

TEST(MimeNachrichtTest, NoMessageForAnAddressThatIsNotPlain) {
  for (auto aendern : {+[](Mailnachricht& n) { n.Absender += "\r\nBcc: opfer@example.org"; },
                       +[](Mailnachricht& n) { n.Empfaenger = ""; },
                       +[](Mailnachricht& n) { n.Empfaenger += ", opfer@example.org"; },
                       +[](Mailnachricht& n) { n.Kennung = "x>\r\nBcc: y@z"; }}) {
    Mailnachricht n = Beispiel();
    aendern(n);
    EXPECT_FALSE(MimeNachrichtErstellen(n).has_value());
  }
}

TEST(MimeNachrichtTest, MessageIdsAreUniqueInTheSendersDomain) {
  const auto jetzt = system_clock::now();
  const std::string a = NeueNachrichtenkennung("laufbahn@schule.example", jetzt);
  const std::string b = NeueNachrichtenkennung("laufbahn@schule.example", jetzt);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.ends_with("@schule.example")) << a;
  Mailnachricht n = Beispiel();
  n.Kennung = a;
  EXPECT_TRUE(MimeNachrichtErstellen(n).has_value()) << a;
}

}  // namespace
}  // namespace ziru
