// WahldateiLesen: a choice file read back field by field, for the tests of its writers. The
// program itself never reads one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/Schueler.h"
#include "regulations/Datenstrom.h"

namespace ziru::testhilfe {

// The pupil record as its writer gives it, to compare two pupils in every stored field.
inline std::string Satz(const Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

// Checks the file's four fields against what was meant to be written: version 7, false, the
// languages flag, and the pupil's record, which ends the file.
inline void WahldateiPruefen(const std::filesystem::path& datei, bool sprachen,
                             const Schueler& schueler) {
  const auto bytes = Dateien::LesenDatei(datei);
  ASSERT_TRUE(bytes) << datei;
  Datenstrom strom(*bytes);
  EXPECT_EQ(strom.LiesInt16(), 7);
  EXPECT_FALSE(strom.LiesBoolean());
  EXPECT_EQ(strom.LiesBoolean(), sprachen);
  const Schueler gelesen(strom, false);
  ASSERT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(Satz(gelesen), Satz(schueler));
}

}  // namespace ziru::testhilfe
