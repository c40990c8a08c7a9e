// Laufketten: mark lists whose rule conditions start the runs of further lists, in a chain.
#pragma once

#include <string>
#include <vector>

#include "regulations/RegelwerkFixture.h"

namespace ziru::laufketten {

// Lists 1 to `anzahl`, setting `mark`, each with `regeln` rules "wenn(mark+(next))dann(at least
// no course of half-years 3 and 4)": every rule of list i starts a run of list i + 1, and the
// last list's rules ask for nothing. With one rule a list calls the next once, a chain as deep as
// there are lists; with two, the runs double with every list.
inline std::vector<regelwerk::MarkListeSatz> Kette(int anzahl, int regeln, int mark) {
  std::vector<regelwerk::MarkListeSatz> listen;
  listen.reserve(static_cast<std::size_t>(anzahl));
  for (int id = 1; id <= anzahl; ++id) {
    const std::string regel =
        id < anzahl ? "wenn(mark+(" + std::to_string(id + 1) + "))dann(0,0>{3-4,?,?,?})"
                    : "(0,0>{3-4,?,?,?})";
    listen.push_back({.ID = id,
                      .mark = mark,
                      .Bezeichnung = "Kette",
                      .Regeln = std::vector<std::string>(static_cast<std::size_t>(regeln), regel)});
  }
  return listen;
}

}  // namespace ziru::laufketten
