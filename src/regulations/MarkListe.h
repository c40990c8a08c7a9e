// MarkListe: a numbered list of automatic marking rules that all set one mark.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "regulations/MarkElement.h"

namespace ziru {

class APOGost;
class Datenstrom;

// The list refers to the rule-set version that owns it without owning it; the version must
// already hold every subject group that the rules name when the list is read.
class MarkListe {
 public:
  MarkListe(const APOGost* apo, std::int32_t id, std::int32_t markNummer, std::string bezeichnung);
  // Reads the record; every rule is read with this list's mark as its mark number.
  MarkListe(const APOGost* apo, Datenstrom& strom);

  // Appends at the end; a null rule is not appended.
  void MarkElementEinfuegen(std::unique_ptr<MarkElement> element);
  // The rule itself; nullptr outside 0 to MarkElementMax().
  MarkElement* MarkElementZeigen(std::int32_t i);
  const MarkElement* MarkElementZeigen(std::int32_t i) const;
  // The highest index, -1 for a list without rules.
  std::int32_t MarkElementMax() const;
  // The same version, number, mark and name, with every rule made afresh from its text.
  std::unique_ptr<MarkListe> Clone() const;
  // Indices outside the list change nothing.
  void MarkElementVerschieben(std::int32_t von, std::int32_t nach);
  void MarkElementLoeschen(std::int32_t i);
  void Speichern(Datenstrom& strom) const;

  const APOGost* APO() const { return zAPO; }

  // The number by which check conditions name the list.
  std::int32_t ID = 0;
  // The mark that the list's rules set.
  std::int32_t mark = 0;
  // Stored and copied, read by no evaluation.
  std::string Bezeichnung;

 private:
  const APOGost* zAPO = nullptr;
  std::vector<std::unique_ptr<MarkElement>> zMarkElement;
};

}  // namespace ziru
