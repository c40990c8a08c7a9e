// Unveraenderlich: a file made unchangeable (chattr +i) while the object lives, so that no one,
// root neither, may write, rename or remove it.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace ziru::testhilfe {

class Unveraenderlich {
 public:
  // Where the file system knows no such flag, or the process may not set it (it needs root's
  // CAP_LINUX_IMMUTABLE), nothing is set.
  explicit Unveraenderlich(const std::filesystem::path& datei)
      : zFd(::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)) {
    zGesetzt = Setzen(true);
  }
  // The flag goes again, so that the test's folder can be removed.
  ~Unveraenderlich() {
    if (zGesetzt) Setzen(false);
    if (zFd >= 0) ::close(zFd);
  }
  Unveraenderlich(const Unveraenderlich&) = delete;
  Unveraenderlich& operator=(const Unveraenderlich&) = delete;

  bool Gesetzt() const { return zGesetzt; }

 private:
  bool Setzen(bool an) const {
    int flaggen = 0;
    if (zFd < 0 || ::ioctl(zFd, FS_IOC_GETFLAGS, &flaggen) != 0) return false;
    flaggen = an ? flaggen | FS_IMMUTABLE_FL : flaggen & ~FS_IMMUTABLE_FL;
    return ::ioctl(zFd, FS_IOC_SETFLAGS, &flaggen) == 0;
  }

  int zFd;
  bool zGesetzt = false;
};

}  // namespace ziru::testhilfe
