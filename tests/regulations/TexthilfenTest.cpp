// Tests of the text conventions, the UTF-8 helpers and the name scrambler.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

namespace th = Texthilfen;

const std::string kNbsp = "\xC2\xA0";  // U+00A0, white space outside ASCII

TEST(TexthilfenTest, GetrimmtNimmtNurAsciiLeerraum) {
  const struct {
    std::string text;
    std::string erwartet;
  } faelle[] = {
      {"  a b  ", "a b"},
      {"\t\n\v\f\r x \r\n", "x"},
      {"", ""},
      {" \t ", ""},
      {kNbsp + "x" + kNbsp, kNbsp + "x" + kNbsp},
      {" " + kNbsp + " ", kNbsp},
      {"\xE2\x80\x83x", "\xE2\x80\x83x"},  // em space
  };
  for (const auto& f : faelle)
    EXPECT_EQ(th::Getrimmt(f.text), f.erwartet) << '"' << f.text << '"';
}

TEST(TexthilfenTest, DezimalText) {
  const struct {
    std::int64_t wert;
    const char* erwartet;
  } faelle[] = {
      {0, "0"},
      {5, "5"},
      {100, "100"},
      {-1, "-1"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(th::DezimalText(f.wert), f.erwartet);
}

TEST(TexthilfenTest, ZahlwertLiestDieZahlAmAnfang) {
  const struct {
    const char* text;
    double erwartet;
  } faelle[] = {
      {"12", 12},     {"007", 7}, {"-3", -3}, {"2.5", 2.5}, {"-0.25", -0.25}, {"12abc", 12},
      {"1.2.3", 1.2}, {"1.", 1},  // a point without digits after it is not part of the number
      {"1.x", 1},     {"abc", 0}, {"", 0},    {"-", 0},     {"-x", 0},        {".5", 0},
      {"-.5", 0},     {" 5", 0},  {"+5", 0},  {"1e3", 1},   {"--1", 0},
  };
  for (const auto& f : faelle)
    EXPECT_DOUBLE_EQ(th::Zahlwert(f.text), f.erwartet) << f.text;
}

TEST(TexthilfenTest, ZahlwertIstKorrektGerundet) {
  // Summing decimal places one by one misses these in the last bit.
  EXPECT_EQ(th::Zahlwert("0.7"), 0.7);
  EXPECT_EQ(th::Zahlwert("0.3"), 0.3);
  EXPECT_EQ(th::Zahlwert("123.456"), 123.456);
  EXPECT_FALSE(std::signbit(th::Zahlwert("-0")));
  EXPECT_FALSE(std::signbit(th::Zahlwert("-0.0")));
}

TEST(TexthilfenTest, ZahlwertMitUebergrossenZiffernfolgen) {
  const std::string riesig = "1" + std::string(400, '0');
  EXPECT_EQ(th::Zahlwert(riesig), std::numeric_limits<double>::infinity());
  EXPECT_EQ(th::Zahlwert("-" + riesig), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(th::Zahlwert("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(th::Zahlwert(std::string(400, '0') + "5"), 5.0);
}

TEST(TexthilfenTest, ZweiStellenUndBoolZuText) {
  const struct {
    std::int64_t i;
    const char* erwartet;
  } faelle[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}, {100, "100"}};
  for (const auto& f : faelle)
    EXPECT_EQ(th::ZweiStellen(f.i), f.erwartet) << f.i;
  EXPECT_EQ(th::BoolZuText(true), "1");
  EXPECT_EQ(th::BoolZuText(false), "0");
}

TEST(TexthilfenTest, MengenTextNormieren) {
  const struct {
    std::string text;
    std::string erwartet;
  } faelle[] = {
      {"", ","},
      {"   ", ","},
      {",", ","},
      {",,", ",,"},
      {"D,M", ",D,M,"},
      {" , D , M ", ",D,M,"},
      {",D,M,", ",D,M,"},
      {"a b", ",ab,"},
      {"\tD,M\r\n", ",D,M,"},
      {"D,\tM", ",D,\tM,"},  // only blanks go inside the text
      {kNbsp + "D", "," + kNbsp + "D,"},
      {"a,a", ",a,a,"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(th::MengenTextNormieren(f.text), f.erwartet) << '"' << f.text << '"';
  }
}

TEST(TexthilfenTest, OhneLeerzeichenNimmtNurBlanks) {
  EXPECT_EQ(th::OhneLeerzeichen(" a b  c "), "abc");
  EXPECT_EQ(th::OhneLeerzeichen("a\tb\nc"), "a\tb\nc");
  EXPECT_EQ(th::OhneLeerzeichen("a" + kNbsp + "b"), "a" + kNbsp + "b");
  EXPECT_EQ(th::OhneLeerzeichen("   "), "");
}

TEST(TexthilfenTest, Codepunkte) {
  const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, ä, €, U+1F600
  EXPECT_TRUE(th::GueltigesUTF8(text));
  EXPECT_EQ(th::Zeichenanzahl(text), 4u);
  EXPECT_EQ(th::NachUTF32(text), U"a\u00E4\u20AC\U0001F600");
  EXPECT_EQ(th::NachUTF8(th::NachUTF32(text)), text);

  // Every invalid byte stands as one U+FFFD; a value that is no scalar value is written as U+FFFD.
  EXPECT_EQ(th::NachUTF32("a\x80\xC3"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(th::NachUTF8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TexthilfenTest, GueltigesUTF8) {
  const struct {
    const char* name;
    std::string text;
    bool gueltig;
  } faelle[] = {
      {"leer", "", true},
      {"ascii", "abc", true},
      {"nullzeichen", std::string("a\0b", 3), true},
      {"hoechstes", "\xF4\x8F\xBF\xBF", true},
      {"einzelnesFolgebyte", "\x80", false},
      {"abgebrochen", "\xC3", false},
      {"falschesFolgebyte", "\xC3\x28", false},
      {"ueberlang", "\xC0\xAF", false},
      {"ueberlangDrei", "\xE0\x80\xAF", false},
      {"surrogat", "\xED\xA0\x80", false},
      {"ueberMax", "\xF4\x90\x80\x80", false},
      {"fuenfByte", "\xF8\x88\x80\x80\x80", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(th::GueltigesUTF8(f.text), f.gueltig) << f.name;
}

TEST(TexthilfenTest, AufZeichengrenzeGekuerzt) {
  const std::string text = "a\xC3\xA4\xE2\x82\xAC";  // 1 + 2 + 3 bytes
  const struct {
    std::size_t max;
    std::size_t laenge;
  } faelle[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 6}, {100, 6}};
  for (const auto& f : faelle) {
    EXPECT_EQ(th::AufZeichengrenzeGekuerzt(text, f.max), text.substr(0, f.laenge)) << f.max;
  }
}

std::string Zeichen(char32_t c) {
  return th::NachUTF8(std::u32string(1, c));
}

// Checks the promises of the scrambler for one text: valid UTF-8, the same number of characters,
// every character moved, and the way back.
void PruefeVerschleierung(const std::string& klar, const std::string& name) {
  const std::string versteckt = th::TextVerschleiern(klar);
  EXPECT_TRUE(th::GueltigesUTF8(versteckt)) << name;
  const std::u32string k = th::NachUTF32(klar);
  const std::u32string v = th::NachUTF32(versteckt);
  ASSERT_EQ(v.size(), k.size()) << name;
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (k[i] == v[i]) {
      ADD_FAILURE() << name << ": character " << i << " unchanged";
      break;
    }
  }
  EXPECT_EQ(th::TextEntschleiern(versteckt), klar) << name;
}

TEST(TexthilfenTest, VerschleiernUndZurueck) {
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c)
    ascii.push_back(c);
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"ascii", ascii},
      {"umlaute", "M\xC3\xBCller \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
      {"vierByte", "x\xF0\x9F\x98\x80y"},
      {"vorSurrogaten", Zeichen(0xD7FF) + Zeichen(0xD7FE) + Zeichen(0xD7F0)},
      {"nachSurrogaten", Zeichen(0xE000) + Zeichen(0xE001)},
      {"hoechstes", Zeichen(0x10FFFF) + Zeichen(0x10FFFF)},
      {"nullzeichen", std::string("\0\0", 2)},
      {"mail", "beratung@schule.example"},
  };
  for (const auto& f : faelle)
    PruefeVerschleierung(f.text, f.name);
}

TEST(TexthilfenTest, VerschleiernLangerTextUeberDenVerschiebungsumlauf) {
  // The shift grows with every character; past about 370000 characters it has gone once round the
  // whole code space.
  PruefeVerschleierung(std::string(400000, 'a'), "lang");
}

TEST(TexthilfenTest, EntschleiernIstUmkehrbarUnterhalbVonNull) {
  // Stored characters near U+0000 unscramble to the top of the code space and come back.
  const std::string gespeichert = std::string("\x01\x02", 2) + Zeichen(0xE000);
  const std::string klar = th::TextEntschleiern(gespeichert);
  EXPECT_TRUE(th::GueltigesUTF8(klar));
  EXPECT_EQ(th::Zeichenanzahl(klar), 3u);
  EXPECT_EQ(th::TextVerschleiern(klar), gespeichert);
}

TEST(TexthilfenTest, VerschleiernLeererText) {
  EXPECT_EQ(th::TextVerschleiern(""), "");
  EXPECT_EQ(th::TextEntschleiern(""), "");
}

// Stored files hold scrambled names: changing the start value or the step would make every
// existing file show garbled names.
TEST(TexthilfenTest, VerschleierungIstFest) {
  EXPECT_EQ(th::TextVerschleiern("AAA"), "HKN");
  EXPECT_EQ(th::TextEntschleiern("HKN"), "AAA");
}

}  // namespace
}  // namespace ziru
