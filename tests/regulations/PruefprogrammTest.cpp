// Tests of check programs: flattening nested check lists into blocks, and skipping a block.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RegelwerkFixture.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"
#include "regulations/RegelText.h"

namespace ziru {
namespace {

using regelwerk::PrueflisteSatz;
using regelwerk::PruefungSatz;
using regelwerk::VersionSatz;
using Texte = std::vector<std::string>;

std::unique_ptr<APOGost> Gelesen(const VersionSatz& satz) {
  Datenstrom strom(regelwerk::Bytes(satz));
  auto version = std::make_unique<APOGost>(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  return version;
}

// A check list numbered `id` whose statements have the given texts, numbered id * 100 + k.
PrueflisteSatz Liste(int id, const Texte& texte) {
  PrueflisteSatz liste{.Id = id, .Bezeichnung = "Liste " + std::to_string(id)};
  int k = 0;
  for (const auto& text : texte)
    liste.Pruefungen.push_back({id * 100 + ++k, text, "E Meldung " + text});
  return liste;
}

//  55: A, PRUEFE!(60), B       60: C, D            70 calls itself
//  80 and 81 call each other   90 calls a list the version lacks
//  95 has no statements        310, 311 one statement each
VersionSatz Pruefversion() {
  VersionSatz v;
  v.APOVersion = 1;
  v.APOName = "Pruefungen";
  v.Pruefliste = {
      Liste(55, {"A", "PRUEFE!(60)", "B"}),
      Liste(60, {"C", "D"}),
      Liste(70, {"X", "PRUEFE?(70)", "Y"}),
      Liste(80, {"PRUEFE?(81)"}),
      Liste(81, {"PRUEFE?(80)"}),
      Liste(90, {"PRUEFE?(999)"}),
      Liste(95, {}),
      Liste(310, {"F"}),
      Liste(311, {"K"}),
  };
  return v;
}

Texte TexteVon(const Pruefliste& programm) {
  Texte texte;
  for (std::int32_t i = 0; i <= programm.PruefungMax(); ++i)
    texte.push_back(programm.PruefungZeigen(i)->Pruefbedingung);
  return texte;
}

class PruefprogrammTest : public ::testing::Test {
 protected:
  Pruefliste Programm(const char* listen) const {
    return Pruefliste("Hauptliste", 9999, Menge::Aus(listen), *apo);
  }

  std::unique_ptr<APOGost> apo = Gelesen(Pruefversion());
};

struct ProgrammFall {
  const char* name;
  const char* listen;
  Texte erwartet;
};

std::ostream& operator<<(std::ostream& os, const ProgrammFall& f) {
  return os << f.name;
}

class PruefprogrammAufbauTest : public PruefprogrammTest,
                                public ::testing::WithParamInterface<ProgrammFall> {};

TEST_P(PruefprogrammAufbauTest, Faelle) {
  EXPECT_EQ(TexteVon(Programm(GetParam().listen)), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Pruefprogramm, PruefprogrammAufbauTest,
    ::testing::Values(
        ProgrammFall{"LeereMenge", ",", {}},
        // A "PRUEFE!" call is expanded like "PRUEFE?" and stays as it was stored.
        ProgrammFall{"VerschachtelterAufruf",
                     ",55,",
                     {"PRUEFE?(55)", "A", "PRUEFE!(60)", "C", "D", "ende", "B", "ende"}},
        ProgrammFall{"ZweiBloeckeInMengenreihenfolge",
                     ",311,310,",
                     {"PRUEFE?(311)", "K", "ende", "PRUEFE?(310)", "F", "ende"}},
        ProgrammFall{"ListeOhneAnweisungen", ",95,", {"PRUEFE?(95)", "ende"}},
        ProgrammFall{"FehlendeListe", ",90,", {"PRUEFE?(90)", "PRUEFE?(999)", "ende", "ende"}},
        ProgrammFall{"FehlendeListeAufObersterEbene", ",999,", {"PRUEFE?(999)", "ende"}},
        ProgrammFall{"ListeRuftSichSelbst",
                     ",70,",
                     {"PRUEFE?(70)", "X", "PRUEFE?(70)", "ende", "Y", "ende"}},
        ProgrammFall{"ZyklusUeberZweiListen",
                     ",80,",
                     {"PRUEFE?(80)", "PRUEFE?(81)", "PRUEFE?(80)", "ende", "ende", "ende"}},
        // Only the path counts: list 60 may be expanded again in a later block.
        ProgrammFall{"GleicheListeInZweiBloecken",
                     ",60,55,",
                     {"PRUEFE?(60)", "C", "D", "ende", "PRUEFE?(55)", "A", "PRUEFE!(60)", "C", "D",
                      "ende", "B", "ende"}},
        ProgrammFall{"ElementOhneZahlGibtListeNull", ",abc,", {"PRUEFE?(0)", "ende"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PruefprogrammTest, TeiltDieAnweisungenDerListen) {
  const Pruefliste programm = Programm(",55,");
  EXPECT_EQ(programm.Bezeichnung, "Hauptliste");
  EXPECT_EQ(programm.Id, 9999);
  EXPECT_FALSE(programm.Anzeigen);

  const Pruefliste* liste55 = apo->PrueflistenZeigenByID(55);
  const Pruefliste* liste60 = apo->PrueflistenZeigenByID(60);
  EXPECT_EQ(programm.PruefungZeigen(1), liste55->PruefungZeigen(0));
  EXPECT_EQ(programm.PruefungZeigen(2), liste55->PruefungZeigen(1));
  EXPECT_EQ(programm.PruefungZeigen(3), liste60->PruefungZeigen(0));
  EXPECT_EQ(programm.PruefungZeigen(6)->ID, 5503);
  // The made-up statements carry number 0 and no message.
  for (std::int32_t i : {0, 5, 7}) {
    EXPECT_EQ(programm.PruefungZeigen(i)->ID, 0) << i;
    EXPECT_EQ(programm.PruefungZeigen(i)->Fehlermeldung, "") << i;
  }
  // The stored statements stay as they were read.
  EXPECT_EQ(liste55->PruefungZeigen(1)->Pruefbedingung, "PRUEFE!(60)");
}

TEST_F(PruefprogrammTest, PruefungAuswertenHaengtOhneAbschlussAn) {
  Pruefliste programm("P", 1);
  programm.PruefungAuswerten(60, *apo);
  programm.PruefungAuswerten(999, *apo);
  programm.PruefungAuswerten(55, *apo);
  EXPECT_EQ(TexteVon(programm), (Texte{"C", "D", "A", "PRUEFE!(60)", "C", "D", "ende", "B"}));
}

struct NummerFall {
  const char* name;
  const char* text;  // the statement text after "PRUEFE?"
  std::int32_t nummer;
};

std::ostream& operator<<(std::ostream& os, const NummerFall& f) {
  return os << f.name;
}

class AufrufNummerTest : public ::testing::TestWithParam<NummerFall> {};

TEST_P(AufrufNummerTest, ZwischenDenErstenKlammern) {
  EXPECT_EQ(Pruefliste::AufrufNummer(GetParam().text), GetParam().nummer);
}

INSTANTIATE_TEST_SUITE_P(Pruefprogramm, AufrufNummerTest,
                         ::testing::Values(NummerFall{"Geklammert", "(55)", 55},
                                           NummerFall{"ErsteKlammernZaehlen", "(1)(2)", 1},
                                           NummerFall{"TextUmDieKlammern", "x(12)y", 12},
                                           // Positions count characters, not bytes.
                                           NummerFall{"UmlautDavor", "\xC3\xA4(12)", 12},
                                           // Without "(" the number is read from the start.
                                           NummerFall{"OhneOeffnendeKlammer", "55)", 55},
                                           NummerFall{"OhneSchliessendeKlammer", "(55", 0},
                                           NummerFall{"LeereKlammern", "()", 0},
                                           NummerFall{"VerkehrteKlammern", ")(5", 0},
                                           NummerFall{"LeererText", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Skipping a block -------------------------------------------------------------------------

struct SprungFall {
  const char* name;
  std::int32_t von;
  std::int32_t bis;
};

std::ostream& operator<<(std::ostream& os, const SprungFall& f) {
  return os << f.name;
}

class AufrufUeberspringenTest : public PruefprogrammTest,
                                public ::testing::WithParamInterface<SprungFall> {};

// The program of list 55: 0 PRUEFE?(55), 1 A, 2 PRUEFE!(60), 3 C, 4 D, 5 ende, 6 B, 7 ende.
TEST_P(AufrufUeberspringenTest, ImBeispielprogramm) {
  const Pruefliste programm = Programm(",55,");
  std::int32_t i = GetParam().von;
  programm.AufrufUeberspringen(i);
  EXPECT_EQ(i, GetParam().bis);
}

INSTANTIATE_TEST_SUITE_P(Pruefprogramm, AufrufUeberspringenTest,
                         ::testing::Values(SprungFall{"VomAeusserenAufruf", 0, 6},
                                           SprungFall{"VomInnerenAufruf", 2, 4},
                                           SprungFall{"VonAnweisungImBlock", 1, 6},
                                           SprungFall{"VonAnweisungImInnerenBlock", 3, 4},
                                           // Past the last "ende" the end closes the block;
                                           // before the start the walk begins at index 0,
                                           // inside no block, and runs to the end.
                                           SprungFall{"VomLetztenEnde", 7, 7},
                                           SprungFall{"HinterDemEnde", 40, 7},
                                           SprungFall{"VorDemAnfang", -5, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

Pruefliste Handliste(const Texte& texte) {
  Pruefliste liste("Hand", 1);
  for (const auto& text : texte) {
    auto pruefung = std::make_shared<Pruefung>(0);
    pruefung->Pruefbedingung = text;
    liste.PruefungEintragen(pruefung);
  }
  return liste;
}

TEST(AufrufUeberspringenRandTest, EndeDerListeSchliesstOffeneBloecke) {
  // No "ende" closes the calls: skipping stops at the last statement instead of reading on.
  const Pruefliste offen = Handliste({"PRUEFE?(1)", "A", "PRUEFE!(2)", "B"});
  for (std::int32_t start : {0, 1, 2, 3}) {
    std::int32_t i = start;
    offen.AufrufUeberspringen(i);
    EXPECT_EQ(i, 3) << "from " << start;
  }
  std::int32_t i = 0;
  Handliste({}).AufrufUeberspringen(i);
  EXPECT_EQ(i, -1);
}

TEST(AufrufUeberspringenRandTest, GespeichertesEndeSchliesstFrueh) {
  const Pruefliste liste = Handliste({"PRUEFE?(1)", "ende", "B", "ende"});
  std::int32_t i = 0;
  liste.AufrufUeberspringen(i);
  EXPECT_EQ(i, 0);
}

// --- A program that would outgrow every memory ------------------------------------------------

// Each list of the chain calls the next one twice, so each list doubles the program; the last
// list holds one condition. Without a limit 16 lists give more than 160000 statements.
VersionSatz Verdopplungskette(int laenge) {
  VersionSatz v;
  v.APOVersion = 1;
  v.APOName = "Kette";
  for (int n = 1; n < laenge; ++n) {
    const std::string aufruf = "PRUEFE!(" + std::to_string(n + 1) + ")";
    v.Pruefliste.push_back(Liste(n, {aufruf, aufruf}));
  }
  v.Pruefliste.push_back(Liste(laenge, {"x>0"}));
  return v;
}

TEST(PruefprogrammGrenzeTest, AbDerGrenzeBleibenBloeckeLeerUndDasProgrammWohlgeformt) {
  const auto apo = Gelesen(Verdopplungskette(16));
  const Pruefliste programm("Hauptliste", 9999, Menge::Aus(",1,"), *apo);

  // Once full, only the statements of the lists on the current path and the closing "ende"s
  // follow: at most five statements per list of the chain.
  const std::int32_t anzahl = programm.PruefungMax() + 1;
  EXPECT_GE(anzahl, Pruefliste::kProgrammGrenze);
  EXPECT_LE(anzahl, Pruefliste::kProgrammGrenze + 5 * 16);

  // Every call is closed by an "ende", and the first block ends at the last statement.
  std::int32_t tiefe = 0;
  for (std::int32_t i = 0; i < anzahl; ++i) {
    std::string text = programm.PruefungZeigen(i)->Pruefbedingung;
    const int art = RegelText::AnweisungsArt(text);
    if (art == Anweisungsart::PruefeEinmal || art == Anweisungsart::PruefeImmer) ++tiefe;
    if (art == Anweisungsart::Ende) --tiefe;
    ASSERT_GE(tiefe, i + 1 < anzahl ? 1 : 0) << "at " << i;
  }
  EXPECT_EQ(tiefe, 0);
  std::int32_t i = 0;
  programm.AufrufUeberspringen(i);
  EXPECT_EQ(i, anzahl - 2);
}

}  // namespace
}  // namespace ziru
