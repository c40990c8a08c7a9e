// Tests of check-program runs: recorded failures, entry marks, calls, jumps, labels and "INTERN".
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"
#include "regulations/RegelwerkFixture.h"
#include "rules/Auswertung.h"

namespace ziru {
namespace {

using prueftest::FachAngabe;
using prueftest::KursAngabe;
using prueftest::MitRegelwerk;
using prueftest::SchuelerAngabe;
using regelwerk::PrueflisteSatz;
using regelwerk::PruefungSatz;

// A check list whose statements carry the stored numbers: list number times 100 plus position.
// Each message names its statement's position, so that texts can be told apart.
PrueflisteSatz Liste(int id, bool anzeigen, const std::vector<std::string>& texte) {
  PrueflisteSatz liste{
      .Id = id, .Bezeichnung = "Liste " + std::to_string(id), .Anzeigen = anzeigen};
  for (std::size_t k = 0; k < texte.size(); ++k) {
    const int nummer = id * 100 + static_cast<int>(k) + 1;
    liste.Pruefungen.push_back({nummer, texte[k], "E Meldung " + std::to_string(nummer)});
  }
  return liste;
}

// Loads the sample block with the given check lists in version 1; runs programs built from them
// against one pupil as the wizard does, and reads back the pupil's two result sets.
class Pruefprogramm : public MitRegelwerk {
 protected:
  void Listen(std::vector<PrueflisteSatz> listen, const SchuelerAngabe& angabe = {}) {
    regelwerk::BlockSatz block = prueftest::Pruefblock();
    block.Versionen[0].Pruefliste = std::move(listen);
    Laden(block);
    zSchueler = prueftest::Pruefling(angabe);
  }

  std::unique_ptr<Pruefliste> Programm(std::string_view listen, std::int32_t id = 9999) {
    return std::make_unique<Pruefliste>("Hauptliste", id, Menge::Aus(listen),
                                        zSchueler->GeltendeAPO());
  }

  // Runs the program of the lists; the sets are not emptied before, so runs can follow each other.
  std::string Lauf(std::string_view listen, bool immer = false, std::int32_t id = 9999) {
    Auswertung(*zSchueler).Pruefen(*Programm(listen, id), immer);
    return Fehler();
  }

  std::string Fehler() const { return zSchueler->Basis.Fehlermenge.Ausgeben(); }
  std::string Geprueft() const { return zSchueler->Basis.GeprueftMenge.Ausgeben(); }
  void Leeren() {
    zSchueler->Basis.Fehlermenge.Leeren();
    zSchueler->Basis.GeprueftMenge.Leeren();
  }

  std::unique_ptr<Schueler> zSchueler;
};

// Conditions fail or pass; a label before ":" is cut off; "INTERN" always fails.
TEST_F(Pruefprogramm, BedingungenUndMarken) {
  Listen({Liste(55, true,
                {"1=1", "1=2", "", "#L:1=2", "#L:", "#1=2", "INTERN egal", "#L:1=1", "nicht()"})});
  EXPECT_EQ(Lauf(",55,"), ",5500,5502,5504,5506,5507,5509,");
  EXPECT_EQ(Geprueft(), ",55,");
}

// A shown list is entered once by "PRUEFE?" until the sets are emptied, but every time by
// "PRUEFE!"; a list that is not shown runs at every call and leaves no entry mark.
TEST_F(Pruefprogramm, AufrufeGezeigterUndVerborgenerListen) {
  Listen({Liste(55, true, {"PRUEFE?(70)", "1=2", "PRUEFE?(70)", "PRUEFE?(60)", "PRUEFE?(60)"}),
          Liste(56, true, {"PRUEFE?(70)", "PRUEFE?(60)"}), Liste(57, true, {"PRUEFE!(70)"}),
          Liste(60, false, {"1=2"}), Liste(70, true, {"1=2"})});
  EXPECT_EQ(Lauf(",55,"), ",5500,7000,7001,5502,6001,");
  EXPECT_EQ(Geprueft(), ",55,70,");

  // A later run with the failures emptied but not the entered lists: "PRUEFE?" skips list 70,
  // "PRUEFE!" runs it again; list 60 runs each time.
  zSchueler->Basis.Fehlermenge.Leeren();
  EXPECT_EQ(Lauf(",56,"), ",5600,6001,");
  zSchueler->Basis.Fehlermenge.Leeren();
  EXPECT_EQ(Lauf(",57,"), ",5700,7000,7001,");
  EXPECT_EQ(Geprueft(), ",55,70,56,57,");
}

// With immer false a program is left out while a shown list of its own number has been entered.
TEST_F(Pruefprogramm, ImmerUndBereitsGeprueft) {
  Listen({Liste(60, false, {"1=2"}), Liste(70, true, {"1=2"})});
  Auswertung auswertung(*zSchueler);
  EXPECT_FALSE(auswertung.BereitsGeprueft(70));
  EXPECT_EQ(Lauf(",60,70,", false, 70), ",6001,7000,7001,");
  EXPECT_TRUE(auswertung.BereitsGeprueft(70));

  zSchueler->Basis.Fehlermenge.Leeren();
  EXPECT_EQ(Lauf(",60,70,", false, 70), ",");
  EXPECT_EQ(Lauf(",60,70,", true, 70), ",6001,");
  // The program's own number is never entered: program 9999 always runs.
  EXPECT_FALSE(auswertung.BereitsGeprueft(9999));
}

// Jumps look for their label only in condition statements after them, in their own block and
// the blocks around it, never inside a called list; "INTERN" ends the search in its block.
TEST_F(Pruefprogramm, SpruengeUndSprungmarken) {
  Listen({Liste(55, true,
                {
                    "PRUEFE?(60)",     // 5501: list 60 jumps out of its own block ...
                    "#Z:1=2",          // 5502: ... to here, where the condition fails
                    "sprung(#A)",      // 5503: unconditional, records nothing
                    "1=2",             // 5504: passed over
                    "PRUEFE?(61)",     // 5505: passed over whole, with the label inside
                    "#AB:1=2",         // 5506: "#A" is a prefix: the jump ends here
                    "sprung(#B;1=1)",  // 5507: condition true, no jump
                    "1=2",             // 5508: fails
                    "sprung(#C;1=2)",  // 5509: condition false: fails and jumps
                    "INTERN",          // 5510: ends the search in this block
                    "#C:1=2",          // 5511: never reached
                }),
          Liste(60, false, {"sprung(#Z)", "1=2"}), Liste(61, false, {"#A:1=2"})});
  EXPECT_EQ(Lauf(",55,"), ",5500,5502,5506,5508,5509,");
}

// A jump whose label is never found passes every remaining statement, also later lists.
TEST_F(Pruefprogramm, UnbekannteMarkeBeendetDenLauf) {
  Listen({Liste(55, true, {"sprung(#X)", "1=2"}), Liste(56, true, {"1=2"})});
  EXPECT_EQ(Lauf(",55,56,"), ",5500,");
  EXPECT_EQ(Geprueft(), ",55,");
}

// An error in a condition ends the run; what was recorded before stays.
TEST_F(Pruefprogramm, FehlerBeendetLaufErgebnisseBleiben) {
  Listen({Liste(55, true, {"1=2", "{1-6,99,?,?}<{?,?,?,?}", "1=2"})});
  EXPECT_THROW(Lauf(",55,"), NilObjectException);
  EXPECT_EQ(Fehler(), ",5500,5501,");
}

TEST_F(Pruefprogramm, OhneRegelwerkFehler) {
  Listen({Liste(55, true, {"1=2"})});
  const auto programm = Programm(",55,");
  const auto ohneVersion = prueftest::SchuelerOhneVersion();
  EXPECT_THROW(Auswertung(*ohneVersion).Pruefen(*programm, true), NilObjectException);
}

// A program made by hand whose block is never closed: skipping it finds no "ende" and the run
// fails like a missing object instead of passing the rest unchecked.
TEST_F(Pruefprogramm, BlockOhneEndeFehler) {
  Listen({Liste(70, true, {"1=2"})});
  Pruefliste programm("Hand", 1);
  const auto statement = [&programm](std::int32_t id, std::string text) {
    auto p = std::make_shared<Pruefung>(id);
    p->Pruefbedingung = std::move(text);
    programm.PruefungEintragen(std::move(p));
  };
  statement(1, "1=2");
  statement(0, "PRUEFE?(70)");
  statement(2, "1=2");
  zSchueler->Basis.GeprueftMenge.Einfuegen(70);
  EXPECT_THROW(Auswertung(*zSchueler).Pruefen(programm, true), NilObjectException);
  EXPECT_EQ(Fehler(), ",1,");
}

// --- A small rule set against three careers ---------------------------------------------------
//
// List 55 "Laufbahn" (shown) and list 60 "Fremdsprachen" (not shown), written as a rule set
// writes them; group 3 holds German and mathematics.
//   5501  D and M in every half-year
//   5502  exactly two subjects with an advanced-course mark, else fail and skip to "#Q"
//   5503  the advanced-course subjects in every half-year
//   5504  list 60: 6001 a foreign language in every half-year
//   5505  "#Q": a warning below five subjects in the qualification phase
std::vector<PrueflisteSatz> Laufbahnregeln() {
  return {
      {.Id = 55,
       .Bezeichnung = "Laufbahn",
       .Anzeigen = true,
       .Pruefungen =
           {{5501, "[{1-6,3,?,?}]=2",
             "E Deutsch und Mathematik müssen von Eph.1 bis Q2.2 belegt werden."},
            {5502, "sprung(#Q;[{?,?,[1][2],?}]=2)",
             "E Es müssen genau zwei Leistungskurse gewählt werden."},
            {5503, "{?,?,[1][2],?}<{1-6,?,?,?}",
             "E Leistungskurse müssen durchgehend belegt werden."},
            {5504, "PRUEFE?(60)", ""},
            {5505, "#Q:[{3-6,?,?,?}]>4",
             "W In der Qualifikationsphase sollten mindestens fünf Fächer belegt werden."}}},
      {.Id = 60,
       .Bezeichnung = "Fremdsprachen",
       .Pruefungen = {{6001, "[{1-6,1,?,?}]>0",
                       "E Eine Fremdsprache muss von Eph.1 bis Q2.2 belegt werden."}}},
  };
}

// D and M advanced courses, E, GE, PH and SP basic courses, all in every half-year.
SchuelerAngabe GueltigeLaufbahn() {
  SchuelerAngabe a;
  a.Laufbahn = {{"D", ",1,", {}}, {"E", "", {}},  {"GE", "", {}},
                {"M", ",2,", {}}, {"PH", "", {}}, {"SP", "", {}}};
  return a;
}

// English dropped after Q1.2, French taken from Q2.1 on: no language runs through.
SchuelerAngabe OhneDurchgehendeSprache() {
  SchuelerAngabe a = GueltigeLaufbahn();
  const KursAngabe aus{false, "", ",0,"};
  a.Laufbahn[1].Kurse = {{}, {}, {}, {}, aus, aus};
  a.Laufbahn.push_back({"F", "", {aus, aus, aus, aus, {}, {}}});
  return a;
}

// History as a third advanced course.
SchuelerAngabe DreiLeistungskurse() {
  SchuelerAngabe a = GueltigeLaufbahn();
  a.Laufbahn[2].Fachmarkierung = ",1,";
  return a;
}

struct SzenarioZeile {
  std::string name;
  SchuelerAngabe (*laufbahn)();
  std::string fehler;                  // the pupil's Fehlermenge after the run
  std::vector<std::string> meldungen;  // the texts the wizard lists, in order
};

class Pruefszenario : public Pruefprogramm, public ::testing::WithParamInterface<SzenarioZeile> {};

// Runs the program of list 55 as a page of the wizard does and collects the texts it would show.
TEST_P(Pruefszenario, LaufbahnPruefen) {
  const SzenarioZeile& z = GetParam();
  regelwerk::BlockSatz block = prueftest::Pruefblock();
  block.Versionen[0].Pruefliste = Laufbahnregeln();
  block.Versionen[0].Fachgruppen.push_back({.ID = 3, .Bezeichnung = "Kern", .Faecher = {"D", "M"}});
  Laden(block);
  zSchueler = prueftest::Pruefling(z.laufbahn());

  Auswertung auswertung(*zSchueler);
  auswertung.FehlermengeLeeren();
  zSchueler->Basis.GeprueftMenge.Leeren();
  auswertung.Pruefen(*Programm(",55,"), false);
  EXPECT_EQ(Fehler(), z.fehler);

  std::vector<std::string> meldungen;
  const Menge& fehler = auswertung.Fehlermenge();
  for (std::int32_t k = 1; k <= fehler.Anzahl(); ++k) {
    const std::string text = auswertung.FehlerText(std::stoi(fehler.Element(k)));
    if (!text.empty()) meldungen.push_back(text);
  }
  EXPECT_EQ(meldungen, z.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Laufbahnen, Pruefszenario,
    ::testing::Values(
        SzenarioZeile{"Gueltig", GueltigeLaufbahn, ",5500,", {}},
        SzenarioZeile{"OhneDurchgehendeSprache",
                      OhneDurchgehendeSprache,
                      ",5500,6001,",
                      {"E Eine Fremdsprache muss von Eph.1 bis Q2.2 belegt werden."}},
        // The failed jump skips 5503 and list 60 and lands on the warning, which passes.
        SzenarioZeile{"DreiLeistungskurse",
                      DreiLeistungskurse,
                      ",5500,5502,",
                      {"E Es müssen genau zwei Leistungskurse gewählt werden."}}),
    prueftest::ZeilenName{});

}  // namespace
}  // namespace ziru
