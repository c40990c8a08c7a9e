// Begruendungen: why a write failed, in the sentences the pupil reads, written out once for every
// test that asserts a whole message.
#pragma once

#include <filesystem>
#include <string>

namespace ziru::testhilfe::begruendung {

// Wraps a path in German low and high quotation marks. Every message below quotes its path through
// this, so a change here changes all their expected texts.
inline std::string Zitiert(const std::filesystem::path& pfad) {
  return "„" + pfad.string() + "“";
}

// One sentence covers a full disk, a used-up quota and an exceeded file-size limit, so the text
// does not tell them apart.
inline std::string KeinPlatz(const std::filesystem::path& datei) {
  return "Für die Datei " + Zitiert(datei) +
         " ist kein Platz: Der Datenträger ist voll, dein Kontingent ist aufgebraucht oder die "
         "Datei wäre größer, als das Programm eine schreiben darf.";
}

inline std::string NurLesbarEingehaengt(const std::filesystem::path& datei) {
  return "Die Datei " + Zitiert(datei) +
         " liegt auf einem Datenträger, der nur zum Lesen eingehängt ist.";
}

// Names the file, whereas OrdnerNichtZugaenglich below takes and names the folder itself.
inline std::string OrdnerNichtBeschreibbar(const std::filesystem::path& datei) {
  return "Du darfst im Ordner der Datei " + Zitiert(datei) +
         " keine Dateien anlegen oder ersetzen.";
}

inline std::string OrdnerNichtZugaenglich(const std::filesystem::path& ordner) {
  return "Du darfst den Ordner " + Zitiert(ordner) + " nicht öffnen.";
}

// Takes the folder on the way, not the file; the same text covers something other than a folder
// standing under that name.
inline std::string WegFehlt(const std::filesystem::path& ordner) {
  return "Den Ordner " + Zitiert(ordner) +
         " gibt es nicht, oder unter seinem Namen steht etwas anderes als ein Ordner.";
}

inline std::string Schreibgeschuetzt(const std::filesystem::path& datei) {
  return "Die Datei " + Zitiert(datei) + " ist schreibgeschützt.";
}

inline std::string FremdeDatei(const std::filesystem::path& datei) {
  return "Die Datei " + Zitiert(datei) +
         " gehört einem anderen Benutzer, und du darfst sie nicht ändern.";
}

// Unlike FremdeDatei, names the three who may still replace or remove the file under a sticky bit.
inline std::string FremdeDateiImStickyOrdner(const std::filesystem::path& datei) {
  return "Die Datei " + Zitiert(datei) +
         " gehört einem anderen Benutzer, und weil ihr Ordner das Sticky-Bit hat, können nur er, "
         "der Eigentümer des Ordners oder root sie ersetzen oder entfernen.";
}

// Takes the name as given, which need not be a regular file; the text says such an entry is never
// replaced.
inline std::string KeineDatei(const std::filesystem::path& name) {
  return "Unter dem Namen " + Zitiert(name) +
         " steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine Pipe oder ein "
         "Socket, und so etwas wird nie ersetzt.";
}

// For a link refused because others may write its folder or one above it. FremderVerweis below
// covers a link owned by neither root, the folder's owner nor the pupil.
inline std::string VerweisImOffenenOrdner(const std::filesystem::path& verweis) {
  return "Der symbolische Link " + Zitiert(verweis) +
         " wird nicht verfolgt, weil auch andere Benutzer in seinen Ordner oder einen Ordner "
         "darüber schreiben dürfen und ihn dort hingelegt haben können.";
}

inline std::string FremderVerweis(const std::filesystem::path& verweis) {
  return "Der symbolische Link " + Zitiert(verweis) +
         " wird nicht verfolgt, weil er weder root noch dem Eigentümer seines Ordners noch dir "
         "gehört.";
}

// For a link that runs in a circle or leads through too many further links.
inline std::string Verweiskette(const std::filesystem::path& verweis) {
  return "Der symbolische Link " + Zitiert(verweis) +
         " führt im Kreis oder über zu viele weitere Links.";
}

// For a file, or a folder on its way, that someone else replaced, renamed or moved during the
// save.
inline std::string Vertauscht(const std::filesystem::path& datei) {
  return "Die Datei " + Zitiert(datei) +
         " oder ein Ordner auf ihrem Weg wurde während des Speicherns von jemand anderem ersetzt, "
         "umbenannt oder verschoben.";
}

// Reports only the system's error number, turned into text by std::to_string.
inline std::string Systemfehler(const std::filesystem::path& datei, int nummer) {
  return "Beim Schreiben der Datei " + Zitiert(datei) + " meldete das System den Fehler Nummer " +
         std::to_string(nummer) + ".";
}

}  // namespace ziru::testhilfe::begruendung
