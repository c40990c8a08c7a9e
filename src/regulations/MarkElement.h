// MarkElement: one automatic marking rule of a mark list, kept as its stored rule text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ziru {

class APOGost;
class Datenstrom;

// The stored rule text is the rule: it is written back byte for byte and never rebuilt from a
// decoded form. The decoding into a condition and terms belongs to the rule language and hooks in
// where both constructors have taken the text; the decoded parts are derived and never stored.
class MarkElement {
 public:
  // Reads the record; `apo` is the rule-set version being read and `nummer` the mark that the
  // list sets. Neither is owned.
  MarkElement(const APOGost* apo, std::int32_t nummer, Datenstrom& strom);
  MarkElement(const APOGost* apo, std::int32_t nummer, std::string text);

  // A rule made afresh from the same text: the done flag is not copied.
  std::unique_ptr<MarkElement> Clone() const;
  void Speichern(Datenstrom& strom) const;

  // Whether the rule needs no further search in the current marking run.
  bool Erledigt() const { return zErledigt; }
  void IstErledigt() { zErledigt = true; }
  // Opens the rule again for a new marking run.
  void Zuruecksetzen();

  // The rule text exactly as stored.
  const std::string& Beschreibung() const { return zBeschreibung; }
  // The mark that the rule sets.
  std::int32_t Nummer() const { return zNummer; }
  const APOGost* APO() const { return zAPO; }

 private:
  const APOGost* zAPO = nullptr;
  bool zErledigt = false;
  std::int32_t zNummer = 0;
  std::string zBeschreibung;
};

}  // namespace ziru
