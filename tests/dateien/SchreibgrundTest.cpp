// Tests of why a write failed: every cause the writer hands back, each made by the real failure it
// stands for, with the entry it names and the sentence the pupil reads.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dateien/Begruendungen.h"
#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/KleinePlatte.h"
#include "dateien/Schreibfehler.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"
#include "platform/versand/Testordner.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
namespace begruendung = testhilfe::begruendung;
using Dateien::Grund;
using Dateien::Schreibergebnis;
using testhilfe::Ablegen;
using testhilfe::Baum;

// The pupil who saves, a classmate and the teacher who owns the class folder, each with a group of
// their own; the class's group, which the pupil and the classmate belong to.
constexpr uid_t kSchuelerin = 4311;
constexpr gid_t kSchuelerinGruppe = 4312;
constexpr uid_t kMitschueler = 4313;
constexpr gid_t kMitschuelerGruppe = 4314;
constexpr uid_t kLehrerin = 4315;
constexpr gid_t kKlasse = 4316;

// A full disk is one of this many bytes, and the file written onto it twice as large.
constexpr std::size_t kPlattenseite = 4096;

constexpr const char* kWahldatei = "ZIRUZurad Sommer,Lena.tvw";

void Geben(const fs::path& pfad, uid_t eigentuemer, gid_t gruppe, mode_t modus) {
  ASSERT_EQ(::lchown(pfad.c_str(), eigentuemer, gruppe), 0) << pfad;
  if (!fs::is_symlink(fs::symlink_status(pfad))) {
    ASSERT_EQ(::chmod(pfad.c_str(), modus), 0) << pfad;
  }
}

void OrdnerAnlegen(const fs::path& pfad, uid_t eigentuemer, gid_t gruppe, mode_t modus) {
  fs::create_directory(pfad);
  Geben(pfad, eigentuemer, gruppe, modus);
}

void DateiAnlegen(const fs::path& pfad, uid_t eigentuemer, gid_t gruppe, mode_t modus) {
  Ablegen(pfad, "alt", modus);
  Geben(pfad, eigentuemer, gruppe, modus);
}

// A link of the classmate's, moved in under the name from a folder the two share.
void VerweisDesMitschuelers(const fs::path& pfad, const fs::path& ziel) {
  const fs::path gemeinsam = pfad.parent_path().parent_path() / "gemeinsam";
  fs::create_directories(gemeinsam);
  fs::create_symlink(ziel, gemeinsam / "verweis");
  Geben(gemeinsam / "verweis", kMitschueler, kMitschuelerGruppe, 0);
  fs::rename(gemeinsam / "verweis", pfad);
}

// The pupil's folder (closed, hers), the class folder with the sticky bit (3770, the teacher's and
// the class's) and one without it (2770), and the teacher's folder that the class may only read.
void KlasseAnlegen(const fs::path& ordner) {
  OrdnerAnlegen(ordner / "lena", kSchuelerin, kSchuelerinGruppe, 0755);
  Ablegen(ordner / "lena" / "notizen.txt", "Notizen", 0600);
  Geben(ordner / "lena" / "notizen.txt", kSchuelerin, kSchuelerinGruppe, 0600);
  OrdnerAnlegen(ordner / "klasse", kLehrerin, kKlasse, 03770);
  OrdnerAnlegen(ordner / "gruppe", kLehrerin, kKlasse, 02770);
  OrdnerAnlegen(ordner / "lehrer", kLehrerin, kKlasse, 0755);
}

using Speicherung =
    std::function<std::optional<Schreibergebnis>(const fs::path& ziel, const fs::path& ordner)>;

std::optional<Schreibergebnis> Schreiben(const fs::path& ziel) {
  return Dateien::SchreibenDateiAtomar(ziel, "neu");
}

// The save as the test runs, in a child process of its own.
std::optional<Schreibergebnis> Selbst(const fs::path& ziel, const fs::path&) {
  return Schreiben(ziel);
}

// The save as the pupil, a member of the class.
std::optional<Schreibergebnis> AlsSchuelerin(const fs::path& ziel, const fs::path&) {
  if (!testhilfe::BenutzerWerden(kSchuelerin, kSchuelerinGruppe, {kKlasse})) return std::nullopt;
  ::umask(022);
  return Schreiben(ziel);
}

// A file-size limit of a few bytes, the program's start having made passing it a failed write.
std::optional<Schreibergebnis> UnterDateigroessengrenze(const fs::path& ziel, const fs::path&) {
  Dateien::GroessengrenzeAlsFehler();
  rlimit grenze{};
  if (::getrlimit(RLIMIT_FSIZE, &grenze) != 0) return std::nullopt;
  grenze.rlim_cur = 4;
  if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return std::nullopt;
  return Dateien::SchreibenDateiAtomar(ziel, "mehr als vier Bytes");
}

// Mounts of the child's own, which end with it.
bool EigeneEinhaengungen() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A disk of one page under the target's folder, and twice its room to write.
std::optional<Schreibergebnis> AufVollerPlatte(const fs::path& ziel, const fs::path&) {
  if (!EigeneEinhaengungen()) return std::nullopt;
  const testhilfe::KleinePlatte platte(ziel.parent_path(), kPlattenseite);
  if (!platte.Bereit()) return std::nullopt;
  return Dateien::SchreibenDateiAtomar(ziel, std::string(2 * kPlattenseite, 'x'));
}

// The case's folder mounted again over itself, read-only.
std::optional<Schreibergebnis> NurLesbarEingehaengt(const fs::path& ziel, const fs::path& ordner) {
  if (!EigeneEinhaengungen() ||
      ::mount(ordner.c_str(), ordner.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(nullptr, ordner.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return std::nullopt;
  return Schreiben(ziel);
}

// A disk that refuses to flush the bytes.
std::optional<Schreibergebnis> MitFehlerBeimLeeren(const fs::path& ziel, const fs::path&) {
  std::optional<Schreibergebnis> ergebnis;
  testhilfe::MitVerweigertenAufrufen({SYS_fsync, SYS_fdatasync}, EIO, [&] {
    ergebnis = Schreiben(ziel);
    return true;
  });
  return ergebnis;
}

const std::vector<long> kUmbenennen = {SYS_rename, SYS_renameat, SYS_renameat2};

// The save held up at the `stelle`, where `dazwischen` acts as another process would.
Speicherung Angehalten(
    testhilfe::Haltestelle stelle,
    std::function<void(const fs::path& ziel, const fs::path& ordner)> dazwischen) {
  return [stelle, dazwischen](const fs::path& ziel,
                              const fs::path& ordner) -> std::optional<Schreibergebnis> {
    Schreibergebnis ergebnis;
    const testhilfe::Halt halt = testhilfe::AnhaltenBei(
        stelle,
        [&] {
          ergebnis = Dateien::SchreibenDateiAtomar(ziel, "neu");
          return true;
        },
        [&] { dazwischen(ziel, ordner); });
    if (!halt.Gefiltert || !halt.Angehalten) return std::nullopt;
    return ergebnis;
  };
}

struct Fall {
  const char* Was;
  // Lays the case out under its folder, as root; the name that is saved.
  std::function<fs::path(const fs::path& ordner)> Anlegen;
  // The save, in a child process of its own: as whom, under which limit, with what happening
  // meanwhile. Nothing where the child could not be set up.
  Speicherung Speichern;
  Grund Ursache;
  // The entry the cause names, under the case's folder; an absolute one as it stands.
  std::string Eintrag;
  // The sentence the pupil reads, for the entry's full path.
  std::function<std::string(const fs::path& eintrag)> Satz;
  // What the case needs besides root, where the machine may not give it: nullptr for nothing.
  const char* Braucht = nullptr;
  // Whether the case's folder is left as it was: nothing replaced, nothing half-written.
  bool Unveraendert = true;
};

class Schreibgrund : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien und Verweise anderen Benutzern";
    zMaske = ::umask(022);
  }
  void TearDown() override { ::umask(zMaske); }

  test::Testordner zOrdner;
  mode_t zMaske = 022;
};

// Each cause of a failed write comes from the situation it names, and names the entry the pupil,
// or the teacher she asks, has to look at: the file, the folder, or the link that was not followed.
TEST_F(Schreibgrund, JedeUrsacheAusIhremFallMitDemEintragUndIhremSatz) {
  const Fall faelle[] = {
      {"Dateigrößengrenze", [](const fs::path& o) { return o / "ZIRUZurad.tvl"; },
       UnterDateigroessengrenze, Grund::KeinPlatz, "ZIRUZurad.tvl", begruendung::KeinPlatz},
      {"voller Datenträger",
       [](const fs::path& o) {
         fs::create_directory(o / "platte");
         return o / "platte" / "druck.pdf";
       },
       AufVollerPlatte, Grund::KeinPlatz, "platte/druck.pdf", begruendung::KeinPlatz, "ein tmpfs"},
      {"nur zum Lesen eingehängt",
       [](const fs::path& o) {
         Ablegen(o / "ZIRUZurad.tvl", "alt", 0644);
         return o / "ZIRUZurad.tvl";
       },
       NurLesbarEingehaengt, Grund::NurLesbarEingehaengt, "ZIRUZurad.tvl",
       begruendung::NurLesbarEingehaengt, "ein eigenes Einhängen"},
      {"Ordner, in den sie nicht schreiben darf",
       [](const fs::path& o) { return o / "lehrer" / kWahldatei; }, AlsSchuelerin,
       Grund::OrdnerNichtBeschreibbar, std::string("lehrer/") + kWahldatei,
       begruendung::OrdnerNichtBeschreibbar},
      {"Ordner, den sie nicht öffnen darf",
       [](const fs::path& o) {
         OrdnerAnlegen(o / "privat", kMitschueler, kMitschuelerGruppe, 0700);
         return o / "privat" / kWahldatei;
       },
       AlsSchuelerin, Grund::OrdnerNichtZugaenglich, "privat", begruendung::OrdnerNichtZugaenglich},
      {"Ordner auf dem Weg fehlt", [](const fs::path& o) { return o / "fehlt" / kWahldatei; },
       Selbst, Grund::WegFehlt, "fehlt", begruendung::WegFehlt},
      {"ihre eigene Datei, 0444",
       [](const fs::path& o) {
         DateiAnlegen(o / "lena" / "ZIRUZurad.tvl", kSchuelerin, kSchuelerinGruppe, 0444);
         return o / "lena" / "ZIRUZurad.tvl";
       },
       AlsSchuelerin, Grund::DateiSchreibgeschuetzt, "lena/ZIRUZurad.tvl",
       begruendung::Schreibgeschuetzt},
      {"Datei eines Mitschülers, 0644, Klassenordner 2770",
       [](const fs::path& o) {
         DateiAnlegen(o / "gruppe" / kWahldatei, kMitschueler, kMitschuelerGruppe, 0644);
         return o / "gruppe" / kWahldatei;
       },
       AlsSchuelerin, Grund::FremdeDatei, std::string("gruppe/") + kWahldatei,
       begruendung::FremdeDatei},
      {"Datei eines Mitschülers, Klassenordner 3770",
       [](const fs::path& o) {
         DateiAnlegen(o / "klasse" / kWahldatei, kMitschueler, kMitschuelerGruppe, 0666);
         return o / "klasse" / kWahldatei;
       },
       AlsSchuelerin, Grund::FremdeDateiImStickyOrdner, std::string("klasse/") + kWahldatei,
       begruendung::FremdeDateiImStickyOrdner},
      {"Ordner unter dem Namen",
       [](const fs::path& o) {
         fs::create_directory(o / "ZIRUZurad.tvl");
         return o / "ZIRUZurad.tvl";
       },
       Selbst, Grund::KeineDatei, "ZIRUZurad.tvl", begruendung::KeineDatei},
      {"FIFO unter dem Namen",
       [](const fs::path& o) {
         EXPECT_TRUE(testhilfe::SonderdateiAnlegen(o / kWahldatei, fs::file_type::fifo));
         return o / kWahldatei;
       },
       Selbst, Grund::KeineDatei, kWahldatei, begruendung::KeineDatei},
      {"/dev/null", [](const fs::path&) { return fs::path("/dev/null"); }, Selbst,
       Grund::KeineDatei, "/dev/null", begruendung::KeineDatei},
      {"Verweis eines Mitschülers, Klassenordner 3770",
       [](const fs::path& o) {
         VerweisDesMitschuelers(o / "klasse" / kWahldatei, "../lena/notizen.txt");
         return o / "klasse" / kWahldatei;
       },
       AlsSchuelerin, Grund::VerweisImOffenenOrdner, std::string("klasse/") + kWahldatei,
       begruendung::VerweisImOffenenOrdner},
      {"Verweis eines Mitschülers, ihr geschlossener Ordner",
       [](const fs::path& o) {
         fs::create_symlink("notizen.txt", o / "lena" / kWahldatei);
         Geben(o / "lena" / kWahldatei, kMitschueler, kMitschuelerGruppe, 0);
         return o / "lena" / kWahldatei;
       },
       AlsSchuelerin, Grund::FremderVerweis, std::string("lena/") + kWahldatei,
       begruendung::FremderVerweis},
      {"Verweis auf sich selbst",
       [](const fs::path& o) {
         fs::create_symlink("kreis", o / "kreis");
         return o / "kreis";
       },
       Selbst, Grund::Verweiskette, "kreis", begruendung::Verweiskette},
      {"Name nach dem Umbenennen vertauscht",
       [](const fs::path& o) {
         Ablegen(o / "ZIRUZurad.tvl", "alt", 0644);
         return o / "ZIRUZurad.tvl";
       },
       Angehalten({{SYS_newfstatat, SYS_fstat, SYS_statx}, 1, kUmbenennen},
                  [](const fs::path& ziel, const fs::path& ordner) {
                    Ablegen(ordner / "anders", "anders", 0644);
                    fs::rename(ordner / "anders", ziel);
                  }),
       Grund::Vertauscht, "ZIRUZurad.tvl", begruendung::Vertauscht, nullptr, false},
      {"Ordner unter den Namen gelegt, kurz vor dem Umbenennen",
       [](const fs::path& o) { return o / "ZIRUZurad.tvl"; },
       Angehalten({kUmbenennen},
                  [](const fs::path& ziel, const fs::path&) {
                    fs::create_directory(ziel);
                    Ablegen(ziel / "drin", "drin", 0644);
                  }),
       Grund::Vertauscht, "ZIRUZurad.tvl", begruendung::Vertauscht, nullptr, false},
      {"Ordner auf dem Weg verschoben",
       [](const fs::path& o) {
         fs::create_directory(o / "abgabe");
         Ablegen(o / "abgabe" / "ZIRUZurad.tvl", "alt", 0644);
         return o / "abgabe" / "ZIRUZurad.tvl";
       },
       Angehalten({kUmbenennen},
                  [](const fs::path&, const fs::path& ordner) {
                    fs::rename(ordner / "abgabe", ordner / "beiseite");
                    fs::create_directory(ordner / "abgabe");
                  }),
       Grund::Vertauscht, "abgabe/ZIRUZurad.tvl", begruendung::Vertauscht, nullptr, false},
      {"Fehler beim Leeren auf den Datenträger",
       [](const fs::path& o) { return o / "ZIRUZurad.tvl"; }, MitFehlerBeimLeeren, Grund::Anderer,
       "ZIRUZurad.tvl", [](const fs::path& p) { return begruendung::Systemfehler(p, EIO); }},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = zOrdner.Pfad() / std::to_string(++nummer);
    fs::create_directory(ordner);
    KlasseAnlegen(ordner);
    const fs::path ziel = f.Anlegen(ordner);
    const std::vector<std::string> vorher = Baum(ordner);

    const std::optional<Schreibergebnis> ergebnis =
        testhilfe::ImKind([&] { return f.Speichern(ziel, ordner); });
    if (!ergebnis && f.Braucht) {
      std::printf("übersprungen (%s): der Rechner erlaubt %s nicht\n", f.Was, f.Braucht);
      continue;
    }
    ASSERT_TRUE(ergebnis) << "das Kind ließ sich nicht einrichten";
    ASSERT_FALSE(ergebnis->Gelungen());
    const fs::path eintrag =
        fs::path(f.Eintrag).is_absolute() ? fs::path(f.Eintrag) : ordner / f.Eintrag;
    EXPECT_EQ(ergebnis->Ursache(), f.Ursache);
    EXPECT_EQ(ergebnis->Pfad(), eintrag);
    EXPECT_EQ(Dateien::Begruendung(*ergebnis), f.Satz(eintrag));
    if (f.Unveraendert) {
      EXPECT_EQ(Baum(ordner), vorher);
    }
  }
}

// The program's message keeps its own text as the first line, the cause below on a line of its
// own; a cause that is not known adds nothing.
TEST(Schreibmeldung, ErsteZeileUndDarunterDerGrund) {
  EXPECT_EQ(Dateien::MeldungMitGrund("Fehler beim Erzeugen der Datei!",
                                     "Die Datei „/a/b.tvl“ ist schreibgeschützt."),
            "Fehler beim Erzeugen der Datei!\nDie Datei „/a/b.tvl“ ist schreibgeschützt.");
  EXPECT_EQ(Dateien::MeldungMitGrund("Die Laufbahn konnte nicht gedruckt werden.", ""),
            "Die Laufbahn konnte nicht gedruckt werden.");
  EXPECT_EQ(Dateien::Begruendung(Schreibergebnis()), "");
}

}  // namespace
}  // namespace ziru
