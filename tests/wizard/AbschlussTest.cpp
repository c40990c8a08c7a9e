// AbschlussTest: the three save buttons of the page "Abschluss" in both modes: the working file,
// the choice file beside the program and through the save dialog, the bytes that go on to the mail,
// their failure messages, and the unsaved-changes flag that only a file standing whole clears.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFileDialog>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Arbeitsordner.h"
#include "Mailkonto.h"
#include "dateien/Begruendungen.h"
#include "dateien/Dateitesthilfen.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"
#include "gui/Dateigrenze.h"
#include "gui/EchteDialoge.h"
#include "gui/Oeffnungswache.h"
#include "platform/Menueleiste.h"
#include "platform/Steuerelement.h"
#include "platform/versand/Maildekodierung.h"
#include "pupil/Schueler.h"
#include "pupil/Wahldatei.h"
#include "pupil/WahldateiLesen.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "shell/Datenbasis.h"
#include "shell/Konfiguration.h"
#include "shell/Startzustand.h"
#include "shell/ZIRUZurad.h"

namespace ziru::assistenttest {
namespace {

using guitest::Dateigrenze;

namespace fs = std::filesystem;
namespace begruendung = testhilfe::begruendung;

constexpr const char* kVersendenFrage =
    "Sind die Daten vollständig eingegeben und können sie verschickt werden?";
constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";
constexpr const char* kKontoPasswort = "Kennwort-Lena-7f3a";

using testhilfe::Satz;

// The sentence that says why a file could not be written, for the file's full path
// (testhilfe::begruendung).
using Grundsatz = std::function<std::string(const fs::path& datei)>;

// The attachment as its receiver reads it: the Base64 body of the part with the file name `name`,
// decoded; nothing when there is no such part.
std::optional<std::string> Anhang(const std::string& nachricht, const std::string& name) {
  const std::string kopf = " filename=\"" + name + "\"\r\n\r\n";
  const std::size_t teil = nachricht.find(kopf);
  if (teil == std::string::npos) return std::nullopt;
  const std::size_t anfang = teil + kopf.size();
  // No Base64 line starts with "-": the boundary line ends the body.
  const std::size_t ende = nachricht.find("\r\n--", anfang);
  if (ende == std::string::npos) return std::nullopt;
  return test::Base64KoerperDekodiert(std::string_view(nachricht).substr(anfang, ende - anfang));
}

std::string Block(const APODatei& block) {
  Datenstrom strom;
  block.SpeichernLite(strom);
  return strom.Daten();
}

class AbschlussTest : public ImArbeitsordner {
 protected:
  void TearDown() override {
    ImArbeitsordner::TearDown();
    if (zKonto) {
      zKonto.reset();
      std::error_code egal;
      fs::remove_all(KonfigOrdner(), egal);
    }
  }

  // A mail account in a configuration folder of the test's own, so that "Speichern und
  // Versenden" gets as far as the (fake) mail client; the old folder is back after the test.
  void MailkontoEinrichten() {
    zKonto.emplace(KonfigOrdner());
    zKonto->Schreiben(
        "[General]\nSMTPServer=localhost\nSMTPKonto=laufbahn@schule.example\n"
        "SMTPPasswort=" +
        std::string(kKontoPasswort) + "\n");
  }

  fs::path Einstellungsdatei() const { return zKonto->Einstellungsdatei(); }

  // Opens the wizard on the closing page, with the pupil changed since loading and the languages
  // confirmed (the sample has them unconfirmed).
  Assistentneu& Bereit() {
    Assistentneu& a = Oeffnen();
    SprachenBox(a, true);
    Seite(a, 5);
    Pupil().Laufbahn.FachdatenLoeschen(Pupil().Laufbahn.FachdatenMax());
    Pupil().Geaendert();
    return a;
  }

  void Druecken(const char* knopf) {
    QTest::mouseClick(W(knopf), Qt::LeftButton);
    guitest::Verarbeiten();
  }

  // "Zwischenspeichern", "Speichern und Versenden" answered "Ja", and "Speichern" with the save
  // dialog answered `dialogziel`.
  void AlleDreiKnoepfe(const fs::path& dialogziel) {
    Druecken("PushZwischenSpeichern");
    Antworten = {true};
    Druecken("PushVersenden");
    Attrappen->Speichern.NaechsteAntwort(dialogziel.string());
    Druecken("PushSpeichern");
  }

  void SprachenBox(Assistentneu& a, bool wert) {
    a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Wert(wert);
  }

  // The working file read back as the loader reads it: the single-pupil form of this pupil.
  void ArbeitsdateiIstDerSchueler(bool sprachen) {
    const auto bytes = Datei("ZIRUZurad.tvl");
    ASSERT_TRUE(bytes);
    GeleseneKonfiguration gelesen = KonfigurationLesen(*bytes);
    ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
    EXPECT_EQ(gelesen.Restbytes, 0u);
    const Konfiguration& k = gelesen.Inhalt;
    EXPECT_EQ(k.Version, 7);
    EXPECT_FALSE(k.Listenmodus);
    EXPECT_EQ(k.MailAdresse, Datenbasis::MailAdresse);
    EXPECT_EQ(Block(*k.APODaten), Block(GeladeneAPODaten()));
    EXPECT_EQ(k.SprachenVorgabe, sprachen);
    ASSERT_TRUE(k.AktuellerSchueler);
    EXPECT_EQ(Satz(*k.AktuellerSchueler), Satz(Pupil()));
  }

  void WahldateiIstDerSchueler(const fs::path& datei, bool sprachen) {
    testhilfe::WahldateiPruefen(datei, sprachen, Pupil());
  }

  // What AlleDreiKnoepfe shows when none of the three files can be written (the working file, the
  // choice file beside the program and `dialogziel`, the one the save dialog names): each failure
  // message with its cause below.
  std::vector<std::string> JedesSchreibenMisslungen(const Grundsatz& grund,
                                                    const std::string& dialogziel) const {
    const std::string arbeitsdatei =
        "Fehler beim Erzeugen der Datei!\n" + grund(Im("ZIRUZurad.tvl"));
    return {
        arbeitsdatei,  // Zwischenspeichern
        arbeitsdatei,  // Versenden: working file
        "Fehler beim Erzeugen der Datei!\n" + grund(Im(kWahldatei)),
        arbeitsdatei,  // Speichern: working file
        "Fehler beim Erzeugen der Wahldatei!\n" + grund(Im(dialogziel)),
    };
  }

  // Links to the pupil's notes under the names of the three files the page writes (the working
  // file, the choice file beside the program and the one the save dialog names), of the given owner
  // (the test's own user where none is given). None is followed: each write fails with its message
  // and `grund` for the link, the links stay, the notes keep their bytes, no mail goes out and the
  // changes stay unsaved.
  void VerweiseAufDieNotizenWerdenNichtGefolgt(std::optional<uid_t> besitzer,
                                               const Grundsatz& grund) {
    fs::remove(Ordner / "ZIRUZurad.tvl");
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / "notizen.txt", "Notizen"));
    for (const char* verweis : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"}) {
      fs::create_symlink("notizen.txt", Ordner / verweis);
      if (besitzer) {
        ASSERT_EQ(::lchown((Ordner / verweis).c_str(), *besitzer, *besitzer), 0);
      }
    }
    const std::vector<std::string> vorher = Eintraege();

    AlleDreiKnoepfe(Ordner / "abgabe.tvw");
    EXPECT_EQ(Meldungen(), JedesSchreibenMisslungen(grund, "abgabe.tvw"));
    EXPECT_TRUE(Pupil().istGeaendert);
    EXPECT_TRUE(Attrappen->Mail.Auftraege.empty());
    EXPECT_EQ(Datei("notizen.txt"), "Notizen");
    for (const char* verweis : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"})
      EXPECT_EQ(fs::read_symlink(Ordner / verweis), "notizen.txt") << verweis;
    EXPECT_EQ(Eintraege(), vorher);
  }

 private:
  // Beside the working folder, whose entries the tests count.
  fs::path KonfigOrdner() const {
    return Ordner.parent_path() / (Ordner.filename().string() + "-konfig");
  }

  std::optional<Mailkonto> zKonto;
};

TEST_F(AbschlussTest, ZwischenspeichernSchreibtDieArbeitsdateiDieSichWiederLaedt) {
  Assistentneu& a = Bereit();
  for (const bool sprachen : {false, true}) {
    SprachenBox(a, sprachen);
    Pupil().Geaendert();
    Druecken("PushZwischenSpeichern");
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(Pupil().istGeaendert);
    ArbeitsdateiIstDerSchueler(sprachen);
  }
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl"}));
}

// A pupil entered in this program has not had the languages confirmed, whatever the hidden box
// holds.
TEST_F(AbschlussTest, NeuerSchuelerSchreibtDieSprachenUnbestaetigt) {
  Pupil().Neu = true;
  Assistentneu& a = Bereit();
  SprachenBox(a, true);
  Attrappen->Speichern.NaechsteAntwort((Ordner / "wahl.tvw").string());
  Druecken("PushSpeichern");
  ArbeitsdateiIstDerSchueler(false);
  WahldateiIstDerSchueler(Ordner / "wahl.tvw", false);
}

TEST_F(AbschlussTest, VersendenNeinSchreibtNichts) {
  Bereit();
  const auto vorher = Datei("ZIRUZurad.tvl");
  Antworten = {false};
  Druecken("PushVersenden");
  ASSERT_EQ(Fragen.size(), 1u);
  EXPECT_EQ(Fragen[0].Titel, "");
  EXPECT_EQ(Fragen[0].Text, kVersendenFrage);
  EXPECT_EQ(Datei("ZIRUZurad.tvl"), vorher);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl"}));
  EXPECT_TRUE(Pupil().istGeaendert);
}

// The file that is mailed is the one just written: the order carries its bytes under its name.
TEST_F(AbschlussTest, VersendenSchreibtBeideDateienUndVerschicktDieNeueWahldatei) {
  MailkontoEinrichten();
  Assistentneu& a = Bereit();
  SprachenBox(a, true);
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / kWahldatei, "alte Wahl"));
  Antworten = {true};
  Druecken("PushVersenden");
  EXPECT_EQ(Fragen.size(), 1u);
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_FALSE(Pupil().istGeaendert);
  ArbeitsdateiIstDerSchueler(true);
  WahldateiIstDerSchueler(Ordner / kWahldatei, true);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl"}));

  ASSERT_EQ(Attrappen->Mail.Auftraege.size(), 1u);
  const auto wahl = Datei(kWahldatei);
  ASSERT_TRUE(wahl);
  EXPECT_EQ(Anhang(Attrappen->Mail.Auftraege[0].Nachricht, kWahldatei), wahl);
  EXPECT_TRUE(Warnungen.empty());
}

// In a class folder without the sticky bit a classmate may rename another file over the choice
// file's name right after the save: here a copy of the pupil's mail settings, while the send reads
// them. The mail carries the bytes the save wrote all the same, and the password reaches no
// one.
TEST_F(AbschlussTest, VersendenSchicktDieGespeichertenBytesNichtWasDanachUnterDemNamenSteht) {
  MailkontoEinrichten();
  Bereit();
  const std::optional<std::string> konto = Dateien::LesenDatei(Einstellungsdatei());
  ASSERT_TRUE(konto);
  std::optional<std::string> gespeichert;
  std::error_code getauscht;
  {
    // The step must not open the settings file: that would wait for itself.
    guitest::Oeffnungswache wache(Einstellungsdatei(), [&] {
      gespeichert = Datei(kWahldatei);
      std::ofstream(Ordner / "fremd.tvw", std::ios::binary) << *konto;
      fs::rename(Ordner / "fremd.tvw", Ordner / kWahldatei, getauscht);
    });
    if (!wache.Verfuegbar()) GTEST_SKIP() << "fanotify verlangt root";
    Antworten = {true};
    Druecken("PushVersenden");
    EXPECT_GE(wache.Oeffnungen(), 1);
    EXPECT_FALSE(wache.SchrittFehlgeschlagen());
  }
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_TRUE(Warnungen.empty());
  // The save had written the pupil's record, and then the name led to the classmate's file.
  ASSERT_TRUE(gespeichert);
  Datenstrom erwartet;
  WahldateiSchreiben(erwartet, true, Pupil());
  EXPECT_EQ(*gespeichert, erwartet.Daten());
  EXPECT_FALSE(getauscht) << getauscht.message();
  EXPECT_EQ(Datei(kWahldatei), konto);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl"}));

  ASSERT_EQ(Attrappen->Mail.Auftraege.size(), 1u);
  const std::string& nachricht = Attrappen->Mail.Auftraege[0].Nachricht;
  const std::optional<std::string> anhang = Anhang(nachricht, kWahldatei);
  ASSERT_TRUE(anhang) << nachricht;
  EXPECT_EQ(*anhang, *gespeichert);
  EXPECT_NE(*anhang, *konto);
  EXPECT_EQ(nachricht.find(kKontoPasswort), std::string::npos);
  EXPECT_EQ(anhang->find(kKontoPasswort), std::string::npos);
}

TEST_F(AbschlussTest, SpeichernSchreibtDieWahldateiWohinDerDialogZeigt) {
  Bereit();
  fs::create_directory(Ordner / "abgabe");
  const fs::path ziel = Ordner / "abgabe" / "meine wahl.tvw";
  Attrappen->Speichern.NaechsteAntwort(ziel.string());
  Druecken("PushSpeichern");
  ASSERT_EQ(Attrappen->Speichern.Gezeigt.size(), 1u);
  EXPECT_EQ(Attrappen->Speichern.Gezeigt[0].Vorgabename, kWahldatei);
  EXPECT_EQ(Attrappen->Speichern.Gezeigt[0].Typ.Name, "ZIRUZurad-WahlDatei");
  EXPECT_EQ(Attrappen->Speichern.Gezeigt[0].Typ.Endung, ".tvw");
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_FALSE(Pupil().istGeaendert);
  ArbeitsdateiIstDerSchueler(true);
  WahldateiIstDerSchueler(ziel, true);
  EXPECT_FALSE(fs::exists(Ordner / kWahldatei));
}

// The working file is rewritten first and stays so; the pupil's record stands in it.
TEST_F(AbschlussTest, SpeichernAbgebrochenLaesstDieArbeitsdateiGeschrieben) {
  Bereit();
  Druecken("PushSpeichern");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Die Wahldatei wurde nicht gespeichert."}));
  ArbeitsdateiIstDerSchueler(true);
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl"}));
}

// "Speichern" through the real save dialog, answered with the keys.
struct Dialogantwort {
  const char* Name;
  // Typed in place of the proposed name, then Return ("" takes the proposal); nullptr presses
  // Escape.
  const char* Eingabe;
  // The choice file that stands in the working folder afterwards; nullptr for none.
  const char* Wahldatei;
  std::vector<std::string> Meldungen;
};

void PrintTo(const Dialogantwort& fall, std::ostream* os) {
  *os << fall.Name;
}

class SpeichernImEchtenDialog : public AbschlussTest,
                                public ::testing::WithParamInterface<Dialogantwort> {};

TEST_P(SpeichernImEchtenDialog, SchlaegtDenNamenImArbeitsordnerVorUndSpeichertDieWahl) {
  const Dialogantwort& fall = GetParam();
  plattform::SpeicherdialogSetzen(nullptr);
  Bereit();
  guitest::Speicherdialogbild bild;
  guitest::WennDateidialogOffen([&](QFileDialog* d) {
    bild = guitest::SpeicherdialogLesen(d);
    guitest::Bildschirmfoto(d, "speicherdialog");
    guitest::DateinameEingebenOderAbbrechen(d, fall.Eingabe);
  });
  Druecken("PushSpeichern");
  EXPECT_EQ(bild.Vorschlag, kWahldatei);
  EXPECT_EQ(bild.Ordner, fs::canonical(Ordner).string());
  EXPECT_EQ(bild.Dateityp, "ZIRUZurad-WahlDatei (*.tvw)");
  EXPECT_EQ(Meldungen(), fall.Meldungen);
  ArbeitsdateiIstDerSchueler(true);
  EXPECT_FALSE(Pupil().istGeaendert);
  std::vector<std::string> eintraege{"ZIRUZurad.tvl"};
  if (fall.Wahldatei) {
    WahldateiIstDerSchueler(Ordner / fall.Wahldatei, true);
    eintraege.emplace_back(fall.Wahldatei);
    std::sort(eintraege.begin(), eintraege.end());
  }
  EXPECT_EQ(Eintraege(), eintraege);
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, SpeichernImEchtenDialog,
    ::testing::Values(
        Dialogantwort{"VorschlagUebernommen", "", kWahldatei, {}},
        Dialogantwort{"AndererName", "Lenas Wahl", "Lenas Wahl.tvw", {}},
        Dialogantwort{"Abgebrochen", nullptr, nullptr, {"Die Wahldatei wurde nicht gespeichert."}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AbschlussTest, SchulmodusSchreibtNurDieWahldatei) {
  Startzustand::Schulmodus = true;
  MailkontoEinrichten();
  Assistentneu& a = Bereit();
  const auto vorher = Datei("ZIRUZurad.tvl");

  // The button is hidden; its handler writes nothing and shows nothing.
  a.PushZwischenSpeichern_Action();
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_TRUE(Pupil().istGeaendert);

  // A cancelled dialog saves nothing at all.
  Druecken("PushSpeichern");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Die Wahldatei wurde nicht gespeichert."}));
  EXPECT_TRUE(Pupil().istGeaendert);

  Antworten = {true};
  Druecken("PushVersenden");
  WahldateiIstDerSchueler(Ordner / kWahldatei, true);
  EXPECT_FALSE(Pupil().istGeaendert);
  // At school as well the choice file goes on to the mail.
  ASSERT_EQ(Attrappen->Mail.Auftraege.size(), 1u);
  EXPECT_NE(Attrappen->Mail.Auftraege[0].Nachricht.find(std::string("filename=\"") + kWahldatei),
            std::string::npos);
  EXPECT_TRUE(Warnungen.empty());

  Pupil().Geaendert();
  Attrappen->Speichern.NaechsteAntwort((Ordner / "wahl.tvw").string());
  Druecken("PushSpeichern");
  WahldateiIstDerSchueler(Ordner / "wahl.tvw", true);
  EXPECT_FALSE(Pupil().istGeaendert);

  EXPECT_EQ(Meldungen().size(), 1u);
  EXPECT_EQ(Datei("ZIRUZurad.tvl"), vorher);
}

// Outside school mode a class-list file becomes the single-pupil form of the current pupil.
TEST_F(AbschlussTest, KlassenlisteWirdZurDateiDesEinenSchuelers) {
  const fs::path liste =
      fs::path(Beispieldatei()).parent_path().parent_path() / "klassenliste" / "ZIRUZurad.tvl";
  ASSERT_TRUE(Datenbasis::KonfigurationLaden(liste));
  fs::copy_file(liste, Ordner / "ZIRUZurad.tvl", fs::copy_options::overwrite_existing);
  Startzustand::Schulmodus = false;
  AktuellerSchueler = Datenbasis::AlleSchueler->Zeigen(1);
  ASSERT_TRUE(AktuellerSchueler);
  Bereit();
  Druecken("PushZwischenSpeichern");
  EXPECT_TRUE(Meldungen().empty());
  // The box starts ticked in class-list mode.
  ArbeitsdateiIstDerSchueler(!Pupil().Neu);
}

TEST_F(AbschlussTest, ArbeitsdateiWaehrendDesLaufsEntfernt) {
  Bereit();
  fs::remove(Ordner / "ZIRUZurad.tvl");
  Druecken("PushZwischenSpeichern");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Datei kann nicht angelegt werden"}));
  EXPECT_TRUE(Pupil().istGeaendert);
  // Never created anew.
  EXPECT_TRUE(Eintraege().empty());

  // "Speichern und Versenden" still writes and hands on the choice file, which holds the record.
  Antworten = {true};
  Druecken("PushVersenden");
  EXPECT_EQ(Meldungen().size(), 2u);
  EXPECT_EQ(Meldungen().back(), "Datei kann nicht angelegt werden");
  WahldateiIstDerSchueler(Ordner / kWahldatei, true);
  // Nothing the next start reads holds the changes.
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei}));
}

// The working folder removed while the program runs, and perhaps made again under its name: the
// working file keeps its own message, the choice file's names the folder by the full path it had,
// as one that is not there, never "./" and never a bare error number. Nothing goes out, the changes
// stay unsaved, and a folder made again under the name gets nothing.
class ArbeitsordnerEntferntTest : public AbschlussTest,
                                  public ::testing::WithParamInterface<bool> {};

TEST_P(ArbeitsordnerEntferntTest, DerOrdnerWirdMitSeinemPfadGenannt) {
  const bool wieder = GetParam();
  Bereit();
  const fs::path ordner = fs::canonical(Ordner);
  fs::remove_all(Ordner);
  if (wieder) fs::create_directory(Ordner);
  Druecken("PushZwischenSpeichern");
  Antworten = {true};
  Druecken("PushVersenden");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                             "Datei kann nicht angelegt werden", "Datei kann nicht angelegt werden",
                             "Fehler beim Erzeugen der Datei!\n" + begruendung::WegFehlt(ordner)}));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_TRUE(Attrappen->Mail.Auftraege.empty());
  EXPECT_EQ(fs::exists(Ordner), wieder);
  if (wieder) {
    EXPECT_TRUE(Eintraege().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ArbeitsordnerEntferntTest, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "NeuAngelegt" : "Entfernt");
                         });

// A write that fails halfway (the disk full, a file-size limit): the failure message, the old file
// whole, no temporary file left, and the pupil still has unsaved changes.
TEST_F(AbschlussTest, MisslungenesSchreibenLaesstAlteDateiUndAenderungen) {
  Bereit();
  const auto vorher = Datei("ZIRUZurad.tvl");
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / kWahldatei, "alte Wahl"));
  {
    Dateigrenze grenze;
    AlleDreiKnoepfe(Ordner / kWahldatei);
  }
  EXPECT_EQ(Meldungen(), JedesSchreibenMisslungen(begruendung::KeinPlatz, kWahldatei));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Datei("ZIRUZurad.tvl"), vorher);
  EXPECT_EQ(Datei(kWahldatei), "alte Wahl");
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl"}));
}

// Only the working file is read back at the next start. When it fails and the choice file then
// stands whole, nothing is saved: the flag stays set and "Beenden" asks. Two failures that bind
// root as well: a folder in the working file's place, and a file-size limit that the choice file
// (the pupil's record alone) stays under and the working file (with the regulations) passes.
TEST_F(AbschlussTest, WahldateiOhneArbeitsdateiSichertDieAenderungenNicht) {
  constexpr rlim_t kZwischenBeiden = 8192;
  struct Fall {
    const char* Was;
    bool OrdnerStattDatei;
    const char* Knopf;
  };
  const Fall faelle[] = {
      {"Ordner, Speichern und Versenden", true, "PushVersenden"},
      {"Ordner, Speichern", true, "PushSpeichern"},
      {"Dateigröße, Speichern und Versenden", false, "PushVersenden"},
      {"Dateigröße, Speichern", false, "PushSpeichern"},
  };
  MailkontoEinrichten();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    Assistentneu& a = Bereit();
    const auto vorher = Datei("ZIRUZurad.tvl");
    if (f.OrdnerStattDatei) {
      fs::remove(Ordner / "ZIRUZurad.tvl");
      fs::create_directory(Ordner / "ZIRUZurad.tvl");
    }
    Antworten = {true};
    if (std::string(f.Knopf) == "PushSpeichern") {
      Antworten.clear();
      Attrappen->Speichern.NaechsteAntwort((Ordner / kWahldatei).string());
    }
    {
      std::optional<Dateigrenze> grenze;
      if (!f.OrdnerStattDatei) grenze.emplace(kZwischenBeiden);
      Druecken(f.Knopf);
    }
    const fs::path arbeitsdatei = Im("ZIRUZurad.tvl");
    EXPECT_EQ(
        Meldungen(),
        (std::vector<std::string>{"Fehler beim Erzeugen der Datei!\n" +
                                  (f.OrdnerStattDatei ? begruendung::KeineDatei(arbeitsdatei)
                                                      : begruendung::KeinPlatz(arbeitsdatei))}));
    WahldateiIstDerSchueler(Ordner / kWahldatei, true);
    EXPECT_TRUE(Pupil().istGeaendert);
    if (!f.OrdnerStattDatei) {
      EXPECT_EQ(Datei("ZIRUZurad.tvl"), vorher);
    }
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl"}));

    Fragen.clear();
    Antworten = {false};
    plattform::MenuepunktWaehlen(&a, "AblageBeenden");
    EXPECT_EQ(Fragen.size(), 1u);
    if (!Fragen.empty()) {
      EXPECT_EQ(Fragen[0].Text,
                "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet "
                "werden?");
    }
    EXPECT_FALSE(plattform::BeendenAngefordert());
    plattform::BeendenZuruecksetzen();

    // The working file back in place: the same button now saves.
    fs::remove_all(Ordner / "ZIRUZurad.tvl");
    fs::copy_file(Beispieldatei(), Ordner / "ZIRUZurad.tvl");
    Attrappen->Meldungen.Gezeigt.clear();
    Antworten = {true};
    if (std::string(f.Knopf) == "PushSpeichern") {
      Antworten.clear();
      Attrappen->Speichern.NaechsteAntwort((Ordner / kWahldatei).string());
    }
    Druecken(f.Knopf);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(Pupil().istGeaendert);
    ArbeitsdateiIstDerSchueler(true);

    fs::remove(Ordner / kWahldatei);
    Attrappen->Meldungen.Gezeigt.clear();
    Fragen.clear();
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
  }
}

// Under a file-size limit the system ends a process that writes past it with a signal, unless
// the program's start has made that a failed write: then the save shows its failure message, the
// old file stays whole, no temporary file is left and the changes stay unsaved. In a child
// process, whose limit dies with it; the child starts the program as it does itself.
TEST_F(AbschlussTest, DateigroessengrenzeBeendetDasProgrammNicht) {
  const auto vorher = Datei("ZIRUZurad.tvl");
  ASSERT_TRUE(vorher);
  const auto kind = [&] {
    signal(SIGXFSZ, SIG_DFL);
    ZIRUZurad programm;
    // The start values replaced the fixture's loaded file; the child loads the working file as the
    // start does.
    if (!Datenbasis::KonfigurationLaden()) {
      std::fputs("Arbeitsdatei nicht geladen\n", stderr);
      std::_Exit(2);
    }
    Bereit();
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &grenze);
    Druecken("PushZwischenSpeichern");
    std::string fehler;
    if (Meldungen() != std::vector<std::string>{"Fehler beim Erzeugen der Datei!\n" +
                                                begruendung::KeinPlatz(Im("ZIRUZurad.tvl"))})
      fehler += "Meldungen: " + std::to_string(Meldungen().size()) + "\n";
    if (!Pupil().istGeaendert) fehler += "Änderungen als gesichert markiert\n";
    if (Datei("ZIRUZurad.tvl") != vorher) fehler += "alte Datei verändert\n";
    for (const std::string& eintrag : Eintraege())
      if (eintrag != "ZIRUZurad.tvl") fehler += "übrig: " + eintrag + "\n";
    std::fputs(fehler.c_str(), stderr);
    std::_Exit(fehler.empty() ? 0 : 1);
  };
  EXPECT_EXIT(kind(), ::testing::ExitedWithCode(0), "");
}

// A working folder the pupil may not write: no file can be made in it, so neither file is saved,
// and each message names the file and the cause. Root may write any folder: there the pupil is a
// user of her own, whose working file it is.
TEST_F(AbschlussTest, SchreibgeschuetzterOrdner) {
  Bereit();
  const auto vorher = Datei("ZIRUZurad.tvl");
  std::optional<testhilfe::WirksamAls> schuelerin;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((Ordner / "ZIRUZurad.tvl").c_str(), kSchuelerin, kSchuelerinGruppe), 0);
    schuelerin.emplace(kSchuelerin, kSchuelerinGruppe, std::vector<gid_t>{});
    ASSERT_TRUE(schuelerin->Bereit());
  } else {
    fs::permissions(Ordner, fs::perms::owner_read | fs::perms::owner_exec);
  }
  Druecken("PushZwischenSpeichern");
  Antworten = {true};
  Druecken("PushVersenden");
  schuelerin.reset();
  fs::permissions(Ordner, fs::perms::owner_all, fs::perm_options::add);
  const std::string arbeitsdatei = "Fehler beim Erzeugen der Datei!\n" +
                                   begruendung::OrdnerNichtBeschreibbar(Im("ZIRUZurad.tvl"));
  EXPECT_EQ(Meldungen(),
            (std::vector<std::string>{arbeitsdatei, arbeitsdatei,
                                      "Fehler beim Erzeugen der Datei!\n" +
                                          begruendung::OrdnerNichtBeschreibbar(Im(kWahldatei))}));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Datei("ZIRUZurad.tvl"), vorher);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl"}));
}

// A working file that is a symbolic link (to a folder that is backed up, say) is written where the
// link leads and stays a link, so the next start through it reads this save.
TEST_F(AbschlussTest, ArbeitsdateiHinterEinemVerweis) {
  Bereit();
  fs::create_directory(Ordner / "ablage");
  fs::rename(Ordner / "ZIRUZurad.tvl", Ordner / "ablage" / "ZIRUZurad.tvl");
  fs::create_symlink(fs::path("ablage") / "ZIRUZurad.tvl", Ordner / "ZIRUZurad.tvl");
  Druecken("PushZwischenSpeichern");
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_FALSE(Pupil().istGeaendert);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Ordner / "ZIRUZurad.tvl")));
  EXPECT_EQ(Datei("ZIRUZurad.tvl"), Datei(fs::path("ablage") / "ZIRUZurad.tvl"));
  ArbeitsdateiIstDerSchueler(true);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl", "ablage"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner / "ablage"), fs::directory_iterator()), 1);
}

// Files that the pupil made read-only are not replaced, whoever saves, root as well: the working
// file, the choice file beside the program and the one the save dialog names. Each write fails
// with its message and its cause; the files and the changes stay as they were.
TEST_F(AbschlussTest, SchreibgeschuetzteDateien) {
  Bereit();
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / kWahldatei, "alte Wahl"));
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / "abgabe.tvw", "alte Abgabe"));
  const fs::perms nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  std::vector<std::optional<std::string>> vorher;
  for (const char* datei : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"}) {
    fs::permissions(Ordner / datei, nurLesen);
    vorher.push_back(Datei(datei));
  }

  AlleDreiKnoepfe(Ordner / "abgabe.tvw");
  EXPECT_EQ(Meldungen(), JedesSchreibenMisslungen(begruendung::Schreibgeschuetzt, "abgabe.tvw"));
  EXPECT_TRUE(Pupil().istGeaendert);
  std::vector<std::optional<std::string>> nachher;
  for (const char* datei : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"}) {
    EXPECT_EQ(fs::status(Ordner / datei).permissions() & fs::perms::all, nurLesen) << datei;
    nachher.push_back(Datei(datei));
  }
  EXPECT_EQ(nachher, vorher);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl", "abgabe.tvw"}));
}

// In the class folder with the sticky bit (3770, the teacher's and the class's) a classmate may
// take the names of the pupil's files first. Only he, the teacher or root can remove his files:
// her saves fail, each message saying whose the file is and who can mend it, and his files keep
// their bytes.
TEST_F(AbschlussTest, DateienEinesMitschuelersImKlassenordnerMitStickyBit) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  Bereit();
  ASSERT_NO_FATAL_FAILURE(
      KlassenordnerMitDateienDesMitschuelers({"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"}));
  const std::vector<std::string> vorher = Eintraege();
  {
    testhilfe::WirksamAls schuelerin(kSchuelerin, kSchuelerinGruppe, {kKlasse});
    ASSERT_TRUE(schuelerin.Bereit());
    AlleDreiKnoepfe(Ordner / "abgabe.tvw");
  }
  EXPECT_EQ(Meldungen(),
            JedesSchreibenMisslungen(begruendung::FremdeDateiImStickyOrdner, "abgabe.tvw"));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_TRUE(Attrappen->Mail.Auftraege.empty());
  for (const char* datei : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"})
    EXPECT_EQ(Datei(datei), "vom Mitschüler") << datei;
  EXPECT_EQ(Eintraege(), vorher);
}

// In the class folder with the sticky bit a classmate lays a file of his own under the choice
// file's name while her save ("Speichern und Versenden", "Ja") is under way: the system refuses to
// replace his file, and the message says that someone else changed the name during the save, not
// that she may not write the folder. His file keeps his bytes, nothing goes out, and no temporary
// file is left. The save is held at its rename in a child process, since the hold stays on the
// thread that clicks; the pupil is that thread's user alone, so that the classmate's file is laid
// by root meanwhile.
TEST_F(AbschlussTest, DateiEinesMitschuelersWaehrendDesSpeicherns) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  Bereit();
  ASSERT_NO_FATAL_FAILURE(KlassenordnerMitDateienDesMitschuelers({}));
  ASSERT_EQ(::chown((Ordner / "ZIRUZurad.tvl").c_str(), kSchuelerin, kSchuelerinGruppe), 0);
  const fs::path wahldatei = Im(kWahldatei);
  const auto kind = [&] {
    // The working file's rename comes first, the choice file's second.
    const testhilfe::Halt halt = testhilfe::HierAnhaltenBei(
        {{SYS_rename, SYS_renameat, SYS_renameat2}, 2},
        [&] {
          if (!testhilfe::FadenWirdBenutzer(kSchuelerin, kSchuelerinGruppe, {kKlasse}))
            return false;
          Antworten = {true};
          Druecken("PushVersenden");
          return true;
        },
        [&] {
          if (!DateiDesMitschuelersLegen(wahldatei)) std::_Exit(3);
        });
    std::string fehler;
    if (!halt.Gefiltert || !halt.Ergebnis || !halt.Angehalten) fehler += "nicht angehalten\n";
    const std::vector<std::string> erwartet = {"Fehler beim Erzeugen der Datei!\n" +
                                               begruendung::Vertauscht(wahldatei)};
    if (Meldungen() != erwartet)
      for (const std::string& meldung : Meldungen())
        fehler += "Meldung: " + meldung + "\n";
    if (!Attrappen->Mail.Auftraege.empty()) fehler += "verschickt\n";
    if (Datei(kWahldatei) != "vom Mitschüler") fehler += "seine Datei verändert\n";
    if (Eintraege() != std::vector<std::string>{kWahldatei, "ZIRUZurad.tvl"})
      for (const std::string& eintrag : Eintraege())
        fehler += "Eintrag: " + eintrag + "\n";
    std::fputs(fehler.c_str(), stderr);
    std::_Exit(fehler.empty() ? 0 : 1);
  };
  EXPECT_EXIT(kind(), ::testing::ExitedWithCode(0), "");
}

// Root saving a pupil's working file (a teacher helping at the pupil's desk) leaves it the pupil's,
// with its mode, so the pupil's own saves go on working.
TEST_F(AbschlussTest, RootLaesstDieArbeitsdateiDemSchueler) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  Bereit();
  const fs::path datei = Ordner / "ZIRUZurad.tvl";
  ASSERT_EQ(::chown(datei.c_str(), 65534, 65534), 0);
  fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Pupil().Geaendert();
  Druecken("PushZwischenSpeichern");
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_FALSE(Pupil().istGeaendert);
  struct stat s {};
  ASSERT_EQ(::stat(datei.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 65534u);
  EXPECT_EQ(s.st_gid, 65534u);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
}

// A FIFO where a file is to be written (or a link to one) is never replaced, by the working
// file, the choice file beside the program or the one the save dialog names: each write fails
// with its message, the FIFOs stay, and the changes stay unsaved.
TEST_F(AbschlussTest, FifoAlsZielBleibtEinFifo) {
  MailkontoEinrichten();
  Bereit();
  fs::remove(Ordner / "ZIRUZurad.tvl");
  for (const char* fifo : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"})
    ASSERT_TRUE(testhilfe::SonderdateiAnlegen(Ordner / fifo, fs::file_type::fifo)) << fifo;
  fs::create_symlink("abgabe.tvw", Ordner / "verweis.tvw");
  const std::vector<std::string> vorher = Eintraege();

  AlleDreiKnoepfe(Ordner / "verweis.tvw");
  // The dialog's link leads to the FIFO, which the cause names.
  EXPECT_EQ(Meldungen(), JedesSchreibenMisslungen(begruendung::KeineDatei, "abgabe.tvw"));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_TRUE(Attrappen->Mail.Auftraege.empty());
  for (const char* fifo : {"ZIRUZurad.tvl", kWahldatei, "abgabe.tvw"})
    EXPECT_EQ(fs::symlink_status(Ordner / fifo).type(), fs::file_type::fifo) << fifo;
  EXPECT_EQ(Eintraege(), vorher);
}

// In a folder that others may write, a classmate can plant a link under the name of a file the
// program writes, leading to a file of the pupil's own.
TEST_F(AbschlussTest, VerweiseEinesMitschuelersWerdenNichtGefolgt) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Verweise anderer Benutzer an";
  MailkontoEinrichten();
  Bereit();
  VerweiseAufDieNotizenWerdenNichtGefolgt(kMitschueler, begruendung::FremderVerweis);
}

// In a class folder with the sticky bit a classmate can still move the pupil's own links in from a
// folder they share, under the names the program writes: no link is followed in a folder others
// may write, not even her own.
TEST_F(AbschlussTest, EigeneVerweiseImOrdnerMitStickyBitWerdenNichtGefolgt) {
  MailkontoEinrichten();
  Bereit();
  fs::permissions(Ordner, fs::perms::all | fs::perms::sticky_bit);
  VerweiseAufDieNotizenWerdenNichtGefolgt(std::nullopt, begruendung::VerweisImOffenenOrdner);
}

// In school mode no working file is written, so a choice file that cannot be written leaves the
// changes unsaved. The dialog points into a folder that is a file.
TEST_F(AbschlussTest, WahldateiImOrdnerDerEineDateiIst) {
  Startzustand::Schulmodus = true;
  Bereit();
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Ordner / "datei", "alt"));
  Attrappen->Speichern.NaechsteAntwort((Ordner / "datei" / "wahl.tvw").string());
  Druecken("PushSpeichern");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Fehler beim Erzeugen der Wahldatei!\n" +
                                                   begruendung::WegFehlt(Im("datei"))}));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(Datei("datei"), "alt");
}

// Names that no file system should see as they stand: the one name builder makes them a plain
// file name in the working folder, and the page, the dialog and the written file agree on it.
TEST_F(AbschlussTest, UnsichereNamenGebenEinenSicherenDateinamen) {
  struct Fall {
    const char* Was;
    std::string Name;
    std::string Vorname;
  };
  const Fall faelle[] = {
      {"Schrägstrich", "../../Sommer/x", "Lena"},
      {"Zeilenumbruch", "Sommer\nWinter", "Le\rna"},
      {"200 Zeichen", std::string(200, 'n'), std::string(200, 'v')},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    Pupil().Basis.Name = f.Name;
    Pupil().Basis.Vorname = f.Vorname;
    const std::string datei = WahldateiName(Pupil().Basis);
    EXPECT_LE(datei.size(), kDateinameMaxBytes);
    EXPECT_EQ(datei.find_first_of("/\n\r"), std::string::npos);
    Assistentneu& a = Bereit();
    EXPECT_NE(a.Steuer<plattform::Etikett>("VersendenText").Text().find("»" + datei + "«"),
              std::string::npos);
    EXPECT_NE(a.Steuer<plattform::Etikett>("SpeichernText").Text().find("»" + datei + "«"),
              std::string::npos);
    // Twice, so that the second write replaces a file whose name fills the file system's limit.
    for (int mal = 0; mal < 2; ++mal) {
      Antworten = {true};
      Druecken("PushVersenden");
    }
    EXPECT_TRUE(Meldungen().empty());
    WahldateiIstDerSchueler(Ordner / datei, true);
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{datei, "ZIRUZurad.tvl"}));
    Druecken("PushSpeichern");
    ASSERT_FALSE(Attrappen->Speichern.Gezeigt.empty());
    EXPECT_EQ(Attrappen->Speichern.Gezeigt.back().Vorgabename, datei);

    fs::remove(Ordner / datei);
    Attrappen->Meldungen.Gezeigt.clear();
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
  }
}

// A right-to-left override in the first name would make the file, the dialog's proposal and the
// teachers' attachment show as "...exe.pdf"; all three carry "_" in its place.
TEST_F(AbschlussTest, RichtungszeichenImNamenVerkleidetDieWahldateiNicht) {
  constexpr const char* kSicher = "ZIRUZurad Sommer,Ana_fdp.exe.tvw";
  MailkontoEinrichten();
  Pupil().Basis.Vorname = "Ana\u202Efdp.exe";
  Bereit();
  Antworten = {true};
  Druecken("PushVersenden");
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{kSicher, "ZIRUZurad.tvl"}));
  ASSERT_EQ(Attrappen->Mail.Auftraege.size(), 1u);
  const std::string& nachricht = Attrappen->Mail.Auftraege[0].Nachricht;
  EXPECT_NE(nachricht.find(" name=\"ZIRUZurad Sommer,Ana_fdp.exe.tvw\"\r\n"), std::string::npos)
      << nachricht;
  EXPECT_NE(nachricht.find(" filename=\"ZIRUZurad Sommer,Ana_fdp.exe.tvw\"\r\n"),
            std::string::npos);

  Druecken("PushSpeichern");
  ASSERT_EQ(Attrappen->Speichern.Gezeigt.size(), 1u);
  EXPECT_EQ(Attrappen->Speichern.Gezeigt[0].Vorgabename, kSicher);
}

}  // namespace
}  // namespace ziru::assistenttest
