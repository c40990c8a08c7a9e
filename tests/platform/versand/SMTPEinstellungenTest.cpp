// SMTPEinstellungen: reading the settings file, and what it refuses.
#include "platform/versand/SMTPEinstellungen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Testordner.h"

namespace ziru {
namespace {

using std::filesystem::perms;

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
  const auto datei = Schreiben(
      "; Zugang der Beratung\r\n"
      "[General]\r\n"
      "  SMTPServer = mail.schule.example  \r\n"
      "SMTPKonto=laufbahn@schule.example\r\n"
      "# das Passwort darf =, # und ; enthalten\r\n"
      "SMTPPasswort=\" ge=heim #1;x \"\r\n"
      "SMTPZertifikat=/etc/schule/ca.pem\r\n"
      "Unbekannt=wird übergangen\r\n"
      "Zeile ohne Gleichheitszeichen\r\n");
  const SMTPZugang zugang = SMTPZugangLesen(datei);
  ASSERT_EQ(zugang.Stand, Zugangsstand::Eingerichtet);
  EXPECT_EQ(zugang.Einstellungen.Server, "mail.schule.example");
  EXPECT_EQ(zugang.Einstellungen.Konto, "laufbahn@schule.example");
  EXPECT_EQ(zugang.Einstellungen.Passwort, " ge=heim #1;x ");
  EXPECT_EQ(zugang.Einstellungen.Zertifikat, "/etc/schule/ca.pem");
}

TEST_F(SMTPEinstellungenTest, RelativeCertificateLiesBesideTheSettings) {
  const auto datei = Schreiben(std::string(kVollstaendig) + "SMTPZertifikat=schule-ca.pem\n");
  EXPECT_EQ(SMTPZugangLesen(datei).Einstellungen.Zertifikat,
            (ordner_.Pfad() / "schule-ca.pem").string());
}

TEST_F(SMTPEinstellungenTest, MissingFileIsNotConfigured) {
  const SMTPZugang zugang = SMTPZugangLesen(ordner_.Pfad() / "smtp.ini");
  EXPECT_EQ(zugang.Stand, Zugangsstand::Fehlt);
  EXPECT_FALSE(zugang.Eingerichtet());
}

TEST_F(SMTPEinstellungenTest, FolderInPlaceOfTheFileIsUnreadable) {
  std::filesystem::create_directory(ordner_.Pfad() / "smtp.ini");
  EXPECT_EQ(SMTPZugangLesen(ordner_.Pfad() / "smtp.ini").Stand, Zugangsstand::Unlesbar);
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
  Zugangsstand erwartet;
};

void PrintTo(const Inhaltsfall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class SMTPEinstellungenInhaltTest : public SMTPEinstellungenTest,
                                    public ::testing::WithParamInterface<Inhaltsfall> {};

TEST_P(SMTPEinstellungenInhaltTest, Stand) {
  EXPECT_EQ(SMTPZugangLesen(Schreiben(GetParam().inhalt)).Stand, GetParam().erwartet);
}

const std::string kKontoUndPasswort = "SMTPKonto=laufbahn@schule.example\nSMTPPasswort=geheim\n";
const std::string kServerUndPasswort = "SMTPServer=mail.schule.example\nSMTPPasswort=geheim\n";
const std::string kServerUndKonto =
    "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\n";

INSTANTIATE_TEST_SUITE_P(
    Faelle, SMTPEinstellungenInhaltTest,
    ::testing::Values(
        Inhaltsfall{"CertificateIsOptional", kVollstaendig, Zugangsstand::Eingerichtet},
        Inhaltsfall{"EmptyFile", "", Zugangsstand::Unvollstaendig},
        Inhaltsfall{"NoServer", kKontoUndPasswort, Zugangsstand::Unvollstaendig},
        Inhaltsfall{"NoAccount", kServerUndPasswort, Zugangsstand::Unvollstaendig},
        Inhaltsfall{"NoPassword", kServerUndKonto, Zugangsstand::Unvollstaendig},
        Inhaltsfall{"EmptyPassword", kServerUndKonto + "SMTPPasswort=\n",
                    Zugangsstand::Unvollstaendig},
        Inhaltsfall{"KeysAreCaseSensitive", "smtpserver=mail.schule.example\n" + kKontoUndPasswort,
                    Zugangsstand::Unvollstaendig},
        // Values that would change the URL the password is sent to.
        Inhaltsfall{"ServerWithPath", "SMTPServer=mail.example/x\n" + kKontoUndPasswort,
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"ServerWithUser", "SMTPServer=ich@mail.example\n" + kKontoUndPasswort,
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"ServerWithPort", "SMTPServer=mail.example:25\n" + kKontoUndPasswort,
                    Zugangsstand::Ungueltig},
        // The account is the sender address as well: one plain address.
        Inhaltsfall{"AccountWithDisplayName",
                    kServerUndPasswort + "SMTPKonto=Beratung <laufbahn@schule.example>\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"AccountWithCarriageReturn",
                    kServerUndPasswort + "SMTPKonto=laufbahn@schule.example\rBcc: x@y\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithControlCharacter", kServerUndKonto + "SMTPPasswort=ge\theim\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithDel", kServerUndKonto + "SMTPPasswort=ge\x7Fheim\n",
                    Zugangsstand::Ungueltig},
        // The C1 controls U+0080 to U+009F (U+0085 is a line break); U+00A0 and the bytes of
        // other characters, such as the 0x82 inside "€", stay, and so does a password that is
        // not UTF-8 at all.
        Inhaltsfall{"PasswordWithU0080", kServerUndKonto + "SMTPPasswort=ge\xC2\x80heim\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithU009F", kServerUndKonto + "SMTPPasswort=ge\xC2\x9Fheim\n",
                    Zugangsstand::Ungueltig},
        // A C1 control behind other characters of the Latin-1 range (their UTF-8 forms start
        // with C2 or C3 as well), and as the value's last character.
        Inhaltsfall{"PasswordWithNoBreakSpaceThenU0085",
                    kServerUndKonto + "SMTPPasswort=ge\xC2\xA0he\xC2\x85im\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithSectionSignThenU0080",
                    kServerUndKonto + "SMTPPasswort=\xC2\xA7"
                                      "1ge\xC2\x80heim\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithUmlautThenU009FAtTheEnd",
                    kServerUndKonto + "SMTPPasswort=Gr\xC3\xBC\xC3\x9F"
                                      "e\xC2\x9F\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"CertificateWithUmlautThenNextLine",
                    std::string(kVollstaendig) + "SMTPZertifikat=sch\xC3\xBCler\xC2\x85.pem\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"CertificateWithNextLine",
                    std::string(kVollstaendig) + "SMTPZertifikat=ca\xC2\x85.pem\n",
                    Zugangsstand::Ungueltig},
        Inhaltsfall{"PasswordWithU00A0AndEuro",
                    kServerUndKonto + "SMTPPasswort=ge\xC2\xA0he\xE2\x82\xACim\n",
                    Zugangsstand::Eingerichtet},
        Inhaltsfall{"PasswordWithU00A0AtTheEnd", kServerUndKonto + "SMTPPasswort=geheim\xC2\xA0\n",
                    Zugangsstand::Eingerichtet},
        Inhaltsfall{"PasswordWithSectionSignAndUmlaut",
                    kServerUndKonto + "SMTPPasswort=\xC2\xA7"
                                      "1Gr\xC3\xBC\xC3\x9F"
                                      "e\n",
                    Zugangsstand::Eingerichtet},
        Inhaltsfall{"PasswordInLatin1",
                    kServerUndKonto + "SMTPPasswort=Gr\xFC\xDF"
                                      "e\n",
                    Zugangsstand::Eingerichtet},
        Inhaltsfall{"Oversized", kVollstaendig + std::string(kEinstellungsdateiMaxBytes, '#'),
                    Zugangsstand::Ungueltig}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
