// Pruefen_bench: one run of a check program of about fifty statements over a complete career.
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
#include "rules/MarkRegel.h"
#include "rules/Seitenpruefung.h"

namespace ziru {
namespace {

using regelwerk::PrueflisteSatz;

// The career check of a rule set as it might be written: per half-year the number of subjects,
// a foreign language, a science, a point total and the advanced courses among the subjects; then
// the advanced courses, a jump past the Abitur rules when they do not apply, a hidden list of
// language rules, combined conditions and the written exams. Messages state the rule; a few of
// them are warnings. The career below fails some of them.
std::vector<PrueflisteSatz> Laufbahnregeln() {
  PrueflisteSatz l55{.Id = 55, .Bezeichnung = "Laufbahn", .Anzeigen = true};
  std::vector<std::pair<std::string, std::string>> regeln;
  for (int hj = 1; hj <= 6; ++hj) {
    const std::string h = std::to_string(hj);
    regeln.push_back({"[{" + h + ",?,?,?}]>7", "• Im Halbjahr " + h + " fehlen Fächer."});
    regeln.push_back({"[{" + h + ",1,?,?}]>0", "• Im Halbjahr " + h + " fehlt eine Sprache."});
    regeln.push_back(
        {"[{" + h + ",2,?,?}]>0", "• Im Halbjahr " + h + " fehlt eine Naturwissenschaft."});
    regeln.push_back(
        {"punkte({" + h + ",?,?,?})>80", "W Im Halbjahr " + h + " sind die Punkte knapp."});
    regeln.push_back({"{" + h + ",?,[1],?}<{" + h + ",?,?,?}",
                      "• Leistungskurse müssen im Halbjahr " + h + " belegt sein."});
  }
  const std::vector<std::pair<std::string, std::string>> weitere = {
      {"[{?,?,[1],?}]=2", "• Es müssen genau zwei Leistungskurse gewählt werden."},
      {"{1-6,?,[1],?}<{1-6,?,?,?}", "• Leistungskurse müssen durchgehend belegt werden."},
      {"sprung(#A;[{3-6,?,[5],?}]>3)", "• Es fehlen schriftliche Fächer."},
      {"[{3-6,?,[5],?}]<17", "• Zu viele schriftliche Fächer."},
      {"PRUEFE?(60)", ""},
      {"und({3-6,?,[1],?}<{1-6,?,?,?};[{1-6,?,?,?}]>8)", "• Die Laufbahn ist unvollständig."},
      {"oder([{3-6,1,?,?}]>1;[{3-6,2,?,?}]>1)", "W Zwei Sprachen oder zwei Naturwissenschaften."},
      {"wenn([{1-2,?,?,?}]>9)dann([{3-6,?,?,?}]>7)", "• In der Q-Phase fehlen Fächer."},
      {"nicht([{1-6,?,[7],?}]>20)", "• Zu viele angerechnete Kurse."},
      {"#A:punkte({3-6,?,[1],?})>100", "• Die Leistungskurse bringen zu wenig Punkte."},
      {"(punkte({3-6,?,?,?})\\[{3-6,?,?,?}])>20", "W Der Schnitt der Q-Phase ist niedrig."},
      {"punkte({1-2,?,?,?})+punkte({3-6,?,?,?})>400", "• Zu wenig Punkte insgesamt."},
      {"{3-6,?,[5],?}<{3-6,?,?,?}", "• Schriftlich nur in belegten Kursen."},
      {"[{1-6,?,?,[00]}]=0", "• Kurse mit 0 Punkten."},
      {"{?,?,[1],?}+{3-6,?,[5],?}>{?,?,[1],?}", "• Leistungskurse schriftlich."},
  };
  regeln.insert(regeln.end(), weitere.begin(), weitere.end());
  for (std::size_t k = 0; k < regeln.size(); ++k)
    l55.Pruefungen.push_back({5500 + static_cast<int>(k) + 1, regeln[k].first, regeln[k].second});

  PrueflisteSatz l60{.Id = 60, .Bezeichnung = "Sprachen"};
  const std::vector<std::string> sprachen = {"[{1-6,1,?,?}]>0", "[{1-2,1,?,?}]>1",
                                             "{3-6,1,?,?}<{1-6,?,?,?}", "[{5-6,1,[5],?}]>0"};
  for (std::size_t k = 0; k < sprachen.size(); ++k)
    l60.Pruefungen.push_back({6000 + static_cast<int>(k) + 1, sprachen[k], "• Sprachenfolge."});
  return {l55, l60};
}

regelwerk::BlockSatz Block() {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  b.Notensysteme[0].Noten.clear();
  for (int wert = 15; wert >= 0; --wert)
    b.Notensysteme[0].Noten.push_back({Texthilfen::ZweiStellen(wert), "Punkte", wert});
  b.Versionen[0].Pruefliste = Laufbahnregeln();
  return b;
}

// A complete career: nine subjects with graded courses in all six half-years, D and M advanced,
// four subjects written in the qualification phase.
void LaufbahnFuellen(Schueler& s) {
  const std::vector<std::pair<std::string, std::string>> faecher = {
      {"D", ",1,5,"},  {"E", ",0,5,"}, {"F", ",0,"},  {"L", ",0,"}, {"S", ",0,"},
      {"GE", ",0,5,"}, {"M", ",1,5,"}, {"PH", ",0,"}, {"SP", ",0,"}};
  int n = 0;
  for (const auto& [code, marken] : faecher) {
    auto fd = std::make_unique<FachDaten>(code, "");
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      auto k = std::make_unique<Kurs>();
      k->Note = Texthilfen::ZweiStellen(4 + (n * 7 + hj * 5) % 12);
      k->Markierung = Menge::Aus(hj >= 3 ? marken : ",0,");
      fd->KursEintragen(hj, std::move(k));
    }
    s.Laufbahn.FachdatenAnfuegen(std::move(fd));
    ++n;
  }
}

// The run that a live check makes: both result sets emptied, the whole program evaluated, the
// texts of the recorded numbers read.
void BM_PruefprogrammVollstaendigeLaufbahn(benchmark::State& state) {
  RegelText::SchluesselwoerterInitialisieren();
  const MarkElement::Decodierer vorher = MarkRegel::Anmelden();
  APODaten = regelwerk::Lesen(Block());
  if (!APODaten) {
    state.SkipWithError("Regelwerk nicht lesbar");
    MarkElement::DecodiererSetzen(vorher);
    return;
  }
  APOVersionVorgabe = 1;
  {
    Schueler s;
    LaufbahnFuellen(s);
    const Pruefliste programm = WizardProgramm(s.GeltendeAPO(), kListeLaufbahn);
    std::size_t meldungen = 0;
    for (auto _ : state)
      meldungen = SeitePruefen(s, programm).size();
    state.counters["Anweisungen"] = static_cast<double>(programm.PruefungMax() + 1);
    state.counters["Meldungen"] = static_cast<double>(meldungen);
  }
  APODaten.reset();
  APOVersionVorgabe = 0;
  MarkElement::DecodiererSetzen(vorher);
}
BENCHMARK(BM_PruefprogrammVollstaendigeLaufbahn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ziru

BENCHMARK_MAIN();
