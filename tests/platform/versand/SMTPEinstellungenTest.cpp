// SMTPEinstellungen: reading the settings file, and what it refuses.
#include "platform/versand/SMTPEinstellungen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "Testordner.h"
#include "Testzertifikat.h"

namespace ziru {
namespace {

using std::filesystem::perms;
using namespace std::string_literals;

constexpr perms kNurBesitzer = perms::owner_read | perms::owner_write;

class SMTPEinstellungenTest : public ::testing::Test {
 protected:
  std::filesystem::path Schreiben(const std::string& inhalt, perms rechte = kNurBesitzer) {
    const auto datei = ordner_.Pfad() / "smtp.ini";
    std::ofstream(datei, std::ios::binary) << inhalt;
    std::filesystem::permissions(datei, rechte);
    return datei;
  }

  test::Testordner ordner_;
};

constexpr const char* kVollstaendig =
    "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\nSMTPPasswort=geheim\n";

TEST_F(SMTPEinstellungenTest, ReadsTheCommonIniForm) {
  const auto zertifikat = ordner_.Pfad() / "ca.pem";
  std::ofstream(zertifikat) << test::kTestzertifikat;
  const auto datei = Schreiben(
      "; Zugang der Beratung\r\n"
      "[General]\r\n"
      "  SMTPServer = mail.schule.example  \r\n"
      "SMTPKonto=laufbahn@schule.example\r\n"
      "# das Passwort darf =, # und ; enthalten\r\n"
      "SMTPPasswort=\" ge=heim #1;x \"\r\n"
      "SMTPZertifikat=" +
      zertifikat.string() +
      "\r\n"
      "Unbekannt=wird übergangen\r\n"
      "Zeile ohne Gleichheitszeichen\r\n");
  const SMTPZugang zugang = SMTPZugangLesen(datei);
  ASSERT_EQ(zugang.Stand, Zugangsstand::Eingerichtet);
  EXPECT_EQ(zugang.Einstellungen.Server, "mail.schule.example");
  EXPECT_EQ(zugang.Einstellungen.Konto, "laufbahn@schule.example");
  EXPECT_EQ(zugang.Einstellungen.Passwort, " ge=heim #1;x ");
  EXPECT_EQ(zugang.Einstellungen.Zertifikat, zertifikat.string());
  EXPECT_EQ(SMTPZugangWarnung(zugang), "");
}

TEST_F(SMTPEinstellungenTest, RelativeCertificateLiesBesideTheSettings) {
  std::ofstream(ordner_.Pfad() / "schule-ca.pem") << test::kTestzertifikat;
  const auto datei = Schreiben(std::string(kVollstaendig) + "SMTPZertifikat=schule-ca.pem\n");
  EXPECT_EQ(SMTPZugangLesen(datei).Einstellungen.Zertifikat,
            (ordner_.Pfad() / "schule-ca.pem").string());
}

// Only a file that is not there at all means that no account is set up.
TEST_F(SMTPEinstellungenTest, MissingFileIsNotConfigured) {
  const SMTPZugang zugang = SMTPZugangLesen(ordner_.Pfad() / "smtp.ini");
  EXPECT_EQ(zugang.Stand, Zugangsstand::Fehlt);
  EXPECT_FALSE(zugang.Eingerichtet());
  EXPECT_EQ(SMTPZugangWarnung(zugang), "Für den Mailversand ist kein Mailkonto eingerichtet.");
}

constexpr const char* kNichtLesbar =
    "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: ";

// A file that is there but no plain file, or a link that leads nowhere, is named as one that
// cannot be read, not as a missing account.
TEST_F(SMTPEinstellungenTest, FileThatIsNoPlainFileCannotBeRead) {
  const auto datei = ordner_.Pfad() / "smtp.ini";
  std::filesystem::create_directory(datei);
  EXPECT_EQ(SMTPZugangWarnung(SMTPZugangLesen(datei)), kNichtLesbar + datei.string());

  std::filesystem::remove(datei);
  std::filesystem::create_symlink(ordner_.Pfad() / "fehlt.ini", datei);
  EXPECT_EQ(SMTPZugangWarnung(SMTPZugangLesen(datei)), kNichtLesbar + datei.string());
}

TEST_F(SMTPEinstellungenTest, FileWithoutReadPermissionCannotBeRead) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "Als root liest man auch eine Datei ohne Leserechte; ein Ordner und eine zu "
                    "große Datei zeigen dieselbe Warnung.";
  const auto datei = Schreiben(kVollstaendig, perms::none);
  EXPECT_EQ(SMTPZugangWarnung(SMTPZugangLesen(datei)), kNichtLesbar + datei.string());
}

// A warning names the file by the path it was looked up under: made absolute, a link's own path
// rather than its target's.
TEST_F(SMTPEinstellungenTest, NamesTheFileAsLookedUp) {
  const auto echt = Schreiben(kVollstaendig, kNurBesitzer | perms::others_read);
  const auto verweis = ordner_.Pfad() / "verweis.ini";
  std::filesystem::create_symlink(echt, verweis);
  const auto vorher = std::filesystem::current_path();
  std::filesystem::current_path(ordner_.Pfad());
  const SMTPZugang relativ = SMTPZugangLesen("smtp.ini");
  const SMTPZugang ueberVerweis = SMTPZugangLesen("verweis.ini");
  std::filesystem::current_path(vorher);
  EXPECT_EQ(relativ.Stand, Zugangsstand::ZuOffen);
  EXPECT_EQ(relativ.Datei, ordner_.Pfad() / "smtp.ini");
  EXPECT_EQ(ueberVerweis.Stand, Zugangsstand::ZuOffen);
  EXPECT_EQ(ueberVerweis.Datei, ordner_.Pfad() / "verweis.ini");
}

struct Rechtefall {
  const char* name;
  perms rechte;
  Zugangsstand erwartet;
};

void PrintTo(const Rechtefall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class SMTPEinstellungenRechteTest : public SMTPEinstellungenTest,
                                    public ::testing::WithParamInterface<Rechtefall> {};

// The file holds a password: one that group or others may read, or write to send the password
// elsewhere, is not used at all, and its values are not handed out.
TEST_P(SMTPEinstellungenRechteTest, OnlyTheOwnerMayReadOrWrite) {
  const SMTPZugang zugang = SMTPZugangLesen(Schreiben(kVollstaendig, GetParam().rechte));
  EXPECT_EQ(zugang.Stand, GetParam().erwartet);
  if (!zugang.Eingerichtet()) {
    EXPECT_TRUE(zugang.Einstellungen.Passwort.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SMTPEinstellungenRechteTest,
    ::testing::Values(
        Rechtefall{"Owner", kNurBesitzer, Zugangsstand::Eingerichtet},
        Rechtefall{"OwnerReadOnly", perms::owner_read, Zugangsstand::Eingerichtet},
        Rechtefall{"GroupRead", kNurBesitzer | perms::group_read, Zugangsstand::ZuOffen},
        Rechtefall{"OthersRead", kNurBesitzer | perms::others_read, Zugangsstand::ZuOffen},
        Rechtefall{"GroupWrite", kNurBesitzer | perms::group_write, Zugangsstand::ZuOffen},
        Rechtefall{"OthersWrite", kNurBesitzer | perms::others_write, Zugangsstand::ZuOffen},
        Rechtefall{"CommonDefault0644", kNurBesitzer | perms::group_read | perms::others_read,
                   Zugangsstand::ZuOffen}),
    [](const auto& info) { return std::string(info.param.name); });

struct Inhaltsfall {
  const char* name;
  std::string inhalt;
  // Followed by the file's full path; empty when the account is set up.
  std::string warnung;
  // What "schule-ca.pem" beside the settings file holds; no such file when none.
  std::optional<std::string> zertifikat = std::nullopt;
};

void PrintTo(const Inhaltsfall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class SMTPEinstellungenInhaltTest : public SMTPEinstellungenTest,
                                    public ::testing::WithParamInterface<Inhaltsfall> {};

// Every password that a row's file gives, as it stands there.
std::vector<std::string> Passwoerter(std::string_view inhalt) {
  std::vector<std::string> passwoerter;
  constexpr std::string_view kSchluessel = "SMTPPasswort=";
  for (std::size_t i = inhalt.find(kSchluessel); i != std::string_view::npos;
       i = inhalt.find(kSchluessel, i + 1)) {
    const std::size_t anfang = i + kSchluessel.size();
    passwoerter.emplace_back(inhalt.substr(anfang, inhalt.find('\n', anfang) - anfang));
  }
  return passwoerter;
}

TEST_P(SMTPEinstellungenInhaltTest, Warnung) {
  if (GetParam().zertifikat)
    std::ofstream(ordner_.Pfad() / "schule-ca.pem", std::ios::binary) << *GetParam().zertifikat;
  const auto datei = Schreiben(GetParam().inhalt);
  const SMTPZugang zugang = SMTPZugangLesen(datei);
  const std::string warnung = SMTPZugangWarnung(zugang);
  if (GetParam().warnung.empty()) {
    EXPECT_EQ(zugang.Stand, Zugangsstand::Eingerichtet);
    EXPECT_EQ(warnung, "");
  } else {
    EXPECT_FALSE(zugang.Eingerichtet());
    EXPECT_EQ(warnung, GetParam().warnung + datei.string());
    EXPECT_TRUE(zugang.Einstellungen.Passwort.empty());
  }
  // The password never shows, not even a piece of it or with its control characters dropped.
  for (const std::string& passwort : Passwoerter(GetParam().inhalt))
    for (std::size_t i = 0; i + 4 <= passwort.size(); ++i)
      EXPECT_EQ(warnung.find(passwort.substr(i, 4)), std::string::npos) << passwort;
}

const std::string kKontoUndPasswort = "SMTPKonto=laufbahn@schule.example\nSMTPPasswort=geheim\n";
const std::string kServerUndPasswort = "SMTPServer=mail.schule.example\nSMTPPasswort=geheim\n";
const std::string kServerUndKonto =
    "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\n";

const std::string kEingerichtet;
const std::string kServerFehlt =
    "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPServer fehlt: ";
const std::string kKontoFehlt =
    "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPKonto fehlt: ";
const std::string kPasswortFehlt =
    "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPPasswort fehlt: ";
const std::string kServerUngueltig =
    "Das Mailkonto wird nicht benutzt, weil SMTPServer in seiner Datei ungültig ist: ";
const std::string kKontoUngueltig =
    "Das Mailkonto wird nicht benutzt, weil SMTPKonto in seiner Datei ungültig ist: ";
const std::string kPasswortUngueltig =
    "Das Mailkonto wird nicht benutzt, weil SMTPPasswort in seiner Datei ungültig ist: ";
const std::string kZertifikatUngueltig =
    "Das Mailkonto wird nicht benutzt, weil SMTPZertifikat in seiner Datei ungültig ist: ";

const std::string kMitZertifikat = std::string(kVollstaendig) + "SMTPZertifikat=schule-ca.pem\n";
const std::string kGutesZertifikat(test::kTestzertifikat);

// The good certificate without its third line: the block is whole, its contents are not.
std::string BeschaedigtesZertifikat() {
  std::string zertifikat = kGutesZertifikat;
  const std::size_t zweite = zertifikat.find('\n', zertifikat.find('\n') + 1) + 1;
  return zertifikat.erase(zweite, zertifikat.find('\n', zweite) + 1 - zweite);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SMTPEinstellungenInhaltTest,
    ::testing::Values(
        Inhaltsfall{"CertificateIsOptional", kVollstaendig, kEingerichtet},
        // The first missing setting is named, in the order server, account, password.
        Inhaltsfall{"EmptyFile", "", kServerFehlt},
        Inhaltsfall{"NoServer", kKontoUndPasswort, kServerFehlt},
        Inhaltsfall{"NoAccount", kServerUndPasswort, kKontoFehlt},
        Inhaltsfall{"NoPassword", kServerUndKonto, kPasswortFehlt},
        Inhaltsfall{"OnlyTheServer", "SMTPServer=mail.schule.example\n", kKontoFehlt},
        Inhaltsfall{"EmptyPassword", kServerUndKonto + "SMTPPasswort=\n", kPasswortFehlt},
        // One pair of double quotes around a value is dropped: what they enclose is the value.
        Inhaltsfall{"PasswordOfTwoQuotes", kServerUndKonto + "SMTPPasswort=\"\"\n", kPasswortFehlt},
        // Of two lines of one setting the later holds, whichever of them is refused.
        Inhaltsfall{"LaterServerMendsTheFirst", "SMTPServer=mail.example:25\n"s + kVollstaendig,
                    kEingerichtet},
        Inhaltsfall{"LaterServerSpoilsTheFirst", kVollstaendig + "SMTPServer=mail.example:25\n"s,
                    kServerUngueltig},
        Inhaltsfall{"LaterEmptyPasswordCounts", kVollstaendig + "SMTPPasswort=\n"s, kPasswortFehlt},
        // Some editors put a byte-order mark before UTF-8 text; only there is it no part of a key.
        Inhaltsfall{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBF"s + kVollstaendig, kEingerichtet},
        Inhaltsfall{"ByteOrderMarkBeforeALaterLine",
                    "SMTPServer=mail.schule.example\n\xEF\xBB\xBF" + kKontoUndPasswort,
                    kKontoFehlt},
        Inhaltsfall{"KeysAreCaseSensitive", "smtpserver=mail.schule.example\n" + kKontoUndPasswort,
                    kServerFehlt},
        // A missing setting is named before a refused value.
        Inhaltsfall{"MissingBeforeRefused",
                    "SMTPServer=smtp.schule.example:465\nSMTPKonto=laufbahn@schule.example\n",
                    kPasswortFehlt},
        // Values that would change the URL the password is sent to.
        Inhaltsfall{"ServerWithPath", "SMTPServer=mail.example/x\n" + kKontoUndPasswort,
                    kServerUngueltig},
        Inhaltsfall{"ServerWithUser", "SMTPServer=ich@mail.example\n" + kKontoUndPasswort,
                    kServerUngueltig},
        Inhaltsfall{"ServerWithPort", "SMTPServer=smtp.schule.example:465\n" + kKontoUndPasswort,
                    kServerUngueltig},
        // The account is the sender address as well: one plain address.
        Inhaltsfall{"AccountWithoutAt", kServerUndPasswort + "SMTPKonto=laufbahn\n",
                    kKontoUngueltig},
        Inhaltsfall{"AccountWithDisplayName",
                    kServerUndPasswort + "SMTPKonto=Beratung <laufbahn@schule.example>\n",
                    kKontoUngueltig},
        Inhaltsfall{"AccountWithCarriageReturn",
                    kServerUndPasswort + "SMTPKonto=laufbahn@schule.example\rBcc: x@y\n",
                    kKontoUngueltig},
        // The first refused value is named, in the order server, account, password.
        Inhaltsfall{"AllRefusedNamesTheServer",
                    "SMTPServer=mail.example:25\nSMTPKonto=laufbahn\nSMTPPasswort=ge\theim\n",
                    kServerUngueltig},
        Inhaltsfall{"AccountAndPasswordRefusedNamesTheAccount",
                    "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn\nSMTPPasswort=ge\theim\n",
                    kKontoUngueltig},
        Inhaltsfall{"PasswordWithControlCharacter", kServerUndKonto + "SMTPPasswort=ge\theim\n",
                    kPasswortUngueltig},
        Inhaltsfall{"PasswordWithDel", kServerUndKonto + "SMTPPasswort=ge\x7Fheim\n",
                    kPasswortUngueltig},
        // The C1 controls U+0080 to U+009F (U+0085 is a line break); U+00A0 and the bytes of
        // other characters, such as the 0x82 inside "€", stay, and so does a password that is
        // not UTF-8 at all.
        Inhaltsfall{"PasswordWithU0080", kServerUndKonto + "SMTPPasswort=ge\xC2\x80heim\n",
                    kPasswortUngueltig},
        Inhaltsfall{"PasswordWithU009F", kServerUndKonto + "SMTPPasswort=ge\xC2\x9Fheim\n",
                    kPasswortUngueltig},
        // A C1 control behind other characters of the Latin-1 range (their UTF-8 forms start
        // with C2 or C3 as well), and as the value's last character.
        Inhaltsfall{"PasswordWithNoBreakSpaceThenU0085",
                    kServerUndKonto + "SMTPPasswort=ge\xC2\xA0he\xC2\x85im\n", kPasswortUngueltig},
        Inhaltsfall{"PasswordWithSectionSignThenU0080",
                    kServerUndKonto + "SMTPPasswort=\xC2\xA7"
                                      "1ge\xC2\x80heim\n",
                    kPasswortUngueltig},
        Inhaltsfall{"PasswordWithUmlautThenU009FAtTheEnd",
                    kServerUndKonto + "SMTPPasswort=Gr\xC3\xBC\xC3\x9F"
                                      "e\xC2\x9F\n",
                    kPasswortUngueltig},
        Inhaltsfall{"CertificateWithUmlautThenNextLine",
                    std::string(kVollstaendig) + "SMTPZertifikat=sch\xC3\xBCler\xC2\x85.pem\n",
                    kZertifikatUngueltig},
        Inhaltsfall{"CertificateWithNextLine",
                    std::string(kVollstaendig) + "SMTPZertifikat=ca\xC2\x85.pem\n",
                    kZertifikatUngueltig},
        // A certificate file that cannot be read would fail every send, and later.
        Inhaltsfall{"CertificateThatIsNotThere",
                    std::string(kVollstaendig) + "SMTPZertifikat=schule-ca.pem\n",
                    kZertifikatUngueltig},
        Inhaltsfall{"CertificateThatIsAFolder", std::string(kVollstaendig) + "SMTPZertifikat=.\n",
                    kZertifikatUngueltig},
        // A file from which the TLS library loads no certificate fails every send as well, and
        // no second try mends it.
        Inhaltsfall{"CertificateGood", kMitZertifikat, kEingerichtet, kGutesZertifikat},
        Inhaltsfall{"CertificateAmidText", kMitZertifikat, kEingerichtet,
                    "Schul-CA, gültig bis 2126\n" + kGutesZertifikat + "\n# Ende\n"},
        Inhaltsfall{"CertificateFileEmpty", kMitZertifikat, kZertifikatUngueltig, ""},
        Inhaltsfall{"CertificateFileOfText", kMitZertifikat, kZertifikatUngueltig,
                    "kein Zertifikat\n"},
        Inhaltsfall{"CertificateBlockWithoutEnd", kMitZertifikat, kZertifikatUngueltig,
                    "-----BEGIN CERTIFICATE-----\n"},
        Inhaltsfall{"CertificateBlockDamaged", kMitZertifikat, kZertifikatUngueltig,
                    BeschaedigtesZertifikat()},
        // The library refuses the whole file for one damaged block, the good one before it too.
        Inhaltsfall{"CertificateGoodThenDamaged", kMitZertifikat, kZertifikatUngueltig,
                    kGutesZertifikat + BeschaedigtesZertifikat()},
        // A revocation list loads, but trusts nothing.
        Inhaltsfall{"CertificateFileOfARevocationListOnly", kMitZertifikat, kZertifikatUngueltig,
                    std::string(test::kTestsperrliste)},
        Inhaltsfall{"PasswordWithU00A0AndEuro",
                    kServerUndKonto + "SMTPPasswort=ge\xC2\xA0he\xE2\x82\xACim\n", kEingerichtet},
        Inhaltsfall{"PasswordWithU00A0AtTheEnd", kServerUndKonto + "SMTPPasswort=geheim\xC2\xA0\n",
                    kEingerichtet},
        Inhaltsfall{"PasswordWithSectionSignAndUmlaut",
                    kServerUndKonto + "SMTPPasswort=\xC2\xA7"
                                      "1Gr\xC3\xBC\xC3\x9F"
                                      "e\n",
                    kEingerichtet},
        Inhaltsfall{"PasswordInLatin1",
                    kServerUndKonto + "SMTPPasswort=Gr\xFC\xDF"
                                      "e\n",
                    kEingerichtet},
        Inhaltsfall{"Oversized", kVollstaendig + std::string(kEinstellungsdateiMaxBytes, '#'),
                    kNichtLesbar}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
