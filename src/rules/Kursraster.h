// Kursraster: a decoded course pattern that tells which courses, subjects and languages it admits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Menge.h"

namespace ziru {

class APOGost;
class FachDaten;
class Kurs;
class SprachKurs;

// A pattern names a selection of a pupil's courses: half-years, subjects, mark clauses and a
// grade range. It is decoded once from its text and then only read, course by course (half-years
// 1 to 6), subject by subject (no half-years) or language by language (half-year 0). Which
// half-year a course stands in is the caller's business; the pattern only says which ones count.
//
// The marking-rule terms derive from this class and replace `Decodiere` alone; every call between
// the operations goes through the virtual table, so a subclass sees its own replacement.
class Kursraster {
 public:
  // The lowest and highest grade value that a pattern admits when its grade part is "?".
  static constexpr std::int32_t kTiefsteNote = -100;
  static constexpr std::int32_t kHoechsteNote = 100;

  // A pattern of this rule-set version that admits every course of its catalogue. A pupil
  // without a version has nothing to build a pattern from: a null version throws
  // NilObjectException.
  explicit Kursraster(const APOGost* apo);
  virtual ~Kursraster();

  Kursraster(const Kursraster&) = default;
  Kursraster& operator=(const Kursraster&) = default;
  Kursraster(Kursraster&&) = default;
  Kursraster& operator=(Kursraster&&) = default;

  // Takes the pattern group off the front of s into the properties and leaves in s exactly what
  // followed its closing bracket. A text that does not begin with a bracket holds no pattern: s
  // and the pattern stay as they are. A subject-group number that the version lacks throws
  // NilObjectException.
  virtual void Decodiere(std::string& s);
  // The half-years von to bis, ascending; none when von > bis.
  virtual void SetzeHalbjahre(std::int32_t von, std::int32_t bis);
  // The course k of the subject fach matches subjects, marks and grades; false for no course.
  virtual bool KursMoeglich(std::string_view fach, const Kurs* k) const;
  virtual bool ImBereich(std::int32_t x, std::int32_t lo, std::int32_t hi) const;
  // The marks m satisfy at least one clause; true when there are no clauses.
  virtual bool MarkierungOK(const Menge& m) const;
  // The lower-secondary language k matches: its subject is admitted and, when there are clauses,
  // it began by the first clause's first class and was taken up to its second.
  virtual bool SekIKursMoeglich(const SprachKurs* k) const;
  // The subject f is admitted and its subject marks satisfy the clauses.
  virtual bool FachMoeglich(const FachDaten& f) const;

  const APOGost* APO() const { return zAPO; }
  // The number of mark clauses; 0 when marks do not matter.
  std::size_t KlauselAnzahl() const;
  // The required and the forbidden marks of clause i (from 0); an empty set past the clauses.
  const Menge& Pflichtmarken(std::size_t i) const;
  const Menge& Sperrmarken(std::size_t i) const;

  // Half-year numbers as decimal texts; empty for a pattern without half-years ("?").
  Menge Halbjahre;
  // The admitted subject codes, a part of the version's catalogue in its order.
  Menge Faecher;
  // Per clause the marks a course must all carry and the marks it must not carry. Both always
  // have one entry per clause; none at all means that marks do not matter.
  std::vector<Menge> Mark;
  std::vector<Menge> NichtMark;
  // The admitted grade values, both bounds inclusive.
  std::int32_t MinNote = kTiefsteNote;
  std::int32_t MaxNote = kHoechsteNote;
  // The set-expression text of a subject part written in parentheses; empty otherwise.
  std::string Fachbeschreibung;

 protected:
  // Not owned: the version belongs to the regulations block.
  const APOGost* zAPO = nullptr;
};

}  // namespace ziru
