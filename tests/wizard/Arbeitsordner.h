// Arbeitsordner: the wizard opened in a temporary working folder that holds a copy of the sample
// as its working file, with every dialog answered by the platform's fakes.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "platform/Attrappen.h"

namespace ziru::assistenttest {

// The pupil who saves, as a user other than root, a classmate and the teacher who owns the class
// folder, each with a group of their own; the class's group, which the pupil and the classmate
// belong to.
inline constexpr uid_t kSchuelerin = 4321;
inline constexpr gid_t kSchuelerinGruppe = 4322;
inline constexpr uid_t kMitschueler = 4323;
inline constexpr gid_t kMitschuelerGruppe = 4324;
inline constexpr uid_t kLehrerin = 4325;
inline constexpr gid_t kKlasse = 4326;

class ImArbeitsordner : public Assistentumgebung {
 protected:
  void SetUp() override {
    Assistentumgebung::SetUp();
    zVorher = std::filesystem::current_path();
    // A parameterised case's name holds a "/": taken as it is, it would make a folder inside a
    // folder, and only the inner one would go at the end.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    Ordner = std::filesystem::temp_directory_path() /
             ("ziru-" + std::to_string(std::random_device{}()) + "-" + name);
    std::filesystem::create_directories(Ordner);
    // Only its owner may write it, whatever the umask: a save follows a link only in such a folder.
    std::filesystem::permissions(
        Ordner, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
    std::filesystem::copy_file(Beispieldatei(), Ordner / "ZIRUZurad.tvl");
    std::filesystem::current_path(Ordner);
    Attrappen = std::make_unique<plattform::Testattrappen>((Ordner / "druck.pdf").string());
  }

  void TearDown() override {
    Attrappen.reset();
    Assistentumgebung::TearDown();
    std::filesystem::current_path(zVorher);
    std::error_code egal;
    std::filesystem::permissions(Ordner, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, egal);
    std::filesystem::remove_all(Ordner, egal);
  }

  // The bytes of a file of the working folder; nothing when there is none.
  std::optional<std::string> Datei(const std::filesystem::path& name) const {
    return Dateien::LesenDatei(Ordner / name);
  }

  // The names in the working folder, sorted, so that a stray temporary file or a file in the wrong
  // place shows.
  std::vector<std::string> Eintraege() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(Ordner))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  // An entry under the working folder by its full path, as a failed save names it.
  std::filesystem::path Im(const std::filesystem::path& name) const {
    return std::filesystem::canonical(Ordner) / name;
  }

  // A file of the classmate's (0644) under the name; whether it is his.
  static bool DateiDesMitschuelersLegen(const std::filesystem::path& datei) {
    testhilfe::Ablegen(datei, "vom Mitschüler", 0644);
    return ::chown(datei.c_str(), kMitschueler, kMitschuelerGruppe) == 0;
  }

  // The working folder becomes the class folder with the sticky bit (3770, the teacher's and the
  // class's), in which a classmate took the given names first with files of his own (0644).
  void KlassenordnerMitDateienDesMitschuelers(const std::vector<std::string>& namen) {
    for (const std::string& name : namen)
      ASSERT_TRUE(DateiDesMitschuelersLegen(Ordner / name)) << name;
    ASSERT_EQ(::chown(Ordner.c_str(), kLehrerin, kKlasse), 0);
    ASSERT_EQ(::chmod(Ordner.c_str(), 03770), 0);
  }

  const std::vector<std::string>& Meldungen() const { return Attrappen->Meldungen.Gezeigt; }

  std::filesystem::path Ordner;
  std::unique_ptr<plattform::Testattrappen> Attrappen;

 private:
  std::filesystem::path zVorher;
};

}  // namespace ziru::assistenttest
