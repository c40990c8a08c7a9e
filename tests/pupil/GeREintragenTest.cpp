// Tests of entering a language level into a pupil's language course from the version's table.
#include <gtest/gtest.h>

#include <memory>

#include "SchuelerTesthilfe.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/GeRBereich.h"

namespace ziru {
namespace {

// Version returns the version object that APODaten supplies as current. The tests add table rows
// to it and enter levels through it.
class GeREintragenTest : public testhilfe::MitRegelwerk {
 protected:
  APOGost& Version() { return *APODaten->LiefereAktuelleAPO(1); }
};

// With no table rows, GeREintragen clears both an earlier level and the manuell flag.
TEST_F(GeREintragenTest, LeereTabelleLaesstKeineStufe) {
  SprachKurs k("E");
  k.GeR = "alt";
  k.manuell = true;
  Version().GeREintragen(*APODaten, k);
  EXPECT_EQ(k.GeR, "");
  EXPECT_FALSE(k.manuell);
}

// Two rows cover E from 5 to 16. A course with note 15 gets B2 from the row flagged true, with
// manuell off. A course without a note falls to the B1*B2 row, and its level is entered as manuell
// with the flag set.
TEST_F(GeREintragenTest, ZeileMitBestandenerNoteUndWahlZwischenStufen) {
  Version().GeRBereichAnfuegen(
      std::make_unique<GeRBereich>(std::make_shared<Menge>(Menge::Aus(",E,")), 5, 16, true, "B2"));
  Version().GeRBereichAnfuegen(std::make_unique<GeRBereich>(
      std::make_shared<Menge>(Menge::Aus(",E,")), 5, 16, false, "B1*B2"));

  SprachKurs bestanden("E");
  bestanden.Von = 5;
  bestanden.Bis = 16;
  bestanden.Note = "15";
  Version().GeREintragen(*APODaten, bestanden);
  EXPECT_EQ(bestanden.GeR, "B2");
  EXPECT_FALSE(bestanden.manuell);

  SprachKurs ohneNote("E");
  ohneNote.Von = 5;
  ohneNote.Bis = 16;
  Version().GeREintragen(*APODaten, ohneNote);
  EXPECT_EQ(ohneNote.GeR, "manuell");
  EXPECT_TRUE(ohneNote.manuell);
}

}  // namespace
}  // namespace ziru
