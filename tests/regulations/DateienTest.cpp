// Tests of reading a whole file and of writing one through a temporary file in the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "regulations/Dateien.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

class DateienTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zOrdner = fs::temp_directory_path() /
              ("ziru-dateien-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(zOrdner);
  }
  void TearDown() override { fs::remove_all(zOrdner); }

  fs::path Pfad(const std::string& name) const { return zOrdner / name; }

  static void Ablegen(const fs::path& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
  }

  // The folder's entries other than `ausser`: a temporary file left behind shows up here.
  int AndereEintraege(const fs::path& ausser) const {
    int anzahl = 0;
    for (const auto& eintrag : fs::directory_iterator(zOrdner))
      if (eintrag.path() != ausser) ++anzahl;
    return anzahl;
  }

 private:
  fs::path zOrdner;
};

TEST_F(DateienTest, LesenGibtAlleBytesAuchNullbytes) {
  const std::string bytes("a\0b\xFF", 4);
  Ablegen(Pfad("daten.tvl"), bytes);
  EXPECT_EQ(Dateien::LesenDatei(Pfad("daten.tvl")), bytes);
  Ablegen(Pfad("leer.tvl"), "");
  EXPECT_EQ(Dateien::LesenDatei(Pfad("leer.tvl")), std::string());
}

TEST_F(DateienTest, FehlendeDateiUndOrdnerLassenSichNichtLesen) {
  EXPECT_EQ(Dateien::LesenDatei(Pfad("fehlt.tvl")), std::nullopt);
  fs::create_directory(Pfad("ordner.tvl"));
  EXPECT_EQ(Dateien::LesenDatei(Pfad("ordner.tvl")), std::nullopt);
}

TEST_F(DateienTest, SchreibenErsetztDieDateiUndHinterlaesstNichts) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  Ablegen(ziel, "alter Inhalt, länger als der neue");
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, std::string("neu\0", 4)));
  EXPECT_EQ(Dateien::LesenDatei(ziel), std::string("neu\0", 4));
  EXPECT_EQ(AndereEintraege(ziel), 0);
}

// The temporary file has a name of its own: a file that a fixed name such as "<name>.tmp" would
// hit (left by a crash, or a link planted there) is neither overwritten nor followed, and a target
// whose name already takes the file system's 255 bytes is replaced as well as a short one.
TEST_F(DateienTest, TemporaereDateiMitEigenemKurzenNamen) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  const fs::path fremd = Pfad("ZIRUZurad.tvl.tmp");
  Ablegen(fremd, "fremd");
  fs::create_symlink(Pfad("umgeleitet"), Pfad(".ZIRUZurad.tvl.tmp"));
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "eins"));
  EXPECT_EQ(Dateien::LesenDatei(ziel), "eins");
  EXPECT_EQ(Dateien::LesenDatei(fremd), "fremd");
  EXPECT_FALSE(fs::exists(Pfad("umgeleitet")));

  const fs::path lang = Pfad(std::string(251, 'x') + ".tvw");
  ASSERT_EQ(lang.filename().string().size(), 255u);
  for (const char* inhalt : {"erster", "zweiter"}) {
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(lang, inhalt)) << inhalt;
    EXPECT_EQ(Dateien::LesenDatei(lang), inhalt);
  }
  // Target, stray file, link, long file: no temporary file stays behind.
  EXPECT_EQ(AndereEintraege(ziel), 3);
}

TEST_F(DateienTest, ErsetzteDateiBehaeltIhreRechte) {
  const fs::path ziel = Pfad("privat.tvw");
  Ablegen(ziel, "alt");
  fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "neu"));
  EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The temporary file has a name of its own: a file or a folder that happens to be called
// "<target>.tmp" is neither overwritten and renamed away nor in the way.
TEST_F(DateienTest, FremdeTmpDateiBleibtUnberuehrt) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  Ablegen(Pfad("ZIRUZurad.tvl.tmp"), "fremd");
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "neu"));
  EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
  EXPECT_EQ(Dateien::LesenDatei(Pfad("ZIRUZurad.tvl.tmp")), "fremd");

  fs::remove(Pfad("ZIRUZurad.tvl.tmp"));
  fs::create_directory(Pfad("ZIRUZurad.tvl.tmp"));
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "wieder neu"));
  EXPECT_EQ(Dateien::LesenDatei(ziel), "wieder neu");
  EXPECT_EQ(AndereEintraege(ziel), 1);
}

// Two writers of one target at the same time each succeed, and the file is always one of the two
// texts whole: neither takes the other's temporary file.
TEST_F(DateienTest, ZweiSchreiberStoerenSichNicht) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  const std::string texte[2] = {std::string(4000, 'a'), std::string(6000, 'b')};
  int fehlschlaege[2] = {0, 0};
  std::vector<std::thread> schreiber;
  for (int w = 0; w < 2; ++w)
    schreiber.emplace_back([&, w] {
      for (int i = 0; i < 100; ++i)
        if (!Dateien::SchreibenDateiAtomar(ziel, texte[w])) ++fehlschlaege[w];
    });
  for (std::thread& t : schreiber)
    t.join();
  EXPECT_EQ(fehlschlaege[0], 0);
  EXPECT_EQ(fehlschlaege[1], 0);
  const auto inhalt = Dateien::LesenDatei(ziel);
  EXPECT_TRUE(inhalt == texte[0] || inhalt == texte[1]);
  EXPECT_EQ(AndereEintraege(ziel), 0);
}

TEST_F(DateienTest, FehlgeschlagenesSchreibenLaesstAllesWieEsWar) {
  // The target is a folder: the temporary file is written but cannot replace it.
  const fs::path ordner = Pfad("ordner.tvl");
  fs::create_directory(ordner);
  EXPECT_FALSE(Dateien::SchreibenDateiAtomar(ordner, "bytes"));
  EXPECT_TRUE(fs::is_directory(ordner));
  EXPECT_EQ(AndereEintraege(ordner), 0);

  EXPECT_FALSE(Dateien::SchreibenDateiAtomar(Pfad("fehlt") / "datei.tvl", "bytes"));
  EXPECT_FALSE(fs::exists(Pfad("fehlt")));
}

}  // namespace
}  // namespace ziru
