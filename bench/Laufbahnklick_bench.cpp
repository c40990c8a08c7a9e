// Laufbahnklick_bench: one click on the career grid of the page "Laufbahn", headless, on the
// sample: the mouse press through the list to the real handler, which switches the course,
// recounts the hours and runs the page's check into its message area, and the row repainted.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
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
#include "platform/Registerleiste.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Datenbasis.h"
#include "wizard/Assistentneu.h"
#include "wizard/AssistentneuEntwurf.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

plattform::Anwendung& Anwendung() {
  static int argc = 1;
  static char name[] = "Laufbahnklick_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static plattform::Anwendung anwendung(argc, argv);
  return anwendung;
}

// The sample as a configuration in the folder given.
std::optional<fs::path> Beispieldatei(const fs::path& ordner) {
  const std::optional<std::string> json =
      Dateien::LesenDatei(fs::path(ZIRU_BEISPIELDATEN) / "beispiel-einzelschueler.json");
  if (!json || ordner.empty()) return std::nullopt;
  const fs::path datei = ordner / "ZIRUZurad.tvl";
  std::ofstream(datei, std::ios::binary | std::ios::trunc)
      << KonfigJson::NachTvl(std::string_view(*json));
  return datei;
}

// Counts the paint events of the grid's rows, so the run shows that each click was drawn.
class Malzaehler : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Anzahl;
    return false;
  }
  long long Anzahl = 0;
};

void BM_LaufbahnKlick(benchmark::State& state) {
  Anwendung();
  const bench::Benchordner ordner("laufbahnklick-bench");
  const std::optional<fs::path> datei = Beispieldatei(ordner.Pfad());
  if (!datei || !Datenbasis::KonfigurationLaden(*datei)) {
    state.SkipWithError("Beispiel fehlt");
    return;
  }
  plattform::Testattrappen attrappen;
  Assistentneu& assistent = AssistentneuInstanz();
  assistent.Zeigen();
  assistent.Steuer<plattform::Registerleiste>("Phasen").Wert(AssistentneuEntwurf::kLaufbahn);
  QApplication::processEvents();

  QWidget* fenster = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Assistentneu") fenster = w;
  auto* grid = fenster ? fenster->findChild<QAbstractScrollArea*>("Laufbahnliste") : nullptr;
  if (!grid) {
    state.SkipWithError("kein Laufbahngitter");
    return;
  }
  Malzaehler maler;
  grid->viewport()->installEventFilter(&maler);
  // Art in Q1.1 (row 3, column 3): each click switches the course, off and on by turns.
  const QPoint zelle(220 + 2 * 40 + 20, 3 * 20 + 10);
  const FachDaten& kunst = *AktuellerSchueler->Laufbahn.FindeFachdaten("KU");
  long long geschaltet = 0;
  for (auto _ : state) {
    const bool vorher = kunst.KursVorhanden(3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, zelle);
    QApplication::processEvents();
    if (kunst.KursVorhanden(3) != vorher) ++geschaltet;
  }
  if (geschaltet != static_cast<long long>(state.iterations()))
    state.SkipWithError("ein Klick schaltete den Kurs nicht");
  state.counters["Neuzeichnungen je Klick"] =
      static_cast<double>(maler.Anzahl) / static_cast<double>(state.iterations());
  grid->viewport()->removeEventFilter(&maler);
  plattform::AlleFensterSchliessen();
  QApplication::processEvents();
  plattform::Aufraeumen();
  Datenbasis::StartwerteSetzen();
}

BENCHMARK(BM_LaufbahnKlick)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
