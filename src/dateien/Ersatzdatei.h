// Ersatzdatei: writing a file so that a failure leaves the old one whole, and where a file written
// under a name goes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dateien/Deskriptor.h"
#include "dateien/Schreibfehler.h"

namespace ziru::Dateien {

// Where a file written under this name goes, and whether it may go there: the name's symbolic
// links, in its folders and at its end, are followed where Aufloesen (Weg.h) follows them, to the
// file they lead to (a link that leads nowhere yet gives the file it would create), so the file is
// written at the link's target and the link stays. A plain file may be written into any folder.
// nullopt when that file may not be replaced: a file whose owner may not write it (made
// read-only; root is held to that too), a file this process may not write, anything that is no
// regular file (a device such as /dev/null, a FIFO, a socket, a folder), a link that is not
// followed, a loop of links or a link that cannot be read.
std::optional<std::filesystem::path> Schreibziel(const std::filesystem::path& datei);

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
  // nothing was then created, and Fehler tells why. A folder that was removed since its name was
  // followed (the working folder under the running program, say) is named by the path it had, as
  // a folder that is not there; nothing goes into a folder made again under that name.
  bool Bereit() const { return zStrom != nullptr; }
  // Why the file is not Bereit.
  const Schreibergebnis& Fehler() const { return zFehler; }
  // The temporary file's name in the folder.
  const std::filesystem::path& Pfad() const { return zTemporaer; }
  // The full path of the file it is to replace, as the name was followed.
  const std::filesystem::path& Zielpfad() const { return zZiel; }
  // A name that opens this very file, whatever has become of its name in the folder: the
  // process's own entry for the descriptor (/proc/self/fd/N). For a writer that takes only a file
  // name.
  std::filesystem::path Deskriptorpfad() const;
  // Open for writing at the file's start while Bereit.
  std::FILE* Strom() const { return zStrom.get(); }

  // The bytes the file holds now, whoever wrote them, read through its descriptor; nullopt when
  // it cannot be read.
  std::optional<std::string> Inhalt() const;

  // Why a writer that does not report its own failures (Qt's PDF writer, which ends
  // "successfully" on a file cut short) may have left the file short: one byte more is tried at its
  // end and taken away again, and the system names what stopped it there (a full disk, a quota, a
  // file-size limit). Written where the file can grow; the cause is then not known.
  Schreibergebnis WachstumPruefen();

  // Hands the bytes to the disk (so that a crash overtaking the rename never leaves the target
  // empty), gives the file what the one it replaces had, read from the very file checked just
  // before, never by its name a second time, where it keeps that file's owner (the
  // writer's own file, or any when root writes: mode, access ACL, owner, and the group as far as
  // the system lets this process give it), otherwise what a new file gets (another user's file
  // passes on none of the rights that user granted), and renames it over the target. In a folder
  // whose file anyone but its owner may have moved there (one that does not count or that others
  // may write) the new version gets nothing a new file would not have: the writer's own file passes
  // on only its mode, narrowed to what a new file's mode allows, or the folder's default ACL. A
  // failure, with its cause, when any step fails, the target can no longer be replaced, or the
  // temporary name no longer leads to this file: the target then stays as it was, and the
  // temporary file is removed unless its name was taken by something else, which is left alone.
  // A rename that the system refuses is judged by what stands under the target's name then:
  // another entry than the one checked just before, or one where there was none (a classmate's
  // file laid under the name in a sticky folder, which the system keeps this writer from
  // replacing), is the name changed by someone else during the save; only where the entry checked
  // still stands there is it the folder's or the system's refusal.
  // A failure as well when, after the rename, the target's name does not lead to this file:
  // whoever may write the folder swapped something in under the temporary name in between, and
  // that, not this file, took the target's place; or moved a folder on the name's way away, and
  // this file stands in it, no longer where the name leads.
  Schreibergebnis Einsetzen();

 private:
  void Verwerfen();
  // Why a file that is not Bereit, or no longer (put in place once), cannot be written.
  Schreibergebnis NichtBereit() const;

  // The name as it was given, followed again once the file stands in place.
  std::filesystem::path zGegeben;
  // The target's folder, held open, and the names of the target and of the file in the making in
  // it.
  Deskriptor zOrdner;
  // Whether the folder counted on the way to it: what stands in it under the name then passes its
  // rights on where the folder is closed too.
  bool zZaehlt = false;
  std::string zName;
  std::string zTemporaerName;
  std::filesystem::path zZiel;
  std::filesystem::path zTemporaer;
  std::unique_ptr<std::FILE, Schliessen> zStrom;
  Schreibergebnis zFehler;
};

// Writes the bytes through an Ersatzdatei: a failed write leaves the old file whole and two
// writers never share a temporary file. A replaced file keeps its rights as Einsetzen gives them.
// The failure's cause when any step fails or the target may not be replaced (Schreibziel).
Schreibergebnis SchreibenDateiAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Makes a file-size limit (`ulimit -f`) a failed write instead of the end of the process: the
// signal that the system sends on passing it (SIGXFSZ) is ignored, so the write fails (EFBIG) and
// is reported like any other. Process-wide: for a program's start, before any thread.
void GroessengrenzeAlsFehler();

}  // namespace ziru::Dateien
