// Pruefliste: a numbered, named check list of check statements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Pruefung.h"

namespace ziru {

class APOGost;
class Datenstrom;
class Menge;

// The statements are held shared: a check program built from the lists holds the very statement
// objects of the lists that it expands, so that a failed statement is reported under its stored
// number, and keeps them alive as long as it lives.
//
// A check program is a list of this class made by the four-argument constructor: one flat list
// in which every call of a check list is followed by the statements of the called list (nested
// calls expanded the same way) and a made-up "ende". A block is a call statement, the expanded
// statements and that "ende"; the check run skips blocks with AufrufUeberspringen.
class Pruefliste {
 public:
  // A program stops expanding calls once it holds this many statements: a chain of lists that
  // each call the next one twice would otherwise double the program with every list. Calls met
  // after that give empty blocks, so the program stays well formed.
  static constexpr std::int32_t kProgrammGrenze = 100'000;

  // An empty list, not shown.
  Pruefliste(std::string bezeichnung, std::int32_t id);
  explicit Pruefliste(Datenstrom& strom);
  // The check program of the check lists whose numbers `listen` holds, in the set's order, each
  // as a block opened by a made-up "PRUEFE?" call. A list that the version lacks, or one that is
  // already being expanded further out (a list that calls itself, directly or through others),
  // gives an empty block. The program shares the statements of the expanded lists.
  Pruefliste(std::string bezeichnung, std::int32_t id, const Menge& listen, const APOGost& apo);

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

  // Appends the expansion of check list `nummer` of the version, without a closing "ende": its
  // statements, every call among them followed by the called list's expansion and a made-up
  // "ende".
  void PruefungAuswerten(std::int32_t nummer, const APOGost& apo);
  // From a call statement at i, or a statement inside a block, moves i to one before the "ende"
  // that closes the block, so that the caller's next step lands on that "ende". An "ende" stored
  // in a list counts like a made-up one. When the program ends before the block is closed, the
  // end closes it: i stops at PruefungMax() and is never moved past it.
  void AufrufUeberspringen(std::int32_t& i) const;

  // The number of the check list that a call statement names, read from its text after the
  // "PRUEFE?" or "PRUEFE!": the number value between the first "(" and the first ")", 0 when
  // there is none. The check run reads calls the same way, so that a block and the list it
  // records for the block agree.
  static std::int32_t AufrufNummer(std::string_view nachSchluesselwort);

  std::string Bezeichnung;
  std::int32_t Id = 0;
  // A shown list: its number goes into the version's AllePruefungen, and a check run records an
  // entry mark when it enters it.
  bool Anzeigen = false;

 private:
  std::vector<std::shared_ptr<Pruefung>> zPruefung;
};

}  // namespace ziru
