// Grossdaten_bench: regulations far larger than any real ones, which must still load and show fast.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "regulations/APODatei.h"
#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "regulations/RegelwerkFixture.h"

namespace ziru {
namespace {

// Reading a block whose versions each continue 5,000 languages, half of them new, half those of
// the version before; the argument is the number of versions. Each version's languages are merged
// into the block's as it is read.
void BM_SprachenVielerVersionen(benchmark::State& state) {
  regelwerk::BlockSatz satz;
  const auto versionen = static_cast<int>(state.range(0));
  constexpr int kSprachen = 5000;
  for (int v = 0; v < versionen; ++v)
    satz.Versionen.push_back(regelwerk::VersionMitVielenSprachen(v, v * kSprachen / 2, kSprachen));
  const std::string bytes = regelwerk::Bytes(satz);
  std::int32_t sprachen = 0;
  for (auto _ : state) {
    Datenstrom strom(bytes);
    const auto block = APODatei::Lesen(strom);
    if (!block) {
      state.SkipWithError("Regelwerk nicht lesbar");
      return;
    }
    sprachen = block->AlleFremdsprachenFort().Anzahl();
  }
  state.counters["Sprachen"] = sprachen;
}
BENCHMARK(BM_SprachenVielerVersionen)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The display of one cell whose course carries the argument's number of marks, held in
// descending order, under the sample block's display styles.
void BM_KursDarstellungVielerMarken(benchmark::State& state) {
  const auto block = regelwerk::Lesen(regelwerk::KleinerBlock());
  if (!block) {
    state.SkipWithError("Regelwerk nicht lesbar");
    return;
  }
  Menge marken;
  for (auto mark = state.range(0) - 1; mark >= 0; --mark)
    marken.Einfuegen(mark);
  for (auto _ : state)
    benchmark::DoNotOptimize(block->KursDarstellung(marken));
}
BENCHMARK(BM_KursDarstellungVielerMarken)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
