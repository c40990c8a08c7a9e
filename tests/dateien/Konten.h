// Konten: users and groups of a test's own, made with the system's useradd and groupadd in a copy
// of /etc that only this process and its children see (a mount namespace of its own), so that the
// machine's accounts stay as they were and tests running side by side do not meet.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dateien/KleinePlatte.h"

namespace ziru::testhilfe {

namespace intern {

// Runs the program with its arguments, no shell between; whether it ended with 0.
inline bool Ausfuehren(std::vector<std::string> aufruf) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    std::vector<char*> argv;
    for (std::string& teil : aufruf)
      argv.push_back(teil.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace intern

// Gives this process a copy of /etc of its own, once, in mounts of its own (EigeneEinhaengungen);
// whether it has one.
inline bool EigeneKontenEinrichten() {
  static const bool eingerichtet = [] {
    if (::geteuid() != 0) return false;
    if (!EigeneEinhaengungen()) return false;
    std::string vorlage = (std::filesystem::temp_directory_path() / "ziru-konten-XXXXXX").string();
    if (::mkdtemp(vorlage.data()) == nullptr) return false;
    const std::string kopie = vorlage + "/etc";
    if (!intern::Ausfuehren({"cp", "-a", "/etc", kopie})) return false;
    if (::mount(kopie.c_str(), "/etc", nullptr, MS_BIND, nullptr) != 0) return false;
    // The copy goes with the process; /etc is then the machine's again for nobody but it.
    static const std::string ordner = vorlage;
    std::atexit([] {
      ::umount2("/etc", MNT_DETACH);
      std::error_code fehler;
      std::filesystem::remove_all(ordner, fehler);
    });
    return true;
  }();
  return eingerichtet;
}

// The first of `anzahl` ids in a row that no user and no group of this process's accounts has: a
// test that gives its accounts ids of their own from there never meets a user's id as a group's.
inline uid_t FreieKennungen(unsigned anzahl) {
  constexpr uid_t kAnfang = 20000;
  for (uid_t basis = kAnfang;; basis += anzahl) {
    bool frei = true;
    for (uid_t id = basis; frei && id < basis + anzahl; ++id)
      frei = ::getpwuid(id) == nullptr && ::getgrgid(id) == nullptr;
    if (frei) return basis;
  }
}

// A user made with useradd and a group of her own of the same name (`useradd -U`), as on most
// desktops; her user id, nothing where it could not be made. `weitere` are further groups she
// belongs to; `kennung` the id she and her group get, else useradd picks one.
inline std::optional<uid_t> BenutzerAnlegen(const std::string& name,
                                            const std::vector<std::string>& weitere = {},
                                            std::optional<uid_t> kennung = {}) {
  std::vector<std::string> aufruf = {"useradd", "-U", "-M", "-s", "/usr/sbin/nologin"};
  if (kennung) {
    aufruf.push_back("-u");
    aufruf.push_back(std::to_string(*kennung));
  }
  std::string gruppen;
  for (const std::string& g : weitere)
    gruppen += (gruppen.empty() ? "" : ",") + g;
  if (!gruppen.empty()) {
    aufruf.push_back("-G");
    aufruf.push_back(gruppen);
  }
  aufruf.push_back(name);
  if (!EigeneKontenEinrichten() || !intern::Ausfuehren(aufruf)) return std::nullopt;
  const passwd* eintrag = ::getpwnam(name.c_str());
  if (eintrag == nullptr) return std::nullopt;
  return eintrag->pw_uid;
}

// A user made with useradd whose primary group is the given one (`useradd -g`); her user id.
// `kennung` is the id she gets, else useradd picks one.
inline std::optional<uid_t> BenutzerMitGruppeAnlegen(const std::string& name,
                                                     const std::string& gruppe,
                                                     std::optional<uid_t> kennung = {}) {
  std::vector<std::string> aufruf = {"useradd",          "-N", "-M", "-g", gruppe, "-s",
                                     "/usr/sbin/nologin"};
  if (kennung) {
    aufruf.push_back("-u");
    aufruf.push_back(std::to_string(*kennung));
  }
  aufruf.push_back(name);
  if (!EigeneKontenEinrichten() || !intern::Ausfuehren(aufruf)) return std::nullopt;
  const passwd* eintrag = ::getpwnam(name.c_str());
  if (eintrag == nullptr) return std::nullopt;
  return eintrag->pw_uid;
}

// A group made with groupadd; its id. `kennung` is the id it gets, else groupadd picks one.
inline std::optional<gid_t> GruppeAnlegen(const std::string& name,
                                          std::optional<gid_t> kennung = {}) {
  std::vector<std::string> aufruf = {"groupadd"};
  if (kennung) {
    aufruf.push_back("-g");
    aufruf.push_back(std::to_string(*kennung));
  }
  aufruf.push_back(name);
  if (!EigeneKontenEinrichten() || !intern::Ausfuehren(aufruf)) return std::nullopt;
  const group* eintrag = ::getgrnam(name.c_str());
  if (eintrag == nullptr) return std::nullopt;
  return eintrag->gr_gid;
}

// Makes the user a listed member of the group besides those she has (`usermod -a -G`); whether
// she is.
inline bool GruppeBeitreten(const std::string& benutzer, const std::string& gruppe) {
  return EigeneKontenEinrichten() && intern::Ausfuehren({"usermod", "-a", "-G", gruppe, benutzer});
}

// The id of a group the system knows by name.
inline std::optional<gid_t> GruppenId(const std::string& name) {
  const group* eintrag = ::getgrnam(name.c_str());
  if (eintrag == nullptr) return std::nullopt;
  return eintrag->gr_gid;
}

}  // namespace ziru::testhilfe
