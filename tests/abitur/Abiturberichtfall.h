// Abiturberichtfall: the exam subjects, the figures set by hand and the report lines shared by
// the tests of the Abitur pass/fail report.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturprognose.h"

namespace ziru::abiturtest {

// A status that no analysis sets, to see which endings leave it alone.
inline const std::string kAlterStatus = "(vorher)";

inline const std::string kOffen = "• Die Abiturprüfung ist noch nicht abgeschlossen.\r";

inline const std::string kLeistungsfach =
    kOffen + "\rMindestens in einem Leistungsfach müssen 25 Punkte erreicht werden.\r";
inline const std::string kZweiFaecher =
    kOffen + "\rIn zwei Prüfungsfächern müssen jeweils mindestens 25 Punkte erreicht werden.\r";
inline const std::string kAlleVier =
    "Insgesamt müssen in zwei Prüfungsfächern jeweils mindestens 25 Punkte erreicht werden.\r"
    "Deshalb wurde auch im 3.Fach eine Prüfung angesetzt.\r";
inline const std::string kPunkteregel =
    "\rIm Abiturbereich müssen mindestens 100 Punkte erreicht werden.\r";
inline const std::string kNochErreichbar =
    "Durch die ausstehenden Prüfungen kann diese Punktzahl noch erreicht werden.\r";
inline const std::string kNichtErfuellbar =
    "Die Bedingung kann demnach nicht mehr erfüllt werden.\rDie Abiturprüfung ist nicht bestanden!";

// Subjects D, M, E, GE with written grade 10 and course average 10 (no deviation), subject 4
// orally graded; the oral exams of subjects 1 to 3 are scheduled and not yet graded, except
// where a row marks a subject complete (all three complete: the final verdict).
struct PrognoseFall {
  const char* name;
  std::array<std::int32_t, 4> AbiGesamt;
  std::array<std::int32_t, 3> PunkteOptimal{};
  std::int32_t Block2Summe;
  std::int32_t AbiMaximal = 0;
  std::array<bool, 3> abgeschlossen{};
  std::string bericht;
  std::string status;
  // The special learning achievement, registered and graded.
  bool mitLernleistung = false;
  // Subject 1's course average, to move its written 10 points towards a deviation exam.
  const char* durchschnittFachEins = "10";
};

// The subjects above, without the row's changes.
inline Abiturdaten OffeneMuendlichePruefungen() {
  Abiturdaten abi;
  const std::array<const char*, 4> kuerzel = {"D", "M", "E", "GE"};
  for (std::int32_t i = 1; i <= 4; ++i) {
    AbiturFach& fach = *abi.LiefereAbiturfach(i);
    fach.Kuerzel = kuerzel[static_cast<std::size_t>(i - 1)];
    fach.NoteDurchschnitt = "10";
    if (i < 4) {
      fach.NoteSchriftlich = "10";
      fach.SetzeMuendlichePruefung(true);
    } else {
      fach.NoteMuendlich = "10";
    }
  }
  return abi;
}

// Subjects 1 to 3 with written grades and no oral exam scheduled.
inline Abiturdaten OhneMuendlichePruefungen() {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  for (std::int32_t i = 1; i <= 3; ++i)
    abi.LiefereAbiturfach(i)->SetzeMuendlichePruefung(false);
  return abi;
}

inline std::array<bool, 3> Angesetzt(const Abiturdaten& abi) {
  return {abi.LiefereAbiturfach(1)->angesetzt, abi.LiefereAbiturfach(2)->angesetzt,
          abi.LiefereAbiturfach(3)->angesetzt};
}

// Analyses the subjects above with the row's figures and compares report and status.
inline void PruefeBericht(const PrognoseFall& fall) {
  Abiturdaten abi = OffeneMuendlichePruefungen();
  for (std::int32_t i = 1; i <= 3; ++i)
    if (fall.abgeschlossen[static_cast<std::size_t>(i - 1)])
      abi.LiefereAbiturfach(i)->NoteMuendlich = "05";
  abi.LiefereAbiturfach(1)->NoteDurchschnitt = fall.durchschnittFachEins;
  if (fall.mitLernleistung) {
    abi.LernleistungAnmelden(true);
    abi.NoteLernleistung = "12";
  }
  abi.Status = kAlterStatus;
  AbiturStatistik statistik;
  Abiturprognose prognose;
  for (std::size_t i = 1; i <= 4; ++i)
    statistik.AbiGesamt[i] = fall.AbiGesamt[i - 1];
  for (std::size_t i = 1; i <= 3; ++i)
    prognose.PunkteOptimal[i] = fall.PunkteOptimal[i - 1];
  statistik.Block2Summe = fall.Block2Summe;
  prognose.AbiMaximal = fall.AbiMaximal;

  EXPECT_EQ(abi.PruefAnalyse(statistik, prognose), fall.bericht);
  EXPECT_EQ(abi.Status, fall.status);
}

}  // namespace ziru::abiturtest
