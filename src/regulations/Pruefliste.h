// Pruefliste: a numbered, named check list of check statements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "regulations/Pruefung.h"

namespace ziru {

class Datenstrom;

// The statements are held shared: a check program built from the lists holds the very statement
// objects of the lists that it expands, so that a failed statement is reported under its stored
// number, and keeps them alive as long as it lives.
class Pruefliste {
 public:
  // An empty list, not shown.
  Pruefliste(std::string bezeichnung, std::int32_t id);
  explicit Pruefliste(Datenstrom& strom);

  // Appends at the end; a null statement is not appended.
  void PruefungEintragen(std::shared_ptr<Pruefung> pruefung);
  // The statement itself, shared; nullptr outside 0 to PruefungMax().
  std::shared_ptr<Pruefung> PruefungZeigen(std::int32_t i) const;
  // The highest index, -1 for an empty list.
  std::int32_t PruefungMax() const;
  // A copy that shares no statement with this list.
  std::unique_ptr<Pruefliste> Clone() const;
  // Indices outside the list change nothing; the statements keep their numbers.
  void PruefungVerschieben(std::int32_t von, std::int32_t nach);
  void PruefungLoeschen(std::int32_t i);
  void Speichern(Datenstrom& strom) const;

  std::string Bezeichnung;
  std::int32_t Id = 0;
  // A shown list: its number goes into the version's AllePruefungen, and a check run records an
  // entry mark when it enters it.
  bool Anzeigen = false;

 private:
  std::vector<std::shared_ptr<Pruefung>> zPruefung;
};

}  // namespace ziru
