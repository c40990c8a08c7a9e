// Schueler: the pupil being planned, with base data, career, Abitur data and the pupil record.
#pragma once

#include <cstdint>

#include "abitur/Abiturdaten.h"
#include "pupil/Basisdaten.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Stundenstatistik.h"

namespace ziru {

class APOGost;
class Datenstrom;
class SprachKurs;

// The rule-language evaluation, the automatic marking and the Abitur figures work on a pupil
// from outside (src/rules, src/abitur); the pupil itself holds only its data, the rule-set
// version that applies to it and the unsaved-changes flag. The marking keeps its working state
// local to one run, so the pupil carries none of it.
//
// The members are declared in the order in which the pupil record is read, because the reading
// constructor fills them from the stream in its initialiser list.
class Schueler {
 public:
  // A pupil entered in the program: version number APOVersionVorgabe, empty names, languages
  // and career. Both constructors need the regulations loaded in APODaten.
  Schueler();
  // Reads a pupil record and leaves the stream behind it. With `nurBasisdaten` the record ends
  // after the languages (the class-list form) and the pupil gets an empty career. A version
  // number that the regulations lack is kept: the record is read whole and AktuelleAPO() gives
  // nullptr. On a failed stream the pupil is incomplete; the caller checks `Fehlerhaft()`.
  Schueler(Datenstrom& strom, bool nurBasisdaten);

  Schueler(const Schueler&) = delete;
  Schueler& operator=(const Schueler&) = delete;

  // Writes the full form of the pupil record. It leaves the unsaved-changes flag alone: a record
  // in a stream is not yet a saved file, so only the caller whose file write succeeded calls
  // Gesichert.
  void LiteDatenSpeichern(Datenstrom& strom) const;
  // The pupil's record has reached a file: no unsaved changes until the next Geaendert.
  void Gesichert() { istGeaendert = false; }

  // Every editor calls this after each change: the check results no longer fit the data, and the
  // Abitur subjects follow the subject marks as they stand now.
  void Geaendert();
  // Abitur subject i (1 to 4) is the first career subject carrying subject mark i, or cleared.
  void AktualisiereAbiturDaten();

  // The rule-set version that applies to the pupil; nullptr when the regulations lack its number.
  APOGost* AktuelleAPO() { return zAktuelleAPO; }
  const APOGost* AktuelleAPO() const { return zAktuelleAPO; }
  // The same version for callers that cannot go on without one; throws NilObjectException when
  // the pupil has none.
  APOGost& GeltendeAPO();
  const APOGost& GeltendeAPO() const;

  // Language i, counted from 1; nullptr when the pupil has fewer languages (or i is below 1).
  SprachKurs* LiefereSprache(std::int32_t i);
  const SprachKurs* LiefereSprache(std::int32_t i) const;
  // Removes language i and marks the pupil changed.
  void LoescheSprache(std::int32_t i);

  // The weekly hours of half-year hj: the catalogue's hours of every taken course. A half-year
  // in which a subject has no course adds nothing for it.
  std::int32_t ErmittleStundenzahl(std::int32_t hj) const;
  // Recounts half-years 1 to 6 into Stunden and their averages.
  void ErmittleStundenStatistik();

  // Created in the program rather than read; stored in the record.
  bool Neu = true;
  std::int32_t ID = 0;
  Basisdaten Basis;

 private:
  // Owned by the regulations block; chosen once, when the pupil is made.
  APOGost* zAktuelleAPO = nullptr;

 public:
  LaufbahnDaten Laufbahn;
  // Not stored: rebuilt from the career's subject marks.
  Abiturdaten Abitur;
  // Not stored: recounted.
  Stundenstatistik Stunden;
  // Changes that no file holding the pupil record has saved yet.
  bool istGeaendert = false;
};

}  // namespace ziru
