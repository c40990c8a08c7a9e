// Tests of the set type and the set relations.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

// A char passed where an element is expected would otherwise become its character code; the set
// refuses it at compile time, while integers and texts are taken.
template <typename T>
concept EinfuegenMit = requires(Menge m, T t) {
  m.Einfuegen(t);
};
template <typename T>
concept EnthaltenMit = requires(const Menge m, T t) {
  m.Enthalten(t);
};
template <typename T>
concept EntnehmenMit = requires(Menge m, T t) {
  m.Entnehmen(t);
};
// kAlleDrei holds when insertion, the membership test and removal all compile for T; kKeines holds
// when none of them does. Each of the three members is thus checked on its own.
template <typename T>
constexpr bool kAlleDrei = EinfuegenMit<T>&& EnthaltenMit<T>&& EntnehmenMit<T>;
template <typename T>
constexpr bool kKeines = !EinfuegenMit<T> && !EnthaltenMit<T> && !EntnehmenMit<T>;

// Every character type and bool is refused by all three members, whether signed, unsigned or wide.
static_assert(kKeines<char> && kKeines<signed char> && kKeines<unsigned char>);
static_assert(kKeines<char8_t> && kKeines<char16_t> && kKeines<char32_t> && kKeines<wchar_t>);
static_assert(kKeines<bool>);
// Integers of each width are taken, and the number tests below show they are stored as decimal
// text.
static_assert(kAlleDrei<int> && kAlleDrei<std::int16_t> && kAlleDrei<std::int32_t> &&
              kAlleDrei<std::int64_t>);
// Texts are taken alike as C string, std::string and std::string_view.
static_assert(kAlleDrei<const char*> && kAlleDrei<std::string> && kAlleDrei<std::string_view>);

// Blanks around an element are dropped both on insertion and on lookup, so ' D ' and 'D' are one
// element. Matching is case-sensitive.
TEST(MengeTest, EinfuegenTrimmtUndVermeidetDoppelte) {
  Menge m;
  m.Einfuegen(" D ");
  m.Einfuegen("D");
  EXPECT_EQ(m.Ausgeben(), ",D,");
  EXPECT_TRUE(m.Enthalten("D "));
  EXPECT_FALSE(m.Enthalten("d"));
}

// Elements keep their insertion order; nothing is sorted.
TEST(MengeTest, NeueElementeKommenAnsEnde) {
  Menge m;
  for (const char* e : {"M", "D", "3", "E5"})
    m.Einfuegen(e);
  EXPECT_EQ(m.Ausgeben(), ",M,D,3,E5,");
}

struct EnthaltenFall {
  const char* name;
  const char* menge;
  const char* gesucht;
  bool erwartet;
};

// Enthalten finds a text only as a whole element between two commas. A part or the end of an
// element does not match, nor do two byte sequences that differ in one byte. The trimmed query
// 'a,b' matches because it appears as two neighbouring elements in that order.
TEST(MengeTest, EnthaltenFindetGanzeElementeByteGenau) {
  const EnthaltenFall faelle[] = {
      {"gleich", ",D,", "D", true},
      {"getrimmt", ",D,", "\t D \n", true},
      {"grossklein", ",D,", "d", false},
      {"umlautGrossklein", ",\xC3\x84,", "\xC3\xA4", false},
      {"teilDesElements", ",DE,", "D", false},
      {"endeDesElements", ",DE,", "E", false},
      {"leeresElementFehlt", ",D,", "", false},
      {"leeresElementDa", ",,", "", true},
      {"paarInFolge", ",a,b,", "a,b", true},
      {"paarVerkehrt", ",a,b,", "b,a", false},
      {"keinBlankImElement", ",D,", "D M", false},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Menge::Aus(f.menge).Enthalten(f.gesucht), f.erwartet) << f.name;
  }
}

TEST(MengeTest, ZahlenStehenAlsIhrDezimaltext) {
  Menge m = Menge::Aus(",1,2,");
  m.Einfuegen(3);
  EXPECT_EQ(m.Ausgeben(), ",1,2,3,");
  EXPECT_TRUE(m.Enthalten(3));
  EXPECT_TRUE(m.Enthalten("3"));
  m.Einfuegen(3);
  EXPECT_EQ(m.Ausgeben(), ",1,2,3,");

  // There is no numeric comparison: the element '03' is a different text from '3'.
  EXPECT_FALSE(Menge::Aus(",03,").Enthalten(3));

  Menge n;
  n.Einfuegen(-1);
  n.Einfuegen(0);
  n.Einfuegen(std::numeric_limits<std::int32_t>::min());
  // Negative numbers, including the smallest int32, keep their sign in the text.
  EXPECT_EQ(n.Ausgeben(), ",-1,0,-2147483648,");
  EXPECT_TRUE(n.Enthalten(-1));
  EXPECT_FALSE(n.Enthalten(1));

  // Entnehmen(5) takes the whole element '5' and leaves '05'.
  Menge o = Menge::Aus(",05,5,");
  o.Entnehmen(5);
  EXPECT_EQ(o.Ausgeben(), ",05,");
}

struct AnzahlFall {
  const char* menge;
  std::int32_t anzahl;
  bool leer;
};

// Anzahl counts the texts between commas, so ',,' holds one empty element and ',' holds none.
// Leeren leaves ','.
TEST(MengeTest, AnzahlUndLeer) {
  const AnzahlFall faelle[] = {
      {",", 0, true},
      {",,", 1, false},  // the empty text is an element
      {",,,", 2, false},
      {",D,M,", 2, false},
  };
  for (const auto& f : faelle) {
    const Menge m = Menge::Aus(f.menge);
    ASSERT_EQ(m.Ausgeben(), f.menge);
    EXPECT_EQ(m.Anzahl(), f.anzahl) << f.menge;
    EXPECT_EQ(m.Leer(), f.leer) << f.menge;
  }
  Menge m = Menge::Aus(",D,M,");
  m.Leeren();
  EXPECT_TRUE(m.Leer());
  EXPECT_EQ(m.Ausgeben(), ",");
}

// Setzen replaces the old content with the normalized text. Blanks around elements go, leading and
// trailing commas are added, an empty text gives ',', and duplicates in the text are kept.
TEST(MengeTest, SetzenNormiertDenText) {
  const struct {
    const char* text;
    const char* erwartet;
  } faelle[] = {
      {" 1, 2 ,3", ",1,2,3,"},
      {"", ","},
      {"x", ",x,"},
      {"a,a", ",a,a,"},  // a text keeps its duplicates
  };
  for (const auto& f : faelle) {
    Menge m = Menge::Aus(",alt,");
    m.Setzen(f.text);
    EXPECT_EQ(m.Ausgeben(), f.erwartet) << '"' << f.text << '"';
  }
}

// Element counts from 1. Index 0, negative numbers and numbers beyond Anzahl, including the int32
// extremes, give the empty text. An empty element gives that same text, so the result alone does
// not tell these cases apart.
TEST(MengeTest, ElementAusserhalbGibtLeerenText) {
  const Menge m = Menge::Aus(",D,M,");
  const struct {
    std::int32_t i;
    const char* erwartet;
  } faelle[] = {
      {1, "D"},
      {2, "M"},
      {0, ""},
      {3, ""},
      {-1, ""},
      {std::numeric_limits<std::int32_t>::min(), ""},
      {std::numeric_limits<std::int32_t>::max(), ""},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(m.Element(f.i), f.erwartet) << f.i;
  EXPECT_EQ(Menge::Aus(",,").Element(1), "");
  EXPECT_EQ(Menge().Element(1), "");
}

struct EntnehmenFall {
  const char* name;
  const char* menge;
  const char* weg;
  const char* erwartet;
};

// Entnehmen trims its argument and removes only the first whole occurrence. A pair like 'a,b'
// takes two neighbouring elements at once, and a missing element leaves the set as it was.
TEST(MengeTest, EntnehmenNimmtDasErsteGanzeVorkommen) {
  const EntnehmenFall faelle[] = {
      {"nichtDerAnfangEinesLaengeren", ",DE,D,", "D", ",DE,"},
      {"nichtVorhanden", ",DE,", "D", ",DE,"},
      {"grossklein", ",D,", "d", ",D,"},
      {"nurDasErsteDoppelte", ",a,a,", "a", ",a,"},
      {"getrimmt", ",a,b,c,", " b ", ",a,c,"},
      {"paarInFolge", ",a,b,c,", "a,b", ",c,"},
      {"leeresElement", ",,", "", ","},
      {"ausLeererMenge", ",", "a", ","},
  };
  for (const auto& f : faelle) {
    Menge m = Menge::Aus(f.menge);
    m.Entnehmen(f.weg);
    EXPECT_EQ(m.Ausgeben(), f.erwartet) << f.name;
  }
}

enum class Op { Schnitt, MengeEinfuegen, MengeEntnehmen };

struct OpFall {
  const char* name;
  const char* a;
  Op op;
  const char* b;
  const char* erwartet;
};

// Schnitt keeps the receiver's order and its duplicates, and MengeEinfuegen appends b's new
// elements in b's order. MengeEntnehmen removes whole elements only. The empty element takes part
// like any other, and b must stay unchanged.
TEST(MengeTest, MengenoperationenHaltenDieReihenfolge) {
  const OpFall faelle[] = {
      {"schnittInEmpfaengerReihenfolge", ",a,b,c,", Op::Schnitt, ",c,a,", ",a,c,"},
      {"schnittBehaeltDoppelte", ",a,b,a,", Op::Schnitt, ",a,", ",a,a,"},
      {"schnittMitLeerer", ",a,b,", Op::Schnitt, ",", ","},
      {"vereinigungHaengtNeueAn", ",a,b,", Op::MengeEinfuegen, ",c,a,d,", ",a,b,c,d,"},
      {"vereinigungInLeere", ",", Op::MengeEinfuegen, ",d,c,", ",d,c,"},
      {"differenz", ",a,b,", Op::MengeEntnehmen, ",b,x,", ",a,"},
      {"differenzGanzerElemente", ",ab,b,", Op::MengeEntnehmen, ",a,", ",ab,b,"},
      {"schnittBehaeltLeeresElement", ",a,,b,", Op::Schnitt, ",,b,", ",,b,"},
      {"vereinigungMitLeeremElement", ",a,", Op::MengeEinfuegen, ",,b,", ",a,,b,"},
  };
  for (const auto& f : faelle) {
    Menge a = Menge::Aus(f.a);
    const Menge b = Menge::Aus(f.b);
    switch (f.op) {
      case Op::Schnitt:
        a.Schnitt(b);
        break;
      case Op::MengeEinfuegen:
        a.MengeEinfuegen(b);
        break;
      case Op::MengeEntnehmen:
        a.MengeEntnehmen(b);
        break;
    }
    EXPECT_EQ(a.Ausgeben(), f.erwartet) << f.name;
    EXPECT_EQ(b.Ausgeben(), f.b) << f.name;
  }
}

// Not a case any caller has; the operations must still end with a sound set.
TEST(MengeTest, MengenoperationMitSichSelbst) {
  Menge m = Menge::Aus(",a,b,");
  m.Schnitt(m);
  EXPECT_EQ(m.Ausgeben(), ",a,b,");
  m.MengeEinfuegen(m);
  EXPECT_EQ(m.Ausgeben(), ",a,b,");
  m.MengeEntnehmen(m);
  EXPECT_EQ(m.Ausgeben(), ",");
}

// Schnittmenge builds a new set in a's order and changes neither argument. Unlike the member
// Schnitt, it drops duplicates: ',a,b,a,' with ',a,' gives ',a,'.
TEST(MengeTest, SchnittmengeIstNeuOhneDoppelteUndAendertKeine) {
  const Menge a = Menge::Aus(",a,b,c,");
  const Menge b = Menge::Aus(",c,a,");
  EXPECT_EQ(Mengenlehre::Schnittmenge(a, b).Ausgeben(), ",a,c,");
  EXPECT_EQ(a.Ausgeben(), ",a,b,c,");
  EXPECT_EQ(b.Ausgeben(), ",c,a,");

  EXPECT_EQ(Mengenlehre::Schnittmenge(Menge::Aus(",a,b,a,"), Menge::Aus(",a,")).Ausgeben(), ",a,");
}

struct RelationFall {
  const char* name;
  const char* a;
  const char* b;
  bool teilmenge;
  bool gleich;
  bool disjunkt;
};

// Teilmenge asks whether each element of a is in b, and MengenGleich asks this both ways, so order
// and duplicates do not count. The empty set is a subset of every set and disjoint from every set,
// itself included. The set ',,' holds the empty element and so is not empty.
TEST(MengeTest, Relationen) {
  const RelationFall faelle[] = {
      {"leereInJeder", ",", ",D,M,", true, false, true},
      {"leereUndLeere", ",", ",", true, true, true},
      {"reihenfolgeZaehltNicht", ",D,M,", ",M,D,", true, true, false},
      {"doppelteZaehlenNicht", ",a,a,", ",a,", true, true, false},
      {"ganzeElemente", ",D,", ",DE,", false, false, true},
      {"echteTeilmenge", ",a,", ",a,b,", true, false, false},
      {"obermenge", ",a,b,", ",a,", false, false, false},
      {"grossklein", ",d,", ",D,", false, false, true},
      {"leeresElementIstEinElement", ",,", ",a,", false, false, true},
      {"leeresElementInBeiden", ",,a,", ",a,,", true, true, false},
  };
  for (const auto& f : faelle) {
    const Menge a = Menge::Aus(f.a);
    const Menge b = Menge::Aus(f.b);
    EXPECT_EQ(Mengenlehre::Teilmenge(a, b), f.teilmenge) << f.name;
    EXPECT_EQ(Mengenlehre::MengenGleich(a, b), f.gleich) << f.name;
    EXPECT_EQ(Mengenlehre::Disjunkt(a, b), f.disjunkt) << f.name;
  }
}

// The set is written as a long text: a two-byte length, low byte first (6 here), then the
// Mengentext. The expected string needs the explicit length 8 because the C-string constructor
// would stop at the zero byte.
TEST(MengeTest, SatzIstLangtextDesMengentexts) {
  Datenstrom strom;
  Menge::Aus(",D,\xC3\x84,").Speichern(strom);
  EXPECT_EQ(strom.Daten(), std::string("\x06\x00,D,\xC3\x84,", 8));
}

// Inner blanks survive in memory but not a write and a read: 'a b' comes back as 'ab'.
TEST(MengeTest, SatzRundreiseEntferntBlanks) {
  Menge m;
  m.Einfuegen("a b");
  m.Einfuegen("c");
  ASSERT_EQ(m.Ausgeben(), ",a b,c,");
  Datenstrom strom;
  m.Speichern(strom);
  const Menge gelesen(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_EQ(gelesen.Ausgeben(), ",ab,c,");
}

// Each read takes one long text and normalizes it; an empty long text gives ','.
TEST(MengeTest, SatzWirdBeimLesenNormiert) {
  Datenstrom schreiben;
  schreiben.SchreibeLangtext(" D , M");
  schreiben.SchreibeLangtext("");
  Datenstrom strom(schreiben.Daten());
  EXPECT_EQ(Menge(strom).Ausgeben(), ",D,M,");
  EXPECT_EQ(Menge(strom).Ausgeben(), ",");
  EXPECT_FALSE(strom.Fehlerhaft());
}

// The length 9 promises more bytes than the 3 that follow, so the stream is marked faulty and the
// set read is empty.
TEST(MengeTest, SatzAusKaputtenDatenGibtLeereMengeUndFehler) {
  Datenstrom strom(std::string("\x09\x00,a,", 5));  // announces 9 bytes, holds 3
  const Menge m(strom);
  EXPECT_TRUE(strom.Fehlerhaft());
  EXPECT_EQ(m.Ausgeben(), ",");
}

// A set longer than its record is cut behind its last whole element: what is read back holds the
// first elements, each whole, and nothing the set did not hold.
TEST(MengeTest, ZuLangerSatzEndetHinterGanzemElement) {
  // The elements 'Fach0' to 'Fach3999' make a Mengentext longer than kLangtextMax. The loop below
  // then compares each element read with the source element of the same index.
  Menge m;
  for (int i = 0; i < 4000; ++i)
    m.Einfuegen("Fach" + std::to_string(i));  // some 34,000 bytes of text
  ASSERT_GT(m.Ausgeben().size(), Datenstrom::kLangtextMax);
  Datenstrom strom;
  m.Speichern(strom);
  Datenstrom lesen(strom.Daten());
  const Menge gelesen(lesen);
  ASSERT_FALSE(lesen.Fehlerhaft());
  EXPECT_LE(gelesen.Ausgeben().size(), Datenstrom::kLangtextMax);
  ASSERT_GT(gelesen.Anzahl(), 0);
  for (std::int32_t i = 1; i <= gelesen.Anzahl(); ++i)
    ASSERT_EQ(gelesen.Element(i), m.Element(i)) << i;
  EXPECT_EQ(m.Ausgeben().substr(0, gelesen.Ausgeben().size()), gelesen.Ausgeben());
  // One more element would not have fitted.
  EXPECT_GT(gelesen.Ausgeben().size() + m.Element(gelesen.Anzahl() + 1).size() + 1,
            Datenstrom::kLangtextMax);
}

// The set as its definition reads: every operation a search in or an edit of the Mengentext. The
// indexed set must answer exactly as this one does, for small sets and for those with an index.
class Textmenge {
 public:
  explicit Textmenge(std::string text) : zText(std::move(text)) {}
  const std::string& Text() const { return zText; }
  // An element matches when the trimmed query, with a comma on each side, occurs in the text. This
  // is also why a pair such as 'a,b' matches.
  bool Enthalten(std::string_view s) const { return zText.find(Muster(s)) != std::string::npos; }
  void Einfuegen(std::string_view s) {
    if (Enthalten(s)) return;
    // Appends the trimmed text and a comma, which keeps insertion order and keeps the text
    // starting and ending with a comma.
    zText += Texthilfen::Getrimmt(s) + ",";
  }
  void Entnehmen(std::string_view s) {
    const std::string m = Muster(s);
    // Replacing ',s,' by one comma removes the first occurrence and joins its neighbours; removing
    // 'b' from ',a,b,c,' gives ',a,c,'.
    if (const auto pos = zText.find(m); pos != std::string::npos) zText.replace(pos, m.size(), ",");
  }
  std::vector<std::string> Elemente() const {
    std::vector<std::string> e;
    // Each element is the text between a comma and the next one. On ',,' the commas at 0 and 1
    // give one empty element, and on ',' the search from position 1 finds nothing.
    for (std::size_t a = 0, b; (b = zText.find(',', a + 1)) != std::string::npos; a = b)
      e.push_back(zText.substr(a + 1, b - a - 1));
    return e;
  }

 private:
  static std::string Muster(std::string_view s) { return "," + Texthilfen::Getrimmt(s) + ","; }
  std::string zText;
};

TEST(MengeTest, GleichtDemMengentextInJederGroesse) {
  // Few distinct texts, so that sets hit their elements often; among them the empty text, texts
  // that differ only by white space at an end, and pairs spanning two elements.
  const std::vector<std::string> texte = {"",   "a",  "b",   " a",  "a\t", "\ta", "10", "1",
                                          "ab", "ba", "a,b", "b,a", ",",   "D",   "d",  "DE"};
  // The fixed seed makes every run take the same steps, so a failure reported as run/step can be
  // repeated.
  std::mt19937 zufall(13);
  const auto zufallText = [&] {
    // One draw in three is a number below 80, which lets a set grow to many distinct elements.
    if (zufall() % 3 == 0) return std::to_string(zufall() % 80);  // many, for large sets
    return texte[zufall() % texte.size()];
  };
  for (int durchlauf = 0; durchlauf < 25; ++durchlauf) {
    Menge m;
    Textmenge modell(",");
    for (int schritt = 0; schritt < 400; ++schritt) {
      const std::string t = zufallText();
      // Of eight step kinds, three insert, one removes, one combines with another set and one
      // calls Setzen. The other two change nothing but still run all the checks.
      switch (zufall() % 8) {
        case 0:
        case 1:
        case 2:
          m.Einfuegen(t);
          modell.Einfuegen(t);
          break;
        case 3:
          m.Entnehmen(t);
          modell.Entnehmen(t);
          break;
        case 4: {
          // Another set of either size, as union, difference or intersection.
          Menge n;
          Textmenge andere(",");
          for (std::uint32_t k = zufall() % 40; k > 0; --k) {
            const std::string e = zufallText();
            n.Einfuegen(e);
            andere.Einfuegen(e);
          }
          const std::uint32_t art = zufall() % 3;
          // The model applies a union or a difference element by element, in the other set's
          // order.
          for (const std::string& e : andere.Elemente()) {
            if (art == 0) modell.Einfuegen(e);
            if (art == 1) modell.Entnehmen(e);
          }
          if (art == 0) m.MengeEinfuegen(n);
          if (art == 1) m.MengeEntnehmen(n);
          // The model keeps, in its own order, those of its elements that the other set holds. The
          // set must give the same text both by SchnittMit, which returns a new set, and by
          // Schnitt, which changes m.
          if (art == 2) {
            std::string schnitt = ",";
            for (const std::string& e : modell.Elemente())
              if (andere.Enthalten(e)) schnitt += e + ",";
            modell = Textmenge(schnitt);
            const Menge neu = m.SchnittMit(n);
            m.Schnitt(n);
            ASSERT_EQ(neu.Ausgeben(), m.Ausgeben());
          }
          break;
        }
        case 5: {
          // A text with duplicates, as Setzen and the record reader take it.
          std::string text;
          // Numbers below 12 repeat often, so the text usually holds duplicates, and Setzen must
          // keep them just as the model's normalizer does.
          for (std::uint32_t k = zufall() % 30; k > 0; --k)
            text += std::to_string(zufall() % 12) + ",";
          m.Setzen(text);
          modell = Textmenge(Texthilfen::MengenTextNormieren(text));
          break;
        }
        default:
          break;
      }
      // After each step, the text, the count, every element by index and membership must all match
      // the model. Membership is checked for each test text and for the numbers 0, 7, ..., 77.
      ASSERT_EQ(m.Ausgeben(), modell.Text()) << durchlauf << "/" << schritt;
      const std::vector<std::string> elemente = modell.Elemente();
      ASSERT_EQ(m.Anzahl(), static_cast<std::int32_t>(elemente.size()));
      for (std::size_t i = 0; i < elemente.size(); ++i)
        ASSERT_EQ(m.Element(static_cast<std::int32_t>(i + 1)), elemente[i]);
      for (const std::string& frage : texte)
        ASSERT_EQ(m.Enthalten(frage), modell.Enthalten(frage)) << '"' << frage << '"';
      for (int zahl = 0; zahl < 80; zahl += 7)
        ASSERT_EQ(m.Enthalten(zahl), modell.Enthalten(std::to_string(zahl))) << zahl;
    }
  }
}

// A clone shares nothing with its source: changing either one leaves the other as it was.
TEST(MengeTest, CloneIstUnabhaengig) {
  Menge m = Menge::Aus(",1,");
  Menge kopie = m.Clone();
  kopie.Einfuegen(2);
  EXPECT_EQ(m.Ausgeben(), ",1,");
  EXPECT_EQ(kopie.Ausgeben(), ",1,2,");
  m.Entnehmen(1);
  EXPECT_EQ(kopie.Ausgeben(), ",1,2,");
}

}  // namespace
}  // namespace ziru
