// Tests of a relative name's way: the working folder is judged as it hangs now, folder by folder
// from /, so that a folder a classmate moved in under its name gains him nothing, and a relative
// name gets the verdict of the working folder's physical absolute name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Klassenkonten.h"
#include "dateien/KleinePlatte.h"
#include "dateien/Lesen.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using testhilfe::Ablegen;
using testhilfe::Baum;
using testhilfe::Konto;
using testhilfe::Stand;
using testhilfe::StandVon;

constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";

// A folder under a case's folder, or a symbolic link where `Ziel` is given (a target starting with
// "/" is taken from the case's folder).
struct Stufe {
  std::string Name;
  uid_t Besitzer;
  gid_t Gruppe;
  mode_t Modus;
  std::string Ziel = {};
};

class Arbeitsordner : public testhilfe::MitKlassenkonten {
 protected:
  // A case's folder of root's, holding Lena's notes in her own closed folder and the steps.
  fs::path Anlegen(const std::string& name, const std::vector<Stufe>& stufen) {
    const fs::path ordner = Pfad(name);
    const Konto& lena = zKonten->Lena;
    fs::create_directories(ordner / "lena");
    Ablegen(ordner / "lena" / "notizen.txt", "Notizen", 0600);
    EXPECT_EQ(::chown((ordner / "lena" / "notizen.txt").c_str(), lena.Benutzer, lena.Gruppe), 0);
    EXPECT_EQ(::chown((ordner / "lena").c_str(), lena.Benutzer, lena.Gruppe), 0);
    EXPECT_EQ(::chmod((ordner / "lena").c_str(), 0700), 0);
    for (const Stufe& s : stufen) {
      const fs::path pfad = ordner / s.Name;
      if (s.Ziel.empty()) {
        fs::create_directory(pfad);
        EXPECT_EQ(::chown(pfad.c_str(), s.Besitzer, s.Gruppe), 0);
        EXPECT_EQ(::chmod(pfad.c_str(), s.Modus), 0);
      } else {
        fs::create_symlink(s.Ziel.starts_with("/") ? ordner / s.Ziel.substr(1) : fs::path(s.Ziel),
                           pfad);
        EXPECT_EQ(::lchown(pfad.c_str(), s.Besitzer, s.Gruppe), 0);
      }
    }
    return ordner;
  }

  // Saves as Lena from the working folder `von`, which root enters for her before it becomes
  // her: she may have entered it while she still could search every folder above it.
  bool AlsLenaSpeichern(const fs::path& von, const fs::path& name) const {
    const Konto& lena = zKonten->Lena;
    return testhilfe::AlsBenutzer(0, 0, {}, [&] {
      return ::chdir(von.c_str()) == 0 &&
             testhilfe::BenutzerWerden(lena.Benutzer, lena.Gruppe,
                                       {lena.Gruppe, zKonten->Klasse}) &&
             Dateien::SchreibenDateiAtomar(name, "neu").Gelungen();
    });
  }
};

// Lena's working folder in a group-work folder of the teacher's that the class may write (2770, no
// sticky bit): Tim, her classmate, moves it away and puts a folder of his own in under its name,
// holding his link to her notes under her choice file's name. Saved by its name relative to that
// folder, as by the folder's physical absolute name, her choice is refused: his folder does not
// count, and no link in it is followed. Her notes keep their bytes and the link stays.
TEST_F(Arbeitsordner, ArbeitsordnerDenDerMitschuelerUnterIhrenNamenLegteZaehltNicht) {
  const testhilfe::Klassenkonten& k = *zKonten;
  const fs::path ordner =
      Anlegen("tausch", {{"gruppe", k.Lehrerin.Benutzer, k.Klasse, 02770},
                         {"gruppe/arbeit", k.Lena.Benutzer, k.Lena.Gruppe, 0755}});
  const fs::path gruppe = ordner / "gruppe";
  ASSERT_TRUE(testhilfe::AlsBenutzer(k.Tim.Benutzer, k.Tim.Gruppe, {k.Tim.Gruppe, k.Klasse}, [&] {
    std::error_code fehler;
    fs::rename(gruppe / "arbeit", gruppe / "beiseite", fehler);
    if (fehler || ::mkdir((gruppe / "arbeit").c_str(), 0755) != 0 ||
        ::chmod((gruppe / "arbeit").c_str(), 0755) != 0)
      return false;
    fs::create_symlink(ordner / "lena" / "notizen.txt", gruppe / "arbeit" / kWahldatei, fehler);
    return !fehler;
  }));
  const std::vector<std::string> vorher = Baum(ordner);

  const auto speichern = [&](const fs::path& name) {
    return testhilfe::AlsBenutzer(k.Lena.Benutzer, k.Lena.Gruppe, {k.Lena.Gruppe, k.Klasse}, [&] {
      return ::chdir((gruppe / "arbeit").c_str()) == 0 &&
             Dateien::SchreibenDateiAtomar(name, "neu").Gelungen();
    });
  };
  EXPECT_FALSE(speichern(kWahldatei));
  EXPECT_FALSE(speichern(fs::canonical(gruppe / "arbeit") / kWahldatei));

  EXPECT_EQ(Dateien::LesenDatei(ordner / "lena" / "notizen.txt"), "Notizen");
  EXPECT_EQ(StandVon(ordner / "lena" / "notizen.txt"),
            (Stand{k.Lena.Benutzer, k.Lena.Gruppe, 0600}));
  EXPECT_EQ(Baum(ordner), vorher);
  EXPECT_EQ(StandVon(gruppe / "arbeit" / kWahldatei).Eigentuemer, k.Tim.Benutzer);
}

// Whether Lena's own link is followed from her working folder is decided by the folders between /
// and the working folder as they hang, and a relative name gets the verdict of the physical
// absolute name: in a group-work folder that the class may write, or one all may write, her working
// folder does not count, though nobody swapped anything; in her own closed folders (0755, or 0775
// of her own group) under folders of root's, or closed in a sticky class folder, it does. `..`
// above the working folder leads to the folder it hangs in, with that folder's own verdict. A
// working folder she may no longer reach from / (a folder above it she may not search) does not
// count.
TEST_F(Arbeitsordner, RelativerNameHatDasUrteilDesPhysischenAbsolutenNamens) {
  const testhilfe::Klassenkonten& k = *zKonten;
  const Konto& lena = k.Lena;
  const Stufe gruppe{"gruppe", k.Lehrerin.Benutzer, k.Klasse, 02770};
  const std::string notizen = "/lena/notizen.txt";
  struct Fall {
    const char* Was;
    std::vector<Stufe> Stufen;
    // The working folder under the case's folder, and the name relative to it.
    std::string Von;
    std::string Name;
    bool Gefolgt;
  };
  const Fall faelle[] = {
      {"eigener Arbeitsordner im Gruppenarbeitsordner 2770",
       {gruppe,
        {"gruppe/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("gruppe/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "gruppe/arbeit",
       kWahldatei,
       false},
      {"eigener Arbeitsordner in einem Ordner für alle ohne Sticky-Bit",
       {{"offen", k.Lehrerin.Benutzer, k.Klasse, 0777},
        {"offen/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("offen/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "offen/arbeit",
       kWahldatei,
       false},
      // The sticky bit keeps the class from renaming her closed folder; none could have moved it
      // in.
      {"eigener geschlossener Arbeitsordner im Klassenordner 3770",
       {{"klasse", k.Lehrerin.Benutzer, k.Klasse, 03770},
        {"klasse/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("klasse/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "klasse/arbeit",
       kWahldatei,
       true},
      {"eigene geschlossene Ordner unter Ordnern von root",
       {{"heim", lena.Benutzer, lena.Gruppe, 0755},
        {"heim/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("heim/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "heim/arbeit",
       kWahldatei,
       true},
      {"eigene Ordner 0775 ihrer eigenen Gruppe unter Ordnern von root",
       {{"heim", lena.Benutzer, lena.Gruppe, 0775},
        {"heim/arbeit", lena.Benutzer, lena.Gruppe, 0775},
        {std::string("heim/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "heim/arbeit",
       kWahldatei,
       true},
      {".. aus dem Klassenordner in den eigenen Heimordner",
       {{"heim", lena.Benutzer, lena.Gruppe, 0755},
        {"heim/klasse", k.Lehrerin.Benutzer, k.Klasse, 03770},
        {"heim/wahl", lena.Benutzer, lena.Gruppe, 0, notizen}},
       "heim/klasse",
       "../wahl",
       true},
      // The classmate may have moved her folder into his, as into any folder he may write.
      {"eigener Arbeitsordner in einem Ordner des Mitschülers im Gruppenarbeitsordner 2770",
       {gruppe,
        {"gruppe/seiner", k.Tim.Benutzer, k.Tim.Gruppe, 0755},
        {"gruppe/seiner/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("gruppe/seiner/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0,
         notizen}},
       "gruppe/seiner/arbeit",
       kWahldatei,
       false},
      // His folder is closed and the link his own, but the group-work folder it hangs in lets
      // anyone of the class have put it there.
      {".. in einen Ordner des Mitschülers im Gruppenarbeitsordner 2770",
       {gruppe,
        {"gruppe/seiner", k.Tim.Benutzer, k.Tim.Gruppe, 0755},
        {"gruppe/seiner/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {"gruppe/seiner/wahl", k.Tim.Benutzer, k.Tim.Gruppe, 0, notizen}},
       "gruppe/seiner/arbeit",
       "../wahl",
       false},
      {"Arbeitsordner in einem Ordner, den sie nicht durchsuchen darf",
       {{"geheim", k.Lehrerin.Benutzer, k.Klasse, 0700},
        {"geheim/arbeit", lena.Benutzer, lena.Gruppe, 0755},
        {std::string("geheim/arbeit/") + kWahldatei, lena.Benutzer, lena.Gruppe, 0, notizen}},
       "geheim/arbeit",
       kWahldatei,
       false},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    ++nummer;
    for (const bool relativ : {true, false}) {
      SCOPED_TRACE(std::string(f.Was) + (relativ ? ", relativer Name" : ", absoluter Name"));
      const fs::path ordner = Anlegen(std::to_string(nummer) + (relativ ? "r" : "a"), f.Stufen);
      const std::vector<std::string> vorher = Baum(ordner);
      const fs::path von = ordner / f.Von;

      const bool gespeichert = AlsLenaSpeichern(
          von, relativ ? fs::path(f.Name) : (fs::canonical(von) / f.Name).lexically_normal());

      EXPECT_EQ(gespeichert, f.Gefolgt);
      EXPECT_EQ(Dateien::LesenDatei(ordner / "lena" / "notizen.txt"),
                f.Gefolgt ? "neu" : "Notizen");
      EXPECT_EQ(StandVon(ordner / "lena" / "notizen.txt"),
                (Stand{lena.Benutzer, lena.Gruppe, 0600}));
      EXPECT_EQ(Baum(ordner), vorher);
    }
  }
}

// A working folder outside the process's / (the program started in it, then shut into another
// folder by chroot) hangs on no way from /: it does not count, though every folder above it is
// closed, and neither her own link in it nor one in the folder above it, reached through `..`, is
// followed. Without the chroot the same links are followed. The links' targets are relative, so
// that the notes outside the new / are within their reach.
TEST_F(Arbeitsordner, ArbeitsordnerAusserhalbDerWurzelZaehltNicht) {
  const Konto& lena = zKonten->Lena;
  int nummer = 0;
  for (const bool eingesperrt : {false, true}) {
    for (const char* name : {"wahl", "../wahl"}) {
      SCOPED_TRACE(std::string(name) + (eingesperrt ? ", mit chroot" : ", ohne chroot"));
      const fs::path ordner =
          Anlegen("wurzel" + std::to_string(++nummer),
                  {{"heim", lena.Benutzer, lena.Gruppe, 0755},
                   {"heim/arbeit", lena.Benutzer, lena.Gruppe, 0755},
                   {"heim/arbeit/wahl", lena.Benutzer, lena.Gruppe, 0, "../../lena/notizen.txt"},
                   {"heim/wahl", lena.Benutzer, lena.Gruppe, 0, "../lena/notizen.txt"},
                   {"kaefig", 0, 0, 0755}});
      const std::vector<std::string> vorher = Baum(ordner);

      const bool gespeichert = testhilfe::AlsBenutzer(0, 0, {}, [&] {
        return ::chdir((ordner / "heim" / "arbeit").c_str()) == 0 &&
               (!eingesperrt || ::chroot((ordner / "kaefig").c_str()) == 0) &&
               testhilfe::BenutzerWerden(lena.Benutzer, lena.Gruppe, {lena.Gruppe}) &&
               Dateien::SchreibenDateiAtomar(name, "neu").Gelungen();
      });

      EXPECT_EQ(gespeichert, !eingesperrt);
      EXPECT_EQ(Dateien::LesenDatei(ordner / "lena" / "notizen.txt"),
                eingesperrt ? "Notizen" : "neu");
      EXPECT_EQ(Baum(ordner), vorher);
    }
  }
}

// Two looks saw the very same folder only where its device and its node agree: file systems
// number their nodes each on their own, and the roots of two tmpfs are both node 1. Lena's working
// folder is the root of a small disk mounted in another one's root, both closed; walking up from it
// meets the outer root, which is another folder under the same node. Her configuration there loads,
// and her save through her own link in it is written where the link leads.
TEST_F(Arbeitsordner, ArbeitsordnerAufEinerPlatteInEinerPlatteZaehlt) {
  const Konto& lena = zKonten->Lena;
  const fs::path ordner = Anlegen("platten", {});
  const fs::path aussen = ordner / "aussen";
  const fs::path innen = aussen / "innen";

  // What she read, its bytes, whether her save went through, and what her file then holds.
  const std::optional<std::string> bericht =
      testhilfe::BerichtImKind([&]() -> std::optional<std::string> {
        if (!testhilfe::EigeneEinhaengungen()) return std::nullopt;
        const testhilfe::KleinePlatte aussenPlatte(aussen, 1 << 20);
        const testhilfe::KleinePlatte innenPlatte(innen, 1 << 20);
        struct stat a {};
        struct stat i {};
        if (!aussenPlatte.Bereit() || !innenPlatte.Bereit() || ::stat(aussen.c_str(), &a) != 0 ||
            ::stat(innen.c_str(), &i) != 0 || a.st_ino != i.st_ino || a.st_dev == i.st_dev)
          return std::nullopt;
        Ablegen(innen / "ZIRUZurad.tvl", "Laufbahn", 0644);
        fs::create_symlink("ZIRUZurad.tvl", innen / "wahl");
        if (::lchown(innen.c_str(), lena.Benutzer, lena.Gruppe) != 0 ||
            ::lchown((innen / "ZIRUZurad.tvl").c_str(), lena.Benutzer, lena.Gruppe) != 0 ||
            ::lchown((innen / "wahl").c_str(), lena.Benutzer, lena.Gruppe) != 0 ||
            ::chdir(innen.c_str()) != 0 ||
            !testhilfe::BenutzerWerden(lena.Benutzer, lena.Gruppe, {lena.Gruppe}))
          return std::nullopt;
        const Dateien::VertrautGelesen gelesen = Dateien::LesenVertraut("ZIRUZurad.tvl");
        const bool gespeichert = Dateien::SchreibenDateiAtomar("wahl", "neu").Gelungen();
        return std::to_string(static_cast<int>(gelesen.Befund)) + " " + gelesen.Bytes + " " +
               (gespeichert ? "gespeichert " : "nicht gespeichert ") +
               Dateien::LesenDatei(innen / "ZIRUZurad.tvl").value_or("fehlt") +
               (fs::is_symlink(innen / "wahl") ? " wahl ist ein Verweis" : "");
      });
  if (!bericht) GTEST_SKIP() << "der Rechner hängt keine tmpfs mit gleichem Wurzelknoten ein";
  EXPECT_EQ(*bericht, std::to_string(static_cast<int>(Dateien::Lesebefund::Gelesen)) +
                          " Laufbahn gespeichert neu wahl ist ein Verweis");
}

}  // namespace
}  // namespace ziru
