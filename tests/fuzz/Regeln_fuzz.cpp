// Fuzz target: arbitrary rule texts evaluated against a small career must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "regulations/GanzeZahl.h"
#include "regulations/MarkElement.h"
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
//   5  check statements                 the statements of the shown check list 55, run as the
//                                       wizard runs a page, with its messages
// Each input runs against the sample pupil of the rule-language tests, in the sample block with
// the lists it brings. Rule texts come from files, which are valid UTF-8: other bytes are skipped.
namespace {

using namespace ziru;

enum class Art { Bedingung, Menge, Zahl, Muster, Markieren, Pruefen, Anzahl };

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
                                    std::vector<regelwerk::PruefungSatz> pruefungen) {
  regelwerk::BlockSatz block = prueftest::Pruefblock();
  regelwerk::VersionSatz& version = block.Versionen.front();
  if (!marklisten.empty()) version.Marklisten = std::move(marklisten);
  if (!pruefungen.empty()) version.Pruefliste.front().Pruefungen = std::move(pruefungen);
  return regelwerk::Lesen(block);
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
      for (const Meldung& m : SeitePruefen(*schueler, WizardProgramm(schueler->GeltendeAPO(), 55)))
        if (m.Text.empty()) std::abort();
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
                "PRUEFE!(60)\nsprung(weiter;[{1-2,?,?,?}]>3)\nINTERN\n#weiter:[{3,?,?,?}]>1\n"
                "PRUEFE?(60)\nende\nmark+(1)\n{?,?,[1],?}<{1-6,?,?,?}");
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
    std::int32_t nummer = 5501;
    for (std::string& zeile : Zeilen(text))
      pruefungen.push_back({nummer++, std::move(zeile), "E Meldung"});
    eigener = MitListen({}, std::move(pruefungen));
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
