// Laufbahnmail: subject, greeting, the prepared order with its warnings, and the mailto link.
#include "platform/versand/Laufbahnmail.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace ziru {
namespace {

// The subject uses the first two fields as entered, and the greeting uses the last two, written
// out without umlauts, as the tests below expect.
const Schuelernamen kMuellerJoerg{"Müller", "Jörg", "Mueller", "Joerg"};
// Each field carries a CR LF header injection, HTML tags, or mailto query characters such as &, ?
// and =.
const Schuelernamen kFeindlich{"Evil\r\nBcc: opfer@example.org", "<b>Jörg</b>&body=x?cc=y",
                               "Evil\r\nBcc: opfer@example.org", "<b>Joerg</b>&body=x?cc=y"};
constexpr const char* kBeratung = "beratung@schule.example";

// The expected subjects show that CR and LF are removed while everything else stays. For example,
// "Evil\r\nBcc: ..." becomes "EvilBcc: ...".
TEST(LaufbahnmailTest, SubjectNamesTheFamilyFirstAsEntered) {
  EXPECT_EQ(LaufbahnBetreff(kMuellerJoerg), "Laufbahn von Müller, Jörg");
  EXPECT_EQ(LaufbahnBetreff(kFeindlich),
            "Laufbahn von EvilBcc: opfer@example.org, <b>Jörg</b>&body=x?cc=y");
}

// Here the greeting comes out HTML-escaped: ß becomes &szlig;, and <, > and & become entities,
// after CR and LF have been dropped.
TEST(LaufbahnmailTest, GreetingNamesTheFirstNameFirstWrittenOutAndEscaped) {
  EXPECT_EQ(LaufbahnGruss(kMuellerJoerg), "Herzlicher Gru&szlig; von Joerg Mueller");
  EXPECT_EQ(LaufbahnGruss(kFeindlich),
            "Herzlicher Gru&szlig; von &lt;b&gt;Joerg&lt;/b&gt;&amp;body=x?cc=y "
            "EvilBcc: opfer@example.org");
}

// Every character outside the plain set is percent-encoded as UTF-8, for example space as %20,
// comma as %2C and ü as %C3%BC.
TEST(LaufbahnmailTest, MailtoLinkIsPercentEncoded) {
  const Laufbahnlink link = LaufbahnMailtoLink(kMuellerJoerg, kBeratung);
  EXPECT_EQ(link.Link,
            "mailto:beratung@schule.example?subject=Laufbahn%20von%20M%C3%BCller%2C%20J%C3%B6rg");
  EXPECT_EQ(link.Warnung, "");
  // Nothing of a name can add a field to the link.
  EXPECT_EQ(LaufbahnMailtoLink(kFeindlich, kBeratung).Link,
            "mailto:beratung@schule.example?subject=Laufbahn%20von%20EvilBcc%3A%20opfer%40example."
            "org%2C%20%3Cb%3EJ%C3%B6rg%3C%2Fb%3E%26body%3Dx%3Fcc%3Dy");
  // The address is encoded as well, so "?body=z" turns into %3Fbody%3Dz inside the address and no
  // second query starts.
  EXPECT_EQ(LaufbahnMailtoLink(kMuellerJoerg, "x@y.example?body=z").Link,
            "mailto:x@y.example%3Fbody%3Dz?subject=Laufbahn%20von%20M%C3%BCller%2C%20J%C3%B6rg");
}

// An address that is not one plain address: no link, and the warning that the mail shows for it,
// naming the address less its control characters.
TEST(LaufbahnmailTest, MailtoWithoutOnePlainAddressWarns) {
  struct Fall {
    const char* adresse;
    const char* warnung;
  };
  // Each case expects no link. The warning appends the address with CR and LF removed, as the
  // third case shows, and with an empty address it ends right after the colon.
  for (const Fall& fall : {
           Fall{"x@y.example?cc=opfer@z",
                "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
                "x@y.example?cc=opfer@z"},
           Fall{"",
                "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "},
           Fall{"beratung@schule.example\r\n",
                "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
                "beratung@schule.example"},
       }) {
    const Laufbahnlink link = LaufbahnMailtoLink(kMuellerJoerg, fall.adresse);
    EXPECT_EQ(link.Link, std::nullopt) << fall.adresse;
    EXPECT_EQ(link.Warnung, fall.warnung);
  }
}

// The blank and the comma in this name test that the filename parameter keeps it intact inside
// quotes.
constexpr const char* kWahldateiname = "ZIRUZurad Mueller,Joerg.tvw";
constexpr const char* kWahldaten = "TVW-Inhalt";

class LaufbahnVersandTest : public ::testing::Test {
 protected:
  // An account whose settings are all filled except the last one. The server given here is the
  // value the prepared order must carry.
  static SMTPZugang Zugang(Zugangsstand stand = Zugangsstand::Eingerichtet) {
    return {stand, {"mail.schule.example", "laufbahn@schule.example", "geheim", ""}};
  }

  // Fixes the names and the choice file, so each test varies only the account, the address and the
  // file content.
  static Laufbahnversand Vorbereiten(const SMTPZugang& zugang, std::string_view adresse,
                                     std::string wahldaten = kWahldaten) {
    return LaufbahnVersandVorbereiten(zugang, kMuellerJoerg, adresse, kWahldateiname,
                                      std::move(wahldaten));
  }
};

TEST_F(LaufbahnVersandTest, PreparesTheOrderForTheOneRecipient) {
  const Laufbahnversand v = Vorbereiten(Zugang(), kBeratung);
  ASSERT_TRUE(v.Auftrag.has_value()) << v.Warnung;
  EXPECT_TRUE(v.Warnung.empty());
  EXPECT_EQ(v.Auftrag->Empfaenger, kBeratung);
  EXPECT_EQ(v.Auftrag->Einstellungen.Server, "mail.schule.example");
  EXPECT_TRUE(VersandauftragGueltig(*v.Auftrag));
  const std::string& text = v.Auftrag->Nachricht;
  // The headers must begin with From taken from the account and then To naming the single
  // recipient, each ending in CRLF.
  EXPECT_TRUE(text.starts_with("From: laufbahn@schule.example\r\nTo: beratung@schule.example\r\n"))
      << text;
  EXPECT_NE(text.find("Message-ID: <"), std::string::npos);
  EXPECT_NE(text.find("@schule.example>\r\n"), std::string::npos);
  EXPECT_NE(text.find(" filename=\"ZIRUZurad Mueller,Joerg.tvw\"\r\n"), std::string::npos);
  // "TVW-Inhalt" in Base64.
  EXPECT_NE(text.find("\r\n\r\nVFZXLUluaGFsdA==\r\n--"), std::string::npos) << text;
}

// An account that is not used sends nothing; the warning tells why and, for a file that is there,
// names it.
TEST_F(LaufbahnVersandTest, SettingsThatAreNotUsedSendNothing) {
  struct Fall {
    Zugangsstand stand;
    std::string_view einstellung;
    const char* warnung;
  };
  // Every state other than Eingerichtet is covered. The file path is appended to each warning
  // except the one for a missing account, and Unvollstaendig and Ungueltig also name the setting
  // given in `einstellung`.
  for (const Fall& fall : {
           Fall{Zugangsstand::Fehlt, {}, "Für den Mailversand ist kein Mailkonto eingerichtet."},
           Fall{Zugangsstand::Unlesbar,
                {},
                "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: "
                "/home/lena/.config/ZIRUZurad/smtp.ini"},
           Fall{Zugangsstand::ZuOffen,
                {},
                "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen "
                "oder ändern dürfen: /home/lena/.config/ZIRUZurad/smtp.ini"},
           Fall{Zugangsstand::Unvollstaendig, "SMTPKonto",
                "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPKonto fehlt: "
                "/home/lena/.config/ZIRUZurad/smtp.ini"},
           Fall{Zugangsstand::Ungueltig, "SMTPPasswort",
                "Das Mailkonto wird nicht benutzt, weil SMTPPasswort in seiner Datei ungültig ist: "
                "/home/lena/.config/ZIRUZurad/smtp.ini"},
       }) {
    SMTPZugang zugang = Zugang(fall.stand);
    zugang.Datei = "/home/lena/.config/ZIRUZurad/smtp.ini";
    zugang.Einstellung = fall.einstellung;
    const Laufbahnversand v = Vorbereiten(zugang, kBeratung);
    EXPECT_FALSE(v.Auftrag.has_value());
    EXPECT_EQ(v.Warnung, fall.warnung);
  }
}

// The teachers' address is the configuration file's: trying again cannot mend it, so the warning
// names it, less its control characters, and it comes before whatever the account lacks.
TEST_F(LaufbahnVersandTest, RecipientThatIsNotOnePlainAddressSendsNothing) {
  struct Fall {
    const char* adresse;
    const char* gezeigt;
  };
  for (const Fall& fall : {
           Fall{"", ""},
           Fall{"beratung@schule.example\r\nBcc: opfer@example.org",
                "beratung@schule.exampleBcc: opfer@example.org"},
           Fall{"beratung@schule.example, opfer@example.org",
                "beratung@schule.example, opfer@example.org"},
           Fall{"a@schule.example; b@schule.example", "a@schule.example; b@schule.example"},
           Fall{"Beratung <beratung@schule.example>", "Beratung <beratung@schule.example>"},
           Fall{"beratung", "beratung"},
       }) {
    // Running each bad address under both an usable and a missing account proves that the same
    // address warning wins either way.
    for (const Zugangsstand stand : {Zugangsstand::Eingerichtet, Zugangsstand::Fehlt}) {
      const Laufbahnversand v = Vorbereiten(Zugang(stand), fall.adresse);
      EXPECT_FALSE(v.Auftrag.has_value()) << fall.adresse;
      EXPECT_EQ(v.Warnung,
                std::string("Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                            "Beratungslehrer: ") +
                    fall.gezeigt);
    }
  }
}

// A choice file is a few kilobytes: one past the limit is no choice file and sends nothing, one at
// the limit goes out.
TEST_F(LaufbahnVersandTest, ChoiceFilePastTheLimitSendsNothing) {
  // One byte past kAnhangMaxBytes gets the generic warning that invites a retry, unlike the
  // configuration warnings. Exactly kAnhangMaxBytes still yields an order.
  const Laufbahnversand zuGross =
      Vorbereiten(Zugang(), kBeratung, std::string(kAnhangMaxBytes + 1, 'x'));
  EXPECT_FALSE(zuGross.Auftrag.has_value());
  EXPECT_EQ(zuGross.Warnung,
            "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!");

  const Laufbahnversand grenze =
      Vorbereiten(Zugang(), kBeratung, std::string(kAnhangMaxBytes, 'x'));
  EXPECT_TRUE(grenze.Auftrag.has_value()) << grenze.Warnung;
}

}  // namespace
}  // namespace ziru
