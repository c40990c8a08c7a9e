// Tests of saving into a folder that others may write, as a class's shared folder: a link that
// another user planted, or may have renamed, is never followed, and a name swapped in just before
// the rename is never taken for the saved file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "dateien/Systemaufrufe.h"
#include "platform/versand/Testordner.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using testhilfe::Ablegen;
using testhilfe::Baum;
using testhilfe::kNiemand;
using testhilfe::kNiemandsGruppe;
using testhilfe::Stand;
using testhilfe::StandVon;

// The pupil who saves is `nobody`; a classmate and the teacher who owns a class folder are users
// of their own.
constexpr uid_t kSchuelerin = kNiemand;
constexpr uid_t kMitschueler = 4243;
constexpr uid_t kLehrerin = 4244;
// The class's group, which the pupil and the classmate belong to.
constexpr gid_t kKlasse = 4245;
// The pupil's own group, which her home folder has.
constexpr gid_t kLenasGruppe = 4246;
constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";

class GeteilterOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Verweise anderer Benutzer an";
    // The case folders are closed, whatever umask the tests run under.
    zMaske = ::umask(022);
  }
  void TearDown() override { ::umask(zMaske); }
  fs::path Pfad(const std::string& name) const { return zOrdner.Pfad() / name; }

  test::Testordner zOrdner;
  mode_t zMaske = 022;
};

struct Verweis {
  std::string Name;
  std::string Ziel;
  uid_t Eigentuemer;
  // The owner's own group where none is given.
  std::optional<gid_t> Gruppe = {};
};

void VerweisAnlegen(const fs::path& ordner, const Verweis& v) {
  fs::create_symlink(v.Ziel.starts_with("/") ? ordner / v.Ziel.substr(1) : fs::path(v.Ziel),
                     ordner / v.Name);
  ASSERT_EQ(::lchown((ordner / v.Name).c_str(), v.Eigentuemer, v.Gruppe.value_or(v.Eigentuemer)),
            0);
}

// A link in a folder that leads to the pupil's own notes: the save follows it only in a folder
// that neither its group nor others may write, and there only when root, the folder's owner or the
// pupil made it, at every step of a chain and for a folder on the way as well. In a folder others
// may write, sticky or not, whoever may write it can move a link of anyone's in under the name, so
// none is followed there. The link's group counts for nothing. A link not followed fails the save,
// the link stays and the notes keep their bytes and mode.
TEST_F(GeteilterOrdner, VerweiseWerdenNurInGeschlossenenOrdnernGefolgt) {
  struct Fall {
    const char* Was;
    uid_t Schreiber;
    Stand Klasse;
    // Links under the case's folder; a target starting with "/" is taken from the case's folder.
    std::vector<Verweis> Verweise;
    std::string Speichern;
    bool Gefolgt;
    // The writer's groups besides its own.
    std::vector<gid_t> Gruppen = {};
  };
  const Stand sticky{0, kKlasse, 01777};
  const Stand offen{0, kKlasse, 0777};
  const Stand klasse3770{kLehrerin, kKlasse, 03770};
  const Stand geschlossen{kLehrerin, kKlasse, 0755};
  const std::string notizen = "/lena/notizen.txt";
  const std::string wahl = std::string("klasse/") + kWahldatei;
  const Fall faelle[] = {
      {"Verweis eines Mitschülers, Ordner mit Sticky-Bit",
       kSchuelerin,
       sticky,
       {{wahl, notizen, kMitschueler}},
       wahl,
       false},
      {"Verweis eines Mitschülers, Ordner ohne Sticky-Bit",
       kSchuelerin,
       offen,
       {{wahl, notizen, kMitschueler}},
       wahl,
       false},
      {"Verweis eines Mitschülers, root speichert",
       0,
       sticky,
       {{wahl, notizen, kMitschueler}},
       wahl,
       false},
      {"Verweis eines Mitschülers, geschlossener Ordner",
       kSchuelerin,
       geschlossen,
       {{wahl, notizen, kMitschueler}},
       wahl,
       false},
      {"Kette: eigener Verweis auf einen des Mitschülers",
       kSchuelerin,
       geschlossen,
       {{wahl, "zwischen", kSchuelerin}, {"klasse/zwischen", notizen, kMitschueler}},
       wahl,
       false},
      {"Kette: Verweis des Mitschülers auf einen eigenen",
       kSchuelerin,
       geschlossen,
       {{wahl, "zwischen", kMitschueler}, {"klasse/zwischen", notizen, kSchuelerin}},
       wahl,
       false},
      {"Ordner auf dem Weg als Verweis eines Mitschülers",
       kSchuelerin,
       geschlossen,
       {{"klasse/abgabe", "/lena", kMitschueler}},
       "klasse/abgabe/notizen.txt",
       false},
      // The group a link has is whatever its owner gave it, the class's own group too.
      {"Verweis eines Mitschülers mit der Gruppe des Set-Group-ID-Ordners",
       kSchuelerin,
       {kLehrerin, kKlasse, 02770},
       {{wahl, notizen, kMitschueler, kKlasse}},
       wahl,
       false,
       {kKlasse}},
      // A classmate may have moved the pupil's own link, or the teacher's, in from a folder they
      // share, into any folder he may write: the sticky bit keeps him only from renaming what is
      // there.
      {"eigener Verweis, Ordner mit Sticky-Bit",
       kSchuelerin,
       sticky,
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false},
      {"eigener Verweis, Klassenordner 3770",
       kSchuelerin,
       klasse3770,
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false,
       {kKlasse}},
      {"Verweis der Lehrerin, Klassenordner 3770",
       kSchuelerin,
       klasse3770,
       {{wahl, notizen, kLehrerin, kKlasse}},
       wahl,
       false,
       {kKlasse}},
      {"Verweis von root, Ordner mit Sticky-Bit",
       kSchuelerin,
       sticky,
       {{wahl, notizen, 0}},
       wahl,
       false},
      {"eigener Verweis, Ordner für alle ohne Sticky-Bit",
       kSchuelerin,
       offen,
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false},
      {"eigener Verweis, Ordner der Klassengruppe ohne Sticky-Bit",
       kSchuelerin,
       {kLehrerin, kKlasse, 0770},
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false,
       {kKlasse}},
      // Set-group-ID is not sticky, and no closed folder either.
      {"eigener Verweis, Set-Group-ID-Klassenordner ohne Sticky-Bit",
       kSchuelerin,
       {kLehrerin, kKlasse, 02770},
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false,
       {kKlasse}},
      {"eigener Verweis, Ordner, in den nur andere schreiben dürfen",
       kSchuelerin,
       {kLehrerin, kKlasse, 0757},
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false},
      // A group that is not hers alone (the system lists no such group as hers) may write it.
      {"eigener Verweis im eigenen Ordner, den eine fremde Gruppe beschreiben darf",
       kSchuelerin,
       {kSchuelerin, kLenasGruppe, 0775},
       {{wahl, notizen, kSchuelerin}},
       wahl,
       false},
      {"Verweis von root, Ordner ohne Sticky-Bit",
       kSchuelerin,
       offen,
       {{wahl, notizen, 0}},
       wahl,
       false},
      {"Verweis der Besitzerin, Ordner ohne Sticky-Bit",
       kSchuelerin,
       {kLehrerin, kKlasse, 0777},
       {{wahl, notizen, kLehrerin}},
       wahl,
       false},
      {"Ordner auf dem Weg als eigener Verweis, Ordner mit Sticky-Bit",
       kSchuelerin,
       sticky,
       {{"klasse/abgabe", "/lena", kSchuelerin}},
       "klasse/abgabe/notizen.txt",
       false},
      {"eigener Verweis, fremder Ordner, in den niemand sonst schreiben darf",
       kSchuelerin,
       geschlossen,
       {{wahl, notizen, kSchuelerin}},
       wahl,
       true},
      {"eigener Verweis im eigenen geschlossenen Ordner",
       kSchuelerin,
       {kSchuelerin, kLenasGruppe, 0755},
       {{wahl, notizen, kSchuelerin}},
       wahl,
       true},
      {"Kette: Verweis von root auf einen eigenen, geschlossener Ordner",
       kSchuelerin,
       geschlossen,
       {{wahl, "zwischen", 0}, {"klasse/zwischen", notizen, kSchuelerin}},
       wahl,
       true},
      {"Verweis von root, geschlossener Ordner",
       kSchuelerin,
       geschlossen,
       {{wahl, notizen, 0}},
       wahl,
       true},
      // The folder's owner is told by the folder's owner, not by its group.
      {"Verweis der Besitzerin, geschlossener Ordner",
       kSchuelerin,
       geschlossen,
       {{wahl, notizen, kLehrerin}},
       wahl,
       true},
      {"Verweis eines Benutzers, dessen Nummer die der Gruppe des Ordners ist",
       kSchuelerin,
       geschlossen,
       {{wahl, notizen, kKlasse}},
       wahl,
       false},
      {"eigener Ordner auf dem Weg als Verweis, geschlossener Ordner",
       kSchuelerin,
       geschlossen,
       {{"klasse/abgabe", "/lena", kSchuelerin}},
       "klasse/abgabe/notizen.txt",
       true},
      {"eigener Verweis, root speichert in einem geschlossenen Ordner",
       0,
       {0, kKlasse, 0755},
       {{wahl, notizen, 0}},
       wahl,
       true},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directories(ordner / "klasse");
    ASSERT_EQ(::chown((ordner / "klasse").c_str(), f.Klasse.Eigentuemer, f.Klasse.Gruppe), 0);
    ASSERT_EQ(::chmod((ordner / "klasse").c_str(), f.Klasse.Modus), 0);
    // The pupil's own folder and notes; root's own where root saves.
    const uid_t eigener = f.Schreiber;
    fs::create_directories(ordner / "lena");
    ASSERT_EQ(::chown((ordner / "lena").c_str(), eigener, eigener), 0);
    ASSERT_EQ(::chmod((ordner / "lena").c_str(), 0700), 0);
    Ablegen(ordner / "lena" / "notizen.txt", "Notizen", 0600);
    ASSERT_EQ(::chown((ordner / "lena" / "notizen.txt").c_str(), eigener, eigener), 0);
    for (const Verweis& v : f.Verweise)
      VerweisAnlegen(ordner, v);
    const std::vector<std::string> vorher = Baum(ordner);

    const fs::path ziel = ordner / f.Speichern;
    const bool gespeichert = testhilfe::AlsBenutzer(
        f.Schreiber, f.Schreiber == 0 ? 0 : kNiemandsGruppe, f.Gruppen,
        [&] { return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen(); });

    EXPECT_EQ(gespeichert, f.Gefolgt);
    EXPECT_EQ(Dateien::LesenDatei(ordner / "lena" / "notizen.txt"), f.Gefolgt ? "neu" : "Notizen");
    EXPECT_EQ(StandVon(ordner / "lena" / "notizen.txt"), (Stand{eigener, eigener, 0600}));
    EXPECT_EQ(Baum(ordner), vorher);
  }
}

// A folder made for a case under the case's folder.
struct Wegordner {
  std::string Name;
  Stand Rechte;
};

enum class Ausgang {
  // The save fails, the link stays and the notes keep their bytes.
  Verweigert,
  // The save goes through the links to the pupil's notes.
  Gefolgt,
  // The save writes a new file under the name.
  Geschrieben,
};

// The folders on the way are held to the question the links are held to: who may have put this
// there under its name. Into a class folder a classmate may move a folder he may write, his own or
// the pupil's, or (without the sticky bit) rename the teacher's folder with the teacher's link to
// the name on the way; in a sticky one he may make it first. In such a folder, and below it, no
// link is followed, whoever made it, while a plain file may still be written there. Only a closed
// folder of root's, of the holding folder's owner or of the pupil counts in a sticky folder; in a
// closed folder everything counts. `..` goes back to the folder already judged, above the working
// folder to the folder it hangs in, with that folder's verdict.
TEST_F(GeteilterOrdner, InEinemOrdnerDenEinMitschuelerAufDenWegLegteWirdKeinVerweisGefolgt) {
  struct Fall {
    const char* Was;
    // Made in this order.
    std::vector<Wegordner> Ordner;
    std::vector<Verweis> Verweise;
    std::string Speichern;
    Ausgang Erwartet;
    // The working folder the name is relative to, under the case's folder; the case's folder where
    // empty.
    std::string Von = {};
  };
  const Stand klasse2770{kLehrerin, kKlasse, 02770};
  const Stand klasse3770{kLehrerin, kKlasse, 03770};
  const Stand klasse0777{kLehrerin, kKlasse, 0777};
  const Stand seiner{kMitschueler, kKlasse, 02770};
  const Stand derLehrerin{kLehrerin, kKlasse, 02770};
  const Stand derLehrerinGeschlossen{kLehrerin, kKlasse, 0755};
  const Stand ihrer{kSchuelerin, kLenasGruppe, 0700};
  const Stand heim{kSchuelerin, kLenasGruppe, 0755};
  const std::string notizen = "/lena/notizen.txt";
  const std::string abgabe = std::string("klasse/abgabe/") + kWahldatei;
  const Verweis seinVerweis{abgabe, notizen, kMitschueler, kKlasse};
  const Verweis ihrVerweis{abgabe, notizen, kSchuelerin, kLenasGruppe};
  const Verweis derVerweisDerLehrerin{abgabe, notizen, kLehrerin, kKlasse};
  const Fall faelle[] = {
      {"Ordner des Mitschülers unter dem Namen des Lehrerordners, Klassenordner 2770",
       {{"klasse", klasse2770}, {"klasse/abgabe", seiner}},
       {seinVerweis},
       abgabe,
       Ausgang::Verweigert},
      {"Ordner des Mitschülers unter dem Namen des Lehrerordners, Klassenordner 0777",
       {{"klasse", klasse0777}, {"klasse/abgabe", seiner}},
       {seinVerweis},
       abgabe,
       Ausgang::Verweigert},
      {"Ordner, den der Mitschüler zuerst anlegte, Klassenordner 3770",
       {{"klasse", klasse3770}, {"klasse/abgabe", seiner}},
       {seinVerweis},
       abgabe,
       Ausgang::Verweigert},
      {"Verweis ins Leere im Ordner des Mitschülers",
       {{"klasse", klasse2770}, {"klasse/abgabe", seiner}},
       {{abgabe, "/lena/x.desktop", kMitschueler, kKlasse}},
       abgabe,
       Ausgang::Verweigert},
      {"eigener Ordner mit eigenem Verweis, vom Mitschüler unter den Namen gelegt",
       {{"klasse", klasse2770}, {"klasse/abgabe", ihrer}},
       {ihrVerweis},
       abgabe,
       Ausgang::Verweigert},
      // The classmate may write her group-work folder, and so move it in; her closed folder in it
      // counts no more than it does.
      {"eigener Ordner mit Sticky-Bit, den die Klasse beschreiben darf, in den Klassenordner 3770 "
       "gelegt",
       {{"klasse", klasse3770},
        {"klasse/abgabe", {kSchuelerin, kKlasse, 03770}},
        {"klasse/abgabe/tief", ihrer}},
       {{std::string("klasse/abgabe/tief/") + kWahldatei, notizen, kSchuelerin, kLenasGruppe}},
       std::string("klasse/abgabe/tief/") + kWahldatei,
       Ausgang::Verweigert},
      {"Verweis von root im Ordner des Mitschülers",
       {{"klasse", klasse2770}, {"klasse/abgabe", seiner}},
       {{abgabe, notizen, 0, 0}},
       abgabe,
       Ausgang::Verweigert},
      {"geschlossener Ordner unter dem Ordner des Mitschülers",
       {{"klasse", klasse2770},
        {"klasse/abgabe", seiner},
        {"klasse/abgabe/tief", {kMitschueler, kKlasse, 0755}}},
       {{std::string("klasse/abgabe/tief/") + kWahldatei, notizen, kMitschueler, kKlasse}},
       std::string("klasse/abgabe/tief/") + kWahldatei,
       Ausgang::Verweigert},
      // A link's absolute target is judged from / again.
      {"Verweis der Lehrerin, dessen Ziel durch den Ordner des Mitschülers führt",
       {{"klasse", {kLehrerin, kKlasse, 0755}}, {"klasse/abgabe", seiner}},
       {{std::string("klasse/") + kWahldatei, "/klasse/abgabe/weiter", kLehrerin, kKlasse},
        {"klasse/abgabe/weiter", notizen, kMitschueler, kKlasse}},
       std::string("klasse/") + kWahldatei,
       Ausgang::Verweigert},
      // Without the sticky bit the classmate renames the teacher's subfolder away and her closed
      // folder with her link to the name on the way.
      {"geschlossener Ordner der Lehrerin auf den Weg umbenannt, Klassenordner 2770",
       {{"klasse", klasse2770}, {"klasse/abgabe", derLehrerinGeschlossen}},
       {derVerweisDerLehrerin},
       abgabe,
       Ausgang::Verweigert},
      // Her subfolder that the class may write: a classmate may have moved her link in there.
      {"Ordner der Lehrerin mit ihrem Verweis, Klassenordner 2770",
       {{"klasse", klasse2770}, {"klasse/abgabe", derLehrerin}},
       {derVerweisDerLehrerin},
       abgabe,
       Ausgang::Verweigert},
      {"Ordner der Lehrerin mit ihrem Verweis, Klassenordner 3770",
       {{"klasse", klasse3770}, {"klasse/abgabe", derLehrerin}},
       {derVerweisDerLehrerin},
       abgabe,
       Ausgang::Verweigert},
      {"Ordner der Lehrerin mit ihrem Verweis, Klassenordner 0777",
       {{"klasse", klasse0777}, {"klasse/abgabe", derLehrerin}},
       {derVerweisDerLehrerin},
       abgabe,
       Ausgang::Verweigert},
      {"Ordner von root mit Verweis von root im Ordner für alle ohne Sticky-Bit",
       {{"klasse", klasse0777}, {"klasse/abgabe", {0, kKlasse, 0755}}},
       {{abgabe, notizen, 0, 0}},
       abgabe,
       Ausgang::Verweigert},
      {"eigene Ordner 0775 einer Gruppe, die nicht nur ihre ist, im eigenen Heimordner",
       {{"heim", {kSchuelerin, kLenasGruppe, 0775}},
        {"heim/briefe", {kSchuelerin, kLenasGruppe, 0775}}},
       {{std::string("heim/briefe/") + kWahldatei, notizen, kSchuelerin, kLenasGruppe}},
       std::string("heim/briefe/") + kWahldatei,
       Ausgang::Verweigert},
      {"Datei im Ordner des Mitschülers",
       {{"klasse", klasse2770}, {"klasse/abgabe", seiner}},
       {},
       abgabe,
       Ausgang::Geschrieben},
      {"geschlossener Ordner der Lehrerin mit ihrem Verweis, Klassenordner 3770",
       {{"klasse", klasse3770}, {"klasse/abgabe", derLehrerinGeschlossen}},
       {derVerweisDerLehrerin},
       abgabe,
       Ausgang::Gefolgt},
      {"eigener geschlossener Ordner mit eigenem Verweis im Klassenordner 3770",
       {{"klasse", klasse3770}, {"klasse/abgabe", {kSchuelerin, kKlasse, 0700}}},
       {{abgabe, notizen, kSchuelerin, kKlasse}},
       abgabe,
       Ausgang::Gefolgt},
      {"Ordner von root mit Verweis von root im Ordner für alle mit Sticky-Bit",
       {{"klasse", {0, kKlasse, 01777}}, {"klasse/abgabe", {0, kKlasse, 0755}}},
       {{abgabe, notizen, 0, 0}},
       abgabe,
       Ausgang::Gefolgt},
      {"eigene Ordner im eigenen Heimordner 0755",
       {{"heim", heim}, {"heim/briefe", heim}},
       {{std::string("heim/briefe/") + kWahldatei, notizen, kSchuelerin, kLenasGruppe}},
       std::string("heim/briefe/") + kWahldatei,
       Ausgang::Gefolgt},
      // The second link's absolute target starts the way at / again, and it counts.
      {"Kette zweier Verweise mit absoluten Zielen",
       {{"heim", heim}, {"heim/briefe", heim}},
       {{"heim/a", "/heim/briefe/b", kSchuelerin, kLenasGruppe},
        {"heim/briefe/b", notizen, kSchuelerin, kLenasGruppe}},
       "heim/a",
       Ausgang::Gefolgt},
      // `..` leads back to the folder the way came from, which is trusted, whatever lay between.
      {"zurück aus dem Ordner des Mitschülers zum eigenen Verweis",
       {{"heim", heim}, {"heim/klasse", klasse3770}, {"heim/klasse/abgabe", seiner}},
       {{"heim/wahl", notizen, kSchuelerin, kLenasGruppe}},
       "heim/klasse/abgabe/../../wahl",
       Ausgang::Gefolgt},
      // Above the working folder `..` leads to the folder it hangs in, which counts.
      {"vom Klassenordner aus mit .. in den eigenen Heimordner",
       {{"heim", heim}, {"heim/klasse", klasse3770}},
       {{"heim/wahl", notizen, kSchuelerin, kLenasGruppe}},
       "../wahl",
       Ausgang::Gefolgt,
       "heim/klasse"},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad("weg" + std::to_string(++nummer));
    const fs::path lena = ordner / "lena";
    fs::create_directories(lena);
    ASSERT_EQ(::chown(lena.c_str(), kSchuelerin, kLenasGruppe), 0);
    ASSERT_EQ(::chmod(lena.c_str(), 0700), 0);
    Ablegen(lena / "notizen.txt", "Notizen", 0600);
    ASSERT_EQ(::chown((lena / "notizen.txt").c_str(), kSchuelerin, kLenasGruppe), 0);
    for (const Wegordner& o : f.Ordner) {
      fs::create_directory(ordner / o.Name);
      ASSERT_EQ(::chown((ordner / o.Name).c_str(), o.Rechte.Eigentuemer, o.Rechte.Gruppe), 0);
      ASSERT_EQ(::chmod((ordner / o.Name).c_str(), o.Rechte.Modus), 0);
    }
    for (const Verweis& v : f.Verweise)
      VerweisAnlegen(ordner, v);
    std::vector<std::string> erwartet = Baum(ordner);
    if (f.Erwartet == Ausgang::Geschrieben) {
      erwartet.push_back(f.Speichern);
      std::sort(erwartet.begin(), erwartet.end());
    }

    const bool gespeichert =
        testhilfe::AlsBenutzer(kSchuelerin, kLenasGruppe, {kKlasse, kLenasGruppe}, [&] {
          if (f.Von.empty())
            return Dateien::SchreibenDateiAtomar(ordner / f.Speichern, "neu").Gelungen();
          return ::chdir((ordner / f.Von).c_str()) == 0 &&
                 Dateien::SchreibenDateiAtomar(f.Speichern, "neu").Gelungen();
        });

    EXPECT_EQ(gespeichert, f.Erwartet != Ausgang::Verweigert);
    EXPECT_EQ(Dateien::LesenDatei(lena / "notizen.txt"),
              f.Erwartet == Ausgang::Gefolgt ? "neu" : "Notizen");
    EXPECT_EQ(StandVon(lena / "notizen.txt"), (Stand{kSchuelerin, kLenasGruppe, 0600}));
    EXPECT_EQ(Baum(ordner), erwartet);
    if (f.Erwartet == Ausgang::Geschrieben) {
      EXPECT_EQ(Dateien::LesenDatei(ordner / f.Speichern), "neu");
    }
  }
}

// Whoever may write a folder without the sticky bit can swap the temporary name for a link or a
// file of their own after it was asked and before the rename: that, not the new version, then
// takes the working file's name. The save is a failed one, and the next save refuses the
// classmate's link instead of following it, so what it leads to keeps its bytes.
TEST_F(GeteilterOrdner, NameDerVorDemUmbenennenVertauschtWirdGiltNichtAlsGespeichert) {
  struct Fall {
    const char* Was;
    std::function<void(const fs::path& name, const fs::path& notizen)> Unterschieben;
    fs::file_type Danach;
  };
  const Fall faelle[] = {
      {"Verweis auf die Notizen",
       [](const fs::path& name, const fs::path& notizen) {
         fs::create_symlink(notizen, name);
         ASSERT_EQ(::lchown(name.c_str(), kMitschueler, kMitschueler), 0);
       },
       fs::file_type::symlink},
      {"Datei des Mitschülers",
       [](const fs::path& name, const fs::path&) {
         Ablegen(name, "untergeschoben", 0666);
         ASSERT_EQ(::chown(name.c_str(), kMitschueler, kMitschueler), 0);
       },
       fs::file_type::regular},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path klasse = Pfad(std::to_string(++nummer));
    fs::create_directories(klasse);
    ASSERT_EQ(::chmod(klasse.c_str(), 0777), 0);
    const fs::path ziel = klasse / "ZIRUZurad.tvl";
    const fs::path notizen = Pfad("notizen.txt");
    Ablegen(ziel, "alt", 0644);
    Ablegen(notizen, "Notizen", 0600);

    Dateien::Ersatzdatei neu(ziel);
    ASSERT_TRUE(neu.Bereit());
    std::fputs("neu", neu.Strom());
    const fs::path name = neu.Pfad();
    const bool eingesetzt = testhilfe::VorDemAufruf(
        {SYS_rename, SYS_renameat, SYS_renameat2}, [&] { return neu.Einsetzen().Gelungen(); },
        [&] {
          fs::rename(name, klasse / "beiseite");
          f.Unterschieben(name, notizen);
        });

    EXPECT_FALSE(eingesetzt);
    EXPECT_EQ(fs::symlink_status(ziel).type(), f.Danach);
    EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
    // A file of the classmate's is replaced by the next save; the classmate's link is not.
    EXPECT_EQ(Dateien::SchreibenDateiAtomar(ziel, "wieder neu").Gelungen(),
              f.Danach == fs::file_type::regular);
    EXPECT_EQ(fs::symlink_status(ziel).type(), f.Danach);
    EXPECT_EQ(Dateien::LesenDatei(notizen), "Notizen");
    EXPECT_EQ(StandVon(notizen).Modus, 0600u);
  }
}

}  // namespace
}  // namespace ziru
