// Tests of course patterns: decoding the four parts, and matching courses, subjects and languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PruefFixture.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "rules/Kursraster.h"

namespace ziru {
namespace {

using prueftest::MitRegelwerk;
using prueftest::MitRegelwerkTabelle;
using prueftest::ZeilenName;

// Returns the regulation version that the fixture loaded under prueftest::kVersion. Every pattern
// in this file is built against it, so it is only called inside tests whose fixture has loaded the
// regulations.
const APOGost* Version() {
  return APODaten->LiefereAktuelleAPO(prueftest::kVersion);
}

// Takes the text by value so the decoder can consume its own copy. Whatever the decoder leaves
// over is dropped, for tests that need only the decoded pattern.
Kursraster Decodiert(std::string text) {
  Kursraster raster(Version());
  raster.Decodiere(text);
  return raster;
}

// The clauses as one text: each clause's required and forbidden marks, "|" between clauses.
std::string Klauseln(const Kursraster& r) {
  // Each clause is written as its required set, "*", then its forbidden set. For
  // "{1,?,[1,*2][3],?}", clause 0 gives ",1," + "*" + ",2," and clause 1 gives ",3," + "*" + ",",
  // joined as ",1,*,2,|,3,*,". A pattern without clauses gives "".
  std::string text;
  for (std::size_t i = 0; i < r.KlauselAnzahl(); ++i) {
    if (i > 0) text += "|";
    text += r.Pflichtmarken(i).Ausgeben() + "*" + r.Sperrmarken(i).Ausgeben();
  }
  return text;
}

// The subject set expected whenever the subject part is "?": the whole catalogue of the loaded
// version, in the comma-framed form that Ausgeben writes.
const std::string kKatalog = ",D,E,F,L,S,GE,M,PH,SP,";

// --- Decoding ---------------------------------------------------------------------------------

struct DecodierZeile {
  std::string name;
  std::string text;
  // Expected sets are written as Ausgeben writes them: a lone "," is the empty set.
  std::string halbjahre;
  std::string faecher;
  std::string klauseln;  // as Klauseln() writes them
  // -100 and 100 are what the grade bounds read when the grade part is "?" or never reached.
  std::int32_t minNote;
  std::int32_t maxNote;
  std::string rest;  // what s holds afterwards
  // Left empty except where the subject part is a bracketed expression; there it holds the text
  // inside the parentheses.
  std::string fachbeschreibung{};
};

// A failing row shows its rule text.
void PrintTo(const DecodierZeile& z, std::ostream* os) {
  *os << '"' << z.text << '"';
}

using Decodieren = MitRegelwerkTabelle<DecodierZeile>;

TEST_P(Decodieren, FuelltDieTeileUndLaesstDenRest) {
  const DecodierZeile& z = GetParam();
  Kursraster raster(Version());
  // The rule text is decoded from a copy, so the test can also compare what the decoder leaves
  // unread.
  std::string s = z.text;
  raster.Decodiere(s);
  EXPECT_EQ(raster.Halbjahre.Ausgeben(), z.halbjahre);
  EXPECT_EQ(raster.Faecher.Ausgeben(), z.faecher);
  EXPECT_EQ(Klauseln(raster), z.klauseln);
  // No row gives these lengths directly; every row requires the two lists to stay the same length.
  EXPECT_EQ(raster.Mark.size(), raster.NichtMark.size());
  EXPECT_EQ(raster.MinNote, z.minNote);
  EXPECT_EQ(raster.MaxNote, z.maxNote);
  EXPECT_EQ(raster.Fachbeschreibung, z.fachbeschreibung);
  EXPECT_EQ(s, z.rest);
}

// Several rows show how the decoder reads edge cases. A falling half-year range such as 6-3 is
// empty. A number without digits reads 0, as in "OhneZahlen", which gives half-year 0 and grades 0
// to 0. Text that does not start with a bracket is left wholly unread. "[" opens the pattern just
// as "{" does.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, Decodieren,
    ::testing::Values(
        DecodierZeile{"AllesOffen", "{?,?,?,?}", ",", kKatalog, "", -100, 100, ""},
        DecodierZeile{"HalbjahrBereich", "{1-6,?,?,?}", ",1,2,3,4,5,6,", kKatalog, "", -100, 100,
                      ""},
        DecodierZeile{"EinHalbjahr", "{3,?,?,?}", ",3,", kKatalog, "", -100, 100, ""},
        DecodierZeile{"MehrstelligesHalbjahr", "{12,?,?,?}", ",12,", kKatalog, "", -100, 100, ""},
        DecodierZeile{"FallenderBereichIstLeer", "{6-3,?,?,?}", ",", kKatalog, "", -100, 100, ""},
        DecodierZeile{"FachgruppeEins", "{1,1,?,?}", ",1,", ",E,F,L,S,", "", -100, 100, ""},
        DecodierZeile{"FachgruppeZwei", "{1,2,?,?}", ",1,", ",M,PH,", "", -100, 100, ""},
        DecodierZeile{"FachausdruckInKlammern", "{1,({1,1,?,?}+{2,2,?,?}),?,?}", ",1,", kKatalog,
                      "", -100, 100, "", "{1,1,?,?}+{2,2,?,?}"},
        DecodierZeile{"PflichtUndVerbot", "{1,?,[1,*2][3],?}", ",1,", kKatalog, ",1,*,2,|,3,*,",
                      -100, 100, ""},
        DecodierZeile{"NurVerbot", "{1,?,[*2],?}", ",1,", kKatalog, ",*,2,", -100, 100, ""},
        DecodierZeile{"LeerzeichenZwischenKlauseln", "{1,?, [1] [3],?}", ",1,", kKatalog,
                      ",1,*,|,3,*,", -100, 100, ""},
        DecodierZeile{"NotenBereich", "{1,?,?,5:15}", ",1,", kKatalog, "", 5, 15, ""},
        DecodierZeile{"EineNote", "{1,?,?,10}", ",1,", kKatalog, "", 10, 10, ""},
        DecodierZeile{"NegativeNote", "{1,?,?,-1:4}", ",1,", kKatalog, "", -1, 4, ""},
        DecodierZeile{"RestNachDerKlammer", "{1,?,?,?}+{2,?,?,?}", ",1,", kKatalog, "", -100, 100,
                      "+{2,?,?,?}"},
        DecodierZeile{"ArtDerKlammerGleich", "[2,?,?,?]<x", ",2,", kKatalog, "", -100, 100, "<x"},
        // Malformed texts: each ends, and the parts it lacks keep the values of a new pattern.
        DecodierZeile{"OhneNotenteil", "{1,?,[1]}x", ",1,", kKatalog, ",1,*,", -100, 100, "x"},
        DecodierZeile{"KlauselOhneKlammerZu", "{1,?,[1,2", ",1,", kKatalog, ",1,2,*,", -100, 100,
                      ""},
        DecodierZeile{"MarkenteilOhneKlammer", "{1,?,x,3}", ",1,", kKatalog, "", 3, 3, ""},
        DecodierZeile{"KommaNichtDirektNachKlausel", "{1,?,[1] ,3}", ",1,", kKatalog, ",1,*,", 3, 3,
                      ""},
        DecodierZeile{"GruppeNieGeschlossen", "{2", ",2,", kKatalog, "", -100, 100, ""},
        DecodierZeile{"NurHalbjahre", "{4}-", ",4,", kKatalog, "", -100, 100, "-"},
        DecodierZeile{"OhneZahlen", "{x,?,?,:}", ",0,", kKatalog, "", 0, 0, ""},
        DecodierZeile{"LeererText", "", ",", kKatalog, "", -100, 100, ""},
        DecodierZeile{"KeineKlammerVorn", "x{1,?,?,?}", ",", kKatalog, "", -100, 100,
                      "x{1,?,?,?}"}),
    ZeilenName());

// Subject group 9 is not in the loaded version, so decoding throws rather than leaving the subject
// set empty.
TEST_F(MitRegelwerk, UnbekannteFachgruppeWirftNilObject) {
  Kursraster raster(Version());
  std::string s = "{1,9,?,?}";
  EXPECT_THROW(raster.Decodiere(s), NilObjectException);
}

TEST_F(MitRegelwerk, OhneRegelwerksversionWirftNilObject) {
  // The constructor refuses a null version at once, before any decoding.
  EXPECT_THROW(Kursraster(nullptr), NilObjectException);
}

// Very deep brackets inside a pattern are only text to the decoder: it does not recurse.
TEST_F(MitRegelwerk, TiefeKlammernImMusterEnden) {
  // 100000 opening brackets in the mark part. The decoder still reads the half-years and consumes
  // the whole text, leaving s empty.
  std::string s = "{1,?,[" + std::string(100000, '[') + "1,?}";
  Kursraster raster(Version());
  raster.Decodiere(s);
  EXPECT_EQ(raster.Halbjahre.Ausgeben(), ",1,");
  EXPECT_TRUE(s.empty());
}

// --- Marks ------------------------------------------------------------------------------------

struct MarkenZeile {
  std::string name;
  std::string muster;
  // A mark set in Ausgeben form, read back by Menge::Aus.
  std::string marken;
  bool erwartet;
};

// A failing row shows its rule text.
void PrintTo(const MarkenZeile& z, std::ostream* os) {
  *os << '"' << z.muster << '"';
}

using Markenpruefung = MitRegelwerkTabelle<MarkenZeile>;

TEST_P(Markenpruefung, ErfuelltEineKlausel) {
  const MarkenZeile& z = GetParam();
  // Decodes the pattern and asks whether the mark set satisfies the clauses.
  EXPECT_EQ(Decodiert(z.muster).MarkierungOK(Menge::Aus(z.marken)), z.erwartet);
}

// Rows show the rules. A pattern without clauses accepts any set. A clause holds when all its
// required marks are present and none of its forbidden ones. One holding clause is enough:
// ",1,2,3," fails [1,*2] because 2 is present, but meets [3]. Marks compare as whole numbers, so
// 11 does not match 1.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, Markenpruefung,
    ::testing::Values(MarkenZeile{"OhneKlauselnAlles", "{1,?,?,?}", ",1,2,", true},
                      MarkenZeile{"PflichtmarkeDa", "{1,?,[1,*2][3],?}", ",1,", true},
                      MarkenZeile{"VerboteneMarkeDa", "{1,?,[1,*2][3],?}", ",1,2,", false},
                      MarkenZeile{"ZweiteKlauselRettet", "{1,?,[1,*2][3],?}", ",1,2,3,", true},
                      MarkenZeile{"AllePflichtmarkenNoetig", "{1,?,[1,5],?}", ",5,", false},
                      MarkenZeile{"NurVerbotOhneMarke", "{1,?,[*2],?}", ",", true},
                      MarkenZeile{"NurVerbotMitMarke", "{1,?,[*2],?}", ",0,2,", false},
                      MarkenZeile{"GanzeMarkennummer", "{1,?,[1],?}", ",11,", false}),
    ZeilenName());

// --- Courses, subjects, languages of the sample pupil -----------------------------------------

struct KursZeile {
  std::string name;
  std::string muster;
  std::string fach;
  // Half-year passed to KursZeigen to pick the course that is checked.
  std::int32_t halbjahr;
  bool erwartet;
};

// A failing row shows its rule text.
void PrintTo(const KursZeile& z, std::ostream* os) {
  *os << '"' << z.muster << '"';
}

using Kurspruefung = MitRegelwerkTabelle<KursZeile>;

// The sample career is drawn in PruefFixture.h.
TEST_P(Kurspruefung, KursMoeglich) {
  const KursZeile& z = GetParam();
  const auto schueler = prueftest::Musterschueler();
  const FachDaten* fach = schueler->Laufbahn.FindeFachdaten(z.fach);
  // Stops the row if the sample career lacks the subject, so the dereference below never meets
  // null.
  ASSERT_NE(fach, nullptr);
  EXPECT_EQ(Decodiert(z.muster).KursMoeglich(z.fach, fach->KursZeigen(z.halbjahr)), z.erwartet);
}

// The rows show how grades and bookings count. A subject that is not booked never matches, even
// with fitting marks. A grade range includes its lower bound. An ungraded course fits -100:0 but
// not 0:15. The attested SP course fits -1:0 but not 0:15.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, Kurspruefung,
    ::testing::Values(KursZeile{"OffenBelegt", "{?,?,?,?}", "D", 1, true},
                      KursZeile{"OffenUnbenotet", "{?,?,?,?}", "GE", 1, true},
                      KursZeile{"NichtBelegtNie", "{?,?,?,?}", "F", 3, false},
                      KursZeile{"NichtBelegtAuchMitPassendenMarken", "{?,?,[0],15}", "F", 3, false},
                      KursZeile{"KeinKurs", "{?,?,?,?}", "D", 7, false},
                      KursZeile{"FachNichtInGruppe", "{?,2,?,?}", "D", 1, false},
                      KursZeile{"FachInGruppe", "{?,2,?,?}", "M", 1, true},
                      KursZeile{"MarkeVorhanden", "{?,?,[5],?}", "D", 1, true},
                      KursZeile{"MarkeFehlt", "{?,?,[5],?}", "E", 1, false},
                      KursZeile{"VerboteneMarke", "{?,?,[*9],?}", "SP", 1, false},
                      KursZeile{"UntereGrenzeZaehlt", "{?,?,?,5:15}", "D", 6, true},
                      KursZeile{"UnterDemBereich", "{?,?,?,5:15}", "E", 5, false},
                      KursZeile{"GenauEineNote", "{?,?,?,10}", "D", 1, true},
                      KursZeile{"NichtDieEineNote", "{?,?,?,10}", "D", 3, false},
                      KursZeile{"UnbenotetNichtImBereich", "{?,?,?,0:15}", "GE", 1, false},
                      KursZeile{"UnbenotetAbMinus100", "{?,?,?,-100:0}", "GE", 1, true},
                      KursZeile{"AttestNegativ", "{?,?,?,0:15}", "SP", 1, false},
                      KursZeile{"AttestImBereich", "{?,?,?,-1:0}", "SP", 1, true}),
    ZeilenName());

TEST_F(MitRegelwerk, KursMoeglichOhneKursObjekt) {
  // A null course is refused even by the fully open pattern.
  EXPECT_FALSE(Decodiert("{?,?,?,?}").KursMoeglich("D", nullptr));
}

struct FachZeile {
  std::string name;
  std::string muster;
  std::string fach;
  bool erwartet;
};

// A failing row shows its rule text.
void PrintTo(const FachZeile& z, std::ostream* os) {
  *os << '"' << z.muster << '"';
}

using Fachpruefung = MitRegelwerkTabelle<FachZeile>;

TEST_P(Fachpruefung, FachMoeglich) {
  const FachZeile& z = GetParam();
  const auto schueler = prueftest::Musterschueler();
  const FachDaten* fach = schueler->Laufbahn.FindeFachdaten(z.fach);
  ASSERT_NE(fach, nullptr);
  // Checks the subject as a whole, by its group and its subject marks, without looking at any
  // single course.
  EXPECT_EQ(Decodiert(z.muster).FachMoeglich(*fach), z.erwartet);
}

// F has no booked courses yet matches the open pattern. A forbidden mark that is absent passes.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, Fachpruefung,
    ::testing::Values(FachZeile{"OffenMitMarke", "{?,?,?,?}", "D", true},
                      FachZeile{"OffenOhneBelegteKurse", "{?,?,?,?}", "F", true},
                      FachZeile{"FachmarkeDa", "{?,?,[1],?}", "D", true},
                      FachZeile{"FachmarkeFehlt", "{?,?,[1],?}", "E", false},
                      FachZeile{"VerbotOhneFachmarke", "{?,?,[*1],?}", "F", true},
                      FachZeile{"GruppeUndMarke", "{?,1,[3],?}", "E", true},
                      FachZeile{"NichtInGruppe", "{?,1,?,?}", "D", false}),
    ZeilenName());

struct SpracheZeile {
  std::string name;
  std::string muster;
  std::string fach;
  // School years in which the language was begun and ended.
  std::int32_t von;
  std::int32_t bis;
  bool erwartet;
};

// A failing row shows its rule text.
void PrintTo(const SpracheZeile& z, std::ostream* os) {
  *os << '"' << z.muster << '"';
}

using Sprachpruefung = MitRegelwerkTabelle<SpracheZeile>;

TEST_P(Sprachpruefung, SekIKursMoeglich) {
  const SpracheZeile& z = GetParam();
  // A language course is built directly, without a pupil, with only its start and end years set.
  SprachKurs sprache(z.fach);
  sprache.Von = z.von;
  sprache.Bis = z.bis;
  EXPECT_EQ(Decodiert(z.muster).SekIKursMoeglich(&sprache), z.erwartet);
}

// The rows show that the first clause's first mark is the latest allowed start year and its second
// mark the earliest allowed end year. So 3–12 passes [5,10], while a start in 6 or an end in 9
// fails. A missing second mark reads 0, so any end passes. Forbidden marks, later clauses and the
// grade part are ignored, but the subject group still counts.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, Sprachpruefung,
    ::testing::Values(SpracheZeile{"VonFuenfBisZehn", "{0,?,[5,10],?}", "E", 5, 10, true},
                      SpracheZeile{"FruehBegonnenLangeBelegt", "{0,?,[5,10],?}", "E", 3, 12, true},
                      SpracheZeile{"ErstInKlasseSechs", "{0,?,[5,10],?}", "F", 6, 10, false},
                      SpracheZeile{"NurBisKlasseNeun", "{0,?,[5,10],?}", "L", 5, 9, false},
                      SpracheZeile{"FachNichtImMuster", "{0,2,[5,10],?}", "E", 5, 10, false},
                      SpracheZeile{"OhneKlauselJedeSprache", "{0,1,?,?}", "L", 7, 9, true},
                      SpracheZeile{"FehlendeBisKlasseIstNull", "{0,?,[7],?}", "L", 7, 9, true},
                      SpracheZeile{"VerboteUndWeitereKlauselnZaehlenNicht",
                                   "{0,?,[5,10,*5][1,1],?}", "E", 5, 10, true},
                      SpracheZeile{"NotenteilZaehltNicht", "{0,?,[5,10],15}", "E", 5, 10, true}),
    ZeilenName());

TEST_F(MitRegelwerk, SekIKursMoeglichOhneSprache) {
  // A null language is refused.
  EXPECT_FALSE(Decodiert("{0,?,?,?}").SekIKursMoeglich(nullptr));
}

// The marking-rule terms derive from the pattern; the calls between its operations must reach a
// subclass's replacements.
TEST_F(MitRegelwerk, UnterklasseSiehtIhreErsetzungen) {
  // Overrides the grade check so that every grade is accepted.
  class AlleNoten : public Kursraster {
   public:
    using Kursraster::Kursraster;
    bool ImBereich(std::int32_t, std::int32_t, std::int32_t) const override { return true; }
  };
  AlleNoten raster(Version());
  std::string s = "{?,?,?,10}";
  raster.Decodiere(s);
  Kurs kurs;
  kurs.Note = "15";
  // The same pattern and the same grade 15 pass here but fail on the base class below.
  // KursMoeglich therefore reaches the overridden ImBereich through the virtual call.
  EXPECT_TRUE(raster.KursMoeglich("D", &kurs));
  EXPECT_FALSE(Decodiert("{?,?,?,10}").KursMoeglich("D", &kurs));
}

TEST_F(MitRegelwerk, SetzeHalbjahre) {
  Kursraster raster(Version());
  // Fills the inclusive range 2 to 4.
  raster.SetzeHalbjahre(2, 4);
  EXPECT_EQ(raster.Halbjahre.Ausgeben(), ",2,3,4,");
  // A falling range leaves the set empty.
  raster.SetzeHalbjahre(5, 4);
  EXPECT_EQ(raster.Halbjahre.Ausgeben(), ",");
  // The range ending at the largest int32 value holds exactly that one value.
  raster.SetzeHalbjahre(2147483647, 2147483647);
  EXPECT_EQ(raster.Halbjahre.Ausgeben(), ",2147483647,");
}

}  // namespace
}  // namespace ziru
