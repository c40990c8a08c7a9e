// Tests of a version's allowed subjects: the regulations block's sets narrowed to the version.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "RegelwerkFixture.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/GeRBereich.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"

namespace ziru {
namespace {

using regelwerk::BlockSatz;

// Lower-secondary subjects E, F, L and S; half-year 1 allows D, E, M and PH, half-year 2 adds S,
// the qualification phase (3 and 4) allows E, M and SP. The version knows M, D, S and SP and
// continues L and F.
BlockSatz Block() {
  BlockSatz b = regelwerk::KleinerBlock();
  b.Halbjahre = {
      {0, "Sekundarstufe I", "SI", {"E", "F", "L", "S"}},
      {1, "Einführungsphase 1", "Eph.1", {"D", "E", "M", "PH"}},
      {2, "Einführungsphase 2", "Eph.2", {"S", "D"}},
      {3, "Qualifikationsphase 1", "Q1", {"E", "M"}},
      {4, "Qualifikationsphase 2", "Q2", {"SP", "M"}},
  };
  regelwerk::VersionSatz v = b.Versionen[0];
  v.Basisgruppen = {
      {.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = {"M", "D", "S", "SP"}},
      {.ID = 6, .Bezeichnung = "Fremdsprache fortgeführt", .Faecher = {"L", "F"}},
  };
  b.Versionen = {v, {.APOVersion = 9, .APOName = "ohne Basisgruppen"}};
  return b;
}

class ErlaubteFaecherTest : public ::testing::Test {
 protected:
  std::unique_ptr<APODatei> block = regelwerk::Lesen(Block());
  const APOGost& apo = *block->APOZeigen(0);
  const APOGost& ohneGruppen = *block->APOZeigen(1);
};

TEST_F(ErlaubteFaecherTest, InDerReihenfolgeDesBlocks) {
  EXPECT_EQ(apo.ErlaubteFaecherImHalbjahr(*block, 1).Ausgeben(), ",D,M,");
  EXPECT_EQ(apo.ErlaubteFaecherImHalbjahr(*block, 2).Ausgeben(), ",S,D,");
  EXPECT_EQ(apo.ErlaubteFaecherOberstufe(*block).Ausgeben(), ",D,M,S,SP,");
  EXPECT_EQ(apo.ErlaubteFaecherQualphase(*block).Ausgeben(), ",M,SP,");
  // The lower-secondary subjects that the version continues as foreign languages.
  EXPECT_EQ(apo.ErlaubteFaecherSekundar(*block).Ausgeben(), ",F,L,");
}

TEST_F(ErlaubteFaecherTest, HalbjahrAusserhalbDesKatalogsErlaubtNichts) {
  for (std::int32_t halbjahr : {5, 7, -1}) {
    EXPECT_TRUE(apo.ErlaubteFaecherImHalbjahr(*block, halbjahr).Leer()) << halbjahr;
  }
}

TEST_F(ErlaubteFaecherTest, OhneReservierteBasisgruppenLeer) {
  EXPECT_TRUE(ohneGruppen.ErlaubteFaecherImHalbjahr(*block, 1).Leer());
  EXPECT_TRUE(ohneGruppen.ErlaubteFaecherOberstufe(*block).Leer());
  EXPECT_TRUE(ohneGruppen.ErlaubteFaecherQualphase(*block).Leer());
  EXPECT_TRUE(ohneGruppen.ErlaubteFaecherSekundar(*block).Leer());
}

TEST_F(ErlaubteFaecherTest, JederAufrufGibtEineNeueMenge) {
  Menge erste = apo.ErlaubteFaecherSekundar(*block);
  erste.Einfuegen("E");
  EXPECT_EQ(apo.ErlaubteFaecherSekundar(*block).Ausgeben(), ",F,L,");
  EXPECT_EQ(apo.APOFremdsprachenFort().Ausgeben(), ",L,F,");
  EXPECT_EQ(block->ErlaubteFaecherSekundar().Ausgeben(), ",E,F,L,S,");
  Menge zweite = apo.ErlaubteFaecherImHalbjahr(*block, 1);
  zweite.Einfuegen("PH");
  EXPECT_EQ(apo.ErlaubteFaecherImHalbjahr(*block, 1).Ausgeben(), ",D,M,");
  EXPECT_EQ(apo.APOFaecher().Ausgeben(), ",M,D,S,SP,");
}

// The forms without a block ask the application-wide one; restored after each test.
class AnwendungsweitTest : public ErlaubteFaecherTest {
 protected:
  void TearDown() override { APODaten = std::move(vorher); }
  std::unique_ptr<APODatei> vorher = std::move(APODaten);
};

TEST_F(AnwendungsweitTest, FragenDieGeladeneAusbildungsordnung) {
  EXPECT_THROW(apo.ErlaubteFaecherOberstufe(), NilObjectException);
  EXPECT_THROW(apo.ErlaubteFaecherImHalbjahr(1), NilObjectException);
  EXPECT_THROW(apo.ErlaubteFaecherSekundar(), NilObjectException);
  EXPECT_THROW(apo.ErlaubteFaecherQualphase(), NilObjectException);

  APODaten = regelwerk::Lesen(Block());
  EXPECT_EQ(apo.ErlaubteFaecherImHalbjahr(1).Ausgeben(), ",D,M,");
  EXPECT_EQ(apo.ErlaubteFaecherOberstufe().Ausgeben(), ",D,M,S,SP,");
  EXPECT_EQ(apo.ErlaubteFaecherQualphase().Ausgeben(), ",M,SP,");
  EXPECT_EQ(apo.ErlaubteFaecherSekundar().Ausgeben(), ",F,L,");
}

// The language level valued by the block's grade list: "15" is worth 15, "04" 4, "A" -1.
TEST_F(ErlaubteFaecherTest, SprachstufeNachDerNotenliste) {
  APOGost& ziel = *block->APOZeigen(0);
  ziel.GeRBereichAnfuegen(
      std::make_unique<GeRBereich>(std::make_shared<Menge>(Menge::Aus(",F,")), 6, 16, true, "B1"));
  ziel.GeRBereichAnfuegen(
      std::make_unique<GeRBereich>(std::make_shared<Menge>(Menge::Aus(",F,")), 6, 16, false, "A2"));
  EXPECT_EQ(ziel.GeREinstufen(*block, "F", 6, 16, "15").GeR, "B1");
  EXPECT_EQ(ziel.GeREinstufen(*block, "F", 6, 16, "04").GeR, "A2");
  EXPECT_EQ(ziel.GeREinstufen(*block, "F", 6, 16, "A").GeR, "A2");
  EXPECT_EQ(ziel.GeREinstufen(*block, "F", 6, 16, "").GeR, "A2");
  // Grades compare byte-exact: "4" is no grade of the list.
  EXPECT_EQ(ziel.GeREinstufen(*block, "F", 6, 16, "4").GeR, "A2");
}

}  // namespace
}  // namespace ziru
