// Tests of the JSON form of configuration files: round trips, field mapping and refusals by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "KonfigJson.h"
#include "dateien/Begruendungen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "shell/KonfigurationFixture.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using KonfigJson::Json;
using nlohmann::json;

// Folder of the JSON fixtures. The round-trip suite lists every fixture in it, and the refusal
// cases open a fixture by its stem, such as "einzelschueler", with ".json" added.
const fs::path kDaten = ZIRU_TESTDATEN;

// Reads a whole file. If reading fails, it records a non-fatal failure naming the path and returns
// an empty string, so the calling test goes on and fails later on parsing or comparison instead of
// stopping here.
std::string Lesen(const fs::path& pfad) {
  const auto bytes = Dateien::LesenDatei(pfad);
  EXPECT_TRUE(bytes.has_value()) << pfad;
  return bytes.value_or("");
}

// Collects the stem of each ".json" entry in the fixture folder; for example, "klassenliste.json"
// gives "klassenliste". It runs when the suite is instantiated, before any test. Its order follows
// directory_iterator, which is unspecified, so the order of the generated tests may differ between
// systems.
std::vector<std::string> Fixturen() {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(kDaten))
    if (eintrag.path().extension() == ".json") namen.push_back(eintrag.path().stem().string());
  return namen;
}

// --- Round trips of every fixture ----------------------------------------------------------

class Fixtur : public ::testing::TestWithParam<std::string> {};

// A fixture is a document as the converter writes it: turned into a file and back it is the same
// document, and that document gives the same file byte for byte.
TEST_P(Fixtur, DokumentUndDateiKommenUnveraendertZurueck) {
  // The parameter is the stem, so the file name is put back together here.
  const std::string text = Lesen(kDaten / (GetParam() + ".json"));
  const std::string tvl = KonfigJson::NachTvl(std::string_view(text));
  const Json zurueck = KonfigJson::NachJson(tvl);
  // Compared without regard to the order of fields, which a person may write as they like.
  EXPECT_EQ(json::parse(zurueck.dump()), json::parse(text));
  // Checks at the byte level: the document read back from the file must write exactly the same
  // file. A value lost or altered during conversion fails here even where the JSON comparison
  // above passed.
  EXPECT_EQ(KonfigJson::NachTvl(zurueck), tvl);
}

// The stem itself is used as the test name. GoogleTest accepts only letters, digits and
// underscores in such names, so each fixture stem must use only those characters and must be
// unique.
INSTANTIATE_TEST_SUITE_P(Daten, Fixtur, ::testing::ValuesIn(Fixturen()),
                         [](const auto& info) { return info.param; });

// A career with several entries of one code (four with an empty code, a subject mark on the
// second) keeps their stored order in the document as in the file, so the mark stays with its
// entry: file, document, file and document again give the same document and the same file.
TEST(KonfigJsonTest, EintraegeGleichenKuerzelsBehaltenIhreReihenfolge) {
  // A seed file from the fuzzing corpus under ZIRU_SAAT, read as file bytes rather than as JSON.
  const fs::path saat = fs::path(ZIRU_SAAT) / "Konfiguration_fuzz" / "doppelte-kuerzel-rundreise";
  const Json dokument = KonfigJson::NachJson(Lesen(saat));
  const Json& laufbahn = dokument.at("schueler").at("laufbahn");
  // ASSERT rather than EXPECT, so that index 1 below is known to be in range.
  ASSERT_EQ(laufbahn.size(), 4u);
  // The mark is checked by position. If entries with the same code were reordered, the mark would
  // appear on a different index.
  EXPECT_EQ(laufbahn[1].at("fachmarkierung").size(), 1u);
  const std::string tvl = KonfigJson::NachTvl(dokument);
  const Json zurueck = KonfigJson::NachJson(tvl);
  // Json equality compares arrays element by element in order, so the four entries must come back
  // in their stored order.
  EXPECT_EQ(zurueck, dokument);
  EXPECT_EQ(KonfigJson::NachTvl(zurueck), tvl);
}

// --- Field mapping against files spelt out from the record tables ---------------------------

TEST(KonfigJsonTest, EinzelschuelerFelderStehenAnIhremPfad) {
  // The file is built in memory from the record set EinSchueler, not read from disk, so each
  // expected value below comes from that record set.
  const std::string tvl = konfigtest::Bytes(konfigtest::EinSchueler());
  const Json d = KonfigJson::NachJson(tvl);

  // Shows which top-level fields the single-student form has: "sprachenVorgabe" is present and
  // "schulmodus" is absent. The class-list test shows the reverse, and the refusal case
  // FeldDerAnderenForm rejects "schulmodus" in this form.
  EXPECT_EQ(d["version"], 7);
  EXPECT_EQ(d["klassenliste"], false);
  EXPECT_EQ(d["mailadresse"], "beratung@schule.example");
  EXPECT_EQ(d["sprachenVorgabe"], false);
  EXPECT_FALSE(d.contains("schulmodus"));

  const Json& r = d["regelwerk"];
  EXPECT_EQ(r["kennung"], 4711);
  EXPECT_EQ(r["land"], "Musterland");
  EXPECT_EQ(r["faecher"][2], Json::parse(R"({"bezeichnung": "Französisch", "kuerzel": "F",
                                            "lk": 5, "gk": 3})"));
  EXPECT_EQ(r["halbjahre"][6]["erlaubteFaecher"], Json::parse(R"(["D", "E", "M", "PH", "SP"])"));
  EXPECT_EQ(r["notensysteme"][0]["noten"][3],
            Json::parse(R"({"kuerzel": "A", "bezeichnung": "attestiert", "wert": -1})"));
  EXPECT_EQ(r["darstellungen"][1]["farbe"], Json::parse(R"({"rot": 190, "gruen": 0, "blau": 0})"));
  EXPECT_EQ(r["darstellungen"][2]["unterstrichen"], true);
  EXPECT_EQ(r["darstellungen"][2]["kursZeichen"], "K");

  const Json& v = r["versionen"][0];
  EXPECT_EQ(v["basisgruppen"].size(), 7u);
  EXPECT_EQ(v["fachgruppen"][1]["faecher"], Json::parse(R"(["M", "PH"])"));
  // Sets such as blockade and loesch appear as arrays of short strings. The refusal cases below
  // forbid commas and spaces in their elements.
  EXPECT_EQ(v["markierungen"][2]["blockade"], Json::parse(R"(["9"])"));
  EXPECT_EQ(v["markierungen"][2]["loesch"], Json::parse(R"(["7"])"));
  EXPECT_EQ(v["markierungen"][3]["sichtbar"], false);
  // Check conditions and formulas are passed through as unchanged text.
  EXPECT_EQ(v["prueflisten"][0]["pruefungen"][1]["pruefbedingung"], "PRUEFE!(60)");
  // The raw string needs the delimiter x because the rule text ends in `?})"`. Its `)"` would
  // close a plain R"( … )" literal too early.
  EXPECT_EQ(v["marklisten"][0], Json::parse(R"x({"id": 1, "mark": 7, "bezeichnung": "Anrechnung Q1",
                                                 "regeln": ["(0,2>{3-4,1,[0],?})"]})x"));
  EXPECT_EQ(v["berechnungen"][1]["formel"], "punkte{3-6,?,[7],?}");
  EXPECT_EQ(r["versionen"][1]["name"], "Ordnung 2");

  const Json& s = d["schueler"];
  // The value 70000 does not fit in 16 bits, so the id holds a wider value. The refusal case
  // ZahlJenseitsInt32 shows its limit is that of 32 bits.
  EXPECT_EQ(s["id"], 70000);
  // Non-ASCII letters in names pass through unchanged as UTF-8.
  EXPECT_EQ(s["name"], "Größe-Übel");
  EXPECT_EQ(s["vorname"], "Änne");
  EXPECT_EQ(s["sprachen"][0], Json::parse(R"({"fach": "E", "von": 5, "bis": 12, "note": "15",
      "siBis": 10, "siNote": "04", "manuell": true, "ger": "B2", "sonstiges": ""})"));
  EXPECT_EQ(s["laufbahn"][0]["fachmarkierung"], Json::parse(R"(["3"])"));
  EXPECT_EQ(s["laufbahn"][0]["kurse"].size(), 6u);
  EXPECT_EQ(s["laufbahn"][0]["kurse"][0], Json::parse(R"({"vorhanden": true, "note": "15",
      "markierung": ["0", "5"], "fehl": 4, "unentFehl": 0})"));
  EXPECT_EQ(s["laufbahn"][0]["kurse"][1]["vorhanden"], false);
  EXPECT_EQ(s["laufbahn"][1]["kurse"][0]["unentFehl"], 2);

  // After all field checks, writing the document back must reproduce the input bytes exactly.
  EXPECT_EQ(KonfigJson::NachTvl(d), tvl);
}

TEST(KonfigJsonTest, KlassenlisteFelderStehenAnIhremPfad) {
  // A class list with three students, built from the record set DreiSchueler.
  const std::string tvl = konfigtest::Bytes(konfigtest::DreiSchueler());
  const Json d = KonfigJson::NachJson(tvl);

  EXPECT_EQ(d["klassenliste"], true);
  EXPECT_EQ(d["schulmodus"], true);
  // "schulmodus", "unbenutzt" and "apoVersionVorgabe" belong only to the class-list form, which in
  // turn lacks "sprachenVorgabe".
  EXPECT_EQ(d["unbenutzt"], true);
  EXPECT_EQ(d["apoVersionVorgabe"], 2);
  EXPECT_EQ(d["mailadresse"], "oberstufe@schule.example");
  EXPECT_FALSE(d.contains("sprachenVorgabe"));
  ASSERT_EQ(d["schueler"].size(), 3u);
  EXPECT_EQ(d["schueler"][1]["name"], "Bär");
  // A student without languages still gets an empty array; the field is not left out.
  EXPECT_EQ(d["schueler"][1]["sprachen"], Json::array());
  EXPECT_EQ(d["schueler"][2]["neu"], true);
  // Negative ids are allowed.
  EXPECT_EQ(d["schueler"][2]["id"], -13);
  // Students in a class list carry no career. The refusal case LaufbahnInDerKlassenliste rejects
  // one that is added.
  EXPECT_FALSE(d["schueler"][0].contains("laufbahn"));

  EXPECT_EQ(KonfigJson::NachTvl(d), tvl);
}

// --- Refusals ---------------------------------------------------------------------------------

struct Fehlerfall {
  // Used as the test name and by PrintTo.
  std::string Name;
  // Stem of the fixture in the data folder that the case changes.
  std::string Fixtur;
  // A JSON pointer into the fixture; the value replaces or adds what is there, a null value
  // removes it.
  std::string Zeiger;
  // The replacement value; JSON null means "remove the field".
  json Wert;
  // The exact text expected from what(), compared in full.
  std::string Meldung;
};

// Cases print by name rather than as their bytes.
void PrintTo(const Fehlerfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class Ablehnung : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(Ablehnung, MeldungNenntDasFeld) {
  const Fehlerfall& fall = GetParam();
  json dokument = json::parse(Lesen(kDaten / (fall.Fixtur + ".json")));
  // An empty pointer addresses the whole document, so DokumentKeinObjekt replaces the root itself.
  // A final token "-" makes operator[] append to the array, which is how KurseNichtJeHalbjahr adds
  // a third course.
  const json::json_pointer zeiger(fall.Zeiger);
  // Removal erases the last token as a key from its parent. All removal cases therefore target
  // fields of objects.
  if (fall.Wert.is_null())
    dokument.at(zeiger.parent_pointer()).erase(zeiger.back());
  else
    dokument[zeiger] = fall.Wert;

  try {
    // The document is written back to text so the converter's own parsing runs. Each message gives
    // the pointer in dotted form with indices in brackets: /regelwerk/faecher/3/kuerzel becomes
    // "regelwerk.faecher[3].kuerzel".
    KonfigJson::NachTvl(std::string_view(dokument.dump()));
    // Reached only if nothing was thrown. An exception of another type is not caught here and is
    // reported by GoogleTest as a failure.
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const KonfigJson::Fehler& fehler) {
    EXPECT_EQ(std::string(fehler.what()), fall.Meldung);
  }
}

std::vector<Fehlerfall> Fehlerfaelle() {
  const std::string einzel = "einzelschueler";
  const std::string liste = "klassenliste";
  // The bounds in the messages follow the width of each field. An lk of 200 is above 127, the id
  // 4294967296 is 2^32 and one past the unsigned 32-bit range, a colour share of 256 is above 255,
  // and 256 bytes of text exceed the 255-byte limit.
  return {
      {"FehlendesFeld", einzel, "/regelwerk/faecher/3/kuerzel", nullptr,
       "Feld „regelwerk.faecher[3].kuerzel“ fehlt."},
      {"ZahlStattText", einzel, "/regelwerk/faecher/3/kuerzel", 4,
       "Feld „regelwerk.faecher[3].kuerzel“ muss ein Text sein."},
      {"StundenjenseitsInt8", einzel, "/regelwerk/faecher/0/lk", 200,
       "Feld „regelwerk.faecher[0].lk“ muss zwischen -128 und 127 liegen."},
      {"Gleitkommazahl", einzel, "/regelwerk/kennung", 1.5,
       "Feld „regelwerk.kennung“ muss eine ganze Zahl sein."},
      {"ZahlJenseitsInt32", einzel, "/schueler/id", 4294967296u,
       "Feld „schueler.id“ muss zwischen -2147483648 und 2147483647 liegen."},
      {"FarbanteilUeber255", einzel, "/regelwerk/darstellungen/0/farbe/rot", 256,
       "Feld „regelwerk.darstellungen[0].farbe.rot“ muss zwischen 0 und 255 liegen."},
      {"VersionUnterSechs", einzel, "/version", 5,
       "Feld „version“ muss zwischen 6 und 32767 liegen."},
      {"FormKeinWahrheitswert", einzel, "/klassenliste", 1,
       "Feld „klassenliste“ muss true oder false sein."},
      {"VertippterFeldname", einzel, "/regelwerk/faecher/0/kurzel", "D",
       "Feld „regelwerk.faecher[0].kurzel“ ist unbekannt."},
      {"FeldDerAnderenForm", einzel, "/schulmodus", true, "Feld „schulmodus“ ist unbekannt."},
      {"LaufbahnInDerKlassenliste", liste, "/schueler/1/laufbahn", json::array(),
       "Feld „schueler[1].laufbahn“ ist unbekannt."},
      {"SchuelerlisteStattSchueler", einzel, "/schueler", json::array(),
       "Feld „schueler“ muss ein Objekt sein."},
      {"RegelwerkFehlt", liste, "/regelwerk", nullptr, "Feld „regelwerk“ fehlt."},
      {"ListeIstKeineListe", liste, "/regelwerk/versionen/0/berechnungen", json::object(),
       "Feld „regelwerk.versionen[0].berechnungen“ muss eine Liste sein."},
      {"KurseNichtJeHalbjahr", einzel, "/schueler/laufbahn/1/kurse/-",
       json::parse(R"({"vorhanden": true, "note": "", "markierung": [], "fehl": 0,
                       "unentFehl": 0})"),
       "Feld „schueler.laufbahn[1].kurse“ muss genau 2 Kurse haben, einen für jedes Halbjahr 1 "
       "bis 2 des Regelwerks."},
      {"MengenelementMitKomma", einzel, "/schueler/laufbahn/0/fachmarkierung/0", "3,4",
       "Feld „schueler.laufbahn[0].fachmarkierung[0]“ darf weder Komma noch Leerzeichen "
       "enthalten."},
      {"MengenelementMitLeerzeichen", liste, "/regelwerk/halbjahre/1/erlaubteFaecher/0", "E ",
       "Feld „regelwerk.halbjahre[1].erlaubteFaecher[0]“ darf weder Komma noch Leerzeichen "
       "enthalten."},
      {"KurztextZuLang", liste, "/regelwerk/land", std::string(256, 'x'),
       "Feld „regelwerk.land“ ist zu lang: höchstens 255 Bytes."},
      {"NameVerschleiertZuLang", liste, "/schueler/0/name", std::string(300, 'a'),
       "Feld „schueler[0].name“ ist zu lang: verschleiert höchstens 255 Bytes."},
      {"MarkregelNenntFehlendeFachgruppe", einzel, "/regelwerk/versionen/0/marklisten/0/regeln/0",
       "(0,2>{1-2,9,[0],?})",
       "Feld „regelwerk.versionen[0]“ lässt sich nicht lesen: es fehlt Fachgruppe 9."},
      {"DokumentKeinObjekt", liste, "", json::array(), "Das Dokument muss ein Objekt sein."},
  };
}

// Each case is named by its Name field, which must therefore be a valid test name and unique.
INSTANTIATE_TEST_SUITE_P(Dokument, Ablehnung, ::testing::ValuesIn(Fehlerfaelle()),
                         [](const auto& info) { return info.param.Name; });

TEST(KonfigJsonTest, KeinJsonNenntZeileUndSpalte) {
  try {
    KonfigJson::NachTvl(std::string_view("{\n  \"version\": 7,\n  äh\n}"));
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const KonfigJson::Fehler& fehler) {
    EXPECT_EQ(std::string(fehler.what()), "Das JSON-Dokument ist nicht gültig: Zeile 3, Spalte 3.");
  }
}

// The inner try/catch checks the message text and then rethrows, so EXPECT_THROW still sees the
// exception type.
TEST(KonfigJsonTest, BeschaedigteOderAlteDateiWirdMitDenTextenDesProgrammsAbgelehnt) {
  const std::string tvl = konfigtest::Bytes(konfigtest::EinSchueler());
  EXPECT_THROW(
      {
        try {
          // Cutting off the last byte is enough for the file to be refused.
          KonfigJson::NachJson(tvl.substr(0, tvl.size() - 1));
        } catch (const KonfigJson::Fehler& fehler) {
          EXPECT_EQ(std::string(fehler.what()),
                    "Die Konfigurationsdatei für ZIRUZUrad konnte nicht geöffnet werden. Sie ist "
                    "beschädigt oder unvollständig.");
          throw;
        }
      },
      KonfigJson::Fehler);
  konfigtest::EinzelschuelerSatz alt = konfigtest::EinSchueler();
  // 5 is below 6, the lowest version the converter accepts according to the refusal case
  // VersionUnterSechs.
  alt.Version = 5;
  EXPECT_THROW(KonfigJson::NachJson(konfigtest::Bytes(alt)), KonfigJson::Fehler);
}

// --- The command line -------------------------------------------------------------------------

class Aufruf : public ::testing::Test {
 protected:
  // A random number and the test name make the folder unique for each test, so runs in parallel do
  // not share files. TearDown removes the folder whether the test passed or failed.
  void SetUp() override {
    zOrdner = fs::temp_directory_path() /
              ("ziru-konfig-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(zOrdner);
  }
  void TearDown() override { fs::remove_all(zOrdner); }

  fs::path Pfad(const std::string& name) const { return zOrdner / name; }

  // Clears the messages before each call, so each check sees only that call's output. The tests
  // expect the return codes 0 for success, 1 for a refused input or output, and 2 for wrong usage.
  int Starten(const std::vector<std::string>& argumente) {
    Meldungen.str("");
    return KonfigJson::Ausfuehren(argumente, Meldungen);
  }

  std::ostringstream Meldungen;

 private:
  fs::path zOrdner;
};

// Runs the chain JSON to file to JSON to file. Both files must be identical, and the JSON written
// must equal JsonText of the same document. A successful run prints nothing.
TEST_F(Aufruf, HinUndZurueck) {
  const std::string json = (kDaten / "einzelschueler.json").string();
  ASSERT_EQ(Starten({"nach-tvl", json, Pfad("a.tvl").string()}), 0) << Meldungen.str();
  ASSERT_EQ(Starten({"nach-json", Pfad("a.tvl").string(), Pfad("a.json").string()}), 0)
      << Meldungen.str();
  ASSERT_EQ(Starten({"nach-tvl", Pfad("a.json").string(), Pfad("b.tvl").string()}), 0)
      << Meldungen.str();
  EXPECT_EQ(Lesen(Pfad("a.tvl")), Lesen(Pfad("b.tvl")));
  EXPECT_EQ(Lesen(Pfad("a.json")),
            KonfigJson::JsonText(KonfigJson::NachJson(Lesen(Pfad("a.tvl")))));
  EXPECT_EQ(Meldungen.str(), "");
}

// A refused input leaves an existing output as it was and creates none that was not there.
TEST_F(Aufruf, AblehnungSchreibtNichts) {
  // "klassenliste" holds text instead of a truth value. The expected message names only that
  // field, not the other fields this document lacks.
  std::ofstream(Pfad("fehlerhaft.json")) << R"({"version": 7, "klassenliste": "nein"})";
  std::ofstream(Pfad("alt.tvl")) << "alter Inhalt";

  EXPECT_EQ(Starten({"nach-tvl", Pfad("fehlerhaft.json").string(), Pfad("alt.tvl").string()}), 1);
  // Errors in the document are prefixed with the input path and a colon.
  EXPECT_EQ(Meldungen.str(), Pfad("fehlerhaft.json").string() +
                                 ": Feld „klassenliste“ muss true oder false sein.\n");
  EXPECT_EQ(Lesen(Pfad("alt.tvl")), "alter Inhalt");

  const std::string tvl = konfigtest::Bytes(konfigtest::DreiSchueler());
  // Binary mode writes the first 40 bytes without any newline translation, giving a truncated
  // file.
  std::ofstream(Pfad("kurz.tvl"), std::ios::binary) << tvl.substr(0, 40);
  EXPECT_EQ(Starten({"nach-json", Pfad("kurz.tvl").string(), Pfad("neu.json").string()}), 1);
  EXPECT_FALSE(fs::exists(Pfad("neu.json")));

  // A missing input is reported in a message of its own, without the path prefix.
  EXPECT_EQ(Starten({"nach-json", Pfad("fehlt.tvl").string(), Pfad("neu.json").string()}), 1);
  EXPECT_EQ(Meldungen.str(),
            "Die Datei „" + Pfad("fehlt.tvl").string() + "“ konnte nicht gelesen werden.\n");
  EXPECT_FALSE(fs::exists(Pfad("neu.json")));
}

// An output that cannot be written is refused with the converter's message and, below it, the
// cause naming the file's full path; an old output stays as it was.
TEST_F(Aufruf, SchreibfehlerNenntDenGrund) {
  const std::string json = (kDaten / "einzelschueler.json").string();
  std::ofstream(Pfad("alt.tvl")) << "alter Inhalt";
  // Makes the old output read-only so that writing to it fails.
  fs::permissions(Pfad("alt.tvl"), fs::perms::owner_read | fs::perms::group_read);
  // canonical resolves links in the temporary path, so the expected cause contains the same full
  // path the converter reports.
  const fs::path ordner = fs::canonical(Pfad(""));
  struct Fall {
    std::string Ausgabe;
    std::string Grund;
  };
  const Fall faelle[] = {
      {Pfad("alt.tvl").string(), testhilfe::begruendung::Schreibgeschuetzt(ordner / "alt.tvl")},
      {Pfad("fehlt/neu.tvl").string(), testhilfe::begruendung::WegFehlt(ordner / "fehlt")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Ausgabe);
    EXPECT_EQ(Starten({"nach-tvl", json, f.Ausgabe}), 1);
    EXPECT_EQ(Meldungen.str(),
              "Die Datei „" + f.Ausgabe + "“ konnte nicht geschrieben werden.\n" + f.Grund + "\n");
  }
  EXPECT_EQ(Lesen(Pfad("alt.tvl")), "alter Inhalt");
  // The missing folder in the output path must not be created.
  EXPECT_FALSE(fs::exists(Pfad("fehlt")));
}

// A relative output name in a working folder that was removed before the converter writes: the
// cause names the folder by the full path it had, as one that is not there, never "./" and never
// a bare error number; a folder made again under its name gets nothing.
TEST_F(Aufruf, EntfernterArbeitsordnerWirdMitSeinemPfadGenannt) {
  const std::string json = (kDaten / "einzelschueler.json").string();
  const fs::path arbeitsordner = fs::canonical(Pfad("")) / "arbeit";
  const fs::path vorher = fs::current_path();
  // The first round only removes the working folder. The second removes it and creates a new
  // folder under the same name, which is a different directory from the one the process is still
  // in.
  for (const bool wieder : {false, true}) {
    SCOPED_TRACE(wieder ? "entfernt und neu angelegt" : "entfernt");
    fs::create_directory(arbeitsordner);
    fs::current_path(arbeitsordner);
    // The process keeps the removed folder as its working directory. A relative output name
    // therefore resolves into a folder that no longer exists.
    fs::remove(arbeitsordner);
    if (wieder) fs::create_directory(arbeitsordner);

    const int ende = Starten({"nach-tvl", json, "neu.tvl"});
    // Restores the working directory before the checks and before the next round's file
    // operations.
    fs::current_path(vorher);

    EXPECT_EQ(ende, 1);
    EXPECT_EQ(Meldungen.str(), "Die Datei „neu.tvl“ konnte nicht geschrieben werden.\n" +
                                   testhilfe::begruendung::WegFehlt(arbeitsordner) + "\n");
    EXPECT_EQ(fs::exists(arbeitsordner), wieder);
    if (wieder) {
      // The new folder stays empty: the converter's write did not resolve into the recreated
      // folder.
      EXPECT_TRUE(fs::is_empty(arbeitsordner));
      fs::remove(arbeitsordner);
    }
  }
}

TEST_F(Aufruf, FalscherAufrufZeigtDenGebrauch) {
  // Three wrong calls: no arguments, one argument too few, and an unknown command. Each must
  // return 2 and print the usage text.
  for (const auto& argumente : std::vector<std::vector<std::string>>{
           {}, {"nach-json", "ein.tvl"}, {"nach-xml", "ein.tvl", "aus.xml"}}) {
    EXPECT_EQ(Starten(argumente), 2);
    EXPECT_NE(Meldungen.str().find("ziru-konfig nach-json EIN.tvl AUS.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace ziru
