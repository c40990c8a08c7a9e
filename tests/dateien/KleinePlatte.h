// KleinePlatte: mounts of a process's own, and a small disk of a test's own (tmpfs) in them, so
// that a write runs out of room for real.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace ziru::testhilfe {

// Gives this process mounts of its own, which no other process sees and which end with it (a
// child's, or the test process's for good); whether it has them. Only root may, and only while the
// process has no other thread (the system refuses a mount namespace of its own to a thread that
// shares its folders with others).
inline bool EigeneEinhaengungen() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A tmpfs of `bytes` mounted at `ort` while the object lives, its root root's and closed. Mounting
// needs the right to, which a test may lack: Bereit then says why not (Grund).
class KleinePlatte {
 public:
  KleinePlatte(std::filesystem::path ort, std::size_t bytes) : zOrt(std::move(ort)) {
    std::filesystem::create_directories(zOrt);
    const std::string optionen = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", zOrt.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0)
      zEingehaengt = true;
    else
      zGrund = std::string("tmpfs lässt sich nicht einhängen: ") + std::strerror(errno);
  }
  ~KleinePlatte() {
    if (zEingehaengt) ::umount2(zOrt.c_str(), MNT_DETACH);
  }
  KleinePlatte(const KleinePlatte&) = delete;
  KleinePlatte& operator=(const KleinePlatte&) = delete;

  bool Bereit() const { return zEingehaengt; }
  const std::string& Grund() const { return zGrund; }

 private:
  std::filesystem::path zOrt;
  bool zEingehaengt = false;
  std::string zGrund;
};

}  // namespace ziru::testhilfe
