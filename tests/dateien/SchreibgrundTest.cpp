// Tests of why a write failed: every cause the writer hands back, each made by the real failure it
// stands for, with the entry it names and the sentence the pupil reads.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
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
#include "dateien/Lesen.h"
#include "dateien/Schreibfehler.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"
#include "dateien/Unveraenderlich.h"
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

// A disk of one page under the target's folder, and twice its room to write.
std::optional<Schreibergebnis> AufVollerPlatte(const fs::path& ziel, const fs::path&) {
  if (!testhilfe::EigeneEinhaengungen()) return std::nullopt;
  const testhilfe::KleinePlatte platte(ziel.parent_path(), kPlattenseite);
  if (!platte.Bereit()) return std::nullopt;
  return Dateien::SchreibenDateiAtomar(ziel, std::string(2 * kPlattenseite, 'x'));
}

// The case's folder mounted again over itself, read-only.
std::optional<Schreibergebnis> NurLesbarEingehaengt(const fs::path& ziel, const fs::path& ordner) {
  if (!testhilfe::EigeneEinhaengungen() ||
      ::mount(ordner.c_str(), ordner.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(nullptr, ordner.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return std::nullopt;
  return Schreiben(ziel);
}

// The save where the system answers the listed calls with the error `fehler`, as a disk or a
// file system would: one that refuses to flush the bytes, or runs full at the rename itself.
Speicherung MitVerweigerten(std::vector<long> aufrufe, int fehler) {
  return
      [aufrufe, fehler](const fs::path& ziel, const fs::path&) -> std::optional<Schreibergebnis> {
        std::optional<Schreibergebnis> ergebnis;
        testhilfe::MitVerweigertenAufrufen(aufrufe, fehler, [&] {
          ergebnis = Schreiben(ziel);
          return true;
        });
        return ergebnis;
      };
}

const std::vector<long> kUmbenennen = {SYS_rename, SYS_renameat, SYS_renameat2};

// The file in the making beside the target, removed by someone else.
void TemporaereDateiEntfernen(const fs::path& ziel, const fs::path&) {
  for (const fs::directory_entry& e : fs::directory_iterator(ziel.parent_path()))
    if (e.path().filename().string().starts_with(".ziru-")) fs::remove(e.path());
}

// Who saves where the save is held up: the test's own user, or the pupil, a member of the class.
enum class Speichernde { Selbst, Schuelerin };

// The save held up at the `stelle`, where `dazwischen` acts as another process would, as root
// whoever saves: it lays a classmate's file, or takes a right away.
Speicherung Angehalten(testhilfe::Haltestelle stelle,
                       std::function<void(const fs::path& ziel, const fs::path& ordner)> dazwischen,
                       Speichernde wer = Speichernde::Selbst) {
  return [stelle, dazwischen, wer](const fs::path& ziel,
                                   const fs::path& ordner) -> std::optional<Schreibergebnis> {
    Schreibergebnis ergebnis;
    bool bereit = true;
    const testhilfe::Halt halt = testhilfe::AnhaltenBei(
        stelle,
        [&] {
          bereit = wer == Speichernde::Selbst ||
                   testhilfe::FadenWirdBenutzer(kSchuelerin, kSchuelerinGruppe, {kKlasse});
          if (bereit) ergebnis = Dateien::SchreibenDateiAtomar(ziel, "neu");
          return true;
        },
        [&] { dazwischen(ziel, ordner); });
    if (!bereit || !halt.Gefiltert || !halt.Angehalten) return std::nullopt;
    return ergebnis;
  };
}

// The classmate's file, laid under the name while the pupil's save is under way.
void DateiDesMitschuelersLegen(const fs::path& ziel) {
  Ablegen(ziel, "vom Mitschüler", 0644);
  Geben(ziel, kMitschueler, kMitschuelerGruppe, 0644);
}

// The pupil's save held up just before its rename, where root does `dazwischen` with the target.
Speicherung VorIhremUmbenennen(std::function<void(const fs::path& ziel)> dazwischen) {
  return Angehalten(
      {kUmbenennen}, [dazwischen](const fs::path& ziel, const fs::path&) { dazwischen(ziel); },
      Speichernde::Schuelerin);
}

// Her working file in her own folder.
fs::path IhreArbeitsdatei(const fs::path& ordner) {
  DateiAnlegen(ordner / "lena" / "ZIRUZurad.tvl", kSchuelerin, kSchuelerinGruppe, 0644);
  return ordner / "lena" / "ZIRUZurad.tvl";
}

// A working file's name in a working folder of its own.
fs::path InEigenemArbeitsordner(const fs::path& ordner) {
  fs::create_directory(ordner / "arbeit");
  return ordner / "arbeit" / "ZIRUZurad.tvl";
}

// The save of a relative name in a working folder that was removed, as the converter's run in it
// or the program's after the folder went under it; `wieder`: a folder was made again under its
// name, into which nothing may go.
Speicherung ImEntferntenArbeitsordner(bool wieder) {
  return [wieder](const fs::path& ziel, const fs::path&) -> std::optional<Schreibergebnis> {
    const fs::path arbeitsordner = ziel.parent_path();
    std::error_code fehler;
    fs::current_path(arbeitsordner, fehler);
    if (fehler || !fs::remove(arbeitsordner, fehler)) return std::nullopt;
    if (wieder && !fs::create_directory(arbeitsordner, fehler)) return std::nullopt;
    return Schreiben(ziel.filename());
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
  // The entry under which a classmate laid a file of his own during the save: the folder holds
  // what it held, and his file keeps his bytes.
  const char* Gelegt = nullptr;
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
      // A rename the system refuses is judged by what stands under the name now: the classmate's
      // file laid there is the name changed by someone else, not a folder the pupil may not write.
      {"Datei eines Mitschülers unter den Namen gelegt, kurz vor dem Umbenennen, Klassenordner "
       "3770",
       [](const fs::path& o) { return o / "klasse" / kWahldatei; },
       VorIhremUmbenennen(DateiDesMitschuelersLegen), Grund::Vertauscht,
       std::string("klasse/") + kWahldatei, begruendung::Vertauscht, nullptr, false,
       "klasse/ZIRUZurad Sommer,Lena.tvw"},
      {"ihre Datei gegen eine des Mitschülers getauscht, kurz vor dem Umbenennen, Ordner für alle "
       "mit Sticky-Bit",
       [](const fs::path& o) {
         OrdnerAnlegen(o / "alle", 0, 0, 01777);
         DateiAnlegen(o / "alle" / kWahldatei, kSchuelerin, kSchuelerinGruppe, 0644);
         return o / "alle" / kWahldatei;
       },
       VorIhremUmbenennen([](const fs::path& ziel) {
         fs::remove(ziel);
         DateiDesMitschuelersLegen(ziel);
       }),
       Grund::Vertauscht, std::string("alle/") + kWahldatei, begruendung::Vertauscht, nullptr,
       false, "alle/ZIRUZurad Sommer,Lena.tvw"},
      {"ihre Datei entfernt und ihr Ordner schreibgeschützt, kurz vor dem Umbenennen",
       IhreArbeitsdatei, VorIhremUmbenennen([](const fs::path& ziel) {
         fs::remove(ziel);
         Geben(ziel.parent_path(), kSchuelerin, kSchuelerinGruppe, 0555);
       }),
       Grund::Vertauscht, "lena/ZIRUZurad.tvl", begruendung::Vertauscht, nullptr, false},
      // Where the entry checked still stands there, the folder's refusal stands.
      {"ihr Ordner schreibgeschützt, kurz vor dem Umbenennen",
       [](const fs::path& o) { return o / "lena" / "ZIRUZurad.tvl"; },
       VorIhremUmbenennen([](const fs::path& ziel) {
         Geben(ziel.parent_path(), kSchuelerin, kSchuelerinGruppe, 0555);
       }),
       Grund::OrdnerNichtBeschreibbar, "lena/ZIRUZurad.tvl", begruendung::OrdnerNichtBeschreibbar,
       nullptr, false},
      {"ihr Ordner nicht mehr zu durchsuchen, kurz vor dem Umbenennen", IhreArbeitsdatei,
       VorIhremUmbenennen([](const fs::path& ziel) {
         Geben(ziel.parent_path(), kSchuelerin, kSchuelerinGruppe, 0600);
       }),
       Grund::OrdnerNichtBeschreibbar, "lena/ZIRUZurad.tvl", begruendung::OrdnerNichtBeschreibbar,
       nullptr, false},
      // The working folder is named by the full path it had, never "./", with the cause for a
      // missing folder; a folder made again under its name gets nothing.
      {"Arbeitsordner entfernt", InEigenemArbeitsordner, ImEntferntenArbeitsordner(false),
       Grund::WegFehlt, "arbeit", begruendung::WegFehlt, nullptr, false},
      {"Arbeitsordner entfernt und neu angelegt", InEigenemArbeitsordner,
       ImEntferntenArbeitsordner(true), Grund::WegFehlt, "arbeit", begruendung::WegFehlt},
      {"Fehler beim Leeren auf den Datenträger",
       [](const fs::path& o) { return o / "ZIRUZurad.tvl"; },
       MitVerweigerten({SYS_fsync, SYS_fdatasync}, EIO), Grund::Anderer, "ZIRUZurad.tvl",
       [](const fs::path& p) { return begruendung::Systemfehler(p, EIO); }},
      // What the system reports at the rename itself is the cause: a new name that needs a new
      // block of the folder on a full disk, a file system gone read-only, the file in the making
      // gone.
      {"Datenträger beim Umbenennen voll, neuer Name",
       [](const fs::path& o) { return o / "lena" / kWahldatei; },
       MitVerweigerten(kUmbenennen, ENOSPC), Grund::KeinPlatz, std::string("lena/") + kWahldatei,
       begruendung::KeinPlatz},
      {"Datenträger beim Umbenennen voll, ihre Datei", IhreArbeitsdatei,
       MitVerweigerten(kUmbenennen, ENOSPC), Grund::KeinPlatz, "lena/ZIRUZurad.tvl",
       begruendung::KeinPlatz},
      {"beim Umbenennen nur zum Lesen eingehängt", IhreArbeitsdatei,
       MitVerweigerten(kUmbenennen, EROFS), Grund::NurLesbarEingehaengt, "lena/ZIRUZurad.tvl",
       begruendung::NurLesbarEingehaengt},
      {"Datei in Arbeit kurz vor dem Umbenennen entfernt", IhreArbeitsdatei,
       Angehalten({kUmbenennen}, TemporaereDateiEntfernen), Grund::Vertauscht, "lena/ZIRUZurad.tvl",
       begruendung::Vertauscht},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = zOrdner.Pfad() / std::to_string(++nummer);
    fs::create_directory(ordner);
    KlasseAnlegen(ordner);
    const fs::path ziel = f.Anlegen(ordner);
    const std::vector<std::string> vorher = Baum(ordner);
    const std::optional<std::string> bytes = Dateien::LesenDatei(ziel);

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
      EXPECT_EQ(Dateien::LesenDatei(ziel), bytes);
    }
    if (f.Gelegt) {
      std::vector<std::string> erwartet = vorher;
      if (std::ranges::find(erwartet, f.Gelegt) == erwartet.end()) erwartet.push_back(f.Gelegt);
      std::ranges::sort(erwartet);
      EXPECT_EQ(Baum(ordner), erwartet);
      EXPECT_EQ(Dateien::LesenDatei(ordner / f.Gelegt), "vom Mitschüler");
    }
  }
}

// Only the file's owner, the sticky folder's owner and root may replace another user's file in a
// sticky folder: the teacher a pupil's in her class folder, root anyone's in a folder of someone
// else's. Their saves succeed and the file holds the new bytes, while a classmate with the same
// right to write the file is refused.
TEST_F(Schreibgrund, FremdeDateiImStickyOrdnerErsetzenDerenEigentuemerOrdnerbesitzerUndRoot) {
  struct Ersetzen {
    const char* Was;
    uid_t Benutzer;
    gid_t Gruppe;
    bool Gelungen;
  };
  const Ersetzen faelle[] = {
      {"die Lehrerin, der der Klassenordner gehört", kLehrerin, kKlasse, true},
      {"root", 0, 0, true},
      {"ein Mitschüler der Klasse", kMitschueler, kMitschuelerGruppe, false},
  };
  int nummer = 0;
  for (const Ersetzen& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = zOrdner.Pfad() / std::to_string(++nummer);
    fs::create_directory(ordner);
    KlasseAnlegen(ordner);
    // The pupil's choice file, which her class may write.
    const fs::path ziel = ordner / "klasse" / kWahldatei;
    DateiAnlegen(ziel, kSchuelerin, kKlasse, 0660);

    const std::optional<Schreibergebnis> ergebnis = testhilfe::ImKind([&] {
      return testhilfe::BenutzerWerden(f.Benutzer, f.Gruppe, {kKlasse})
                 ? std::optional(Schreiben(ziel))
                 : std::nullopt;
    });
    ASSERT_TRUE(ergebnis) << "das Kind ließ sich nicht einrichten";
    if (f.Gelungen) {
      EXPECT_TRUE(ergebnis->Gelungen()) << Dateien::Begruendung(*ergebnis);
      EXPECT_EQ(Dateien::LesenDatei(ziel), "neu");
    } else {
      EXPECT_EQ(Dateien::Begruendung(*ergebnis), begruendung::FremdeDateiImStickyOrdner(ziel));
      EXPECT_EQ(Dateien::LesenDatei(ziel), "alt");
    }
    EXPECT_EQ(Baum(ordner / "klasse"), (std::vector<std::string>{kWahldatei}));
  }
}

// A file that is unchangeable (chattr +i) is refused with EPERM, not EACCES: for the pupil's own
// file that is the sentence for her read-only file, not an error number; the file keeps its bytes.
TEST_F(Schreibgrund, UnveraenderlicheEigeneDateiIstSchreibgeschuetzt) {
  KlasseAnlegen(zOrdner.Pfad());
  const fs::path ziel = zOrdner.Pfad() / "lena" / "ZIRUZurad.tvl";
  DateiAnlegen(ziel, kSchuelerin, kSchuelerinGruppe, 0644);
  const testhilfe::Unveraenderlich sperre(ziel);
  if (!sperre.Gesetzt()) GTEST_SKIP() << "das Dateisystem oder der Rechner erlaubt chattr +i nicht";

  const std::optional<Schreibergebnis> ergebnis =
      testhilfe::ImKind([&] { return AlsSchuelerin(ziel, zOrdner.Pfad()); });
  ASSERT_TRUE(ergebnis) << "das Kind ließ sich nicht einrichten";
  EXPECT_EQ(Dateien::Begruendung(*ergebnis), begruendung::Schreibgeschuetzt(ziel));
  EXPECT_EQ(Dateien::LesenDatei(ziel), "alt");
  EXPECT_EQ(Baum(zOrdner.Pfad() / "lena"),
            (std::vector<std::string>{"ZIRUZurad.tvl", "notizen.txt"}));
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
