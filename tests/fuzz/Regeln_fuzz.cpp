// Fuzz target: arbitrary rule texts evaluated against a small career must neither crash nor hang.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abitur/Abiturfaelle.h"
#include "pupil/Schueler.h"
#include "regulations/GanzeZahl.h"
#include "regulations/MarkElement.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "rules/Kursraster.h"
#include "rules/MarkRegel.h"
#include "rules/Prueflinge.h"
#include "rules/Seitenpruefung.h"
#include "shell/Konfiguration.h"

// The first byte of an input says what the rest is; the rest is a rule text, or lines of rule
// texts separated by line feeds:
//   0  a condition                      Pruefe
//   1  a set expression                 ErmittleMenge
//   2  a number expression              ErmittleZahl
//   3  a course pattern                 Kursraster::Decodiere, then matched against every course
//   4  a condition, then marking rules  the rules form mark list 1 (mark 5) up to a line "--",
//                                       the rest mark list 2 (mark 7); then the condition runs
//   5  check statements                 the statements of the shown check list 55, one a line,
//                                       run as the wizard runs a page, with its messages: a line's
//                                       first character picks the statement's message text from
//                                       kMeldetexte (its code modulo their number), the rest is
//                                       its condition; a line that begins with a character of
//                                       more than one byte gets the first text and keeps it
// Each input runs against the sample pupil of the rule-language tests, in the sample block with
// the lists it brings. Rule texts come from files, which are valid UTF-8: other bytes are skipped.
namespace {

using namespace ziru;

enum class Art { Bedingung, Menge, Zahl, Muster, Markieren, Pruefen, Anzahl };

// The messages a check statement may carry: errors and warnings, none, the built-in ones (the
// Abitur report, the hours of the introductory and the qualification phase) and texts that look
// built-in but are shown as stored, as an unknown number or a missing one is.
enum class Sonder { Keine, Abiturbericht, StundenEPH, StundenQ };
struct Meldetext {
  std::string_view Text;
  Sonder Art;
};
constexpr std::array<Meldetext, 10> kMeldetexte{{
    {"E Meldung", Sonder::Keine},
    {"W Warnung", Sonder::Keine},
    {"", Sonder::Keine},
    {"> 1", Sonder::Abiturbericht},
    {"> 2 Stunden", Sonder::StundenEPH},
    {"> 3", Sonder::StundenQ},
    // The character behind ">" is never read, whatever it is.
    {">x3", Sonder::StundenQ},
    {"> 9", Sonder::Keine},
    // No digits behind the separator: number 0.
    {">1", Sonder::Keine},
    {"W", Sonder::Keine},
}};
constexpr std::string_view kTextStundenEPH =
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";
constexpr std::string_view kTextStundenQ =
    "• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 "
    "Stunden belegt werden.";

// The line of a check statement whose message text is kMeldetexte[meldung]: a printable first
// character that picks it ("<" the first text, "=" the second, ...), then the condition.
std::string Anweisung(std::size_t meldung, std::string_view bedingung) {
  return static_cast<char>(kMeldetexte.size() * 6 + meldung) + std::string(bedingung);
}

void SaatSchreiben(const std::string& ordner, const std::string& name, Art art,
                   const std::string& text) {
  std::ofstream(ordner + "/" + name, std::ios::binary)
      << static_cast<char>(static_cast<int>(art)) << text;
}

std::vector<std::string> Zeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string_view::npos;
       anfang = ende + 1)
    zeilen.emplace_back(text.substr(anfang, ende - anfang));
  zeilen.emplace_back(text.substr(anfang));
  return zeilen;
}

// The pupil's record: what a rule text must not change unless it marks.
std::string Satz(Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

// A reading step takes its construct off the front of the text: what is left is an end of it.
void PruefeRest(std::string_view vorher, std::string_view rest) {
  if (rest.size() > vorher.size() || vorher.substr(vorher.size() - rest.size()) != rest)
    std::abort();
}

void PruefeGrenzen(const Auswertung& a) {
  if (a.VerbrauchteKnoten() > Auswertung::kMaxKnoten) std::abort();
  if (a.VerschachtelteLaeufe() > Auswertung::kMaxVerschachtelteLaeufe) std::abort();
}

// The sample block, read once: the conditions, expressions and patterns run against it as the
// program's checks run against the block it loaded at start.
std::unique_ptr<APODatei> gBeispielblock;

// The sample block with the given lists in place of version 1's; nullptr when it does not load (a
// marking rule naming a subject group that the version lacks makes it unusable).
std::unique_ptr<APODatei> MitListen(std::vector<regelwerk::MarkListeSatz> marklisten,
                                    std::vector<regelwerk::PruefungSatz> pruefungen,
                                    std::vector<regelwerk::BerechnungSatz> formeln = {}) {
  regelwerk::BlockSatz block = prueftest::Pruefblock();
  regelwerk::VersionSatz& version = block.Versionen.front();
  if (!marklisten.empty()) version.Marklisten = std::move(marklisten);
  if (!pruefungen.empty()) version.Pruefliste.front().Pruefungen = std::move(pruefungen);
  for (regelwerk::BerechnungSatz& formel : formeln)
    version.Berechnungen.push_back(std::move(formel));
  return regelwerk::Lesen(block);
}

// The message texts of the statements of list 55, in their order: what the input chose.
std::vector<const Meldetext*> gMeldetexte;

// A line of the page's area has a text, and is a warning exactly when the text begins "W". A
// failed statement of list 55 shows its stored text unless that is empty or built-in, the Abitur
// report always, an hours message, when shown, in its fixed words.
void PruefeMeldungen(const Schueler& schueler, const std::vector<Meldung>& meldungen) {
  std::map<std::int32_t, std::string> gezeigt;
  for (const Meldung& m : meldungen) {
    if (m.Text.empty() || m.Warnung != (m.Text.front() == 'W')) std::abort();
    gezeigt[m.Nummer] = m.Text;
  }
  const Menge& ergebnisse = schueler.Basis.Fehlermenge;
  for (std::int32_t i = 1; i <= ergebnisse.Anzahl(); ++i) {
    const std::int32_t nummer = GanzeZahl(Texthilfen::Zahlwert(ergebnisse.Element(i)));
    const std::size_t stelle = static_cast<std::size_t>(nummer % 100);
    if (nummer / 100 != 55 || stelle == 0 || stelle > gMeldetexte.size()) continue;
    const Meldetext& gespeichert = *gMeldetexte[stelle - 1];
    const auto zeile = gezeigt.find(nummer);
    switch (gespeichert.Art) {
      case Sonder::Keine:
        if (gespeichert.Text.empty() ? zeile != gezeigt.end()
                                     : zeile == gezeigt.end() || zeile->second != gespeichert.Text)
          std::abort();
        break;
      case Sonder::Abiturbericht:
        if (zeile == gezeigt.end() ||
            !(zeile->second.starts_with("• ") || zeile->second.starts_with("W ")))
          std::abort();
        break;
      case Sonder::StundenEPH:
        if (zeile != gezeigt.end() && zeile->second != kTextStundenEPH) std::abort();
        break;
      case Sonder::StundenQ:
        if (zeile != gezeigt.end() && zeile->second != kTextStundenQ) std::abort();
        break;
    }
  }
}

void Auswerten(Art art, const std::string& text) {
  auto schueler = prueftest::Musterschueler();
  Auswertung auswertung(*schueler);
  std::string s = text;
  switch (art) {
    case Art::Bedingung: {
      const std::string vorher = Satz(*schueler);
      auswertung.Pruefe(text);
      // Only "mark0" and "mark+" change the pupil.
      if (text.find("mark") == std::string::npos && Satz(*schueler) != vorher) std::abort();
      break;
    }
    case Art::Menge:
      auswertung.ErmittleMenge(s);
      PruefeRest(text, s);
      break;
    case Art::Zahl:
      GanzeZahl(auswertung.ErmittleZahl(s));
      PruefeRest(text, s);
      break;
    case Art::Muster: {
      Kursraster raster(schueler->AktuelleAPO());
      raster.Decodiere(s);
      PruefeRest(text, s);
      auswertung.FachMenge(raster);
      auswertung.PunktSumme(raster);
      break;
    }
    case Art::Markieren:
      auswertung.Pruefe(Zeilen(text).front());
      // Whatever the runs marked, the career is still a record that reads back the same.
      {
        const std::string satz = Satz(*schueler);
        Datenstrom strom(satz);
        Schueler wieder(strom, false);
        if (strom.Fehlerhaft() || Satz(wieder) != satz) std::abort();
      }
      break;
    case Art::Pruefen:
      PruefeMeldungen(*schueler,
                      SeitePruefen(*schueler, WizardProgramm(schueler->GeltendeAPO(), 55)));
      break;
    default:
      break;
  }
  PruefeGrenzen(auswertung);
}

}  // namespace

// Registers the decoder of the marking rules and the keyword table, as the program does at start.
// With ZIRU_SAAT set, writes rule texts of the sample configuration's kind as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  RegelText::SchluesselwoerterInitialisieren();
  MarkRegel::Anmelden();
  gBeispielblock = regelwerk::Lesen(prueftest::Pruefblock());
  APOVersionVorgabe = prueftest::kVersion;
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const std::string o = ordner;
  SaatSchreiben(o, "bedingung-wenn", Art::Bedingung,
                "wenn([{0,1,[5,10],?}]<2)dann([{1-2,1,?,?}]=1)");
  SaatSchreiben(
      o, "bedingung-oder-und", Art::Bedingung,
      "oder(und([{?,1,[1][2][3][4],?}]=1;[{?,2,[1][2][3][4],?}]=1);nicht([{3-6,?,[7],0:4}]"
      ">3))");
  SaatSchreiben(o, "bedingung-mengen", Art::Bedingung,
                "{3,?,?,?}+{4,?,?,?}-{?,1,?,?}<{1-2,?,?,?}*({?,?,[1][2],?}+{0,1,[5,9],?})");
  SaatSchreiben(o, "menge", Art::Menge, "({?,?,[1][2],?}+{?,1,?,?})*{3-4,?,[5],?}-{?,2,?,?}<x");
  SaatSchreiben(o, "zahl", Art::Zahl,
                "(punkte({3-6,?,[1,7][2,7],?})*2+punkte({3-6,?,[0,7],?}))*40/"
                "([{3,?,[0,7],?}]+[{4,?,[0,7],?}]+1)\\3-abipunkteS1+abipunkteM4*abipunkteL>9");
  SaatSchreiben(o, "muster", Art::Muster, "{3-6,(1+{?,2,?,?}),[1,*0][2,*0],4:15}rest");
  SaatSchreiben(
      o, "markieren-klausuren", Art::Markieren,
      "mark0(1)\nwenn([{1-2,1,?,?}]=1)dann(0,2>{1-2,1,?,?})\n"
      "wenn([{3-6,?,[1],?}]=1)dann(0,4>{3-6,?,[1],?})\n(1,2>{3-4,(1+2),?,?};0,1={5,?,?,?})");
  SaatSchreiben(o, "markieren-block", Art::Markieren,
                "mark+(2)\n--\nwenn([{3-6,?,[1][2],?}]=2)dann(0,8>{3-6,?,[1][2],?})\n"
                "(0,40<{3-6,?,?,?})\n(0,35>{3-6,?,?,?})");
  SaatSchreiben(
      o, "markieren-verschachtelt", Art::Markieren,
      "mark+(1)\nwenn(mark0(2))dann(0,1={3-4,?,?,?})\n--\nwenn(mark+(1))dann(0,1>{3,?,?,?})");
  SaatSchreiben(o, "pruefen", Art::Pruefen,
                Anweisung(0, "PRUEFE!(60)") + "\n" +
                    Anweisung(0, "sprung(weiter;[{1-2,?,?,?}]>3)") + "\n" + Anweisung(0, "INTERN") +
                    "\n" + Anweisung(1, "#weiter:[{3,?,?,?}]>1") + "\n" +
                    Anweisung(0, "PRUEFE?(60)") + "\n" + Anweisung(0, "ende") + "\n" +
                    Anweisung(2, "mark+(1)") + "\n" + Anweisung(0, "{?,?,[1],?}<{1-6,?,?,?}"));
  // Every message text once, each on a statement that fails.
  std::string meldungen;
  for (std::size_t i = 0; i < kMeldetexte.size(); ++i)
    meldungen += (i ? "\n" : "") + Anweisung(i, "[{1-6,?,?,?}]=0");
  SaatSchreiben(o, "pruefen-meldungen", Art::Pruefen, meldungen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  const Art art = static_cast<Art>(daten[0] % static_cast<int>(Art::Anzahl));
  const std::string text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
  if (!Texthilfen::GueltigesUTF8(text)) return 0;

  // Marking rules and check statements come with a block of their own.
  std::unique_ptr<APODatei> eigener;
  if (art == Art::Markieren) {
    std::vector<regelwerk::MarkListeSatz> listen = {{.ID = 1, .mark = 5, .Bezeichnung = "eins"},
                                                    {.ID = 2, .mark = 7, .Bezeichnung = "zwei"}};
    const std::vector<std::string> zeilen = Zeilen(text);
    std::size_t liste = 0;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      if (zeilen[i] == "--")
        liste = 1;
      else
        listen[liste].Regeln.push_back(zeilen[i]);
    }
    eigener = MitListen(std::move(listen), {});
    if (!eigener) return 0;
  } else if (art == Art::Pruefen) {
    std::vector<regelwerk::PruefungSatz> pruefungen;
    gMeldetexte.clear();
    std::int32_t nummer = 5501;
    for (std::string& zeile : Zeilen(text)) {
      std::size_t wahl = 0;
      if (!zeile.empty() && static_cast<unsigned char>(zeile.front()) < 0x80) {
        wahl = static_cast<unsigned char>(zeile.front()) % kMeldetexte.size();
        zeile.erase(0, 1);
      }
      gMeldetexte.push_back(&kMeldetexte[wahl]);
      pruefungen.push_back({nummer++, std::move(zeile), std::string(kMeldetexte[wahl].Text)});
    }
    // The Abitur report needs the formulas of the Abitur figures.
    eigener = MitListen({}, std::move(pruefungen), abiturtest::Rechenformeln());
    if (!eigener) return 0;
  }

  const GeliehenerBlock geliehen(eigener ? eigener : gBeispielblock);
  try {
    Auswerten(art, text);
  } catch (const NilObjectException&) {
    // A list, a group or an Abitur subject that the rule text names and the data lack: the
    // evaluation ends with the missing-object error, as it does in the program.
  }
  return 0;
}
