// Ersatzdatei: reading a whole file into memory and writing one so that a failure leaves the old
// file.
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
// decides it for every file the program writes. The name's symbolic links, in its folders and at
// its end, are followed to the file they lead to (a link that leads nowhere yet gives the file it
// would create), so the file is written at the link's target and the link stays. Each step is
// asked who may have put it there under its name. A folder counts where only root, this process's
// user and the owners of the counted folders above it can have: the start of the name counts (the
// working folder, or / for an absolute name and a link's absolute target), and a folder inside one
// that counts counts where that one is closed (neither its group nor others may write it), or has
// the sticky bit and the folder inside is closed and root's, that one's owner's or this user's. A
// link is followed only in a folder that counts and is closed, and only root's, the folder owner's
// or this user's: in a folder that others may write, sticky or not, anyone who may write it can
// move a link of anyone's in under the name (the pupil's own link to her notes, from a folder she
// shares with a classmate), so none is followed there, nor anywhere below a folder that does not
// count. A plain file may still be written there.
// nullopt when that file may not be replaced: a file whose owner may not write it (made
// read-only; root is held to that too), a file this process may not write, anything that is no
// regular file (a device such as /dev/null, a FIFO, a socket, a folder), a link that is not
// followed, a loop of links or a link that cannot be read.
std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei);

// A file descriptor that is closed when it goes.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : zFd(fd) {}
  ~Deskriptor();
  Deskriptor(Deskriptor&& anderer) noexcept : zFd(anderer.zFd) { anderer.zFd = -1; }
  Deskriptor& operator=(Deskriptor&& anderer) noexcept;
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int operator*() const { return zFd; }

 private:
  int zFd;
};

// A file in the making: a new, empty temporary file with a unique short name, created exclusively
// in the folder of the name's Schreibziel, so it lies on the same file system as the file it is
// to replace. Until it is put in place only its owner may read it, whoever may read the file it
// replaces. Its bytes come through Strom, or from a writer that takes a file name and is given
// Deskriptorpfad; Einsetzen then renames it over the target in one step. The folder is held open
// from the moment its name was followed, and everything after the file's creation goes through
// the descriptor it was created with, never through its name in the folder, which whoever may
// write the folder can swap for a link. Until Einsetzen has succeeded the target stays as it was,
// and a file in the making that is dropped is removed.
class Ersatzdatei {
 public:
  explicit Ersatzdatei(const std::filesystem::path& datei);
  ~Ersatzdatei();
  Ersatzdatei(const Ersatzdatei&) = delete;
  Ersatzdatei& operator=(const Ersatzdatei&) = delete;

  // False when the target may not be replaced (Schreibziel) or no temporary file could be made;
  // nothing was then created.
  bool Bereit() const { return zStrom != nullptr; }
  // The temporary file's name in the folder.
  const std::filesystem::path& Pfad() const { return zTemporaer; }
  // A name that opens this very file, whatever has become of its name in the folder: the
  // process's own entry for the descriptor (/proc/self/fd/N). For a writer that takes only a file
  // name.
  std::filesystem::path Deskriptorpfad() const;
  // Open for writing at the file's start while Bereit.
  std::FILE* Strom() const { return zStrom.get(); }

  // The bytes the file holds now, whoever wrote them, read through its descriptor; nullopt when
  // it cannot be read.
  std::optional<std::string> Inhalt() const;

  // Hands the bytes to the disk (so that a crash overtaking the rename never leaves the target
  // empty), gives the file what the one it replaces had, read from the very file checked just
  // before, never by its name a second time, where it keeps that file's owner (the
  // writer's own file, or any when root writes: mode, access ACL, owner, and the group as far as
  // the system lets this process give it), otherwise what a new file gets (another user's file
  // passes on none of the rights that user granted), and renames it over the target. In a folder
  // whose file anyone but its owner may have moved there (one that does not count or that others
  // may write) the new version gets nothing a new file would not have: the writer's own file passes
  // on only its mode, narrowed to what a new file's mode allows, or the folder's default ACL. False
  // when any step fails, the target can no longer be replaced, or the temporary name no longer
  // leads to this file: the target then stays as it was, and the temporary file is removed unless
  // its name was taken by something else, which is left alone. False as well when, after the
  // rename, the target's name does not lead to this file: whoever may write the folder swapped
  // something in under the temporary name in between, and that, not this file, took the target's
  // place.
  bool Einsetzen();

 private:
  void Verwerfen();

  // The target's folder, held open, and the names of the target and of the file in the making in
  // it.
  Deskriptor zOrdner;
  // Whether the folder counted on the way to it: what stands in it under the name then passes its
  // rights on where the folder is closed too.
  bool zZaehlt = false;
  std::string zName;
  std::string zTemporaerName;
  std::filesystem::path zTemporaer;
  std::unique_ptr<std::FILE, Schliessen> zStrom;
};

// Writes the bytes through an Ersatzdatei: a failed write leaves the old file whole and two
// writers never share a temporary file. A replaced file keeps its rights as Einsetzen gives them.
// False when any step fails or the target may not be replaced (Schreibziel).
bool SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Makes a file-size limit (`ulimit -f`) a failed write instead of the end of the process: the
// signal that the system sends on passing it (SIGXFSZ) is ignored, so the write fails (EFBIG) and
// is reported like any other. Process-wide: for a program's start, before any thread.
void GroessengrenzeAlsFehler();

}  // namespace ziru::Dateien
