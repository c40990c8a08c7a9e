// Tests of the course statistics: each figure from its numbered formula, made a whole number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PruefFixture.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/Berechnung.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelwerkFixture.h"
#include "rules/Auswertung.h"

namespace ziru {
namespace {

using prueftest::MitRegelwerk;
using regelwerk::BerechnungSatz;

// Formulas 1 to 13, formula n giving 100 + n unless `anders` replaces its text.
std::vector<BerechnungSatz> Formeln(const std::vector<std::pair<int, std::string>>& anders = {}) {
  std::vector<BerechnungSatz> formeln;
  for (int n = 1; n <= 13; ++n) {
    std::string text = std::to_string(100 + n);
    for (const auto& [nummer, ersatz] : anders)
      if (nummer == n) text = ersatz;
    formeln.push_back({.ID = n, .Bezeichnung = "Formel " + std::to_string(n), .Formel = text});
  }
  return formeln;
}

class Kursstatistik : public MitRegelwerk {
 protected:
  void Formelsatz(std::vector<BerechnungSatz> formeln) {
    regelwerk::BlockSatz block = prueftest::Pruefblock();
    block.Versionen[0].Berechnungen = std::move(formeln);
    Laden(block);
  }
};

// Every figure takes the formula whose number its constructor gave it.
TEST_F(Kursstatistik, JedeZahlAusIhrerFormel) {
  Formelsatz(Formeln());
  const auto schueler = prueftest::Musterschueler();
  const KursStatistik k = Auswertung(*schueler).LiefereKursStatistik();
  EXPECT_EQ(k.Stunden[1], 101);
  EXPECT_EQ(k.Stunden[2], 102);
  EXPECT_EQ(k.Stunden[3], 103);
  EXPECT_EQ(k.Kurse[1], 104);
  EXPECT_EQ(k.Kurse[2], 105);
  EXPECT_EQ(k.Kurse[3], 106);
  EXPECT_EQ(k.Kurse[4], 107);
  EXPECT_EQ(k.LKAnzahl, 108);
  EXPECT_EQ(k.LKWertung, 109);
  EXPECT_EQ(k.LKDefizite, 110);
  EXPECT_EQ(k.GKAnzahl, 111);
  EXPECT_EQ(k.GKWertung, 112);
  EXPECT_EQ(k.GKDefizite, 113);
  EXPECT_EQ(k.Stunden[0], 0);
  EXPECT_EQ(k.Kurse[0], 0);
}

// The formulas read the current career, and each value is made a whole number on its own: three
// years of 3.5 hours give 3 each, so the whole course shows 9, not 10.
TEST_F(Kursstatistik, LiestDieLaufbahnUndSchneidetJedeZahlAb) {
  Formelsatz(Formeln({{1, "7\\2"},
                      {2, "7\\2"},
                      {3, "7\\2"},
                      {4, "[{1-6,?,?,?}]"},
                      {8, "[{?,?,[1][2],?}]"},
                      {9, "punkte({3-6,?,[7],?})"},
                      {10, "0-7\\2"}}));
  const auto schueler = prueftest::Musterschueler();
  const KursStatistik k = Auswertung(*schueler).LiefereKursStatistik();
  EXPECT_EQ(k.Stunden[1] + k.Stunden[2] + k.Stunden[3], 9);
  EXPECT_EQ(k.Kurse[1], 5);
  EXPECT_EQ(k.LKAnzahl, 2);
  EXPECT_EQ(k.LKWertung, 133);
  EXPECT_EQ(k.LKDefizite, -3);

  // A change of the career shows in the next object; two calls without a change agree.
  schueler->Laufbahn.FindeFachdaten("M")->Fachmarkierung.Leeren();
  const KursStatistik danach = Auswertung(*schueler).LiefereKursStatistik();
  EXPECT_EQ(danach.LKAnzahl, 1);
  const KursStatistik nochmal = Auswertung(*schueler).LiefereKursStatistik();
  EXPECT_EQ(nochmal.LKAnzahl, danach.LKAnzahl);
  EXPECT_EQ(nochmal.LKWertung, danach.LKWertung);
  EXPECT_EQ(nochmal.Kurse, danach.Kurse);
  EXPECT_EQ(nochmal.Stunden, danach.Stunden);

  // The stored formula is evaluated on a copy and stays whole.
  EXPECT_EQ(schueler->GeltendeAPO().BerechnungZeigenbyID(9)->Formel, "punkte({3-6,?,[7],?})");
}

TEST_F(Kursstatistik, FehlendeFormelFehler) {
  std::vector<BerechnungSatz> formeln = Formeln();
  formeln.erase(formeln.begin() + 6);  // formula 7, the last that the computation reaches
  Formelsatz(formeln);
  const auto schueler = prueftest::Musterschueler();
  EXPECT_THROW(Auswertung(*schueler).LiefereKursStatistik(), NilObjectException);
}

TEST_F(Kursstatistik, OhneRegelwerkFehler) {
  Formelsatz(Formeln());
  const auto schueler = prueftest::SchuelerOhneVersion();
  EXPECT_THROW(Auswertung(*schueler).LiefereKursStatistik(), NilObjectException);
}

}  // namespace
}  // namespace ziru
