// FachDaten: one subject of the pupil's career with its course in every half-year.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pupil/Kurs.h"
#include "regulations/Menge.h"

namespace ziru {

class APOGost;
class Datenstrom;

// The courses are indexed by half-year number: index 1 to HalbjahrMax of the regulations loaded
// when the subject was made; index 0 never holds a course. Every operation that names a half-year
// treats a number outside that range, or an index that holds no course, as "no course": it is not
// taken, carries no mark, adds no points and cannot be marked. So a career made under a block with
// fewer than six half-years is safe with the callers that count half-years 1 to 6 by number.
//
// The mark operations apply the mark rules of the rule-set version passed in; they live in
// FachDatenMarkierung.cpp.
class FachDaten {
 public:
  // A subject with the given marks (a Mengentext) and no course yet: the caller enters one for
  // every half-year with KursEintragen. Needs the loaded regulations for the half-year count.
  FachDaten(std::string fachkuerzel, std::string_view markierungen);
  // Reads the subject record; needs the loaded regulations for the half-year count.
  explicit FachDaten(Datenstrom& strom);

  FachDaten(const FachDaten&) = delete;
  FachDaten& operator=(const FachDaten&) = delete;
  FachDaten(FachDaten&&) = default;
  FachDaten& operator=(FachDaten&&) = default;

  // Puts the course at half-year hj, replacing what was there; outside 1 to HalbjahrMax the course
  // is dropped.
  void KursEintragen(std::int32_t hj, std::unique_ptr<Kurs> k);
  // The course itself; nullptr for index 0, outside the half-years, or where none was entered.
  Kurs* KursZeigen(std::int32_t hj);
  const Kurs* KursZeigen(std::int32_t hj) const;

  // --- Marks under the rule-set version's mark rules ---
  void KursMarkierungSetzen(std::int32_t hj, std::int32_t mark, const APOGost& version);
  void KursMarkierungLoeschen(std::int32_t hj, std::int32_t mark, const APOGost& version);
  // Only on a taken course: clears the mark when the course carries it, else sets it.
  void KursMarkierungSwitchen(std::int32_t hj, std::int32_t mark, const APOGost& version);
  void FachmarkierungSwitchen(std::int32_t mark, const APOGost& version);
  void FachmarkierungLoeschen(std::int32_t mark, const APOGost& version);
  void FachmarkierungSetzen(std::int32_t mark, const APOGost& version);

  // The smallest number value among the subject's (course hj's) marks, starting from 0: 0 for
  // marks that are all 0 or above, and for a course that does not exist.
  std::int32_t ErsteFachMarkierungZeigen() const;
  std::int32_t ErsteKursMarkierungZeigen(std::int32_t hj) const;
  bool KursVorhanden(std::int32_t hj) const;
  // Twice the points of the counting courses of half-years 3 to 5; -1 for a basic-course subject.
  std::int32_t LKPunkte() const;
  // The subject carries subject mark 1 or 2.
  bool istLK() const;
  // The points of the counting courses from half-year 3 on; -1 for an advanced-course subject.
  std::int32_t GKPunkte() const;
  // For an advanced-course subject the points of half-year 5 when above 0, else 0.
  std::int32_t Ausgleichspunkte() const;
  // Switching a course on or off keeps its marks, grade and missed hours.
  void KursAn(std::int32_t hj);
  // The number of taken courses.
  std::int32_t Anzahl() const;
  // The number of taken courses that carry the mark.
  std::int32_t MarkierteAnzahl(std::int32_t mark) const;
  void KursAus(std::int32_t hj);
  // The points of the taken courses from half-year 3 on, divided by four whatever their number.
  float Durchschnitt() const;
  // Some taken course carries the mark.
  bool EinKursMarkiert(std::int32_t mark) const;
  // Clears the mark from every course that carries it, taken or not.
  void AlleKursMarkierungenLoeschen(std::int32_t mark, const APOGost& version);
  // Sets the mark on every course where the rules allow it, taken or not.
  void AlleKursMarkierungenSetzen(std::int32_t mark, const APOGost& version);
  // The subject carries subject mark 1, 2, 3 or 4.
  bool istAbifach() const;
  // The first and last of half-years 1 to 6 whose course is taken; -1 when there is none.
  std::int32_t SpracheVon() const;
  std::int32_t SpracheBis() const;

  void Speichern(Datenstrom& strom) const;

  // The subject code, as `Fach.Kuerzel` in the catalogue.
  std::string Fachkuerzel;
  // Subject marks: mark numbers as decimal texts.
  Menge Fachmarkierung;

 private:
  // The highest half-year number this subject has room for (HalbjahrMax when it was made).
  std::int32_t LetztesHalbjahr() const { return static_cast<std::int32_t>(zKurs.size()) - 1; }

  std::vector<std::unique_ptr<Kurs>> zKurs;
};

}  // namespace ziru
