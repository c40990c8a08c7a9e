// Dateien: reading a whole file into memory and writing one so that a failure leaves the old file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ziru::Dateien {

struct Schliessen {
  void operator()(std::FILE* datei) const;
};

// The bytes of the file; nullopt when it is missing, is no regular file or cannot be read whole.
// A relative path, the bare file name too, resolves in the current working directory.
std::optional<std::string> LesenDatei(const std::filesystem::path& datei);

// Where a file written under this name goes, and whether it may go there: the one place that
// decides it for every file the program writes. The name's symbolic links are followed to the
// file they lead to (a link that leads nowhere yet gives the file it would create), so the file
// is written at the link's target and the link stays. nullopt when that file may not be replaced:
// a file whose owner may not write it (made read-only; root is held to that too), a file this
// process may not write, anything that is no regular file (a device such as /dev/null, a FIFO, a
// socket, a folder), a loop of links or a link that cannot be read.
std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei);

// A file in the making: a new, empty temporary file with a unique short name, created exclusively
// in the folder of the name's Schreibziel, so it lies on the same file system as the file it is
// to replace. Its bytes come through Strom or from another writer that opens Pfad; Einsetzen then
// renames it over the target in one step. Until that has succeeded the target stays as it was, and
// a file in the making that is dropped is removed.
class Ersatzdatei {
 public:
  explicit Ersatzdatei(const std::filesystem::path& datei);
  ~Ersatzdatei();
  Ersatzdatei(const Ersatzdatei&) = delete;
  Ersatzdatei& operator=(const Ersatzdatei&) = delete;

  // False when the target may not be replaced (Schreibziel) or no temporary file could be made;
  // nothing was then created.
  bool Bereit() const { return zStrom != nullptr; }
  // The temporary file.
  const std::filesystem::path& Pfad() const { return zTemporaer; }
  // Open for writing at the file's start while Bereit.
  std::FILE* Strom() const { return zStrom.get(); }

  // Hands the bytes to the disk (so that a crash overtaking the rename never leaves the target
  // empty), gives the file the permissions of the one it replaces, and renames it over the
  // target. False when any step fails or the target can no longer be replaced; the temporary file
  // is then removed and the target stays as it was.
  bool Einsetzen();

 private:
  void Verwerfen();

  std::filesystem::path zZiel;
  std::filesystem::path zTemporaer;
  std::unique_ptr<std::FILE, Schliessen> zStrom;
};

// Writes the bytes through an Ersatzdatei: a failed write leaves the old file whole and two
// writers never share a temporary file. A replaced file keeps its permissions. False when any
// step fails or the target may not be replaced (Schreibziel).
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Makes a file-size limit (`ulimit -f`) a failed write instead of the end of the process: the
// signal that the system sends on passing it (SIGXFSZ) is ignored, so the write fails (EFBIG) and
// is reported like any other. Process-wide: for a program's start, before any thread.
void GroessengrenzeAlsFehler();

}  // namespace ziru::Dateien
