// Start_bench: the program's start up to its first working window, headless, with the splash
// screen's wait left out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Benchordner.h"
#include "KonfigJson.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "platform/Anwendung.h"
#include "platform/Attrappen.h"
#include "platform/Fenster.h"
#include "shell/Datenbasis.h"
#include "shell/Fensterwege.h"
#include "shell/SplashScreen.h"
#include "shell/ZIRUZurad.h"
#include "wizard/Assistentneu.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

plattform::Anwendung& Anwendung() {
  static int argc = 1;
  static char name[] = "Start_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static plattform::Anwendung anwendung(argc, argv);
  return anwendung;
}

// Puts the sample of that form as "ZIRUZurad.tvl" into the working folder; whether it could.
bool BeispielAblegen(const char* beispiel, const fs::path& ordner) {
  const std::optional<std::string> json =
      Dateien::LesenDatei(fs::path(ZIRU_BEISPIELDATEN) / beispiel);
  if (!json || ordner.empty()) return false;
  std::ofstream(ordner / "ZIRUZurad.tvl", std::ios::binary)
      << KonfigJson::NachTvl(std::string_view(*json));
  return true;
}

void StartBisErstesFenster(benchmark::State& state, const char* beispiel) {
  Anwendung();
  const bench::Benchordner ordner("start-bench");
  if (!BeispielAblegen(beispiel, ordner.Pfad())) {
    state.SkipWithError("Beispiel fehlt");
    return;
  }
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner.Pfad());
  plattform::Testattrappen attrappen;
  // The real wizard, as main wires it.
  Fensterwege::AssistentOeffnerSetzen([] { AssistentneuInstanz().Zeigen(); });
  for (auto _ : state) {
    ZIRUZurad programm;
    // The splash screen closes as soon as it shows.
    plattform::Spaeter([&] { attrappen.Uhr.Vorspulen(SplashScreen::kSchliessenNachMs); });
    programm.Anlaufen();
    if (plattform::OffeneFenster().size() != 1) state.SkipWithError("kein erstes Fenster");
    state.PauseTiming();
    plattform::AlleFensterSchliessen();
    Datenbasis::StartwerteSetzen();
    state.ResumeTiming();
  }
  Fensterwege::AssistentOeffnerSetzen({});
  fs::current_path(vorher);
}

void BM_StartEinzelschueler(benchmark::State& state) {
  StartBisErstesFenster(state, "beispiel-einzelschueler.json");
}
void BM_StartKlassenliste(benchmark::State& state) {
  StartBisErstesFenster(state, "beispiel-klassenliste.json");
}

BENCHMARK(BM_StartEinzelschueler)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartKlassenliste)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
