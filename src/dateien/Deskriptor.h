// Deskriptor: a file descriptor and a C stream that are closed when they go, and reading all that
// a descriptor holds.
#pragma once

#include <cstddef>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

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

// Everything the file behind the descriptor holds, read from its start whatever the descriptor's
// position, at most `hoechstens` bytes; nothing where a read fails or it holds more.
std::optional<std::string> GanzLesen(
    int fd, std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

}  // namespace ziru::Dateien
