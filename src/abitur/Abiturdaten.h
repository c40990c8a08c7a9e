// Abiturdaten: the pupil's four Abitur subjects, the special learning achievement and the record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "abitur/AbiturFach.h"
#include "regulations/Menge.h"

namespace ziru {

class AbiturStatistik;
class Abiturprognose;
class Datenstrom;
class FachDaten;

// The pupil fills the subjects from the subject marks of its career (Schueler::
// AktualisiereAbiturDaten); the exam grades and the learning achievement come in only through
// the Abitur record. The subjects are held by value, so a copy shares nothing with its source.
class Abiturdaten {
 public:
  static constexpr std::int32_t kFaecher = 4;

  // Four cleared subjects numbered 1 to 4, no learning achievement, no status.
  Abiturdaten();
  // Reads the Abitur record: entries past the fourth are dropped, missing ones stay new subjects,
  // and a count below 1 reads no entry.
  explicit Abiturdaten(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  // Subject i, 1 to 4, the object itself; nullptr for any other number.
  AbiturFach* LiefereAbiturfach(std::int32_t i);
  const AbiturFach* LiefereAbiturfach(std::int32_t i) const;
  // Subject i takes the career subject's code, average and last-half-year points; its exam
  // grades and flags stay while the code stays. nullptr clears the subject. Numbers outside 1
  // to 4 change nothing.
  void FachEintragen(std::int32_t i, const FachDaten* fach);
  void LoescheAbiturfach(std::int32_t i);
  // Withdrawing the learning achievement drops its grade.
  void LernleistungAnmelden(bool b);
  // Every exam, the learning achievement included, is graded.
  bool Abgeschlossen() const;
  std::int32_t PunkteLernleistung() const;
  // A deep copy, status included.
  Abiturdaten Clone() const { return *this; }

  // --- The pass/fail report and the oral-exam scheduling rules ---------------------------------
  //
  // Both figures must have been computed from this pupil just before the call. Each subject is
  // measured against Mindestpunkte in the exam block (20 with the special learning achievement,
  // else 25), the exam block as a whole against 100 points.

  // The German report of built-in check message 1, lines ended by CR ("\r"): the verdict once
  // every grade is in, else the missing grades, else the oral exams still needed and whether the
  // exam can still be passed. Sets Status on a pass ("bestanden") and on every failing ending
  // ("nicht bestanden"); other endings leave it as it was. Changes nothing else.
  std::string PruefAnalyse(const AbiturStatistik& statistik, const Abiturprognose& prognose);
  // Subjects 1 to 3: an oral exam is scheduled exactly where the written result deviates.
  void SetzePruefungWegenAbweichung();
  // Schedules the oral exam of each advanced course (1, 2) that can still reach Mindestpunkte;
  // the set of those subjects.
  Menge SetzePruefungWegenLKRegel(const Abiturprognose& prognose);
  // unter: the exam subjects below Mindestpunkte. Schedules the oral exam of those of subjects 1
  // to 3 among them that can still reach it (not subject 3 when both advanced courses and one
  // more are below), unless more than two of unter cannot; the set of the scheduled subjects.
  Menge SetzePruefungWegenPunkteRegel(const Menge& unter, const Abiturprognose& prognose);
  // With fewer than 100 points so far and 100 still reachable, schedules subjects 1 to 3.
  void SetzePruefungWegenAbiturRegel(std::int32_t punkte, const Abiturprognose& prognose);

  bool mitLernleistung = false;
  std::string NoteLernleistung;
  // "bestanden" or "nicht bestanden" from the last conclusive pass/fail report; empty before.
  std::string Status;

 private:
  // The exam-block result each subject is measured against: 20 or 25.
  std::int32_t Mindestpunkte() const;

  std::array<AbiturFach, kFaecher> zAbiturFaecher;
};

}  // namespace ziru
