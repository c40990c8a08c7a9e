// KursStatistik: course and hour figures of a pupil, each computed by a fixed formula number.
#pragma once

#include <array>
#include <cstdint>

namespace ziru {

// The rule evaluation makes a new object, evaluates the rule-set version's formula whose number
// each ...Formel field holds, and writes the figure beside it. Lists are indexed from 1; index 0
// is not used and stays 0.
class KursStatistik {
 public:
  // The fixed formula numbers, every figure 0.
  KursStatistik() = default;

  // Figures, each the value of the formula named below.
  std::int32_t LKAnzahl = 0;
  std::int32_t LKWertung = 0;
  std::int32_t LKDefizite = 0;
  std::int32_t GKDefizite = 0;
  std::int32_t GKWertung = 0;
  std::int32_t GKAnzahl = 0;
  // Four course figures at indices 1 to 4.
  std::array<std::int32_t, 5> Kurse{};
  // The hours of each year at indices 1 to 3; year i covers half-years 2i - 1 and 2i.
  std::array<std::int32_t, 4> Stunden{};

  // The hours of the three years together. Each figure may reach the limits of 32 bits (a formula
  // is made a whole number by clamping), so their sum needs more.
  std::int64_t StundenGesamt() const { return std::int64_t{Stunden[1]} + Stunden[2] + Stunden[3]; }

  // Formula numbers (`Berechnung.ID` of the pupil's rule-set version).
  std::array<std::int32_t, 5> KurseFormel{0, 4, 5, 6, 7};
  std::array<std::int32_t, 4> StundenFormel{0, 1, 2, 3};
  std::int32_t LKAnzahlFormel = 8;
  std::int32_t LKWertungFormel = 9;
  std::int32_t LKDefiziteFormel = 10;
  std::int32_t GKAnzahlFormel = 11;
  std::int32_t GKWertungFormel = 12;
  std::int32_t GKDefiziteFormel = 13;

  // Every formula number above, each once: a rule-set version needs all of them.
  std::array<std::int32_t, 13> Formelnummern() const {
    return {LKAnzahlFormel,   LKWertungFormel,  LKDefiziteFormel, GKAnzahlFormel,   GKWertungFormel,
            GKDefiziteFormel, StundenFormel[1], StundenFormel[2], StundenFormel[3], KurseFormel[1],
            KurseFormel[2],   KurseFormel[3],   KurseFormel[4]};
  }
};

}  // namespace ziru
