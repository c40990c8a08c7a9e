// Weg: where a name leads, step by step from a folder held open to the next, and whom each step
// of its way may be trusted to: the one place that decides it for every file the program writes
// and for the configuration it reads.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "dateien/Deskriptor.h"
#include "dateien/Schreibfehler.h"

namespace ziru::Dateien {

// Where a name leads: the folder that holds the file, held open, its full path as it was followed
// (it has no symbolic link in it), and the file's name in it.
struct Ort {
  Deskriptor Ordner;
  std::filesystem::path Ordnerpfad;
  std::string Name;
  // Whether the folder counts: only then can what stands in it under the name have been put there
  // by no one but root, this process's user and the owners of the folders on the way.
  bool Zaehlt = false;

  std::filesystem::path Pfad() const { return Ordnerpfad / Name; }
};

// Where a name led, or why it could not be followed (`Fehler`, with the entry it stopped at).
struct Aufloesung {
  std::optional<Ort> Ziel;
  Schreibergebnis Fehler;
};

// Follows the name step by step, as the system would, but follows a symbolic link, in a folder on
// the way or at the end, only where no one but root, this process's user and the owners of the
// folders above can have put it there: a file is written where a link leads, and the link stays,
// so a link that someone else planted would lead the write into a file of the user's that she did
// not mean. A link that leads nowhere yet gives the file it would create.
//
// A folder counts where only root, the user and the owners of the counted folders above it can
// have put it there under its name. The way of every name starts at /, which counts: an absolute
// name and a link's absolute target start there; a relative name in the working folder, judged as
// it hangs now, folder by folder between / and itself (walked up through `..`), since a classmate
// may have moved a folder of his own in under its name: a relative name and the working folder's
// physical absolute name (`pwd -P`) get the same verdict. Where that way cannot be walked (a
// folder on it that may not be searched, a top that is not this process's /), the working folder
// does not count. A folder inside one that counts counts where that one is closed (Geschlossen),
// or has the sticky bit and the folder inside is closed and root's, that one's owner's or the
// user's: whoever may write a folder, sticky or not, can move a folder he may write, or a link of
// anyone's (a link needs no right of its own to be moved), into it under any free name, and the
// sticky bit only keeps him from renaming what is there. A link is followed only in a folder that
// counts and is closed, and only root's, the folder owner's or the user's; none in a folder others
// may write, nor anywhere below a folder that does not count. `..` goes back to the folder the way
// came from, with its judgement, above the working folder to the folder it hangs in now. A plain
// file may still be written into a folder that does not count. A relative name's path, for the
// messages, starts at the working folder's full path; a working folder that was removed is named
// by the path it had.
Aufloesung Aufloesen(const std::filesystem::path& datei);

// Whether two looks at entries saw the very same one: the same device and the same node.
inline bool DieselbeDatei(const struct stat& eine, const struct stat& andere) {
  return eine.st_dev == andere.st_dev && eine.st_ino == andere.st_ino;
}

// Whether neither the group nor others may write the entry (`eintrag`, the descriptor `fd` held on
// it): then only its owner and root can change it, or put anything in it or rename anything in it
// where it is a folder. An ACL entry that lets anyone else write shows in the group bits, which
// then stand for its mask. Others' write bit always opens it; the group's does not where the group
// is its owner's alone, as where every user has a group of her own and umask 002 lets it write
// all she makes: the group's name is the owner's user name, it is the owner's primary group, it
// lists no member but the owner, no other user the system can list has it as primary group, and
// the entry has no access ACL (a default ACL alone does not matter; with an access ACL the group
// bits are its mask and may stand for anyone's entry). Where a lookup fails, the group is not the
// owner's alone. The accounts are asked afresh at every call, and only where the group may write.
bool Geschlossen(const struct stat& eintrag, int fd);

// Whether the folder held open is trusted: it counts (`zaehlt`, as it was judged on the way) and
// is itself closed, as it is now.
bool Vertraut(int ordner, bool zaehlt);

}  // namespace ziru::Dateien
