// Tests of a group that is its owner's alone: where every user has a group of her own and umask 002
// lets it write everything she makes, her folders and files stay closed and her own links in them
// are followed, while a group that anyone else may stand behind opens them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Klassenkonten.h"
#include "dateien/Lesen.h"
#include "dateien/Systemaufrufe.h"
#include "dateien/Weg.h"
#include "dateien/Zugriffslisten.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using testhilfe::Ablegen;
using testhilfe::Baum;
using testhilfe::kAndere;
using testhilfe::kBenutzer;
using testhilfe::kEigentuemer;
using testhilfe::kGruppe;
using testhilfe::kMaske;
using testhilfe::Konto;
using testhilfe::kVorgabe;
using testhilfe::kZugriff;
using testhilfe::ListeVon;
using testhilfe::Stand;
using testhilfe::StandVon;
using testhilfe::Zugriffsliste;

constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";

// Gives the entry the ACL of the kind `art` (access or default), where there is one.
void ListeSetzen(const fs::path& pfad, const char* art, const std::optional<std::string>& liste) {
  if (liste) {
    ASSERT_EQ(::setxattr(pfad.c_str(), art, liste->data(), liste->size(), 0), 0) << pfad;
  }
}

class EigeneGruppe : public testhilfe::MitKlassenkonten {
 protected:
  // An ACL that lets Tim, the classmate, write besides the owner and her group.
  std::string FuerTim() const {
    return Zugriffsliste({{kEigentuemer, 7},
                          {kBenutzer, 7, zKonten->Tim.Benutzer},
                          {kGruppe, 7},
                          {kMaske, 7},
                          {kAndere, 5}});
  }
};

// Her own folder that her group may write (0775, as umask 002 makes it), in folders of root's that
// only root may write, with her group-writable notes and her own link to them under her choice
// file's name: the save follows the link where the folder's group is hers alone, and the new
// version keeps the notes' mode and group. Where anyone else may stand behind the group (a member
// it lists, a user whose primary group it is, an access ACL whose mask the group bits are, a group
// that is not hers or not named after her) the folder is open and her link stays unfollowed: the
// save fails and the notes keep their bytes. A default ACL alone grants nothing on the folder.
TEST_F(EigeneGruppe, EigenerVerweisWirdNurImOrdnerIhrerEigenenGruppeGefolgt) {
  const testhilfe::Klassenkonten& k = *zKonten;
  struct Fall {
    const char* Was;
    // The folder's owner, who saves.
    const Konto* Besitzerin;
    bool Gefolgt;
    // The folder's and the notes' group; the owner's primary group where none is given.
    std::optional<gid_t> Gruppe = {};
    mode_t Modus = 0775;
    std::optional<std::string> Zugriff = {};
    std::optional<std::string> Vorgabe = {};
  };
  const Fall faelle[] = {
      {"ihre eigene Gruppe", &k.Lena, true},
      {"ihre eigene Gruppe, die sie selbst als Mitglied nennt", &k.Ida, true},
      {"nur eine Vorgabe-ACL mit einem Eintrag für den Mitschüler",
       &k.Lena,
       true,
       {},
       0775,
       {},
       FuerTim()},
      {"eine Zugriffs-ACL mit einem Eintrag für den Mitschüler",
       &k.Lena,
       false,
       {},
       0775,
       FuerTim()},
      {"ihre Gruppe nennt ein weiteres Mitglied", &k.Mia, false},
      {"ihre Gruppe ist die Hauptgruppe eines anderen Benutzers", &k.Pia, false},
      {"die Gruppe ihres Namens ist nicht ihre Hauptgruppe", &k.Kai, false, k.KaisNamensgruppe},
      {"ihre Hauptgruppe trägt einen anderen Namen", &k.Olaf, false},
      {"die Klassengruppe", &k.Lena, false, k.Klasse},
      {"ihre eigene Gruppe, aber alle dürfen schreiben", &k.Lena, false, {}, 0777},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const Konto& sie = *f.Besitzerin;
    const gid_t gruppe = f.Gruppe.value_or(sie.Gruppe);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    const fs::path heim = ordner / "heim";
    fs::create_directories(heim);
    Ablegen(heim / "notizen.txt", "Notizen", 0664);
    ASSERT_EQ(::chown((heim / "notizen.txt").c_str(), sie.Benutzer, gruppe), 0);
    fs::create_symlink("notizen.txt", heim / kWahldatei);
    ASSERT_EQ(::lchown((heim / kWahldatei).c_str(), sie.Benutzer, gruppe), 0);
    ASSERT_EQ(::chown(heim.c_str(), sie.Benutzer, gruppe), 0);
    ASSERT_EQ(::chmod(heim.c_str(), f.Modus), 0);
    ListeSetzen(heim, kZugriff, f.Zugriff);
    ListeSetzen(heim, kVorgabe, f.Vorgabe);
    const std::vector<std::string> vorher = Baum(ordner);

    const bool gespeichert = testhilfe::AlsBenutzer(sie.Benutzer, sie.Gruppe, {sie.Gruppe}, [&] {
      return Dateien::SchreibenDateiAtomar(heim / kWahldatei, "neu").Gelungen();
    });

    EXPECT_EQ(gespeichert, f.Gefolgt);
    EXPECT_EQ(Dateien::LesenDatei(heim / "notizen.txt"), f.Gefolgt ? "neu" : "Notizen");
    EXPECT_EQ(StandVon(heim / "notizen.txt"), (Stand{sie.Benutzer, gruppe, 0664}));
    EXPECT_EQ(ListeVon(heim / "notizen.txt", kZugriff), std::nullopt);
    EXPECT_EQ(Baum(ordner), vorher);
  }
}

// The same reading of a file held open, as the configuration file is judged: her 0664 file of her
// own group is closed; others' write bit, an access ACL, a group not hers alone, an owner or an
// ACL that cannot be looked up open it.
TEST_F(EigeneGruppe, DateiIhrerEigenenGruppeIstGeschlossen) {
  const testhilfe::Klassenkonten& k = *zKonten;
  // An id that no user and no group has.
  const uid_t unbekannt = testhilfe::FreieKennungen(1);
  struct Fall {
    const char* Was;
    uid_t Besitzer;
    gid_t Gruppe;
    mode_t Modus;
    bool Geschlossen;
    std::optional<std::string> Zugriff = {};
    // The system refuses to read the file's ACL.
    bool ListeVerweigert = false;
  };
  const std::string fuerTim = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 6, k.Tim.Benutzer}, {kGruppe, 6}, {kMaske, 6}, {kAndere, 4}});
  const Fall faelle[] = {
      {"0664 ihrer eigenen Gruppe", k.Lena.Benutzer, k.Lena.Gruppe, 0664, true},
      {"0666 ihrer eigenen Gruppe", k.Lena.Benutzer, k.Lena.Gruppe, 0666, false},
      {"0664 mit einer Zugriffs-ACL für den Mitschüler", k.Lena.Benutzer, k.Lena.Gruppe, 0664,
       false, fuerTim},
      {"0664 der Klassengruppe", k.Lena.Benutzer, k.Klasse, 0664, false},
      {"0664 eines Benutzers, den das System nicht kennt", unbekannt, unbekannt, 0664, false},
      {"0664 ihrer eigenen Gruppe, deren ACL nicht gelesen werden kann",
       k.Lena.Benutzer,
       k.Lena.Gruppe,
       0664,
       false,
       {},
       true},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path datei = Pfad("datei" + std::to_string(++nummer));
    Ablegen(datei, "Inhalt", 0600);
    ListeSetzen(datei, kZugriff, f.Zugriff);
    ASSERT_EQ(::chown(datei.c_str(), f.Besitzer, f.Gruppe), 0);
    ASSERT_EQ(::chmod(datei.c_str(), f.Modus), 0);
    const Dateien::Deskriptor fd(::open(datei.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat stand {};
    ASSERT_EQ(::fstat(*fd, &stand), 0);

    const auto urteil = [&] { return Dateien::Geschlossen(stand, *fd); };
    const bool geschlossen = f.ListeVerweigert
                                 ? testhilfe::MitVerweigertenAufrufen(
                                       {SYS_fgetxattr, SYS_getxattr, SYS_lgetxattr}, EIO, urteil)
                                 : urteil();

    EXPECT_EQ(geschlossen, f.Geschlossen);
  }
}

}  // namespace
}  // namespace ziru
