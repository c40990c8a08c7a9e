// Konfiguration: the content of a configuration file in either form, read whole from bytes or not
// at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "dateien/Schreibfehler.h"
#include "regulations/APODatei.h"
#include "shell/Schuelerliste.h"

namespace ziru {

class Datenstrom;
class Schueler;

// One configuration file as plain objects. The class-list form fills AlleSchueler, the
// single-pupil form AktuellerSchueler; the fields of the other form keep their start values. The
// pupils refer to rule-set versions of APODaten, which is declared first so that it goes last.
struct Konfiguration {
  // Every version from 6 up is read with the same layout; the program writes 7.
  static constexpr std::int32_t kMindestversion = 6;
  static constexpr std::int32_t kSchreibversion = 7;

  std::unique_ptr<APODatei> APODaten;
  std::int32_t Version = kSchreibversion;
  bool Listenmodus = false;
  // Class-list form only.
  bool Schulmodus = false;
  // In plain text; the file holds it scrambled.
  std::string MailAdresse;
  // Class-list form only: a flag that the file carries and the program reads and ignores.
  bool Unbenutzt = false;
  // Class-list form only.
  std::int32_t APOVersionVorgabe = 0;
  std::unique_ptr<Schuelerliste> AlleSchueler;
  // Single-pupil form: from the file; the class-list form always gives true.
  bool SprachenVorgabe = true;
  std::shared_ptr<Schueler> AktuellerSchueler;
};

// Puts a block into APODaten for as long as the object lives and hands it back to its owner
// afterwards, also when a reader throws; APODaten then holds its previous value again. Pupil
// records are read and made while their block is lent, because they look up their rule-set
// version there. The block stays the same object throughout, so the pupils' pointers into it
// stay valid.
class GeliehenerBlock {
 public:
  explicit GeliehenerBlock(std::unique_ptr<APODatei>& block);
  ~GeliehenerBlock();
  GeliehenerBlock(const GeliehenerBlock&) = delete;
  GeliehenerBlock& operator=(const GeliehenerBlock&) = delete;

 private:
  std::unique_ptr<APODatei>& zBlock;
  std::unique_ptr<APODatei> zVorher;
};

enum class Lesestatus {
  Gelesen,
  // A version below 6: the layout of the rest is unknown.
  VersionAbgelehnt,
  // Cut short, a text that is no UTF-8, a damaged regulations block or pupil record.
  Beschaedigt,
};

struct GeleseneKonfiguration {
  Lesestatus Status = Lesestatus::Beschaedigt;
  // Filled only when Status is Gelesen.
  Konfiguration Inhalt;
  // Bytes after the last record; the loader ignores them.
  std::size_t Restbytes = 0;
};

// Builds the rule language's keyword table and registers its decoder of marking rules; calling
// it again changes nothing. Reading a regulations block decodes its marking rules, so a rule that
// names a subject group its version lacks makes the block unreadable at once, not on first use.
void RegelspracheEinrichten();

// Reads a configuration file from its bytes. The keyword table of the rule language is built
// and its decoder of marking rules registered first, because reading the regulations block
// decodes the marking rules. The block is lent to APODaten while
// the pupils are read (they look up their rule-set versions there) and APODaten holds its
// previous value again afterwards, so reading changes no application-wide value.
GeleseneKonfiguration KonfigurationLesen(std::string daten);

// Whether the wizard can work with a file that was read whole: every pupil's rule-set version is
// in its block, in the class-list form the version for new pupils too, each of them holds the
// formulas of the hour and course figures (numbers 1 to 13), and the block has half-year 1. The
// loader refuses any other file as one of a version it cannot handle, because every window after
// it would otherwise meet a pupil without rules, or the page "Laufbahn" a missing formula.
bool KonfigurationBrauchbar(const Konfiguration& k);

// What the loader makes of a file it read: taken over, or refused with the warning of a version
// it cannot handle or of a file it cannot open.
enum class Annahme {
  Angenommen,
  // A version below 6, or content the wizard cannot work with (KonfigurationBrauchbar).
  VersionAbgelehnt,
  // Cut short or damaged.
  Beschaedigt,
};

// The loader's acceptance check of what KonfigurationLesen gave; it opens no window, so the
// tools and the fuzz targets put a file through the same check as the program.
Annahme KonfigurationAnnehmen(const GeleseneKonfiguration& gelesen);

// Writes the file in the form of k.Listenmodus. The block and the form's pupils must be there;
// a missing one throws NilObjectException. The pupils' unsaved-changes flags stay as they are:
// bytes in a stream are no saved file.
void KonfigurationSchreiben(Datenstrom& strom, const Konfiguration& k);

// The two forms for callers whose objects live elsewhere, such as the application-wide state.
// The mail address is given in plain text and written scrambled.
void KlassenlisteSchreiben(Datenstrom& strom, std::int32_t version, bool schulmodus,
                           std::string_view mailAdresse, bool unbenutzt,
                           std::int32_t apoVersionVorgabe, const APODatei& block,
                           const Schuelerliste& liste);
void EinzelschuelerSchreiben(Datenstrom& strom, std::int32_t version, std::string_view mailAdresse,
                             const APODatei& block, bool sprachenVorgabe, const Schueler& schueler);

// Rewrites the working file `datei` in the single-pupil form of version 7, whole or not at all
// (Dateien::SchreibenDateiAtomar), and only then marks the pupil saved. Where the file could not
// be written, why: the old file stays whole and the pupil keeps its unsaved changes.
Dateien::Schreibergebnis EinzelschuelerSpeichern(const std::filesystem::path& datei,
                                                 std::string_view mailAdresse,
                                                 const APODatei& block, bool sprachenVorgabe,
                                                 Schueler& schueler);

}  // namespace ziru
