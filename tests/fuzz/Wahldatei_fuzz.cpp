// Fuzz target: the choice file of a pupil read from arbitrary bytes, written through the program's
// atomic write under the name built from the pupil's names: the file must stand whole under that
// one name, hold exactly the bytes the write returns (the ones the mail attaches), and the pupil
// record in it must read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "fuzz/Fuzzordner.h"
#include "pupil/Basisdaten.h"
#include "pupil/Schueler.h"
#include "pupil/Wahldatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"
#include "rules/Prueflinge.h"

// Input := a choice file: version Int16, flag Boolean, languages flag Boolean, pupil record (full).
// The version is not looked at; a set flag puts an old file of the same name in the way first,
// which the write must replace.
namespace {

using namespace ziru;
namespace fs = std::filesystem;

// The folder the files are written to.
fs::path gOrdner;

std::string Satz(const Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

// The invisible direction marks in UTF-8: U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069.
constexpr std::string_view kRichtungszeichen[] = {
    "\xD8\x9C",     "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC",
    "\xE2\x80\xAD", "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};

// A character that a file name must not hold: / \ : * ? " < > |, the C0 and C1 controls, DEL and
// the direction marks.
bool Unzulaessig(std::string_view text) {
  for (std::string_view zeichen : kRichtungszeichen)
    if (text.find(zeichen) != std::string_view::npos) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(text[i]) != std::string_view::npos)
      return true;
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

// The name is one file name within the limit, valid UTF-8, of the program's form; names that fit
// and hold nothing a file name must not hold stand in it as they are.
void PruefeName(const Basisdaten& basis, const std::string& name) {
  if (name.size() > kDateinameMaxBytes || !Texthilfen::GueltigesUTF8(name)) std::abort();
  if (Unzulaessig(name.substr(kWahldateiAnfang.size()))) std::abort();
  if (!name.starts_with(kWahldateiAnfang) || !name.ends_with(kWahldateiEndung)) std::abort();
  const std::string nachname = basis.NameKorrigiert();
  const std::string vorname = basis.VornameKorrigiert();
  const std::string ganz =
      std::string(kWahldateiAnfang) + nachname + "," + vorname + std::string(kWahldateiEndung);
  if (ganz.size() <= kDateinameMaxBytes && !Unzulaessig(nachname) && !Unzulaessig(vorname) &&
      name != ganz)
    std::abort();
}

// The folder holds the one file and nothing else: no temporary file is left behind.
void PruefeOrdner(const std::string& name) {
  int eintraege = 0;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(gOrdner)) {
    if (eintrag.path().filename().string() != name) std::abort();
    ++eintraege;
  }
  if (eintraege != 1) std::abort();
}

// The file holds exactly what the writer gives for the pupil and what the save returned, and reads
// back field by field.
void PruefeDatei(const fs::path& datei, const std::string& geschrieben, bool sprachen,
                 const Schueler& schueler) {
  const auto bytes = Dateien::LesenDatei(datei);
  if (!bytes || *bytes != geschrieben) std::abort();
  Datenstrom erwartet;
  WahldateiSchreiben(erwartet, sprachen, schueler);
  if (*bytes != erwartet.Daten()) std::abort();

  Datenstrom strom(*bytes);
  if (strom.LiesInt16() != kWahldateiVersion || strom.LiesBoolean() ||
      strom.LiesBoolean() != sprachen)
    std::abort();
  const Schueler gelesen(strom, false);
  if (strom.Fehlerhaft() || !strom.AmEnde() || Satz(gelesen) != Satz(schueler)) std::abort();
}

void SaatSchreiben(const std::string& ordner, const std::string& name, bool alteDatei,
                   bool sprachen, const Schueler& schueler) {
  Datenstrom strom;
  strom.SchreibeInt16(kWahldateiVersion);
  strom.SchreibeBoolean(alteDatei);
  strom.SchreibeBoolean(sprachen);
  schueler.LiteDatenSpeichern(strom);
  std::ofstream(ordner + "/" + name, std::ios::binary) << strom.Daten();
}

}  // namespace

// Loads the sample block of the rule-language tests and makes the folder to write in. With
// ZIRU_SAAT set, writes choice files of the sample pupils, one with names that a file name cannot
// hold as they are.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  APODaten = regelwerk::Lesen(prueftest::Pruefblock());
  APOVersionVorgabe = prueftest::kVersion;
  gOrdner = fuzz::OrdnerAnlegen("ziru-wahldatei-fuzz");
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const std::string o = ordner;
  auto muster = prueftest::Musterschueler();
  muster->Basis.Name = "Müller-Lüdenscheidt";
  muster->Basis.Vorname = "Jörg Straße";
  SaatSchreiben(o, "muster", false, true, *muster);
  SaatSchreiben(o, "muster-ueber-alter-datei", true, false, *muster);
  SaatSchreiben(o, "leer", false, false, *prueftest::LeererSchueler());
  auto fremd = prueftest::SchuelerOhneVersion();
  fremd->Basis.Name = "a/b\\c:d*e?f\"g<h>i|j\x01k\u202Efdp.exe";
  fremd->Basis.Vorname = std::string(120, 'x') + "ÄÖÜäöüß" + std::string(120, 'y');
  SaatSchreiben(o, "unzulaessige-zeichen", false, true, *fremd);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Datenstrom strom(std::string(reinterpret_cast<const char*>(daten), groesse));
  strom.LiesInt16();
  const bool alteDatei = strom.LiesBoolean();
  const bool sprachen = strom.LiesBoolean();
  Schueler schueler(strom, false);
  if (strom.Fehlerhaft()) return 0;

  // As after an edit in the wizard: the write must clear the flag.
  schueler.Geaendert();
  const std::string name = WahldateiName(schueler.Basis);
  PruefeName(schueler.Basis, name);
  const fs::path datei = gOrdner / name;
  if (alteDatei) std::ofstream(datei, std::ios::binary) << "alte Wahldatei";

  const GespeicherteWahldatei geschrieben = WahldateiSpeichern(datei, sprachen, schueler);
  if (!geschrieben) std::abort();
  if (schueler.istGeaendert) std::abort();
  PruefeOrdner(name);
  PruefeDatei(datei, geschrieben.Bytes(), sprachen, schueler);
  fs::remove(datei);
  return 0;
}
