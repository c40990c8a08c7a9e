// Prueflinge: the regulations block and the sample pupils of the rule-language tests, free of
// the test framework, so that the fuzz target of the rule evaluators builds on them as well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "regulations/RegelText.h"
#include "regulations/RegelwerkFixture.h"

// A test describes its pupil as plain data (a career of subjects with their courses, the
// lower-secondary languages, the Abitur grades), and the builders turn it into a Schueler of the
// block loaded in APODaten. Table tests name the pupil of each row by its builder, so a failing
// row says which pupil it ran against.
namespace ziru::prueftest {

// --- The regulations ------------------------------------------------------------------------

// The sample block of the regulations tests (catalogue D, E, F, L, S, GE, M, PH, SP; half-years
// 0 to 6; versions 1 and 2; in version 1 subject group 1 = E, F, L, S and group 2 = M, PH) with a
// grade list that spans the point values: "15", "10", "05", "04", "00" and "A" (worth -1).
inline regelwerk::BlockSatz Pruefblock() {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  b.Notensysteme[0].Noten = {{"15", "sehr gut plus", 15}, {"10", "gut minus", 10},
                             {"05", "ausreichend", 5},    {"04", "ausreichend minus", 4},
                             {"00", "ungenügend", 0},     {"A", "attestiert", -1}};
  return b;
}

// The rule-set version that new pupils get; version 1 of the sample block.
inline constexpr std::int32_t kVersion = 1;

// --- Describing a pupil ---------------------------------------------------------------------

// One course: taken or not, its grade (a short form of the grade list, empty for none) and its
// marks as a Mengentext.
struct KursAngabe {
  bool vorhanden = true;
  std::string Note{};
  std::string Markierung = ",0,";
};

// One subject of the career: its code, its subject marks and its courses of half-years 1, 2, ...
// Half-years that the list leaves out get a new course (taken, mark 0, no grade).
struct FachAngabe {
  std::string Kuerzel{};
  std::string Fachmarkierung{};
  std::vector<KursAngabe> Kurse{};
};

// One lower-secondary language: subject and first and last class.
struct SpracheAngabe {
  std::string Fach{};
  std::int32_t Von = 0;
  std::int32_t Bis = 0;
};

struct SchuelerAngabe {
  std::vector<FachAngabe> Laufbahn{};
  std::vector<SpracheAngabe> Sprachen{};
  // Written and oral exam grades of Abitur subjects 1 to 4 (empty: not graded).
  std::vector<std::string> NoteSchriftlich{};
  std::vector<std::string> NoteMuendlich{};
  std::string NoteLernleistung{};
  std::int32_t APOVersion = kVersion;
};

inline std::unique_ptr<FachDaten> Fach(const FachAngabe& angabe) {
  auto fach = std::make_unique<FachDaten>(angabe.Kuerzel, angabe.Fachmarkierung);
  for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj) {
    auto kurs = std::make_unique<Kurs>();
    if (static_cast<std::size_t>(hj) <= angabe.Kurse.size()) {
      const KursAngabe& k = angabe.Kurse[static_cast<std::size_t>(hj - 1)];
      kurs->vorhanden = k.vorhanden;
      kurs->Note = k.Note;
      kurs->Markierung = Menge::Aus(k.Markierung);
    }
    fach->KursEintragen(hj, std::move(kurs));
  }
  return fach;
}

// A pupil of the loaded block built from the description. Its Abitur subjects are taken from the
// subject marks 1 to 4 of the career, then given the exam grades of the description.
inline std::unique_ptr<Schueler> Pruefling(const SchuelerAngabe& angabe) {
  const std::int32_t vorgabe = APOVersionVorgabe;
  APOVersionVorgabe = angabe.APOVersion;
  auto schueler = std::make_unique<Schueler>();
  APOVersionVorgabe = vorgabe;
  for (const FachAngabe& fach : angabe.Laufbahn)
    schueler->Laufbahn.FachdatenAnfuegen(Fach(fach));
  for (const SpracheAngabe& s : angabe.Sprachen) {
    auto sprache = std::make_unique<SprachKurs>(s.Fach);
    sprache->Von = s.Von;
    sprache->Bis = s.Bis;
    sprache->SIBis = s.Bis;
    schueler->Basis.Sprachen.Anfuegen(std::move(sprache));
  }
  schueler->AktualisiereAbiturDaten();
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i) {
    AbiturFach* fach = schueler->Abitur.LiefereAbiturfach(i);
    const auto k = static_cast<std::size_t>(i - 1);
    if (k < angabe.NoteSchriftlich.size()) fach->NoteSchriftlich = angabe.NoteSchriftlich[k];
    if (k < angabe.NoteMuendlich.size()) fach->NoteMuendlich = angabe.NoteMuendlich[k];
  }
  schueler->Abitur.NoteLernleistung = angabe.NoteLernleistung;
  schueler->Abitur.mitLernleistung = !angabe.NoteLernleistung.empty();
  return schueler;
}

// --- Sample pupils --------------------------------------------------------------------------

// A career that gives every part of a course pattern something to tell apart (grades in points):
//
//   subject  marks  hj 1      hj 2      hj 3        hj 4        hj 5      hj 6
//   D        1      10 {0,5}  10 {0,5}  15 {5,7}    15 {5,7}    10 {5,7}  05 {5,7}
//   E        3      05 {0}    05 {0}    10 {0,5,7}  10 {0,5,7}  04 {0,7}  04 {0,7}
//   F        -      04 {0}    00 {0}    (not taken from half-year 3 on, graded 15)
//   GE       -      -- {0}    -- {0}    -- {0}      -- {0}      -- {0}    -- {0}     (no grades)
//   M        2      15 {5,7}  in every half-year
//   PH       -      10 {0}    10 {0}    10 {0}      10 {0}      not taken  not taken
//   SP       -      A {0,9}   in every half-year (attested: value -1, 0 points)
//
// Lower-secondary languages: E from class 5 to 10, F from 6 to 10, L from 7 to 9. Abitur
// subjects from the subject marks: 1 = D, 2 = M, 3 = E, 4 none; written grades 10, 15, 05, oral
// grade of subject 4 "04", learning achievement "15".
inline SchuelerAngabe MusterAngabe() {
  const KursAngabe m15{true, "15", ",5,7,"};
  const KursAngabe sp{true, "A", ",0,9,"};
  const KursAngabe ph{true, "10", ",0,"};
  const KursAngabe aus{false, "15", ",0,"};
  SchuelerAngabe a;
  a.Laufbahn = {
      {"D",
       ",1,",
       {{true, "10", ",0,5,"},
        {true, "10", ",0,5,"},
        {true, "15", ",5,7,"},
        {true, "15", ",5,7,"},
        {true, "10", ",5,7,"},
        {true, "05", ",5,7,"}}},
      {"E",
       ",3,",
       {{true, "05", ",0,"},
        {true, "05", ",0,"},
        {true, "10", ",0,5,7,"},
        {true, "10", ",0,5,7,"},
        {true, "04", ",0,7,"},
        {true, "04", ",0,7,"}}},
      {"F", "", {{true, "04", ",0,"}, {true, "00", ",0,"}, aus, aus, aus, aus}},
      {"GE", "", {}},
      {"M", ",2,", {m15, m15, m15, m15, m15, m15}},
      {"PH", "", {ph, ph, ph, ph, {false, "10", ",0,"}, {false, "10", ",0,"}}},
      {"SP", "", {sp, sp, sp, sp, sp, sp}},
  };
  a.Sprachen = {{"E", 5, 10}, {"F", 6, 10}, {"L", 7, 9}};
  a.NoteSchriftlich = {"10", "15", "05", ""};
  a.NoteMuendlich = {"", "", "", "04"};
  a.NoteLernleistung = "15";
  return a;
}

inline std::unique_ptr<Schueler> Musterschueler() {
  return Pruefling(MusterAngabe());
}

// A new pupil: no career, no languages, no Abitur subjects.
inline std::unique_ptr<Schueler> LeererSchueler() {
  return Pruefling({});
}

// A pupil whose version number names no version of the block.
inline std::unique_ptr<Schueler> SchuelerOhneVersion() {
  SchuelerAngabe a = MusterAngabe();
  a.APOVersion = 99;
  return Pruefling(a);
}

using Schuelerbau = std::unique_ptr<Schueler> (*)();

}  // namespace ziru::prueftest
