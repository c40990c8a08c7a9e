// Tests of the rule-set version: its record, the filing of its lists and the lookups over them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RegelwerkFixture.h"
#include "SatzTesthilfe.h"
#include "Satzbytes.h"
#include "regulations/APOGost.h"
#include "regulations/Berechnung.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fachgruppe.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"
#include "regulations/Markierung.h"
#include "regulations/Menge.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"

namespace ziru {
namespace {

using regelwerk::VersionSatz;
using testhilfe::Bytes;

// Version 7 named "Leer" whose six lists are all empty.
const std::string kLeereVersion =
    Bytes({0x07, 0x00, 0x04}) + "Leer" +
    Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

// The Menge record of the empty set.
const std::string kLeer = Bytes({0x01, 0x00}) + ",";

// Version 258 named "V", one element of each kind, spelt out from the record tables.
const std::string kVersion =
    Bytes({0x02, 0x01, 0x01}) + "V" +
    // base groups (bound 0): group 1 "alle Fächer" (12 bytes) with D, M
    Bytes({0x00, 0x00, 0x01, 0x00, 0x0C}) + "alle Fächer" + Bytes({0x05, 0x00}) + ",D,M," +
    // subject groups (bound 0): group 1 "G" with no subjects
    Bytes({0x00, 0x00, 0x01, 0x00, 0x01}) + "G" + kLeer +
    // marks (bound 1): mark 3 "LK", flags subject, not manual, visible; subjects D; 5 empty sets
    Bytes({0x01, 0x00, 0x03, 0x00, 0x02}) + "LK" + Bytes({0x01, 0x00, 0x01, 0x03, 0x00}) + ",D," +
    kLeer + kLeer + kLeer + kLeer + kLeer +
    // mark 4 "K", flags course, manual, hidden; no subjects; half-year 1; 4 empty sets
    Bytes({0x04, 0x00, 0x01}) + "K" + Bytes({0x00, 0x01, 0x00}) + kLeer + Bytes({0x03, 0x00}) +
    ",1," + kLeer + kLeer + kLeer + kLeer +
    // check lists (bound 0): shown list 10 "P", statements (bound 0): 1001 "x>0" "E Fehler"
    Bytes({0x00, 0x00, 0x0A, 0x00, 0x01}) + "P" +
    Bytes({0x01, 0x00, 0x00, 0xE9, 0x03, 0x03, 0x00}) + "x>0" + Bytes({0x08, 0x00}) + "E Fehler" +
    // mark lists (bound 0): list 2 "ML" setting mark 4, rules (bound 0): one naming group 1
    Bytes({0x00, 0x00, 0x02, 0x00, 0x04, 0x00, 0x02}) + "ML" + Bytes({0x00, 0x00, 0x0F, 0x00}) +
    "(0,1>{1,1,?,?})" +
    // formulas (bound 0): formula 13 "F" "1+2"
    Bytes({0x00, 0x00, 0x0D, 0x00, 0x01}) + "F" + Bytes({0x03, 0x00}) + "1+2";

// Writes the version with SpeichernLite into a fresh stream and returns its bytes, for byte-exact
// round trips.
std::string Geschrieben(const APOGost& version) {
  Datenstrom strom;
  version.SpeichernLite(strom);
  return strom.Daten();
}

// A version read from the record of `satz`; the reading must succeed.
std::unique_ptr<APOGost> Gelesen(const VersionSatz& satz) {
  // The APOGost constructor reads straight from the stream and reports a bad record only through
  // the stream's error state; AmEnde makes sure the record was consumed to its last byte.
  Datenstrom strom(regelwerk::Bytes(satz));
  auto version = std::make_unique<APOGost>(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  return version;
}

TEST(APOGostTest, LiestVersionMitLeerenListenUndSchreibtSieGleich) {
  Datenstrom ein(kLeereVersion);
  // Six bounds of -1 give six empty lists, and every set derived from them is empty as well.
  const APOGost version(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());

  EXPECT_EQ(version.APOVersion, 7);
  EXPECT_EQ(version.APOName, "Leer");
  EXPECT_EQ(version.BasisFachgruppeMax(), -1);
  EXPECT_EQ(version.FachgruppeMax(), -1);
  EXPECT_EQ(version.MarkierungMax(), -1);
  EXPECT_EQ(version.FachMarkMax(), -1);
  EXPECT_EQ(version.KursMarkMax(), -1);
  EXPECT_EQ(version.PruefListenMax(), -1);
  EXPECT_EQ(version.MarkListenMax(), -1);
  EXPECT_EQ(version.BerechnungMax(), -1);
  EXPECT_TRUE(version.APOFaecher().Leer());
  EXPECT_TRUE(version.AllePruefungen().Leer());
  EXPECT_TRUE(version.APOFremdsprachenFort().Leer());
  EXPECT_TRUE(version.APOFremdsprachenNeu().Leer());
  // Without the reserved base groups every task field is an empty set, never a missing one.
  for (std::int32_t i = -1; i <= APOGost::kAufgabenfelder; ++i) {
    EXPECT_TRUE(version.APOAufgabenfeld(i).Leer()) << "entry " << i;
  }
  // The six empty lists are written back as six bounds of -1, so the bytes equal the input.
  EXPECT_EQ(Geschrieben(version), kLeereVersion);
}

// Reads version 258 with one element of each kind and checks each field against the commented
// record bytes.
TEST(APOGostTest, LiestHandgeschriebenenSatzFeldFuerFeld) {
  Datenstrom ein(kVersion);
  APOGost version(ein);
  ASSERT_FALSE(ein.Fehlerhaft());
  EXPECT_TRUE(ein.AmEnde());

  EXPECT_EQ(version.APOVersion, 258);
  EXPECT_EQ(version.APOName, "V");

  ASSERT_EQ(version.BasisFachgruppeMax(), 0);
  EXPECT_EQ(version.BasisFachgruppeZeigen(0)->Bezeichnung, "alle Fächer");
  EXPECT_EQ(version.APOFaecher().Ausgeben(), ",D,M,");

  // FachgruppeZeigen looks a group up by its ID, 1 here, while BasisFachgruppeZeigen takes an
  // index.
  ASSERT_EQ(version.FachgruppeMax(), 0);
  ASSERT_NE(version.FachgruppeZeigen(1), nullptr);
  EXPECT_EQ(version.FachgruppeZeigen(1)->Bezeichnung, "G");
  EXPECT_TRUE(version.FachgruppeZeigen(1)->Faecher().Leer());

  // Marks stay in record order; the subject-mark and course-mark lists share the same objects as
  // the list of all marks.
  ASSERT_EQ(version.MarkierungMax(), 1);
  const auto lk = version.MarkierungZeigen(0);
  EXPECT_EQ(lk->ID, 3);
  EXPECT_EQ(lk->Bezeichnung, "LK");
  EXPECT_TRUE(lk->FachMarkierung);
  EXPECT_FALSE(lk->manuell);
  EXPECT_TRUE(lk->Sichtbar);
  EXPECT_EQ(lk->Faecher.Ausgeben(), ",D,");
  const auto k = version.MarkierungZeigen(1);
  EXPECT_EQ(k->ID, 4);
  EXPECT_FALSE(k->FachMarkierung);
  EXPECT_TRUE(k->manuell);
  EXPECT_FALSE(k->Sichtbar);
  EXPECT_EQ(k->Halbjahre.Ausgeben(), ",1,");
  EXPECT_EQ(version.FachMarkierungZeigen(0), lk);
  EXPECT_EQ(version.KursMarkierungZeigen(0), k);

  // The check list is shown, so its ID 10 appears in AllePruefungen.
  ASSERT_EQ(version.PruefListenMax(), 0);
  const Pruefliste* liste = version.PrueflistenZeigen(0);
  EXPECT_EQ(liste->Id, 10);
  EXPECT_EQ(liste->Bezeichnung, "P");
  EXPECT_TRUE(liste->Anzeigen);
  ASSERT_EQ(liste->PruefungMax(), 0);
  EXPECT_EQ(liste->PruefungZeigen(0)->ID, 1001);
  EXPECT_EQ(liste->PruefungZeigen(0)->Pruefbedingung, "x>0");
  EXPECT_EQ(liste->PruefungZeigen(0)->Fehlermeldung, "E Fehler");
  EXPECT_EQ(version.AllePruefungen().Ausgeben(), ",10,");

  // Mark list 2 sets mark 4, and its one rule keeps its description text exactly as read.
  ASSERT_EQ(version.MarkListenMax(), 0);
  const MarkListe* markliste = version.MarklisteZeigen(0);
  EXPECT_EQ(markliste->ID, 2);
  EXPECT_EQ(markliste->mark, 4);
  EXPECT_EQ(markliste->Bezeichnung, "ML");
  ASSERT_EQ(markliste->MarkElementMax(), 0);
  EXPECT_EQ(markliste->MarkElementZeigen(0)->Beschreibung(), "(0,1>{1,1,?,?})");
  // The list and its rules refer to the version that read them.
  EXPECT_EQ(markliste->APO(), &version);
  EXPECT_EQ(markliste->MarkElementZeigen(0)->APO(), &version);

  ASSERT_EQ(version.BerechnungMax(), 0);
  EXPECT_EQ(version.BerechnungZeigen(0)->ID, 13);
  EXPECT_EQ(version.BerechnungZeigen(0)->Bezeichnung, "F");
  EXPECT_EQ(version.BerechnungZeigen(0)->Formel, "1+2");

  // Writing the version back reproduces the hand-written record exactly.
  EXPECT_EQ(Geschrieben(version), kVersion);
}

TEST(APOGostTest, BeispielversionGibtGeschriebenDieselbenBytes) {
  // The sample version's record must survive a read and a write unchanged.
  const std::string bytes = regelwerk::Bytes(regelwerk::KleineVersion());
  const auto version = Gelesen(regelwerk::KleineVersion());
  EXPECT_EQ(Geschrieben(*version), bytes);
}

TEST(APOGostTest, AbgeschnittenerSatzLaesstDenStromFehlschlagen) {
  // The helper is given the full record of the sample version, so that shortened copies of it can
  // be tried.
  testhilfe::ErwarteFehlerBeiJederKuerzung<APOGost>(regelwerk::Bytes(regelwerk::KleineVersion()));
}

// --- Reserved base groups ---------------------------------------------------------------------

enum class Platz { Faecher, Feld0, Feld1, Feld2, Feld3, Fort, Neu, Keiner };

// One row of the reserved-name test: the case name, the group name, and the set that name must
// fill.
struct ReservierterName {
  const char* Fall;
  const char* Name;
  Platz Ziel;
};

// Lets gtest print a row by its case name instead of dumping the struct's bytes.
void PrintTo(const ReservierterName& zeile, std::ostream* os) {
  *os << zeile.Fall;
}

class ReservierteGruppeTest : public testing::TestWithParam<ReservierterName> {};

// A single base group holding X and Y must fill exactly the set its name is reserved for, and
// every other set stays ",". "Sonstige" fills task field 3, after the three numbered fields.
TEST_P(ReservierteGruppeTest, FuelltGenauDieMengeIhresNamens) {
  VersionSatz satz;
  satz.Basisgruppen = {{.ID = 1, .Bezeichnung = GetParam().Name, .Faecher = {"X", "Y"}}};
  const auto version = Gelesen(satz);

  const std::vector<std::pair<Platz, const Menge*>> mengen = {
      {Platz::Faecher, &version->APOFaecher()},
      {Platz::Feld0, &version->APOAufgabenfeld(0)},
      {Platz::Feld1, &version->APOAufgabenfeld(1)},
      {Platz::Feld2, &version->APOAufgabenfeld(2)},
      {Platz::Feld3, &version->APOAufgabenfeld(3)},
      {Platz::Fort, &version->APOFremdsprachenFort()},
      {Platz::Neu, &version->APOFremdsprachenNeu()},
  };
  for (const auto& [platz, menge] : mengen) {
    const bool gefuellt = platz == GetParam().Ziel;
    EXPECT_EQ(menge->Ausgeben(), gefuellt ? ",X,Y," : ",") << "place " << static_cast<int>(platz);
  }
  // Whatever its name, the group is a base group.
  ASSERT_EQ(version->BasisFachgruppeMax(), 0);
  EXPECT_EQ(version->BasisFachgruppeZeigen(0)->Bezeichnung, GetParam().Name);
}

// Names must match byte for byte: capital "Alle", "ae" for "ä", "IV" and a trailing blank match no
// reserved name.
INSTANTIATE_TEST_SUITE_P(
    Namen, ReservierteGruppeTest,
    testing::Values(ReservierterName{"AlleFaecher", "alle Fächer", Platz::Faecher},
                    ReservierterName{"AufgabenfeldI", "Aufgabenfeld I", Platz::Feld0},
                    ReservierterName{"AufgabenfeldII", "Aufgabenfeld II", Platz::Feld1},
                    ReservierterName{"AufgabenfeldIII", "Aufgabenfeld III", Platz::Feld2},
                    ReservierterName{"Sonstige", "Sonstige", Platz::Feld3},
                    ReservierterName{"FremdspracheFort", "Fremdsprache fortgeführt", Platz::Fort},
                    ReservierterName{"FremdspracheNeu", "Fremdsprache neu", Platz::Neu},
                    // Letter case counts, and a name must match whole.
                    ReservierterName{"GrossA", "Alle Fächer", Platz::Keiner},
                    ReservierterName{"Umschrieben", "alle Faecher", Platz::Keiner},
                    ReservierterName{"AufgabenfeldIV", "Aufgabenfeld IV", Platz::Keiner},
                    ReservierterName{"LeerzeichenDahinter", "Sonstige ", Platz::Keiner}),
    [](const testing::TestParamInfo<ReservierterName>& info) {
      return std::string(info.param.Fall);
    });

// The reserved set is the group's own Menge, so inserting "PH" into the group shows up in
// APOFaecher at once.
TEST(APOGostTest, ReservierteMengeIstDieMengeDerGruppeSelbst) {
  VersionSatz satz;
  satz.Basisgruppen = {{.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = {"D", "E", "M"}}};
  auto version = Gelesen(satz);

  version->BasisFachgruppeZeigen(0)->Faecher().Einfuegen("PH");
  EXPECT_EQ(version->APOFaecher().Ausgeben(), ",D,E,M,PH,");
}

// Two groups named "Sonstige": the later group's set replaces the earlier one for task field 3,
// which has the same address as group 2's set, while both groups stay in the list.
TEST(APOGostTest, SpaetereGruppeGleichenNamensErsetztDieMenge) {
  VersionSatz satz;
  satz.Basisgruppen = {{.ID = 1, .Bezeichnung = "Sonstige", .Faecher = {"SP"}},
                       {.ID = 2, .Bezeichnung = "Sonstige", .Faecher = {"IF"}}};
  const auto version = Gelesen(satz);

  EXPECT_EQ(version->APOAufgabenfeld(3).Ausgeben(), ",IF,");
  EXPECT_EQ(&version->APOAufgabenfeld(3), &version->BasisFachgruppeZeigen(1)->Faecher());
  EXPECT_EQ(version->BasisFachgruppeMax(), 1);
}

// --- Marks and check lists --------------------------------------------------------------------

TEST(APOGostTest, MarkierungenStehenAuchInIhrerArtListe) {
  // Two course marks and one subject mark; each mark also stands in the list of its kind, in
  // record order.
  VersionSatz satz;
  satz.Markierungen = {{.ID = 0, .Bezeichnung = "GK"},
                       {.ID = 1, .Bezeichnung = "LK", .FachMarkierung = true},
                       {.ID = 5, .Bezeichnung = "Klausurkurs"}};
  auto version = Gelesen(satz);

  EXPECT_EQ(version->MarkierungMax(), 2);
  EXPECT_EQ(version->FachMarkMax(), 0);
  EXPECT_EQ(version->KursMarkMax(), 1);
  EXPECT_EQ(version->FachMarkierungZeigen(0), version->MarkierungZeigen(1));
  EXPECT_EQ(version->KursMarkierungZeigen(0), version->MarkierungZeigen(0));
  EXPECT_EQ(version->KursMarkierungZeigen(1), version->MarkierungZeigen(2));

  // Removing takes the mark out of the list of all marks only.
  version->MarkierungLoeschen(1);
  EXPECT_EQ(version->MarkierungMax(), 1);
  EXPECT_EQ(version->FachMarkMax(), 0);
  EXPECT_EQ(version->FachMarkierungZeigen(0)->Bezeichnung, "LK");
  EXPECT_FALSE(version->MarkierungDoppelt(1));
}

// AllePruefungen holds the IDs of shown lists in record order: the hidden list 20 is left out and
// the second 10 is not added again, while PruefListenMax counts all four lists.
TEST(APOGostTest, AllePruefungenHaeltDieGezeigtenListenInSatzfolge) {
  VersionSatz satz;
  satz.Pruefliste = {{.Id = 10, .Bezeichnung = "a", .Anzeigen = true},
                     {.Id = 20, .Bezeichnung = "b", .Anzeigen = false},
                     {.Id = 30, .Bezeichnung = "c", .Anzeigen = true},
                     {.Id = 10, .Bezeichnung = "d", .Anzeigen = true}};
  const auto version = Gelesen(satz);

  EXPECT_EQ(version->AllePruefungen().Ausgeben(), ",10,30,");
  EXPECT_EQ(version->PruefListenMax(), 3);
}

// --- Lookups ----------------------------------------------------------------------------------

// Two elements of each kind share a number, so that "the first match wins" shows.
VersionSatz MitDoppeltenNummern() {
  // Group 5, mark 3, check list 55 and formula 1 each occur twice, and the name "Laufbahn" is used
  // by lists 55 and 56.
  VersionSatz satz;
  satz.Fachgruppen = {{.ID = 5, .Bezeichnung = "erste"}, {.ID = 5, .Bezeichnung = "zweite"}};
  satz.Markierungen = {{.ID = 3, .Bezeichnung = "erste"},
                       {.ID = 3, .Bezeichnung = "zweite", .FachMarkierung = true}};
  satz.Pruefliste = {{.Id = 55, .Bezeichnung = "Laufbahn"},
                     {.Id = 55, .Bezeichnung = "Laufbahn neu"},
                     {.Id = 56, .Bezeichnung = "Laufbahn"}};
  satz.Berechnungen = {{1, "erste", "1"}, {1, "zweite", "2"}};
  return satz;
}

TEST(APOGostTest, SuchenNachNummerUndNameFindenDasErsteElement) {
  const auto version = Gelesen(MitDoppeltenNummern());

  // Every lookup returns the first match in record order, so "Laufbahn" gives ID 55, not 56, and
  // "Laufbahn neu" gives 55 too.
  EXPECT_EQ(version->FachgruppeZeigen(5)->Bezeichnung, "erste");
  EXPECT_EQ(version->MarkierungSuchen(3)->Bezeichnung, "erste");
  EXPECT_EQ(version->PrueflistenZeigenByID(55)->Bezeichnung, "Laufbahn");
  EXPECT_EQ(version->PruefIDZeigenByBezeichnung("Laufbahn"), 55);
  EXPECT_EQ(version->PruefIDZeigenByBezeichnung("Laufbahn neu"), 55);
  EXPECT_EQ(version->BerechnungZeigenbyID(1)->Bezeichnung, "erste");
  // The element found is the version's own object.
  EXPECT_EQ(version->FachgruppeZeigen(5), std::as_const(*version).FachgruppeZeigen(5));
  EXPECT_EQ(version->MarkierungSuchen(3), version->MarkierungZeigen(0));
  EXPECT_EQ(version->PrueflistenZeigenByID(56), version->PrueflistenZeigen(2));

  EXPECT_TRUE(version->FachgruppeDoppelt(5));
  EXPECT_FALSE(version->FachgruppeDoppelt(6));
  EXPECT_TRUE(version->MarkierungDoppelt(3));
  EXPECT_FALSE(version->MarkierungDoppelt(4));
}

TEST(APOGostTest, SuchenOhneTrefferGebenKeinObjektOderNull) {
  const auto version = Gelesen(MitDoppeltenNummern());

  // Without a match the object lookups give nullptr and PruefIDZeigenByBezeichnung gives 0.
  EXPECT_EQ(version->FachgruppeZeigen(6), nullptr);
  EXPECT_EQ(version->MarkierungSuchen(4), nullptr);
  EXPECT_EQ(version->PrueflistenZeigenByID(57), nullptr);
  EXPECT_EQ(version->BerechnungZeigenbyID(2), nullptr);
  EXPECT_EQ(version->PruefIDZeigenByBezeichnung("Abitur"), 0);
  // Names compare byte-exact.
  EXPECT_EQ(version->PruefIDZeigenByBezeichnung("laufbahn"), 0);
  EXPECT_EQ(version->PruefIDZeigenByBezeichnung("Laufbahn "), 0);
}

TEST(APOGostTest, ZeigenAusserhalbDerListeGibtKeinObjekt) {
  const auto version = Gelesen(regelwerk::KleineVersion());

  // -1 and 100 lie outside every list of the sample version, and each index lookup gives no object
  // there.
  for (const std::int32_t i : {-1, 100}) {
    EXPECT_EQ(version->BasisFachgruppeZeigen(i), nullptr);
    EXPECT_EQ(version->MarkierungZeigen(i), nullptr);
    EXPECT_EQ(version->FachMarkierungZeigen(i), nullptr);
    EXPECT_EQ(version->KursMarkierungZeigen(i), nullptr);
    EXPECT_EQ(version->PrueflistenZeigen(i), nullptr);
    EXPECT_EQ(version->MarklisteZeigen(i), nullptr);
    EXPECT_EQ(version->BerechnungZeigen(i), nullptr);
  }
}

// --- Editing the subject groups ---------------------------------------------------------------

struct Verschiebung {
  // Name of the case, used by PrintTo and as the test name suffix.
  const char* Fall;
  std::int32_t Von;
  std::int32_t Nach;
  // Expected order of the groups, one letter per group.
  const char* Ergebnis;
};

// Lets gtest print a row by its case name instead of dumping the struct's bytes.
void PrintTo(const Verschiebung& zeile, std::ostream* os) {
  *os << zeile.Fall;
}

class FachgruppeVerschiebenTest : public testing::TestWithParam<Verschiebung> {};

// The moved groups are checked by writing them and comparing with the record of a version built in
// the expected order; each letter keeps its ID, 'C' - 'A' + 1 = 3 for C, so a move must never
// renumber a group.
TEST_P(FachgruppeVerschiebenTest, SetztDieGruppeAnDieZielstelle) {
  VersionSatz satz;
  satz.Fachgruppen = {
      {.ID = 1, .Bezeichnung = "A"}, {.ID = 2, .Bezeichnung = "B"}, {.ID = 3, .Bezeichnung = "C"}};
  auto version = Gelesen(satz);

  version->FachgruppeVerschieben(GetParam().Von, GetParam().Nach);

  VersionSatz erwartet;
  for (const char* c = GetParam().Ergebnis; *c; ++c) {
    erwartet.Fachgruppen.push_back({.ID = *c - 'A' + 1, .Bezeichnung = std::string(1, *c)});
  }
  EXPECT_EQ(Geschrieben(*version), regelwerk::Bytes(erwartet));
}

// Moving A from 0 to 2 gives BCA and moving C from 2 to 0 gives CAB; a source or target outside 0
// to 2 leaves ABC unchanged.
INSTANTIATE_TEST_SUITE_P(Zeilen, FachgruppeVerschiebenTest,
                         testing::Values(Verschiebung{"NachHinten", 0, 2, "BCA"},
                                         Verschiebung{"NachVorn", 2, 0, "CAB"},
                                         Verschiebung{"AufSichSelbst", 1, 1, "ABC"},
                                         // Indices outside the list change nothing.
                                         Verschiebung{"ZielHinterDemEnde", 0, 3, "ABC"},
                                         Verschiebung{"NegativeQuelle", -1, 0, "ABC"},
                                         Verschiebung{"QuelleHinterDemEnde", 3, 0, "ABC"}),
                         [](const testing::TestParamInfo<Verschiebung>& info) {
                           return std::string(info.param.Fall);
                         });

TEST(APOGostTest, FachgruppeLoeschenUndFachgruppenInit) {
  VersionSatz satz;
  satz.Fachgruppen = {
      {.ID = 1, .Bezeichnung = "A"}, {.ID = 2, .Bezeichnung = "B"}, {.ID = 3, .Bezeichnung = "C"}};
  auto version = Gelesen(satz);

  // Deleting index 1 removes B (ID 2); C is still found by its ID 3, and FachgruppenInit then
  // empties the list.
  version->FachgruppeLoeschen(1);
  EXPECT_EQ(version->FachgruppeMax(), 1);
  EXPECT_FALSE(version->FachgruppeDoppelt(2));
  EXPECT_EQ(version->FachgruppeZeigen(3)->Bezeichnung, "C");

  version->FachgruppenInit();
  EXPECT_EQ(version->FachgruppeMax(), -1);
  EXPECT_EQ(version->FachgruppeZeigen(1), nullptr);
}

}  // namespace
}  // namespace ziru
