// Markieren_bench: the automatic course marking on a realistic career and on a rule set never met.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/RegelText.h"
#include "regulations/RegelwerkFixture.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "rules/MarkRegel.h"
#include "rules/Markierungslauf.h"

namespace ziru {
namespace {

constexpr std::int32_t kVersion = 7;
constexpr std::int32_t kKlausuren = 1;
constexpr std::int32_t kUnerfuellbar = 2;

// The written-exam rules of the qualification phase (mark 5 in half-years 3 to 5): every course
// of the four Abitur subjects is written, as are two foreign-language courses and one science
// subject in both half-years of Q1, and no more than 16 exams in all; the last rule leaves the
// search to choose the four best of the remaining courses.
const std::vector<std::string> kKlausurregeln = {
    "(0,3={3-5,?,[1],?})", "(0,3={3-5,?,[2],?})", "(0,3={3-5,?,[3],?})",
    "(0,3={3-5,?,[4],?})", "(0,2>{3-4,1,?,?})",   "wenn(1=1)dann(1,2>{3-4,2,?,?})",
    "(0,16<{3-5,?,?,?})",
};

// A term counting subjects with "<" is never fulfilled and never reported impossible, and the
// other asks for many courses: nothing cuts the search, and only the budget ends it.
const std::vector<std::string> kUnerfuellbareRegeln = {
    "(1,1<{1-6,?,?,?})",
    "(0,40>{1-6,?,?,?})",
};

regelwerk::BlockSatz Block(regelwerk::Elemente klausurHalbjahre, std::int32_t liste,
                           std::vector<std::string> regeln) {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  b.Notensysteme[0].Noten.clear();
  for (int wert = 15; wert >= 0; --wert)
    b.Notensysteme[0].Noten.push_back({Texthilfen::ZweiStellen(wert), "Punkte", wert});

  const regelwerk::Elemente alle = regelwerk::kOberstufe;
  const regelwerk::Elemente hj1bis6 = {"1", "2", "3", "4", "5", "6"};
  regelwerk::VersionSatz v;
  v.APOVersion = kVersion;
  v.APOName = "Messung";
  v.Basisgruppen = {{.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = alle}};
  v.Fachgruppen = {
      {.ID = 1, .Bezeichnung = "Fremdsprachen", .Faecher = {"E", "F", "L", "S"}},
      {.ID = 2, .Bezeichnung = "Naturwissenschaften", .Faecher = {"M", "PH"}},
  };
  v.Markierungen = {
      {.ID = 0, .Bezeichnung = "Grundkurs", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 1, .Bezeichnung = "1. Leistungskurs", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 2, .Bezeichnung = "2. Leistungskurs", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 3, .Bezeichnung = "3. Abiturfach", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 4, .Bezeichnung = "4. Abiturfach", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 5,
       .Bezeichnung = "Klausurkurs",
       .Faecher = {"D", "E", "F", "L", "S", "GE", "M", "PH"},
       .Halbjahre = std::move(klausurHalbjahre),
       .Blockade = {"9"}},
  };
  v.Marklisten = {
      {.ID = liste, .mark = 5, .Bezeichnung = "Klausuren", .Regeln = std::move(regeln)}};
  b.Versionen.push_back(std::move(v));
  return b;
}

// A full career: nine subjects, every course of half-years 1 to 6 taken and graded, D and M the
// advanced courses, E and GE the third and fourth Abitur subjects.
void LaufbahnFuellen(Schueler& s) {
  const std::vector<std::pair<std::string, std::string>> faecher = {
      {"D", ",1,"},    {"E", ",0,3,"}, {"F", ",0,"},  {"L", ",0,"}, {"S", ",0,"},
      {"GE", ",0,4,"}, {"M", ",2,"},   {"PH", ",0,"}, {"SP", ",0,"}};
  int n = 0;
  for (const auto& [code, marken] : faecher) {
    auto fd = std::make_unique<FachDaten>(code, "");
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      auto k = std::make_unique<Kurs>();
      k->Note = Texthilfen::ZweiStellen(4 + (n * 7 + hj * 5) % 12);
      k->Markierung = Menge::Aus(marken);
      fd->KursEintragen(hj, std::move(k));
    }
    s.Laufbahn.FachdatenAnfuegen(std::move(fd));
    ++n;
  }
}

// Loads the block, builds the pupil and times one marking run per iteration. "mark0" removes the
// mark first, so every iteration starts from the same career.
void Messen(benchmark::State& state, const regelwerk::BlockSatz& block, std::int32_t liste) {
  RegelText::SchluesselwoerterInitialisieren();
  const MarkElement::Decodierer vorher = MarkRegel::Anmelden();
  APODaten = regelwerk::Lesen(block);
  if (!APODaten) {
    state.SkipWithError("Regelwerk nicht lesbar");
    return;
  }
  APOVersionVorgabe = kVersion;
  Schueler s;
  LaufbahnFuellen(s);
  Auswertung auswertung(s);

  std::int64_t knoten = 0;
  bool ergebnis = false;
  for (auto _ : state) {
    Markierungslauf lauf(auswertung, s);
    ergebnis = lauf.Markiere(liste, true);
    knoten = lauf.BesuchteKnoten();
    benchmark::DoNotOptimize(ergebnis);
  }
  state.counters["Knoten"] = static_cast<double>(knoten);
  state.counters["markiert"] = ergebnis ? 1 : 0;

  APODaten.reset();
  APOVersionVorgabe = 0;
  MarkElement::DecodiererSetzen(vorher);
}

void BM_KlausurenQualifikationsphase(benchmark::State& state) {
  Messen(state, Block({"3", "4", "5"}, kKlausuren, kKlausurregeln), kKlausuren);
}
BENCHMARK(BM_KlausurenQualifikationsphase)->Unit(benchmark::kMicrosecond);

void BM_UnerfuellbarBisZurGrenze(benchmark::State& state) {
  Messen(state, Block({"1", "2", "3", "4", "5", "6"}, kUnerfuellbar, kUnerfuellbareRegeln),
         kUnerfuellbar);
}
BENCHMARK(BM_UnerfuellbarBisZurGrenze)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
