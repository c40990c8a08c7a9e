// MarkMenue: filling the menu from a rule-set version's marks, and popping it up.
#include "wizard/MarkMenue.h"

#include <cstddef>

#include "platform/Dialoge.h"
#include "pupil/FachDaten.h"
#include "regulations/APOGost.h"
#include "regulations/Markierung.h"
#include "regulations/Menge.h"

namespace ziru {

namespace {

// Chooses which of the version's two mark lists JedeMarke walks: the subject marks or the course
// marks.
enum class Liste { Fach, Kurs };

// Calls fn with every mark of the version's list of subject or course marks from index `ab`, in
// record order.
template <class Fn>
void JedeMarke(const APOGost& apo, Liste liste, std::int32_t ab, Fn fn) {
  const bool fach = liste == Liste::Fach;
  const std::int32_t max = fach ? apo.FachMarkMax() : apo.KursMarkMax();
  // The bound is inclusive, so `max` is the highest index visited and not a count. An index for
  // which the accessor returns nothing is skipped, so gaps in a list add no item. When `ab` is
  // above `max`, fn is never called.
  for (std::int32_t i = ab; i <= max; ++i) {
    const auto m = fach ? apo.FachMarkierungZeigen(i) : apo.KursMarkierungZeigen(i);
    if (m) fn(*m);
  }
}

// What every subject and course form asks of a mark: it allows the subject, the current marks
// do not block it, and the pupil may set it by hand.
bool Angeboten(const Markierung& m, std::string_view kuerzel, const Menge& marken) {
  // All three tests must hold. The `&&` stops at the first one that fails, so Blockiert is not
  // asked about a mark the subject does not allow.
  return m.FachMoeglich(kuerzel) && !m.Blockiert(marken) && m.manuell;
}

// An item is checked when the subject, where one is given, carries the mark.
bool Traegt(const FachDaten* fach, const Markierung& m) {
  // Without a subject nothing is checked. Otherwise the mark's number is looked up in the
  // subject's own mark set. The course forms of Gesamtmarken use this too, so a course mark is
  // checked when its number is in that set.
  return fach && fach->Fachmarkierung.Enthalten(m.ID);
}

}  // namespace

// The item keeps the mark's number as well as its name. Aufklappen returns that number, not the
// item's position.
void MarkMenue::Anfuegen(const Markierung& m, bool haken) {
  zEintraege.push_back({m.Bezeichnung, haken, m.ID});
}

void MarkMenue::Trenner() {
  // A separator carries no mark. Choosing it makes Aufklappen return nothing.
  zEintraege.push_back({"-", false, std::nullopt});
}

void MarkMenue::Fachmarken(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                           const FachDaten* fach) {
  // Walks the whole subject list from index 0. Whether items are checked depends only on `fach`.
  JedeMarke(apo, Liste::Fach, 0, [&](const Markierung& m) {
    if (Angeboten(m, kuerzel, marken)) Anfuegen(m, Traegt(fach, m));
  });
}

void MarkMenue::FachMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                                 const FachDaten& fach) {
  Fachmarken(apo, kuerzel, marken, &fach);
}

void MarkMenue::FachMarkAnpassen(const APOGost& apo, std::string_view kuerzel,
                                 const Menge& marken) {
  Fachmarken(apo, kuerzel, marken, nullptr);
}

void MarkMenue::KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel,
                                 const Menge& marken) {
  // Course marks are never checked in this form, whatever the subject carries.
  JedeMarke(apo, Liste::Kurs, 0, [&](const Markierung& m) {
    if (Angeboten(m, kuerzel, marken)) Anfuegen(m, false);
  });
}

// The half-year is unnamed and unused, so this gives exactly the items of the three-argument form.
void MarkMenue::KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                                 std::int32_t) {
  KursMarkAnpassen(apo, kuerzel, marken);
}

void MarkMenue::KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                                 std::int32_t halbjahr, const FachDaten&) {
  // The subject data is unused. The only extra test over the plain form is the mark's half-year.
  JedeMarke(apo, Liste::Kurs, 0, [&](const Markierung& m) {
    if (Angeboten(m, kuerzel, marken) && m.HalbjahrMoeglich(halbjahr)) Anfuegen(m, false);
  });
}

void MarkMenue::KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                                 const Menge& halbjahre) {
  JedeMarke(apo, Liste::Kurs, 0, [&](const Markierung& m) {
    // A mark is offered when its half-years share at least one member with the given ones. For
    // example, a mark for {1, 2} is offered for {2, 3} but not for {3, 4}.
    if (Angeboten(m, kuerzel, marken) && !Mengenlehre::Disjunkt(m.Halbjahre, halbjahre))
      Anfuegen(m, false);
  });
}

void MarkMenue::BlockMarkAnpassen(std::int32_t halbjahr) {
  // Without a version set through AktuelleAPO, it returns before adding even the separators.
  if (!zAktuelleAPO) return;
  const APOGost& apo = *zAktuelleAPO;
  // Course mark 0 is added with no test for manual setting, half-year, subject or blocking. When
  // the version has no mark at index 0, the menu starts with the separator.
  if (const auto erste = apo.KursMarkierungZeigen(0)) Anfuegen(*erste, false);
  Trenner();
  // Records whether any subject mark was added, so that the second separator only appears between
  // two non-empty groups.
  bool fachmarken = false;
  JedeMarke(apo, Liste::Fach, 0, [&](const Markierung& m) {
    // Unlike the other forms, there is no subject test and no blocking test here: only manual
    // setting and the half-year count.
    if (!m.manuell || !m.HalbjahrMoeglich(halbjahr)) return;
    Anfuegen(m, false);
    fachmarken = true;
  });
  if (fachmarken) Trenner();
  // Starts at 1 because course mark 0 already heads the menu and would otherwise appear twice.
  JedeMarke(apo, Liste::Kurs, 1, [&](const Markierung& m) {
    if (m.manuell && m.HalbjahrMoeglich(halbjahr)) Anfuegen(m, false);
  });
}

void MarkMenue::Gesamtmarken(const APOGost& apo, std::string_view kuerzel, const FachDaten* fach) {
  // One test serves both lists. It has no blocking test, so marks blocked by the current marks are
  // offered here too.
  const auto passt = [&](const Markierung& m) {
    if (m.FachMoeglich(kuerzel) && m.manuell) Anfuegen(m, Traegt(fach, m));
  };
  JedeMarke(apo, Liste::Fach, 0, passt);
  // The separator is added even when one or both lists add no item.
  Trenner();
  JedeMarke(apo, Liste::Kurs, 0, passt);
}

void MarkMenue::GesamtMarkAnpassen(const APOGost& apo, std::string_view kuerzel) {
  Gesamtmarken(apo, kuerzel, nullptr);
}

void MarkMenue::GesamtMarkAnpassen(const APOGost& apo, std::string_view kuerzel,
                                   const FachDaten& fach) {
  Gesamtmarken(apo, kuerzel, &fach);
}

std::optional<std::int32_t> MarkMenue::Aufklappen() const {
  std::vector<plattform::Aufklappeintrag> eintraege;
  eintraege.reserve(zEintraege.size());
  for (const Eintrag& e : zEintraege)
    eintraege.push_back({e.Text, e.Haken, true});
  const std::optional<int> gewaehlt = plattform::MenueAufklappen(eintraege);
  // Guards against a dismissed menu and against an index outside the items. For example, with
  // three items a returned 3 or -1 gives nothing rather than reading past the vector.
  if (!gewaehlt || *gewaehlt < 0 || static_cast<std::size_t>(*gewaehlt) >= zEintraege.size())
    return std::nullopt;
  return zEintraege[static_cast<std::size_t>(*gewaehlt)].Markierung;
}

}  // namespace ziru
