// Klassenkonten: a class's accounts as the system lists them (a teacher, a pupil, a classmate, the
// class group, and users whose groups are theirs alone or not), made once per test process through
// Konten.h, every user and every group with an id of its own.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dateien/Konten.h"
#include "platform/versand/Testordner.h"

namespace ziru::testhilfe {

// A user, her primary group's id and her name.
struct Konto {
  std::string Name;
  uid_t Benutzer = 0;
  gid_t Gruppe = 0;
};

struct Klassenkonten {
  // Each with a group of her own (`useradd -U`); Lena and Tim belong to the class group besides.
  Konto Lehrerin;
  Konto Lena;
  Konto Tim;
  gid_t Klasse = 0;
  // Her own group lists Jonas as a member besides.
  Konto Mia;
  Konto Jonas;
  // Her own group is Paul's primary group too.
  Konto Pia;
  Konto Paul;
  // Her primary group is the class group; a group of her name stands beside it.
  Konto Kai;
  gid_t KaisNamensgruppe = 0;
  // His primary group, which no one else has, bears another name than his.
  Konto Olaf;
  // Her own group lists her as its member.
  Konto Ida;
};

namespace intern {

inline std::optional<Konto> Eigenes(const std::string& name, uid_t id,
                                    const std::vector<std::string>& weitere = {}) {
  if (BenutzerAnlegen(name, weitere, id) != id) return std::nullopt;
  const std::optional<gid_t> gruppe = GruppenId(name);
  if (!gruppe) return std::nullopt;
  return Konto{name, id, *gruppe};
}

inline std::optional<Konto> MitGruppe(const std::string& name, const std::string& gruppe,
                                      uid_t id) {
  const std::optional<gid_t> gid = GruppenId(gruppe);
  if (!gid || BenutzerMitGruppeAnlegen(name, gruppe, id) != id) return std::nullopt;
  return Konto{name, id, *gid};
}

inline std::optional<Klassenkonten> KlassenkontenMachen() {
  if (!EigeneKontenEinrichten()) return std::nullopt;
  // Each user and each group takes one id of the row, so that no user's id is another's group's.
  const uid_t basis = FreieKennungen(13);
  const std::optional<gid_t> klasse = GruppeAnlegen("ziru-klasse", basis);
  const std::optional<gid_t> einzel = GruppeAnlegen("ziru-einzel", basis + 1);
  auto lehrerin = Eigenes("ziru-lehrerin", basis + 2);
  auto lena = Eigenes("ziru-lena", basis + 3, {"ziru-klasse"});
  auto tim = Eigenes("ziru-tim", basis + 4, {"ziru-klasse"});
  auto mia = Eigenes("ziru-mia", basis + 5);
  auto jonas = Eigenes("ziru-jonas", basis + 6, {"ziru-mia"});
  auto pia = Eigenes("ziru-pia", basis + 7);
  auto paul = MitGruppe("ziru-paul", "ziru-pia", basis + 8);
  auto kai = MitGruppe("ziru-kai", "ziru-klasse", basis + 9);
  const std::optional<gid_t> kais = GruppeAnlegen("ziru-kai", basis + 10);
  auto olaf = MitGruppe("ziru-olaf", "ziru-einzel", basis + 11);
  auto ida = Eigenes("ziru-ida", basis + 12);
  if (!klasse || !einzel || !lehrerin || !lena || !tim || !mia || !jonas || !pia || !paul || !kai ||
      !kais || !olaf || !ida || !GruppeBeitreten("ziru-ida", "ziru-ida"))
    return std::nullopt;
  return Klassenkonten{*lehrerin, *lena, *tim, *klasse, *mia,  *jonas,
                       *pia,      *paul, *kai, *kais,   *olaf, *ida};
}

}  // namespace intern

// The class's accounts, made at the first call of the process, which must then have no other
// thread; nothing where they could not be made (only root may make them).
inline const std::optional<Klassenkonten>& KlassenkontenAnlegen() {
  static const std::optional<Klassenkonten> konten =
      ::geteuid() == 0 ? intern::KlassenkontenMachen() : std::nullopt;
  return konten;
}

// A test with the class's accounts and a folder of its own, under umask 022, so that only the
// cases' own modes open a folder or a file. Only root may make the accounts.
class MitKlassenkonten : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Benutzer und Gruppen an";
    ASSERT_TRUE(KlassenkontenAnlegen()) << "die Konten der Klasse fehlen";
    zKonten = &*KlassenkontenAnlegen();
    zMaske = ::umask(022);
  }
  void TearDown() override { ::umask(zMaske); }
  std::filesystem::path Pfad(const std::string& name) const { return zOrdner.Pfad() / name; }

  test::Testordner zOrdner;
  const Klassenkonten* zKonten = nullptr;
  mode_t zMaske = 022;
};

}  // namespace ziru::testhilfe
