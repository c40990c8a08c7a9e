// Fuzz target: the Abitur evaluation (point totals, forecast, pass/fail report and the oral-exam
// scheduling rules) over fuzzed exam grades, Abitur subjects, course grades and formula texts on
// a small loaded block. It must neither crash nor hang, change nothing of the pupil but the
// verdict, give a report whose verdict and rules agree with the figures, and schedule exactly the
// oral exams that the figures call for. How the bytes make a case: Abitureingabe.h.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "abitur/AbiturFach.h"
#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturfaelle.h"
#include "abitur/Abiturprognose.h"
#include "fuzz/Abitureingabe.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "shell/Konfiguration.h"

namespace {

using namespace ziru;
using namespace ziru::abiturfuzz;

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

std::int32_t Mindestpunkte(const Abiturdaten& abi) {
  return abi.mitLernleistung ? 20 : 25;
}

bool Unter(const Abiturdaten& abi, const AbiturStatistik& st, std::size_t i) {
  return st.AbiGesamt[i] < Mindestpunkte(abi);
}

// The verdict once every grade is in: the first row that holds of the report's table.
std::string Urteil(const Abiturdaten& abi, const AbiturStatistik& st) {
  const std::int32_t mindest = Mindestpunkte(abi);
  int unter = 0;
  for (std::size_t i = 1; i <= 4; ++i)
    if (Unter(abi, st, i)) ++unter;
  const bool beideLK = Unter(abi, st, 1) && Unter(abi, st, 2);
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

bool Enthaelt(const std::string& text, std::string_view teil) {
  return text.find(teil) != std::string::npos;
}

// Only oral exams are outstanding: which rules the report must state, and whether it must fail,
// from the figures. A subject can still reach the minimum while its exam is open and it needs at
// most 15 oral points.
void PruefePrognose(const Abiturdaten& abi, const AbiturStatistik& st, const Abiturprognose& pr,
                    const std::string& bericht) {
  const auto erreichbar = [&](std::size_t i) {
    return !abi.LiefereAbiturfach(static_cast<std::int32_t>(i))->Abgeschlossen() &&
           pr.PunkteOptimal[i] <= 15;
  };
  int unter = 0;
  for (std::size_t i = 1; i <= 4; ++i)
    if (Unter(abi, st, i)) ++unter;
  const bool leistungskursregel = Unter(abi, st, 1) && Unter(abi, st, 2);
  const bool zweiFaecherregel = !leistungskursregel && unter == 3;
  bool unerfuellbar = false;
  bool drittesFach = false;
  if (leistungskursregel) {
    const int lk = erreichbar(1) + erreichbar(2);
    drittesFach = lk > 0 && unter == 4;
    unerfuellbar = lk == 0 || (drittesFach && lk + erreichbar(3) < 2);
  } else if (zweiFaecherregel) {
    int noch = 0;
    for (std::size_t j = 1; j <= 3; ++j)
      if (Unter(abi, st, j) && erreichbar(j)) ++noch;
    unerfuellbar = noch == 0;
  }
  const bool punkteregel = !unerfuellbar && st.Block2Summe < 100;
  const bool durchgefallen = unerfuellbar || (punkteregel && pr.AbiMaximal < 100);
  // A written result 4 points or more from the course average.
  bool abweichung = false;
  for (std::int32_t i = 1; i <= 3; ++i) {
    const AbiturFach& f = *abi.LiefereAbiturfach(i);
    const double abstand = f.PunkteSchriftlich() - Texthilfen::Zahlwert(f.NoteDurchschnitt);
    if (std::fabs(abstand) >= 4.0 && !f.Abgeschlossen()) abweichung = true;
  }
  if (Enthaelt(bericht, "Abweichungsprüfungen sind") != abweichung ||
      Enthaelt(bericht, "Mindestens in einem Leistungsfach") != leistungskursregel ||
      Enthaelt(bericht, "Deshalb wurde auch im 3.Fach") != drittesFach ||
      Enthaelt(bericht, "In zwei Prüfungsfächern müssen") != zweiFaecherregel ||
      Enthaelt(bericht, "Die Bedingung kann demnach nicht mehr erfüllt werden.") != unerfuellbar ||
      Enthaelt(bericht, "Im Abiturbereich müssen mindestens 100 Punkte") != punkteregel ||
      (abi.Status == kNichtBestanden) != durchgefallen)
    std::abort();
}

void PruefeBericht(const Abiturdaten& abi, const AbiturStatistik& st, const Abiturprognose& pr,
                   const std::string& bericht) {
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
  } else {
    if (Enthaelt(bericht, kFehlendeNoten)) std::abort();
    PruefePrognose(abi, st, pr, bericht);
  }
}

// Two sets of exam-subject numbers hold the same subjects and nothing else.
bool GleicheFaecher(const Menge& a, const Menge& b) {
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i)
    if (a.Enthalten(i) != b.Enthalten(i)) return false;
  return a.Anzahl() == b.Anzahl();
}

// The scheduling rules, on a copy: each schedules exactly the subjects that its bounds pick (an
// exam takes place once the written grade is in), and they change the oral-exam flags of
// subjects 1 to 3 only.
void PruefeAnsetzung(const Abiturdaten& abi, const AbiturStatistik& st, const Abiturprognose& pr) {
  Abiturdaten kopie = abi.Clone();
  const std::string vorher = Abiturbild(kopie, false, true);
  const auto reicht = [&](std::int32_t i) {
    return pr.AbipruefungMaximal[static_cast<std::size_t>(i)] >= Mindestpunkte(abi);
  };
  Menge unter;
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i)
    if (Unter(abi, st, static_cast<std::size_t>(i))) unter.Einfuegen(i);
  const auto angesetzt = [&kopie](const Menge& m) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const AbiturFach& f = *kopie.LiefereAbiturfach(i);
      if (m.Enthalten(i) && f.angesetzt != !f.NoteSchriftlich.empty()) std::abort();
    }
  };

  kopie.SetzePruefungWegenAbweichung();
  Menge lk;
  for (std::int32_t i = 1; i <= 2; ++i)
    if (reicht(i)) lk.Einfuegen(i);
  const Menge lkAngesetzt = kopie.SetzePruefungWegenLKRegel(pr);
  if (!GleicheFaecher(lkAngesetzt, lk)) std::abort();
  angesetzt(lk);

  // Both advanced courses and one more below: the third waits for them.
  const bool dritterWartet = unter.Anzahl() == 3 && unter.Enthalten(1) && unter.Enthalten(2);
  Menge punkte;
  for (std::int32_t i = 1; i <= 3; ++i)
    if (unter.Enthalten(i) && reicht(i) && !(i == 3 && dritterWartet)) punkte.Einfuegen(i);
  if (unter.Anzahl() - punkte.Anzahl() > 2) punkte.Leeren();
  const Menge punkteAngesetzt = kopie.SetzePruefungWegenPunkteRegel(unter, pr);
  if (!GleicheFaecher(punkteAngesetzt, punkte)) std::abort();
  angesetzt(punkte);

  const std::string vorAbiturregel = Abiturbild(kopie, true, true);
  kopie.SetzePruefungWegenAbiturRegel(st.Block2Summe, pr);
  if (st.Block2Summe < 100 && pr.AbiMaximal >= 100)
    angesetzt(Menge::Aus(",1,2,3,"));
  else if (Abiturbild(kopie, true, true) != vorAbiturregel)
    std::abort();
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
    PruefeBericht(abi, statistik, prognose, bericht);
    // The report as the check messages show it: figures made afresh, the same text.
    if (Auswertung(schueler).FehlerText(abiturtest::kBerichtsmeldung) != bericht) std::abort();
    PruefeAnsetzung(abi, statistik, prognose);
  } catch (const NilObjectException&) {
    // An object that the rule data lack (the pupil's rule-set version, a formula, a subject group
    // or an Abitur subject that a formula text names): the figures cannot be made, and the
    // program reports the missing object.
  }
  // The evaluation reads the pupil; it changes nothing but the verdict.
  if (Satz(schueler) != satz || Abiturbild(abi, true, false) != bild) std::abort();
}

// Bytes that are no record, read as the Abitur record: what is read writes back whole.
void PruefeFremdenSatz(std::string_view bytes) {
  Datenstrom strom{std::string(bytes)};
  const Abiturdaten gelesen(strom);
  if (!strom.Fehlerhaft()) PruefeAbiturRundreise(gelesen);
}

// The seeds: every ending of the report, and each bound at which a verdict or a line of the report
// turns, one below, at and one above, with the realistic formulas moved by their variants.
void SaatenSchreiben(const std::string& o) {
  // Endings. The sample: 55 + 35 + 45 + 50, passed.
  Saat().Schreiben(o, "bestanden");
  Saat()
      .Schriftlich(1, "04")
      .Schriftlich(2, "03")
      .Schriftlich(3, "05")
      .Muendlich(4, "04")
      .Schreiben(o, "unter-hundert");
  Saat().Schriftlich(1, "04").Schriftlich(2, "03").Schriftlich(3, "12").Schreiben(
      o, "beide-leistungskurse");
  Saat()
      .Schriftlich(1, "12")
      .Schriftlich(2, "03")
      .Schriftlich(3, "04")
      .Muendlich(4, "04")
      .Schreiben(o, "nur-ein-fach");
  Saat().Schriftlich(2, "").Lernleistung("").Schreiben(o, "noten-fehlen");
  Saat()
      .Schriftlich(1, "02")
      .Angesetzt(1)
      .Muendlich(1, "03")
      .Schriftlich(2, "02")
      .Angesetzt(2)
      .Formel(41, kPlus, 5)
      .Schreiben(o, "leistungskursregel-unerfuellbar");
  // All four below at 01 with the exams of subjects 1 to 3 open, each needing 13 oral points:
  // subjects 2 and 3, or subject 2 alone, moved out of reach.
  const auto alleVierOffen = [] {
    return Saat()
        .Schriftlich(1, "01")
        .Schriftlich(2, "01")
        .Schriftlich(3, "01")
        .Muendlich(4, "01")
        .Angesetzt(1)
        .Angesetzt(2)
        .Angesetzt(3);
  };
  alleVierOffen().Formel(41, kPlus, 3).Formel(42, kPlus, 3).Schreiben(o, "alle-vier-unerfuellbar");
  alleVierOffen().Formel(41, kPlus, 3).Schreiben(o, "alle-vier-zwei-erreichbar");
  // Subjects 2, 3 and 4 below, the exams of 2 and 3 open: both, or subject 3 alone, out of reach.
  const auto zweiFaecherOffen = [] {
    return Saat()
        .Schriftlich(1, "12")
        .Schriftlich(2, "02")
        .Schriftlich(3, "02")
        .Muendlich(4, "02")
        .Angesetzt(2)
        .Angesetzt(3);
  };
  zweiFaecherOffen()
      .Formel(41, kPlus, 5)
      .Formel(42, kPlus, 5)
      .Schreiben(o, "zwei-faecher-unerfuellbar");
  zweiFaecherOffen().Formel(42, kPlus, 5).Schreiben(o, "zwei-faecher-erfuellbar");
  Saat()
      .Schriftlich(1, "11")
      .Angesetzt(1)
      .Freiwillig(3)
      .Muendlich(3, "12")
      .Lernleistung("13")
      .Schreiben(o, "lernleistung-freiwillig");
  Saat()
      .Kurs(0, 0, 0x4C)
      .Kurs(0, 1, 0x5B)
      .Kurs(4, 2, 0x3B)
      .Kurs(5, 3, 0x89)
      .Marke(4, 3)
      .Marke(2, 0)
      .Schreiben(o, "kurse");
  Saat()
      .Text(16, "abipunkteS1*5+abipunkteL")
      .Text(31, "(punkte({3-6,?,[1,7],?})*2+punkte({3-6,?,[0,7],?}))*40/27")
      .Text(52, "15*5+[{3-6,?,[1],?}]")
      .Text(30, "abipunkteM4+abipunkteL")
      .Text(40, "")
      .Schreiben(o, "formeltexte");
  // A minority without the objects the figures need.
  Saat().Art(kVersionZwei).Schreiben(o, "version-ohne-abiturformeln");
  Saat().Art(kOhneVersion).Schreiben(o, "ohne-version");

  // Bounds. 25 in every subject is 100 in all; formula 30 moves the total by 1.
  const auto fuenfer = [] {
    return Saat().Schriftlich(1, "05").Schriftlich(2, "05").Schriftlich(3, "05").Muendlich(4, "05");
  };
  fuenfer().Formel(30, kMinus, 1).Schreiben(o, "ende-summe-99");
  fuenfer().Schreiben(o, "ende-summe-100");
  fuenfer().Formel(30, kPlus, 1).Schreiben(o, "ende-summe-101");
  // Subject 2 at 25 (20 with the learning achievement) moved by 1 while subject 1 is below and
  // the total above 100: 10 + 25 + 45 + 50, with the learning achievement 8 + 20 + 36 + 40 + 48.
  for (const auto& [name, variante] :
       {std::pair{"24", kMinus}, {"25", kRealistisch}, {"26", kPlus}}) {
    Saat()
        .Schriftlich(1, "02")
        .Schriftlich(2, "05")
        .Formel(17, variante, 1)
        .Schreiben(o, std::string("ende-leistungskurs-") + name);
    Saat()
        .Schriftlich(1, "02")
        .Schriftlich(2, "05")
        .Lernleistung("12")
        .Formel(21, variante, 1)
        .Schreiben(o, std::string("ende-lernleistung-leistungskurs-") + name);
    // Subject 4 against 25 while subjects 2 and 3 are below.
    Saat()
        .Schriftlich(1, "12")
        .Schriftlich(2, "02")
        .Schriftlich(3, "02")
        .Muendlich(4, "05")
        .Formel(19, variante, 1)
        .Schreiben(o, std::string("ende-fach4-") + name);
    // The same with the exams of subjects 2 and 3 open: the two-subject rule or nothing to say.
    Saat()
        .Schriftlich(1, "12")
        .Schriftlich(2, "02")
        .Angesetzt(2)
        .Schriftlich(3, "02")
        .Angesetzt(3)
        .Muendlich(4, "05")
        .Formel(19, variante, 1)
        .Schreiben(o, std::string("prognose-fach4-") + name);
    // The highest result that subject 1's oral exam can bring against 25, for the scheduling rules.
    Saat()
        .Schriftlich(1, "02")
        .Formel(34, kZahl, std::stoi(name))
        .Schreiben(o, std::string("maximal-fach1-") + name);
  }
  // The oral points needed against 16: both advanced courses at 0 with their exams open; subject 2
  // cannot reach 25, subject 1 needs 15, 16 or 17.
  for (int d = 0; d <= 2; ++d)
    Saat()
        .Schriftlich(1, "00")
        .Schriftlich(2, "00")
        .Angesetzt(1)
        .Angesetzt(2)
        .Formel(41, kPlus, 1)
        .Formel(40, kPlus, d)
        .Schreiben(o, "noetig-" + std::to_string(15 + d));
  // Forecast: subject 1's exam open at (16 + 0) * 5 / 3, 27 made whole, the others 25: 102 in
  // all, of which formula 30 takes 3, 2 or 1. With subjects 2 and 3 reaching at most 12 + 13
  // (13 + 13, 13 + 14) in place of 42 + 42, the highest reachable total is -3 + 52 + 25 + 25 + 25
  // = 99 (100, 101) for a total of 99.
  const auto offen = [] {
    return Saat()
        .Schriftlich(1, "08")
        .Angesetzt(1)
        .Schriftlich(2, "05")
        .Schriftlich(3, "05")
        .Muendlich(4, "05");
  };
  offen().Formel(30, kMinus, 3).Schreiben(o, "prognose-summe-99");
  offen().Formel(30, kMinus, 2).Schreiben(o, "prognose-summe-100");
  offen().Formel(30, kMinus, 1).Schreiben(o, "prognose-summe-101");
  for (const auto& [name, zwei, drei] :
       {std::tuple{"99", 12, 13}, {"100", 13, 13}, {"101", 13, 14}})
    offen()
        .Formel(30, kMinus, 3)
        .Formel(35, kZahl, zwei)
        .Formel(36, kZahl, drei)
        .Schreiben(o, std::string("prognose-maximal-") + name);
  // The advanced-course rule with the learning achievement: 20 to reach.
  Saat()
      .Lernleistung("12")
      .Schriftlich(1, "02")
      .Angesetzt(1)
      .Schriftlich(2, "02")
      .Angesetzt(2)
      .Schreiben(o, "lernleistung-leistungskursregel");
  // Subject 3 at 25 moved by 1 while the others are below with their exams open: four subjects
  // below bring subject 3 into the advanced-course rule, three do not.
  for (const auto& [name, variante] :
       {std::pair{"24", kMinus}, {"25", kRealistisch}, {"26", kPlus}})
    Saat()
        .Schriftlich(1, "01")
        .Angesetzt(1)
        .Schriftlich(2, "01")
        .Angesetzt(2)
        .Schriftlich(3, "05")
        .Muendlich(4, "01")
        .Formel(18, variante, 1)
        .Schreiben(o, std::string("prognose-fach3-") + name);
  // The points rule of the scheduling with subjects 1, 3 and 4 below (all four with subject 2
  // at 02 as well): how many of them stay below whatever the oral exams bring, against 2.
  const auto dreiUnter = [] {
    return Saat().Schriftlich(1, "02").Schriftlich(2, "12").Schriftlich(3, "02").Muendlich(4, "02");
  };
  dreiUnter().Formel(36, kZahl, 24).Schreiben(o, "punkteregel-zwei-bleiben-unter");
  dreiUnter()
      .Formel(34, kZahl, 24)
      .Formel(36, kZahl, 24)
      .Schreiben(o, "punkteregel-drei-bleiben-unter");
  dreiUnter()
      .Schriftlich(2, "02")
      .Formel(35, kZahl, 24)
      .Formel(36, kZahl, 24)
      .Schreiben(o, "punkteregel-alle-vier-eines-reicht");
  // The Abitur rule of the scheduling: 25 + 25 + 50 + 25 less 26, 25 or 24 by formula 30 against
  // 100, subject 3 without a deviation, so that only this rule can schedule its exam; and for a
  // total of 99 the highest reachable total -26 + 42 + 42 + 16 (17, 18) + 25 against 100.
  const auto abiturregel = [] {
    return Saat().Schriftlich(1, "05").Schriftlich(2, "05").Schriftlich(3, "10").Muendlich(4, "05");
  };
  for (int d = 24; d <= 26; ++d)
    abiturregel()
        .Formel(30, kMinus, d)
        .Schreiben(o, "abiturregel-summe-" + std::to_string(125 - d));
  for (int c = 16; c <= 18; ++c)
    abiturregel()
        .Formel(30, kMinus, 26)
        .Formel(36, kZahl, c)
        .Schreiben(o, "abiturregel-maximal-" + std::to_string(83 + c));
  // Subject 1's written 07 against its course average 10.75, 11 and 11.25 (the last Deutsch
  // course 07, 08 or 09 in place of 10): 3.75, 4 and 4.25 apart, its oral exam open.
  for (int punkte = 7; punkte <= 9; ++punkte)
    Saat()
        .Schriftlich(1, "07")
        .Angesetzt(1)
        .Kurs(0, 3, static_cast<std::uint8_t>(0x40 | punkte))
        .Schreiben(o, "abweichung-" + std::to_string(punkte));
}

}  // namespace

// Loads the block of the Abitur tests with its realistic formulas and the keyword table. With
// ZIRU_SAAT set, writes the seeds into that folder.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  RegelText::SchluesselwoerterInitialisieren();
  gAbiturblock = regelwerk::Lesen(abiturtest::Abiturblock(abiturtest::Rechenformeln()));
  APOVersionVorgabe = 1;
  if (const char* ordner = std::getenv("ZIRU_SAAT")) SaatenSchreiben(ordner);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Kopf kopf{};
  std::copy_n(daten, std::min(groesse, kKopf), kopf.begin());
  const std::string_view rest =
      groesse > kKopf
          ? std::string_view(reinterpret_cast<const char*>(daten) + kKopf, groesse - kKopf)
          : std::string_view();
  PruefeFremdenSatz(rest);
  std::unique_ptr<APODatei> eigener = BlockMitFormeln(kopf, rest);
  const GeliehenerBlock geliehen(eigener ? eigener : gAbiturblock);
  auto schueler = Pruefling(kopf);
  PruefeAbiturRundreise(schueler->Abitur);
  Auswerten(*schueler);
  return 0;
}
