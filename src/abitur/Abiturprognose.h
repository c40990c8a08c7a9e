// Abiturprognose: the forecast of the reachable Abitur exam-block points and the oral grades
// needed.
#pragma once

#include <array>
#include <cstdint>

namespace ziru {

class Schueler;

// Like the point totals, every figure is the value of a numbered formula of the pupil's rule-set
// version; the class chooses the number by whether the subject's oral grade is entered and by
// Abiturdaten::mitLernleistung, and adds up. Lists are indexed by Abitur subject number (1 to 4,
// or 1 to 3 for the figures of the written subjects); index 0 stays 0.
class Abiturprognose {
 public:
  // The formula numbers of each figure, without and with the special learning achievement.
  struct Formelnummern {
    // The start value of AbiMaximal: the learning achievement's points.
    std::int32_t AbiLLFormel;
    // AbipruefungMaximal once the oral grade is entered, and while it is not.
    std::array<std::int32_t, 5> AbiPruefungFormel;
    std::array<std::int32_t, 5> AbipruefungMaximalFormel;
    std::array<std::int32_t, 4> PunkteOptimalFormel;
    std::array<std::int32_t, 4> AbiPruefungOptimalFormel;
  };
  static constexpr Formelnummern kFormeln{
      30, {0, 24, 25, 26, 19}, {0, 34, 35, 36, 52}, {0, 40, 41, 42}, {0, 46, 47, 48}};
  static constexpr Formelnummern kFormelnLL{
      30, {0, 27, 28, 29, 23}, {0, 37, 38, 39, 53}, {0, 43, 44, 45}, {0, 49, 50, 51}};

  // Every figure 0.
  Abiturprognose() = default;
  // Computes every figure for the pupil at once.
  explicit Abiturprognose(Schueler& schueler);

  // Evaluates formula 30, one maximum formula per subject 1 to 4, then for each of subjects 1 to 3
  // without oral grade its points formula and its result formula. The points formula is looked
  // up also when the oral grade is entered. Throws NilObjectException for a pupil without
  // rule-set version and for a formula that a step reaches but the version lacks.
  void Berechne(Schueler& schueler);

  // Highest reachable exam-block result of each subject; once its oral grade is entered, the
  // actual result.
  std::array<std::int32_t, 5> AbipruefungMaximal{};
  // The exam-block result of subjects 1 to 3 with the oral points of PunkteOptimal.
  std::array<std::int32_t, 4> AbipruefungOptimal{};
  // The oral points that subjects 1 to 3 need; once the oral grade is entered, its points.
  std::array<std::int32_t, 4> PunkteOptimal{};
  // Highest reachable exam-block total.
  std::int32_t AbiMaximal = 0;
};

}  // namespace ziru
