// Dateien: reading a whole file into memory and writing one so that a failure leaves the old file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ziru::Dateien {

// The bytes of the file; nullopt when it is missing, is no regular file or cannot be read whole.
// A relative path, the bare file name too, resolves in the current working directory.
std::optional<std::string> LesenDatei(const std::filesystem::path& datei);

// Writes the bytes to a new temporary file with a unique short name in the target's folder and
// renames it over the target once the bytes are on the disk, so that a failed write leaves the
// old file whole and two writers never share a temporary file. A replaced file keeps its
// permissions. False when any step fails; the temporary file is then removed.
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

}  // namespace ziru::Dateien
