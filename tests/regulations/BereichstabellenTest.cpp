// Tests of a rule-set version's final-grade and language-level tables and their lookups.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "RegelwerkFixture.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/GeRBereich.h"
#include "regulations/Menge.h"
#include "regulations/Notenbereich.h"

namespace ziru {
namespace {

// The tables are never read from a record: every version starts with them empty.
std::unique_ptr<APOGost> Gelesen() {
  // A small version record is read, and the read must not fail; the tables start empty after it.
  Datenstrom strom(regelwerk::Bytes(regelwerk::KleineVersion()));
  auto version = std::make_unique<APOGost>(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  return version;
}

// These are the bytes SpeichernLite writes, used to compare a version before and after rows are
// added.
std::string Geschrieben(const APOGost& apo) {
  Datenstrom strom;
  apo.SpeichernLite(strom);
  return strom.Daten();
}

// With absteigend the rows go in as gut (800), befriedigend (700), ausr (300); otherwise they go
// in reversed. The order matters because a lookup answers with the first row whose lower bound is
// reached.
void Notenzeilen(APOGost& apo, bool absteigend) {
  const Notenbereich zeilen[] = {{"gut", 800, 900}, {"befriedigend", 700, 799}, {"ausr", 300, 699}};
  if (absteigend) {
    for (const auto& z : zeilen)
      apo.NotenbereichAnfuegen(z.Clone());
  } else {
    for (int i = 2; i >= 0; --i)
      apo.NotenbereichAnfuegen(zeilen[i].Clone());
  }
}

// Every language row built here covers the subjects E and F.
std::unique_ptr<GeRBereich> Sprachzeile(std::int32_t vonMin, std::int32_t bis, bool noteOK,
                                        std::string geR) {
  return std::make_unique<GeRBereich>(std::make_shared<Menge>(Menge::Aus(",E,F,")), vonMin, bis,
                                      noteOK, std::move(geR));
}

// On empty tables each Max gives -1, which is the index of the last row. Zeigen(0) gives null,
// each lookup gives an empty text, and GeREinstufen gives an empty level that is not marked
// manual.
TEST(BereichstabellenTest, LeereTabellenGebenLeereTexte) {
  const auto apo = Gelesen();
  EXPECT_EQ(apo->NotenbereichMax(), -1);
  EXPECT_EQ(apo->FHRNotenbereichMax(), -1);
  EXPECT_EQ(apo->GeRBereichMax(), -1);
  EXPECT_EQ(apo->NotenbereichZeigen(0), nullptr);
  EXPECT_EQ(apo->FHRNotenbereichZeigen(0), nullptr);
  EXPECT_EQ(apo->GeRBereichZeigen(0), nullptr);
  EXPECT_EQ(apo->LiefereEndnote(750), "");
  EXPECT_EQ(apo->LiefereFHRNote(750), "");
  EXPECT_EQ(apo->LiefereNotenbereich(750), "");
  EXPECT_EQ(apo->GeRSuchen("E", 5, 16, true), "");
  const GeREinstufung stufe = apo->GeREinstufen("E", 5, 16, 10);
  EXPECT_EQ(stufe.GeR, "");
  EXPECT_FALSE(stufe.manuell);
}

// Rows added to all three tables leave the SpeichernLite bytes unchanged.
TEST(BereichstabellenTest, TabellenBleibenAusserhalbDesSatzes) {
  auto apo = Gelesen();
  const std::string vorher = Geschrieben(*apo);
  Notenzeilen(*apo, true);
  apo->FHRNotenbereichAnfuegen(std::make_unique<Notenbereich>("FHR", 0, 10));
  apo->GeRBereichAnfuegen(Sprachzeile(6, 16, true, "B1"));
  EXPECT_EQ(Geschrieben(*apo), vorher);
}

// Appending takes over the very object: Zeigen(0) returns its address. An equal second row is kept
// as a row of its own, so Max becomes 1, and the indexes 2 and -1 both give null.
TEST(BereichstabellenTest, AnfuegenBehaeltDieZeileSelbst) {
  auto apo = Gelesen();
  auto zeile = std::make_unique<Notenbereich>("gut", 800, 900);
  const Notenbereich* selbst = zeile.get();
  apo->NotenbereichAnfuegen(std::move(zeile));
  apo->NotenbereichAnfuegen(std::make_unique<Notenbereich>("gut", 800, 900));
  EXPECT_EQ(apo->NotenbereichMax(), 1);
  EXPECT_EQ(apo->NotenbereichZeigen(0), selbst);
  EXPECT_EQ(apo->NotenbereichZeigen(2), nullptr);
  EXPECT_EQ(apo->NotenbereichZeigen(-1), nullptr);
}

struct NotenFall {
  const char* name;
  bool absteigend;
  std::int32_t punkte;
  const char* note;
  const char* bereich;
};

// This lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const NotenFall& f) {
  return os << f.name;
}

class NotentabelleTest : public ::testing::TestWithParam<NotenFall> {};

TEST_P(NotentabelleTest, ErsteErreichteZeileEntscheidet) {
  const NotenFall& f = GetParam();
  auto apo = Gelesen();
  Notenzeilen(*apo, f.absteigend);
  EXPECT_EQ(apo->LiefereEndnote(f.punkte), f.note);
  EXPECT_EQ(apo->LiefereNotenbereich(f.punkte), f.bereich);
  // The second table only answers from its own rows.
  EXPECT_EQ(apo->LiefereFHRNote(f.punkte), "");
}

// In descending order, 750 misses gut (800) and reaches befriedigend (700). With 1000, gut is
// reached first although 1000 lies above 900. For a miss the range text is "< " plus the lower
// bound of the last row: 300 when descending, 800 when ascending. In ascending order 850 already
// reaches ausr (300).
INSTANTIATE_TEST_SUITE_P(
    Bereichstabellen, NotentabelleTest,
    ::testing::Values(NotenFall{"Mittlere", true, 750, "befriedigend", "700 - 799"},
                      NotenFall{"GenauUntereGrenze", true, 800, "gut", "800 - 900"},
                      // The upper bound takes no part.
                      NotenFall{"UeberAllenGrenzen", true, 1000, "gut", "800 - 900"},
                      NotenFall{"UnterAllenGrenzen", true, 299, "", "< 300"},
                      // Rows appended ascending: the lowest bound is reached first by all.
                      NotenFall{"AufsteigendHoch", false, 850, "ausr", "300 - 699"},
                      NotenFall{"AufsteigendUnterAllen", false, 299, "", "< 800"}),
    [](const auto& info) { return std::string(info.param.name); });

// The FHR table is separate from the main one. With 150, FHR gut (200) is not reached and FHR ausr
// (100) is, while 99 reaches neither. The main table stays empty throughout.
TEST(BereichstabellenTest, ZweiteNotentabelleIstEigen) {
  auto apo = Gelesen();
  apo->FHRNotenbereichAnfuegen(std::make_unique<Notenbereich>("FHR gut", 200, 300));
  apo->FHRNotenbereichAnfuegen(std::make_unique<Notenbereich>("FHR ausr", 100, 199));
  EXPECT_EQ(apo->FHRNotenbereichMax(), 1);
  EXPECT_EQ(apo->FHRNotenbereichZeigen(1)->Note, "FHR ausr");
  EXPECT_EQ(apo->LiefereFHRNote(150), "FHR ausr");
  EXPECT_EQ(apo->LiefereFHRNote(99), "");
  EXPECT_EQ(apo->LiefereEndnote(150), "");
  EXPECT_EQ(apo->NotenbereichMax(), -1);
}

struct SprachFall {
  const char* name;
  const char* fach;
  std::int32_t von;
  std::int32_t bis;
  std::int32_t notenwert;
  const char* geR;
  bool manuell;
};

std::ostream& operator<<(std::ostream& os, const SprachFall& f) {
  return os << f.name;
}

class SprachstufeTest : public ::testing::TestWithParam<SprachFall> {};

// Rows: from class 6 at the latest to half-year 6 (16) with a passing grade "B2", without one
// "B1*B2" (the pupil chooses); to class 10 with a passing grade "A2*".
TEST_P(SprachstufeTest, ErsteZeileDieAllesErfuellt) {
  const SprachFall& f = GetParam();
  auto apo = Gelesen();
  apo->GeRBereichAnfuegen(Sprachzeile(6, 16, true, "B2"));
  apo->GeRBereichAnfuegen(Sprachzeile(6, 16, false, "B1*B2"));
  apo->GeRBereichAnfuegen(Sprachzeile(10, 10, true, "A2*"));
  // A row matches when the subject is in its set, the start is at most VonMin, the end equals Bis,
  // and the pass state equals NoteOK.
  const GeREinstufung stufe = apo->GeREinstufen(f.fach, f.von, f.bis, f.notenwert);
  EXPECT_EQ(stufe.GeR, f.geR);
  EXPECT_EQ(stufe.manuell, f.manuell);
}

// Starts 5 and 6 both match the first row, but 7 is too late for all rows, and end 15 equals no
// Bis. A grade value of 5 passes and 4 does not: with 4 the second row matches, and its "B1*B2"
// contains "*", so the result is "manuell" with manuell set. With 8 to 10 and grade 12, only the
// third row matches, and its "A2*" gives "manuell" as well.
INSTANTIATE_TEST_SUITE_P(
    Bereichstabellen, SprachstufeTest,
    ::testing::Values(SprachFall{"BeginnVorVonMin", "E", 5, 16, 5, "B2", false},
                      SprachFall{"BeginnGenauVonMin", "E", 6, 16, 5, "B2", false},
                      SprachFall{"BeginnZuSpaet", "E", 7, 16, 5, "", false},
                      SprachFall{"AnderesEnde", "E", 5, 15, 5, "", false},
                      SprachFall{"FachNichtInDerZeile", "L", 5, 16, 5, "", false},
                      SprachFall{"NoteVierBestehtNicht", "F", 5, 16, 4, "manuell", true},
                      SprachFall{"OhneNote", "F", 5, 16, -100, "manuell", true},
                      SprachFall{"SternAmEnde", "E", 8, 10, 12, "manuell", true}),
    [](const auto& info) { return std::string(info.param.name); });

// GeRSuchen returns the row's text with the "*" as it stands. The pass flag must equal the row's
// NoteOK, so true finds nothing here.
TEST(BereichstabellenTest, GeRSuchenGibtDenTextDerZeile) {
  auto apo = Gelesen();
  apo->GeRBereichAnfuegen(Sprachzeile(6, 16, false, "B1*B2"));
  EXPECT_EQ(apo->GeRSuchen("E", 6, 16, false), "B1*B2");
  EXPECT_EQ(apo->GeRSuchen("E", 6, 16, true), "");
  EXPECT_EQ(apo->GeRBereichMax(), 0);
  EXPECT_EQ(apo->GeRBereichZeigen(0)->GeR, "B1*B2");
}

}  // namespace
}  // namespace ziru
