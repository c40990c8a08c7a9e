// Tests of decoding marking rules: condition and terms from the text, records kept byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MarkierFixture.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelwerkFixture.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "rules/MarkRaster.h"
#include "rules/MarkRegel.h"

namespace ziru {
namespace {

using markiertest::Block;
using markiertest::Liste;
using markiertest::MitMarkregeln;
using Texthilfen::DezimalText;

// A term in one line: F, comparison, K; half-years; subjects (the whole catalogue as "alle");
// clauses as [required*forbidden]; grade range; the subject description; the mark.
std::string Beschreibe(const MarkRaster& r) {
  const std::string alle = ",D,E,F,L,S,GE,M,PH,SP,";
  std::string klauseln;
  for (std::size_t i = 0; i < r.KlauselAnzahl(); ++i)
    klauseln += "[" + r.Pflichtmarken(i).Ausgeben() + "*" + r.Sperrmarken(i).Ausgeben() + "]";
  return DezimalText(r.FachZahl()) + r.KursVergleich() + DezimalText(r.KursZahl()) + " " +
         r.Halbjahre.Ausgeben() + " " +
         (r.Faecher.Ausgeben() == alle ? std::string("alle") : r.Faecher.Ausgeben()) + " " +
         klauseln + " " + DezimalText(r.MinNote) + ":" + DezimalText(r.MaxNote) + " " +
         r.Fachbeschreibung + "#" + DezimalText(r.MarkID);
}

std::vector<std::string> Terme(const MarkRegel& regel) {
  std::vector<std::string> terme;
  for (std::int32_t i = 0; i <= regel.RasterMax(); ++i)
    terme.push_back(Beschreibe(*regel.ZeigeRaster(i)));
  return terme;
}

// Condition and terms of every rule of a list, one text per rule.
std::vector<std::string> Decodiert(MarkListe& liste) {
  std::vector<std::string> regeln;
  for (std::int32_t i = 0; i <= liste.MarkElementMax(); ++i) {
    const MarkRegel& regel = MarkRegel::Von(*liste.MarkElementZeigen(i));
    std::string text = "wenn[" + regel.Bedingung + "]";
    for (const std::string& term : Terme(regel))
      text += " (" + term + ")";
    regeln.push_back(text);
  }
  return regeln;
}

class MarkListeDecodierTest : public MitMarkregeln {
 protected:
  void SetUp() override {
    MitMarkregeln::SetUp();
    Laden(Block({}));
  }

  static MarkRegel Regel(const std::string& text) {
    return MarkRegel(&Version(), markiertest::kKlausur, text);
  }
};

struct DecodierZeile {
  const char* name;
  const char* text;
  const char* bedingung;
  std::vector<std::string> terme;
};

// Rows print as their name.
void PrintTo(const DecodierZeile& z, std::ostream* os) {
  *os << z.name;
}

class Regeltexte : public MarkListeDecodierTest,
                   public ::testing::WithParamInterface<DecodierZeile> {};

TEST_P(Regeltexte, BedingungUndTerme) {
  const MarkRegel regel = Regel(GetParam().text);
  EXPECT_EQ(regel.Bedingung, GetParam().bedingung);
  EXPECT_EQ(Terme(regel), GetParam().terme);
}

const std::string kTermA = "0=1 ,3, alle  -100:100 #5";
const std::string kTermB = "1>2 ,4,5,6, ,E,F,L,S, [,5,*,9,] 5:15 #5";

INSTANTIATE_TEST_SUITE_P(
    MarkListeDecodierTest, Regeltexte,
    ::testing::Values(
        DecodierZeile{"OhneBedingung", "(0,2={3-4,2,?,?})", "", {"0=2 ,3,4, ,M,PH,  -100:100 #5"}},
        DecodierZeile{"WennMitGeschachtelterBedingung",
                      "wenn(und((1=1);({3,?,?,?}>{4,?,?,?})))dann(0,1={3,?,?,?})",
                      "und((1=1);({3,?,?,?}>{4,?,?,?}))",
                      {kTermA}},
        // The four characters behind the condition are dropped unseen.
        DecodierZeile{"DannUngeprueft", "wenn(1=1)xy;z(0,1={3,?,?,?})", "1=1", {kTermA}},
        DecodierZeile{
            "ZweiGruppen", "(0,1={3,?,?,?})(1,2>{4-6,1,[5,*9],5:15})", "", {kTermA, kTermB}},
        DecodierZeile{"EineGruppeMitSemikolon",
                      "(0,1={3,?,?,?};1,2>{4-6,1,[5,*9],5:15})",
                      "",
                      {kTermA, kTermB}},
        // Another condition keyword is cut off and gives no condition.
        DecodierZeile{"NichtStattWenn", "nicht(0,1={3,?,?,?})", "", {kTermA}},
        DecodierZeile{"LeererText", "", "", {}},
        DecodierZeile{"NurBedingung", "wenn(1=1)dann", "1=1", {}},
        // F is cut by the length of its own decimal text: a leading zero leaves ",2>" for K.
        DecodierZeile{"FuehrendeNullInF", "(02,2>{3,?,?,?})", "", {"2>0 ,3, alle  -100:100 #5"}},
        DecodierZeile{
            "NegativesFZaehltKurse", "(-1,3<{1-2,?,?,?})", "", {"-1<3 ,1,2, alle  -100:100 #5"}},
        // Without a comparison the character before "{" stands in its place.
        DecodierZeile{"OhneVergleich", "(0,2{3,?,?,?})", "", {"022 ,3, alle  -100:100 #5"}},
        DecodierZeile{"FachbeschreibungBleibtText",
                      "(0,1={3,({?,?,[1],?}),?,?})",
                      "",
                      {"0=1 ,3, alle  -100:100 {?,?,[1],?}#5"}},
        // A term group never closed takes the rest of the text.
        DecodierZeile{"GruppeNieGeschlossen", "(0,1={3,?,?,?}", "", {kTermA}},
        // Characters that open no group still each make a term, so decoding ends.
        // Characters that open no group still each make a term, without a comparison, so
        // decoding ends.
        DecodierZeile{
            "ZeichenOhneGruppe", "x;", "", {"00 , alle  -100:100 #5", "00 , alle  -100:100 #5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list's record read from the version and written again gives the same bytes; read once
// more, its rules decode to the same conditions and terms.
TEST_F(MarkListeDecodierTest, SatzUnveraendertUndGleichDecodiert) {
  const regelwerk::MarkListeSatz satz = Liste(
      3, {"wenn(1=1)dann(0,1={3,?,?,?})(2,2>{3-6,1,[5,*9],5:15})", "(0,2<{1-2,2,?,?}) ", "x"});
  Laden(Block({satz}));
  MarkListe* gelesen = Version().MarkListeZeigenByID(3);
  ASSERT_NE(gelesen, nullptr);
  ASSERT_NE(gelesen->MarkElementZeigen(0)->Daten(), nullptr);

  Datenstrom aus;
  gelesen->Speichern(aus);
  EXPECT_EQ(aus.Daten(), regelwerk::Bytes(satz));

  Datenstrom ein(aus.Daten());
  MarkListe wieder(&Version(), ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_EQ(Decodiert(wieder), Decodiert(*gelesen));
  EXPECT_EQ(Decodiert(wieder).size(), 3U);
  EXPECT_EQ(Decodiert(wieder)[0],
            "wenn[1=1] (" + kTermA + ") (2>2 ,3,4,5,6, ,E,F,L,S, [,5,*,9,] 5:15 #5)");
}

// Without the decoder the rules are read undecoded and decoded on first use, with the same
// result.
TEST_F(MarkListeDecodierTest, OhneDecodiererBeimErstenGebrauchGleich) {
  const regelwerk::MarkListeSatz satz =
      Liste(3, {"wenn(1=1)dann(0,1={3,?,?,?};1,2>{4-6,1,[5,*9],5:15})"});
  Laden(Block({satz}));
  const std::vector<std::string> beimLesen = Decodiert(*Version().MarkListeZeigenByID(3));

  const MarkElement::Decodierer vorher = MarkElement::DecodiererSetzen(nullptr);
  Laden(Block({satz}));
  MarkListe* liste = Version().MarkListeZeigenByID(3);
  EXPECT_EQ(liste->MarkElementZeigen(0)->Daten(), nullptr);
  EXPECT_EQ(Decodiert(*liste), beimLesen);
  EXPECT_NE(liste->MarkElementZeigen(0)->Daten(), nullptr);
  MarkElement::DecodiererSetzen(vorher);
}

// A pattern naming a subject group that the version lacks: with the decoder the block cannot be
// read; without it the marking fails on first use, before it changes the career.
TEST_F(MarkListeDecodierTest, FehlendeFachgruppe) {
  const regelwerk::BlockSatz block = Block({Liste(1, {"(0,1={3-4,9,?,?})"})});
  Datenstrom strom(regelwerk::Bytes(block));
  EXPECT_EQ(APODatei::Lesen(strom), nullptr);

  const MarkElement::Decodierer vorher = MarkElement::DecodiererSetzen(nullptr);
  Laden(block);
  auto s = markiertest::Laufbahnschueler(markiertest::Qualifikationsphase());
  EXPECT_THROW(Auswertung(*s).Markiere(1, true), NilObjectException);
  EXPECT_EQ(markiertest::Markiert(*s), "PH3");
  MarkElement::DecodiererSetzen(vorher);
}

// Fetching a list by number opens every rule and makes every term markable again; a clone is
// decoded afresh and not done, whatever the state of its source.
TEST_F(MarkListeDecodierTest, ZuruecksetzenUndClone) {
  Laden(Block({Liste(4, {"(0,9={3-4,?,?,?})(0,1={3,?,?,?})", "wenn(1=2)dann(0,1={4,?,?,?})"})}));
  auto s = markiertest::Laufbahnschueler(markiertest::Qualifikationsphase());
  EXPECT_TRUE(Auswertung(*s).Markiere(4, true));

  // The list as the run left it, fetched without the reset.
  MarkListe* liste = nullptr;
  for (std::int32_t i = 0; i <= Version().MarkListenMax(); ++i) {
    if (Version().MarklisteZeigen(i)->ID == 4) liste = Version().MarklisteZeigen(i);
  }
  ASSERT_NE(liste, nullptr);
  MarkElement& erste = *liste->MarkElementZeigen(0);
  MarkElement& zweite = *liste->MarkElementZeigen(1);
  // Nine courses cannot be had; the second rule's condition was false.
  EXPECT_FALSE(MarkRegel::Von(erste).ZeigeRaster(0)->Markierbar);
  EXPECT_TRUE(zweite.Erledigt());

  const std::unique_ptr<MarkListe> klon = liste->Clone();
  EXPECT_TRUE(MarkRegel::Von(*klon->MarkElementZeigen(0)).ZeigeRaster(0)->Markierbar);
  EXPECT_FALSE(klon->MarkElementZeigen(1)->Erledigt());
  EXPECT_EQ(Decodiert(*klon), Decodiert(*liste));

  ASSERT_EQ(Version().MarkListeZeigenByID(4), liste);
  EXPECT_TRUE(MarkRegel::Von(erste).ZeigeRaster(0)->Markierbar);
  EXPECT_FALSE(zweite.Erledigt());
}

// Every term of every rule carries the list's mark.
TEST_F(MarkListeDecodierTest, AlleTermeTragenDieMarkeDerListe) {
  Laden(Block({Liste(2, {"(0,1>{3,?,?,?};0,1>{4,?,?,?})", "(1,1>{5,?,?,?})"}, 9)}));
  MarkListe* liste = Version().MarkListeZeigenByID(2);
  for (std::int32_t i = 0; i <= liste->MarkElementMax(); ++i) {
    const MarkRegel& regel = MarkRegel::Von(*liste->MarkElementZeigen(i));
    for (std::int32_t t = 0; t <= regel.RasterMax(); ++t)
      EXPECT_EQ(regel.ZeigeRaster(t)->MarkID, 9);
  }
}

}  // namespace
}  // namespace ziru
