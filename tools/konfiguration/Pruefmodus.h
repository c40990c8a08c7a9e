// Pruefmodus: ziru-konfig's check mode, the wizard's live checks run on a configuration file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ziru::Pruefmodus {

// What a call of the check mode asks for.
struct Auftrag {
  std::string Datei;
  // The pupil of a class list, counted from 1; none: the single pupil or the first of the list.
  std::optional<std::int32_t> Schueler;
  // The check lists, each run as a program of its own; empty: the wizard's four pages.
  std::vector<std::int32_t> Listen;
};

// The arguments after "pruefen": "DATEI.tvl [--schueler N] [--listen 55,56 | --wizard]", the
// options in any order. A wrong call gives nullopt after a German message to `meldungen`.
std::optional<Auftrag> AuftragLesen(std::span<const std::string> argumente,
                                    std::ostream& meldungen);

// Loads the file in either form and runs the programs on the pupil the way the wizard runs its
// pages' checks, then counts the hours and the course statistics. The report goes to `ausgabe`,
// refusals and errors of the rule set to `meldungen`. The exit status: 0 when everything ran,
// 1 for a file that cannot be read or loaded, a pupil without rule-set version, or a check or
// formula that failed (the rest of the report is still written), 2 for a pupil number the file
// does not have. Application-wide values are left as they were.
int Pruefen(const Auftrag& auftrag, std::ostream& ausgabe, std::ostream& meldungen);

// AuftragLesen and Pruefen; 2 for a wrong call.
int Ausfuehren(std::span<const std::string> argumente, std::ostream& ausgabe,
               std::ostream& meldungen);

}  // namespace ziru::Pruefmodus
