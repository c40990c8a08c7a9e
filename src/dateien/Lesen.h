// Lesen: reading a whole file into memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ziru::Dateien {

// The bytes of the file; nullopt when it is missing, is no regular file or cannot be read whole.
// A relative path, the bare file name too, resolves in the current working directory.
std::optional<std::string> LesenDatei(const std::filesystem::path& datei);

}  // namespace ziru::Dateien
