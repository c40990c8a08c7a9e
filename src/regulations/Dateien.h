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

// Writes the bytes to a temporary file of a unique name in the target's folder, flushes them to
// the disk and renames the file over the target, so that a failed write leaves the old file
// whole, and two writers or an unrelated "<target>.tmp" never collide. False when any step fails;
// the temporary file is then removed.
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

}  // namespace ziru::Dateien
