// Tests of ziru-konfig's check mode: the report of the wizard's checks, the pupil, the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "KonfigJson.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "regulations/Anwendungsdaten.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kDaten = ZIRU_TESTDATEN;

// The fixture "laufbahnpruefung" has a full career of six subjects over six half-years, the four
// pages' check lists 310, 311, 56 and 55 (55 calling the hidden list 60), a warning, both hours
// messages and the formulas 1 to 13. Each test turns fixtures into .tvl files in a folder of its
// own and calls the command line as the program does.
class Pruefmodus : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised case's name holds a "/", which would leave an empty folder behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    zOrdner = fs::temp_directory_path() /
              ("ziru-pruefen-" + std::to_string(std::random_device{}()) + "-" + name);
    fs::create_directories(zOrdner);
  }
  void TearDown() override { fs::remove_all(zOrdner); }

  static json Fixtur(const std::string& name) {
    const auto text = Dateien::LesenDatei(kDaten / (name + ".json"));
    EXPECT_TRUE(text.has_value()) << name;
    return json::parse(text.value_or("{}"));
  }

  // The document as a configuration file in the test's folder; its path.
  std::string Datei(const json& dokument, const std::string& name) {
    const fs::path pfad = zOrdner / name;
    EXPECT_TRUE(Dateien::SchreibenDateiAtomar(
        pfad, KonfigJson::NachTvl(std::string_view(dokument.dump()))));
    return pfad.string();
  }

  int Starten(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "pruefen");
    Ausgabe.str("");
    Meldungen.str("");
    return KonfigJson::Ausfuehren(argumente, Ausgabe, Meldungen);
  }

  fs::path zOrdner;
  std::ostringstream Ausgabe;
  std::ostringstream Meldungen;
};

// The pages in the order the pupil meets them; per page the failure numbers in the order recorded
// (entry marks left out, the hidden list's passed statement absent) and the lines the page shows;
// then the hours with the half of an odd sum, and the formulas' figures (formula 3 gives 17.5,
// made a whole number as 17).
TEST_F(Pruefmodus, WizardSeitenMitStundenUndKursstatistik) {
  const std::string datei = Datei(Fixtur("laufbahnpruefung"), "ZIRUZurad.tvl");
  ASSERT_EQ(Starten({datei}), 0) << Meldungen.str();
  EXPECT_EQ(Meldungen.str(), "");
  EXPECT_EQ(Ausgabe.str(), "Konfigurationsdatei: " + datei + R"( (Einzelschüler)
Schüler: Max Muster
Regelwerk: Version 1 „Ordnung 1“

Seite „Fächerwahl“: Prüfliste 310 „Fächerwahl“
  Fehlernummern: 31001
  Meldungen:
    Fehler:  In der Einführungsphase müssen mindestens acht Fächer belegt werden.  [31001]

Seite „Klausuren“: Prüfliste 311 „Klausuren“
  Fehlernummern: 31101, 31102
  Meldungen:
    Fehler:  In der Einführungsphase müssen mindestens vier Fächer schriftlich belegt werden.  [31101]
    Fehler:  Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.  [31102]

Seite „Abiturfächer“: Prüfliste 56 „Abiturfächer“
  Fehlernummern: 5601
  Meldungen:
    Fehler:  In der Qualifikationsphase müssen mindestens vier Fächer schriftlich belegt werden.  [5601]

Seite „Laufbahn“: Prüfliste 55 „Laufbahn“
  Fehlernummern: 5503, 5504
  Meldungen:
    Fehler:  Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 Stunden belegt werden.  [5503]
    Warnung: In der Qualifikationsphase sollten mindestens fünf Fächer belegt werden.  [5504]

Wochenstunden
  Eph.1: 17
  Eph.2: 17
  Q1.1: 18
  Q1.2: 18
  Q2.1: 18
  Q2.2: 15
  Einführungsphase im Mittel: 17
  Qualifikationsphase 1 im Mittel: 18
  Qualifikationsphase 2 im Mittel: 16,5
  Summe der Mittelwerte: 51,5

Kursstatistik
  Stunden je Schuljahr: 18, 19, 17 (zusammen 54)
  Kurse: 3, 3, 4, 95
  Leistungskurse: Anzahl 2, Wertung 4, Defizite 0
  Grundkurse: Anzahl 3, Wertung 12, Defizite 1
)");
  // The block was lent for the run only.
  EXPECT_EQ(APODaten, nullptr);
}

// Lists given by number are each a program of their own; a list the version lacks checks nothing
// and is named as missing; a list without failures says so.
TEST_F(Pruefmodus, ListenAlsEigeneProgramme) {
  const std::string datei = Datei(Fixtur("laufbahnpruefung"), "a.tvl");
  ASSERT_EQ(Starten({datei, "--listen", "60,999,56"}), 0) << Meldungen.str();
  const std::string bericht = Ausgabe.str();
  EXPECT_EQ(bericht.find("Seite"), std::string::npos);
  const auto a = bericht.find(
      "\nPrüfliste 60 „Fremdsprachen“\n  Fehlernummern: keine\n"
      "  Meldungen: keine\n");
  const auto b = bericht.find(
      "\nPrüfliste 999 (fehlt im Regelwerk, es wird nichts geprüft)\n"
      "  Fehlernummern: keine\n");
  const auto c = bericht.find("\nPrüfliste 56 „Abiturfächer“\n  Fehlernummern: 5601\n");
  ASSERT_NE(a, std::string::npos) << bericht;
  ASSERT_NE(b, std::string::npos) << bericht;
  ASSERT_NE(c, std::string::npos) << bericht;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

// The class list's pupils carry no career; --schueler picks one, counted from 1, the first by
// default. The list's version has no formulas: the statistics are reported as not computable,
// the rest is written, and the exit status says that not everything ran.
TEST_F(Pruefmodus, SchuelerDerKlassenliste) {
  const std::string datei = Datei(Fixtur("klassenliste"), "liste.tvl");
  EXPECT_EQ(Starten({"--schueler", "2", datei}), 1);
  EXPECT_NE(Ausgabe.str().find("(Klassenliste, Schüler 2 von 3)\nSchüler: Ben Bär\n"
                               "Regelwerk: Version 2 „Leere Ordnung“\n"),
            std::string::npos)
      << Ausgabe.str();
  EXPECT_NE(Ausgabe.str().find("Seite „Laufbahn“: Prüfliste 55 (fehlt im Regelwerk"),
            std::string::npos);
  EXPECT_NE(Ausgabe.str().find("Kursstatistik\n  nicht berechenbar: Das Regelwerk enthält "
                               "„Berechnung 8“ nicht.\n"),
            std::string::npos);
  EXPECT_EQ(Meldungen.str(), datei +
                                 ": Die Kursstatistik ist nicht berechenbar. Das Regelwerk "
                                 "enthält „Berechnung 8“ nicht.\n");

  EXPECT_EQ(Starten({datei}), 1);
  EXPECT_NE(Ausgabe.str().find("Schüler 1 von 3)\nSchüler: Anna Adler\n"), std::string::npos);
}

// A condition that names a subject group the version lacks ends its page's run: the numbers
// recorded before stay, the other pages and the statistics still run, the exit status is 1.
TEST_F(Pruefmodus, AbgebrochenePruefungWirdGemeldet) {
  json d = Fixtur("laufbahnpruefung");
  d["regelwerk"]["versionen"][0]["prueflisten"][2]["pruefungen"][1]["pruefbedingung"] =
      "[{1-6,99,?,?}]>0";
  const std::string datei = Datei(d, "a.tvl");
  EXPECT_EQ(Starten({datei}), 1);
  EXPECT_NE(Ausgabe.str().find("Seite „Laufbahn“: Prüfliste 55 „Laufbahn“\n"
                               "  Fehlernummern: keine\n"
                               "  Die Prüfung brach ab: Das Regelwerk enthält „Fachgruppe 99“ "
                               "nicht.\n\nWochenstunden\n"),
            std::string::npos)
      << Ausgabe.str();
  EXPECT_NE(Ausgabe.str().find("Kurse: 3, 3, 4, 95"), std::string::npos);
  EXPECT_EQ(Meldungen.str(), datei +
                                 ": Prüfliste 55: Die Prüfung brach ab. Das Regelwerk "
                                 "enthält „Fachgruppe 99“ nicht.\n");
}

struct Ablehnung {
  std::string Name;
  // The arguments after "pruefen"; "EINZEL", "LISTE", "KAPUTT", "OHNEVERSION" and "FEHLT" stand
  // for files of the test's folder.
  std::vector<std::string> Argumente;
  int Status;
  std::string Meldung;
};

void PrintTo(const Ablehnung& a, std::ostream* os) {
  *os << a.Name;
}

class PruefmodusAblehnung : public Pruefmodus, public ::testing::WithParamInterface<Ablehnung> {};

// Nothing is reported for a call that cannot run; the message says why, in German.
TEST_P(PruefmodusAblehnung, MeldungUndStatus) {
  const json einzel = Fixtur("laufbahnpruefung");
  json ohneVersion = einzel;
  ohneVersion["schueler"]["apoVersion"] = 9;
  const std::string tvl = KonfigJson::NachTvl(std::string_view(einzel.dump()));
  const std::map<std::string, std::string> dateien = {
      {"EINZEL", Datei(einzel, "einzel.tvl")},
      {"LISTE", Datei(Fixtur("klassenliste"), "liste.tvl")},
      {"OHNEVERSION", Datei(ohneVersion, "ohneversion.tvl")},
      {"FEHLT", (zOrdner / "fehlt.tvl").string()},
  };
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(zOrdner / "kaputt.tvl", tvl.substr(0, 200)));

  std::vector<std::string> argumente = GetParam().Argumente;
  for (std::string& a : argumente) {
    if (a == "KAPUTT") a = (zOrdner / "kaputt.tvl").string();
    if (dateien.contains(a)) a = dateien.at(a);
  }
  EXPECT_EQ(Starten(argumente), GetParam().Status);
  EXPECT_EQ(Ausgabe.str(), "");
  EXPECT_NE(Meldungen.str().find(GetParam().Meldung), std::string::npos) << Meldungen.str();
}

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, PruefmodusAblehnung,
    ::testing::Values(
        Ablehnung{"DateiFehlt", {"FEHLT"}, 1, "fehlt.tvl“ konnte nicht gelesen werden."},
        Ablehnung{"DateiAbgeschnitten", {"KAPUTT"}, 1, "beschädigt oder unvollständig"},
        Ablehnung{"VersionDesSchuelersFehlt",
                  {"OHNEVERSION"},
                  1,
                  "Das Regelwerk enthält die Version 9 nicht, nach der der Schüler plant."},
        Ablehnung{"SchuelerHinterDerListe",
                  {"LISTE", "--schueler", "4"},
                  2,
                  "Die Klassenliste enthält nur 3 Schüler, einen 4. gibt es nicht."},
        Ablehnung{"ZweiterEinzelschueler",
                  {"EINZEL", "--schueler", "2"},
                  2,
                  "Die Datei enthält nur einen Schüler"},
        Ablehnung{"SchuelerNull", {"EINZEL", "--schueler", "0"}, 2, "keine Schülernummer"},
        Ablehnung{"SchuelerKeineZahl", {"EINZEL", "--schueler", "2a"}, 2, "keine Schülernummer"},
        Ablehnung{"SchuelerOhneWert", {"EINZEL", "--schueler"}, 2, "fehlt der Wert"},
        Ablehnung{"LeereListennummer", {"EINZEL", "--listen", "55,,56"}, 2, "keine Liste"},
        Ablehnung{"NegativeListennummer", {"EINZEL", "--listen", "-55"}, 2, "keine Liste"},
        Ablehnung{"ListenUndWizard",
                  {"EINZEL", "--listen", "55", "--wizard"},
                  2,
                  "schließen einander aus"},
        Ablehnung{"OptionDoppelt", {"EINZEL", "--listen", "55", "--listen", "56"}, 2, "doppelt"},
        Ablehnung{"UnbekannteOption", {"EINZEL", "--alle"}, 2, "„--alle“ gibt es nicht"},
        Ablehnung{"ZweiDateien", {"EINZEL", "LISTE"}, 2, "nur eine Konfigurationsdatei"},
        Ablehnung{"KeineDatei", {"--wizard"}, 2, "Die Konfigurationsdatei fehlt."}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace ziru
