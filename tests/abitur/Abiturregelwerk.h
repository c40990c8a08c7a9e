// Abiturregelwerk: the fixture that loads the Abitur tests' regulations block (Abiturfaelle.h).
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "abitur/Abiturfaelle.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/RegelText.h"

namespace ziru::abiturtest {

// Loads the block with the realistic formulas for each test (tests may load another), with the
// keyword table, and puts the application-wide values back afterwards.
class MitAbiturRegelwerk : public ::testing::Test {
 protected:
  void SetUp() override {
    RegelText::SchluesselwoerterInitialisieren();
    Laden(Rechenformeln());
  }
  void TearDown() override {
    AktuellerSchueler.reset();
    APODaten.reset();
    APOVersionVorgabe = 0;
  }
  static void Laden(std::vector<BerechnungSatz> formeln) {
    APODaten = regelwerk::Lesen(Abiturblock(std::move(formeln)));
    ASSERT_NE(APODaten, nullptr);
    APOVersionVorgabe = 1;
  }
};

}  // namespace ziru::abiturtest
