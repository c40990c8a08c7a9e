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
// permissions. A target reached through symbolic links is written where they lead, and the links
// stay. A file whose owner may not write it (made read-only) is not replaced, whoever runs the
// program, root as well. False when any step fails; the temporary file is then removed.
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Makes a file-size limit (`ulimit -f`) a failed write instead of the end of the process: the
// signal that the system sends on passing it (SIGXFSZ) is ignored, so the write fails (EFBIG) and
// is reported like any other. Process-wide: for a program's start, before any thread.
void GroessengrenzeAlsFehler();

}  // namespace ziru::Dateien
