// Tests of the binary stream: field kinds, byte order, text limits and the failed state.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

// The string is built from the byte values, zero bytes included.
std::string Bytes(std::initializer_list<unsigned char> b) {
  return std::string(b.begin(), b.end());
}

std::string Wiederholt(const std::string& teil, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += teil;
  return s;
}

const std::string kAe = "\xC3\xA4";  // ä, two bytes

// One of each field kind, in a record-like order.
struct Satz {
  std::int8_t i8 = 0;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  bool wahr = false;
  std::string kurz;
  std::string lang;
  Farbe farbe;
  std::vector<std::string> liste;

  friend bool operator==(const Satz&, const Satz&) = default;

  // Lesen must read the fields in exactly this order.
  void Speichern(Datenstrom& s) const {
    s.SchreibeInt8(i8);
    s.SchreibeInt16(i16);
    s.SchreibeInt32(i32);
    s.SchreibeBoolean(wahr);
    s.SchreibeKurztext(kurz);
    s.SchreibeLangtext(lang);
    farbe.Speichern(s);
    SatzlisteSchreiben(s, liste, [&](const std::string& e) { s.SchreibeKurztext(e); });
  }
  static Satz Lesen(Datenstrom& s) {
    Satz z;
    z.i8 = s.LiesInt8();
    z.i16 = s.LiesInt16();
    z.i32 = s.LiesInt32();
    z.wahr = s.LiesBoolean();
    z.kurz = s.LiesKurztext();
    z.lang = s.LiesLangtext();
    z.farbe = Farbe::Lesen(s);
    SatzlisteLesen(s, [&] { z.liste.push_back(s.LiesKurztext()); });
    return z;
  }
};

// The cases use each integer type's extremes, a 255-byte short text and a 32767-byte long text
// (the most each can hold), and a list with an empty element. Each case must read back equal,
// without failure, and must use every byte.
TEST(DatenstromTest, RundreiseJederFeldart) {
  const Satz faelle[] = {
      {},
      {-128, -32768, std::numeric_limits<std::int32_t>::min(), true, "a", "b", {1, 2, 3}, {""}},
      {127,
       32767,
       std::numeric_limits<std::int32_t>::max(),
       false,
       std::string(255, 'k'),
       "Pr\xC3\xBC"
       "fung \xC3\xBC"
       "ber F\xC3\xA4"
       "cher",
       {190, 0, 0},
       {"M\xC3\xBCller"}},
      {-1, -1, -1, true, "M\xC3\xBCller", std::string(32767, 'L'), {0, 255, 0}, {"D", "", "E"}},
  };
  for (const auto& satz : faelle) {
    Datenstrom schreiben;
    satz.Speichern(schreiben);
    Datenstrom lesen(schreiben.Daten());
    // int{} makes gtest print the Int8 as a number rather than a character.
    EXPECT_EQ(Satz::Lesen(lesen), satz) << "i8=" << int{satz.i8};
    EXPECT_FALSE(lesen.Fehlerhaft());
    EXPECT_TRUE(lesen.AmEnde());
  }
}

struct ByteFall {
  const char* name;
  std::function<void(Datenstrom&)> schreibe;
  std::string bytes;
};

// Integers are little-endian two's complement, so 0x1234 is written as 0x34 0x12 and -2 as FE FF
// FF FF. Text lengths count bytes, not characters: "ä" has length 2 and "Äu" has length 3. The
// colour 190,0,0 takes six bytes. A Satzliste header holds the count minus one: -1 (FF FF) for an
// empty list and 0 for one element.
TEST(DatenstromTest, GenaueBytes) {
  const std::vector<int> leer;
  const std::vector<int> eins = {5};
  const auto int8 = [](Datenstrom& s, int e) { s.SchreibeInt8(static_cast<std::int8_t>(e)); };
  const ByteFall faelle[] = {
      {"int8Negativ", [](Datenstrom& s) { s.SchreibeInt8(-128); }, Bytes({0x80})},
      {"int16Eins", [](Datenstrom& s) { s.SchreibeInt16(1); }, Bytes({0x01, 0x00})},
      {"int16Folge", [](Datenstrom& s) { s.SchreibeInt16(0x1234); }, Bytes({0x34, 0x12})},
      {"int16MinusEins", [](Datenstrom& s) { s.SchreibeInt16(-1); }, Bytes({0xFF, 0xFF})},
      {"int16Min", [](Datenstrom& s) { s.SchreibeInt16(-32768); }, Bytes({0x00, 0x80})},
      {"int32Folge", [](Datenstrom& s) { s.SchreibeInt32(0x01020304); },
       Bytes({0x04, 0x03, 0x02, 0x01})},
      {"int32MinusZwei", [](Datenstrom& s) { s.SchreibeInt32(-2); },
       Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
      {"wahr", [](Datenstrom& s) { s.SchreibeBoolean(true); }, Bytes({0x01})},
      {"falsch", [](Datenstrom& s) { s.SchreibeBoolean(false); }, Bytes({0x00})},
      {"kurztextLeer", [](Datenstrom& s) { s.SchreibeKurztext(""); }, Bytes({0x00})},
      {"kurztextUmlaut", [](Datenstrom& s) { s.SchreibeKurztext(kAe); }, Bytes({0x02, 0xC3, 0xA4})},
      {"langtextLeer", [](Datenstrom& s) { s.SchreibeLangtext(""); }, Bytes({0x00, 0x00})},
      {"langtextZaehltBytes", [](Datenstrom& s) { s.SchreibeLangtext("\xC3\x84u"); },
       Bytes({0x03, 0x00, 0xC3, 0x84, 'u'})},
      {"farbe",
       [](Datenstrom& s) {
         Farbe{190, 0, 0}.Speichern(s);
       },
       Bytes({190, 0x00, 0x00, 0x00, 0x00, 0x00})},
      {"satzlisteLeer",
       [&](Datenstrom& s) { SatzlisteSchreiben(s, leer, [&](int e) { int8(s, e); }); },
       Bytes({0xFF, 0xFF})},
      {"satzlisteEins",
       [&](Datenstrom& s) { SatzlisteSchreiben(s, eins, [&](int e) { int8(s, e); }); },
       Bytes({0x00, 0x00, 0x05})},
  };
  for (const auto& f : faelle) {
    Datenstrom s;
    f.schreibe(s);
    EXPECT_EQ(s.Daten(), f.bytes) << f.name;
  }
}

// Any byte other than zero reads as true, including 0x02 and 0xFF.
TEST(DatenstromTest, BooleanIstWahrWennNichtNull) {
  Datenstrom s(Bytes({0x00, 0x01, 0x02, 0xFF}));
  EXPECT_FALSE(s.LiesBoolean());
  EXPECT_TRUE(s.LiesBoolean());
  EXPECT_TRUE(s.LiesBoolean());
  EXPECT_TRUE(s.LiesBoolean());
  EXPECT_FALSE(s.Fehlerhaft());
}

enum class Feld { Kurztext, Langtext };

struct KuerzungsFall {
  const char* name;
  Feld feld;
  std::string text;
  std::size_t laenge;  // bytes kept
};

// A text over the limit (255 bytes short, 32767 long) is cut back to the last whole UTF-8
// character. For example, 128 umlauts take 256 bytes, and byte 255 would split the 128th, so 254
// are kept. "a" plus 85 euro signs is also 256 bytes and keeps 1 + 84·3 = 253. A text of exactly
// the limit is kept whole.
TEST(DatenstromTest, ZuLangerTextWirdAnZeichengrenzeGekuerzt) {
  const std::string euro = "\xE2\x82\xAC";
  const std::string lachen = "\xF0\x9F\x98\x80";
  const KuerzungsFall faelle[] = {
      // 128 two-byte umlauts: byte 255 is the first half of the 128th.
      {"kurzUmlaute", Feld::Kurztext, Wiederholt(kAe, 128), 254},
      {"kurzDreiByte", Feld::Kurztext, "a" + Wiederholt(euro, 85), 253},
      {"kurzVierByte", Feld::Kurztext, std::string(252, 'a') + lachen, 252},
      {"kurzAscii", Feld::Kurztext, std::string(256, 'a'), 255},
      {"kurzGenau", Feld::Kurztext, Wiederholt(kAe, 127) + "a", 255},
      {"langUmlaute", Feld::Langtext, Wiederholt(kAe, 16384), 32766},
      {"langAscii", Feld::Langtext, std::string(40000, 'a'), 32767},
      {"langGenau", Feld::Langtext, std::string(32767, 'a'), 32767},
  };
  for (const auto& f : faelle) {
    Datenstrom s;
    // This is the width of the length field: one byte for short texts, two for long ones.
    const std::size_t kopf = f.feld == Feld::Kurztext ? 1 : 2;
    if (f.feld == Feld::Kurztext) {
      s.SchreibeKurztext(f.text);
    } else {
      s.SchreibeLangtext(f.text);
    }
    EXPECT_EQ(s.Daten().size(), kopf + f.laenge) << f.name;

    Datenstrom lesen(s.Daten());
    const std::string gelesen =
        f.feld == Feld::Kurztext ? lesen.LiesKurztext() : lesen.LiesLangtext();
    EXPECT_FALSE(lesen.Fehlerhaft()) << f.name;
    EXPECT_TRUE(lesen.AmEnde()) << f.name;
    EXPECT_EQ(gelesen, f.text.substr(0, f.laenge)) << f.name;
  }
}

// A small record with every field kind, so that a cut can fall inside each of them.
std::string KleinerSatz() {
  Satz satz{-5, 300, -70000, true, "M\xC3\xBCller", "a,b", {190, 0, 0}, {"D", kAe}};
  Datenstrom s;
  satz.Speichern(s);
  return s.Daten();
}

// Every prefix shorter than the whole record, the empty one included, must leave the stream
// failed. The position must never pass the cut, so no read runs beyond the data.
TEST(DatenstromTest, AbgeschnittenerSatzAnJederStelleIstFehlerhaft) {
  const std::string daten = KleinerSatz();
  {
    Datenstrom ganz(daten);
    Satz::Lesen(ganz);
    ASSERT_FALSE(ganz.Fehlerhaft());
  }
  for (std::size_t ende = 0; ende < daten.size(); ++ende) {
    Datenstrom s(daten.substr(0, ende));
    Satz::Lesen(s);
    EXPECT_TRUE(s.Fehlerhaft()) << "cut after " << ende << " bytes";
    EXPECT_LE(s.Position(), ende);
  }
}

struct KaputtFall {
  const char* name;
  Feld feld;
  std::string daten;
};

// Each broken text fails the stream and yields an empty string rather than a partial one. The
// cases are a negative or overlong length, a cut or lone continuation byte, an overlong encoding,
// a surrogate, a code point above U+10FFFF, and a Latin-1 byte.
TEST(DatenstromTest, KaputteTexteSindFehlerhaft) {
  const KaputtFall faelle[] = {
      {"langtextMinusEins", Feld::Langtext, Bytes({0xFF, 0xFF, 'a'})},
      {"langtextMin", Feld::Langtext, Bytes({0x00, 0x80})},
      {"langtextUeberDasEnde", Feld::Langtext, Bytes({0x05, 0x00, 'a', 'b'})},
      {"langtextHalbesZeichen", Feld::Langtext, Bytes({0x01, 0x00, 0xC3})},
      {"kurztextUeberDasEnde", Feld::Kurztext, Bytes({0x05, 'a', 'b', 'c'})},
      {"kurztextFolgebyte", Feld::Kurztext, Bytes({0x01, 0x80})},
      {"kurztextFalschesFolgebyte", Feld::Kurztext, Bytes({0x02, 0xC3, 0x28})},
      {"kurztextUeberlang", Feld::Kurztext, Bytes({0x02, 0xC0, 0xAF})},
      {"kurztextSurrogat", Feld::Kurztext, Bytes({0x03, 0xED, 0xA0, 0x80})},
      {"kurztextUeberMax", Feld::Kurztext, Bytes({0x04, 0xF4, 0x90, 0x80, 0x80})},
      {"kurztextLatin1", Feld::Kurztext, Bytes({0x03, 'M', 0xFC, 'l'})},
  };
  for (const auto& f : faelle) {
    Datenstrom s(f.daten);
    const std::string text = f.feld == Feld::Kurztext ? s.LiesKurztext() : s.LiesLangtext();
    EXPECT_TRUE(s.Fehlerhaft()) << f.name;
    EXPECT_EQ(text, "") << f.name;
  }
}

TEST(DatenstromTest, FehlerhafterStromLiefertNullUndBleibtFehlerhaft) {
  // One byte where an Int16 is expected; the bytes after the failure are not read any more.
  Datenstrom s(Bytes({0x07}));
  // The failed Int16 read uses up nothing: the position stays at 0 even though one byte was there.
  EXPECT_EQ(s.LiesInt16(), 0);
  ASSERT_TRUE(s.Fehlerhaft());
  EXPECT_EQ(s.LiesInt8(), 0);
  EXPECT_EQ(s.LiesInt32(), 0);
  EXPECT_FALSE(s.LiesBoolean());
  EXPECT_EQ(s.LiesKurztext(), "");
  EXPECT_EQ(s.LiesLangtext(), "");
  EXPECT_EQ(Farbe::Lesen(s), Farbe{});
  EXPECT_EQ(s.Position(), 0u);
  EXPECT_TRUE(s.Fehlerhaft());

  Datenstrom von_aussen(Bytes({0x01, 0x02, 0x03, 0x04}));
  // Fehlschlagen fails the stream from outside; afterwards even four available bytes read as 0.
  von_aussen.Fehlschlagen();
  EXPECT_EQ(von_aussen.LiesInt32(), 0);
  EXPECT_TRUE(von_aussen.Fehlerhaft());
}

TEST(DatenstromTest, SatzlisteMitRiesigerGrenzeAufKurzenDatenHaeltAn) {
  // A bound of 32767 would allow 32768 records, but only three bytes follow.
  Datenstrom s(Bytes({0xFF, 0x7F, 1, 2, 3}));  // bound 32767, then three Int8 records
  std::vector<std::int8_t> gelesen;
  int aufrufe = 0;
  SatzlisteLesen(s, [&] {
    ++aufrufe;
    const std::int8_t w = s.LiesInt8();
    if (!s.Fehlerhaft()) gelesen.push_back(w);
  });
  EXPECT_TRUE(s.Fehlerhaft());
  EXPECT_EQ(gelesen, (std::vector<std::int8_t>{1, 2, 3}));
  // The fourth call fails on the missing byte and the loop stops there, so there are 4 calls
  // rather than 32768.
  EXPECT_EQ(aufrufe, 4);
}

// A negative Satzliste bound (-5 or -32768), or a Zaehlliste count of 0 or -1, gives no records
// and no failure. Only the two header bytes are used, so 9 is still the next byte.
TEST(DatenstromTest, NegativeGrenzeOderAnzahlIstLeereListe) {
  const struct {
    const char* name;
    bool zaehlliste;
    std::string daten;
  } faelle[] = {
      {"satzlisteMinusFuenf", false, Bytes({0xFB, 0xFF, 9})},
      {"satzlisteMin", false, Bytes({0x00, 0x80, 9})},
      {"zaehllisteNull", true, Bytes({0x00, 0x00, 9})},
      {"zaehllisteMinusEins", true, Bytes({0xFF, 0xFF, 9})},
  };
  for (const auto& f : faelle) {
    Datenstrom s(f.daten);
    int aufrufe = 0;
    const auto lies = [&] {
      ++aufrufe;
      s.LiesInt8();
    };
    if (f.zaehlliste) {
      ZaehllisteLesen(s, lies);
    } else {
      SatzlisteLesen(s, lies);
    }
    EXPECT_EQ(aufrufe, 0) << f.name;
    EXPECT_FALSE(s.Fehlerhaft()) << f.name;
    EXPECT_EQ(s.LiesInt8(), 9) << f.name;
  }
}

// Unlike the Satzliste bound, the Zaehlliste header is the count itself: 2 reads 7 and 8 and
// leaves one byte.
TEST(DatenstromTest, ZaehllisteLiestSovieleWieAngegeben) {
  Datenstrom s(Bytes({0x02, 0x00, 7, 8, 9}));
  std::vector<std::int8_t> gelesen;
  ZaehllisteLesen(s, [&] { gelesen.push_back(s.LiesInt8()); });
  EXPECT_EQ(gelesen, (std::vector<std::int8_t>{7, 8}));
  EXPECT_EQ(s.Rest(), 1u);
}

// With one element too many, only kSatzlisteMax are written after the two-byte header, and reading
// returns exactly that many and ends cleanly.
TEST(DatenstromTest, SatzlisteSchreibtHoechstensSovielWieDieGrenzeFasst) {
  const std::vector<int> liste(Datenstrom::kSatzlisteMax + 1, 1);
  Datenstrom s;
  SatzlisteSchreiben(s, liste, [&](int) { s.SchreibeInt8(1); });
  EXPECT_EQ(s.Daten().size(), 2 + Datenstrom::kSatzlisteMax);

  Datenstrom lesen(s.Daten());
  std::size_t anzahl = 0;
  SatzlisteLesen(lesen, [&] {
    lesen.LiesInt8();
    ++anzahl;
  });
  EXPECT_EQ(anzahl, Datenstrom::kSatzlisteMax);
  EXPECT_FALSE(lesen.Fehlerhaft());
  EXPECT_TRUE(lesen.AmEnde());
}

}  // namespace
}  // namespace ziru
