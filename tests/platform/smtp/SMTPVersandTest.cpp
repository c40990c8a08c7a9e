// SMTPVersand against a real SMTP server with implicit TLS on this machine.
#include "platform/SMTPVersand.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "SMTPTestserver.h"
#include "platform/Mailversandwahl.h"
#include "platform/SMTPEinstellungsdatei.h"
#include "platform/versand/Laufbahnmail.h"

namespace ziru {
namespace {

using test::SMTPTestserver;

constexpr const char* kBeratung = "beratung@schule.example";
// Far beyond a send on a loaded machine; only a hanging client reaches it.
constexpr auto kHaengefrist = std::chrono::seconds(90);

QCoreApplication& QtAnwendung() {
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication anwendung(argc, argv);
  return anwendung;
}

const Schuelernamen kMuellerJoerg{"Müller", "Jörg", "Mueller", "Joerg"};
constexpr const char* kWahldateiname = "ZIRUZurad Mueller,Joerg.tvw";

// Every byte value, so the attachment shows any loss in encoding.
std::string Dateibytes() {
  std::string bytes;
  for (int runde = 0; runde < 5; ++runde) {
    for (int b = 0; b < 256; ++b)
      bytes += static_cast<char>(b);
  }
  return bytes + "\r\n.\r\n";
}

class SMTPVersandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QtAnwendung();
    server_ = std::make_unique<SMTPTestserver>();
  }

  SMTPEinstellungen Einstellungen() const {
    return {"localhost", SMTPTestserver::kKonto, SMTPTestserver::kPasswort,
            server_->Zertifikat().string()};
  }

  Versandauftrag Auftrag(const Schuelernamen& namen) const {
    Laufbahnversand v = LaufbahnVersandVorbereiten({Zugangsstand::Eingerichtet, Einstellungen()},
                                                   namen, kBeratung, kWahldateiname, Dateibytes());
    EXPECT_TRUE(v.Auftrag.has_value()) << v.Warnung;
    return v.Auftrag.value_or(Versandauftrag{});
  }

  SMTPVersandOptionen Optionen() const {
    SMTPVersandOptionen optionen;
    optionen.Port = server_->Port();
    return optionen;
  }

  // Sends and runs the event loop until the outcome arrives, or for at most `frist`.
  static std::optional<Versandergebnis> SendenUndWarten(
      Mailversand& versand, Versandauftrag auftrag,
      std::chrono::milliseconds frist = kHaengefrist) {
    std::optional<Versandergebnis> ergebnis;
    QEventLoop schleife;
    versand.Senden(std::move(auftrag), [&](Versandergebnis e) {
      EXPECT_EQ(QThread::currentThread(), QtAnwendung().thread());
      ergebnis = e;
      schleife.quit();
    });
    // Precise: from two seconds up Qt's timers are coarse and may fire up to 5 % early, which
    // would eat the timing tests' margins.
    QTimer::singleShot(frist, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
    return ergebnis;
  }

  std::unique_ptr<SMTPTestserver> server_;
};

// The whole road: the settings file found through the configuration folder, the prepared mail,
// the transfer, the outcome on the GUI thread, and what the server decoded.
TEST_F(SMTPVersandTest, MailForMuellerJoergArrivesWhole) {
  const auto konfig = server_->Ordner() / "konfig";
  std::filesystem::create_directories(konfig / "ZIRUZurad");
  setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
  QCoreApplication::setApplicationName("ZIRUZurad");
  QCoreApplication::setOrganizationName("");
  ASSERT_EQ(SMTPEinstellungsdatei(), konfig / "ZIRUZurad" / "smtp.ini");
  std::ofstream(SMTPEinstellungsdatei())
      << "[General]\nSMTPServer=localhost\nSMTPKonto=" << SMTPTestserver::kKonto
      << "\nSMTPPasswort=" << SMTPTestserver::kPasswort
      << "\nSMTPZertifikat=" << server_->Zertifikat().string() << "\n";
  ::chmod(SMTPEinstellungsdatei().c_str(), 0600);

  Laufbahnversand v =
      LaufbahnVersandVorbereiten(SMTPZugangLesen(SMTPEinstellungsdatei()), kMuellerJoerg, kBeratung,
                                 kWahldateiname, Dateibytes());
  ASSERT_TRUE(v.Auftrag.has_value()) << v.Warnung;
  SMTPVersand versand(Optionen());
  EXPECT_EQ(SendenUndWarten(versand, std::move(*v.Auftrag)), Versandergebnis::Versandt);

  const auto nachrichten = server_->Nachrichten();
  ASSERT_EQ(nachrichten.size(), 1u);
  const auto& n = nachrichten[0];
  EXPECT_EQ(n["absender"], SMTPTestserver::kKonto);
  EXPECT_EQ(n["empfaenger"], nlohmann::json::array({kBeratung}));
  EXPECT_EQ(n["von"], SMTPTestserver::kKonto);
  EXPECT_EQ(n["an"], kBeratung);
  EXPECT_EQ(n["betreff"], "Laufbahn von Müller, Jörg");
  EXPECT_EQ(n["html"], "Herzlicher Gru&szlig; von Joerg Mueller");
  EXPECT_EQ(n["text"], "");
  EXPECT_EQ(n["x_mailer"], "TALVO SMTP");
  EXPECT_EQ(n["mime_version"], "1.0");
  EXPECT_EQ(n["typ"], "multipart/mixed");
  EXPECT_NE(n["datum"], "None");
  EXPECT_NE(n["message_id"], "None");
  EXPECT_EQ(n["maengel"], nlohmann::json::array());
  EXPECT_EQ(n["anhang_name"], "ZIRUZurad Mueller,Joerg.tvw");
  EXPECT_EQ(server_->Anhang(1), Dateibytes());
}

// Names with line breaks, header text and markup, and a name long enough to fold the subject:
// the subject carries them as text, the greeting shows them as text, and the header list and the
// recipients stay what the program sets.
TEST_F(SMTPVersandTest, NamesNeverChangeHeadersOrMarkup) {
  const std::string lang(40, 'x');
  const Schuelernamen namen{"Evil\r\nBcc: opfer@example.org\r\n", "<b>Jörg</b>" + lang + "ßäöü",
                            "Evil\r\nBcc: opfer@example.org\r\n",
                            "<b>Joerg</b>" + lang + "ssaeoeue"};
  SMTPVersand versand(Optionen());
  EXPECT_EQ(SendenUndWarten(versand, Auftrag(namen)), Versandergebnis::Versandt);

  const auto nachrichten = server_->Nachrichten();
  ASSERT_EQ(nachrichten.size(), 1u);
  const auto& n = nachrichten[0];
  EXPECT_EQ(n["betreff"], "Laufbahn von EvilBcc: opfer@example.org, <b>Jörg</b>" + lang + "ßäöü");
  EXPECT_EQ(n["html"], "Herzlicher Gru&szlig; von &lt;b&gt;Joerg&lt;/b&gt;" + lang +
                           "ssaeoeue EvilBcc: opfer@example.org");
  EXPECT_EQ(n["kopfzeilen"], nlohmann::json::array({"From", "To", "Subject", "Date", "Message-ID",
                                                    "MIME-Version", "X-Mailer", "Content-Type"}));
  EXPECT_EQ(n["empfaenger"], nlohmann::json::array({kBeratung}));
  EXPECT_EQ(n["maengel"], nlohmann::json::array());
}

// What a failing case changes, how far the server must see it come (so the failure is the one
// meant) and what it must never see.
struct Fehlerfall {
  const char* name;
  std::function<void(Versandauftrag&, SMTPVersandOptionen&)> aendern;
  const char* erreicht;  // an event that must appear; none: the server sees nothing at all
  std::vector<std::string> verboten;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) {
  *aus << fall.name;
}

const std::vector<std::string> kKeineAnmeldung = {"ANMELDUNG", "EMPFAENGER", "NACHRICHT"};
const std::vector<std::string> kNichtsAngenommen = {"ANMELDUNG angenommen", "EMPFAENGER",
                                                    "NACHRICHT"};

class SMTPVersandFehlerTest : public SMTPVersandTest,
                              public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(SMTPVersandFehlerTest, FailureIsReportedAndNothingAccepted) {
  Versandauftrag auftrag = Auftrag(kMuellerJoerg);
  SMTPVersandOptionen optionen = Optionen();
  GetParam().aendern(auftrag, optionen);
  SMTPVersand versand(optionen);
  EXPECT_EQ(SendenUndWarten(versand, std::move(auftrag)), Versandergebnis::Fehlgeschlagen);

  EXPECT_TRUE(server_->Nachrichten().empty());
  const std::string ereignisse = server_->Ereignisse();
  if (GetParam().erreicht == nullptr) {
    EXPECT_EQ(ereignisse, "");
  } else {
    EXPECT_NE(ereignisse.find(GetParam().erreicht), std::string::npos) << ereignisse;
  }
  for (const auto& verboten : GetParam().verboten)
    EXPECT_EQ(ereignisse.find(verboten), std::string::npos) << verboten << " in\n" << ereignisse;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SMTPVersandFehlerTest,
    ::testing::Values(
        Fehlerfall{
            "WrongPassword",
            [](Versandauftrag& a, SMTPVersandOptionen&) { a.Einstellungen.Passwort = "falsch"; },
            "ANMELDUNG abgelehnt", kNichtsAngenommen},
        Fehlerfall{"NoServerListening",
                   [](Versandauftrag&, SMTPVersandOptionen& o) {
                     // Bound and never listening, so connections are refused; it stays taken
                     // for the rest of the test process, so no one else can listen there.
                     static test::BelegterPort geschlossen(false);
                     o.Port = geschlossen.Port();
                   },
                   nullptr,
                   {}},
        Fehlerfall{
            "CertificateOfAnotherServerTrusted",
            [](Versandauftrag& a, SMTPVersandOptionen&) {
              a.Einstellungen.Zertifikat =
                  std::filesystem::path(a.Einstellungen.Zertifikat).replace_filename("fremd.pem");
            },
            "VERBINDUNG", kKeineAnmeldung},
        Fehlerfall{"OnlySystemCertificatesTrusted",
                   [](Versandauftrag& a, SMTPVersandOptionen&) { a.Einstellungen.Zertifikat = ""; },
                   "VERBINDUNG", kKeineAnmeldung},
        Fehlerfall{
            "HostNameNotInCertificate",
            [](Versandauftrag& a, SMTPVersandOptionen&) { a.Einstellungen.Server = "127.0.0.1"; },
            "VERBINDUNG", kKeineAnmeldung},
        Fehlerfall{"RecipientWithLineBreak",
                   [](Versandauftrag& a, SMTPVersandOptionen&) {
                     a.Empfaenger = std::string(kBeratung) + "\r\nRCPT TO:<opfer@example.org>";
                   },
                   nullptr,
                   {}},
        Fehlerfall{"EmptyRecipient",
                   [](Versandauftrag& a, SMTPVersandOptionen&) { a.Empfaenger = ""; },
                   nullptr,
                   {}},
        Fehlerfall{"SenderWithLineBreak",
                   [](Versandauftrag& a, SMTPVersandOptionen&) {
                     a.Einstellungen.Konto += "\r\nRCPT TO:<opfer@example.org>";
                   },
                   nullptr,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that takes the connection and never answers, not even to the TLS handshake: the send
// fails once the connect limit is over, not before, and long before the transfer's limit (30 s
// here) or a single answer's (10 s) could end it. The margin only covers a loaded machine
// reporting late.
TEST_F(SMTPVersandTest, SilentServerFailsAfterTheConnectLimit) {
  constexpr auto kVerbindungsfrist = std::chrono::milliseconds(1000);
  constexpr auto kSpielraum = std::chrono::milliseconds(3000);
  test::BelegterPort stumm(true);
  SMTPVersandOptionen optionen;
  optionen.Port = stumm.Port();
  optionen.Verbindungsfrist = kVerbindungsfrist;
  optionen.Gesamtfrist = std::chrono::seconds(40);
  SMTPVersand versand(optionen);
  Versandauftrag auftrag = Auftrag(kMuellerJoerg);
  const auto beginn = std::chrono::steady_clock::now();
  EXPECT_EQ(SendenUndWarten(versand, std::move(auftrag), kVerbindungsfrist + kSpielraum),
            Versandergebnis::Fehlgeschlagen);
  EXPECT_GE(std::chrono::steady_clock::now() - beginn, kVerbindungsfrist);
}

// A server that takes the mail and then falls silent, after the message or at the farewell that
// closes the connection: the send ends within its overall limit all the same and reports its
// outcome, so quitting, which waits for it, is never held up for longer. Without an answer to the
// message the mail counts as failed; a missing answer to the farewell changes nothing.
TEST_F(SMTPVersandTest, ServerFallingSilentAfterTheMailEndsWithinTheOverallLimit) {
  struct Fall {
    const char* Was;
    test::Verstummen Wo;
    Versandergebnis Erwartet;
  };
  const Fall faelle[] = {
      {"nach der Nachricht", test::Verstummen::NachDerNachricht, Versandergebnis::Fehlgeschlagen},
      {"beim Abschied", test::Verstummen::BeimAbschied, Versandergebnis::Versandt},
  };
  // Short, so that the test is; the margin only covers a loaded machine reporting late.
  constexpr auto kGesamtfrist = std::chrono::milliseconds(4000);
  constexpr auto kSpielraum = std::chrono::milliseconds(3000);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Was);
    server_ = std::make_unique<SMTPTestserver>(fall.Wo);
    SMTPVersandOptionen optionen = Optionen();
    optionen.Gesamtfrist = kGesamtfrist;
    SMTPVersand versand(optionen);
    EXPECT_EQ(SendenUndWarten(versand, Auftrag(kMuellerJoerg), kGesamtfrist + kSpielraum),
              fall.Erwartet);
    EXPECT_NE(server_->Ereignisse().find("NACHRICHT 1"), std::string::npos)
        << server_->Ereignisse();
  }
}

// For tests whose server answers in a way of its own: they start it themselves, and no server of
// the usual kind costs time before.
class SMTPVersandEigenerServerTest : public SMTPVersandTest {
 protected:
  void SetUp() override { QtAnwendung(); }
};

// A server that answers MAIL, RCPT and DATA each just before the limit for a single answer ends,
// and the message not at all: the send still ends within its overall limit, where the waits for
// the single answers alone would add up to more (with the defaults 120 s, not 3 × 29 s for the
// commands + 30 s for the message + 30 s for the farewell = 147 s).
TEST_F(SMTPVersandEigenerServerTest, LateAnswersEndWithinTheOverallLimit) {
  // The defaults' proportions: of 12 s, 9 s for the transfer and 3 s for each answer. The
  // answers' waits would add up to 3 × 2.5 s + 3 s + 3 s = 13.5 s; 1.5 s of the transfer's 9 s are
  // left for connecting, logging in and sending the message. The margin lies halfway between the
  // two, so neither a loaded machine reporting late nor a slow login decides the test.
  constexpr auto kGesamtfrist = std::chrono::milliseconds(12'000);
  constexpr auto kVerzoegerung = std::chrono::milliseconds(2'500);
  constexpr auto kSpielraum = std::chrono::milliseconds(750);
  server_ = std::make_unique<SMTPTestserver>(test::Verstummen::NachDerNachricht, kVerzoegerung);
  SMTPVersandOptionen optionen = Optionen();
  optionen.Gesamtfrist = kGesamtfrist;
  SMTPVersand versand(optionen);
  EXPECT_EQ(SendenUndWarten(versand, Auftrag(kMuellerJoerg), kGesamtfrist + kSpielraum),
            Versandergebnis::Fehlgeschlagen);
  EXPECT_NE(server_->Ereignisse().find("NACHRICHT 1"), std::string::npos) << server_->Ereignisse();
}

// Quitting waits for the mails under way; their outcomes come through the event loop after, in
// the order sent.
TEST_F(SMTPVersandTest, QuitWaitsForMailsUnderWay) {
  std::vector<Versandergebnis> ergebnisse;
  SMTPVersand versand(Optionen());
  versand.Senden(Auftrag(kMuellerJoerg), [&](Versandergebnis e) { ergebnisse.push_back(e); });
  Versandauftrag falsch = Auftrag(kMuellerJoerg);
  falsch.Einstellungen.Passwort = "falsch";
  versand.Senden(std::move(falsch), [&](Versandergebnis e) { ergebnisse.push_back(e); });
  versand.Abwarten();

  EXPECT_EQ(server_->Nachrichten().size(), 1u);
  EXPECT_TRUE(ergebnisse.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(ergebnisse, (std::vector{Versandergebnis::Versandt, Versandergebnis::Fehlgeschlagen}));
}

// A client destroyed with a mail under way sends it whole and drops the outcome, which could
// otherwise reach a window that is gone.
TEST_F(SMTPVersandTest, DestroyedClientFinishesTheMailAndDropsTheOutcome) {
  bool gemeldet = false;
  {
    SMTPVersand versand(Optionen());
    versand.Senden(Auftrag(kMuellerJoerg), [&](Versandergebnis) { gemeldet = true; });
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(gemeldet);
  EXPECT_EQ(server_->Nachrichten().size(), 1u);
}

// --- The client as the program makes it, with the default options ---

// It goes to port 465 of the server named, where SMTP runs over TLS from the first byte. A
// listener there on this machine takes the connection and closes it at once, so the send fails
// without waiting for any limit; what counts is that the connection came (the fixture's server, on
// a port of its own, sees nothing). Binding 465 takes root or the right to bind low ports, as CI
// has.
TEST_F(SMTPVersandTest, ProgramsClientConnectsToPort465) {
  std::optional<test::BelegterPort> smtps;
  try {
    smtps.emplace(true, 465);
  } catch (const std::system_error& fehler) {
    GTEST_SKIP() << "No listener on the port of SMTP over TLS here: " << fehler.what();
  }
  int verbindungen = 0;
  QSocketNotifier pforte(smtps->Socket(), QSocketNotifier::Read);
  QObject::connect(&pforte, &QSocketNotifier::activated, [&] {
    const int verbindung = ::accept(smtps->Socket(), nullptr, nullptr);
    if (verbindung < 0) return;
    ++verbindungen;
    ::close(verbindung);
  });

  std::unique_ptr<Mailversand> versand = MailversandErzeugen();
  EXPECT_EQ(SendenUndWarten(*versand, Auftrag(kMuellerJoerg)), Versandergebnis::Fehlgeschlagen);
  EXPECT_EQ(verbindungen, 1);
}

// The limits a send with the default options hands libcurl: 15 s to connect, and 120 s for the
// whole mail, shared between the transfer and each single answer of the server, whose 30 s also
// bound the wait for the answer to the farewell once the transfer's limit has ended it.
TEST(SMTPFristenTest, DefaultOptionsGive15sToConnectAnd120sForTheWholeMail) {
  const SMTPFristen fristen = FristenTeilen(SMTPVersandOptionen{});
  EXPECT_EQ(fristen.Verbindung, std::chrono::seconds(15));
  EXPECT_EQ(fristen.Antwort, std::chrono::seconds(30));
  EXPECT_EQ(fristen.Uebertragung + fristen.Antwort, std::chrono::seconds(120));
}

}  // namespace
}  // namespace ziru
