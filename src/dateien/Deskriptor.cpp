// Deskriptor: closing a descriptor and a stream.
#include "dateien/Deskriptor.h"

#include <unistd.h>

namespace ziru::Dateien {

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

}  // namespace ziru::Dateien
