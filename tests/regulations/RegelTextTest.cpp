// Tests of the rule-text scanners and the keyword table.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "regulations/RegelText.h"

namespace ziru {
namespace {

using namespace RegelText;

// Every case row carries a name; printing it keeps the listed test names readable.
template <typename Fall>
requires requires(const Fall& f) {
  // The constraint limits this overload to row types that have a name member, so it never competes
  // with googletest's other printers. Argument-dependent lookup finds it because the row structs
  // live in the same namespace.
  f.name;
}
void PrintTo(const Fall& fall, std::ostream* os) {
  *os << fall.name;
}

// Both ways of building the keyword table must give the same 16 entries in the same order.
TEST(RegelTextSchluesselwoerter, GefuelltMitSechzehnEintraegenInTabellenfolge) {
  SchluesselwoerterInitialisieren();
  auto tabelle = Schluesselwoerter();
  ASSERT_EQ(tabelle.size(), 16u);
  EXPECT_EQ(tabelle[0], "pommes");
  EXPECT_EQ(tabelle[8], "dann");
  EXPECT_EQ(tabelle[11], "PRUEFE?");
  EXPECT_EQ(tabelle[15], "ende");

  // Filling after initialising must leave the table at 16 entries rather than adding a second
  // copy. The range bounds are checked only after this call.
  SchluesselwoerterFuellen();
  tabelle = Schluesselwoerter();
  ASSERT_EQ(tabelle.size(), 16u);
  EXPECT_EQ(tabelle[15], "ende");
  // Conditions take table indices 1 to 7 and statements take 11 to 15, so "PRUEFE?" at 11 and
  // "ende" at 15 are statements. "dann" at 8 lies outside both ranges, which matches the
  // DannIstKeineBedingung row below.
  EXPECT_EQ(BedingungVon, 1);
  EXPECT_EQ(BedingungBis, 7);
  EXPECT_EQ(AnweisungVon, 11);
  EXPECT_EQ(AnweisungBis, 15);
}

// --- NaechsterTeil ------------------------------------------------------------------------------

struct TeilSchritt {
  // The item that the call must write into its output argument.
  std::string teil;
  // What the scanned text must hold after the call.
  std::string rest;
  // The expected return value, true only for the call that yields the last item.
  bool letztes;
};

struct TeilFall {
  const char* name;
  std::string text;
  std::vector<TeilSchritt> schritte;  // one row per call, in order
};

// For "(a;b)", the first call yields "a" and leaves "(b)". The rest is wrapped in the opening
// bracket again, so the next call sees a group once more. Any of the three bracket kinds opens or
// closes a group, as "{a)b" gives "a". A semicolon splits the group only at depth one. Without a
// leading bracket, the first character is dropped whole, even if it is multi-byte, and the item is
// empty.
const TeilFall kTeilFaelle[] = {
    {"ZweiElemente", "(a;b)", {{"a", "(b)", false}, {"b", "", true}}},
    {"SemikolonInGeschachtelterGruppe",
     "(a(b;c);d)rest",
     {{"a(b;c)", "(d)rest", false}, {"d", "rest", true}}},
    {"GemischteKlammerarten", "{a)b", {{"a", "b", true}}},
    {"GemischteKlammernGeschachtelt", "[x{y]z}w", {{"x{y]z", "w", true}}},
    {"LeereGruppe", "()x", {{"", "x", true}}},
    {"LeeresElement", "(;a)", {{"", "(a)", false}, {"a", "", true}}},
    {"KeineGruppe", "abc", {{"", "bc", true}}},
    {"FuehrendesSemikolon", ";a", {{"", "a", true}}},
    {"LeererText", "", {{"", "", true}}},
    {"KeineGruppeUmlautGanzEntfernt", "\xC3\xA4x", {{"", "x", true}}},
    {"UmlauteImElement",
     "(\xC3\xBC;\xF0\x9F\x98\x80)z",
     {{"\xC3\xBC", "(\xF0\x9F\x98\x80)z", false}, {"\xF0\x9F\x98\x80", "z", true}}},
    // Closing bracket first: below 0 until a later opening bracket balances it.
    {"SchliessendeKlammerZuerstAusgeglichen", ")a(b", {{"a", "b", true}}},
    // Groups the text never closes: the item is everything after the first character and the
    // text is used up.
    {"NieGeschlossen", "(a;(b", {{"a", "((b", false}, {"(b", "", true}}},
    {"NieGeschlossenMitUmlaut", "{\xC3\xB6(x", {{"\xC3\xB6(x", "", true}}},
    {"NurSchliessendeKlammer", ")abc", {{"abc", "", true}}},
    {"NurOeffnendeKlammer", "(", {{"", "", true}}},
};

class NaechsterTeilTest : public testing::TestWithParam<TeilFall> {};

// The rows are played as consecutive calls on the same string, so each row depends on the rest
// left by the one before it.
TEST_P(NaechsterTeilTest, LiefertElementeBisZumLetzten) {
  const TeilFall& fall = GetParam();
  std::string s = fall.text;
  for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
    SCOPED_TRACE("Aufruf " + std::to_string(i + 1));
    // The output starts non-empty so that rows expecting an empty item prove the call overwrites
    // it.
    std::string teil = "vorher";
    const bool letztes = NaechsterTeil(s, teil);
    EXPECT_EQ(teil, fall.schritte[i].teil);
    EXPECT_EQ(s, fall.schritte[i].rest);
    EXPECT_EQ(letztes, fall.schritte[i].letztes);
  }
}

// googletest builds each test name from the row name, so row names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RegelText, NaechsterTeilTest, testing::ValuesIn(kTeilFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller that repeats until true must come to an end on any text, each call shortening it.
TEST(NaechsterTeilSchleife, EndetAufJedemText) {
  // The texts cover unbalanced openings, closings only, runs of empty items and mixed bracket
  // kinds.
  const char* texte[] = {"(((a;b", ")))(", "(a;b;c;d", "]]]", "(;;;;", "[a)(b)c;d"};
  for (const char* text : texte) {
    SCOPED_TRACE(text);
    std::string s = text;
    std::string teil;
    int aufrufe = 0;
    bool letztes = false;
    while (!letztes) {
      const std::size_t vorher = s.size();
      letztes = NaechsterTeil(s, teil);
      // Each call must strictly shorten the text, which is what makes the loop end. The longest
      // text here has 9 characters, so at most 9 calls are possible, and the cap of 100 is never
      // near.
      ASSERT_LT(s.size(), vorher);
      ASSERT_LT(++aufrufe, 100);
    }
  }
}

// --- Positions --------------------------------------------------------------------------------

// Umlaut (2 bytes), euro sign (3 bytes) and an emoji (4 bytes): positions count characters.
const std::string kGemischt = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z";  // "aä€😀z"

// The position is 1-based and counts characters, not bytes.
struct ZeichenFall {
  const char* name;
  std::string text;
  std::int32_t pos;
  std::string erwartet;
};

// In kGemischt, position 1 is "a", 2 is the umlaut, 3 is the euro sign, 4 is the emoji, 5 is "z",
// and 6 is already past the end. Positions 0 and below give an empty result, as a position past
// the end does.
const ZeichenFall kZeichenFaelle[] = {
    {"Erstes", "abc", 1, "a"},
    {"Letztes", "abc", 3, "c"},
    {"HinterDemEnde", "abc", 4, ""},
    {"PositionNull", "abc", 0, ""},
    {"Negativ", "abc", -2, ""},
    {"LeererText", "", 1, ""},
    {"Umlaut", kGemischt, 2, "\xC3\xA4"},
    {"DreiByteZeichen", kGemischt, 3, "\xE2\x82\xAC"},
    {"VierByteZeichen", kGemischt, 4, "\xF0\x9F\x98\x80"},
    {"NachVierByteZeichen", kGemischt, 5, "z"},
    {"HinterGemischtemEnde", kGemischt, 6, ""},
    // Past the ASCII word-at-a-time stretch into a multi-byte character.
    {"LangeAsciiStreckeDannUmlaut", "0123456789abcdefgh\xC3\xBCxyz", 20, "x"},
};

class ZeichenAnTest : public testing::TestWithParam<ZeichenFall> {};

TEST_P(ZeichenAnTest, ZeichenAnPosition) {
  EXPECT_EQ(ZeichenAn(GetParam().text, GetParam().pos), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(RegelText, ZeichenAnTest, testing::ValuesIn(kZeichenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct AusschnittFall {
  const char* name;
  std::string text;
  std::int32_t von;
  std::int32_t anzahl;
  std::string erwartet;
};

// A count of 0 means everything after the start position. So "abcdef" with start 2 gives "cdef",
// and start 0 gives the whole text. A window reaching before position 1 is clipped: start 0 with
// count 2 covers positions 0 and 1, which leaves "a". In the last row, positions 9 to 12 of
// "0123456789ä0123456789" are "8", "9", "ä" and "0".
const AusschnittFall kTeilTextFaelle[] = {
    {"Mitte", "abcdef", 2, 3, "bcd"},
    {"AnzahlNullNachPosition", "abcdef", 2, 0, "cdef"},
    {"UeberDasEnde", "abcdef", 5, 9, "ef"},
    {"NegativeAnzahl", "abcdef", 2, -1, ""},
    {"VonHinterDemEnde", "abcdef", 7, 2, ""},
    {"AnzahlNullAmEnde", "abcdef", 6, 0, ""},
    {"AnzahlNullVorPositionEins", "abcdef", 0, 0, "abcdef"},
    {"FensterVorPositionEins", "abcdef", 0, 2, "a"},
    {"GrosseWerteLaufenNichtUeber", "abcdef", 3, 2147483647, "cdef"},
    {"Umlaute", kGemischt, 2, 3, "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"AnzahlNullNachUmlaut", kGemischt, 2, 0, "\xE2\x82\xAC\xF0\x9F\x98\x80z"},
    {"LangerAsciiText",
     "0123456789\xC3\xA4"
     "0123456789",
     9, 4,
     "89\xC3\xA4"
     "0"},
};

class TeilTextTest : public testing::TestWithParam<AusschnittFall> {};

TEST_P(TeilTextTest, Ausschnitt) {
  const AusschnittFall& f = GetParam();
  EXPECT_EQ(TeilText(f.text, f.von, f.anzahl), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(RegelText, TeilTextTest, testing::ValuesIn(kTeilTextFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike TeilText, a count of 0 removes nothing here. Start 0 with count 2 removes only position
// 1, while start -3 with count 2 lies wholly before the text and removes nothing. Removing
// positions 2 and 3 of kGemischt drops the umlaut and the euro sign and leaves "a😀z".
const AusschnittFall kEntferneFaelle[] = {
    {"Mitte", "abcdef", 2, 3, "aef"},
    {"AnzahlNull", "abcdef", 1, 0, "abcdef"},
    {"UeberDasEnde", "abcdef", 2, 9, "a"},
    {"AmAnfang", "abcdef", 1, 2, "cdef"},
    {"VonHinterDemEnde", "abcdef", 8, 2, "abcdef"},
    // A negative count would repeat characters by the plain formula; it removes nothing.
    {"NegativeAnzahlLaesstText", "abcdef", 3, -1, "abcdef"},
    {"FensterVorPositionEins", "abcdef", 0, 2, "bcdef"},
    {"GanzVorPositionEins", "abcdef", -3, 2, "abcdef"},
    {"GrosseWerteLaufenNichtUeber", "abcdef", 2147483647, 2147483647, "abcdef"},
    {"Umlaute", kGemischt, 2, 2, "a\xF0\x9F\x98\x80z"},
    {"VierByteZeichen", kGemischt, 4, 1,
     "a\xC3\xA4\xE2\x82\xAC"
     "z"},
};

class EntferneTest : public testing::TestWithParam<AusschnittFall> {};

TEST_P(EntferneTest, OhneAusschnitt) {
  const AusschnittFall& f = GetParam();
  EXPECT_EQ(Entferne(f.text, f.von, f.anzahl), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(RegelText, EntferneTest, testing::ValuesIn(kEntferneFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Classifiers ------------------------------------------------------------------------------

enum class Klassifizierer { Bedingung, Anweisung, Wert };

// Selects which of the three classifiers the row runs.
struct ArtFall {
  const char* name;
  Klassifizierer art;
  std::string text;
  // The expected return value of the classifier.
  int code;
  // The text left after the classifier has run; a recognised keyword prefix is stripped from it.
  std::string rest;
};

// Keywords match as case-sensitive prefixes, so "undefined" counts as "und" and leaves "efined".
// When no keyword matches, the text is kept whole and the fallback kind is returned: Zahlvergleich
// for conditions, Bedingungszeile for statements and Ausdruck for values. "ende" is recognised but
// left in the text. "(({a}<{b}))" is a set comparison with the text unchanged, while "(((" alone
// falls back to Zahlvergleich.
const ArtFall kArtFaelle[] = {
    {"Wenn", Klassifizierer::Bedingung, "wenn(a)dann(b)", Bedingungsart::Wenn, "(a)dann(b)"},
    {"Oder", Klassifizierer::Bedingung, "oder(a;b)", Bedingungsart::Oder, "(a;b)"},
    {"UndOhneBlickAufDasFolgende", Klassifizierer::Bedingung, "undefined", Bedingungsart::Und,
     "efined"},
    {"Mark0", Klassifizierer::Bedingung, "mark0(3)", Bedingungsart::Mark0, "(3)"},
    {"MarkPlus", Klassifizierer::Bedingung, "mark+(3)", Bedingungsart::MarkPlus, "(3)"},
    {"MarkMinus", Klassifizierer::Bedingung, "mark-(3)", Bedingungsart::MarkMinus, "(3)"},
    {"Nicht", Klassifizierer::Bedingung, "nicht(x)", Bedingungsart::Nicht, "(x)"},
    {"MengenvergleichHinterKlammern", Klassifizierer::Bedingung, "(({a}<{b}))",
     Bedingungsart::Mengenvergleich, "(({a}<{b}))"},
    {"Zahlvergleich", Klassifizierer::Bedingung, "5<3", Bedingungsart::Zahlvergleich, "5<3"},
    {"ZahlvergleichLeer", Klassifizierer::Bedingung, "", Bedingungsart::Zahlvergleich, ""},
    {"ZahlvergleichNurKlammern", Klassifizierer::Bedingung, "(((", Bedingungsart::Zahlvergleich,
     "((("},
    {"GrossschreibungZaehlt", Klassifizierer::Bedingung, "Wenn(a)", Bedingungsart::Zahlvergleich,
     "Wenn(a)"},
    {"DannIstKeineBedingung", Klassifizierer::Bedingung, "dann(a)", Bedingungsart::Zahlvergleich,
     "dann(a)"},

    {"EndeBleibtStehen", Klassifizierer::Anweisung, "ende", Anweisungsart::Ende, "ende"},
    {"PruefeEinmal", Klassifizierer::Anweisung, "PRUEFE?(55)", Anweisungsart::PruefeEinmal, "(55)"},
    {"PruefeImmer", Klassifizierer::Anweisung, "PRUEFE!(56)", Anweisungsart::PruefeImmer, "(56)"},
    {"Intern", Klassifizierer::Anweisung, "INTERN(x)", Anweisungsart::Intern, "(x)"},
    {"Sprung", Klassifizierer::Anweisung, "sprung(L1;x)", Anweisungsart::Sprung, "(L1;x)"},
    {"Bedingungszeile", Klassifizierer::Anweisung, "#L1:x", Anweisungsart::Bedingungszeile,
     "#L1:x"},
    {"WennIstKeineAnweisung", Klassifizierer::Anweisung, "wenn(a)dann(b)",
     Anweisungsart::Bedingungszeile, "wenn(a)dann(b)"},
    {"AnweisungLeer", Klassifizierer::Anweisung, "", Anweisungsart::Bedingungszeile, ""},

    {"Abipunkte", Klassifizierer::Wert, "abipunkteS1", Wertart::Abipunkte, "S1"},
    {"Punkte", Klassifizierer::Wert, "punkte(x)", Wertart::Punkte, "(x)"},
    {"Ausdruck", Klassifizierer::Wert, "3*4", Wertart::Ausdruck, "3*4"},
    {"AusdruckLeer", Klassifizierer::Wert, "", Wertart::Ausdruck, ""},
};

class ArtTest : public testing::TestWithParam<ArtFall> {};

TEST_P(ArtTest, CodeUndRest) {
  const ArtFall& f = GetParam();
  std::string s = f.text;
  int code = 0;
  switch (f.art) {
    case Klassifizierer::Bedingung:
      code = BedingungsArt(s);
      break;
    case Klassifizierer::Anweisung:
      code = AnweisungsArt(s);
      break;
    case Klassifizierer::Wert:
      code = WertArt(s);
      break;
  }
  EXPECT_EQ(code, f.code);
  EXPECT_EQ(s, f.rest);
}

INSTANTIATE_TEST_SUITE_P(RegelText, ArtTest, testing::ValuesIn(kArtFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Numbers and message texts ----------------------------------------------------------------

struct ZahlFall {
  const char* name;
  std::string text;
  // The value returned, limited to the int32 range.
  std::int32_t wert;
  // The text after the call; only digits at its very start are consumed.
  std::string rest;
};

// When the text starts with a digit, its leading digits are read and removed, so "12+3" gives 12
// and leaves "+3". Otherwise the text stays whole, the first character is skipped (whole, even if
// it is multi-byte), and a number with an optional minus is read after it. So "x-3" gives -3, but
// "-3" gives 3 because the minus is the skipped character. Fractions are cut towards zero, so
// "x-7.9" gives -7. Overlong digit runs are still consumed whole but clamp to 2147483647 or to
// -2147483648.
const ZahlFall kZahlFaelle[] = {
    {"ZiffernVorOperator", "12+3", 12, "+3"},
    {"FuehrendeNullen", "007x", 7, "x"},
    {"ZiffernVorStrich", "12|3", 12, "|3"},
    {"OhneZifferZahlHinterErstemZeichen", "x12", 12, "x12"},
    {"OhneZifferKlammer", "(5)", 5, "(5)"},
    {"OhneZifferMinusWirdUebergangen", "-3", 3, "-3"},
    {"OhneZifferNegativHinterErstemZeichen", "x-3", -3, "x-3"},
    {"OhneZifferNachUmlaut",
     "\xC3\xA4"
     "42",
     42,
     "\xC3\xA4"
     "42"},
    {"OhneZifferNachVierByteZeichen",
     "\xF0\x9F\x98\x80"
     "9",
     9,
     "\xF0\x9F\x98\x80"
     "9"},
    {"OhneZifferKeineZahl", "ab", 0, "ab"},
    {"LeererText", "", 0, ""},
    {"BruchWirdAbgeschnitten", "x7.9", 7, "x7.9"},
    {"NegativerBruchZurNull", "x-7.9", -7, "x-7.9"},
    {"ZiffernOhnePunkt", "7.9", 7, ".9"},
    {"GroessteZahl", "2147483647;", 2147483647, ";"},
    {"UeberInt32Begrenzt", "2147483648;", 2147483647, ";"},
    {"SehrLangeZiffernfolge", std::string(400, '9') + "x", 2147483647, "x"},
    {"OhneZifferUnterInt32Begrenzt", "x-99999999999", -2147483647 - 1, "x-99999999999"},
};

class ZahlEntnehmenTest : public testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlEntnehmenTest, WertUndRest) {
  std::string s = GetParam().text;
  // The text is compared only after the call has returned, because the call shortens it.
  EXPECT_EQ(ZahlEntnehmen(s), GetParam().wert);
  EXPECT_EQ(s, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(RegelText, ZahlEntnehmenTest, testing::ValuesIn(kZahlFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegelTextMeldungen, SondertextNummer) {
  struct Fall {
    std::string text;
    std::int32_t nummer;
  };
  // After ">", one character is a separator that is never read; the number starts at the third
  // character and only its leading digits count. With nothing after the separator, the result is
  // 0. Any text not starting with ">", the empty one included, gives -1.
  const Fall faelle[] = {
      {"> 2", 2},
      {">12", 2},  // the second character is the separator, never read
      {">1", 0},
      {">", 0},
      {">\xC3\xA4"
       "3",
       3},  // a multi-byte separator is skipped whole
      {"> 3 Stunden", 3},
      {"W Warnung", -1},
      {"E Fehler", -1},
      {"", -1},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(SondertextNummer(f.text), f.nummer) << f.text;
  }
}

TEST(RegelTextMeldungen, IstWarnung) {
  // Only an uppercase "W" as the first character marks a warning; the "W" alone is enough, and
  // case matters.
  EXPECT_TRUE(IstWarnung("W Zu wenige Kurse"));
  EXPECT_TRUE(IstWarnung("W"));
  EXPECT_FALSE(IstWarnung("w klein"));
  EXPECT_FALSE(IstWarnung("E Fehler"));
  EXPECT_FALSE(IstWarnung(">1"));
  EXPECT_FALSE(IstWarnung(""));
}

TEST(RegelTextMeldungen, NachErstemKomma) {
  // The result is the text after the first comma only, with later commas kept. A text without a
  // comma comes back whole, and a trailing comma leaves an empty result.
  EXPECT_EQ(NachErstemKomma("1,2,3"), "2,3");
  EXPECT_EQ(NachErstemKomma(",x"), "x");
  EXPECT_EQ(NachErstemKomma("abc"), "abc");
  EXPECT_EQ(NachErstemKomma("x,"), "");
  EXPECT_EQ(NachErstemKomma(""), "");
  EXPECT_EQ(NachErstemKomma("\xC3\xA4,\xC3\xB6"), "\xC3\xB6");
}

}  // namespace
}  // namespace ziru
