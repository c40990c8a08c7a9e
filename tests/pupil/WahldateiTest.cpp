// WahldateiTest: the choice file's name from the pupil's names, cleaned and kept within 255 bytes;
// the file's fields, and the pupil counting as saved only once the file stands.
#include "pupil/Wahldatei.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "dateien/Systemaufrufe.h"
#include "pupil/Basisdaten.h"
#include "pupil/Schueler.h"
#include "pupil/SchuelerTesthilfe.h"
#include "pupil/SprachKurs.h"
#include "pupil/WahldateiLesen.h"
#include "regulations/Texthilfen.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

TEST(WahldateiTest, NamenOhneUmlauteMitKommaOhneLeerzeichen) {
  Basisdaten basis;
  basis.Name = "Müller";
  basis.Vorname = "Jörg";
  EXPECT_EQ(WahldateiName(basis), "ZIRUZurad Mueller,Joerg.tvw");
  basis.Name = "Weiß-Öztürk";
  basis.Vorname = "Änne Luise";
  EXPECT_EQ(WahldateiName(basis), "ZIRUZurad Weiss-Oeztuerk,Aenne Luise.tvw");
  // No names at all still give a name of the same shape.
  basis.Name = "";
  basis.Vorname = "";
  EXPECT_EQ(WahldateiName(basis), "ZIRUZurad ,.tvw");
}

TEST(WahldateiTest, ZeichenDieKeinDateinameTraegtWerdenUnterstriche) {
  struct Fall {
    const char* Name;
    std::string Vorname;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"../../etc/passwd", "x", "ZIRUZurad .._.._etc_passwd,x.tvw"},
      {"a\\b:c*d?e", "\"f<g>h|i\"", "ZIRUZurad a_b_c_d_e,_f_g_h_i_.tvw"},
      {"Zeile\nUmbruch\t", std::string("Null\0Byte", 9), "ZIRUZurad Zeile_Umbruch_,Null_Byte.tvw"},
      // DEL and a C1 control; a no-break space and other letters stay.
      {"A\x7f"
       "B\xc2\x85",
       "José\u00a0María", "ZIRUZurad A_B_,José\u00a0María.tvw"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(WahldateiName(f.Name, f.Vorname), f.erwartet) << f.Name;
}

// A direction mark would make "Ana" + U+202E + "fdp.exe" show as "...exe.pdf". Every mark
// becomes "_" in both names; the characters just beside each range of marks stay.
TEST(WahldateiTest, RichtungszeichenWerdenUnterstriche) {
  struct Fall {
    const char* Zeichen;
    bool Bleibt;
  };
  const Fall faelle[] = {
      {"\u061B", true},  {"\u061C", false}, {"\u061D", true},  {"\u200D", true},  {"\u200E", false},
      {"\u200F", false}, {"\u2010", true},  {"\u2029", true},  {"\u202A", false}, {"\u202B", false},
      {"\u202C", false}, {"\u202D", false}, {"\u202E", false}, {"\u202F", true},  {"\u2065", true},
      {"\u2066", false}, {"\u2067", false}, {"\u2068", false}, {"\u2069", false}, {"\u206A", true},
  };
  for (const Fall& f : faelle) {
    const std::string z = f.Zeichen;
    const std::string erwartet = f.Bleibt ? "ZIRUZurad Som" + z + "mer,Ana" + z + "fdp.exe.tvw"
                                          : std::string("ZIRUZurad Som_mer,Ana_fdp.exe.tvw");
    EXPECT_EQ(WahldateiName("Som" + z + "mer", "Ana" + z + "fdp.exe"), erwartet)
        << "U+" << std::hex << static_cast<unsigned long>(Texthilfen::NachUTF32(z)[0]);
  }
}

TEST(WahldateiTest, LangeNamenWerdenAnZeichengrenzenGekuerzt) {
  const std::string kurz = "Li";
  // 200 two-byte characters: 400 bytes.
  std::string lang;
  for (int i = 0; i < 200; ++i)
    lang += "é";
  // 100 three-byte characters: 300 bytes.
  std::string euro;
  for (int i = 0; i < 100; ++i)
    euro += "€";
  struct Fall {
    const char* Was;
    std::string Name;
    std::string Vorname;
    std::size_t NameBytes;
    std::size_t VornameBytes;
  };
  const Fall faelle[] = {
      // The short name keeps all it has, the long one takes the rest (238, even).
      {"langer Nachname", lang, kurz, 238, 2},
      {"langer Vorname", kurz, lang, 2, 238},
      // Both too long: half of the 240 bytes each.
      {"beide lang", lang, lang, 120, 120},
      // A character cut in two is dropped whole: 239 bytes hold 79 three-byte characters.
      {"drei Bytes", "x", euro, 1, 237},
      // 120 bytes hold 40 of them exactly.
      {"genau passend", euro, euro, 120, 120},
  };
  for (const Fall& f : faelle) {
    const std::string datei = WahldateiName(f.Name, f.Vorname);
    EXPECT_LE(datei.size(), kDateinameMaxBytes) << f.Was;
    EXPECT_TRUE(Texthilfen::GueltigesUTF8(datei)) << f.Was;
    const std::size_t komma = datei.find(',');
    ASSERT_NE(komma, std::string::npos) << f.Was;
    EXPECT_EQ(komma - kWahldateiAnfang.size(), f.NameBytes) << f.Was;
    EXPECT_EQ(datei.size() - komma - 1 - kWahldateiEndung.size(), f.VornameBytes) << f.Was;
    EXPECT_TRUE(datei.ends_with(".tvw")) << f.Was;
  }
}

class WahldateiSchreibenTest : public testhilfe::MitRegelwerk {
 protected:
  void SetUp() override {
    MitRegelwerk::SetUp();
    zOrdner = fs::temp_directory_path() /
              ("ziru-wahldatei-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(zOrdner);
  }
  void TearDown() override {
    fs::remove_all(zOrdner);
    MitRegelwerk::TearDown();
  }

  // A pupil with a language and a subject, changed since it was last saved.
  static std::unique_ptr<Schueler> Geaenderter() {
    auto s = std::make_unique<Schueler>();
    s->Neu = false;
    s->Basis.Name = "Größe";
    s->Basis.Vorname = "Jörg";
    s->Basis.Sprachen.Anfuegen(std::make_unique<SprachKurs>("E"));
    s->Laufbahn.FachdatenAnfuegen(testhilfe::Fach("M", ",1,", {{}, {.vorhanden = false}}));
    s->Geaendert();
    return s;
  }

  fs::path zOrdner;
};

// The bytes returned are the file's, which the mail attaches without opening the file again.
TEST_F(WahldateiSchreibenTest, FelderLesenSichZurueck) {
  auto s = Geaenderter();
  const fs::path datei = zOrdner / WahldateiName(s->Basis);
  for (const bool sprachen : {true, false}) {
    const GespeicherteWahldatei geschrieben = WahldateiSpeichern(datei, sprachen, *s);
    ASSERT_TRUE(geschrieben);
    EXPECT_FALSE(s->istGeaendert);
    EXPECT_EQ(Dateien::LesenDatei(datei), geschrieben.Bytes());

    testhilfe::WahldateiPruefen(datei, sprachen, *s);
    s->Geaendert();
  }
}

// The bytes handed on are the ones the save wrote, not what the name holds once the save is done:
// whoever may write a class folder without the sticky bit can put another file under the choice
// file's name the moment after the rename, before the save has returned, and the mail must not
// carry that file (the pupil's own mail settings, say).
TEST_F(WahldateiSchreibenTest, GibtDieGeschriebenenBytesWeiterNichtWasDanachUnterDemNamenSteht) {
  auto s = Geaenderter();
  const fs::path datei = zOrdner / "ZIRUZurad Groesse,Joerg.tvw";
  const fs::path beiseite = zOrdner / "beiseite.tvw";
  std::optional<std::string> geschrieben;
  const testhilfe::Halt halt = testhilfe::AnhaltenBei(
      {.Vor = {SYS_close, SYS_openat, SYS_open}, .Nach = {SYS_rename, SYS_renameat, SYS_renameat2}},
      [&] {
        const GespeicherteWahldatei gespeichert = WahldateiSpeichern(datei, true, *s);
        if (gespeichert) geschrieben = gespeichert.Bytes();
        return gespeichert.Gelungen();
      },
      [&] {
        fs::rename(datei, beiseite);
        testhilfe::Ablegen(datei, "SMTPPasswort=geheim\n", 0600);
      });

  ASSERT_TRUE(halt.Gefiltert) << "das System nimmt keinen Filter für Systemaufrufe an";
  ASSERT_TRUE(halt.Angehalten) << "die Speicherung kam nach dem Umbenennen an keinen Aufruf mehr";
  ASSERT_TRUE(halt.Ergebnis);
  EXPECT_EQ(Dateien::LesenDatei(datei), "SMTPPasswort=geheim\n");
  EXPECT_EQ(geschrieben, Dateien::LesenDatei(beiseite));
  testhilfe::WahldateiPruefen(beiseite, true, *s);
  EXPECT_FALSE(s->istGeaendert);
}

// Writing the record into memory saves nothing: a write that fails leaves the pupil with its
// unsaved changes and an old file of that name whole.
TEST_F(WahldateiSchreibenTest, MisslungenesSchreibenLaesstDenSchuelerUngesichert) {
  auto s = Geaenderter();
  const fs::path keinOrdner = zOrdner / "datei";
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(keinOrdner, "alt"));
  const GespeicherteWahldatei imDatei =
      WahldateiSpeichern(keinOrdner / "ZIRUZurad Groesse,Joerg.tvw", true, *s);
  ASSERT_FALSE(imDatei);
  EXPECT_EQ(imDatei.Fehler().Ursache(), Dateien::Grund::WegFehlt);
  EXPECT_EQ(imDatei.Fehler().Pfad(), keinOrdner);
  EXPECT_EQ(imDatei.Bytes(), "");
  EXPECT_TRUE(s->istGeaendert);

  // A folder in the file's place cannot be replaced.
  const fs::path ordner = zOrdner / "ZIRUZurad Groesse,Joerg.tvw";
  fs::create_directories(ordner / "drin");
  const GespeicherteWahldatei statt = WahldateiSpeichern(ordner, true, *s);
  ASSERT_FALSE(statt);
  EXPECT_EQ(statt.Fehler().Ursache(), Dateien::Grund::KeineDatei);
  EXPECT_EQ(statt.Fehler().Pfad(), ordner);
  EXPECT_TRUE(s->istGeaendert);
  EXPECT_TRUE(fs::is_directory(ordner / "drin"));
  EXPECT_EQ(Dateien::LesenDatei(keinOrdner), "alt");
}

}  // namespace
}  // namespace ziru
