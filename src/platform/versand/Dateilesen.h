// Dateilesen: reading a small file whole, without reading more than a limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ziru {

// The file's bytes, at most `maxBytes` + 1 of them, so the caller sees that the file is larger
// than it takes without reading all of it. None when it is not a plain file or cannot be read.
std::optional<std::string> BegrenztLesen(const std::filesystem::path& datei, std::size_t maxBytes);

}  // namespace ziru
