// Basisdaten: the pupil's rule-set version number, names, languages and check-result sets.
#pragma once

#include <cstdint>
#include <string>

#include "pupil/Fremdsprachen.h"
#include "regulations/Menge.h"

namespace ziru {

class Datenstrom;

// The part of the pupil record that a class list carries for every pupil. The names are held in
// plain form and stored scrambled; the two check-result sets are never stored.
class Basisdaten {
 public:
  // A new pupil's base data: the version number of APOVersionVorgabe, nothing else set.
  Basisdaten();
  // Reads the base-data record. The version number is not checked against the regulations.
  explicit Basisdaten(Datenstrom& strom);

  // Writes the base-data record; the pupil's writer calls it inside the pupil record.
  void Speichern(Datenstrom& strom) const;

  // The names with the German special letters written out (ä as ae, Ä as Ae, ß as ss ...), for
  // file names and mail texts that must do without them.
  std::string NameKorrigiert() const;
  std::string VornameKorrigiert() const;

  std::int32_t APOVersion = 0;
  // Always empty: nothing in the program records a birthday.
  std::string Geburtstag;
  std::string Name;
  Fremdsprachen Sprachen;
  std::string Vorname;
  // Failing check numbers and entry marks of the check runs since the last change.
  Menge Fehlermenge;
  // Numbers of the check lists already run since the last change.
  Menge GeprueftMenge;
};

}  // namespace ziru
