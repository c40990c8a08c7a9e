// SchuelerTesthilfe: a loaded sample regulations block and small career builders for pupil tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/RegelwerkFixture.h"

namespace ziru::testhilfe {

// Puts a regulations block into APODaten for the test and takes it away again afterwards, with
// the other application-wide values the pupil reads. The sample block has the subjects D, E, F,
// L, S, GE, M, PH, SP (basic course 3 hours, advanced course 5, S 4 and SP 3 as basic courses),
// half-years 0 to 6, grades "15", "04", "00", "A" (worth -1) and rule-set versions 1 and 2.
class MitRegelwerk : public ::testing::Test {
 protected:
  void SetUp() override { Laden(regelwerk::KleinerBlock()); }
  void TearDown() override {
    AktuellerSchueler.reset();
    APODaten.reset();
    APOVersionVorgabe = 0;
  }

  static void Laden(const regelwerk::BlockSatz& block) {
    APODaten = regelwerk::Lesen(block);
    ASSERT_NE(APODaten, nullptr);
    APOVersionVorgabe = 1;
  }
};

// One course of a subject, as a test describes it.
struct KursAngabe {
  bool vorhanden = true;
  std::string Note{};
  std::string Markierung = ",0,";
  std::int32_t Fehl = 0;
  std::int32_t UnentFehl = 0;
};

// A subject with a course in every half-year of the loaded block: the given courses for
// half-years 1, 2, ... and a new course for the rest.
inline std::unique_ptr<FachDaten> Fach(std::string kuerzel, std::string_view markierungen,
                                       const std::vector<KursAngabe>& kurse = {}) {
  auto fach = std::make_unique<FachDaten>(std::move(kuerzel), markierungen);
  for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj) {
    auto kurs = std::make_unique<Kurs>();
    if (static_cast<std::size_t>(hj) <= kurse.size()) {
      const KursAngabe& angabe = kurse[static_cast<std::size_t>(hj - 1)];
      kurs->vorhanden = angabe.vorhanden;
      kurs->Note = angabe.Note;
      kurs->Markierung = Menge::Aus(angabe.Markierung);
      kurs->Fehl = angabe.Fehl;
      kurs->UnentFehl = angabe.UnentFehl;
    }
    fach->KursEintragen(hj, std::move(kurs));
  }
  return fach;
}

}  // namespace ziru::testhilfe
