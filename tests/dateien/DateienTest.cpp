// Tests of reading a whole file and of writing one through a temporary file in the same folder.
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"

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

// A disk that refuses to flush the new version may not have it whole: the write fails and the
// old file stays as it was, with no temporary file left.
TEST_F(DateienTest, VerweigertesLeerenLaesstDieAlteDatei) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  Ablegen(ziel, "alter Inhalt");
  EXPECT_FALSE(testhilfe::MitVerweigertenAufrufen({SYS_fsync, SYS_fdatasync}, EIO, [&] {
    return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen();
  }));
  EXPECT_EQ(Dateien::LesenDatei(ziel), "alter Inhalt");
  EXPECT_EQ(AndereEintraege(ziel), 0);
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

using testhilfe::Baum;

// A working file may be a symbolic link to where the data really lie: the bytes go to the file
// the links lead to, the links stay links, and the next read through them finds the new bytes. A
// relative link leads on from its own folder.
TEST_F(DateienTest, SchreibenDurchVerweiseErsetztDasZielUndLaesstDieVerweise) {
  struct Fall {
    const char* Was;
    // Links of the case's folder, as (name, where it points), the target's name "ablage/echt.tvl".
    std::vector<std::pair<std::string, std::string>> Verweise;
    std::string Ziel;
    bool ZielDa;
  };
  const Fall faelle[] = {
      {"relativ", {{"ZIRUZurad.tvl", "ablage/echt.tvl"}}, "ablage/echt.tvl", true},
      {"absolut", {{"ZIRUZurad.tvl", "<absolut>ablage/echt.tvl"}}, "ablage/echt.tvl", true},
      {"aus einem anderen Ordner",
       {{"verweise/ZIRUZurad.tvl", "../ablage/echt.tvl"}},
       "ablage/echt.tvl",
       true},
      {"Kette",
       {{"ZIRUZurad.tvl", "zwischen.tvl"}, {"zwischen.tvl", "ablage/echt.tvl"}},
       "ablage/echt.tvl",
       true},
      {"ins Leere", {{"ZIRUZurad.tvl", "ablage/neu.tvl"}}, "ablage/neu.tvl", false},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directories(ordner / "ablage");
    fs::create_directories(ordner / "verweise");
    if (f.ZielDa) Ablegen(ordner / f.Ziel, "alter Inhalt, länger als der neue");
    for (const auto& [name, ziel] : f.Verweise) {
      const std::string absolut = "<absolut>";
      fs::create_symlink(
          ziel.starts_with(absolut) ? ordner / ziel.substr(absolut.size()) : fs::path(ziel),
          ordner / name);
    }
    const std::vector<std::string> vorher = Baum(ordner);
    const fs::path erster = ordner / f.Verweise.front().first;

    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(erster, "neu"));
    EXPECT_EQ(Dateien::LesenDatei(ordner / f.Ziel), "neu");
    EXPECT_EQ(Dateien::LesenDatei(erster), "neu");
    std::vector<std::string> erwartet = vorher;
    if (!f.ZielDa) {
      erwartet.push_back(f.Ziel);
      std::sort(erwartet.begin(), erwartet.end());
    }
    EXPECT_EQ(Baum(ordner), erwartet);
  }
}

// A file made read-only, also behind a link, is not replaced, whoever writes: root too, who
// passes the system's own checks. A loop of links leads to no file at all.
TEST_F(DateienTest, NichtErsetzbareZieleBleibenWieSieSind) {
  struct Fall {
    const char* Was;
    std::vector<std::pair<std::string, std::string>> Verweise;
    const char* Schreibgeschuetzt;
  };
  const Fall faelle[] = {
      {"schreibgeschützt", {}, "ZIRUZurad.tvl"},
      {"schreibgeschützt hinter einem Verweis",
       {{"ZIRUZurad.tvl", "ablage/echt.tvl"}},
       "ablage/echt.tvl"},
      {"Schleife", {{"ZIRUZurad.tvl", "zwischen.tvl"}, {"zwischen.tvl", "ZIRUZurad.tvl"}}, nullptr},
  };
  const fs::perms nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directories(ordner / "ablage");
    if (f.Schreibgeschuetzt) {
      Ablegen(ordner / f.Schreibgeschuetzt, "alt");
      fs::permissions(ordner / f.Schreibgeschuetzt, nurLesen);
    }
    for (const auto& [name, ziel] : f.Verweise)
      fs::create_symlink(ziel, ordner / name);
    const std::vector<std::string> vorher = Baum(ordner);

    EXPECT_FALSE(Dateien::SchreibenDateiAtomar(ordner / "ZIRUZurad.tvl", "neu"));
    EXPECT_EQ(Baum(ordner), vorher);
    if (f.Schreibgeschuetzt) {
      EXPECT_EQ(Dateien::LesenDatei(ordner / f.Schreibgeschuetzt), "alt");
      EXPECT_EQ(fs::status(ordner / f.Schreibgeschuetzt).permissions() & fs::perms::all, nurLesen);
    }
  }
}

// Only a regular file is ever replaced. A rename over a device, a FIFO or a socket would put a
// plain file where the system or another program expects its own (over /dev/null itself when root
// runs the program); the write fails instead, and the special file stays what it was.
TEST_F(DateienTest, SonderdateienWerdenNieErsetzt) {
  struct Fall {
    const char* Was;
    fs::file_type Art;
    bool HinterVerweis;
  };
  const Fall faelle[] = {
      {"FIFO", fs::file_type::fifo, false},
      {"Verweis auf ein FIFO", fs::file_type::fifo, true},
      {"Gerät wie /dev/null", fs::file_type::character, false},
      {"Verweis auf ein Gerät", fs::file_type::character, true},
      {"Socket", fs::file_type::socket, false},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directories(ordner);
    const fs::path sonder = ordner / "sonder";
    if (!testhilfe::SonderdateiAnlegen(sonder, f.Art)) {
      // Only root may make a device node.
      ASSERT_EQ(f.Art, fs::file_type::character) << "nicht angelegt";
      std::printf("übersprungen (%s): nur root legt Geräte an\n", f.Was);
      continue;
    }
    const fs::path ziel = f.HinterVerweis ? ordner / "ZIRUZurad.tvl" : sonder;
    if (f.HinterVerweis) fs::create_symlink("sonder", ziel);
    const std::vector<std::string> vorher = Baum(ordner);

    EXPECT_EQ(Dateien::Schreibziel(ziel), std::nullopt);
    EXPECT_FALSE(Dateien::Ersatzdatei(ziel).Bereit());
    EXPECT_FALSE(Dateien::SchreibenDateiAtomar(ziel, "neu"));
    EXPECT_EQ(fs::symlink_status(sonder).type(), f.Art);
    EXPECT_EQ(Baum(ordner), vorher);
  }
}

// A file in the making lies beside the file that the name leads to, also when that is in another
// folder than the link, and becomes the target only when it is put in place: whoever wrote it.
// One dropped before that leaves no trace.
TEST_F(DateienTest, ErsatzdateiNebenDemZielWirdErstBeimEinsetzenZumZiel) {
  const fs::path ordner = Pfad("fall");
  fs::create_directories(ordner / "ablage");
  fs::create_directories(ordner / "verweise");
  Ablegen(ordner / "ablage" / "druck.pdf", "alt");
  const fs::path verweis = ordner / "verweise" / "druck.pdf";
  fs::create_symlink("../ablage/druck.pdf", verweis);
  const std::vector<std::string> vorher = Baum(ordner);
  {
    Dateien::Ersatzdatei verworfen(verweis);
    ASSERT_TRUE(verworfen.Bereit());
    std::ofstream(verworfen.Pfad(), std::ios::binary) << "verworfen";
  }
  EXPECT_EQ(Baum(ordner), vorher);

  Dateien::Ersatzdatei neu(verweis);
  ASSERT_TRUE(neu.Bereit());
  EXPECT_TRUE(fs::equivalent(neu.Pfad().parent_path(), ordner / "ablage"));
  // Another writer that takes a file name fills it through the descriptor's own name, as the
  // PDF writer does, and it is read back through the descriptor.
  std::ofstream(neu.Deskriptorpfad(), std::ios::binary) << "neu";
  EXPECT_EQ(neu.Inhalt(), "neu");
  EXPECT_EQ(Dateien::LesenDatei(verweis), "alt");
  ASSERT_TRUE(neu.Einsetzen());
  EXPECT_EQ(Dateien::LesenDatei(ordner / "ablage" / "druck.pdf"), "neu");
  EXPECT_EQ(Baum(ordner), vorher);
  EXPECT_FALSE(neu.Einsetzen());
  EXPECT_EQ(Baum(ordner), vorher);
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
