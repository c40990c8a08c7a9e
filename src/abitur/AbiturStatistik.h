// AbiturStatistik: the Abitur point totals of one pupil, computed from the rule set's formulas.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ziru {

class Schueler;

// Every figure is the value of a numbered formula of the pupil's rule-set version; the class only
// chooses the number (the learning-achievement variant while Abiturdaten::mitLernleistung is set)
// and adds up. The lists are indexed by Abitur subject number 1 to 4; index 0 stays 0. The figures
// describe the pupil at the time of Berechne: nothing keeps them up to date afterwards.
class AbiturStatistik {
 public:
  // The formula numbers of each figure, without and with the special learning achievement.
  struct Formelnummern {
    std::array<std::int32_t, 5> AbiZwischenFormel;
    std::array<std::int32_t, 4> AbiPruefungFormel;
    std::int32_t AbiLLFormel;
    std::int32_t LKPunktSummeFormel;
    std::int32_t GKPunktSummeFormel;
    std::int32_t Block1SummeFormel;
  };
  static constexpr Formelnummern kFormeln{{0, 16, 17, 18, 19}, {0, 24, 25, 26}, 30, 14, 15, 31};
  static constexpr Formelnummern kFormelnLL{{0, 20, 21, 22, 23}, {0, 27, 28, 29}, 30, 14, 15, 31};

  // Every figure 0, both texts empty.
  AbiturStatistik() = default;
  // Computes every figure for the pupil at once.
  explicit AbiturStatistik(Schueler& schueler);

  // Evaluates, in this order, formula 30, the interim results of subjects 1 to 4, the exam
  // results of those of subjects 1 to 3 that have an oral exam, then 14, 15 and 31. Throws
  // NilObjectException for a pupil without rule-set version and for a formula that a step
  // reaches but the version lacks; errors of the formula texts pass through.
  void Berechne(Schueler& schueler);

  // Interim exam-block result of each subject; the final one unless an oral exam follows.
  std::array<std::int32_t, 5> AbiZwischen{};
  // Final exam-block result of each subject.
  std::array<std::int32_t, 5> AbiGesamt{};
  // Points of the special learning achievement in the exam block.
  std::int32_t AbiLL = 0;
  // AbiLL plus AbiZwischen(1 to 4).
  std::int32_t AbiZwischenSumme = 0;
  // Exam-block total: AbiLL plus AbiGesamt(1 to 4).
  std::int32_t Block2Summe = 0;
  std::int32_t LKPunktSumme = 0;
  std::int32_t GKPunktSumme = 0;
  // Qualification-block total.
  std::int32_t Block1Summe = 0;
  // Block1Summe plus Block2Summe, whatever the formulas give.
  std::int32_t EndSumme = 0;
  // The final grade of EndSumme and its point range from the version's final-grade ranges; empty
  // when the version has none.
  std::string EndNote;
  std::string Notenbereich;
};

}  // namespace ziru
