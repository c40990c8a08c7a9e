// The sample configuration files: converted both ways, built, loaded by bare name, checked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Beispiel.h"
#include "KonfigJson.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "shell/Datenbasis.h"
#include "shell/Ladeumgebung.h"
#include "shell/Schuelerliste.h"
#include "shell/Startzustand.h"

namespace ziru {
namespace {

using beispiel::kEinzelschueler;
using beispiel::kGebaut;
using beispiel::kKlassenliste;
using beispiel::kQuellen;
using beispiel::Lesen;
using beispiel::Seitenergebnis;
using beispiel::SeitePruefen;
using beispiel::Tvl;

struct Form {
  std::string name;
  std::string_view Dokument;
  // The folder below the build's data/sample that holds the form's "ZIRUZurad.tvl".
  std::string_view Ordner;

  friend void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }
};

class Beispieldatei : public ::testing::TestWithParam<Form> {};

// The documents are written as the converter writes them, field order included: turned into a
// file and back each is the same document, and that document gives the same file byte for byte.
TEST_P(Beispieldatei, DokumentUndDateiKommenUnveraendertZurueck) {
  const std::string text = Lesen(kQuellen / GetParam().Dokument);
  const std::string tvl = KonfigJson::NachTvl(std::string_view(text));
  const KonfigJson::Json zurueck = KonfigJson::NachJson(tvl);
  EXPECT_EQ(zurueck, KonfigJson::Json::parse(text));
  EXPECT_EQ(KonfigJson::NachTvl(zurueck), tvl);
}

// What the build puts beside the program is the current document, converted.
TEST_P(Beispieldatei, GebauteDateiIstDasDokument) {
  const std::string gebaut = Lesen(kGebaut / GetParam().Ordner / "ZIRUZurad.tvl");
  EXPECT_EQ(gebaut, Tvl(GetParam().Dokument));
}

// Both forms carry one and the same regulations block, so a pupil of the class list and the
// single pupil are checked by the same rules.
TEST(Beispielregelwerk, BeideFormenTragenDasselbeRegelwerk) {
  const KonfigJson::Json einzel = KonfigJson::NachJson(Tvl(kEinzelschueler));
  const KonfigJson::Json klasse = KonfigJson::NachJson(Tvl(kKlassenliste));
  EXPECT_EQ(einzel.at("regelwerk"), klasse.at("regelwerk"));
}

INSTANTIATE_TEST_SUITE_P(Beispiel, Beispieldatei,
                         ::testing::Values(Form{"Einzelschueler", kEinzelschueler,
                                                "einzelschueler"},
                                           Form{"Klassenliste", kKlassenliste, "klassenliste"}),
                         [](const auto& info) { return info.param.name; });

// --- Loading the built files by their bare name ---------------------------------------------

class BeispielLaden : public konfigtest::Ladeumgebung {
 protected:
  // Puts the built file of the form into the working folder and loads it as the program does.
  bool Laden(std::string_view ordner) {
    DateiAblegen(Lesen(kGebaut / ordner / "ZIRUZurad.tvl"));
    return Datenbasis::KonfigurationLaden();
  }
};

// The single-pupil file opens the wizard on its pupil, whose career is sound: the pages list no
// message, only what a sound career records (entry marks and the two hour checks).
TEST_F(BeispielLaden, EinzelschuelerHatEineFehlerfreieLaufbahn) {
  ASSERT_TRUE(Laden("einzelschueler"));
  EXPECT_TRUE(Warnungen.empty());
  EXPECT_FALSE(Startzustand::Listenmodus);
  EXPECT_EQ(Datenbasis::MailAdresse, "beratung@gymnasium-beispiel.de");
  EXPECT_FALSE(Datenbasis::SprachenVorgabe);
  ASSERT_NE(AktuellerSchueler, nullptr);
  Schueler& schueler = *AktuellerSchueler;
  EXPECT_EQ(schueler.Basis.Vorname + " " + schueler.Basis.Name, "Lena Sommer");
  EXPECT_EQ(schueler.Laufbahn.FachdatenMax(), 11);

  EXPECT_EQ(SeitePruefen(schueler, 310), (Seitenergebnis{",31000,31012,", {}}));
  EXPECT_EQ(SeitePruefen(schueler, 311), (Seitenergebnis{",31100,", {}}));
  EXPECT_EQ(SeitePruefen(schueler, 55),
            (Seitenergebnis{",5500,31000,31012,31100,5518,5600,5700,", {}}));
  EXPECT_EQ(SeitePruefen(schueler, 56), (Seitenergebnis{",5600,5700,", {}}));
}

// The class list offers its pupils with base data only. A pupil who learnt no second language
// from class 7 on sees on the page "Fächerwahl", before choosing anything, every subject of the
// introductory phase that is still to be chosen, Spanish among them, and the hours missing.
TEST_F(BeispielLaden, KlassenlisteZeigtDieErsteFaecherwahl) {
  ASSERT_TRUE(Laden("klassenliste"));
  EXPECT_TRUE(Warnungen.empty());
  EXPECT_TRUE(Startzustand::Listenmodus);
  EXPECT_TRUE(Startzustand::Schulmodus);
  EXPECT_EQ(APOVersionVorgabe, beispiel::kVersion);
  ASSERT_NE(Datenbasis::AlleSchueler, nullptr);
  std::vector<std::string> namen;
  for (std::int32_t i = 0; i <= Datenbasis::AlleSchueler->Max(); ++i) {
    const Schueler& s = *Datenbasis::AlleSchueler->Zeigen(i);
    namen.push_back(s.Basis.Vorname + " " + s.Basis.Name);
    EXPECT_EQ(s.Laufbahn.FachdatenMax(), -1);
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"Jonas Albers", "Emina Begić", "Deniz Yılmaz",
                                             "Paula Schröder"}));

  Schueler& deniz = *Datenbasis::AlleSchueler->Zeigen(2);
  const Seitenergebnis ergebnis = SeitePruefen(deniz, 310);
  EXPECT_EQ(ergebnis.Nummern,
            ",31000,31001,31002,31003,31004,31005,31006,31007,31008,31009,31010,31011,31012,");
  const std::vector<std::string> erwartet = {
      "E Du musst Deutsch in beiden Halbjahren der Einführungsphase belegen.",
      "E Du musst eine Fremdsprache, die du in der Sekundarstufe I bis zur Klasse 10 gelernt hast, "
      "in beiden Halbjahren der Einführungsphase weiterführen.",
      "E Du musst Kunst oder Musik in beiden Halbjahren der Einführungsphase belegen.",
      "E Du musst ein gesellschaftswissenschaftliches Fach (Geschichte, Erdkunde, "
      "Sozialwissenschaften oder Philosophie) in beiden Halbjahren der Einführungsphase belegen.",
      "E Du musst Mathematik in beiden Halbjahren der Einführungsphase belegen.",
      "E Du musst eine Naturwissenschaft (Biologie, Chemie oder Physik) in beiden Halbjahren der "
      "Einführungsphase belegen.",
      "E Du musst Religionslehre oder Philosophie in beiden Halbjahren der Einführungsphase "
      "belegen.",
      "E Du musst Sport in beiden Halbjahren der Einführungsphase belegen.",
      "E Du hattest in der Sekundarstufe I keine zweite Fremdsprache ab Klasse 7. Deshalb musst "
      "du Spanisch als neu einsetzende Fremdsprache belegen.",
      "E Du musst in der Einführungsphase eine zweite Fremdsprache oder ein zweites "
      "naturwissenschaftliches Fach (Biologie, Chemie, Physik oder Informatik) belegen.",
      "E Du musst in jedem Halbjahr der Einführungsphase mindestens zehn Kurse belegen.",
      "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt "
      "werden.",
  };
  EXPECT_EQ(ergebnis.Texte, erwartet);

  // A pupil with a second language from class 7 is not asked for Spanish.
  EXPECT_EQ(SeitePruefen(*Datenbasis::AlleSchueler->Zeigen(0), 310).Nummern,
            ",31000,31001,31002,31003,31004,31005,31006,31007,31008,31010,31011,31012,");
}

// Variants of the sample whose rule-set versions lack a formula of the hour and course figures
// (numbers 1 to 13): the page "Laufbahn" would fail on the pupil's hours, so the loader refuses
// them as a version it cannot handle. What counts is every version a pupil of the file uses and,
// in the class list, the version for new pupils; a version that nobody uses may lack them.
TEST_F(BeispielLaden, VersionenOhneStundenformelnWerdenAbgelehnt) {
  using KonfigJson::Json;
  const auto ohneFormel = [](Json& version, int nummer) {
    Json& formeln = version["berechnungen"];
    for (auto it = formeln.begin(); it != formeln.end();)
      it = (*it)["id"] == nummer ? formeln.erase(it) : it + 1;
  };
  // A second version 2, a copy of the sample's, that lacks formula `nummer` (0: every formula).
  const auto zweiteVersion = [&](Json& d, int nummer) {
    Json zweite = d["regelwerk"]["versionen"][0];
    zweite["version"] = 2;
    if (nummer == 0)
      zweite["berechnungen"] = Json::array();
    else
      ohneFormel(zweite, nummer);
    d["regelwerk"]["versionen"].push_back(zweite);
  };
  struct Fall {
    const char* Was;
    std::string_view Dokument;
    std::function<void(Json&)> Aendern;
    bool Geladen;
  };
  const Fall faelle[] = {
      {"Einzelschüler, Formel 13 fehlt", kEinzelschueler,
       [&](Json& d) { ohneFormel(d["regelwerk"]["versionen"][0], 13); }, false},
      {"Klassenliste, Formel 1 fehlt", kKlassenliste,
       [&](Json& d) { ohneFormel(d["regelwerk"]["versionen"][0], 1); }, false},
      {"Klassenliste, der Version eines Schülers fehlt Formel 7", kKlassenliste,
       [&](Json& d) {
         zweiteVersion(d, 7);
         d["schueler"][1]["apoVersion"] = 2;
       },
       false},
      {"Klassenliste, der Version für neue Schüler fehlt Formel 7", kKlassenliste,
       [&](Json& d) {
         zweiteVersion(d, 7);
         d["apoVersionVorgabe"] = 2;
       },
       false},
      {"Einzelschüler, eine ungenutzte Version ohne Formeln", kEinzelschueler,
       [&](Json& d) { zweiteVersion(d, 0); }, true},
      {"Klassenliste, eine ungenutzte Version ohne Formeln", kKlassenliste,
       [&](Json& d) { zweiteVersion(d, 0); }, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Was);
    Json dokument = Json::parse(Lesen(kQuellen / fall.Dokument));
    fall.Aendern(dokument);
    DateiAblegen(KonfigJson::NachTvl(dokument));
    Warnungen.clear();
    EXPECT_EQ(Datenbasis::KonfigurationLaden(), fall.Geladen);
    if (fall.Geladen)
      EXPECT_TRUE(Warnungen.empty());
    else
      EXPECT_EQ(Warnungen, std::vector<std::string>{
                               "Diese Version der Konfigurationsdatei für ZIRUZUrad kann von "
                               "diesem Programm nicht bearbeitet werden."});
    Datenbasis::StartwerteSetzen();
  }
}

// --- The regulations of the sample ----------------------------------------------------------

// The wizard draws its separators between the task fields and the catalogue's subjects all
// belong to the version: each subject stands in exactly one of the four fields.
TEST(Beispielregelwerk, JedesFachInGenauEinemAufgabenfeld) {
  GeleseneKonfiguration gelesen = KonfigurationLesen(Tvl(kEinzelschueler));
  ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
  const APODatei& block = *gelesen.Inhalt.APODaten;
  const APOGost& apo = *block.LiefereAktuelleAPO(beispiel::kVersion);
  EXPECT_EQ(apo.APOFaecher(), block.AlleFaecher());
  for (std::int32_t i = 1; i <= block.AlleFaecher().Anzahl(); ++i) {
    const std::string fach = block.AlleFaecher().Element(i);
    int felder = 0;
    for (std::int32_t f = 0; f < APOGost::kAufgabenfelder; ++f)
      felder += apo.APOAufgabenfeld(f).Enthalten(fach) ? 1 : 0;
    EXPECT_EQ(felder, 1) << fach;
  }
}

}  // namespace
}  // namespace ziru
