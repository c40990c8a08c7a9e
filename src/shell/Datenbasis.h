// Datenbasis: the configuration loader and the loaded objects that the whole program reads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "shell/Schuelerliste.h"

namespace ziru::Datenbasis {

// The configuration file, by its bare name: it is looked up in the current working directory.
inline constexpr std::string_view kKonfigurationsdatei = "ZIRUZurad.tvl";

// The warnings of the loader, in the program's own spelling.
inline constexpr std::string_view kNichtGefunden =
    "Die Konfigurationsdatei für ZIRUZUrad wurde nicht gefunden.";
inline constexpr std::string_view kNichtGeoeffnet =
    "Die Konfigurationsdatei für ZIRUZUrad konnte nicht geöffnet werden.";
inline constexpr std::string_view kVersionAbgelehnt =
    "Diese Version der Konfigurationsdatei für ZIRUZUrad kann von diesem Programm nicht "
    "bearbeitet werden.";
// Followed by the file's full path, as the program resolved it (the file a followed link leads
// to, or the link that was not followed), and on a line of its own by what the pupil can do: the
// configuration is not used when anyone but root, the user and the owners of the folders on its
// way may have put it there or may change it. What she can do depends on whose file it is. Her
// own she mends herself: she moves it into a folder of her own, or takes the others' write right
// away. Another user's file (the teacher's class list, say), or a link on its way that is not
// followed, is the teacher's to mend: moved out of a class folder, the class list would be gone
// for the whole class, and still be another's, refused again.
inline constexpr std::string_view kAndereHingelegt =
    "Die Konfigurationsdatei wird nicht benutzt, weil andere Benutzer sie dort hingelegt haben "
    "können: ";
inline constexpr std::string_view kAndereHingelegtAbhilfeEigene =
    "Die Datei gehört dir: Lege sie in einen Ordner, in den nur du schreiben darfst.";
inline constexpr std::string_view kAndereHingelegtAbhilfeFremde =
    "Frage deine Lehrerin oder deinen Lehrer, und lass die Datei, wo sie ist.";
inline constexpr std::string_view kAndereAendern =
    "Die Konfigurationsdatei wird nicht benutzt, weil auch andere Benutzer sie ändern dürfen: ";
inline constexpr std::string_view kAndereAendernAbhilfeEigene =
    "Die Datei gehört dir: Nimm selbst den anderen Benutzern das Schreibrecht, zum Beispiel mit "
    "dem Befehl „chmod go-w“ und ihrem Pfad.";
inline constexpr std::string_view kAndereAendernAbhilfeFremde =
    "Lass den Eigentümer der Datei den anderen Benutzern das Schreibrecht nehmen, oder frage "
    "deine Lehrerin oder deinen Lehrer.";

// Besides these, loading sets APODaten, AktuellerSchueler and APOVersionVorgabe
// (regulations/Anwendungsdaten.h) and the flags of Startzustand.

// The class list of a class-list file; nullptr before loading and in the single-pupil form.
extern std::unique_ptr<Schuelerliste> AlleSchueler;
// The counselling teachers' mail address in plain text; empty before loading.
extern std::string MailAdresse;
// Start state of the wizard's box confirming the languages; true before loading.
extern bool SprachenVorgabe;

// Reads the configuration file "ZIRUZurad.tvl" into the application-wide values. False after a
// warning when the file is missing, cannot be read, may have been put there or may be changed by
// anyone but root, the user and the owners of the folders on its way (Dateien::LesenVertraut: a
// classmate could otherwise hand the class a list of his own, with his address for the choices),
// has a version below 6 or content the wizard cannot work with (a rule-set version that a pupil or
// the version for new pupils names and the regulations lack, no half-year 1; both with the version
// warning), or is damaged or cut short (then with the warning for a file that cannot be opened);
// nothing is changed then. True when the whole file was read; bytes after its last record are
// ignored.
bool KonfigurationLaden();
// The same with the file given; for tests and tools.
bool KonfigurationLaden(const std::filesystem::path& datei);

// Gives every application-wide value of the loader its start value again, the current pupil and
// the class list before the block they refer to.
void StartwerteSetzen();

}  // namespace ziru::Datenbasis
