// Dateilesen: the bounded read of the mail account's settings file.
#include "platform/versand/Dateilesen.h"

#include <fstream>
#include <system_error>

namespace ziru {

std::optional<std::string> BegrenztLesen(const std::filesystem::path& datei, std::size_t maxBytes) {
  // A folder opens as a stream on Linux and reads as empty.
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return std::nullopt;
  std::string inhalt(maxBytes + 1, '\0');
  ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  if (ein.bad()) return std::nullopt;
  inhalt.resize(static_cast<std::size_t>(ein.gcount()));
  return inhalt;
}

}  // namespace ziru
