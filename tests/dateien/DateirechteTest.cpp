// Tests of what a replaced file keeps (owner, group, mode, ACL) and of a file in the making whose
// name or target changes under it before it is put in place.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"
#include "dateien/Zugriffslisten.h"
#include "platform/versand/Testordner.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

using testhilfe::Ablegen;
using testhilfe::AlsNiemandSchreiben;
using testhilfe::Eintrag;
using testhilfe::kAndere;
using testhilfe::kBenutzer;
using testhilfe::kEigentuemer;
using testhilfe::kGruppe;
using testhilfe::kLehrer;
using testhilfe::kMaske;
using testhilfe::kNiemand;
using testhilfe::kNiemandsGruppe;
using testhilfe::kVorgabe;
using testhilfe::kZugriff;
using testhilfe::ListeVon;
using testhilfe::Stand;
using testhilfe::StandVon;
using testhilfe::Zugriffsliste;

// A classmate of the pupil who saves as `nobody`, the teacher who owns a class folder and the
// class's group, which the pupil and the classmate belong to.
constexpr uid_t kMitschueler = 4243;
constexpr uid_t kLehrerin = 4244;
constexpr gid_t kKlasse = 4245;

// The ACL of a classmate's file with an entry of his own besides the pupil's (`nobody`'s): once the
// file has another owner, that entry still lets him write it. `andere` is what all others may.
std::string FuerDenMitschueler(std::uint16_t andere) {
  return Zugriffsliste({{kEigentuemer, 6},
                        {kBenutzer, 6, kMitschueler},
                        {kBenutzer, 6, kNiemand},
                        {kGruppe, 4},
                        {kMaske, 6},
                        {kAndere, andere}});
}

class Dateirechte : public ::testing::Test {
 protected:
  fs::path Pfad(const std::string& name) const { return zOrdner.Pfad() / name; }
  // The folder's names: a temporary file left behind, or a name taken away, shows here.
  std::vector<std::string> Namen() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(zOrdner.Pfad()))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  static void NurRoot() {
    if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  }

  test::Testordner zOrdner;
};

// While its bytes are written the new version is its owner's alone, however open the file is that
// it replaces; the old file's mode comes back only with the rename. A file with nothing to replace
// gets what a new file gets.
TEST_F(Dateirechte, NeueFassungNurFuerDenEigentuemerBisSieGanzIst) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  Ablegen(ziel, "alt", 0664);
  {
    Dateien::Ersatzdatei neu(ziel);
    ASSERT_TRUE(neu.Bereit());
    EXPECT_EQ(StandVon(neu.Pfad()).Modus, 0600u);
    std::fputs("neu", neu.Strom());
    EXPECT_EQ(StandVon(neu.Pfad()).Modus, 0600u);
    ASSERT_TRUE(neu.Einsetzen());
  }
  EXPECT_EQ(StandVon(ziel).Modus, 0664u);
  EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");

  const mode_t vorher = ::umask(027);
  const bool geschrieben = Dateien::SchreibenDateiAtomar(Pfad("neu.tvw"), "neu").Gelungen();
  ::umask(vorher);
  ASSERT_TRUE(geschrieben);
  EXPECT_EQ(StandVon(Pfad("neu.tvw")).Modus, 0640u);
}

// Without /proc (a chroot, some containers) the umask cannot be read: a new file is then its
// owner's alone, whatever the umask, never readable by all on a guess.
TEST_F(Dateirechte, OhneProcGehoertEineNeueDateiDemEigentuemerAllein) {
  NurRoot();
  for (const mode_t maske : {mode_t{077}, mode_t{022}}) {
    SCOPED_TRACE(maske);
    fs::remove(Pfad("neu.tvw"));
    const pid_t kind = ::fork();
    if (kind == 0) {
      ::umask(maske);
      const bool geschrieben = ::chroot(zOrdner.Pfad().c_str()) == 0 && ::chdir("/") == 0 &&
                               !fs::exists("/proc/self/status") &&
                               Dateien::SchreibenDateiAtomar("neu.tvw", "neu");
      ::_exit(geschrieben ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(StandVon(Pfad("neu.tvw")).Modus, 0600u);
    EXPECT_EQ(Dateien::LesenDatei(Pfad("neu.tvw")), "neu");
  }
}

// Root saving a pupil's working file leaves it the pupil's, so the pupil can save it again; a
// set-group-ID bit survives the change of owner.
TEST_F(Dateirechte, RootBehaeltEigentuemerGruppeUndModus) {
  NurRoot();
  struct Fall {
    const char* Was;
    Stand Alt;
  };
  const Fall faelle[] = {
      {"Arbeitsdatei eines Schülers", {kNiemand, kNiemandsGruppe, 0640}},
      {"nur für den Eigentümer", {kNiemand, kNiemandsGruppe, 0600}},
      {"Gruppe der Lehrer mit Set-Group-ID", {kNiemand, kLehrer, 02664}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ziel = Pfad("ZIRUZurad.tvl");
    Ablegen(ziel, "alt", f.Alt.Modus);
    ASSERT_EQ(::chown(ziel.c_str(), f.Alt.Eigentuemer, f.Alt.Gruppe), 0);
    ASSERT_EQ(::chmod(ziel.c_str(), f.Alt.Modus), 0);
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "neu"));
    EXPECT_EQ(StandVon(ziel), f.Alt);
    EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
    EXPECT_EQ(Namen(), std::vector<std::string>{"ZIRUZurad.tvl"});
  }
}

// A writer other than root keeps its own file's mode, whatever the umask, and its group where it
// belongs to it, in a folder that no one else may write. Another user's file under the name
// passes on nothing that user granted: the new version is the writer's own and made as a new file
// would be, 0666 less the umask or what the folder's default ACL gives, with the group a new file
// gets, no ACL of the old file's and no set-ID bits. Otherwise a classmate who put a file of his
// under the pupil's name could rewrite what she handed in. In a folder others may write, sticky or
// not, the writer's own file may have been moved there by a classmate too (her group-work file
// with an ACL entry for him, or her 0666 file): it passes on no more than a new file would get,
// its mode narrowed to 0666 less the umask, no ACL entry, no set-ID bit, a new file's group, or
// the folder's default ACL.
TEST_F(Dateirechte, NurDieEigeneDateiGibtIhreRechteWeiter) {
  NurRoot();
  const std::string vorgabe = Zugriffsliste(
      {{kEigentuemer, 7}, {kBenutzer, 7, kNiemand}, {kGruppe, 5}, {kMaske, 7}, {kAndere, 5}});
  const std::string geerbt = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 7, kNiemand}, {kGruppe, 5}, {kMaske, 6}, {kAndere, 4}});
  // The pupil's own group-work file: an ACL entry lets her classmate write it.
  const std::string gruppenarbeit = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 6, kMitschueler}, {kGruppe, 4}, {kMaske, 6}, {kAndere, 4}});
  // A file its owner may write but not read: its ACL is read through the descriptor's own name.
  const std::string nurSchreiben = Zugriffsliste(
      {{kEigentuemer, 2}, {kBenutzer, 6, kMitschueler}, {kGruppe, 0}, {kMaske, 6}, {kAndere, 0}});
  struct Fall {
    const char* Was;
    Stand Ordner;
    // The folder's default ACL.
    std::optional<std::string> Vorgabe;
    Stand Alt;
    std::optional<std::string> AltListe;
    // nobody's groups besides its own, and its umask.
    std::vector<gid_t> Gruppen;
    mode_t Maske;
    Stand Neu;
    std::optional<std::string> NeuListe;
  };
  const Stand fuerAlle{0, kKlasse, 0777};
  const Stand klasse3770{kLehrerin, kKlasse, 03770};
  // The writer's own folder, which no one else may write, with the teachers' group.
  const Stand eigener{kNiemand, kLehrer, 0755};
  const Stand derMitschueler{kMitschueler, kMitschueler, 0666};
  const Fall faelle[] = {
      {"eigene Datei im eigenen Ordner",
       eigener,
       {},
       {kNiemand, kLehrer, 0664},
       {},
       {kLehrer},
       077,
       {kNiemand, kLehrer, 0664},
       {}},
      {"eigene Datei mit Set-User-ID und Set-Group-ID im eigenen Ordner",
       eigener,
       {},
       {kNiemand, kLehrer, 06764},
       {},
       {kLehrer},
       022,
       {kNiemand, kLehrer, 06764},
       {}},
      {"eigene Datei mit Zugriffsliste für den Mitschüler im eigenen Ordner",
       eigener,
       {},
       {kNiemand, kNiemandsGruppe, 0664},
       gruppenarbeit,
       {},
       077,
       {kNiemand, kNiemandsGruppe, 0664},
       gruppenarbeit},
      {"eigene Datei, die sie schreiben, aber nicht lesen darf, mit Zugriffsliste",
       eigener,
       {},
       {kNiemand, kNiemandsGruppe, 0260},
       nurSchreiben,
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0260},
       nurSchreiben},
      // A set-group-ID bit on a file of the writer's group would let others run it as that group.
      {"eigene Datei einer Gruppe, der der Schreiber nicht angehört",
       eigener,
       {},
       {kNiemand, kMitschueler, 02664},
       {},
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0664},
       {}},
      {"eigene Datei im gemeinsamen Ordner der Lehrer",
       {0, kLehrer, 0775},
       {},
       {kNiemand, kLehrer, 0664},
       {},
       {kLehrer},
       077,
       {kNiemand, kNiemandsGruppe, 0600},
       {}},
      {"eigene Datei mit Set-User-ID und Set-Group-ID im Ordner für alle",
       fuerAlle,
       {},
       {kNiemand, kLehrer, 06764},
       {},
       {kLehrer},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      {"eigene Datei 0666, in den Ordner für alle gelegt",
       fuerAlle,
       {},
       {kNiemand, kNiemandsGruppe, 0666},
       {},
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      {"eigene Datei 0666, in den Klassenordner 3770 gelegt, Umask 002",
       klasse3770,
       {},
       {kNiemand, kNiemandsGruppe, 0666},
       {},
       {kKlasse},
       002,
       {kNiemand, kKlasse, 0664},
       {}},
      {"eigene Datei mit Zugriffsliste für den Mitschüler, in den Klassenordner 3770 gelegt",
       klasse3770,
       {},
       {kNiemand, kKlasse, 0664},
       gruppenarbeit,
       {kKlasse},
       002,
       {kNiemand, kKlasse, 0664},
       {}},
      {"eigene Datei mit Zugriffsliste für den Mitschüler im Ordner für alle mit Sticky-Bit",
       {0, kKlasse, 01777},
       {},
       {kNiemand, kNiemandsGruppe, 0664},
       gruppenarbeit,
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      // Nothing widens: her private file stays hers alone.
      {"eigene Datei 0600 im Klassenordner 3770, Umask 002",
       klasse3770,
       {},
       {kNiemand, kKlasse, 0600},
       {},
       {kKlasse},
       002,
       {kNiemand, kKlasse, 0600},
       {}},
      {"eigene Datei im Ordner für alle mit Vorgabeliste",
       fuerAlle,
       vorgabe,
       {kNiemand, kNiemandsGruppe, 0664},
       gruppenarbeit,
       {},
       077,
       {kNiemand, kNiemandsGruppe, 0664},
       geerbt},
      {"fremde Datei für alle, Umask 022",
       fuerAlle,
       {},
       derMitschueler,
       {},
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      {"fremde Datei für alle, Umask 077",
       fuerAlle,
       {},
       derMitschueler,
       {},
       {},
       077,
       {kNiemand, kNiemandsGruppe, 0600},
       {}},
      {"fremde Datei mit Set-User-ID und Set-Group-ID",
       fuerAlle,
       {},
       {kMitschueler, kMitschueler, 06777},
       {},
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      {"fremde Datei mit einer Gruppe des Schreibers",
       fuerAlle,
       {},
       {kMitschueler, kLehrer, 0664},
       {},
       {kLehrer},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      {"fremde Datei im Set-Group-ID-Ordner",
       {0, kLehrer, 02777},
       {},
       derMitschueler,
       {},
       {},
       022,
       {kNiemand, kLehrer, 0644},
       {}},
      {"fremde Datei, deren Zugriffsliste dem Mitschüler Schreiben erlaubt",
       fuerAlle,
       {},
       {kMitschueler, kMitschueler, 0664},
       FuerDenMitschueler(4),
       {},
       022,
       {kNiemand, kNiemandsGruppe, 0644},
       {}},
      // A set-group-ID class folder gives the classmate's file and the pupil's new version the
      // same group: that is no reason to keep anything of his.
      {"fremde Datei mit Set-Group-ID in der Gruppe des Set-Group-ID-Klassenordners",
       {kLehrerin, kKlasse, 02770},
       {},
       {kMitschueler, kKlasse, 02666},
       {},
       {kKlasse},
       022,
       {kNiemand, kKlasse, 0644},
       {}},
      {"fremde Datei mit Zugriffsliste in der Gruppe des Set-Group-ID-Klassenordners",
       {kLehrerin, kKlasse, 02770},
       {},
       {kMitschueler, kKlasse, 0664},
       FuerDenMitschueler(4),
       {kKlasse},
       022,
       {kNiemand, kKlasse, 0644},
       {}},
      // The umask does not count where a default ACL gives a new file its rights.
      {"fremde Datei im Ordner mit Vorgabeliste",
       fuerAlle,
       vorgabe,
       derMitschueler,
       {},
       {},
       077,
       {kNiemand, kNiemandsGruppe, 0664},
       geerbt},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directory(ordner);
    ASSERT_EQ(::chown(ordner.c_str(), f.Ordner.Eigentuemer, f.Ordner.Gruppe), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), f.Ordner.Modus), 0);
    const fs::path ziel = ordner / "ZIRUZurad.tvl";
    Ablegen(ziel, "alt", f.Alt.Modus);
    ASSERT_EQ(::chown(ziel.c_str(), f.Alt.Eigentuemer, f.Alt.Gruppe), 0);
    // A change of owner clears the set-ID bits.
    ASSERT_EQ(::chmod(ziel.c_str(), f.Alt.Modus), 0);
    for (const auto& [datei, art, liste] :
         {std::tuple(ordner, kVorgabe, f.Vorgabe), std::tuple(ziel, kZugriff, f.AltListe)})
      if (liste && ::setxattr(datei.c_str(), art, liste->data(), liste->size(), 0) != 0)
        GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
    ASSERT_EQ(StandVon(ziel), f.Alt);

    ASSERT_TRUE(AlsNiemandSchreiben(ziel, f.Gruppen, f.Maske));
    EXPECT_EQ(StandVon(ziel), f.Neu);
    EXPECT_EQ(ListeVon(ziel, kZugriff), f.NeuListe);
    EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
  }
}

// The system calls through which a save looks at, reads, finishes and renames files: a save held
// up before each of them in turn meets every moment another process could act in.
const std::vector<long> kDateiaufrufe = {
    SYS_open,      SYS_openat,       SYS_close,      SYS_fstat,      SYS_newfstatat, SYS_statx,
    SYS_access,    SYS_faccessat,    SYS_faccessat2, SYS_getxattr,   SYS_lgetxattr,  SYS_fgetxattr,
    SYS_fsetxattr, SYS_fremovexattr, SYS_fchmod,     SYS_fchown,     SYS_fsync,      SYS_flock,
    SYS_rename,    SYS_renameat,     SYS_renameat2,  SYS_readlinkat,
};

struct Angehalten {
  bool Erreicht;
  bool Gespeichert;
};

// `nobody` writes "neu" in a child process under the given umask, a member of the given groups
// besides its own, held up before the `nummer`-th of its file calls (kDateiaufrufe); meanwhile
// `dazwischen` runs in this process. Whether the save came to that call, and whether it succeeded;
// nothing where the child could not be set up.
std::optional<Angehalten> AlsNiemandAngehaltenSchreiben(const fs::path& ziel,
                                                        const std::vector<gid_t>& gruppen,
                                                        mode_t maske, int nummer,
                                                        const std::function<void()>& dazwischen) {
  int halt[2];
  int weiter[2];
  if (::pipe(halt) != 0 || ::pipe(weiter) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(halt[0]);
    ::close(weiter[1]);
    const bool bereit = testhilfe::BenutzerWerden(kNiemand, kNiemandsGruppe, gruppen);
    ::umask(maske);
    const testhilfe::Halt h = testhilfe::AnhaltenBei(
        {kDateiaufrufe, nummer},
        [&] { return bereit && Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen(); },
        [&] {
          char zeichen = 'h';
          if (::write(halt[1], &zeichen, 1) == 1) (void)!::read(weiter[0], &zeichen, 1);
        });
    ::_exit(!bereit || !h.Gefiltert ? 4 : (h.Angehalten ? 1 : 0) | (h.Ergebnis ? 2 : 0));
  }
  ::close(halt[1]);
  ::close(weiter[0]);
  char zeichen = 0;
  if (kind > 0 && ::read(halt[0], &zeichen, 1) == 1) {
    dazwischen();
    (void)!::write(weiter[1], &zeichen, 1);
  }
  ::close(halt[0]);
  ::close(weiter[1]);
  int status = 0;
  if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) ||
      (WEXITSTATUS(status) & 4) != 0)
    return std::nullopt;
  return Angehalten{(WEXITSTATUS(status) & 1) != 0, (WEXITSTATUS(status) & 2) != 0};
}

// Everything the new version keeps of the file it replaces, or whether it is made as a new file,
// is read from the one file that was checked. A classmate who exchanges his file, with an ACL entry
// granting him writing, with the pupil's (RENAME_EXCHANGE) at any moment of her save leaves no
// trace of it on her new version: it carries either what her old file passes on in a folder others
// may write (its mode narrowed, or the folder's default ACL) or a new file's rights, and the old
// files keep their own.
TEST_F(Dateirechte, EinVertauschterFremderLaesstKeineRechteAufDerNeuenFassung) {
  NurRoot();
  struct Fall {
    const char* Was;
    Stand Ordner;
    std::optional<std::string> Vorgabe;
    mode_t Maske;
    Stand Ihre;
    Stand Seine;
    // What her own file passes on, and what a new file in the folder gets.
    Stand Eingeengt;
    Stand NeueDatei;
    std::optional<std::string> NeueListe;
  };
  const std::string ihreListe = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 4, kLehrerin}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}});
  const Fall faelle[] = {
      {"Ordner für alle, Umask 002",
       {0, kKlasse, 0777},
       {},
       002,
       {kNiemand, kNiemandsGruppe, 0640},
       {kMitschueler, kKlasse, 0666},
       {kNiemand, kNiemandsGruppe, 0640},
       {kNiemand, kNiemandsGruppe, 0664},
       {}},
      {"Set-Group-ID-Klassenordner mit Vorgabeliste",
       {kLehrerin, kKlasse, 02770},
       Zugriffsliste(
           {{kEigentuemer, 7}, {kBenutzer, 5, kLehrerin}, {kGruppe, 0}, {kMaske, 5}, {kAndere, 0}}),
       002,
       {kNiemand, kKlasse, 0640},
       {kMitschueler, kKlasse, 0666},
       {kNiemand, kKlasse, 0640},
       {kNiemand, kKlasse, 0640},
       Zugriffsliste({{kEigentuemer, 6},
                      {kBenutzer, 5, kLehrerin},
                      {kGruppe, 0},
                      {kMaske, 4},
                      {kAndere, 0}})},
  };
  const std::string seineListe = FuerDenMitschueler(6);
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    bool erreicht = true;
    for (int aufruf = 1; erreicht; ++aufruf) {
      SCOPED_TRACE("angehalten vor Aufruf " + std::to_string(aufruf));
      ASSERT_LT(aufruf, 1000) << "die Speicherung endet nicht";
      const fs::path ordner = Pfad(std::to_string(++nummer));
      fs::create_directory(ordner);
      ASSERT_EQ(::chown(ordner.c_str(), f.Ordner.Eigentuemer, f.Ordner.Gruppe), 0);
      ASSERT_EQ(::chmod(ordner.c_str(), f.Ordner.Modus), 0);
      if (f.Vorgabe &&
          ::setxattr(ordner.c_str(), kVorgabe, f.Vorgabe->data(), f.Vorgabe->size(), 0) != 0)
        GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
      const fs::path ihre = ordner / "ZIRUZurad Sommer,Lena.tvw";
      const fs::path seine = ordner / "seine.tvw";
      for (const auto& [datei, inhalt, stand, liste] :
           {std::tuple(ihre, "ihre", f.Ihre, ihreListe),
            std::tuple(seine, "seine", f.Seine, seineListe)}) {
        Ablegen(datei, inhalt, stand.Modus);
        ASSERT_EQ(::chown(datei.c_str(), stand.Eigentuemer, stand.Gruppe), 0);
        if (::setxattr(datei.c_str(), kZugriff, liste.data(), liste.size(), 0) != 0)
          GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
        ASSERT_EQ(StandVon(datei), stand);
      }

      const std::optional<Angehalten> lauf =
          AlsNiemandAngehaltenSchreiben(ihre, {kKlasse}, f.Maske, aufruf, [&] {
            EXPECT_TRUE(testhilfe::AlsBenutzer(kMitschueler, kMitschueler, {kKlasse}, [&] {
              return ::syscall(SYS_renameat2, AT_FDCWD, seine.c_str(), AT_FDCWD, ihre.c_str(),
                               RENAME_EXCHANGE) == 0;
            }));
          });
      ASSERT_TRUE(lauf) << "der Schreiber ließ sich nicht anhalten";
      erreicht = lauf->Erreicht;
      // An exchange after the rename gives the new version the classmate's name, and the save
      // fails where it comes before the look at the name that follows the rename.
      bool neuDa = false;
      for (const auto& eintrag : fs::directory_iterator(ordner)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        const std::optional<std::string> inhalt = Dateien::LesenDatei(eintrag.path());
        const Stand stand = StandVon(eintrag.path());
        const std::optional<std::string> liste = ListeVon(eintrag.path(), kZugriff);
        if (inhalt == "ihre") {
          EXPECT_EQ(stand, f.Ihre);
          EXPECT_EQ(liste, ihreListe);
        } else if (inhalt == "seine") {
          EXPECT_EQ(stand, f.Seine);
          EXPECT_EQ(liste, seineListe);
        } else {
          ASSERT_EQ(inhalt, "neu");
          neuDa = true;
          const bool wieIhre = stand == f.Eingeengt && liste == f.NeueListe;
          const bool wieNeu = stand == f.NeueDatei && liste == f.NeueListe;
          EXPECT_TRUE(wieIhre || wieNeu)
              << testing::PrintToString(stand) << (liste ? " mit Zugriffsliste" : "");
          EXPECT_NE(liste, seineListe);
        }
      }
      if (lauf->Gespeichert) {
        EXPECT_TRUE(neuDa);
      }
    }
  }
}

// A drop box that pupils may write but not read (1733) gives a new file its default ACL all the
// same, read through the folder's descriptor, so the teacher it names can read what was handed in,
// whatever the pupil's umask.
TEST_F(Dateirechte, EinAbgabeordnerDenDerSchreiberNichtLesenDarfGibtSeineVorgabeliste) {
  NurRoot();
  const fs::path ordner = Pfad("abgabe");
  fs::create_directory(ordner);
  ASSERT_EQ(::chown(ordner.c_str(), kLehrerin, kKlasse), 0);
  ASSERT_EQ(::chmod(ordner.c_str(), 01733), 0);
  const std::string vorgabe = Zugriffsliste(
      {{kEigentuemer, 7}, {kBenutzer, 5, kLehrerin}, {kGruppe, 0}, {kMaske, 5}, {kAndere, 0}});
  if (::setxattr(ordner.c_str(), kVorgabe, vorgabe.data(), vorgabe.size(), 0) != 0)
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  const fs::path ziel = ordner / "ZIRUZurad Sommer,Lena.tvw";

  ASSERT_TRUE(AlsNiemandSchreiben(ziel, {}, 077));

  EXPECT_EQ(StandVon(ziel), (Stand{kNiemand, kNiemandsGruppe, 0640}));
  EXPECT_EQ(
      ListeVon(ziel, kZugriff),
      Zugriffsliste(
          {{kEigentuemer, 6}, {kBenutzer, 5, kLehrerin}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}}));
  EXPECT_TRUE(testhilfe::AlsBenutzer(kLehrerin, kKlasse, {},
                                     [&] { return Dateien::LesenDatei(ziel) == "neu"; }));
  EXPECT_EQ(testhilfe::Baum(ordner), std::vector<std::string>{"ZIRUZurad Sommer,Lena.tvw"});
}

// Another save of the same user may put its new version under the name between the two looks at
// the target (one that opens nothing, one that opens it for reading): the look then starts again at
// the file that is there now, the save succeeds, and the new version has that file's rights.
TEST_F(Dateirechte, EinZwischenDenBlickenErsetztesZielWirdNeuAngesehen) {
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  const fs::path andere = Pfad("andere.tvl");
  Ablegen(ziel, "alt", 0600);
  Ablegen(andere, "andere", 0640);

  // After the flush of the new version's bytes the save looks at the target: the first open is
  // the look that opens nothing, the second opens it for reading.
  const testhilfe::Halt halt = testhilfe::AnhaltenBei(
      {{SYS_openat}, 2, {SYS_fsync}},
      [&] { return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen(); },
      [&] { fs::rename(andere, ziel); });

  ASSERT_TRUE(halt.Gefiltert) << "das System nimmt keinen Filter für Systemaufrufe an";
  ASSERT_TRUE(halt.Angehalten) << "die Arbeit kam nicht an den Aufruf";
  EXPECT_TRUE(halt.Ergebnis);
  EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
  EXPECT_EQ(StandVon(ziel).Modus, 0640u);
  EXPECT_EQ(Namen(), std::vector<std::string>{"ZIRUZurad.tvl"});
}

// A system without the call that asks a descriptor whether it may be written (before Linux 5.8), or
// a container whose call filter answers it with EPERM, still saves: the file is then asked by its
// name, and one the writer may not write is still refused.
TEST_F(Dateirechte, OhneDenNeuerenZugriffsaufrufFragtDerSchreiberDenNamen) {
  NurRoot();
  struct Fall {
    const char* Was;
    int Fehler;
    Stand Alt;
    bool Gespeichert;
  };
  const Fall faelle[] = {
      {"eigene Datei, Aufruf unbekannt", ENOSYS, {kNiemand, kNiemandsGruppe, 0644}, true},
      {"eigene Datei, Aufruf verweigert", EPERM, {kNiemand, kNiemandsGruppe, 0644}, true},
      {"Datei von root, Aufruf unbekannt", ENOSYS, {0, 0, 0644}, false},
      {"Datei von root, Aufruf verweigert", EPERM, {0, 0, 0644}, false},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directory(ordner);
    ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
    const fs::path ziel = ordner / "ZIRUZurad.tvl";
    Ablegen(ziel, "alt", f.Alt.Modus);
    ASSERT_EQ(::chown(ziel.c_str(), f.Alt.Eigentuemer, f.Alt.Gruppe), 0);

    const bool gespeichert = testhilfe::AlsBenutzer(kNiemand, kNiemandsGruppe, {}, [&] {
      return testhilfe::MitVerweigertenAufrufen({SYS_faccessat2}, f.Fehler, [&] {
        return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen();
      });
    });

    EXPECT_EQ(gespeichert, f.Gespeichert);
    EXPECT_EQ(Dateien::LesenDatei(ziel), f.Gespeichert ? "neu" : "alt");
    EXPECT_EQ(StandVon(ziel), f.Alt);
  }
}

// Runs the work in a child process as root of a user namespace of its own in which root is the
// only user: a file of anyone else has an owner that root there cannot give a file. The work's
// success; nothing where no such namespace can be made.
std::optional<bool> AlsRootEinesEigenenNamensraums(const std::function<bool()>& arbeit) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    const auto schreiben = [](const char* datei, const char* text) {
      std::ofstream aus(datei);
      aus << text << std::flush;
      return static_cast<bool>(aus);
    };
    if (::unshare(CLONE_NEWUSER) != 0 || !schreiben("/proc/self/uid_map", "0 0 1") ||
        !schreiben("/proc/self/setgroups", "deny") || !schreiben("/proc/self/gid_map", "0 0 1"))
      ::_exit(2);
    ::_exit(arbeit() ? 0 : 1);
  }
  int status = 0;
  if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return false;
  if (WEXITSTATUS(status) == 2) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

// Where root cannot give the new version the old file's owner (an owner unknown in root's user
// namespace), it is made as a new file would be, root's own: it keeps nothing of the old file's
// ACL and mode, which would otherwise stand on a file of root's.
TEST_F(Dateirechte, RootOhneDenEigentuemerMachtEineNeueDatei) {
  NurRoot();
  const fs::path ordner = Pfad("klasse");
  fs::create_directory(ordner);
  ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
  const fs::path ziel = ordner / "ZIRUZurad.tvl";
  Ablegen(ziel, "alt", 0666);
  ASSERT_EQ(::chown(ziel.c_str(), kMitschueler, kMitschueler), 0);
  const std::string liste = FuerDenMitschueler(6);
  if (::setxattr(ziel.c_str(), kZugriff, liste.data(), liste.size(), 0) != 0)
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";

  const std::optional<bool> geschrieben = AlsRootEinesEigenenNamensraums([&] {
    ::umask(022);
    return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen();
  });
  if (!geschrieben) GTEST_SKIP() << "kein eigener Benutzernamensraum";
  EXPECT_TRUE(*geschrieben);
  EXPECT_EQ(StandVon(ziel), (Stand{0, 0, 0644}));
  EXPECT_EQ(ListeVon(ziel, kZugriff), std::nullopt);
  EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
}

// The access ACL comes across whole, so a user it grants keeps access, and the group bits keep
// standing for its mask. A file without one gets none, also where the folder's default ACL would
// give a new file one; a new file gets what the default ACL gives a new file.
TEST_F(Dateirechte, ZugriffslisteBleibt) {
  const std::string mitBenutzer = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 6, kNiemand}, {kGruppe, 4}, {kMaske, 6}, {kAndere, 0}});
  const fs::path ziel = Pfad("ZIRUZurad.tvl");
  Ablegen(ziel, "alt", 0660);
  if (::setxattr(ziel.c_str(), kZugriff, mitBenutzer.data(), mitBenutzer.size(), 0) != 0)
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ziel, "neu"));
  EXPECT_EQ(ListeVon(ziel, kZugriff), mitBenutzer);
  EXPECT_EQ(StandVon(ziel).Modus, 0660u);

  const std::string vorgabe = Zugriffsliste(
      {{kEigentuemer, 7}, {kBenutzer, 7, kNiemand}, {kGruppe, 5}, {kMaske, 7}, {kAndere, 5}});
  const fs::path ordner = Pfad("geteilt");
  fs::create_directory(ordner);
  ASSERT_EQ(::setxattr(ordner.c_str(), kVorgabe, vorgabe.data(), vorgabe.size(), 0), 0);
  Ablegen(ordner / "ohne.tvl", "alt", 0640);
  ASSERT_EQ(::removexattr((ordner / "ohne.tvl").c_str(), kZugriff), 0);
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ordner / "ohne.tvl", "neu"));
  EXPECT_EQ(ListeVon(ordner / "ohne.tvl", kZugriff), std::nullopt);
  EXPECT_EQ(StandVon(ordner / "ohne.tvl").Modus, 0640u);

  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ordner / "neu.tvw", "neu"));
  EXPECT_EQ(
      ListeVon(ordner / "neu.tvw", kZugriff),
      Zugriffsliste(
          {{kEigentuemer, 6}, {kBenutzer, 7, kNiemand}, {kGruppe, 5}, {kMaske, 6}, {kAndere, 4}}));
  EXPECT_EQ(StandVon(ordner / "neu.tvw").Modus, 0664u);
}

// A file system that refuses ACL calls but keeps none (a FUSE mount that shows a fixed owner)
// saves: an ACL is removed only where the new version has one. Where it has one, inherited from
// the folder, and its removal is refused, the save fails rather than grant what the old file did
// not.
TEST_F(Dateirechte, VerweigerteZugriffslistenaufrufe) {
  const std::string vorgabe = Zugriffsliste(
      {{kEigentuemer, 7}, {kBenutzer, 7, kNiemand}, {kGruppe, 5}, {kMaske, 7}, {kAndere, 5}});
  struct Fall {
    const char* Was;
    bool OrdnerMitVorgabe;
    bool Gespeichert;
  };
  const Fall faelle[] = {
      {"keine Zugriffsliste", false, true},
      {"geerbte Zugriffsliste", true, false},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    fs::create_directory(ordner);
    if (f.OrdnerMitVorgabe &&
        ::setxattr(ordner.c_str(), kVorgabe, vorgabe.data(), vorgabe.size(), 0) != 0)
      GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
    const fs::path ziel = ordner / "ZIRUZurad.tvl";
    Ablegen(ziel, "alt", 0640);
    ::removexattr(ziel.c_str(), kZugriff);

    const bool gespeichert = testhilfe::MitVerweigertenAufrufen(
        {SYS_setxattr, SYS_lsetxattr, SYS_fsetxattr, SYS_removexattr, SYS_lremovexattr,
         SYS_fremovexattr},
        EPERM, [&] { return Dateien::SchreibenDateiAtomar(ziel, "neu").Gelungen(); });

    EXPECT_EQ(gespeichert, f.Gespeichert);
    EXPECT_EQ(Dateien::LesenDatei(ziel), f.Gespeichert ? "neu" : "alt");
    EXPECT_EQ(StandVon(ziel).Modus, 0640u);
    EXPECT_EQ(ListeVon(ziel, kZugriff), std::nullopt);
    EXPECT_EQ(testhilfe::Baum(ordner), std::vector<std::string>{"ZIRUZurad.tvl"});
  }
}

// Whoever may write the folder can swap the temporary file's name for a link or a file of their
// own while it is written: the write then fails, nothing is renamed and what took the name is left
// as it was, a link's target too.
TEST_F(Dateirechte, VertauschterNameWirdNichtEingesetzt) {
  struct Fall {
    const char* Was;
    std::function<void(const fs::path& name, const fs::path& fremd)> Vertauschen;
  };
  const Fall faelle[] = {
      {"Verweis auf eine fremde Datei",
       [](const fs::path& name, const fs::path& fremd) { fs::create_symlink(fremd, name); }},
      {"eigene Datei unter dem Namen",
       [](const fs::path& name, const fs::path&) { Ablegen(name, "untergeschoben", 0666); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    fs::remove_all(zOrdner.Pfad());
    fs::create_directory(zOrdner.Pfad());
    const fs::path ziel = Pfad("ZIRUZurad.tvl");
    const fs::path fremd = Pfad("geheim.txt");
    Ablegen(ziel, "alt", 0644);
    Ablegen(fremd, "geheim", 0600);
    Dateien::Ersatzdatei neu(ziel);
    ASSERT_TRUE(neu.Bereit());
    std::fputs("neu", neu.Strom());
    const fs::path name = neu.Pfad();
    fs::rename(name, Pfad("beiseite"));
    f.Vertauschen(name, fremd);
    const fs::file_status vorher = fs::symlink_status(name);

    EXPECT_FALSE(neu.Einsetzen());
    EXPECT_EQ(Dateien::LesenDatei(ziel), "alt");
    EXPECT_EQ(StandVon(ziel).Modus, 0644u);
    EXPECT_EQ(Dateien::LesenDatei(fremd), "geheim");
    EXPECT_EQ(StandVon(fremd).Modus, 0600u);
    EXPECT_EQ(fs::symlink_status(name).type(), vorher.type());
    EXPECT_EQ(fs::symlink_status(name).permissions(), vorher.permissions());
  }
}

// The target may change while its new version is written: made read-only, or replaced by a FIFO.
// It is asked again before the rename, and then not replaced.
TEST_F(Dateirechte, ZielDasSichWaehrenddessenAendertBleibt) {
  struct Fall {
    const char* Was;
    std::function<void(const fs::path&)> Aendern;
    fs::file_type Art;
  };
  const Fall faelle[] = {
      {"schreibgeschützt", [](const fs::path& z) { fs::permissions(z, fs::perms::owner_read); },
       fs::file_type::regular},
      {"durch ein FIFO ersetzt",
       [](const fs::path& z) {
         fs::remove(z);
         ASSERT_TRUE(testhilfe::SonderdateiAnlegen(z, fs::file_type::fifo));
       },
       fs::file_type::fifo},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ziel = Pfad("ZIRUZurad.tvl");
    fs::remove(ziel);
    Ablegen(ziel, "alt", 0644);
    Dateien::Ersatzdatei neu(ziel);
    ASSERT_TRUE(neu.Bereit());
    std::fputs("neu", neu.Strom());
    f.Aendern(ziel);

    EXPECT_FALSE(neu.Einsetzen());
    EXPECT_EQ(fs::symlink_status(ziel).type(), f.Art);
    if (f.Art == fs::file_type::regular) {
      EXPECT_EQ(Dateien::LesenDatei(ziel), "alt");
    }
    EXPECT_EQ(Namen(), std::vector<std::string>{"ZIRUZurad.tvl"});
  }
}

}  // namespace
}  // namespace ziru
