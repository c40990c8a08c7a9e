// Tests of the pupil's base data: its record with the scrambled names, and the corrected names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pupil/Basisdaten.h"
#include "pupil/SchuelerTesthilfe.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/SatzTesthilfe.h"
#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

using namespace std::string_literals;
using testhilfe::ErwarteFehlerBeiJederKuerzung;
using testhilfe::Geschrieben;

using BasisdatenTest = testhilfe::MitRegelwerk;

TEST_F(BasisdatenTest, NeueBasisdatenNehmenDieVorgabeVersion) {
  APOVersionVorgabe = 2;
  const Basisdaten basis;
  EXPECT_EQ(basis.APOVersion, 2);
  EXPECT_EQ(basis.Name, "");
  EXPECT_EQ(basis.Vorname, "");
  EXPECT_EQ(basis.Geburtstag, "");
  EXPECT_EQ(basis.Sprachen.Anzahl(), 0);
  EXPECT_TRUE(basis.Fehlermenge.Leer());
  EXPECT_TRUE(basis.GeprueftMenge.Leer());
}

// Version 1, family name "Ab", no first name, no language. The name is stored scrambled: each
// character moves forward by 7, 10, 13, ... places, so "Ab" is stored as "Hl".
const std::string kAb = "\x01\x00"s +     // APOVersion
                        "\x02"s + "Hl" +  // Name, scrambled
                        "\x00"s +         // Vorname
                        "\x00\x00"s;      // no language

TEST_F(BasisdatenTest, NamenStehenVerschleiertImSatz) {
  Datenstrom strom(kAb);
  const Basisdaten basis(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
  EXPECT_EQ(basis.APOVersion, 1);
  EXPECT_EQ(basis.Name, "Ab");
  EXPECT_EQ(basis.Vorname, "");
  EXPECT_EQ(Geschrieben(basis), kAb);
}

TEST_F(BasisdatenTest, AbgeschnittenerSatzSchlaegtFehl) {
  ErwarteFehlerBeiJederKuerzung<Basisdaten>(kAb);
}

TEST_F(BasisdatenTest, VerschleierteNamenUeberstehenDenRundlauf) {
  const std::string namen[] = {
      "Müller-Lüdenscheidt", "Ærøskøbing", "Łukasz", "山田", "\xED\x9F\xBF",  // U+D7FF
      "\xF4\x8F\xBF\xBF",                                                     // U+10FFFF
      "O'Brien 🙂",        "Zz",
  };
  for (const std::string& name : namen) {
    SCOPED_TRACE(name);
    Basisdaten basis;
    basis.Name = name;
    basis.Vorname = "Änne " + name;
    basis.APOVersion = -3;
    basis.Fehlermenge.Einfuegen(5501);
    basis.GeprueftMenge.Einfuegen(55);
    const std::string bytes = Geschrieben(basis);
    // The plain names are nowhere in the record.
    EXPECT_EQ(bytes.find(name), std::string::npos);

    Datenstrom strom(bytes);
    const Basisdaten gelesen(strom);
    EXPECT_FALSE(strom.Fehlerhaft());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_EQ(gelesen.APOVersion, -3);
    EXPECT_EQ(gelesen.Name, name);
    EXPECT_EQ(gelesen.Vorname, "Änne " + name);
    // The check results are not stored.
    EXPECT_TRUE(gelesen.Fehlermenge.Leer());
    EXPECT_TRUE(gelesen.GeprueftMenge.Leer());
  }
}

TEST_F(BasisdatenTest, KorrigierteNamenOhneSonderbuchstaben) {
  struct Fall {
    const char* Name;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Größe-Übel", "Groesse-Uebel"},
      {"Bär", "Baer"},
      {"Ärmel", "Aermel"},
      {"Öztürk", "Oeztuerk"},
      {"Weiß", "Weiss"},
      {"Schmidt", "Schmidt"},
      {"", ""},
      {"Renée", "Renée"},
      {"äÄöÖüÜß", "aeAeoeOeueUess"},
  };
  for (const auto& f : faelle) {
    Basisdaten basis;
    basis.Name = f.Name;
    basis.Vorname = f.Name;
    EXPECT_EQ(basis.NameKorrigiert(), f.erwartet) << f.Name;
    EXPECT_EQ(basis.VornameKorrigiert(), f.erwartet) << f.Name;
    EXPECT_EQ(basis.Name, f.Name);
  }
}

}  // namespace
}  // namespace ziru
