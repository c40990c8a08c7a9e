// Wahldatei: building the choice file's name from the pupil's names, safe for every file system;
// writing the file.
#include "pupil/Wahldatei.h"

#include <algorithm>
#include <utility>

#include "dateien/Ersatzdatei.h"
#include "pupil/Basisdaten.h"
#include "pupil/Schueler.h"
#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The invisible direction marks reorder the text that follows them when it is shown: a first
// name "Ana" + U+202E + "fdp.exe" would make the choice file show as "...exe.pdf", and the mail's
// attachment look like a PDF.
bool IstRichtungszeichen(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool Unzulaessig(char32_t c) {
  constexpr std::u32string_view kVerboten = U"/\\:*?\"<>|";
  // C0 controls with NUL, DEL, and the C1 controls.
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || kVerboten.find(c) != std::u32string_view::npos ||
         IstRichtungszeichen(c);
}

std::string Bereinigt(std::string_view name) {
  std::u32string zeichen = Texthilfen::NachUTF32(name);
  std::replace_if(zeichen.begin(), zeichen.end(), Unzulaessig, U'_');
  return Texthilfen::NachUTF8(zeichen);
}

}  // namespace

std::string WahldateiName(std::string_view name, std::string_view vorname) {
  std::string n = Bereinigt(name);
  std::string v = Bereinigt(vorname);
  const std::size_t platz =
      kDateinameMaxBytes - kWahldateiAnfang.size() - 1 - kWahldateiEndung.size();
  if (n.size() + v.size() > platz) {
    const std::size_t haelfte = platz / 2;
    // The shorter name keeps what it has when it fits its half; the other takes the rest.
    std::size_t fuerName = haelfte;
    if (n.size() <= haelfte)
      fuerName = n.size();
    else if (v.size() <= platz - haelfte)
      fuerName = platz - v.size();
    n = std::string(Texthilfen::AufZeichengrenzeGekuerzt(n, fuerName));
    v = std::string(Texthilfen::AufZeichengrenzeGekuerzt(v, platz - n.size()));
  }
  std::string ergebnis(kWahldateiAnfang);
  ergebnis += n;
  ergebnis += ',';
  ergebnis += v;
  ergebnis += kWahldateiEndung;
  return ergebnis;
}

std::string WahldateiName(const Basisdaten& basis) {
  return WahldateiName(basis.NameKorrigiert(), basis.VornameKorrigiert());
}

// Choice file:
//   1 version            Int16, 7
//   2 flag               Boolean, false (the header of the working file's single-pupil form)
//   3 languages flag     Boolean, the lower-secondary languages confirmed
//   4 pupil              pupil record in full
void WahldateiSchreiben(Datenstrom& strom, bool sprachenBestaetigt, const Schueler& schueler) {
  strom.SchreibeInt16(kWahldateiVersion);
  strom.SchreibeBoolean(false);
  strom.SchreibeBoolean(sprachenBestaetigt);
  schueler.LiteDatenSpeichern(strom);
}

GespeicherteWahldatei WahldateiSpeichern(const std::filesystem::path& datei,
                                         bool sprachenBestaetigt, Schueler& schueler) {
  Datenstrom strom;
  WahldateiSchreiben(strom, sprachenBestaetigt, schueler);
  Dateien::Schreibergebnis ergebnis = SchuelerdateiSchreiben(datei, strom.Daten(), schueler);
  if (!ergebnis) return GespeicherteWahldatei(std::move(ergebnis));
  return GespeicherteWahldatei(std::string(strom.Daten()));
}

Dateien::Schreibergebnis SchuelerdateiSchreiben(const std::filesystem::path& datei,
                                                std::string_view bytes, Schueler& schueler) {
  Dateien::Schreibergebnis ergebnis = Dateien::SchreibenDateiAtomar(datei, bytes);
  if (ergebnis) schueler.Gesichert();
  return ergebnis;
}

}  // namespace ziru
