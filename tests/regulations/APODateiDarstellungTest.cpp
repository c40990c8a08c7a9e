// Tests of the regulations block's display styles: lookup, replacement and merging into a cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "RegelwerkFixture.h"
#include "regulations/APODatei.h"
#include "regulations/Darstellung.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

using regelwerk::BlockSatz;
using regelwerk::DarstellungSatz;

constexpr Farbe kBlau{0, 0, 200};
constexpr Farbe kGruen{0, 150, 0};
constexpr Farbe kRot{200, 0, 0};
constexpr Farbe kGelb{250, 250, 0};

DarstellungSatz Gefaerbt(DarstellungSatz satz, Farbe farbe) {
  satz.FarbeAnzeigen = true;
  satz.Rot = farbe.Rot;
  satz.Gruen = farbe.Gruen;
  satz.Blau = farbe.Blau;
  return satz;
}

// Styles that each pin one part of the merge; stored out of ID order.
std::unique_ptr<APODatei> StilBlock() {
  BlockSatz satz;
  satz.Darstellungen = {
      // Course cells: character "A", italic; subject cells: character "a".
      {.ID = 7,
       .FachDarstellen = true,
       .FachZeichenAnzeigen = true,
       .FachZeichen = "a",
       .KurseDarstellen = true,
       .KursZeichenAnzeigen = true,
       .KursZeichen = "A",
       .kursiv = true},
      Gefaerbt({.ID = 0, .KurseDarstellen = true, .KursZeichenAnzeigen = true, .KursZeichen = "G"},
               kBlau),
      {.ID = 2, .KurseDarstellen = true, .fett = true},
      {.ID = 5,
       .KurseDarstellen = true,
       .KursZeichenAnzeigen = true,
       .KursZeichen = "K",
       .unterstrichen = true},
      Gefaerbt({.ID = 9, .KurseDarstellen = true, .KursZeichenAnzeigen = true, .KursZeichen = "9"},
               kGruen),
      Gefaerbt({.ID = 10, .KurseDarstellen = true, .KursZeichenAnzeigen = true, .KursZeichen = "X"},
               kRot),
      // A colour and a character, but for subject cells only.
      Gefaerbt({.ID = 3,
                .FachDarstellen = true,
                .FachZeichenAnzeigen = true,
                .FachZeichen = "F",
                .KursZeichen = "nie",
                .geklammert = true},
               kGelb),
      // Takes part in course cells but shows no character and sets no colour.
      {.ID = 4, .KurseDarstellen = true, .KursZeichen = "versteckt"},
  };
  auto block = regelwerk::Lesen(satz);
  EXPECT_NE(block, nullptr);
  return block;
}

struct Zelle {
  const char* Zeichen = "";
  bool fett = false;
  bool geklammert = false;
  bool kursiv = false;
  bool unterstrichen = false;
  Farbe farbe = kWeiss;
};

Darstellung Erwartet(const Zelle& z) {
  Darstellung d;
  d.Zeichen = z.Zeichen;
  d.fett = z.fett;
  d.geklammert = z.geklammert;
  d.kursiv = z.kursiv;
  d.unterstrichen = z.unterstrichen;
  d.Farbe = z.farbe;
  return d;
}

struct MergeFall {
  const char* Fall;
  const char* Marken;
  bool Fachzelle;
  Zelle Ergebnis;
};

TEST(APODateiDarstellungTest, ZelleAusDenStilenDerMarkenInAufsteigenderFolge) {
  const MergeFall faelle[] = {
      {"Leer", "", false, {}},
      {"LeerFach", "", true, {}},
      // Mark 7 comes after 0: its character wins, the colour of 0 stays since 7 sets none.
      {"HoehereMarkGewinntDasZeichen",
       "7,0",
       false,
       {.Zeichen = "A", .kursiv = true, .farbe = kBlau}},
      {"FlagsVereinigen", "2,5", false, {.Zeichen = "K", .fett = true, .unterstrichen = true}},
      {"ZehnNachNeun", "10,9", false, {.Zeichen = "X", .farbe = kRot}},
      {"NeunVorZehnInJederFolge", "9,10", false, {.Zeichen = "X", .farbe = kRot}},
      {"OhneZeichenBleibtDasZeichen", "0,4", false, {.Zeichen = "G", .farbe = kBlau}},
      {"NurFuerFachzellen", "3", false, {}},
      {"FachzelleNimmtFachstil", "3,0", true, {.Zeichen = "F", .geklammert = true, .farbe = kGelb}},
      {"FachzeichenDerHoeherenMarke",
       "3,7",
       true,
       {.Zeichen = "a", .geklammert = true, .kursiv = true, .farbe = kGelb}},
      {"MarkeOhneStil", "6,8", false, {}},
      {"KeineMarknummern",
       "abc,07,-1,+5,3",
       true,
       {.Zeichen = "F", .geklammert = true, .farbe = kGelb}},
  };
  const auto block = StilBlock();
  for (const MergeFall& f : faelle) {
    SCOPED_TRACE(f.Fall);
    const Menge marken = Menge::Aus(f.Marken);
    const Darstellung d =
        f.Fachzelle ? block->FachDarstellung(marken) : block->KursDarstellung(marken);
    EXPECT_EQ(d, Erwartet(f.Ergebnis));
    EXPECT_EQ(marken, Menge::Aus(f.Marken));
  }
}

// A cell with thousands of marks, held in descending order: the styles still apply in ascending
// order, and the merge takes no longer than sorting the numbers. (It used to ask for the smallest
// number anew in each round, over the whole set: 4,000 marks took minutes.)
TEST(APODateiDarstellungTest, TausendeMarkenInAufsteigenderFolge) {
  const auto block = StilBlock();
  Menge marken;
  for (int mark = 7999; mark >= 0; --mark)
    marken.Einfuegen(mark);
  marken.Einfuegen("abc");
  EXPECT_EQ(
      block->KursDarstellung(marken),
      Erwartet(
          {.Zeichen = "X", .fett = true, .kursiv = true, .unterstrichen = true, .farbe = kRot}));
  EXPECT_EQ(block->FachDarstellung(marken),
            Erwartet({.Zeichen = "a", .geklammert = true, .kursiv = true, .farbe = kGelb}));
  EXPECT_EQ(APODatei::ErsteMarkNummer(marken), 0);
}

TEST(APODateiDarstellungTest, ZellenDesBeispielblocks) {
  const auto block = regelwerk::Lesen(regelwerk::KleinerBlock());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->KursDarstellung(Menge::Aus("0,5")),
            Erwartet({.Zeichen = "K", .unterstrichen = true}));
  EXPECT_EQ(block->KursDarstellung(Menge::Aus("1")), Darstellung{});
  EXPECT_EQ(block->FachDarstellung(Menge::Aus("1,0")),
            Erwartet({.Zeichen = "L", .fett = true, .farbe = {190, 0, 0}}));
}

TEST(APODateiDarstellungTest, SuchenNimmtDenErstenStilEinerID) {
  BlockSatz satz;
  satz.Darstellungen = {{.ID = 4, .Bezeichnung = "erster"},
                        {.ID = 2, .Bezeichnung = "zwei"},
                        {.ID = 4, .Bezeichnung = "zweiter"}};
  auto block = regelwerk::Lesen(satz);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->MarkDarstellungSuchen(4), block->MarkDarstellungZeigen(1));
  EXPECT_EQ(block->MarkDarstellungSuchen(3), nullptr);

  // Replacing puts the very object at the lower position and leaves the later one.
  auto neu = std::make_shared<MarkDarstellung>(4, "neu");
  block->SetzeMarkDarstellung(neu);
  EXPECT_EQ(block->MarkDarstellungZeigen(1), neu);
  EXPECT_EQ(block->MarkDarstellungZeigen(2)->Bezeichnung, "zweiter");

  // A style whose ID the block lacks is not added.
  block->SetzeMarkDarstellung(std::make_shared<MarkDarstellung>(3, "fremd"));
  block->SetzeMarkDarstellung(nullptr);
  EXPECT_EQ(block->MarkDarstellungMax(), 2);
  EXPECT_EQ(block->MarkDarstellungSuchen(3), nullptr);
}

TEST(APODateiDarstellungTest, LiefereMarkDarstellungGibtEineEigeneKopie) {
  const auto block = StilBlock();
  EXPECT_EQ(block->LiefereMarkDarstellung(6), nullptr);

  auto kopie = block->LiefereMarkDarstellung(5);
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(*kopie, *block->MarkDarstellungSuchen(5));
  kopie->KursZeichen = "geändert";
  kopie->fett = true;
  EXPECT_EQ(block->MarkDarstellungSuchen(5)->KursZeichen, "K");
  EXPECT_EQ(block->KursDarstellung(Menge::Aus("5")),
            Erwartet({.Zeichen = "K", .unterstrichen = true}));
}

}  // namespace
}  // namespace ziru
