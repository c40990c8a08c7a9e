// Deskriptor: closing a descriptor and a stream, and reading a descriptor whole.
#include "dateien/Deskriptor.h"

#include <unistd.h>

#include <cerrno>

namespace ziru::Dateien {

// The stream and the descriptor are each closed when their owner goes; a move hands the descriptor
// over and leaves -1 behind, and GanzLesen reads by offset from the file's start, 64 KiB at a
// time.
void Schliessen::operator()(std::FILE* datei) const {
  std::fclose(datei);
}

Deskriptor::~Deskriptor() {
  if (zFd >= 0) ::close(zFd);
}

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept {
  if (this != &anderer) {
    if (zFd >= 0) ::close(zFd);
    zFd = anderer.zFd;
    anderer.zFd = -1;
  }
  return *this;
}

std::optional<std::string> GanzLesen(int fd, std::size_t hoechstens) {
  std::string bytes;
  char puffer[64 * 1024];
  for (;;) {
    const ssize_t gelesen = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(bytes.size()));
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (gelesen == 0) return bytes;
    // The check subtracts what is held from hoechstens, which never exceeds it, instead of adding
    // to bytes.size(), so the default maximum cannot overflow.
    if (static_cast<std::size_t>(gelesen) > hoechstens - bytes.size()) return std::nullopt;
    bytes.append(puffer, static_cast<std::size_t>(gelesen));
  }
}

}  // namespace ziru::Dateien
