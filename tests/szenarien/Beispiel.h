// Beispiel: the sample configuration loaded for a test, careers written as tables, and the
// wizard's way of running a page's check program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KonfigJson.h"
#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "regulations/Pruefliste.h"
#include "rules/Auswertung.h"
#include "shell/Konfiguration.h"

namespace ziru::beispiel {

namespace fs = std::filesystem;

// The two sample documents as they stand in the source tree, and the folders into which the
// build writes their configuration files.
inline const fs::path kQuellen = ZIRU_BEISPIELQUELLEN;
inline const fs::path kGebaut = ZIRU_BEISPIELGEBAUT;
inline constexpr std::string_view kEinzelschueler = "beispiel-einzelschueler.json";
inline constexpr std::string_view kKlassenliste = "beispiel-klassenliste.json";

// The one rule-set version of the sample and the name by which the wizard finds its mark for
// written courses.
inline constexpr std::int32_t kVersion = 1;
inline constexpr std::string_view kKlausurkurs = "Klausurkurs";

inline std::string Lesen(const fs::path& pfad) {
  const std::optional<std::string> bytes = Dateien::LesenDatei(pfad);
  EXPECT_TRUE(bytes.has_value()) << pfad;
  return bytes.value_or("");
}

// The configuration file that the converter makes of a sample document.
inline std::string Tvl(std::string_view dokument) {
  return KonfigJson::NachTvl(std::string_view(Lesen(kQuellen / dokument)));
}

// --- Careers as tables ------------------------------------------------------------------------

// One subject of a career: its code, its Abitur subject number (0 for none) and its six courses
// Eph.1 to Q2.2, separated by blanks. A course is "-" (not taken), "x" (taken, no grade) or a
// two-digit grade; an "s" behind it (or "s" alone) says that the pupil chose it as a written
// course. The courses the rule set requires in writing are marked by its own check programs.
struct Fachzeile {
  std::string Fach;
  std::int32_t Abiturfach = 0;
  std::string Kurse;
};
using Laufbahn = std::vector<Fachzeile>;

// A lower-secondary language with its first and last class.
struct Sprache {
  std::string Fach;
  std::int32_t Von = 5;
  std::int32_t Bis = 10;
};

// The exam grades of the four Abitur subjects: written in subjects 1 to 3, oral in subject 4;
// empty while the exams lie ahead.
struct Pruefungen {
  std::string Schriftlich1;
  std::string Schriftlich2;
  std::string Schriftlich3;
  std::string Muendlich4;
};

struct Schuelerangabe {
  Laufbahn Faecher;
  std::vector<Sprache> Sprachen{{"E", 5, 10}, {"F", 7, 10}};
  Pruefungen Abitur{};
};

// The career with the rows of `ersatz` in place of the rows of the same subjects; a row whose
// subject the career lacks is added. So a scenario reads as its difference from a sound career.
inline Laufbahn Ersetzt(Laufbahn laufbahn, const Laufbahn& ersatz) {
  for (const Fachzeile& neu : ersatz) {
    bool gefunden = false;
    for (Fachzeile& alt : laufbahn) {
      if (alt.Fach == neu.Fach) {
        alt = neu;
        gefunden = true;
      }
    }
    if (!gefunden) laufbahn.push_back(neu);
  }
  return laufbahn;
}

inline Laufbahn Ohne(Laufbahn laufbahn, std::string_view fach) {
  std::erase_if(laufbahn, [fach](const Fachzeile& z) { return z.Fach == fach; });
  return laufbahn;
}

// The pupil of the description under the block in APODaten, made as the wizard makes it: each
// subject enters with a course for every half-year, then the Abitur subjects are marked and the
// chosen written courses ticked through the pupil's own mark operations, so the course marks are
// the ones the rule set's marks give. A mark that the rule set refuses fails the test.
inline std::unique_ptr<Schueler> Pruefling(const Schuelerangabe& angabe) {
  const std::int32_t vorgabe = APOVersionVorgabe;
  APOVersionVorgabe = kVersion;
  auto schueler = std::make_unique<Schueler>();
  APOVersionVorgabe = vorgabe;
  const APOGost& apo = schueler->GeltendeAPO();
  const std::int32_t klausur = apo.MarkIDSuchen(kKlausurkurs);

  std::vector<std::vector<std::int32_t>> geschrieben;
  for (const Fachzeile& zeile : angabe.Faecher) {
    auto fach = std::make_unique<FachDaten>(zeile.Fach, "");
    std::istringstream zellen(zeile.Kurse);
    std::string zelle;
    std::vector<std::int32_t> schriftlich;
    for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj) {
      auto kurs = std::make_unique<Kurs>();
      if (!(zellen >> zelle)) ADD_FAILURE() << zeile.Fach << ": zu wenige Kurse";
      if (zelle.ends_with('s')) {
        schriftlich.push_back(hj);
        zelle.pop_back();
      }
      kurs->vorhanden = zelle != "-";
      if (!zelle.empty() && zelle != "-" && zelle != "x") {
        kurs->Note = zelle;
        EXPECT_GE(APODaten->NotenWert(zelle), 0) << zeile.Fach << ": keine Note " << zelle;
      }
      fach->KursEintragen(hj, std::move(kurs));
    }
    if (zellen >> zelle) ADD_FAILURE() << zeile.Fach << ": zu viele Kurse";
    schueler->Laufbahn.FachdatenAnfuegen(std::move(fach));
    geschrieben.push_back(std::move(schriftlich));
  }
  for (std::size_t i = 0; i < angabe.Faecher.size(); ++i) {
    const Fachzeile& zeile = angabe.Faecher[i];
    FachDaten* fach = schueler->Laufbahn.FindeFachdaten(zeile.Fach);
    if (!fach) {
      ADD_FAILURE() << zeile.Fach << " fehlt im Fächerkatalog";
      continue;
    }
    if (zeile.Abiturfach > 0) {
      fach->FachmarkierungSetzen(zeile.Abiturfach, apo);
      EXPECT_TRUE(fach->Fachmarkierung.Enthalten(zeile.Abiturfach))
          << zeile.Fach << " als " << zeile.Abiturfach << ". Abiturfach";
    }
    for (const std::int32_t hj : geschrieben[i]) {
      fach->KursMarkierungSetzen(hj, klausur, apo);
      EXPECT_TRUE(fach->KursZeigen(hj)->IstMarkiert(klausur)) << zeile.Fach << " im " << hj;
    }
  }
  for (const Sprache& s : angabe.Sprachen) {
    auto sprache = std::make_unique<SprachKurs>(s.Fach);
    sprache->Von = s.Von;
    sprache->Bis = s.Bis;
    sprache->SIBis = s.Bis;
    schueler->Basis.Sprachen.Anfuegen(std::move(sprache));
  }
  schueler->AktualisiereAbiturDaten();
  Abiturdaten& abitur = schueler->Abitur;
  abitur.LiefereAbiturfach(1)->NoteSchriftlich = angabe.Abitur.Schriftlich1;
  abitur.LiefereAbiturfach(2)->NoteSchriftlich = angabe.Abitur.Schriftlich2;
  abitur.LiefereAbiturfach(3)->NoteSchriftlich = angabe.Abitur.Schriftlich3;
  abitur.LiefereAbiturfach(4)->NoteMuendlich = angabe.Abitur.Muendlich4;
  return schueler;
}

// --- The wizard's live check ------------------------------------------------------------------

// What a page shows after its check: the recorded numbers as the pupil's set holds them (entry
// marks included) and, in their order, the texts that are not empty, kind marker in front.
struct Seitenergebnis {
  std::string Nummern;
  std::vector<std::string> Texte;

  friend bool operator==(const Seitenergebnis&, const Seitenergebnis&) = default;
  friend void PrintTo(const Seitenergebnis& e, std::ostream* os) {
    *os << e.Nummern;
    for (const std::string& text : e.Texte)
      *os << "\n  " << text;
  }
};

// Runs the program of check list `liste` as the wizard does: a program named "Hauptliste" with
// the number 9999 built from the one list, the pupil's results and its record of lists already
// run emptied, the run with `immer` false, then the text of every recorded number in order.
inline Seitenergebnis SeitePruefen(Schueler& schueler, std::int32_t liste) {
  Menge listen;
  listen.Einfuegen(liste);
  const Pruefliste programm("Hauptliste", 9999, listen, schueler.GeltendeAPO());
  Auswertung auswertung(schueler);
  auswertung.FehlermengeLeeren();
  schueler.Basis.GeprueftMenge.Leeren();
  auswertung.Pruefen(programm, false);
  Seitenergebnis ergebnis;
  const Menge nummern = auswertung.Fehlermenge();
  ergebnis.Nummern = nummern.Ausgeben();
  for (std::int32_t i = 1; i <= nummern.Anzahl(); ++i) {
    std::string text = auswertung.FehlerText(std::stoi(nummern.Element(i)));
    if (!text.empty()) ergebnis.Texte.push_back(std::move(text));
  }
  return ergebnis;
}

// --- Fixture ----------------------------------------------------------------------------------

// The single-pupil sample, converted from its document and read by the loader, with its block
// lent to APODaten for the test. The keyword table is built by the loader.
class MitBeispiel : public ::testing::Test {
 protected:
  void SetUp() override {
    GeleseneKonfiguration gelesen = KonfigurationLesen(Tvl(kEinzelschueler));
    ASSERT_EQ(gelesen.Status, Lesestatus::Gelesen);
    zKonfiguration = std::move(gelesen.Inhalt);
    zGeliehen.emplace(zKonfiguration.APODaten);
  }
  void TearDown() override { zGeliehen.reset(); }

  Schueler& Beispielschueler() { return *zKonfiguration.AktuellerSchueler; }

 private:
  Konfiguration zKonfiguration;
  std::optional<GeliehenerBlock> zGeliehen;
};

}  // namespace ziru::beispiel
