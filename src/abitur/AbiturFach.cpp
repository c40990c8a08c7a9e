// AbiturFach: the questions the Abitur evaluation asks of one exam subject.
#include "abitur/AbiturFach.h"

#include <cmath>

#include "pupil/Regelwerkzugriff.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// Only subject 4 is examined orally from the start.
constexpr std::int32_t kMuendlichesFach = 4;
// A written result this far from the course average or farther calls for a deviation exam.
constexpr double kAbweichungsgrenze = 4.0;

std::int32_t Punkte(const std::string& note) {
  return Laufbahnhilfen::GeladenesRegelwerk().NotenwertUeberNull(note);
}

}  // namespace

AbiturFach::AbiturFach(std::int32_t nummer)
    : angesetzt(nummer == kMuendlichesFach), zNummer(nummer) {}

std::int32_t AbiturFach::PunkteSchriftlich() const {
  return Punkte(NoteSchriftlich);
}

std::int32_t AbiturFach::PunkteMuendlich() const {
  return Punkte(NoteMuendlich);
}

void AbiturFach::Loeschen() {
  Kuerzel.clear();
  NoteDurchschnitt.clear();
  NoteMuendlich.clear();
  NoteSchriftlich.clear();
  Note132.clear();
  angesetzt = zNummer == kMuendlichesFach;
  freiwillig = false;
}

bool AbiturFach::WirdGeprueft() const {
  return angesetzt || freiwillig;
}

void AbiturFach::SetzeFreiwilligePruefung(bool b) {
  freiwillig = b;
  if (!WirdGeprueft()) NoteMuendlich.clear();
}

bool AbiturFach::Vorhanden() const {
  return !Kuerzel.empty();
}

bool AbiturFach::NoteEingetragen() const {
  return !NoteSchriftlich.empty() || (!NoteMuendlich.empty() && zNummer == kMuendlichesFach);
}

bool AbiturFach::Abgeschlossen() const {
  return NoteEingetragen() && (!NoteMuendlich.empty() || !WirdGeprueft());
}

void AbiturFach::SetzeMuendlichePruefung(bool b) {
  if (zNummer == kMuendlichesFach) return;
  if (b)
    angesetzt = !NoteSchriftlich.empty();
  else
    angesetzt = angesetzt && !NoteMuendlich.empty();
}

bool AbiturFach::HatAbweichung() const {
  const double durchschnitt = Texthilfen::Zahlwert(NoteDurchschnitt);
  return std::fabs(static_cast<double>(PunkteSchriftlich()) - durchschnitt) >= kAbweichungsgrenze;
}

}  // namespace ziru
