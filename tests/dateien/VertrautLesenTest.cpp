// Tests of reading a file only where no one but root, the reader and the owners of the folders on
// its way can have put it there or changed it: a class list that a classmate swapped in, laid there
// first or may change is refused, the teacher's list and a pupil's own file load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dateien/Dateitesthilfen.h"
#include "dateien/Konten.h"
#include "dateien/Lesen.h"
#include "dateien/Sonderdatei.h"
#include "dateien/Systemaufrufe.h"
#include "dateien/Zugriffslisten.h"
#include "platform/versand/Testordner.h"

namespace ziru::Dateien {

// A verdict shows by its name where a case fails; found by the verdict's own namespace.
static void PrintTo(Lesebefund b, std::ostream* aus) {
  constexpr const char* kNamen[] = {"Gelesen", "NichtGefunden", "NichtOeffenbar", "AndereHingelegt",
                                    "AndereAendern"};
  *aus << kNamen[static_cast<int>(b)];
}

}  // namespace ziru::Dateien

namespace ziru {
namespace {

namespace fs = std::filesystem;
using Dateien::Lesebefund;
using testhilfe::Ablegen;
using testhilfe::kAndere;
using testhilfe::kBenutzer;
using testhilfe::kEigentuemer;
using testhilfe::kGruppe;
using testhilfe::kMaske;
using testhilfe::Stand;
using testhilfe::Zugriffsliste;

// The pupil who reads, a classmate, the teacher who owns the class folder and another teacher; the
// pupil's own group, the class's group (the pupil and the classmate belong to it), the teachers'
// group, and the group of the school's shared folders. Each has an id of its own.
constexpr uid_t kSchuelerin = 4351;
constexpr uid_t kMitschueler = 4352;
constexpr uid_t kLehrerin = 4353;
constexpr uid_t kKollegin = 4354;
constexpr gid_t kLenasGruppe = 4355;
constexpr gid_t kKlasse = 4356;
constexpr gid_t kLehrer = 4357;
constexpr gid_t kSchule = 4358;
constexpr const char* kKonfiguration = "ZIRUZurad.tvl";

// Whose content a file holds: what the reader must give back where it reads it.
constexpr const char* kListe = "Klassenliste der Lehrerin";
constexpr const char* kSeine = "Liste des Mitschülers";
constexpr const char* kEigene = "Laufbahn der Schülerin";

// Who reads: a user, her primary group and the groups she belongs to besides.
struct Leser {
  uid_t Benutzer;
  gid_t Gruppe;
  std::vector<gid_t> Gruppen;
};

// An entry made for a case under the case's folder, in the order given: a folder, a file with its
// bytes and, where given, its access ACL, a symbolic link to `Inhalt` (a target starting with "/"
// is taken from the case's folder), a FIFO or a device.
struct Eintrag {
  std::string Name;
  fs::file_type Art;
  Stand Rechte;
  std::string Inhalt = {};
  std::optional<std::string> Zugriff = {};
};

Eintrag Ordner(std::string name, Stand rechte) {
  return {std::move(name), fs::file_type::directory, rechte};
}
Eintrag Datei(std::string name, Stand rechte, std::string inhalt,
              std::optional<std::string> zugriff = {}) {
  return {std::move(name), fs::file_type::regular, rechte, std::move(inhalt), std::move(zugriff)};
}
Eintrag Verweis(std::string name, std::string ziel, uid_t eigentuemer, gid_t gruppe) {
  return {std::move(name), fs::file_type::symlink, {eigentuemer, gruppe, 0777}, std::move(ziel)};
}

void Anlegen(const fs::path& ordner, const Eintrag& e) {
  const fs::path pfad = ordner / e.Name;
  switch (e.Art) {
    case fs::file_type::directory:
      fs::create_directory(pfad);
      break;
    case fs::file_type::regular:
      Ablegen(pfad, e.Inhalt, e.Rechte.Modus);
      break;
    case fs::file_type::symlink:
      fs::create_symlink(
          e.Inhalt.starts_with("/") ? ordner / e.Inhalt.substr(1) : fs::path(e.Inhalt), pfad);
      ASSERT_EQ(::lchown(pfad.c_str(), e.Rechte.Eigentuemer, e.Rechte.Gruppe), 0);
      return;
    default:
      ASSERT_TRUE(testhilfe::SonderdateiAnlegen(pfad, e.Art)) << pfad;
      break;
  }
  ASSERT_EQ(::chown(pfad.c_str(), e.Rechte.Eigentuemer, e.Rechte.Gruppe), 0);
  ASSERT_EQ(::chmod(pfad.c_str(), e.Rechte.Modus), 0);
  if (e.Zugriff) {
    ASSERT_EQ(
        ::setxattr(pfad.c_str(), testhilfe::kZugriff, e.Zugriff->data(), e.Zugriff->size(), 0), 0)
        << "das Dateisystem des Testordners kennt keine Zugriffslisten";
  }
}

// What the reader came to for the name, read as the given user in a child process from the
// working folder `von`; nothing where the child could not become her or report.
std::optional<Dateien::VertrautGelesen> LesenAls(const Leser& wer, const fs::path& von,
                                                 const fs::path& name) {
  const std::optional<std::string> bericht = testhilfe::AlsBenutzerBerichten(
      wer.Benutzer, wer.Gruppe, wer.Gruppen, [&]() -> std::optional<std::string> {
        if (::chdir(von.c_str()) != 0) return std::nullopt;
        const Dateien::VertrautGelesen e = Dateien::LesenVertraut(name);
        return std::to_string(static_cast<int>(e.Befund)) + "\n" + e.Pfad.string() + "\n" + e.Bytes;
      });
  if (!bericht) return std::nullopt;
  const std::size_t ende = bericht->find('\n');
  const std::size_t pfadende = bericht->find('\n', ende + 1);
  if (pfadende == std::string::npos) return std::nullopt;
  return Dateien::VertrautGelesen{static_cast<Lesebefund>(std::stoi(bericht->substr(0, ende))),
                                  bericht->substr(pfadende + 1),
                                  bericht->substr(ende + 1, pfadende - ende - 1)};
}

class VertrautLesen : public ::testing::Test {
 protected:
  void SetUp() override { zMaske = ::umask(022); }
  void TearDown() override { ::umask(zMaske); }

  test::Testordner zOrdner;
  mode_t zMaske = 022;
};

// Each case lays out folders, files and links as the users of a class would, and the pupil reads
// through them. A refused file gives nothing of its bytes. The path named is the physical one: the
// file a followed link leads to, the link not followed, or where the way ended.
TEST_F(VertrautLesen, NurWoNiemandSonstDieDateiHinlegenOderAendernKonnte) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Dateien anderer Benutzer an";
  // A pupil with a group of her own, as useradd -U makes one: at umask 002 her folders and files
  // are writable by that group, which is hers alone.
  const std::optional<uid_t> ella = testhilfe::BenutzerAnlegen("ziru-ella");
  const std::optional<gid_t> ellasGruppe = testhilfe::GruppenId("ziru-ella");
  ASSERT_TRUE(ella && ellasGruppe) << "useradd legt keinen Benutzer an";

  struct Fall {
    const char* Was;
    std::vector<Eintrag> Eintraege;
    // Relative to the working folder.
    std::string Lesen;
    Lesebefund Erwartet;
    // The bytes read, where read.
    std::string Bytes = {};
    // The path the reader names, under the case's folder; the name read where empty.
    std::string Genannt = {};
    // The working folder under the case's folder; the case's folder where empty.
    std::string Von = {};
    Leser Wer = {kSchuelerin, kLenasGruppe, {kKlasse}};
  };
  // The teacher's class folder as the README lays it out: in her home, which only she may write,
  // the class may write it and it has the sticky bit.
  const std::string liste = "lehr/K/ZIRUZurad.tvl";
  const auto klassenordner = [](mode_t modus, std::vector<Eintrag> darin) {
    std::vector<Eintrag> eintraege = {Ordner("lehr", {kLehrerin, kLehrer, 0755}),
                                      Ordner("lehr/K", {kLehrerin, kKlasse, modus})};
    eintraege.insert(eintraege.end(), darin.begin(), darin.end());
    return eintraege;
  };
  const Stand derLehrerin{kLehrerin, kKlasse, 0640};
  const Stand seine{kMitschueler, kKlasse, 0640};
  const Stand heim{kSchuelerin, kLenasGruppe, 0755};
  const Stand eigene{kSchuelerin, kLenasGruppe, 0644};
  const std::string eigeneDatei = std::string("heim/") + kKonfiguration;
  // Whoever the ACL's user entry names may write the file, whatever its mode showed before.
  const auto schreibenFuer = [](uid_t benutzer) {
    return Zugriffsliste(
        {{kEigentuemer, 6}, {kBenutzer, 6, benutzer}, {kGruppe, 4}, {kMaske, 6}, {kAndere, 0}});
  };
  const Fall faelle[] = {
      {"Klassenliste der Lehrerin im Klassenordner 3770",
       klassenordner(03770, {Datei(liste, derLehrerin, kListe)}), liste, Lesebefund::Gelesen,
       kListe},
      {"Klassenliste von root im Klassenordner 3770",
       klassenordner(03770, {Datei(liste, {0, kSchule, 0644}, kListe)}), liste, Lesebefund::Gelesen,
       kListe},
      // Without the sticky bit any pupil may rename his file, or another of the teacher's, to it.
      {"vom Mitschüler ersetzte Liste im Klassenordner 2770",
       klassenordner(02770, {Datei(liste, seine, kSeine)}), liste, Lesebefund::AndereHingelegt},
      {"Liste der Lehrerin im Klassenordner 2770",
       klassenordner(02770, {Datei(liste, derLehrerin, kListe)}), liste,
       Lesebefund::AndereHingelegt},
      // The teacher's cp then wrote her list into his file, which stays his.
      {"Liste, die der Mitschüler zuerst hinlegte, 0666",
       klassenordner(03770, {Datei(liste, {kMitschueler, kKlasse, 0666}, kListe)}), liste,
       Lesebefund::AndereHingelegt},
      {"Liste, die der Mitschüler zuerst hinlegte, mit einem Eintrag für die Lehrerin",
       klassenordner(03770, {Datei(liste, seine, kListe, schreibenFuer(kLehrerin))}), liste,
       Lesebefund::AndereHingelegt},
      {"Liste einer anderen Lehrerin im Klassenordner",
       klassenordner(03770, {Datei(liste, {kKollegin, kKlasse, 0640}, kListe)}), liste,
       Lesebefund::AndereHingelegt},
      {"Klassenliste 0660, die die Klasse ändern darf",
       klassenordner(03770, {Datei(liste, {kLehrerin, kKlasse, 0660}, kListe)}), liste,
       Lesebefund::AndereAendern},
      {"Klassenliste mit einem Eintrag, der einem Mitschüler das Schreiben erlaubt",
       klassenordner(03770, {Datei(liste, derLehrerin, kListe, schreibenFuer(kMitschueler))}),
       liste, Lesebefund::AndereAendern},
      {"Klassenliste, die die Schülerin nicht lesen darf",
       klassenordner(03770, {Datei(liste, {kLehrerin, kKlasse, 0600}, kListe)}), liste,
       Lesebefund::NichtOeffenbar},
      // What she may not read is judged all the same: his list swapped in is named as his.
      {"vom Mitschüler ersetzte Liste, die die Schülerin nicht lesen darf, Klassenordner 2770",
       klassenordner(02770, {Datei(liste, {kMitschueler, kKlasse, 0600}, kSeine)}), liste,
       Lesebefund::AndereHingelegt},
      {"Klassenliste 0620, die die Schülerin nicht lesen, die Klasse aber ändern darf",
       klassenordner(03770, {Datei(liste, {kLehrerin, kKlasse, 0620}, kListe)}), liste,
       Lesebefund::AndereAendern},
      // Anyone may move a file of hers in there from a folder they share.
      {"eigene Datei direkt im Ordner für alle mit Sticky-Bit",
       {Ordner("tmp", {0, kSchule, 01777}), Datei("tmp/ZIRUZurad.tvl", eigene, kEigene)},
       "tmp/ZIRUZurad.tvl",
       Lesebefund::AndereHingelegt},
      {"eigene Datei im eigenen Ordner im Ordner für alle mit Sticky-Bit",
       {Ordner("tmp", {0, kSchule, 01777}), Ordner("tmp/lena", heim),
        Datei("tmp/lena/ZIRUZurad.tvl", eigene, kEigene)},
       "tmp/lena/ZIRUZurad.tvl",
       Lesebefund::Gelesen,
       kEigene},
      // A mount that shows every entry as 0777, as some network shares and NTFS sticks do: that
      // it was put there comes first.
      // Without the sticky bit any pupil may rename her folder away and his own to its name.
      {"eigene Datei im eigenen Ordner im Klassenordner 2770",
       klassenordner(02770, {Ordner("lehr/K/lena", heim),
                             Datei("lehr/K/lena/ZIRUZurad.tvl", eigene, kEigene)}),
       "lehr/K/lena/ZIRUZurad.tvl", Lesebefund::AndereHingelegt},
      {"Datei des Mitschülers im eigenen geschlossenen Ordner",
       {Ordner("heim", heim), Datei(eigeneDatei, {kMitschueler, kKlasse, 0644}, kSeine)},
       eigeneDatei,
       Lesebefund::AndereHingelegt},
      {"eigene Datei 0777 im eigenen Ordner 0777",
       {Ordner("stick", {kSchuelerin, kLenasGruppe, 0777}),
        Datei("stick/ZIRUZurad.tvl", {kSchuelerin, kLenasGruppe, 0777}, kEigene)},
       "stick/ZIRUZurad.tvl",
       Lesebefund::AndereHingelegt},
      {"eigener Verweis im eigenen Ordner auf die Klassenliste",
       klassenordner(03770, {Datei(liste, derLehrerin, kListe), Ordner("heim", heim),
                             Verweis(eigeneDatei, "/" + liste, kSchuelerin, kLenasGruppe)}),
       eigeneDatei, Lesebefund::Gelesen, kListe, liste},
      {"Verweis des Mitschülers im Klassenordner auf eine Liste der Lehrerin",
       klassenordner(03770, {Datei("lehr/liste.tvl", derLehrerin, kListe),
                             Verweis(liste, "/lehr/liste.tvl", kMitschueler, kKlasse)}),
       liste, Lesebefund::AndereHingelegt},
      {"Verweis des Mitschülers im eigenen Ordner",
       {Ordner("heim", heim), Datei("heim/eigene.tvl", eigene, kEigene),
        Verweis(eigeneDatei, "eigene.tvl", kMitschueler, kKlasse)},
       eigeneDatei,
       Lesebefund::AndereHingelegt},
      // He moved a folder of his, holding his list, in under the name of her working folder.
      {"Arbeitsordner, den der Mitschüler in den Klassenordner 2770 legte",
       klassenordner(02770, {Ordner("lehr/K/arbeit", {kMitschueler, kKlasse, 0755}),
                             Datei("lehr/K/arbeit/ZIRUZurad.tvl", seine, kSeine)}),
       kKonfiguration,
       Lesebefund::AndereHingelegt,
       {},
       {},
       "lehr/K/arbeit"},
      {"eigene Datei in eigenen Ordnern, Umask 022",
       {Ordner("heim", heim), Ordner("heim/tvl", heim),
        Datei("heim/tvl/ZIRUZurad.tvl", eigene, kEigene)},
       "heim/tvl/ZIRUZurad.tvl",
       Lesebefund::Gelesen,
       kEigene},
      {"eigene Datei in eigenen Ordnern, Umask 077",
       {Ordner("heim", {kSchuelerin, kLenasGruppe, 0700}),
        Ordner("heim/tvl", {kSchuelerin, kLenasGruppe, 0700}),
        Datei("heim/tvl/ZIRUZurad.tvl", {kSchuelerin, kLenasGruppe, 0600}, kEigene)},
       "heim/tvl/ZIRUZurad.tvl",
       Lesebefund::Gelesen,
       kEigene},
      {"eigene Datei in eigenen Ordnern mit eigener Gruppe, Umask 002",
       {Ordner("heim", {*ella, *ellasGruppe, 0775}),
        Ordner("heim/tvl", {*ella, *ellasGruppe, 0775}),
        Datei("heim/tvl/ZIRUZurad.tvl", {*ella, *ellasGruppe, 0664}, kEigene)},
       "heim/tvl/ZIRUZurad.tvl",
       Lesebefund::Gelesen,
       kEigene,
       {},
       {},
       {*ella, *ellasGruppe, {}}},
      {"keine Datei", {Ordner("heim", heim)}, eigeneDatei, Lesebefund::NichtGefunden},
      {"kein Ordner auf dem Weg",
       {},
       "fehlt/ZIRUZurad.tvl",
       Lesebefund::NichtGefunden,
       {},
       "fehlt"},
      {"eigener Verweis ins Leere",
       {Ordner("heim", heim), Verweis(eigeneDatei, "weg.tvl", kSchuelerin, kLenasGruppe)},
       eigeneDatei,
       Lesebefund::NichtGefunden,
       {},
       "heim/weg.tvl"},
      {"Ordner unter dem Namen",
       {Ordner("heim", heim), Ordner(eigeneDatei, heim)},
       eigeneDatei,
       Lesebefund::NichtOeffenbar},
      {"FIFO unter dem Namen",
       {Ordner("heim", heim), {eigeneDatei, fs::file_type::fifo, eigene}},
       eigeneDatei,
       Lesebefund::NichtOeffenbar},
      {"Gerät unter dem Namen",
       {Ordner("heim", heim), {eigeneDatei, fs::file_type::character, eigene}},
       eigeneDatei,
       Lesebefund::NichtOeffenbar},
  };
  const fs::path wurzel = fs::canonical(zOrdner.Pfad());
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    const fs::path ordner = wurzel / std::to_string(++nummer);
    fs::create_directory(ordner);
    for (const Eintrag& e : f.Eintraege)
      Anlegen(ordner, e);
    const fs::path von = ordner / f.Von;

    const std::optional<Dateien::VertrautGelesen> gelesen = LesenAls(f.Wer, von, f.Lesen);

    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Befund, f.Erwartet);
    EXPECT_EQ(gelesen->Bytes, f.Bytes);
    EXPECT_EQ(gelesen->Pfad,
              f.Genannt.empty() ? (von / f.Lesen).lexically_normal() : ordner / f.Genannt);
  }
}

// A configuration is small, and a file larger than the limit is no configuration: it cannot be
// opened, and nothing of it is kept. The sizes are holes in a sparse file, read as zeros.
TEST_F(VertrautLesen, GroessteDatei) {
  struct Fall {
    std::size_t Groesse;
    Lesebefund Erwartet;
  };
  const Fall faelle[] = {
      {Dateien::kVertrautGroesstes - 1, Lesebefund::Gelesen},
      {Dateien::kVertrautGroesstes, Lesebefund::Gelesen},
      {Dateien::kVertrautGroesstes + 1, Lesebefund::NichtOeffenbar},
  };
  EXPECT_EQ(Dateien::kVertrautGroesstes, std::size_t{64} * 1024 * 1024);
  const fs::path datei = zOrdner.Pfad() / kKonfiguration;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Groesse);
    Ablegen(datei, "", 0644);
    fs::resize_file(datei, f.Groesse);

    const Dateien::VertrautGelesen gelesen = Dateien::LesenVertraut(datei);

    EXPECT_EQ(gelesen.Befund, f.Erwartet);
    EXPECT_EQ(gelesen.Bytes.size(), f.Erwartet == Lesebefund::Gelesen ? f.Groesse : 0);
  }
}

// The file is judged and read through the one descriptor it was opened with: a file that takes
// its name before the read (one that others may write, moved in where the folder let someone) gives
// none of its bytes, and the verdict stays the one on the file that was read.
TEST_F(VertrautLesen, GelesenWirdDieBeurteilteDatei) {
  const fs::path datei = zOrdner.Pfad() / kKonfiguration;
  Ablegen(datei, kEigene, 0644);
  Ablegen(zOrdner.Pfad() / "fremd.tvl", kSeine, 0666);
  Dateien::VertrautGelesen gelesen;

  testhilfe::VorDemAufruf(
      {SYS_read, SYS_pread64},
      [&] {
        gelesen = Dateien::LesenVertraut(datei);
        return true;
      },
      [&] { fs::rename(zOrdner.Pfad() / "fremd.tvl", datei); });

  EXPECT_EQ(gelesen.Befund, Lesebefund::Gelesen);
  EXPECT_EQ(gelesen.Bytes, kEigene);
  EXPECT_EQ(Dateien::LesenDatei(datei), kSeine);
}

}  // namespace
}  // namespace ziru
