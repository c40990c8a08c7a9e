// APOGost: the mark rules, which apply the six rule sets of the version's marks.
#include <memory>
#include <vector>

#include "regulations/APOGost.h"
#include "regulations/Listenoperationen.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"
#include "regulations/Markierung.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// Handed out for the loesch and Ueber sets of a mark that does not exist; callers only read it.
const Menge kKeineMarken;

}  // namespace

void APOGost::BlockadenEntfernen(Menge& marken) const {
  // Each test sees the set as already reduced, so record order decides between marks that
  // block each other.
  for (const auto& m : zMarkierungen) {
    // With marks A and B in that order blocking each other and marken holding both, A is tested
    // against {A, B} and removed, then B is tested against {B} and stays.
    if (m->Blockiert(marken)) marken.Entnehmen(m->ID);
  }
}

bool APOGost::FachMarkierungMoeglich(std::int32_t nummer, std::string_view fach,
                                     const Menge& marken) const {
  // Only subject marks are searched, so the number of a course mark gives false even though the
  // mark exists.
  const Markierung* m = Listenoperationen::MitID(zFachmarkierung, nummer);
  return m && !m->Blockiert(marken) && m->FachMoeglich(fach);
}

std::shared_ptr<Markierung> APOGost::FachMarkierungSuchen(std::int32_t nummer) const {
  return Listenoperationen::GeteiltMitID(zFachmarkierung, nummer);
}

Menge APOGost::FolgeFachMark(std::int32_t nummer, std::string_view fach) const {
  Menge ergebnis;
  // The starting mark is looked up among all marks, so a course mark's Folge set can also lead to
  // subject marks.
  const Markierung* ausgang = Listenoperationen::MitID(zMarkierungen, nummer);
  if (!ausgang) return ergebnis;
  // Walking the subject marks rather than the Folge set keeps record order and skips Folge entries
  // that are course marks or name no mark.
  for (const auto& m : zFachmarkierung) {
    if (ausgang->Folge.Enthalten(m->ID) && m->FachMoeglich(fach)) ergebnis.Einfuegen(m->ID);
  }
  return ergebnis;
}

Menge APOGost::FolgeFachMarkZuMenge(const Menge& marken, std::string_view fach) const {
  Menge ergebnis;
  // Course marks in marken contribute nothing, since only subject marks are walked.
  for (const auto& m : zFachmarkierung) {
    if (marken.Enthalten(m->ID)) ergebnis.MengeEinfuegen(FolgeFachMark(m->ID, fach));
  }
  return ergebnis;
}

Menge APOGost::FolgeMark(std::int32_t nummer, std::string_view fach, std::int32_t halbjahr) const {
  Menge ergebnis;
  const Markierung* ausgang = Listenoperationen::MitID(zMarkierungen, nummer);
  if (!ausgang) return ergebnis;
  // Unlike FolgeFachMark, both subject and course marks can be follow-ups here.
  for (const auto& m : zMarkierungen) {
    if (ausgang->Folge.Enthalten(m->ID) && m->HalbjahrMoeglich(halbjahr) && m->FachMoeglich(fach))
      ergebnis.Einfuegen(m->ID);
  }
  return ergebnis;
}

Menge APOGost::FolgeMarkZuMenge(const Menge& marken, std::string_view fach,
                                std::int32_t halbjahr) const {
  // Every course keeps mark 0, whatever else it loses.
  Menge ergebnis;
  // 0 is inserted before the loop, so an empty marken still gives a set holding 0.
  ergebnis.Einfuegen(0);
  for (const auto& m : zMarkierungen) {
    // A mark of marken is carried over only if some mark of marken names it as an allowed
    // follow-up, or if it is 0.
    if (marken.Enthalten(m->ID)) ergebnis.MengeEinfuegen(FolgeMark(m->ID, fach, halbjahr));
  }
  return ergebnis;
}

Menge APOGost::HalbjahrMark(std::int32_t halbjahr) const {
  Menge ergebnis;
  for (const auto& m : zMarkierungen) {
    if (m->HalbjahrMoeglich(halbjahr)) ergebnis.Einfuegen(m->ID);
  }
  return ergebnis;
}

bool APOGost::IstFachmarkierung(std::int32_t nummer) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  // The result is false both when no mark has the number and when the first mark with it is a
  // course mark.
  return m && m->FachMarkierung;
}

std::int32_t APOGost::MarkIDSuchen(std::string_view name) const {
  return MarkIDFinden(name).value_or(0);
}

std::optional<std::int32_t> APOGost::MarkIDFinden(std::string_view name) const {
  for (const auto& m : zMarkierungen) {
    // The first name match in record order wins; later marks with the same name are never found.
    if (Texthilfen::GleicheTexte(m->Bezeichnung, name)) return m->ID;
  }
  return std::nullopt;
}

MarkListe* APOGost::MarkListeZeigenByID(std::int32_t nummer) {
  for (const auto& liste : zMarkliste) {
    if (liste->ID != nummer) continue;
    // MarkElementMax is the last valid index, hence <=; null elements are skipped.
    for (std::int32_t i = 0; i <= liste->MarkElementMax(); ++i) {
      // Each rule is reset before the list is handed out, so a marking run does not see the state
      // left by the previous one.
      if (MarkElement* element = liste->MarkElementZeigen(i)) element->Zuruecksetzen();
    }
    return liste.get();
  }
  return nullptr;
}

bool APOGost::MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr, std::string_view fach,
                                 const Menge& marken) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  // The checks stop at the first failure, so a missing mark is never dereferenced.
  return m && m->HalbjahrMoeglich(halbjahr) && !m->Blockiert(marken) && m->FachMoeglich(fach);
}

bool APOGost::MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr,
                                 std::string_view fach) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  return m && m->HalbjahrMoeglich(halbjahr) && m->FachMoeglich(fach);
}

const Menge& APOGost::MarkLoesch(std::int32_t nummer) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  // This returns a reference to the mark's own set; the file-level empty set lives for the whole
  // program, so the reference for a missing mark stays valid as well.
  return m ? m->loesch : kKeineMarken;
}

Menge APOGost::MarkMengeUeber(const Menge& marken) const {
  Menge ergebnis;
  for (const auto& m : zMarkierungen) {
    // Numbers in marken that name no mark add nothing.
    if (marken.Enthalten(m->ID)) ergebnis.MengeEinfuegen(m->Ueber);
  }
  return ergebnis;
}

const Menge& APOGost::MarkUeber(std::int32_t nummer) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  return m ? m->Ueber : kKeineMarken;
}

Menge APOGost::MoeglicheFachmarkierungen(std::string_view fach, const Menge& marken) const {
  Menge ergebnis;
  for (const auto& m : zFachmarkierung) {
    // Half-years are not tested here, unlike in MoeglicheMarkierungen.
    if (!m->Blockiert(marken) && m->FachMoeglich(fach)) ergebnis.Einfuegen(m->ID);
  }
  return ergebnis;
}

Menge APOGost::MoeglicheMarkierungen(std::int32_t halbjahr, std::string_view fach,
                                     const Menge& marken) const {
  Menge ergebnis;
  for (const auto& m : zMarkierungen) {
    if (m->HalbjahrMoeglich(halbjahr) && !m->Blockiert(marken) && m->FachMoeglich(fach))
      ergebnis.Einfuegen(m->ID);
  }
  return ergebnis;
}

bool APOGost::MarkierungMoeglich(std::int32_t nummer, std::int32_t halbjahr) const {
  const Markierung* m = Listenoperationen::MitID(zMarkierungen, nummer);
  // Neither subject nor blocking is tested; a half-year number that no mark lists gives false for
  // every number.
  return m && m->HalbjahrMoeglich(halbjahr);
}

}  // namespace ziru
