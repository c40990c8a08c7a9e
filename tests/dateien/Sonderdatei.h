// Sonderdatei: a file that is no regular file, made where a test needs one in a file's place.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace ziru::testhilfe {

// Makes a FIFO, a device node with the numbers of /dev/null (character) or a socket at the path.
// False when it could not be made: a device node only root may make.
inline bool SonderdateiAnlegen(const std::filesystem::path& pfad, std::filesystem::file_type art) {
  switch (art) {
    case std::filesystem::file_type::fifo:
      return ::mkfifo(pfad.c_str(), 0644) == 0;
    case std::filesystem::file_type::character:
      return ::mknod(pfad.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    case std::filesystem::file_type::socket: {
      sockaddr_un adresse{};
      adresse.sun_family = AF_UNIX;
      if (pfad.string().size() >= sizeof adresse.sun_path) return false;
      std::strcpy(adresse.sun_path, pfad.c_str());
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (s < 0) return false;
      const bool gebunden =
          ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
      ::close(s);
      return gebunden;
    }
    default:
      return false;
  }
}

}  // namespace ziru::testhilfe
