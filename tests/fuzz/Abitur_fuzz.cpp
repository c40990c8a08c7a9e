// Fuzz target: the Abitur evaluation (point totals, forecast, pass/fail report and the oral-exam
// scheduling rules) over fuzzed exam grades, Abitur subjects, course grades and formula texts on
// a small loaded block. It must neither crash nor hang, change nothing of the pupil but the
// verdict, and give a report whose verdict agrees with the figures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abitur/AbiturFach.h"
#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturfaelle.h"
#include "abitur/Abiturprognose.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "shell/Konfiguration.h"

// Input := Abitur-record marks courses formula*
//   Abitur-record  the Abitur data as its record holds them: learning achievement, subject codes,
//                  oral-exam flags, written and oral grades
//   marks          Kurztext, one byte per subject of the sample career (D, M, E, GE, PH, SP): the
//                  Abitur subject it is, byte % 5 (0: none)
//   courses        Kurztext, one byte per course of the qualification phase (subject after
//                  subject, half-years 3 to 6): bits 0-3 the points, bit 4 attested ("A") instead,
//                  bit 5 not counted (no mark 7), bit 6 an advanced course (mark 1), bit 7 not
//                  taken
//   formula        the rest, lines separated by line feeds: the first byte picks formula number
//                  14 + byte % 40, the rest of the line is its text; a line of that byte alone
//                  removes the formula
// The pupil is the sample career of the Abitur tests with these marks and courses; its Abitur
// data is the record's, the subjects then filled from the career as the program does (a subject
// keeps its grades where the record names the same code). Formulas not named keep the realistic
// texts of the Abitur tests.
namespace {

using namespace ziru;

constexpr std::int32_t kErsteFormel = 14;
constexpr std::int32_t kFormelnummern = 40;
constexpr std::int32_t kErstesQHalbjahr = 3;
constexpr std::int32_t kQHalbjahre = 4;

// A verdict that no report sets, to see which endings leave it alone.
const std::string kAlterStatus = "(vorher)";
const std::string kBestanden = "bestanden";
const std::string kNichtBestanden = "nicht bestanden";
const std::string kNichtBestandenText = "Die Abiturprüfung ist nicht bestanden!";
const std::string kFehlendeNoten = "Folgende Prüfungsnoten sind noch nicht eingetragen:";

std::unique_ptr<APODatei> gAbiturblock;

std::string Satz(const Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

// Everything of the Abitur data, the fields that are not stored included; without the oral-exam
// flags of subjects 1 to 3 where `mitAnsetzung` is false, and without the verdict where
// `mitStatus` is false.
std::string Abiturbild(const Abiturdaten& abi, bool mitAnsetzung, bool mitStatus) {
  Datenstrom strom;
  strom.SchreibeBoolean(abi.mitLernleistung);
  strom.SchreibeKurztext(abi.NoteLernleistung);
  if (mitStatus) strom.SchreibeKurztext(abi.Status);
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i) {
    const AbiturFach& f = *abi.LiefereAbiturfach(i);
    strom.SchreibeInt8(static_cast<std::int8_t>(f.Nummer()));
    strom.SchreibeKurztext(f.Kuerzel);
    strom.SchreibeKurztext(f.NoteDurchschnitt);
    strom.SchreibeKurztext(f.Note132);
    strom.SchreibeKurztext(f.NoteSchriftlich);
    strom.SchreibeKurztext(f.NoteMuendlich);
    strom.SchreibeBoolean(f.freiwillig);
    strom.SchreibeBoolean(f.mitLernLeistung);
    if (mitAnsetzung || i == 4) strom.SchreibeBoolean(f.angesetzt);
  }
  return strom.Daten();
}

// The Abitur record reads back as written.
void PruefeAbiturRundreise(const Abiturdaten& abi) {
  Datenstrom erste;
  abi.Speichern(erste);
  Datenstrom lesen(erste.Daten());
  const Abiturdaten wieder(lesen);
  if (lesen.Fehlerhaft() || !lesen.AmEnde()) std::abort();
  Datenstrom zweite;
  wieder.Speichern(zweite);
  if (zweite.Daten() != erste.Daten()) std::abort();
}

std::int32_t Geklemmt(std::int64_t wert) {
  if (wert > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (wert < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(wert);
}

void PruefeZahlen(const AbiturStatistik& st, const Abiturprognose& pr) {
  // Index 0 names no subject.
  if (st.AbiZwischen[0] != 0 || st.AbiGesamt[0] != 0 || pr.AbipruefungMaximal[0] != 0 ||
      pr.AbipruefungOptimal[0] != 0 || pr.PunkteOptimal[0] != 0)
    std::abort();
  if (st.EndSumme != Geklemmt(std::int64_t{st.Block1Summe} + st.Block2Summe)) std::abort();
}

// The verdict once every grade is in: the first row that holds of the report's table.
std::string Urteil(const Abiturdaten& abi, const AbiturStatistik& st) {
  const std::int32_t mindest = abi.mitLernleistung ? 20 : 25;
  int unter = 0;
  for (std::size_t i = 1; i <= 4; ++i)
    if (st.AbiGesamt[i] < mindest) ++unter;
  const bool beideLK = st.AbiGesamt[1] < mindest && st.AbiGesamt[2] < mindest;
  const std::string summe = std::to_string(st.Block2Summe);
  const std::string t = std::to_string(mindest);
  const std::string nicht = "• Die Abiturprüfung ist nicht bestanden!\r";
  if (st.Block2Summe < 100) return nicht + "Erreichte Punktsumme: " + summe;
  if (beideLK) return nicht + "In beiden Leistungskursen wurden keine " + t + " Punkte erreicht.\r";
  if (unter == 3) return nicht + "Nur in einem Prüfungsfach sind " + t + " Punkte erreicht.";
  return "W Die Abiturprüfung ist bestanden!\rErreichte Punktsumme: " + summe;
}

bool NotenFehlen(const Abiturdaten& abi) {
  if (abi.mitLernleistung && abi.NoteLernleistung.empty()) return true;
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i)
    if (!abi.LiefereAbiturfach(i)->NoteEingetragen()) return true;
  return false;
}

void PruefeBericht(const Abiturdaten& abi, const AbiturStatistik& st, const std::string& bericht) {
  if (!bericht.starts_with("• ") && !bericht.starts_with("W ")) std::abort();
  // Carriage returns are the report's only line end; the texts are UTF-8.
  if (bericht.find('\n') != std::string::npos || !Texthilfen::GueltigesUTF8(bericht)) std::abort();
  if (abi.Status != kAlterStatus && abi.Status != kBestanden && abi.Status != kNichtBestanden)
    std::abort();
  // Every failing ending says so, and only those set the failing verdict.
  if ((abi.Status == kNichtBestanden) != (bericht.find(kNichtBestandenText) != std::string::npos))
    std::abort();
  if ((abi.Status == kBestanden) != bericht.starts_with("W ")) std::abort();
  if (abi.Abgeschlossen()) {
    if (bericht != Urteil(abi, st)) std::abort();
  } else if (NotenFehlen(abi)) {
    if (bericht.find(kFehlendeNoten) == std::string::npos || abi.Status != kAlterStatus)
      std::abort();
  } else if (bericht.find(kFehlendeNoten) != std::string::npos) {
    std::abort();
  }
}

// A set of subject numbers that holds nothing outside the allowed ones.
bool Innerhalb(const Menge& m, std::int32_t von, std::int32_t bis) {
  std::int32_t drin = 0;
  for (std::int32_t i = von; i <= bis; ++i)
    if (m.Enthalten(i)) ++drin;
  return drin == m.Anzahl();
}

// The scheduling rules, on a copy: they change the oral-exam flags of subjects 1 to 3 only, and
// every subject they report scheduled has its exam scheduled exactly when its written grade is in.
void PruefeAnsetzung(const Abiturdaten& abi, const AbiturStatistik& st, const Abiturprognose& pr) {
  Abiturdaten kopie = abi.Clone();
  const std::string vorher = Abiturbild(kopie, false, true);
  const std::int32_t mindest = abi.mitLernleistung ? 20 : 25;
  Menge unter;
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i)
    if (st.AbiGesamt[static_cast<std::size_t>(i)] < mindest) unter.Einfuegen(i);
  const auto angesetzt = [&kopie](const Menge& m) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const AbiturFach& f = *kopie.LiefereAbiturfach(i);
      if (m.Enthalten(i) && f.angesetzt != !f.NoteSchriftlich.empty()) std::abort();
    }
  };

  kopie.SetzePruefungWegenAbweichung();
  const Menge lk = kopie.SetzePruefungWegenLKRegel(pr);
  if (!Innerhalb(lk, 1, 2)) std::abort();
  angesetzt(lk);
  const Menge punkte = kopie.SetzePruefungWegenPunkteRegel(unter, pr);
  if (!Innerhalb(punkte, 1, 3)) std::abort();
  for (std::int32_t i = 1; i <= 3; ++i)
    if (punkte.Enthalten(i) && !unter.Enthalten(i)) std::abort();
  angesetzt(punkte);
  kopie.SetzePruefungWegenAbiturRegel(st.Block2Summe, pr);
  if (Abiturbild(kopie, false, true) != vorher) std::abort();
}

void Auswerten(Schueler& schueler) {
  Abiturdaten& abi = schueler.Abitur;
  abi.Status = kAlterStatus;
  const std::string satz = Satz(schueler);
  const std::string bild = Abiturbild(abi, true, false);
  try {
    const AbiturStatistik statistik(schueler);
    const Abiturprognose prognose(schueler);
    PruefeZahlen(statistik, prognose);
    const std::string bericht = abi.PruefAnalyse(statistik, prognose);
    PruefeBericht(abi, statistik, bericht);
    // The report as the check messages show it: figures made afresh, the same text.
    if (Auswertung(schueler).FehlerText(abiturtest::kBerichtsmeldung) != bericht) std::abort();
    PruefeAnsetzung(abi, statistik, prognose);
  } catch (const NilObjectException&) {
    // A formula that the rule set lacks: the figures cannot be made, and the program reports the
    // missing object.
  }
  // The evaluation reads the pupil; it changes nothing but the verdict.
  if (Satz(schueler) != satz || Abiturbild(abi, true, false) != bild) std::abort();
}

// The sample career with the Abitur marks and the courses of the input.
std::vector<abiturtest::Laufbahnfach> Laufbahn(std::string_view marken) {
  std::vector<abiturtest::Laufbahnfach> laufbahn = abiturtest::Musterlaufbahn();
  for (std::size_t k = 0; k < laufbahn.size(); ++k) {
    const int mark = k < marken.size() ? static_cast<std::uint8_t>(marken[k]) % 5 : 0;
    laufbahn[k].Fachmarkierung = mark ? "," + std::to_string(mark) + "," : "";
  }
  return laufbahn;
}

void KurseSetzen(Schueler& schueler, std::string_view kurse) {
  const std::vector<abiturtest::Laufbahnfach> laufbahn = abiturtest::Musterlaufbahn();
  for (std::size_t j = 0; j < kurse.size() && j / kQHalbjahre < laufbahn.size(); ++j) {
    FachDaten* fach = schueler.Laufbahn.FindeFachdaten(laufbahn[j / kQHalbjahre].Kuerzel);
    Kurs* kurs =
        fach ? fach->KursZeigen(kErstesQHalbjahr + static_cast<std::int32_t>(j % kQHalbjahre))
             : nullptr;
    if (!kurs) continue;
    const auto b = static_cast<std::uint8_t>(kurse[j]);
    const int punkte = b & 0x0F;
    kurs->Note = (b & 0x10) ? "A" : (punkte < 10 ? "0" : "") + std::to_string(punkte);
    kurs->Markierung =
        Menge::Aus(std::string((b & 0x40) ? ",1" : ",0") + ((b & 0x20) ? "," : ",7,"));
    kurs->vorhanden = !(b & 0x80);
  }
}

// The block with the input's formula lines in place of the realistic ones; nullptr when it does
// not load.
std::unique_ptr<APODatei> MitFormeln(std::string_view zeilen) {
  std::vector<regelwerk::BerechnungSatz> formeln = abiturtest::Rechenformeln();
  std::size_t anfang = 0;
  while (anfang < zeilen.size()) {
    std::size_t ende = zeilen.find('\n', anfang);
    if (ende == std::string_view::npos) ende = zeilen.size();
    const std::string_view zeile = zeilen.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (zeile.empty()) continue;
    const std::int32_t nummer =
        kErsteFormel + static_cast<std::uint8_t>(zeile.front()) % kFormelnummern;
    formeln = abiturtest::Ohne(std::move(formeln), nummer);
    if (zeile.size() > 1)
      formeln.push_back({nummer, "Formel " + std::to_string(nummer), std::string(zeile.substr(1))});
  }
  return regelwerk::Lesen(abiturtest::Abiturblock(std::move(formeln)));
}

// --- Seeds ----------------------------------------------------------------------------------

struct Saat {
  abiturtest::Pruefungsnoten noten;
  std::string marken = std::string("\x01\x02\x03\x04\x00\x00", 6);
  std::string kurse{};
  std::vector<std::pair<std::int32_t, std::string>> formeln{};
  // Oral exams of subjects 1 to 3 scheduled, and voluntary ones.
  std::vector<bool> angesetzt{};
  std::vector<bool> freiwillig{};
};

void SaatSchreiben(const std::string& ordner, const std::string& name, const Saat& saat) {
  auto schueler = abiturtest::Abiturient(saat.noten);
  for (std::size_t k = 0; k < saat.angesetzt.size(); ++k)
    schueler->Abitur.LiefereAbiturfach(static_cast<std::int32_t>(k + 1))->angesetzt =
        saat.angesetzt[k];
  for (std::size_t k = 0; k < saat.freiwillig.size(); ++k)
    schueler->Abitur.LiefereAbiturfach(static_cast<std::int32_t>(k + 1))->freiwillig =
        saat.freiwillig[k];
  Datenstrom strom;
  schueler->Abitur.Speichern(strom);
  strom.SchreibeKurztext(saat.marken);
  strom.SchreibeKurztext(saat.kurse);
  std::string eingabe = strom.Daten();
  for (const auto& [nummer, text] : saat.formeln)
    eingabe += static_cast<char>(nummer - kErsteFormel) + text + "\n";
  std::ofstream(ordner + "/" + name, std::ios::binary) << eingabe;
}

}  // namespace

// Loads the block of the Abitur tests with its realistic formulas and the keyword table. With
// ZIRU_SAAT set, writes the sample pupil with grades for each kind of report, and formula texts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  RegelText::SchluesselwoerterInitialisieren();
  gAbiturblock = regelwerk::Lesen(abiturtest::Abiturblock(abiturtest::Rechenformeln()));
  APOVersionVorgabe = 1;
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const GeliehenerBlock geliehen(gAbiturblock);
  const std::string o = ordner;
  SaatSchreiben(o, "bestanden", {abiturtest::Musternoten()});
  SaatSchreiben(o, "durchgefallen", {{{"04", "03", "05"}, {"", "", "", "04"}, ""}});
  SaatSchreiben(o, "noten-fehlen", {{{"11", "", "09"}, {}, "", true}});
  Saat muendlich{{{"02", "03", "01"}, {"", "", "", "10"}, ""}};
  muendlich.angesetzt = {true, true, true};
  SaatSchreiben(o, "muendlich-ausstehend", muendlich);
  Saat lernleistung{{{"11", "07", "09"}, {"12", "", "", "10"}, "13"}};
  lernleistung.angesetzt = {true, false, false};
  lernleistung.freiwillig = {false, false, true};
  SaatSchreiben(o, "lernleistung-freiwillig", lernleistung);
  Saat kurse{abiturtest::Musternoten()};
  kurse.kurse = std::string("\x4c\x4b\x4d\x4a\x49\x48\x4a\x49\x0a\x0a\x3b\x89\x18", 13);
  SaatSchreiben(o, "kurse", kurse);
  Saat formeln{abiturtest::Musternoten()};
  formeln.formeln = {{16, "abipunkteS1*5+abipunkteL"},
                     {31, "(punkte({3-6,?,[1,7],?})*2+punkte({3-6,?,[0,7],?}))*40/27"},
                     {52, "15*5+[{3-6,?,[1],?}]"},
                     {30, "abipunkteM5"},
                     {40, ""}};
  SaatSchreiben(o, "formeln", formeln);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Datenstrom strom(std::string(reinterpret_cast<const char*>(daten), groesse));
  Abiturdaten gelesen(strom);
  const std::string marken = strom.LiesKurztext();
  const std::string kurse = strom.LiesKurztext();
  if (strom.Fehlerhaft()) return 0;
  PruefeAbiturRundreise(gelesen);
  const std::string_view formeln = std::string_view(strom.Daten()).substr(strom.Position());
  // Rule texts come from files, which are valid UTF-8.
  if (!Texthilfen::GueltigesUTF8(formeln)) return 0;

  std::unique_ptr<APODatei> eigener;
  if (!formeln.empty()) {
    eigener = MitFormeln(formeln);
    if (!eigener) return 0;
  }
  const GeliehenerBlock geliehen(eigener ? eigener : gAbiturblock);
  auto schueler = abiturtest::Abiturient({}, Laufbahn(marken));
  KurseSetzen(*schueler, kurse);
  schueler->Abitur = gelesen;
  schueler->AktualisiereAbiturDaten();
  Auswerten(*schueler);
  return 0;
}
