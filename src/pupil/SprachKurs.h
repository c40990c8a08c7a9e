// SprachKurs: one foreign language of the pupil, with its classes, grades and GeR level.
#pragma once

#include <cstdint>
#include <string>

namespace ziru {

class Datenstrom;

// `Von`, `Bis` and `SIBis` share one scale: 0 not set, 1 to 10 the classes of the lower
// secondary school, 11 and up an upper-school half-year as its number plus 10.
class SprachKurs {
 public:
  // A language of this subject with nothing set yet.
  explicit SprachKurs(std::string fach);
  // Reads the language record; `IstSINote` and `IstNeueSprache` are derived, not stored.
  explicit SprachKurs(Datenstrom& strom);

  void Speichern(Datenstrom& strom) const;

  // "von Klasse 5"; empty for a start that is no lower-secondary class.
  std::string VonKlasse() const;
  // "bis Klasse 9" from `SIBis`, not `Bis`; empty when `SIBis` is no lower-secondary class.
  std::string BisKlasse() const;
  // The class as a number, or the half-year's abbreviation for a start in the upper school.
  std::string VonKlasseKurz() const;
  std::string BisKlasseKurz() const;

  // Set `Von` and raise `Bis` and `SIBis` to it; false when `Von` already had that value.
  bool VonGeaendert(std::int32_t v);
  void SetzeVon(std::int32_t v);
  // 0 restores the lower-secondary end; false when nothing changed.
  bool BisGeaendert(std::int32_t b);
  // The empty text restores the lower-secondary grade; false when nothing changed.
  bool NoteGeaendert(const std::string& n);
  // Sets `Bis` and `SIBis` together, never below `Von`.
  void SetzeSIBis(std::int32_t b);
  void SetzeSINote(const std::string& s);
  // Back to the state at the end of the lower secondary school.
  void SetzeSISprache();
  // Older records stored some lower-secondary starts as upper-school numbers 17 to 19.
  void FehlerBeheben(std::int32_t a);
  // The certificate text (Latinum) that subject, classes and grade give. Nothing calls it yet;
  // it is public so that its table can be checked.
  void ErmittleSonstiges();

  std::string Fach;
  std::int32_t Von = 0;
  std::int32_t Bis = 0;
  std::string Note;
  std::string GeR;
  bool manuell = false;
  std::string Sonstiges;
  std::string SINote;
  std::int32_t SIBis = 0;
  bool IstNeueSprache = false;
  bool IstSINote = true;
};

}  // namespace ziru
