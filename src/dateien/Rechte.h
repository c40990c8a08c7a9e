// Rechte: what a new version takes over from the file it replaces (owner, group, mode, access ACL,
// set-ID bits), or what a new file gets, given through the new version's own descriptor.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "dateien/Deskriptor.h"

namespace ziru::Dateien {

// The file a save replaces, as it was checked: its descriptor, opened on it without following a
// link, and what it was. Everything the new version keeps of it is read from this one file, never
// through its name a second time: whoever may write the folder could otherwise exchange another
// file (one with an ACL entry of his own, say) with it between the check and the reading of its
// rights, and have his rights put on the pupil's new version.
struct Altdatei {
  // Opened for reading where the writer may read the file, else an O_PATH descriptor.
  Deskriptor Fd;
  struct stat Stand {};
};

// The access ACL of the file behind the descriptor as the system stores it (a version word, then
// entries of a tag, a permission and an id); nothing when it has none (errno then is ENODATA), the
// file system knows none (EOPNOTSUPP), or it cannot be read (any other errno). An O_PATH descriptor
// gives it through the descriptor's own name in /proc, which leads to the very file the descriptor
// holds.
std::optional<std::string> Zugriffsliste(int fd);

// Gives the new file, through its descriptor `fd`, what the file it replaces (`ersetzt`) had,
// where it can keep that file's owner: the writer's own file, or any file when root writes, in a
// trusted folder (`vertraut`, Vertraut). Another user's file, replaced by a user other than root or
// in a folder that is not trusted, passes on nothing: the new version is the writer's own and made
// as a new file in the folder `ordner` would be. The writer's own file in a folder that is not
// trusted passes on only its mode, narrowed to what a new file's mode allows, or the folder's
// default ACL. A file with nothing to replace gets what a new file gets. False when the system
// refuses a step; errno then tells why.
bool RechteUebernehmen(int fd, int ordner, const std::optional<Altdatei>& ersetzt, bool vertraut);

}  // namespace ziru::Dateien
