// Tests of what a save passes on where the trust of the folders on the way decides it: another
// user's file in a trusted folder, root that may not give the owner back, folders of root's and of
// a classmate's in the teacher's class folder, a closed folder in a class folder without the sticky
// bit, the length of a chain of links, `..` past the start of a way, a default ACL without a mask,
// and a classmate's narrow file the teacher could not read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Begruendungen.h"
#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "dateien/Schreibfehler.h"
#include "dateien/Systemaufrufe.h"
#include "dateien/Zugriffslisten.h"
#include "platform/versand/Testordner.h"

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
using testhilfe::kVorgabe;
using testhilfe::kZugriff;
using testhilfe::ListeVon;
using testhilfe::Stand;
using testhilfe::StandVon;
using testhilfe::Zugriffsliste;

// Someone who saves or owns a file: a user id, her own group and the groups she belongs to
// besides.
struct Person {
  uid_t Id;
  gid_t Gruppe;
  std::vector<gid_t> Weitere;
};

// The class's group; the pupil who saves, her classmate and the teacher who owns the class folder,
// each with ids of their own.
constexpr gid_t kKlasse = 4317;
const Person kLena{4311, 4312, {kKlasse}};
const Person kTim{4313, 4314, {kKlasse}};
const Person kLehrerin{4315, 4316, {}};
constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";

void OrdnerAnlegen(const fs::path& pfad, const Stand& rechte) {
  fs::create_directory(pfad);
  ASSERT_EQ(::chown(pfad.c_str(), rechte.Eigentuemer, rechte.Gruppe), 0) << pfad;
  ASSERT_EQ(::chmod(pfad.c_str(), rechte.Modus), 0) << pfad;
}

void DateiAnlegen(const fs::path& pfad, const std::string& bytes, const Stand& rechte) {
  Ablegen(pfad, bytes, rechte.Modus);
  ASSERT_EQ(::chown(pfad.c_str(), rechte.Eigentuemer, rechte.Gruppe), 0) << pfad;
  // A change of owner clears the set-ID bits.
  ASSERT_EQ(::chmod(pfad.c_str(), rechte.Modus), 0) << pfad;
}

void VerweisAnlegen(const fs::path& pfad, const fs::path& ziel, uid_t eigentuemer, gid_t gruppe) {
  fs::create_symlink(ziel, pfad);
  ASSERT_EQ(::lchown(pfad.c_str(), eigentuemer, gruppe), 0) << pfad;
}

// Whether the entry took the ACL; the test folder's file system may know none.
bool ListeSetzen(const fs::path& pfad, const char* art, const std::string& liste) {
  return ::setxattr(pfad.c_str(), art, liste.data(), liste.size(), 0) == 0;
}

// Saves "neu" under the name as the person, under the umask, from the working folder `von` where
// one is given, in a process of her own: the sentence that says why the save failed, empty where
// it succeeded; nothing where the process could not become her.
std::optional<std::string> Speichern(const Person& wer, mode_t maske, const fs::path& name,
                                     const fs::path& von = {}) {
  return testhilfe::AlsBenutzerBerichten(
      wer.Id, wer.Gruppe, wer.Weitere, [&]() -> std::optional<std::string> {
        ::umask(maske);
        if (!von.empty() && ::chdir(von.c_str()) != 0) return std::nullopt;
        return Dateien::Begruendung(Dateien::SchreibenDateiAtomar(name, "neu"));
      });
}

// Whether the teacher can read what the pupil saved.
bool LehrerinLiest(const fs::path& datei) {
  return testhilfe::AlsBenutzer(kLehrerin.Id, kLehrerin.Gruppe, kLehrerin.Weitere,
                                [&] { return Dateien::LesenDatei(datei) == "neu"; });
}

class Weitergabe : public ::testing::Test {
 protected:
  void SetUp() override {
    // The case folders are made alike, whatever umask the tests run under.
    zMaske = ::umask(022);
    if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien und Ordner anderen Benutzern";
  }
  void TearDown() override { ::umask(zMaske); }
  fs::path Pfad(const std::string& name) const { return zOrdner.Pfad() / name; }

  // The pupil's own closed folder with her notes, which the links of a case lead to.
  fs::path NotizenAnlegen() const {
    const fs::path lena = Pfad("lena");
    OrdnerAnlegen(lena, {kLena.Id, kLena.Gruppe, 0700});
    DateiAnlegen(lena / "notizen.txt", "Notizen", {kLena.Id, kLena.Gruppe, 0600});
    return lena / "notizen.txt";
  }

  test::Testordner zOrdner;
  mode_t zMaske = 022;
};

// In a folder that no one but she may write, a classmate's file under her name, though it has the
// group her new files get, passes nothing on when she saves: only root may give a file another
// owner, so the new version is hers, and made as a new file would be (0666 less the umask, or what
// the folder's default ACL gives). His ACL entry kept on her file would let him rewrite it, and his
// set-user-ID bit would run it as her.
TEST_F(Weitergabe, FremdeDateiImVertrautenOrdnerWirdEineNeueDatei) {
  const std::string seine = Zugriffsliste({{kEigentuemer, 6},
                                           {kBenutzer, 6, kTim.Id},
                                           {kBenutzer, 6, kLena.Id},
                                           {kGruppe, 6},
                                           {kMaske, 6},
                                           {kAndere, 4}});
  const std::string vorgabe = Zugriffsliste(
      {{kEigentuemer, 7}, {kBenutzer, 5, kLehrerin.Id}, {kGruppe, 0}, {kMaske, 5}, {kAndere, 0}});
  struct Fall {
    const char* Was;
    mode_t Maske;
    std::optional<std::string> Vorgabe;
    Stand Neu;
    std::optional<std::string> NeuListe;
  };
  const Fall faelle[] = {
      {"Umask 022", 022, {}, {kLena.Id, kLena.Gruppe, 0644}, {}},
      {"Umask 077", 077, {}, {kLena.Id, kLena.Gruppe, 0600}, {}},
      {"Vorgabeliste des Ordners, Umask 077",
       077,
       vorgabe,
       {kLena.Id, kLena.Gruppe, 0640},
       Zugriffsliste({{kEigentuemer, 6},
                      {kBenutzer, 5, kLehrerin.Id},
                      {kGruppe, 0},
                      {kMaske, 4},
                      {kAndere, 0}})},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    OrdnerAnlegen(ordner, {kLena.Id, kLena.Gruppe, 0755});
    if (f.Vorgabe && !ListeSetzen(ordner, kVorgabe, *f.Vorgabe))
      GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
    const fs::path ziel = ordner / kWahldatei;
    DateiAnlegen(ziel, "alt", {kTim.Id, kLena.Gruppe, 06664});
    ASSERT_TRUE(ListeSetzen(ziel, kZugriff, seine));
    ASSERT_EQ(StandVon(ziel), (Stand{kTim.Id, kLena.Gruppe, 06664}));

    EXPECT_EQ(Speichern(kLena, f.Maske, ziel), "");
    EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
    EXPECT_EQ(StandVon(ziel), f.Neu);
    EXPECT_EQ(ListeVon(ziel, kZugriff), f.NeuListe);
  }
}

// Root gives a replaced file its owner back. Where the system refuses (a network share that makes
// root nobody, say), the new version stays root's and is made as a new file would be, in a folder
// no one else may write too: the old file's mode and ACL, granted by its owner for a file of his,
// would otherwise stand on a file of root's.
TEST_F(Weitergabe, RootDemDieRueckgabeDesEigentuemersVerweigertWirdMachtEineNeueDatei) {
  const fs::path ordner = Pfad("lehrerzimmer");
  OrdnerAnlegen(ordner, {0, kKlasse, 0755});
  const fs::path ziel = ordner / kWahldatei;
  DateiAnlegen(ziel, "alt", {kTim.Id, kTim.Gruppe, 0660});
  if (!ListeSetzen(ziel, kZugriff,
                   Zugriffsliste({{kEigentuemer, 6},
                                  {kBenutzer, 6, kLehrerin.Id},
                                  {kGruppe, 6},
                                  {kMaske, 6},
                                  {kAndere, 0}})))
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";

  std::string satz = "nicht gespeichert";
  testhilfe::MitVerweigertenAufrufen({SYS_fchown, SYS_fchownat}, EPERM, [&] {
    satz = Dateien::Begruendung(Dateien::SchreibenDateiAtomar(ziel, "neu"));
    return true;
  });

  EXPECT_EQ(satz, "");
  EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
  EXPECT_EQ(StandVon(ziel), (Stand{0, 0, 0644}));
  EXPECT_EQ(ListeVon(ziel, kZugriff), std::nullopt);
  EXPECT_EQ(Baum(ordner), std::vector<std::string>{kWahldatei});
}

// In the teacher's sticky class folder a closed folder counts only where no classmate can have
// put it there: root's (a folder he may not write he cannot move in, and the sticky bit keeps him
// from renaming it), and root's link in it is followed. A classmate's closed folder does not,
// though it has the class's group as the set-group-ID bit gives it: a folder is the class folder
// owner's by its owner, never by its group. His link is not followed: the save fails, the link
// stays and the pupil's notes keep their bytes.
TEST_F(Weitergabe, ImStickyKlassenordnerZaehltDerGeschlosseneOrdnerVonRootNichtDerDesMitschuelers) {
  struct Fall {
    const char* Was;
    Stand Klasse;
    // The closed folder in it and the link in that folder are this user's.
    uid_t Eigentuemer;
    bool Gefolgt;
  };
  const Fall faelle[] = {
      {"Ordner von root, Klassenordner 3770", {kLehrerin.Id, kKlasse, 03770}, 0, true},
      {"Ordner von root, Ordner 1777 der Lehrerin", {kLehrerin.Id, kKlasse, 01777}, 0, true},
      {"Ordner des Mitschülers mit der Klassengruppe, Klassenordner 3770",
       {kLehrerin.Id, kKlasse, 03770},
       kTim.Id,
       false},
  };
  const fs::path notizen = NotizenAnlegen();
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path klasse = Pfad(std::to_string(++nummer));
    OrdnerAnlegen(klasse, f.Klasse);
    OrdnerAnlegen(klasse / "abgabe", {f.Eigentuemer, kKlasse, 0755});
    const fs::path verweis = klasse / "abgabe" / kWahldatei;
    VerweisAnlegen(verweis, notizen, f.Eigentuemer, kKlasse);
    const std::vector<std::string> vorher = Baum(zOrdner.Pfad());

    EXPECT_EQ(Speichern(kLena, 022, verweis),
              f.Gefolgt ? "" : testhilfe::begruendung::VerweisImOffenenOrdner(verweis));
    EXPECT_EQ(Dateien::LesenDatei(notizen), f.Gefolgt ? "neu" : "Notizen");
    EXPECT_EQ(StandVon(notizen), (Stand{kLena.Id, kLena.Gruppe, 0600}));
    EXPECT_EQ(Baum(zOrdner.Pfad()), vorher);
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(notizen, "Notizen"));
  }
}

// Her own closed folder counts only in a class folder where no classmate can have renamed it to
// the name her save goes through: a sticky one. Without the sticky bit (2770) he may rename her
// folders there, her group-work folder to the name of the one she hands in from, say; her file in
// it, whose ACL entry lets him write it, then keeps none of that entry when she saves, and gets
// the group a new file gets. In the sticky class folder (3770) the file keeps everything.
TEST_F(Weitergabe, EigenerGeschlossenerOrdnerImKlassenordnerOhneStickyBitZaehltNicht) {
  const std::string gruppenarbeit = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 6, kTim.Id}, {kGruppe, 4}, {kMaske, 6}, {kAndere, 4}});
  struct Fall {
    const char* Was;
    Stand Klasse;
    Stand Neu;
    std::optional<std::string> NeuListe;
  };
  const Fall faelle[] = {
      {"Klassenordner 2770", {kLehrerin.Id, kKlasse, 02770}, {kLena.Id, kLena.Gruppe, 0644}, {}},
      {"Klassenordner 3770",
       {kLehrerin.Id, kKlasse, 03770},
       {kLena.Id, kKlasse, 0664},
       gruppenarbeit},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path klasse = Pfad(std::to_string(++nummer));
    OrdnerAnlegen(klasse, f.Klasse);
    OrdnerAnlegen(klasse / "abgabe", {kLena.Id, kKlasse, 0700});
    const fs::path ziel = klasse / "abgabe" / kWahldatei;
    DateiAnlegen(ziel, "alt", {kLena.Id, kKlasse, 0664});
    if (!ListeSetzen(ziel, kZugriff, gruppenarbeit))
      GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";

    EXPECT_EQ(Speichern(kLena, 022, ziel), "");
    EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
    EXPECT_EQ(StandVon(ziel), f.Neu);
    EXPECT_EQ(ListeVon(ziel, kZugriff), f.NeuListe);
  }
}

// A chain of links is followed as far as the system follows one, 40 links, counted over the whole
// way: a link that stands for a folder on the way counts as well as one at the end. One more
// fails the save with its cause, naming the link that was one too many, and leaves the chain as
// it was.
TEST_F(Weitergabe, EineKetteVonVierzigVerweisenWirdGefolgtVonEinundvierzigNicht) {
  struct Fall {
    const char* Was;
    // Links one after the other at the name's end, and whether a link stands for the folder on
    // the way before them.
    int Verweise;
    bool Ordnerverweis;
    // The link that is one too many; none where the chain is followed.
    std::string ZuViel;
  };
  const Fall faelle[] = {
      {"39 Verweise", 39, false, ""},
      {"40 Verweise", 40, false, ""},
      {"41 Verweise", 41, false, "v41"},
      {"ein Ordner und 39 Verweise", 39, true, ""},
      {"ein Ordner und 40 Verweise", 40, true, "v40"},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path kette = Pfad(std::to_string(++nummer));
    OrdnerAnlegen(kette, {0, kKlasse, 0755});
    DateiAnlegen(kette / "notizen.txt", "Notizen", {0, kKlasse, 0600});
    for (int i = 1; i <= f.Verweise; ++i)
      VerweisAnlegen(kette / ("v" + std::to_string(i)),
                     i == f.Verweise ? "notizen.txt" : "v" + std::to_string(i + 1), 0, kKlasse);
    if (f.Ordnerverweis) VerweisAnlegen(kette / "weg", ".", 0, kKlasse);
    const std::vector<std::string> vorher = Baum(kette);

    const Dateien::Schreibergebnis ergebnis =
        Dateien::SchreibenDateiAtomar(kette / (f.Ordnerverweis ? "weg/v1" : "v1"), "neu");

    EXPECT_EQ(Dateien::Begruendung(ergebnis),
              f.ZuViel.empty() ? "" : testhilfe::begruendung::Verweiskette(kette / f.ZuViel));
    EXPECT_EQ(Dateien::LesenDatei(kette / "notizen.txt"), f.ZuViel.empty() ? "neu" : "Notizen");
    EXPECT_EQ(Baum(kette), vorher);
  }
}

// A relative link in the working folder, her own closed folder in a sticky folder such as /tmp,
// leads through `..` into that sticky folder, which counts as the working folder's own folder does,
// and on into another closed folder of hers there, which counts too: the file it leads to is saved
// and keeps its mode and ACL, and the link stays.
TEST_F(Weitergabe, RelativerVerweisMitPunktPunktAusDemArbeitsordnerImStickyOrdner) {
  const fs::path tmp = Pfad("tmp");
  OrdnerAnlegen(tmp, {0, kKlasse, 01777});
  OrdnerAnlegen(tmp / "arbeit", {kLena.Id, kLena.Gruppe, 0700});
  OrdnerAnlegen(tmp / "ziel", {kLena.Id, kLena.Gruppe, 0700});
  const fs::path datei = tmp / "ziel" / "datei.tvw";
  DateiAnlegen(datei, "alt", {kLena.Id, kLena.Gruppe, 0640});
  const std::string fuerDieLehrerin = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 4, kLehrerin.Id}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}});
  if (!ListeSetzen(datei, kZugriff, fuerDieLehrerin))
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  VerweisAnlegen(tmp / "arbeit" / kWahldatei, "../ziel/datei.tvw", kLena.Id, kLena.Gruppe);
  const std::vector<std::string> vorher = Baum(tmp);

  EXPECT_EQ(Speichern(kLena, 022, kWahldatei, tmp / "arbeit"), "");

  EXPECT_EQ(Dateien::LesenDatei(datei), "neu");
  EXPECT_EQ(StandVon(datei), (Stand{kLena.Id, kLena.Gruppe, 0640}));
  EXPECT_EQ(ListeVon(datei, kZugriff), fuerDieLehrerin);
  EXPECT_EQ(Baum(tmp), vorher);
}

// A link's absolute target that begins with `..` at / is followed from /, where `..` stays, as the
// system follows it: the way counts as from / and the next link on it, in her own closed folder,
// is followed too; the file keeps its ACL, and the name leads to the file itself.
TEST_F(Weitergabe, AbsolutesVerweiszielMitPunktPunktBeginntBeiDerWurzel) {
  const fs::path heim = Pfad("heim");
  OrdnerAnlegen(heim, {kLena.Id, kLena.Gruppe, 0755});
  const fs::path datei = heim / "notizen.txt";
  DateiAnlegen(datei, "Notizen", {kLena.Id, kLena.Gruppe, 0640});
  const std::string fuerDieLehrerin = Zugriffsliste(
      {{kEigentuemer, 6}, {kBenutzer, 4, kLehrerin.Id}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}});
  if (!ListeSetzen(datei, kZugriff, fuerDieLehrerin))
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  VerweisAnlegen(heim / "b", "notizen.txt", kLena.Id, kLena.Gruppe);
  for (const std::string anfang : {"/..", "/../..", "/./.."}) {
    SCOPED_TRACE(anfang);
    const fs::path verweis = heim / kWahldatei;
    fs::remove(verweis);
    VerweisAnlegen(verweis, anfang + (heim / "b").string(), kLena.Id, kLena.Gruppe);
    const std::vector<std::string> vorher = Baum(heim);

    EXPECT_EQ(Dateien::Schreibziel(verweis), datei);
    EXPECT_EQ(Speichern(kLena, 022, verweis), "");
    EXPECT_EQ(Dateien::LesenDatei(datei), "neu");
    EXPECT_EQ(StandVon(datei), (Stand{kLena.Id, kLena.Gruppe, 0640}));
    EXPECT_EQ(ListeVon(datei, kZugriff), fuerDieLehrerin);
    EXPECT_EQ(Baum(heim), vorher);
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(datei, "Notizen"));
  }
}

// A folder's default ACL with no mask entry (`u::rwx,g::rwx,o::r-x`) gives a new file what the
// system gives a file it makes there itself, whatever the umask: its owning group limited to
// reading and writing, 0664 at umask 077, where the umask alone would give 0600. Such an ACL has no
// entry beyond the mode, so the file carries none either.
TEST_F(Weitergabe, VorgabelisteOhneMaskeGibtWasDasSystemGibt) {
  const fs::path ordner = Pfad("ordner");
  OrdnerAnlegen(ordner, {kLena.Id, kLena.Gruppe, 0755});
  if (!ListeSetzen(ordner, kVorgabe,
                   Zugriffsliste({{kEigentuemer, 7}, {kGruppe, 7}, {kAndere, 5}})))
    GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  const fs::path vomSystem = ordner / "vom-system.tvw";
  ASSERT_TRUE(testhilfe::AlsBenutzer(kLena.Id, kLena.Gruppe, kLena.Weitere, [&] {
    ::umask(077);
    const int fd = ::open(vomSystem.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0 && ::close(fd) == 0;
  }));
  const fs::path ziel = ordner / kWahldatei;

  EXPECT_EQ(Speichern(kLena, 077, ziel), "");

  EXPECT_EQ(StandVon(vomSystem), (Stand{kLena.Id, kLena.Gruppe, 0664}));
  EXPECT_EQ(StandVon(ziel), StandVon(vomSystem));
  EXPECT_EQ(ListeVon(ziel, kZugriff), ListeVon(vomSystem, kZugriff));
  EXPECT_EQ(ListeVon(ziel, kZugriff), std::nullopt);
}

// A classmate's file under her name that is narrower than a new file (0620: the group may write,
// no one else read), in a folder others may write, is replaced by a new file of hers: what the
// folder's default ACL gives (the teacher may read it) or the mode a new file gets. Were his 0620
// kept, or narrowed as her own file's mode is, the teacher could not read what she handed in.
TEST_F(Weitergabe, SchmaleFremdeDateiImOffenenOrdnerWirdEineNeueDateiDieDieLehrerinLiest) {
  struct Fall {
    const char* Was;
    Stand Ordner;
    std::optional<std::string> Vorgabe;
    mode_t Maske;
    Stand Neu;
    std::optional<std::string> NeuListe;
  };
  const Fall faelle[] = {
      {"Klassenordner 2770 mit Vorgabeliste, Umask 077",
       {kLehrerin.Id, kKlasse, 02770},
       Zugriffsliste({{kEigentuemer, 7},
                      {kBenutzer, 5, kLehrerin.Id},
                      {kGruppe, 0},
                      {kMaske, 5},
                      {kAndere, 0}}),
       077,
       {kLena.Id, kKlasse, 0640},
       Zugriffsliste({{kEigentuemer, 6},
                      {kBenutzer, 5, kLehrerin.Id},
                      {kGruppe, 0},
                      {kMaske, 4},
                      {kAndere, 0}})},
      {"Klassenordner 2770, Umask 022",
       {kLehrerin.Id, kKlasse, 02770},
       {},
       022,
       {kLena.Id, kKlasse, 0644},
       {}},
      {"Ordner für alle 0777, Umask 022",
       {0, kKlasse, 0777},
       {},
       022,
       {kLena.Id, kLena.Gruppe, 0644},
       {}},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = Pfad(std::to_string(++nummer));
    OrdnerAnlegen(ordner, f.Ordner);
    const fs::path ziel = ordner / kWahldatei;
    // Laid down before the folder had its default ACL, so it has no ACL of its own.
    DateiAnlegen(ziel, "alt", {kTim.Id, kKlasse, 0620});
    if (f.Vorgabe && !ListeSetzen(ordner, kVorgabe, *f.Vorgabe))
      GTEST_SKIP() << "das Dateisystem des Testordners kennt keine Zugriffslisten";
    ASSERT_EQ(ListeVon(ziel, kZugriff), std::nullopt);

    EXPECT_EQ(Speichern(kLena, f.Maske, ziel), "");
    EXPECT_EQ(StandVon(ziel), f.Neu);
    EXPECT_EQ(ListeVon(ziel, kZugriff), f.NeuListe);
    EXPECT_TRUE(LehrerinLiest(ziel));
  }
}

}  // namespace
}  // namespace ziru
