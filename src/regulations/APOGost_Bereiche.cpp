// APOGost: the final-grade and language-level tables, their list operations and lookups.
#include <string>
#include <utility>

#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/GeRBereich.h"
#include "regulations/Listenoperationen.h"
#include "regulations/Notenbereich.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The first row whose lower bound is at most `punkte`; nullptr when none is.
const Notenbereich* ErsterErreichter(const std::vector<std::unique_ptr<Notenbereich>>& tabelle,
                                     std::int32_t punkte) {
  // Row order alone decides: with lower bounds 10, 5 and 2 and punkte 7, the row of 10 is passed
  // over and the row of 5 is returned, even if a later row fits more closely.
  for (const auto& zeile : tabelle) {
    if (zeile->UntereGrenze <= punkte) return zeile.get();
  }
  return nullptr;
}

std::string NoteAus(const std::vector<std::unique_ptr<Notenbereich>>& tabelle,
                    std::int32_t punkte) {
  const Notenbereich* zeile = ErsterErreichter(tabelle, punkte);
  // No qualifying row, an empty table included, gives the empty text rather than a grade.
  return zeile ? zeile->Note : std::string();
}

}  // namespace

// --- Final grade ------------------------------------------------------------------------------

std::string APOGost::LiefereEndnote(std::int32_t punkte) const {
  return NoteAus(zNotenbereich, punkte);
}

std::string APOGost::LiefereNotenbereich(std::int32_t punkte) const {
  // This check comes first because the fallback below reads back(), which must not be called on an
  // empty vector.
  if (zNotenbereich.empty()) return {};
  if (const Notenbereich* zeile = ErsterErreichter(zNotenbereich, punkte)) {
    // A row with bounds 5 and 9 gives "5 - 9"; the upper bound is printed as stored and is not
    // compared with punkte.
    return Texthilfen::DezimalText(zeile->UntereGrenze) + " - " +
           Texthilfen::DezimalText(zeile->ObereGrenze);
  }
  // Reached when punkte lies below every lower bound: with bounds 10, 5 and 2 and punkte 1 the
  // text is "< 2".
  return "< " + Texthilfen::DezimalText(zNotenbereich.back()->UntereGrenze);
}

const Notenbereich* APOGost::NotenbereichZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zNotenbereich, i);
}

void APOGost::NotenbereichAnfuegen(std::unique_ptr<Notenbereich> bereich) {
  // A null row is dropped, so the lookups can read every row without testing it.
  if (bereich) zNotenbereich.push_back(std::move(bereich));
}

std::int32_t APOGost::NotenbereichMax() const {
  return Listenoperationen::Max(zNotenbereich);
}

// --- Second grade table -----------------------------------------------------------------------

void APOGost::FHRNotenbereichAnfuegen(std::unique_ptr<Notenbereich> bereich) {
  if (bereich) zFHRNotenbereich.push_back(std::move(bereich));
}

std::int32_t APOGost::FHRNotenbereichMax() const {
  return Listenoperationen::Max(zFHRNotenbereich);
}

const Notenbereich* APOGost::FHRNotenbereichZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zFHRNotenbereich, i);
}

std::string APOGost::LiefereFHRNote(std::int32_t punkte) const {
  return NoteAus(zFHRNotenbereich, punkte);
}

// --- Language level ---------------------------------------------------------------------------

const GeRBereich* APOGost::GeRBereichZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zGeRBereich, i);
}

std::int32_t APOGost::GeRBereichMax() const {
  return Listenoperationen::Max(zGeRBereich);
}

void APOGost::GeRBereichAnfuegen(std::unique_ptr<GeRBereich> bereich) {
  // Dropping null rows lets GeRSuchen read each row's fields unchecked.
  if (bereich) zGeRBereich.push_back(std::move(bereich));
}

std::string APOGost::GeRSuchen(std::string_view fach, std::int32_t von, std::int32_t bis,
                               bool noteOK) const {
  for (const auto& zeile : zGeRBereich) {
    // All four conditions must hold: the course may start at or before VonMin but must end exactly
    // at Bis, and the pass flag must match, so a passing and a failing course find different rows.
    if (zeile->Faecher().Enthalten(fach) && von <= zeile->VonMin && bis == zeile->Bis &&
        noteOK == zeile->NoteOK)
      return zeile->GeR;
  }
  return {};
}

GeREinstufung APOGost::GeREinstufen(std::string_view fach, std::int32_t von, std::int32_t bis,
                                    std::int32_t notenwert) const {
  // Grades are worth up to 15 points; -100, the value of no grade, never passes.
  const std::string geR = GeRSuchen(fach, von, bis, notenwert > 4);
  // Several levels joined by "*" leave the choice to the pupil.
  if (geR.find('*') != std::string::npos) return {.GeR = "manuell", .manuell = true};
  // When no row matches, an empty GeR passes through with manuell false.
  return {.GeR = geR, .manuell = false};
}

GeREinstufung APOGost::GeREinstufen(const APODatei& block, std::string_view fach, std::int32_t von,
                                    std::int32_t bis, std::string_view note) const {
  // Only the grade's value differs between the two forms, so the '*' rule lives in one place.
  return GeREinstufen(fach, von, bis, block.NotenWert(note));
}

}  // namespace ziru
