// Tests of a page's check run as the wizard makes it: its program, the emptied sets, the messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PruefFixture.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/Pruefliste.h"
#include "regulations/RegelwerkFixture.h"
#include "rules/Seitenpruefung.h"

namespace ziru {
namespace {

using prueftest::KursAngabe;
using prueftest::MitRegelwerk;
using prueftest::SchuelerAngabe;
using regelwerk::PrueflisteSatz;

const std::string kStundenEPH =
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";

// The page "Laufbahn" (list 55, shown) with one statement of each kind of outcome, calling the
// hidden list 60; list 56 calls 55, which its own run has already entered.
std::vector<PrueflisteSatz> Seitenlisten() {
  return {{.Id = 55,
           .Bezeichnung = "Laufbahn",
           .Anzeigen = true,
           .Pruefungen = {{5501, "1=2", "• Fehler eins"},
                          {5502, "1=2", "W Warnung zwei"},
                          {5503, "1=2", ""},
                          {5504, "1=2", "> 2"},
                          {5505, "PRUEFE?(60)", ""},
                          {5506, "1=1", "• nie gemeldet"},
                          {5507, "1=2", "• Fehler sieben"}}},
          {.Id = 56,
           .Bezeichnung = "Abitur",
           .Anzeigen = true,
           .Pruefungen = {{5601, "PRUEFE?(55)", ""}, {5602, "1=2", "W Abitur"}}},
          {.Id = 60, .Bezeichnung = "verborgen", .Pruefungen = {{6001, "1=2", "W Sprache"}}}};
}

// 34 weekly hours in every half-year: D, E, F, L and GE advanced (5 hours), M, PH and SP basic
// (3 hours).
SchuelerAngabe Vollzeit() {
  const KursAngabe lk{true, "", ",1,"};
  const KursAngabe gk{true, "", ",0,"};
  SchuelerAngabe a;
  for (const char* fach : {"D", "E", "F", "L", "GE"})
    a.Laufbahn.push_back({fach, "", {lk, lk, lk, lk, lk, lk}});
  for (const char* fach : {"M", "PH", "SP"})
    a.Laufbahn.push_back({fach, "", {gk, gk, gk, gk, gk, gk}});
  return a;
}

class Seitenpruefung : public MitRegelwerk {
 protected:
  void SetUp() override {
    MitRegelwerk::SetUp();
    regelwerk::BlockSatz block = prueftest::Pruefblock();
    block.Versionen[0].Pruefliste = Seitenlisten();
    Laden(block);
  }
};

std::vector<std::int32_t> Nummern(const std::vector<Meldung>& meldungen) {
  std::vector<std::int32_t> n;
  for (const Meldung& m : meldungen)
    n.push_back(m.Nummer);
  return n;
}

TEST_F(Seitenpruefung, ProgrammIstEinBlockDerListe) {
  const auto schueler = prueftest::Pruefling({});
  const Pruefliste p = WizardProgramm(schueler->GeltendeAPO(), kListeLaufbahn);
  EXPECT_EQ(p.Bezeichnung, "Hauptliste");
  EXPECT_EQ(p.Id, 9999);
  // The call, the seven statements with list 60 expanded after its call, and two "ende".
  ASSERT_EQ(p.PruefungMax(), 10);
  EXPECT_EQ(p.PruefungZeigen(0)->Pruefbedingung, "PRUEFE?(55)");
  EXPECT_EQ(p.PruefungZeigen(6)->ID, 6001);
  EXPECT_EQ(p.PruefungZeigen(10)->Pruefbedingung, "ende");

  // A page whose list the version lacks gets an empty block and finds nothing.
  const Pruefliste leer = WizardProgramm(schueler->GeltendeAPO(), kListeFaecherwahl);
  EXPECT_EQ(leer.PruefungMax(), 1);
  EXPECT_TRUE(SeitePruefen(*schueler, leer).empty());
}

// Results left by an earlier run and the record of lists already run would hide or add lines;
// both are emptied first. Empty texts (the entry mark, a statement without a message, the hours
// message while the hours suffice) give no line; the hidden list's number stands where it was met.
TEST_F(Seitenpruefung, MeldungenInDerReihenfolgeDesLaufs) {
  const auto schueler = prueftest::Pruefling(Vollzeit());
  schueler->Basis.Fehlermenge = Menge::Aus(",5602,");
  schueler->Basis.GeprueftMenge = Menge::Aus(",55,");
  const Pruefliste p = WizardProgramm(schueler->GeltendeAPO(), kListeLaufbahn);

  const std::vector<Meldung> meldungen = SeitePruefen(*schueler, p);
  EXPECT_EQ(schueler->Basis.Fehlermenge.Ausgeben(), ",5500,5501,5502,5503,5504,6001,5507,");
  EXPECT_EQ(Nummern(meldungen), (std::vector<std::int32_t>{5501, 5502, 6001, 5507}));
  ASSERT_EQ(meldungen.size(), 4u);
  EXPECT_EQ(meldungen[0].Text, "• Fehler eins");
  EXPECT_FALSE(meldungen[0].Warnung);
  EXPECT_EQ(meldungen[1].Text, "W Warnung zwei");
  EXPECT_TRUE(meldungen[1].Warnung);
  EXPECT_TRUE(meldungen[2].Warnung);
  EXPECT_FALSE(meldungen[3].Warnung);

  // Turning to the page again without an edit lists the same lines.
  const std::vector<Meldung> nochmal = SeitePruefen(*schueler, p);
  EXPECT_EQ(Nummern(nochmal), Nummern(meldungen));
}

// The hours are recounted for the built-in message: a career whose introductory phase falls short
// gets the message, as an error.
TEST_F(Seitenpruefung, StundenmeldungNachDerLaufbahn) {
  SchuelerAngabe a = Vollzeit();
  a.Laufbahn[7].Kurse[1].vorhanden = false;
  const auto schueler = prueftest::Pruefling(a);
  const std::vector<Meldung> meldungen =
      SeitePruefen(*schueler, WizardProgramm(schueler->GeltendeAPO(), kListeLaufbahn));
  ASSERT_EQ(Nummern(meldungen), (std::vector<std::int32_t>{5501, 5502, 5504, 6001, 5507}));
  EXPECT_EQ(meldungen[2].Text, kStundenEPH);
  EXPECT_FALSE(meldungen[2].Warnung);
}

// A page whose list calls another shown list lists that list's lines where the call stands.
TEST_F(Seitenpruefung, AufgerufeneListeLaeuftInDerSeite) {
  const auto schueler = prueftest::Pruefling(Vollzeit());
  const std::vector<Meldung> meldungen =
      SeitePruefen(*schueler, WizardProgramm(schueler->GeltendeAPO(), kListeAbiturfaecher));
  EXPECT_EQ(Nummern(meldungen), (std::vector<std::int32_t>{5501, 5502, 6001, 5507, 5602}));
  EXPECT_EQ(schueler->Basis.GeprueftMenge.Ausgeben(), ",56,55,");
}

TEST_F(Seitenpruefung, OhneRegelwerkFehler) {
  const auto mit = prueftest::Pruefling({});
  const Pruefliste p = WizardProgramm(mit->GeltendeAPO(), kListeLaufbahn);
  const auto ohne = prueftest::SchuelerOhneVersion();
  EXPECT_THROW(SeitePruefen(*ohne, p), NilObjectException);
}

// The message area drops two characters, whatever they are; the bullet is one character.
TEST(SeitenpruefungText, OhneKennung) {
  EXPECT_EQ(OhneKennung("• Die Abiturprüfung ist nicht bestanden!"),
            "Die Abiturprüfung ist nicht bestanden!");
  EXPECT_EQ(OhneKennung("W Die Abiturprüfung ist bestanden!"), "Die Abiturprüfung ist bestanden!");
  EXPECT_EQ(OhneKennung("Wx"), "");
  EXPECT_EQ(OhneKennung("W"), "");
  EXPECT_EQ(OhneKennung("äöü"), "ü");
}

}  // namespace
}  // namespace ziru
