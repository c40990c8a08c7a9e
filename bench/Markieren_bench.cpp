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
#include "rules/Laufketten.h"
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

// The block loaded as APODaten for the time of one benchmark, with the decoder of the marking
// rules registered, and a pupil with a full career; everything is put back at the end.
class Geladen {
 public:
  explicit Geladen(const regelwerk::BlockSatz& block) {
    RegelText::SchluesselwoerterInitialisieren();
    zVorher = MarkRegel::Anmelden();
    APODaten = regelwerk::Lesen(block);
    APOVersionVorgabe = kVersion;
    if (!APODaten) return;
    zSchueler = std::make_unique<Schueler>();
    LaufbahnFuellen(*zSchueler);
  }
  ~Geladen() {
    zSchueler.reset();
    APODaten.reset();
    APOVersionVorgabe = 0;
    MarkElement::DecodiererSetzen(zVorher);
  }
  Geladen(const Geladen&) = delete;
  Geladen& operator=(const Geladen&) = delete;

  // nullptr when the block did not load.
  Schueler* Pruefling() const { return zSchueler.get(); }

 private:
  MarkElement::Decodierer zVorher = nullptr;
  std::unique_ptr<Schueler> zSchueler;
};

// Times one marking run per iteration. "mark0" removes the mark first, so every iteration starts
// from the same career.
void Messen(benchmark::State& state, const regelwerk::BlockSatz& block, std::int32_t liste) {
  const Geladen geladen(block);
  Schueler* s = geladen.Pruefling();
  if (!s) {
    state.SkipWithError("Regelwerk nicht lesbar");
    return;
  }
  std::int64_t knoten = 0;
  bool ergebnis = false;
  for (auto _ : state) {
    // One evaluation per run, as a page check makes one: the runs of one evaluation share a
    // budget of nodes.
    Auswertung auswertung(*s);
    Markierungslauf lauf(auswertung, *s);
    ergebnis = lauf.Markiere(liste, true);
    knoten = lauf.BesuchteKnoten();
    benchmark::DoNotOptimize(ergebnis);
  }
  state.counters["Knoten"] = static_cast<double>(knoten);
  state.counters["markiert"] = ergebnis ? 1 : 0;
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

// Mark lists whose rules start the next list's run (tests/rules/Laufketten.h), run through a
// condition as a check program runs them: a chain of 15,000 lists, and 24 lists of two rules
// each, whose runs would double with every list. Both end at the evaluation's limit of runs
// inside runs.
void Verschachtelt(benchmark::State& state, int listen, int regeln) {
  regelwerk::BlockSatz block = Block({"3", "4"}, kKlausuren, {});
  block.Versionen.back().Marklisten = laufketten::Kette(listen, regeln, 5);
  const Geladen geladen(block);
  Schueler* s = geladen.Pruefling();
  if (!s) {
    state.SkipWithError("Regelwerk nicht lesbar");
    return;
  }
  std::int32_t laeufe = 0;
  for (auto _ : state) {
    Auswertung auswertung(*s);
    benchmark::DoNotOptimize(auswertung.Pruefe("mark+(1)"));
    laeufe = auswertung.VerschachtelteLaeufe();
  }
  state.counters["Laeufe"] = laeufe;
}

void BM_LaufketteTief(benchmark::State& state) {
  Verschachtelt(state, 15'000, 1);
}
BENCHMARK(BM_LaufketteTief)->Unit(benchmark::kMicrosecond);

void BM_LaufketteVerzweigt(benchmark::State& state) {
  Verschachtelt(state, 24, 2);
}
BENCHMARK(BM_LaufketteVerzweigt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
