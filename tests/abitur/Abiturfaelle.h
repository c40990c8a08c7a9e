// Abiturfaelle: a regulations block with Abitur formulas and a sample pupil for the Abitur tests,
// free of the test framework, so that the fuzz target of the Abitur evaluation builds on them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "regulations/RegelwerkFixture.h"

namespace ziru::abiturtest {

using regelwerk::BerechnungSatz;

// --- Formulas -------------------------------------------------------------------------------

// Abitur formulas as a rule set writes them. Block I: the counted courses (mark 7) of the
// qualification phase, advanced courses (mark 1) twice, scaled to 40 units of 28 (the sample
// career counts 8 advanced and 12 basic courses). Block II: five times the exam points (four times
// with the special learning achievement, which brings four times its own points); a subject with
// an oral exam counts written and oral points 2 : 1. The forecast puts 15 oral points in, and the
// oral points needed for 25 (or 20) are 15 minus twice the written points.
inline std::vector<BerechnungSatz> Rechenformeln() {
  std::vector<BerechnungSatz> f = {
      {14, "Punktsumme LK", "punkte({3-6,?,[1,7],?})"},
      {15, "Punktsumme GK", "punkte({3-6,?,[0,7],?})"},
      {19, "Fach 4", "abipunkteM4*5"},
      {23, "Fach 4 mit BLL", "abipunkteM4*4"},
      {30, "Besondere Lernleistung", "abipunkteL*4"},
      {31, "Block I", "(punkte({3-6,?,[1,7],?})*2+punkte({3-6,?,[0,7],?}))*40/28"},
      {52, "Fach 4 maximal", "15*5"},
      {53, "Fach 4 maximal mit BLL", "15*4"},
  };
  for (int i = 1; i <= 3; ++i) {
    const std::string s = "abipunkteS" + std::to_string(i);
    const std::string m = "abipunkteM" + std::to_string(i);
    const std::string nr = std::to_string(i);
    f.push_back({15 + i, "Fach " + nr, s + "*5"});
    f.push_back({19 + i, "Fach " + nr + " mit BLL", s + "*4"});
    f.push_back({23 + i, "Fach " + nr + " mündlich", "(" + s + "*2+" + m + ")*5/3"});
    f.push_back({26 + i, "Fach " + nr + " mündlich mit BLL", "(" + s + "*2+" + m + ")*4/3"});
    f.push_back({33 + i, "Fach " + nr + " maximal", "(" + s + "*2+15)*5/3"});
    f.push_back({36 + i, "Fach " + nr + " maximal mit BLL", "(" + s + "*2+15)*4/3"});
    f.push_back({39 + i, "Fach " + nr + " nötig", "15-" + s + "*2"});
    f.push_back({42 + i, "Fach " + nr + " nötig mit BLL", "15-" + s + "*2"});
    f.push_back({45 + i, "Fach " + nr + " optimal", "(" + s + "*2+15-" + s + "*2)*5/3"});
    f.push_back({48 + i, "Fach " + nr + " optimal mit BLL", "(" + s + "*2+15-" + s + "*2)*4/3"});
  }
  return f;
}

// Formulas 14 to 31 and 34 to 53 whose value is their own number, so that a figure shows which
// formula gave it.
inline std::vector<BerechnungSatz> Kennzahlformeln() {
  std::vector<BerechnungSatz> f;
  for (int n = 14; n <= 53; ++n)
    if (n != 32 && n != 33) f.push_back({n, "Formel " + std::to_string(n), std::to_string(n)});
  return f;
}

inline std::vector<BerechnungSatz> Ohne(std::vector<BerechnungSatz> formeln, int nummer) {
  std::erase_if(formeln, [nummer](const BerechnungSatz& b) { return b.ID == nummer; });
  return formeln;
}

// --- The block ------------------------------------------------------------------------------

// The check list whose statement asks for the Abitur report.
inline constexpr std::int32_t kBerichtsmeldung = 5601;

// The sample block (Deutsch D, Englisch E, Geschichte GE, Mathematik M, Physik PH, Sport SP, ...)
// with every point grade "00" to "15" and "A" (attested, worth -1), and version 1 carrying the
// given formulas and a shown check list 56 whose statement 5601 has built-in message 1.
inline regelwerk::BlockSatz Abiturblock(std::vector<BerechnungSatz> formeln) {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  auto& noten = b.Notensysteme[0].Noten;
  noten.clear();
  for (int p = 15; p >= 0; --p)
    noten.push_back({(p < 10 ? "0" : "") + std::to_string(p), "Punkte", p});
  noten.push_back({"A", "attestiert", -1});
  regelwerk::VersionSatz& v = b.Versionen[0];
  v.Berechnungen = std::move(formeln);
  v.Pruefliste.push_back(
      {.Id = 56,
       .Bezeichnung = "Abitur",
       .Anzeigen = true,
       .Pruefungen = {{kBerichtsmeldung, "abipunkteS1>15", "> 1 Abiturbericht"}}});
  return b;
}

// --- The sample pupil -----------------------------------------------------------------------

// A subject with its subject marks, and the grade and marks of its courses in half-years 3 to 6;
// half-years 1 and 2 have an uncounted course graded "09".
struct Laufbahnfach {
  std::string Kuerzel;
  std::string Fachmarkierung;
  std::vector<std::string> Noten;
  std::string Kursmarkierung;
};

//   subject  Abitur  courses 3-6         marks      points
//   D        1       12 11 13 10         1, 7       46  advanced, counted
//   M        2       09 08 10 09         1, 7       36  advanced, counted
//   E        3       10 10 11 09         0, 7       40  counted
//   GE       4       08 07 09 08         0, 7       32  counted
//   PH       -       06 07 05 06         0, 7       24  counted
//   SP       -       15 15 15 15         0           -  not counted
// Advanced courses 82 points, basic courses 96, block I (82 * 2 + 96) * 40 / 28 = 371.43 -> 371.
// Course averages: D 11.5, M 9, E 10, GE 8.
inline std::vector<Laufbahnfach> Musterlaufbahn() {
  return {
      {"D", ",1,", {"12", "11", "13", "10"}, ",1,7,"},
      {"M", ",2,", {"09", "08", "10", "09"}, ",1,7,"},
      {"E", ",3,", {"10", "10", "11", "09"}, ",0,7,"},
      {"GE", ",4,", {"08", "07", "09", "08"}, ",0,7,"},
      {"PH", "", {"06", "07", "05", "06"}, ",0,7,"},
      {"SP", "", {"15", "15", "15", "15"}, ",0,"},
  };
}

// The exam grades: written grades of subjects 1 to 3, oral grades of subjects 1 to 4, and the
// learning achievement, registered when its grade is given or when `mitLernleistung` says so.
struct Pruefungsnoten {
  std::vector<std::string> Schriftlich{};
  std::vector<std::string> Muendlich{};
  std::string Lernleistung{};
  bool mitLernleistung = false;
};

// Written 11, 07, 09 and oral 10 in subject 4: exam block 55 + 35 + 45 + 50 = 185.
inline Pruefungsnoten Musternoten() {
  return {{"11", "07", "09"}, {"", "", "", "10"}, ""};
}

// The pupil of the career (the sample career unless given), its Abitur subjects taken from the
// subject marks, with the exam grades.
inline std::unique_ptr<Schueler> Abiturient(
    const Pruefungsnoten& noten = Musternoten(),
    const std::vector<Laufbahnfach>& laufbahn = Musterlaufbahn()) {
  auto schueler = std::make_unique<Schueler>();
  for (const Laufbahnfach& angabe : laufbahn) {
    auto fach = std::make_unique<FachDaten>(angabe.Kuerzel, angabe.Fachmarkierung);
    for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj) {
      auto kurs = std::make_unique<Kurs>();
      const bool qphase = hj >= 3 && static_cast<std::size_t>(hj - 3) < angabe.Noten.size();
      kurs->Note = qphase ? angabe.Noten[static_cast<std::size_t>(hj - 3)] : "09";
      kurs->Markierung = Menge::Aus(qphase ? angabe.Kursmarkierung : ",0,");
      fach->KursEintragen(hj, std::move(kurs));
    }
    schueler->Laufbahn.FachdatenAnfuegen(std::move(fach));
  }
  schueler->AktualisiereAbiturDaten();
  Abiturdaten& abi = schueler->Abitur;
  for (std::size_t k = 0; k < noten.Schriftlich.size(); ++k)
    abi.LiefereAbiturfach(static_cast<std::int32_t>(k + 1))->NoteSchriftlich = noten.Schriftlich[k];
  for (std::size_t k = 0; k < noten.Muendlich.size(); ++k)
    abi.LiefereAbiturfach(static_cast<std::int32_t>(k + 1))->NoteMuendlich = noten.Muendlich[k];
  abi.LernleistungAnmelden(noten.mitLernleistung || !noten.Lernleistung.empty());
  abi.NoteLernleistung = noten.Lernleistung;
  return schueler;
}

}  // namespace ziru::abiturtest
