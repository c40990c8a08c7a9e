// AbiturFach: one of the pupil's four Abitur exam subjects with its exam grades and flags.
#pragma once

#include <cstdint>
#include <string>

namespace ziru {

// Subjects 1 and 2 are the advanced courses, 1 to 3 are examined in writing and may be examined
// orally on top, 4 is examined orally only. Grade texts are short forms of the regulations'
// grades; an empty text is an exam not yet graded.
class AbiturFach {
 public:
  // A subject of this number with no code and no grades; subject 4 has its oral exam scheduled.
  explicit AbiturFach(std::int32_t nummer);

  // The points of the written and the oral grade; 0 for no grade or a negative grade value.
  std::int32_t PunkteSchriftlich() const;
  std::int32_t PunkteMuendlich() const;
  // Back to a new subject of its number; keeps `Nummer` and `mitLernLeistung`.
  void Loeschen();
  // An oral exam takes place, scheduled or voluntary.
  bool WirdGeprueft() const;
  // Without an oral exam an oral grade has nothing to belong to, so it is dropped.
  void SetzeFreiwilligePruefung(bool b);
  bool Vorhanden() const;
  // The exam grade and, where an oral exam takes place, the oral grade are in.
  bool Abgeschlossen() const;
  // The written grade is in, or for subject 4 the oral grade.
  bool NoteEingetragen() const;
  // Subjects 1 to 3 only: an oral exam is scheduled only once the written grade is in, and
  // stays scheduled once its grade is entered.
  void SetzeMuendlichePruefung(bool b);
  // The written points differ from the course average by 4 or more.
  bool HatAbweichung() const;

  std::int32_t Nummer() const { return zNummer; }

  std::string Kuerzel;
  // The course average as a decimal text with a point (a multiple of 0.25).
  std::string NoteDurchschnitt;
  bool angesetzt = false;
  bool freiwillig = false;
  std::string NoteMuendlich;
  std::string NoteSchriftlich;
  // The points text of the subject's course in the last half-year.
  std::string Note132;
  // A copy of the owner's learning-achievement flag.
  bool mitLernLeistung = false;

 private:
  std::int32_t zNummer = 0;
};

}  // namespace ziru
