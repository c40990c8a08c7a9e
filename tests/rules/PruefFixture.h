// PruefFixture: a loaded regulations block and sample pupils for the tests of the rule language.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Prueflinge.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/RegelText.h"
#include "regulations/RegelwerkFixture.h"

namespace ziru::prueftest {

// --- Fixtures -------------------------------------------------------------------------------

// Loads a block into APODaten (by default Pruefblock) and the keyword table for each test, and
// puts the application-wide values back afterwards.
class MitRegelwerk : public ::testing::Test {
 protected:
  void SetUp() override {
    RegelText::SchluesselwoerterInitialisieren();
    Laden(Pruefblock());
  }
  void TearDown() override {
    AktuellerSchueler.reset();
    APODaten.reset();
    APOVersionVorgabe = 0;
  }

  static void Laden(const regelwerk::BlockSatz& block) {
    APODaten = regelwerk::Lesen(block);
    ASSERT_NE(APODaten, nullptr);
    APOVersionVorgabe = kVersion;
  }
};

// The same for table tests whose rows have the type Zeile.
template <typename Zeile>
class MitRegelwerkTabelle : public MitRegelwerk, public ::testing::WithParamInterface<Zeile> {};

// Names a table row after its `name` field, for rows that carry one.
struct ZeilenName {
  template <typename Zeile>
  std::string operator()(const ::testing::TestParamInfo<Zeile>& info) const {
    return info.param.name;
  }
};

}  // namespace ziru::prueftest
