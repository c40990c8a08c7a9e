// SendenTest: mailing the choice file from the wizard, through the fake mail client and against a
// real SMTP server with implicit TLS, the "mailto:" link, and quitting with a mail under way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QTest>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Assistentumgebung.h"
#include "Mailkonto.h"
#include "SMTPTestserver.h"
#include "platform/Attrappen.h"
#include "platform/Ausnahmen.h"
#include "platform/Mailversandwahl.h"
#include "platform/SMTPVersand.h"
#include "platform/versand/Testordner.h"
#include "platform/versand/Versandauftrag.h"
#include "pupil/Wahldatei.h"
#include "shell/Startzustand.h"

namespace ziru::assistenttest {
namespace {

constexpr const char* kBeratung = "beratung@gymnasium-beispiel.de";
constexpr const char* kKonto = "laufbahn@schule.example";
constexpr const char* kPasswort = "ge=heim #1;x";
// Bytes that a text conversion would change.
const std::string kWahldaten("TVW\0\x01\xff\r\n.\r\nEnde", 16);

std::string Base64(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toBase64().toStdString();
}

class SendenTest : public Assistentumgebung {
 public:
  void SetUp() override {
    Assistentumgebung::SetUp();
    zKonto.emplace(zOrdner.Pfad() / "konfig");
  }

  void TearDown() override {
    Assistentumgebung::TearDown();
    zKonto.reset();
  }

  std::filesystem::path Einstellungsdatei() const { return zKonto->Einstellungsdatei(); }

  // The user's settings file of the mail account, with the given lines and access rights.
  void Konto(const std::string& zeilen, mode_t rechte = 0600) { zKonto->Schreiben(zeilen, rechte); }
  void Konto() {
    Konto("[General]\nSMTPServer=localhost\nSMTPKonto=" + std::string(kKonto) +
          "\nSMTPPasswort=" + kPasswort + "\n");
  }

  // The choice file as the saving writes it: by the pupil's file name.
  std::string Wahldatei() {
    const auto datei = zOrdner.Pfad() / WahldateiName(Pupil().Basis);
    std::ofstream(datei, std::ios::binary) << kWahldaten;
    return datei.string();
  }

  void MuellerJoerg() {
    Pupil().Basis.Name = "Müller";
    Pupil().Basis.Vorname = "Jörg";
  }

  plattform::Testattrappen Attrappen;
  test::Testordner zOrdner;

 private:
  std::optional<Mailkonto> zKonto;
};

// The order carries the account, the teachers' address, the subject with the names as entered
// and the file's bytes under its name; the outcome shows only once the event loop delivers it.
TEST_F(SendenTest, AuftragUndErfolgFuerBeideSchueler) {
  struct Fall {
    bool Mueller;
    const char* Betreff;
    const char* Anhang;
  };
  for (const Fall& fall :
       {Fall{false, "Laufbahn von Sommer, Lena", "ZIRUZurad Sommer,Lena.tvw"},
        Fall{true, "Laufbahn von Müller, Jörg", "ZIRUZurad Mueller,Joerg.tvw"}}) {
    SCOPED_TRACE(fall.Betreff);
    Attrappen.Mail.Auftraege.clear();
    Attrappen.Meldungen.Gezeigt.clear();
    if (fall.Mueller) MuellerJoerg();
    Konto();
    Assistentneu& a = Oeffnen();
    a.Senden(Wahldatei());

    ASSERT_EQ(Attrappen.Mail.Auftraege.size(), 1u);
    const Versandauftrag& auftrag = Attrappen.Mail.Auftraege[0];
    EXPECT_EQ(auftrag.Empfaenger, kBeratung);
    EXPECT_EQ(auftrag.Einstellungen.Server, "localhost");
    EXPECT_EQ(auftrag.Einstellungen.Konto, kKonto);
    EXPECT_EQ(auftrag.Einstellungen.Passwort, kPasswort);
    const std::string& n = auftrag.Nachricht;
    EXPECT_NE(n.find("\r\nSubject: =?UTF-8?B?" + Base64(fall.Betreff) + "?=\r\n"),
              std::string::npos);
    EXPECT_NE(n.find("\r\nTo: " + std::string(kBeratung) + "\r\n"), std::string::npos);
    EXPECT_NE(n.find("\r\nX-Mailer: TALVO SMTP\r\n"), std::string::npos);
    EXPECT_NE(n.find(std::string("filename=\"") + fall.Anhang + "\""), std::string::npos) << n;
    EXPECT_NE(n.find(Base64(kWahldaten)), std::string::npos);
    EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());

    EXPECT_EQ(Attrappen.Mail.Zustellen(), 1);
    EXPECT_EQ(Attrappen.Meldungen.Gezeigt,
              std::vector<std::string>{"Die Mail wurde erfolgreich versandt!"});
    EXPECT_TRUE(Warnungen.empty());
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
  }
}

// Every failure warns, and a second press queues a second mail on the same client.
TEST_F(SendenTest, FehlschlagWarntUndJederDruckSendetErneut) {
  Konto();
  Assistentneu& a = Oeffnen();
  const std::string datei = Wahldatei();
  Attrappen.Mail.NaechstesErgebnis = Versandergebnis::Fehlgeschlagen;
  a.Senden(datei);
  a.Senden(datei);
  EXPECT_EQ(Attrappen.Mail.Auftraege.size(), 2u);
  EXPECT_EQ(Attrappen.Mail.Zustellen(), 2);
  const std::string warnung =
      "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!";
  EXPECT_EQ(Warnungen, (std::vector<std::string>{warnung, warnung}));
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
}

// What keeps a mail from being sent at all: the pupil is warned at once and the client never
// sees an order.
struct Hindernis {
  const char* Name;
  std::function<void(SendenTest&)> Einrichten;
  const char* Warnung;
};

void PrintTo(const Hindernis& h, std::ostream* aus) {
  *aus << h.Name;
}

constexpr const char* kKeinKonto = "Für den Mailversand ist kein Mailkonto eingerichtet.";
constexpr const char* kFehler =
    "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!";

class SendenHindernisTest : public SendenTest, public ::testing::WithParamInterface<Hindernis> {};

TEST_P(SendenHindernisTest, WarntUndSendetNichts) {
  Konto();
  GetParam().Einrichten(*this);
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
  EXPECT_EQ(Warnungen, std::vector<std::string>{GetParam().Warnung});
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SendenHindernisTest,
    ::testing::Values(
        Hindernis{"KeineEinstellungen",
                  [](SendenTest& t) { std::filesystem::remove(t.Einstellungsdatei()); },
                  kKeinKonto},
        Hindernis{"OhnePasswort",
                  [](SendenTest& t) {
                    t.Konto("[General]\nSMTPServer=localhost\nSMTPKonto=a@b.example\n");
                  },
                  kKeinKonto},
        Hindernis{"AdresseLeer", [](SendenTest&) { Datenbasis::MailAdresse = ""; }, kFehler},
        Hindernis{"AdresseMitZeilenumbruch",
                  [](SendenTest&) {
                    Datenbasis::MailAdresse =
                        std::string(kBeratung) + "\r\nRCPT TO:<opfer@example.org>";
                  },
                  kFehler},
        Hindernis{"ZweiAdressen",
                  [](SendenTest&) {
                    Datenbasis::MailAdresse = std::string(kBeratung) + ",opfer@example.org";
                  },
                  kFehler}),
    [](const auto& info) { return std::string(info.param.Name); });

// The settings file holds a password: one that others may read is refused, and the warning
// names the file to mend by the path the program looks it up under, a link's own path for a link.
// Missing or incomplete settings keep their own warning.
struct Kontodatei {
  const char* Name;
  std::function<void(SendenTest&)> Einrichten;
  enum Ausgang { Gesendet, ZuOffen, KeinKonto } Erwartet;
};

void PrintTo(const Kontodatei& k, std::ostream* aus) {
  *aus << k.Name;
}

constexpr const char* kVollesKonto =
    "[General]\nSMTPServer=localhost\nSMTPKonto=a@b.example\nSMTPPasswort=x\n";

class SendenKontodateiTest : public SendenTest, public ::testing::WithParamInterface<Kontodatei> {};

TEST_P(SendenKontodateiTest, NurDerBesitzerDarfSieLesen) {
  GetParam().Einrichten(*this);
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  switch (GetParam().Erwartet) {
    case Kontodatei::Gesendet:
      EXPECT_EQ(Attrappen.Mail.Auftraege.size(), 1u);
      EXPECT_TRUE(Warnungen.empty());
      break;
    case Kontodatei::ZuOffen:
      EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
      EXPECT_EQ(Warnungen, std::vector<std::string>{
                               "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine "
                               "Datei lesen dürfen: " +
                               zOrdner.Pfad().string() + "/konfig/ZIRUZurad/smtp.ini"});
      break;
    case Kontodatei::KeinKonto:
      EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
      EXPECT_EQ(Warnungen, std::vector<std::string>{kKeinKonto});
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SendenKontodateiTest,
    ::testing::Values(Kontodatei{"Rechte0644", [](SendenTest& t) { t.Konto(kVollesKonto, 0644); },
                                 Kontodatei::ZuOffen},
                      Kontodatei{"Rechte0640", [](SendenTest& t) { t.Konto(kVollesKonto, 0640); },
                                 Kontodatei::ZuOffen},
                      Kontodatei{"Rechte0604", [](SendenTest& t) { t.Konto(kVollesKonto, 0604); },
                                 Kontodatei::ZuOffen},
                      Kontodatei{"VerweisAufRechte0644",
                                 [](SendenTest& t) {
                                   t.Konto(kVollesKonto, 0644);
                                   const auto echt =
                                       t.Einstellungsdatei().parent_path() / "echt.ini";
                                   std::filesystem::rename(t.Einstellungsdatei(), echt);
                                   std::filesystem::create_symlink(echt, t.Einstellungsdatei());
                                 },
                                 Kontodatei::ZuOffen},
                      Kontodatei{"Rechte0600", [](SendenTest& t) { t.Konto(kVollesKonto, 0600); },
                                 Kontodatei::Gesendet},
                      Kontodatei{"Fehlt", [](SendenTest&) {}, Kontodatei::KeinKonto},
                      Kontodatei{"Unvollstaendig",
                                 [](SendenTest& t) {
                                   t.Konto(
                                       "[General]\nSMTPServer=localhost\nSMTPKonto=a@b.example\n",
                                       0600);
                                 },
                                 Kontodatei::KeinKonto}),
    [](const auto& info) { return std::string(info.param.Name); });

// The choice file gone before it could be read: nothing is sent.
TEST_F(SendenTest, FehlendeWahldateiWarnt) {
  Konto();
  Assistentneu& a = Oeffnen();
  a.Senden((zOrdner.Pfad() / "fehlt.tvw").string());
  EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
  EXPECT_EQ(Warnungen, std::vector<std::string>{kFehler});
}

// An outcome whose message fails reaches the application's handler, not the event loop.
TEST_F(SendenTest, AusgangHinterDerAusnahmegrenze) {
  Konto();
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  std::vector<plattform::Ausnahme> gemeldet;
  plattform::AusnahmebehandlungSetzen([&](const plattform::Ausnahme& e) { gemeldet.push_back(e); });
  Mitteilungen::WarnungsanzeigeSetzen(
      [](const std::string&) { throw std::runtime_error("Anzeige kaputt"); });
  Attrappen.Mail.NaechstesErgebnis = Versandergebnis::Fehlgeschlagen;
  a.Senden(Wahldatei());
  EXPECT_EQ(Attrappen.Mail.Zustellen(), 2);
  plattform::AusnahmebehandlungSetzen({});
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_EQ(gemeldet[0].Klasse, "runtime_error");
  EXPECT_EQ(Attrappen.Meldungen.Gezeigt,
            std::vector<std::string>{"Die Mail wurde erfolgreich versandt!"});
}

// Closing the wizard, as quitting does, waits for the client's mails; a wizard that never mailed
// has no client to wait for.
TEST_F(SendenTest, BeendenWartetAufDieMail) {
  Konto();
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  EXPECT_EQ(Attrappen.Mail.AbwartenAufrufe, 0);
  plattform::AlleFensterSchliessen();
  guitest::Verarbeiten();
  EXPECT_EQ(Attrappen.Mail.AbwartenAufrufe, 1);
}

// --- The "mailto:" link ---

TEST_F(SendenTest, MailtoLinkFuerMuellerJoerg) {
  MuellerJoerg();
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
  EXPECT_EQ(Attrappen.Url.Geoeffnet,
            std::vector<std::string>{"mailto:beratung@gymnasium-beispiel.de?subject=Laufbahn%20von"
                                     "%20M%C3%BCller%2C%20J%C3%B6rg"});
  EXPECT_TRUE(Warnungen.empty());

  // No mail program takes it.
  Attrappen.Url.Erfolg = false;
  QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
  EXPECT_EQ(Attrappen.Url.Geoeffnet.size(), 2u);
  EXPECT_EQ(Warnungen, std::vector<std::string>{"Das Mailprogramm konnte nicht geöffnet werden."});
}

// An address that is not one plain address makes no link: the same warning, nothing opened.
TEST_F(SendenTest, MailtoOhneEinfacheAdresseOeffnetNichts) {
  Datenbasis::MailAdresse = std::string(kBeratung) + "?cc=opfer@example.org";
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
  EXPECT_TRUE(Attrappen.Url.Geoeffnet.empty());
  EXPECT_EQ(Warnungen, std::vector<std::string>{"Das Mailprogramm konnte nicht geöffnet werden."});
}

TEST_F(SendenTest, MailtoImSchulmodusTutNichts) {
  Startzustand::Schulmodus = true;
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  EXPECT_FALSE(a.txtEMail_MouseDown(1, 1));
  QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
  EXPECT_TRUE(Attrappen.Url.Geoeffnet.empty());
  EXPECT_TRUE(Warnungen.empty());
}

// --- Against a real SMTP server with implicit TLS on this machine ---

// Far beyond a send on a loaded machine with the sanitizers on; only a hanging client reaches it.
constexpr auto kHaengefrist = std::chrono::seconds(90);

class SendenServerTest : public SendenTest {
 protected:
  void SetUp() override {
    SendenTest::SetUp();
    zServer = std::make_unique<test::SMTPTestserver>();
    MuellerJoerg();
    Konto(std::string("[General]\nSMTPServer=localhost\nSMTPKonto=") +
          test::SMTPTestserver::kKonto + "\nSMTPPasswort=" + test::SMTPTestserver::kPasswort +
          "\nSMTPZertifikat=" + zServer->Zertifikat().string() + "\n");
    // After the fakes: the wizard's client is the real one, on the server's port.
    MailversanderzeugerSetzen([port = zServer->Port()] {
      SMTPVersandOptionen optionen;
      optionen.Port = port;
      return std::make_unique<SMTPVersand>(optionen);
    });
  }

  void TearDown() override {
    SendenTest::TearDown();
    MailversanderzeugerSetzen({});
  }

  // Runs the event loop until the outcome shows.
  void AufAusgangWarten() {
    const auto ende = std::chrono::steady_clock::now() + kHaengefrist;
    while (Attrappen.Meldungen.Gezeigt.empty() && Warnungen.empty() &&
           std::chrono::steady_clock::now() < ende) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::unique_ptr<test::SMTPTestserver> zServer;
};

TEST_F(SendenServerTest, MailKommtAnUndErfolgWirdGemeldet) {
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  AufAusgangWarten();
  EXPECT_EQ(Attrappen.Meldungen.Gezeigt,
            std::vector<std::string>{"Die Mail wurde erfolgreich versandt!"});
  EXPECT_TRUE(Warnungen.empty());

  const auto nachrichten = zServer->Nachrichten();
  ASSERT_EQ(nachrichten.size(), 1u);
  const auto& n = nachrichten[0];
  EXPECT_EQ(n["absender"], test::SMTPTestserver::kKonto);
  EXPECT_EQ(n["empfaenger"], nlohmann::json::array({kBeratung}));
  EXPECT_EQ(n["betreff"], "Laufbahn von Müller, Jörg");
  EXPECT_EQ(n["html"], "Herzlicher Gru&szlig; von Joerg Mueller");
  EXPECT_EQ(n["text"], "");
  EXPECT_EQ(n["x_mailer"], "TALVO SMTP");
  EXPECT_EQ(n["anhang_name"], "ZIRUZurad Mueller,Joerg.tvw");
  EXPECT_EQ(zServer->Anhang(1), kWahldaten);
}

TEST_F(SendenServerTest, FalschesPasswortWarnt) {
  Konto(std::string("[General]\nSMTPServer=localhost\nSMTPKonto=") + test::SMTPTestserver::kKonto +
        "\nSMTPPasswort=falsch\nSMTPZertifikat=" + zServer->Zertifikat().string() + "\n");
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  AufAusgangWarten();
  EXPECT_EQ(Warnungen, std::vector<std::string>{kFehler});
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
  EXPECT_TRUE(zServer->Nachrichten().empty());
}

// The program ends right after the press: the windows close as at the end of the program, and
// the mail has arrived whole by the time they are gone; its outcome has no window left to show.
TEST_F(SendenServerTest, BeendenDirektNachDemSendenWartetAufDieMail) {
  Assistentneu& a = Oeffnen();
  a.Senden(Wahldatei());
  plattform::MenuepunktWaehlen(&a, "AblageBeenden");
  EXPECT_TRUE(plattform::BeendenAngefordert());
  plattform::AlleFensterSchliessen();
  ASSERT_EQ(zServer->Nachrichten().size(), 1u);
  EXPECT_EQ(zServer->Anhang(1), kWahldaten);
  guitest::Verarbeiten();
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
  EXPECT_TRUE(Warnungen.empty());
}

}  // namespace
}  // namespace ziru::assistenttest
