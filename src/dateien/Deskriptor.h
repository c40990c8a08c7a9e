// Deskriptor: a file descriptor and a C stream that are closed when they go.
#pragma once

#include <cstdio>

namespace ziru::Dateien {

struct Schliessen {
  void operator()(std::FILE* datei) const;
};

// A file descriptor that is closed when it goes.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : zFd(fd) {}
  ~Deskriptor();
  Deskriptor(Deskriptor&& anderer) noexcept : zFd(anderer.zFd) { anderer.zFd = -1; }
  Deskriptor& operator=(Deskriptor&& anderer) noexcept;
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int operator*() const { return zFd; }

 private:
  int zFd;
};

}  // namespace ziru::Dateien
