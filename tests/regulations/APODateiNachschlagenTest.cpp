// Tests of the regulations block's lookups: half-years, subjects, versions, MoeglicheFaecher.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "RegelwerkFixture.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Halbjahr.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

using regelwerk::BlockSatz;
using regelwerk::VersionSatz;

// Same reading helper as elsewhere: a null block fails the test but is still handed back.
std::unique_ptr<APODatei> Gelesen(const BlockSatz& satz) {
  auto block = regelwerk::Lesen(satz);
  EXPECT_NE(block, nullptr);
  return block;
}

// The most negative int32, so that the half-year lookups are checked to treat it like -1 rather
// than as a position in the list.
constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();

// --- Half-years -------------------------------------------------------------------------------

TEST(APODateiNachschlagenTest, HalbjahrTexteNurFuerVorhandeneHalbjahreUndAktFuerSieben) {
  struct Zeile {
    const char* Fall;
    std::int32_t i;
    const char* Kuerzel;
    const char* Bezeichnung;
  };
  // Index 7 is "akt" with an empty title; indices past the last half-year or below 0 give empty
  // texts.
  const Zeile zeilen[] = {
      {"Sekundarstufe", 0, "SI", "Sekundarstufe I"},
      {"Letztes", 6, "Q2.2", "Qualifikationsphase 2.2"},
      {"SiebenIstAkt", 7, "akt", ""},
      {"HinterDemLetzten", 8, "", ""},
      {"Negativ", -1, "", ""},
      {"Kleinste", kKleinste, "", ""},
  };
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Fall);
    EXPECT_EQ(block->HalbjahrKuerzel(z.i), z.Kuerzel);
    EXPECT_EQ(block->HalbjahrBezeichnung(z.i), z.Bezeichnung);
  }
}

// A real half-year 7 does not take over the short name, which stays "akt", but its title does
// become the one from the list.
TEST(APODateiNachschlagenTest, SiebenIstAktAuchWennEsHalbjahrSiebenGibt) {
  BlockSatz satz = regelwerk::KleinerBlock();
  satz.Halbjahre.push_back({7, "Nachschub", "N", {"D"}});
  const auto block = Gelesen(satz);
  EXPECT_EQ(block->HalbjahrKuerzel(7), "akt");
  EXPECT_EQ(block->HalbjahrBezeichnung(7), "Nachschub");
}

TEST(APODateiNachschlagenTest, ErlaubteFaecherJeHalbjahrAusserhalbDerListeLeer) {
  struct Zeile {
    const char* Fall;
    std::int32_t i;
    const char* Faecher;
    bool DeutschMoeglich;
  };
  // Sets print as ",A,B,"; an empty set prints as ",". Index 7 lies past half-year 6 and gives the
  // empty set.
  const Zeile zeilen[] = {
      {"Sekundarstufe", 0, ",E,F,L,", false}, {"Letztes", 6, ",D,E,M,PH,SP,", true},
      {"HinterDemLetzten", 7, ",", false},    {"Negativ", -1, ",", false},
      {"Kleinste", kKleinste, ",", false},
  };
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Fall);
    EXPECT_EQ(block->ErlaubteFaecherImHalbjahr(z.i).Ausgeben(), z.Faecher);
    EXPECT_EQ(block->FachHalbjahrMoeglich(z.i, "D"), z.DeutschMoeglich);
  }
  // Membership is byte-exact.
  EXPECT_TRUE(block->FachHalbjahrMoeglich(0, "E"));
  // "E" is allowed in half-year 0, so this shows that the lowercase spelling is not.
  EXPECT_FALSE(block->FachHalbjahrMoeglich(0, "e"));
}

// The upper school unites half-years 1 onward, leaving out half-year 0, and keeps each subject in
// the order it is first met: D, E, M from half-year 1, then PH from half-year 2.
TEST(APODateiNachschlagenTest, OberstufeVereinigtDieHalbjahreInIhrerFolge) {
  BlockSatz satz;
  satz.Halbjahre = {{0, "", "", {"L"}}, {1, "", "", {"D", "E", "M"}}, {2, "", "", {"M", "PH"}}};
  auto block = Gelesen(satz);

  Menge oberstufe = block->ErlaubteFaecherOberstufe();
  EXPECT_EQ(oberstufe.Ausgeben(), ",D,E,M,PH,");
  // Without half-year 3 there is no qualification phase.
  EXPECT_TRUE(block->ErlaubteFaecherQualphase().Leer());
  EXPECT_EQ(block->ErlaubteFaecherSekundar().Ausgeben(), ",L,");

  // The sets are the caller's: changing them leaves the half-years as they were.
  oberstufe.Einfuegen("X");
  Menge sekundar = block->ErlaubteFaecherSekundar();
  sekundar.Einfuegen("Y");
  Menge imHalbjahr = block->ErlaubteFaecherImHalbjahr(1);
  imHalbjahr.Leeren();
  EXPECT_EQ(block->HalbjahrZeigen(0)->erlaubteFaecher.Ausgeben(), ",L,");
  EXPECT_EQ(block->HalbjahrZeigen(1)->erlaubteFaecher.Ausgeben(), ",D,E,M,");
  EXPECT_EQ(block->ErlaubteFaecherOberstufe().Ausgeben(), ",D,E,M,PH,");
}

// The qualification phase unites half-years 3 onward: C and D from 3, then E from 4, with C not
// repeated, giving ",C,D,E,".
TEST(APODateiNachschlagenTest, QualifikationsphaseBeginntMitHalbjahrDrei) {
  BlockSatz satz;
  satz.Halbjahre = {{0, "", "", {}},
                    {1, "", "", {"A"}},
                    {2, "", "", {"B"}},
                    {3, "", "", {"C", "D"}},
                    {4, "", "", {"E", "C"}}};
  const auto block = Gelesen(satz);
  EXPECT_EQ(block->ErlaubteFaecherQualphase().Ausgeben(), ",C,D,E,");
}

// With only half-year 0 both upper-school sets are empty; even an empty block answers "akt" for
// index 7.
TEST(APODateiNachschlagenTest, OhneHalbjahreSindAlleMengenLeer) {
  BlockSatz nurSekundarstufe;
  nurSekundarstufe.Halbjahre = {{0, "", "", {"E"}}};
  const auto block = Gelesen(nurSekundarstufe);
  EXPECT_TRUE(block->ErlaubteFaecherOberstufe().Leer());
  EXPECT_TRUE(block->ErlaubteFaecherQualphase().Leer());

  const auto leer = Gelesen(BlockSatz{});
  EXPECT_TRUE(leer->ErlaubteFaecherSekundar().Leer());
  EXPECT_TRUE(leer->ErlaubteFaecherOberstufe().Leer());
  EXPECT_EQ(leer->HalbjahrKuerzel(0), "");
  EXPECT_EQ(leer->HalbjahrKuerzel(7), "akt");
}

// --- Subjects by code -------------------------------------------------------------------------

TEST(APODateiNachschlagenTest, FachNachKuerzel) {
  struct Zeile {
    const char* Kuerzel;
    const char* Name;
    std::int32_t Nummer;
  };
  // A subject that is not found gives an empty name, and that is the only way to tell it from
  // subject 0, since both give number 0.
  const Zeile zeilen[] = {
      {"D", "Deutsch", 0},
      {"PH", "Physik", 7},
      // Not finding gives 0, the same as the first subject.
      {"d", "", 0},
      {"", "", 0},
      {"XY", "", 0},
  };
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Kuerzel);
    EXPECT_EQ(block->FachNameVonKuerzel(z.Kuerzel), z.Name);
    EXPECT_EQ(block->FachNummerVonKuerzel(z.Kuerzel), z.Nummer);
  }
}

// With a code used twice, the first subject with that code answers every lookup: "D" is number 1,
// "Deutsch", and its hours are 3 for mark 0 and 5 for mark 2; the entry "Deutsch LK", with 6 and
// 4, is never reached.
TEST(APODateiNachschlagenTest, BeiDoppeltemKuerzelEntscheidetDasErsteFach) {
  BlockSatz satz;
  satz.Faecher = {{"Mathe", "M", 5, 3}, {"Deutsch", "D", 5, 3}, {"Deutsch LK", "D", 6, 4}};
  const auto block = Gelesen(satz);
  EXPECT_EQ(block->FachNameVonKuerzel("D"), "Deutsch");
  EXPECT_EQ(block->FachNummerVonKuerzel("D"), 1);
  EXPECT_EQ(block->FachStunden("D", Menge::Aus("0")), 3);
  EXPECT_EQ(block->FachStunden("D", Menge::Aus("2")), 5);
}

// The course type comes from the marks: 0 gives the basic-course hours, 1 or 2 the advanced-course
// hours. With both 2 and 0 present, 0 wins ("2,0" gives 3). With no such mark the answer is 0, and
// "00" is not read as mark 0.
TEST(APODateiNachschlagenTest, FachStundenNachDenMarkenDesKurses) {
  struct Zeile {
    const char* Fall;
    const char* Kuerzel;
    const char* Marken;
    std::int32_t Stunden;
  };
  // Deutsch: LK 5, GK 3.
  const Zeile zeilen[] = {
      {"Grundkurs", "D", "0", 3},
      {"Leistungskurs1", "D", "1", 5},
      {"Leistungskurs2", "D", "7,2", 5},
      {"NullVorZwei", "D", "2,0", 3},
      {"OhneKursart", "D", "7", 0},
      {"KeineMarken", "D", "", 0},
      {"FuehrendeNullIstKeineMarke", "D", "00", 0},
      {"UnbekanntesFach", "XY", "0", 0},
  };
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.Fall);
    EXPECT_EQ(block->FachStunden(z.Kuerzel, Menge::Aus(z.Marken)), z.Stunden);
  }
}

// A subject counts as a foreign language only if some version continues it; with just the first
// version, S counts only as a newly begun language.
TEST(APODateiNachschlagenTest, NurFortgefuehrteSprachenSindFremdsprachen) {
  BlockSatz satz = regelwerk::KleinerBlock();
  // Only the first version: S is a newly begun language, not a continued one.
  satz.Versionen = {regelwerk::KleineVersion()};
  const auto block = Gelesen(satz);
  EXPECT_TRUE(block->FachIstFremdsprache("E"));
  EXPECT_FALSE(block->FachIstFremdsprache("S"));
  EXPECT_TRUE(block->FachIstNeueFremdsprache("S"));
  EXPECT_FALSE(block->FachIstNeueFremdsprache("E"));
  EXPECT_FALSE(block->FachIstFremdsprache("D"));

  // The second version continues S, so S then counts.
  EXPECT_TRUE(Gelesen(regelwerk::KleinerBlock())->FachIstFremdsprache("S"));
}

// --- Rule-set versions ------------------------------------------------------------------------

TEST(APODateiNachschlagenTest, VersionenNachNummerUndName) {
  // Version number 4 appears twice, and the first entry answers both the pointer and the index
  // lookups.
  BlockSatz satz;
  satz.Versionen = {{.APOVersion = 4, .APOName = "Vier"},
                    {.APOVersion = 2, .APOName = "Zwei"},
                    {.APOVersion = 4, .APOName = "Vier neu"}};
  auto block = Gelesen(satz);

  EXPECT_EQ(block->LiefereAktuelleAPO(4), block->APOZeigen(0));
  EXPECT_EQ(block->LiefereAktuelleAPO(2), block->APOZeigen(1));
  EXPECT_EQ(block->LiefereAktuelleAPO(3), nullptr);
  const APODatei& nurLesen = *block;
  EXPECT_EQ(nurLesen.LiefereAktuelleAPO(2), block->APOZeigen(1));

  EXPECT_EQ(block->LiefereAPOIndex(4), 0);
  EXPECT_EQ(block->LiefereAPOIndex(2), 1);
  EXPECT_EQ(block->LiefereAPOIndex(3), -1);

  // The name lookup finds the third entry by its exact name and returns its number, 4; a name that
  // is not found gives -1.
  EXPECT_EQ(block->LiefereAPOversionNachName("Vier neu"), 4);
  EXPECT_EQ(block->LiefereAPOversionNachName("Zwei"), 2);
  EXPECT_EQ(block->LiefereAPOversionNachName("zwei"), -1);
  EXPECT_EQ(block->LiefereAPOversionNachName(""), -1);

  // The version set lists each number once, in stored order.
  EXPECT_EQ(block->LiefereAPOVersionMenge().Ausgeben(), ",4,2,");
  EXPECT_EQ(Gelesen(BlockSatz{})->LiefereAPOVersionMenge().Ausgeben(), ",");
}

// --- Subjects that marks allow ----------------------------------------------------------------

// KleinerBlock: the upper-school subjects are D, E, F, L, S, GE, M, PH, SP. Version 1 has mark 0
// and 5 for all of them, the subject mark 1 for D, E, M, PH and mark 7 for none; version 2 has
// mark 5 for D and mark 8 for none.
constexpr const char* kAlle = ",D,E,F,L,S,GE,M,PH,SP,";

// One case: the mark text, the versions to ask, and the expected subject set.
struct MarkenFall {
  const char* Fall;
  const char* Markliste;
  // The version numbers to ask; no value asks every version.
  std::optional<const char*> Versionen;
  const char* Erwartet;
};

TEST(APODateiNachschlagenTest, MoeglicheFaecherNachGruppen) {
  // Each bracketed group narrows the subjects to those that every mark in it allows; the groups,
  // and then the versions, are united. For "[1,5]" with version 2, mark 1 is unknown there and
  // skipped, and mark 5 allows only D, giving ",D,". In "[1,,7]" the empty field ends the group,
  // so 7 narrows nothing. Text after a "]" that is not "[" ends the scan. An empty text gives
  // every subject, while "1,2", which has no group at all, gives none.
  const MarkenFall faelle[] = {
      {"LeererTextAlleVersionen", "", std::nullopt, kAlle},
      {"LeererTextOhneVersion", "", ",", kAlle},
      {"EineMarke", "[1]", ",1,", ",D,E,M,PH,"},
      {"GruppeSchneidet", "[1,5]", ",2,", ",D,"},
      {"GruppenVereinigen", "[7][1]", ",1,", ",D,E,M,PH,"},
      {"VersionenVereinigen", "[5]", std::nullopt, kAlle},
      {"MarkeOhneFaecher", "[7]", ",1,", ","},
      {"LeereGruppeSchneidetNichts", "[]", ",1,", kAlle},
      {"LeeresFeldBeendetDieGruppe", "[1,,7]", ",1,", ",D,E,M,PH,"},
      {"KeineGruppe", "1,2", std::nullopt, ","},
      {"NachDerLetztenGruppeKeineMehr", "[1]x[5]", ",1,", ",D,E,M,PH,"},
      {"KeineVersionPasst", "[1]", ",9,", ","},
      // A mark number that a version lacks narrows nothing: version 2 has no mark 1.
      {"UnbekannteMarkeUebersprungen", "[1]", ",2,", kAlle},
      {"UnbekannteNebenBekannter", "[99,1]", ",1,", ",D,E,M,PH,"},
      // A group without its "]" ends the scan; the groups before it count.
      {"OhneSchliessendeKlammer", "[1", std::nullopt, ","},
      {"LetzteGruppeOffen", "[1][5", ",1,", ",D,E,M,PH,"},
  };
  // When a case has no version set, the overload without versions is called, which asks every
  // version.
  const auto block = Gelesen(regelwerk::KleinerBlock());
  for (const MarkenFall& f : faelle) {
    SCOPED_TRACE(f.Fall);
    const Menge ergebnis = f.Versionen
                               ? block->MoeglicheFaecher(f.Markliste, Menge::Aus(*f.Versionen))
                               : block->MoeglicheFaecher(f.Markliste);
    EXPECT_EQ(ergebnis.Ausgeben(), f.Erwartet);
  }
}

// --- Adapting to another block ----------------------------------------------------------------

TEST(APODateiNachschlagenTest, AnpassenAnUebernimmtHalbjahreUndDarstellungen) {
  // The own block has half-years 0 to 6 and two styles; the other block has only half-years 0 to 2
  // and styles 5 and 9.
  auto block = Gelesen(regelwerk::KleinerBlock());

  BlockSatz andererSatz;
  andererSatz.Halbjahre = {
      {0, "Unten", "U", {"F"}}, {1, "Eins", "E1", {"M", "X", "D"}}, {2, "Zwei", "E2", {"PH"}}};
  andererSatz.Darstellungen = {
      {.ID = 5, .Bezeichnung = "Klausur neu", .KurseDarstellen = true},
      {.ID = 9, .Bezeichnung = "fremd"},
  };
  const auto andere = Gelesen(andererSatz);
  // The style at position 0 is kept, to check afterwards that the adapting leaves that very object
  // in place.
  const auto stil0 = block->MarkDarstellungZeigen(0);

  block->AnpassenAn(*andere);

  // The number of half-years stays the block's own; only their texts and subjects are taken over.
  ASSERT_EQ(block->HalbjahrMax(), 6);
  EXPECT_EQ(block->HalbjahrKuerzel(0), "U");
  EXPECT_EQ(block->HalbjahrBezeichnung(1), "Eins");
  // Narrowed to the own subjects, in the own catalogue order.
  EXPECT_EQ(block->ErlaubteFaecherImHalbjahr(1).Ausgeben(), ",D,M,");
  // Half-years the other block lacks get empty texts and no subjects; the IDs stay.
  EXPECT_EQ(block->HalbjahrKuerzel(3), "");
  EXPECT_EQ(block->HalbjahrBezeichnung(6), "");
  EXPECT_TRUE(block->ErlaubteFaecherImHalbjahr(6).Leer());
  EXPECT_EQ(block->HalbjahrZeigen(6)->ID, 6);

  // The style with a known ID is the other block's object; an unknown ID is not added.
  EXPECT_EQ(block->MarkDarstellungSuchen(5), andere->MarkDarstellungSuchen(5));
  EXPECT_EQ(block->MarkDarstellungSuchen(9), nullptr);
  EXPECT_EQ(block->MarkDarstellungMax(), 2);
  EXPECT_EQ(block->MarkDarstellungZeigen(0), stil0);
}

// Adapting a block to itself must leave texts, subject sets and the style objects exactly as they
// were.
TEST(APODateiNachschlagenTest, AnpassenAnSichSelbstAendertNichts) {
  auto block = Gelesen(regelwerk::KleinerBlock());
  const auto stil5 = block->MarkDarstellungSuchen(5);
  block->AnpassenAn(*block);
  EXPECT_EQ(block->HalbjahrKuerzel(6), "Q2.2");
  EXPECT_EQ(block->ErlaubteFaecherImHalbjahr(6).Ausgeben(), ",D,E,M,PH,SP,");
  EXPECT_EQ(block->MarkDarstellungSuchen(5), stil5);
}

}  // namespace
}  // namespace ziru
