// Beispiel_bench: the sample configuration loaded, edited on the page "Laufbahn", checked per page
// and its written exams marked.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Benchordner.h"
#include "KonfigJson.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/FachDaten.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/MarkListe.h"
#include "regulations/Pruefliste.h"
#include "rules/Auswertung.h"
#include "rules/Markierungslauf.h"
#include "rules/Seitenpruefung.h"
#include "shell/Konfiguration.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

// The sample as the build converts it. Until the sample is written a test fixture stands in, so
// that the benchmarks run at all; the label of every result names the document measured.
struct Beispiel {
  std::string Name;
  std::string Bytes;
};

std::optional<Beispiel> BeispielLesen(std::string_view beispiel, std::string_view ersatz) {
  for (const fs::path& pfad :
       {fs::path(ZIRU_BEISPIELDATEN) / beispiel, fs::path(ZIRU_TESTDATEN) / ersatz}) {
    const std::optional<std::string> json = Dateien::LesenDatei(pfad);
    if (!json) continue;
    try {
      return Beispiel{pfad.filename().string(), KonfigJson::NachTvl(std::string_view(*json))};
    } catch (const KonfigJson::Fehler&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

const std::optional<Beispiel>& Einzelschueler() {
  static const std::optional<Beispiel> b =
      BeispielLesen("beispiel-einzelschueler.json", "laufbahnpruefung.json");
  return b;
}

const std::optional<Beispiel>& Klassenliste() {
  static const std::optional<Beispiel> b =
      BeispielLesen("beispiel-klassenliste.json", "klassenliste.json");
  return b;
}

// The single pupil of the sample, loaded, with its block lent to APODaten as the loader leaves it
// in the program.
class Geladen {
 public:
  explicit Geladen(const Beispiel& b) : zGelesen(KonfigurationLesen(b.Bytes)) {
    if (zGelesen.Status != Lesestatus::Gelesen || !zGelesen.Inhalt.AktuellerSchueler) return;
    zGeliehen.emplace(zGelesen.Inhalt.APODaten);
    if (zGelesen.Inhalt.AktuellerSchueler->AktuelleAPO())
      zSchueler = zGelesen.Inhalt.AktuellerSchueler.get();
  }
  // nullptr when the sample did not load or its pupil has no rule-set version.
  Schueler* Pruefling() const { return zSchueler; }

 private:
  GeleseneKonfiguration zGelesen;
  std::optional<GeliehenerBlock> zGeliehen;
  Schueler* zSchueler = nullptr;
};

// --- Loading ---------------------------------------------------------------------------------

// The file as the program reads it at start: its bytes from disk, through the folders on its way
// and the file judged, then every record.
void Laden(benchmark::State& state, const std::optional<Beispiel>& b) {
  if (!b) {
    state.SkipWithError("Beispieldaten fehlen oder sind nicht umwandelbar");
    return;
  }
  const bench::Benchordner ordner("bench-" + b->Name);
  const fs::path datei = ordner.Pfad() / "ZIRUZurad.tvl";
  if (ordner.Pfad().empty() || !Dateien::SchreibenDateiAtomar(datei, b->Bytes)) {
    state.SkipWithError("Temporäre Datei nicht schreibbar");
    return;
  }
  for (auto _ : state) {
    Dateien::VertrautGelesen gelesen = Dateien::LesenVertraut(datei);
    GeleseneKonfiguration g = KonfigurationLesen(std::move(gelesen.Bytes));
    if (g.Status != Lesestatus::Gelesen) {
      state.SkipWithError("Beispieldatei nicht lesbar");
      break;
    }
    benchmark::DoNotOptimize(g);
  }
  state.SetLabel(b->Name);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(b->Bytes.size()));
}

void BM_LadenEinzelschueler(benchmark::State& state) {
  Laden(state, Einzelschueler());
}
BENCHMARK(BM_LadenEinzelschueler)->Unit(benchmark::kMicrosecond);

void BM_LadenKlassenliste(benchmark::State& state) {
  Laden(state, Klassenliste());
}
BENCHMARK(BM_LadenKlassenliste)->Unit(benchmark::kMicrosecond);

// --- The page "Laufbahn" ---------------------------------------------------------------------

// The subject whose course of Q1.2 the edit switches: the first in the career that has one.
FachDaten* Umschaltfach(Schueler& s) {
  constexpr std::int32_t kHalbjahr = 4;
  for (std::int32_t i = 0; i <= s.Laufbahn.FachdatenMax(); ++i)
    if (FachDaten* fach = s.Laufbahn.FachdatenZeigen(i); fach && fach->KursZeigen(kHalbjahr))
      return fach;
  return nullptr;
}

// One click in the career grid and what the wizard does after it: the course switched, the pupil
// marked changed, the hours recounted (the pupil's statistics and the formulas' figures that the
// hours display shows) and the page's check program run with its messages read. The course is
// switched back and forth, so the iterations alternate between two careers.
void BM_BearbeitungLaufbahn(benchmark::State& state) {
  const auto& b = Einzelschueler();
  const std::optional<Geladen> g = b ? std::optional<Geladen>(std::in_place, *b) : std::nullopt;
  Schueler* s = g ? g->Pruefling() : nullptr;
  FachDaten* fach = s ? Umschaltfach(*s) : nullptr;
  if (!fach) {
    state.SkipWithError("Beispielschüler nicht geladen oder ohne Laufbahn");
    return;
  }
  const Pruefliste programm = WizardProgramm(s->GeltendeAPO(), kListeLaufbahn);
  std::size_t meldungen = 0;
  try {
    for (auto _ : state) {
      if (fach->KursVorhanden(4))
        fach->KursAus(4);
      else
        fach->KursAn(4);
      s->Geaendert();
      s->ErmittleStundenStatistik();
      const KursStatistik stunden = Auswertung(*s).LiefereKursStatistik();
      benchmark::DoNotOptimize(stunden);
      meldungen = SeitePruefen(*s, programm).size();
    }
  } catch (const std::exception& fehler) {
    state.SkipWithError(fehler.what());
    return;
  }
  state.SetLabel(b->Name);
  state.counters["Anweisungen"] = static_cast<double>(programm.PruefungMax() + 1);
  state.counters["Meldungen"] = static_cast<double>(meldungen);
}
BENCHMARK(BM_BearbeitungLaufbahn)->Unit(benchmark::kMicrosecond);

// The live check of one page alone, as when the pupil turns to it: the argument is its list.
void BM_SeitePruefen(benchmark::State& state) {
  const auto& b = Einzelschueler();
  const std::optional<Geladen> g = b ? std::optional<Geladen>(std::in_place, *b) : std::nullopt;
  Schueler* s = g ? g->Pruefling() : nullptr;
  if (!s) {
    state.SkipWithError("Beispielschüler nicht geladen");
    return;
  }
  const auto liste = static_cast<std::int32_t>(state.range(0));
  const Pruefliste programm = WizardProgramm(s->GeltendeAPO(), liste);
  std::size_t meldungen = 0;
  try {
    for (auto _ : state)
      meldungen = SeitePruefen(*s, programm).size();
  } catch (const std::exception& fehler) {
    state.SkipWithError(fehler.what());
    return;
  }
  state.SetLabel(b->Name);
  state.counters["Anweisungen"] = static_cast<double>(programm.PruefungMax() + 1);
  state.counters["Meldungen"] = static_cast<double>(meldungen);
}
BENCHMARK(BM_SeitePruefen)
    ->Arg(kListeFaecherwahl)
    ->Arg(kListeKlausuren)
    ->Arg(kListeAbiturfaecher)
    ->Arg(kListeLaufbahn)
    ->Unit(benchmark::kMicrosecond);

// --- Written exams ---------------------------------------------------------------------------

// Every mark list of the pupil's version that sets the mark "Klausurkurs", run in record order
// as "mark0" runs them: each removes its mark first, so every iteration starts alike.
void BM_KlausurenMarkieren(benchmark::State& state) {
  const auto& b = Einzelschueler();
  const std::optional<Geladen> g = b ? std::optional<Geladen>(std::in_place, *b) : std::nullopt;
  Schueler* s = g ? g->Pruefling() : nullptr;
  if (!s) {
    state.SkipWithError("Beispielschüler nicht geladen");
    return;
  }
  APOGost& apo = s->GeltendeAPO();
  const std::int32_t klausur = apo.MarkIDSuchen("Klausurkurs");
  std::vector<std::int32_t> listen;
  for (std::int32_t i = 0; i <= apo.MarkListenMax(); ++i)
    if (const MarkListe* l = apo.MarklisteZeigen(i); l && l->mark == klausur)
      listen.push_back(l->ID);
  if (listen.empty()) {
    state.SkipWithError("Das Beispiel hat keine Markierliste für „Klausurkurs“");
    return;
  }
  std::int64_t knoten = 0;
  std::int64_t markiert = 0;
  try {
    for (auto _ : state) {
      // One evaluation per iteration, as each page check makes one.
      Auswertung auswertung(*s);
      knoten = 0;
      markiert = 0;
      for (const std::int32_t liste : listen) {
        Markierungslauf lauf(auswertung, *s);
        markiert += lauf.Markiere(liste, true) ? 1 : 0;
        knoten += lauf.BesuchteKnoten();
      }
    }
  } catch (const std::exception& fehler) {
    state.SkipWithError(fehler.what());
    return;
  }
  state.SetLabel(b->Name);
  state.counters["Listen"] = static_cast<double>(listen.size());
  state.counters["markiert"] = static_cast<double>(markiert);
  state.counters["Knoten"] = static_cast<double>(knoten);
}
BENCHMARK(BM_KlausurenMarkieren)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
