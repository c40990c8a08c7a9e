// SendenTest: mailing the choice file from the wizard, through the fake mail client and against a
// real SMTP server with implicit TLS, the "mailto:" link, and quitting with a mail under way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Assistentumgebung.h"
#include "Mailkonto.h"
#include "SMTPTestserver.h"
#include "platform/Attrappen.h"
#include "platform/Ausnahmen.h"
#include "platform/Mailversandwahl.h"
#include "platform/SMTPVersand.h"
#include "platform/versand/Laufbahnmail.h"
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
    if (zVorher) std::filesystem::current_path(*zVorher);
  }

  std::filesystem::path Einstellungsdatei() const { return zKonto->Einstellungsdatei(); }

  // The user's settings file of the mail account, with the given lines and access rights.
  void Konto(const std::string& zeilen, mode_t rechte = 0600) { zKonto->Schreiben(zeilen, rechte); }
  // The same file reached through a symbolic link at the path the program looks it up under.
  void KontoHinterVerweis(const std::string& zeilen, mode_t rechte) {
    Konto(zeilen, rechte);
    const auto echt = Einstellungsdatei().parent_path() / "echt.ini";
    std::filesystem::rename(Einstellungsdatei(), echt);
    std::filesystem::create_symlink(echt, Einstellungsdatei());
  }
  void Konto() {
    Konto("[General]\nSMTPServer=localhost\nSMTPKonto=" + std::string(kKonto) +
          "\nSMTPPasswort=" + kPasswort + "\n");
  }

  // Mails the choice file as the save hands it on: its bytes under the pupil's file name.
  void WahldateiSenden(Assistentneu& a) { a.Senden(WahldateiName(Pupil().Basis), kWahldaten); }

  // The pupil presses "Speichern und Versenden" on the closing page and answers its question
  // "Ja", in a working folder of the test's own that holds the sample as its working file.
  void SpeichernUndVersenden() {
    const auto arbeit = zOrdner.Pfad() / "arbeit";
    std::filesystem::create_directories(arbeit);
    std::filesystem::copy_file(Beispieldatei(), arbeit / "ZIRUZurad.tvl");
    zVorher = std::filesystem::current_path();
    std::filesystem::current_path(arbeit);
    Assistentneu& a = Oeffnen();
    Seite(a, 5);
    Antworten = {true};
    QTest::mouseClick(W("PushVersenden"), Qt::LeftButton);
    guitest::Verarbeiten();
    EXPECT_EQ(Fragen.size(), 1u);
    // Whatever becomes of the mail, the choice file was written.
    EXPECT_TRUE(std::filesystem::exists(arbeit / WahldateiName(Pupil().Basis)));
  }

  void MuellerJoerg() {
    Pupil().Basis.Name = "Müller";
    Pupil().Basis.Vorname = "Jörg";
  }

  // What stood on the screen while an outcome of a mail showed.
  struct Ausgang {
    std::string Text;
    // The program had already been told to end.
    bool Beendet = false;
    // The waiting window of quitting showed beside it.
    bool WartenSichtbar = false;
    bool operator==(const Ausgang&) const = default;
    friend void PrintTo(const Ausgang& a, std::ostream* aus) {
      *aus << "{\"" << a.Text << "\", Beendet " << a.Beendet << ", WartenSichtbar "
           << a.WartenSichtbar << "}";
    }
  };

  // From now on every message and warning goes into Ausgaenge, with what stood beside it.
  void AusgaengeAufzeichnen() {
    auto festhalten = [this](const std::string& text) {
      Ausgaenge.push_back({text, plattform::BeendenAngefordert(),
                           guitest::Fensterwidget("VersandWarten") != nullptr});
    };
    Attrappen.Meldungen.BeimZeigen = festhalten;
    Mitteilungen::WarnungsanzeigeSetzen(festhalten);
  }

  // Between the cases of a table: the windows go as at the program's end, and the request to
  // quit and the outcomes shown are forgotten.
  void Vergessen() {
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
    plattform::BeendenZuruecksetzen();
    Ausgaenge.clear();
    Attrappen.Meldungen.Gezeigt.clear();
  }

  plattform::Testattrappen Attrappen;
  test::Testordner zOrdner;
  std::vector<Ausgang> Ausgaenge;

 private:
  std::optional<Mailkonto> zKonto;
  std::optional<std::filesystem::path> zVorher;
};

constexpr const char* kVersandt = "Die Mail wurde erfolgreich versandt!";
constexpr const char* kWarteText =
    "Die Mail wird noch versandt. Das Programm endet, sobald sie unterwegs ist.";

// The waiting window in place of the wizard, with its text, the program still running; nullptr
// (and a failure) when it does not show.
QWidget* WartefensterStatt() {
  EXPECT_FALSE(plattform::BeendenAngefordert());
  EXPECT_EQ(guitest::Fensterwidget("Assistentneu"), nullptr);
  QWidget* warten = guitest::Fensterwidget("VersandWarten");
  EXPECT_NE(warten, nullptr);
  if (!warten) return nullptr;
  auto* text = guitest::Steuer<QLabel>(warten, "WarteText");
  EXPECT_TRUE(text && text->text().toStdString() == kWarteText);
  return warten;
}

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
    WahldateiSenden(a);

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
  Attrappen.Mail.NaechstesErgebnis = Versandergebnis::Fehlgeschlagen;
  WahldateiSenden(a);
  WahldateiSenden(a);
  EXPECT_EQ(Attrappen.Mail.Auftraege.size(), 2u);
  EXPECT_EQ(Attrappen.Mail.Zustellen(), 2);
  const std::string warnung =
      "Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!";
  EXPECT_EQ(Warnungen, (std::vector<std::string>{warnung, warnung}));
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
}

// What keeps a mail from being sent at all: the pupil presses "Speichern und Versenden", both
// files are written, the pupil is warned at once and the client never sees an order.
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
constexpr const char* kZweiAdressen = "a@schule.example; b@schule.example";

class SendenHindernisTest : public SendenTest, public ::testing::WithParamInterface<Hindernis> {};

TEST_P(SendenHindernisTest, WarntUndSendetNichts) {
  Konto();
  GetParam().Einrichten(*this);
  SpeichernUndVersenden();
  EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
  EXPECT_EQ(Warnungen, std::vector<std::string>{GetParam().Warnung});
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
}

// The teachers' address comes from the configuration file, and trying again cannot mend it: the
// warning says so and names the address as it stands, less its control characters. It holds for
// every send, so it comes before whatever the account lacks.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SendenHindernisTest,
    ::testing::Values(
        Hindernis{"KeineEinstellungen",
                  [](SendenTest& t) { std::filesystem::remove(t.Einstellungsdatei()); },
                  kKeinKonto},
        Hindernis{"AdresseLeer", [](SendenTest&) { Datenbasis::MailAdresse = ""; },
                  "Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                  "Beratungslehrer: "},
        Hindernis{"AdresseMitZeilenumbruch",
                  [](SendenTest&) {
                    Datenbasis::MailAdresse =
                        std::string(kBeratung) + "\r\nRCPT TO:<opfer@example.org>";
                  },
                  "Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                  "Beratungslehrer: beratung@gymnasium-beispiel.deRCPT TO:<opfer@example.org>"},
        Hindernis{"ZweiAdressen",
                  [](SendenTest&) {
                    Datenbasis::MailAdresse = std::string(kBeratung) + ",opfer@example.org";
                  },
                  "Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                  "Beratungslehrer: beratung@gymnasium-beispiel.de,opfer@example.org"},
        Hindernis{"ZweiAdressenMitSemikolon",
                  [](SendenTest&) { Datenbasis::MailAdresse = kZweiAdressen; },
                  "Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                  "Beratungslehrer: a@schule.example; b@schule.example"},
        Hindernis{"AdresseVorKonto",
                  [](SendenTest& t) {
                    std::filesystem::remove(t.Einstellungsdatei());
                    Datenbasis::MailAdresse = kZweiAdressen;
                  },
                  "Die Konfigurationsdatei nennt keine gültige Mailadresse der "
                  "Beratungslehrer: a@schule.example; b@schule.example"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A settings file that is there but cannot be used is refused with its cause, and the warning
// names the file to mend by the path the program looks it up under, a link's own path for a link.
// Only a missing file says that no account is set up. No value of the file ever shows.
struct Kontodatei {
  const char* Name;
  std::function<void(SendenTest&)> Einrichten;
  // Followed by the settings file's full path; nullptr when the mail goes out.
  const char* Warnung;
  bool NenntDatei = true;
};

void PrintTo(const Kontodatei& k, std::ostream* aus) {
  *aus << k.Name;
}

// The settings file's lines with these values.
std::string Kontozeilen(const std::string& server, const std::string& konto,
                        const std::string& passwort) {
  return "[General]\nSMTPServer=" + server + "\nSMTPKonto=" + konto + "\nSMTPPasswort=" + passwort +
         "\n";
}

constexpr const char* kGeheim = "Kennwort-7f3a";
const std::string kVollesKonto = Kontozeilen("localhost", "a@b.example", kGeheim);
constexpr const char* kZuOffen =
    "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen oder ändern "
    "dürfen: ";
constexpr const char* kNichtLesbar =
    "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: ";

class SendenKontodateiTest : public SendenTest, public ::testing::WithParamInterface<Kontodatei> {};

TEST_P(SendenKontodateiTest, WarntMitUrsacheUndDatei) {
  GetParam().Einrichten(*this);
  SpeichernUndVersenden();
  if (!GetParam().Warnung) {
    EXPECT_EQ(Attrappen.Mail.Auftraege.size(), 1u);
    EXPECT_TRUE(Warnungen.empty());
    return;
  }
  EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
  const std::string datei =
      GetParam().NenntDatei ? zOrdner.Pfad().string() + "/konfig/ZIRUZurad/smtp.ini" : "";
  EXPECT_EQ(Warnungen, std::vector<std::string>{GetParam().Warnung + datei});
  for (const std::string& warnung : Warnungen)
    EXPECT_EQ(warnung.find("Kennwort"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SendenKontodateiTest,
    ::testing::Values(
        Kontodatei{"Rechte0644", [](SendenTest& t) { t.Konto(kVollesKonto, 0644); }, kZuOffen},
        Kontodatei{"Rechte0640", [](SendenTest& t) { t.Konto(kVollesKonto, 0640); }, kZuOffen},
        Kontodatei{"Rechte0604", [](SendenTest& t) { t.Konto(kVollesKonto, 0604); }, kZuOffen},
        // Others may change it, not read it: refused all the same, since a changed server would
        // receive the password.
        Kontodatei{"Rechte0620", [](SendenTest& t) { t.Konto(kVollesKonto, 0620); }, kZuOffen},
        Kontodatei{"Rechte0602", [](SendenTest& t) { t.Konto(kVollesKonto, 0602); }, kZuOffen},
        Kontodatei{"VerweisAufRechte0644",
                   [](SendenTest& t) { t.KontoHinterVerweis(kVollesKonto, 0644); }, kZuOffen},
        Kontodatei{"VerweisAufRechte0620",
                   [](SendenTest& t) { t.KontoHinterVerweis(kVollesKonto, 0620); }, kZuOffen},
        Kontodatei{"Rechte0600", [](SendenTest& t) { t.Konto(kVollesKonto, 0600); }, nullptr},
        Kontodatei{"Fehlt", [](SendenTest&) {}, kKeinKonto, false},
        Kontodatei{
            "OrdnerStattDatei",
            [](SendenTest& t) { std::filesystem::create_directories(t.Einstellungsdatei()); },
            kNichtLesbar},
        Kontodatei{"ZuGross",
                   [](SendenTest& t) { t.Konto(kVollesKonto + std::string(70'000, '#')); },
                   kNichtLesbar},
        Kontodatei{"Unvollstaendig",
                   [](SendenTest& t) {
                     t.Konto("[General]\nSMTPServer=localhost\nSMTPKonto=a@b.example\n");
                   },
                   "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPPasswort fehlt: "},
        Kontodatei{"OhneServerUndPasswort",
                   [](SendenTest& t) { t.Konto("[General]\nSMTPKonto=a@b.example\n"); },
                   "Das Mailkonto wird nicht benutzt, weil in seiner Datei SMTPServer fehlt: "},
        Kontodatei{"ServerMitPort",
                   [](SendenTest& t) {
                     t.Konto(Kontozeilen("smtp.schule.example:465", "a@b.example", kGeheim));
                   },
                   "Das Mailkonto wird nicht benutzt, weil SMTPServer in seiner Datei ungültig "
                   "ist: "},
        Kontodatei{"KontoOhneAt",
                   [](SendenTest& t) { t.Konto(Kontozeilen("localhost", "laufbahn", kGeheim)); },
                   "Das Mailkonto wird nicht benutzt, weil SMTPKonto in seiner Datei ungültig "
                   "ist: "},
        Kontodatei{"PasswortMitSteuerzeichen",
                   [](SendenTest& t) {
                     t.Konto(Kontozeilen("localhost", "a@b.example",
                                         "Kennwort\x1B"
                                         "7f3a"));
                   },
                   "Das Mailkonto wird nicht benutzt, weil SMTPPasswort in seiner Datei "
                   "ungültig ist: "},
        Kontodatei{"ZertifikatFehlt",
                   [](SendenTest& t) { t.Konto(kVollesKonto + "SMTPZertifikat=schule-ca.pem\n"); },
                   "Das Mailkonto wird nicht benutzt, weil SMTPZertifikat in seiner Datei "
                   "ungültig ist: "}),
    [](const auto& info) { return std::string(info.param.Name); });

// A choice file past the attachment's limit is no choice file: nothing is sent, and the pupil sees
// the failure warning at once.
TEST_F(SendenTest, ZuGrosseWahldateiWarnt) {
  Konto();
  Assistentneu& a = Oeffnen();
  a.Senden(WahldateiName(Pupil().Basis), std::string(kAnhangMaxBytes + 1, 'x'));
  EXPECT_TRUE(Attrappen.Mail.Auftraege.empty());
  EXPECT_EQ(Warnungen, std::vector<std::string>{kFehler});
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
}

// An outcome whose message fails reaches the application's handler, not the event loop.
TEST_F(SendenTest, AusgangHinterDerAusnahmegrenze) {
  Konto();
  Assistentneu& a = Oeffnen();
  WahldateiSenden(a);
  std::vector<plattform::Ausnahme> gemeldet;
  plattform::AusnahmebehandlungSetzen([&](const plattform::Ausnahme& e) { gemeldet.push_back(e); });
  Mitteilungen::WarnungsanzeigeSetzen(
      [](const std::string&) { throw std::runtime_error("Anzeige kaputt"); });
  Attrappen.Mail.NaechstesErgebnis = Versandergebnis::Fehlgeschlagen;
  WahldateiSenden(a);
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
  WahldateiSenden(a);
  EXPECT_EQ(Attrappen.Mail.AbwartenAufrufe, 0);
  plattform::AlleFensterSchliessen();
  guitest::Verarbeiten();
  EXPECT_EQ(Attrappen.Mail.AbwartenAufrufe, 1);
}

// Quitting while a mail is under way, by each road: the waiting window stands in place of the
// wizard, without a menu, and neither closing it nor Ctrl+Q on it changes anything; each outcome
// then shows as always, the last one once the waiting window has gone, and the program ends only
// after it. The shell's rule that the program ends once no window shows is in force, so no moment
// without a window may pass.
TEST_F(SendenTest, BeendenWaehrendDesVersandsZeigtErstDenAusgang) {
  enum class Weg { StrgQ, Schliessen };
  using enum Versandergebnis;
  struct Fall {
    const char* Name;
    Weg Art;
    std::vector<Versandergebnis> Mails;
    std::vector<Ausgang> Erwartet;
    // Unsaved changes: the quit question comes first and is answered "Ja".
    bool Geaendert = false;
  };
  const Fall faelle[] = {
      {"Strg+Q, Erfolg", Weg::StrgQ, {Versandt}, {{kVersandt, false, false}}},
      {"Strg+Q, Fehlschlag", Weg::StrgQ, {Fehlgeschlagen}, {{kFehler, false, false}}},
      // The first outcome shows while the second mail is still under way.
      {"Strg+Q, zwei Mails",
       Weg::StrgQ,
       {Fehlgeschlagen, Versandt},
       {{kFehler, false, true}, {kVersandt, false, false}}},
      {"Schließen mit Änderungen, Ja",
       Weg::Schliessen,
       {Fehlgeschlagen},
       {{kFehler, false, false}},
       true},
  };
  Konto();
  AusgaengeAufzeichnen();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    plattform::BeiLetztemFenster([] { plattform::Beenden(); });
    Assistentneu& a = Oeffnen();
    for (const Versandergebnis ergebnis : fall.Mails) {
      Attrappen.Mail.NaechstesErgebnis = ergebnis;
      WahldateiSenden(a);
    }
    if (fall.Geaendert) {
      Pupil().Geaendert();
      Antworten = {true};
    }
    if (fall.Art == Weg::StrgQ)
      StrgQ();
    else
      W()->close();
    guitest::Verarbeiten();
    EXPECT_EQ(Fragen.size(), fall.Geaendert ? 1u : 0u);
    QWidget* warten = WartefensterStatt();
    ASSERT_NE(warten, nullptr);
    // No menu of its own: nothing above the text, the window as high as its design.
    EXPECT_EQ(warten->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(warten->height(), 76);
    for (const Weg weg : {Weg::Schliessen, Weg::StrgQ}) {
      SCOPED_TRACE(weg == Weg::StrgQ ? "Strg+Q auf dem Wartefenster" : "Wartefenster schließen");
      if (weg == Weg::StrgQ)
        StrgQ(warten);
      else
        warten->close();
      guitest::Verarbeiten();
      // Gone, the window may be destroyed: no further press on it.
      ASSERT_EQ(WartefensterStatt(), warten);
    }
    EXPECT_TRUE(Ausgaenge.empty());

    EXPECT_EQ(Attrappen.Mail.Zustellen(), static_cast<int>(fall.Mails.size()));
    EXPECT_EQ(Ausgaenge, fall.Erwartet);
    EXPECT_TRUE(plattform::BeendenAngefordert());
    guitest::Verarbeiten();
    EXPECT_EQ(guitest::Fensterwidget("VersandWarten"), nullptr);

    Vergessen();
  }
}

// With no mail whose outcome is still to show, quitting ends at once, as it always did.
TEST_F(SendenTest, BeendenOhneMailUnterwegsEndetSofort) {
  for (const bool gesendet : {false, true}) {
    SCOPED_TRACE(gesendet ? "Ausgang gezeigt" : "nichts gesendet");
    Konto();
    Assistentneu& a = Oeffnen();
    if (gesendet) {
      WahldateiSenden(a);
      EXPECT_EQ(Attrappen.Mail.Zustellen(), 1);
    }
    StrgQ();
    guitest::Verarbeiten();
    EXPECT_TRUE(plattform::BeendenAngefordert());
    EXPECT_EQ(guitest::Fensterwidget("VersandWarten"), nullptr);
    Vergessen();
  }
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

// An address that is not one plain address makes no link and opens nothing: the warning is the
// one "Speichern und Versenden" shows, as no mail program could mend it.
TEST_F(SendenTest, MailtoOhneEinfacheAdresseWarntWieDerVersand) {
  struct Fall {
    std::string Adresse;
    const char* Warnung;
  };
  const Fall faelle[] = {
      {std::string(kBeratung) + "?cc=opfer@example.org",
       "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
       "beratung@gymnasium-beispiel.de?cc=opfer@example.org"},
      {kZweiAdressen,
       "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
       "a@schule.example; b@schule.example"},
      {"a@schule.example\r\nBcc: opfer@example.org\x7F",
       "Die Konfigurationsdatei nennt keine gültige Mailadresse der Beratungslehrer: "
       "a@schule.exampleBcc: opfer@example.org"},
  };
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Adresse);
    Datenbasis::MailAdresse = fall.Adresse;
    Warnungen.clear();
    QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
    EXPECT_TRUE(Attrappen.Url.Geoeffnet.empty());
    EXPECT_EQ(Warnungen, std::vector<std::string>{fall.Warnung});
  }
}

// At school the click does nothing, whatever the address.
TEST_F(SendenTest, MailtoImSchulmodusTutNichts) {
  Startzustand::Schulmodus = true;
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  for (const char* adresse : {kBeratung, kZweiAdressen}) {
    SCOPED_TRACE(adresse);
    Datenbasis::MailAdresse = adresse;
    EXPECT_FALSE(a.txtEMail_MouseDown(1, 1));
    QTest::mouseClick(W("txtEMail"), Qt::LeftButton);
    EXPECT_TRUE(Attrappen.Url.Geoeffnet.empty());
    EXPECT_TRUE(Warnungen.empty());
  }
}

// --- Against a real SMTP server with implicit TLS on this machine ---

// Far beyond a send on a loaded machine with the sanitizers on; only a hanging client reaches it.
constexpr auto kHaengefrist = std::chrono::seconds(90);

class SendenServerTest : public SendenTest {
 protected:
  void SetUp() override {
    SendenTest::SetUp();
    MuellerJoerg();
    ServerStarten(test::Verstummen::Nie, SMTPVersandOptionen{}.Gesamtfrist);
  }

  // A server of its own for the wizard's mails, the account on it, and the wizard's client the
  // real one, on the server's port, with that overall limit.
  void ServerStarten(test::Verstummen verstummen, std::chrono::milliseconds gesamtfrist) {
    zServer = std::make_unique<test::SMTPTestserver>(verstummen);
    Konto(std::string("[General]\nSMTPServer=localhost\nSMTPKonto=") +
          test::SMTPTestserver::kKonto + "\nSMTPPasswort=" + test::SMTPTestserver::kPasswort +
          "\nSMTPZertifikat=" + zServer->Zertifikat().string() + "\n");
    // After the fakes, which would put their own client in its place.
    MailversanderzeugerSetzen([port = zServer->Port(), gesamtfrist] {
      SMTPVersandOptionen optionen;
      optionen.Port = port;
      optionen.Gesamtfrist = gesamtfrist;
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
    while (Attrappen.Meldungen.Gezeigt.empty() && Warnungen.empty() && Ausgaenge.empty() &&
           std::chrono::steady_clock::now() < ende) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::unique_ptr<test::SMTPTestserver> zServer;
};

TEST_F(SendenServerTest, MailKommtAnUndErfolgWirdGemeldet) {
  Assistentneu& a = Oeffnen();
  WahldateiSenden(a);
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
  WahldateiSenden(a);
  AufAusgangWarten();
  EXPECT_EQ(Warnungen, std::vector<std::string>{kFehler});
  EXPECT_TRUE(Attrappen.Meldungen.Gezeigt.empty());
  EXPECT_TRUE(zServer->Nachrichten().empty());
}

// The server falls silent once it has the mail, and the pupil quits with Ctrl+Q right after
// sending. The waiting window stands until the send ends within its overall limit; then the
// outcome shows and only then does the program end: success when just the farewell goes
// unanswered, the failure warning when the message does. The mail has arrived whole either way.
TEST_F(SendenServerTest, BeendenBeiVerstummtemServerZeigtDenAusgangUndEndetDann) {
  struct Fall {
    const char* Name;
    test::Verstummen Wo;
    const char* Text;
  };
  const Fall faelle[] = {
      {"beim Abschied", test::Verstummen::BeimAbschied, kVersandt},
      {"nach der Nachricht", test::Verstummen::NachDerNachricht, kFehler},
  };
  AusgaengeAufzeichnen();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    // Short, so the test is.
    ServerStarten(fall.Wo, std::chrono::milliseconds(3000));
    plattform::BeiLetztemFenster([] { plattform::Beenden(); });
    Assistentneu& a = Oeffnen();
    WahldateiSenden(a);
    StrgQ();
    guitest::Verarbeiten();
    QWidget* warten = WartefensterStatt();
    ASSERT_NE(warten, nullptr);
    if (fall.Wo == test::Verstummen::BeimAbschied)
      guitest::Bildschirmfoto(warten, "versand-warten");
    EXPECT_TRUE(Ausgaenge.empty());

    AufAusgangWarten();
    EXPECT_EQ(Ausgaenge, (std::vector<Ausgang>{{fall.Text, false, false}}));
    EXPECT_TRUE(plattform::BeendenAngefordert());
    ASSERT_EQ(zServer->Nachrichten().size(), 1u);
    EXPECT_EQ(zServer->Anhang(1), kWahldaten);

    Vergessen();
  }
}

}  // namespace
}  // namespace ziru::assistenttest
