// Lesen: reading a whole file into memory, as it is or only where no one else can have put it
// there or changed it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ziru::Dateien {

// The bytes of the file; nullopt when it is missing, is no regular file or cannot be read whole.
// A relative path, the bare file name too, resolves in the current working directory.
std::optional<std::string> LesenDatei(const std::filesystem::path& datei);

// The largest file LesenVertraut reads: a configuration of many classes and rule-set versions
// stays far below it, while a file that large is no configuration and would only fill memory.
inline constexpr std::size_t kVertrautGroesstes = std::size_t{64} << 20;

// What LesenVertraut came to.
enum class Lesebefund {
  Gelesen,
  // No file under the name, a folder missing on its way, or a link that leads nowhere.
  NichtGefunden,
  // A folder, a FIFO, a device or a socket under the name, a file the user may not read or that
  // is larger than kVertrautGroesstes, or a way that cannot be followed (a loop of links, a folder
  // she may not search).
  NichtOeffenbar,
  // Someone besides root, the user and the owners of the folders on its way may have put it
  // there: a link on the way that is not followed, a file of another user's, or a folder that
  // does not count or others may write.
  AndereHingelegt,
  // Its group or others may write it.
  AndereAendern,
};

struct VertrautGelesen {
  Lesebefund Befund = Lesebefund::NichtOeffenbar;
  // Only where Gelesen; nothing of a refused file is read.
  std::string Bytes;
  // The full physical path of the file, the file a followed link leads to; of the link that was
  // not followed, or of the step where the way ended.
  std::filesystem::path Pfad;
  // Whether the file that was judged belongs to this process's user: then she can mend a refusal
  // herself. False where the way ended before the file (a link that is not followed).
  bool EigeneDatei = false;
};

// Reads the file only where no one but root, this process's user and the owners of the folders
// on its way can have put it there or changed it, as the writer follows a name only through links
// that only they can have put there: its way is followed as Aufloesen (Weg.h) follows it, and the
// file is opened once through the folder held open, judged and read through that one descriptor,
// never opened by its name a second time. It must be a regular file of root's, the user's or its
// folder's owner's; its folder must count and be closed, or count and have the sticky bit while
// the file is root's or the folder owner's (into a sticky folder whoever may write it can move a
// file of the user's own, and a file of the folder owner's under a free name brings its owner's
// content); and neither its group nor others may write it (Geschlossen). Whether the user may
// replace it does not matter: a class's pupils read the teacher's class list that they may not
// write.
VertrautGelesen LesenVertraut(const std::filesystem::path& datei);

}  // namespace ziru::Dateien
