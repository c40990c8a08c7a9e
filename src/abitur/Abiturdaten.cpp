// Abiturdaten: filling the Abitur subjects from the career, and the Abitur record.
#include "abitur/Abiturdaten.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Regelwerkzugriff.h"
#include "regulations/Datenstrom.h"

namespace ziru {

namespace {

// The half-year whose course points an Abitur subject records.
constexpr std::int32_t kLetztesHalbjahr = 6;

// The shortest decimal text with a point that reads back as the same number ("7.5", "10").
std::string DurchschnittText(float wert) {
  char puffer[64];
  const auto ergebnis =
      std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
  return ergebnis.ec == std::errc() ? std::string(puffer, ergebnis.ptr) : std::string("0");
}

}  // namespace

Abiturdaten::Abiturdaten()
    : zAbiturFaecher{AbiturFach(1), AbiturFach(2), AbiturFach(3), AbiturFach(4)} {}

// Abitur record:
//   mitLernleistung   Boolean
//   NoteLernleistung  Kurztext
//   count             Int16, 4 when written
//   count entries:    Kuerzel Kurztext, angesetzt Boolean, freiwillig Boolean,
//                     NoteSchriftlich Kurztext, NoteMuendlich Kurztext
// A subject's number is its place; average, points text, flag copy and status are not stored.
void Abiturdaten::Speichern(Datenstrom& strom) const {
  strom.SchreibeBoolean(mitLernleistung);
  strom.SchreibeKurztext(NoteLernleistung);
  strom.SchreibeInt16(static_cast<std::int16_t>(kFaecher));
  for (const AbiturFach& fach : zAbiturFaecher) {
    strom.SchreibeKurztext(fach.Kuerzel);
    strom.SchreibeBoolean(fach.angesetzt);
    strom.SchreibeBoolean(fach.freiwillig);
    strom.SchreibeKurztext(fach.NoteSchriftlich);
    strom.SchreibeKurztext(fach.NoteMuendlich);
  }
}

Abiturdaten::Abiturdaten(Datenstrom& strom) : Abiturdaten() {
  mitLernleistung = strom.LiesBoolean();
  NoteLernleistung = strom.LiesKurztext();
  const std::int32_t anzahl = strom.LiesInt16();
  for (std::int32_t k = 1; k <= anzahl && !strom.Fehlerhaft(); ++k) {
    AbiturFach eintrag(k);
    eintrag.Kuerzel = strom.LiesKurztext();
    eintrag.angesetzt = strom.LiesBoolean();
    eintrag.freiwillig = strom.LiesBoolean();
    eintrag.NoteSchriftlich = strom.LiesKurztext();
    eintrag.NoteMuendlich = strom.LiesKurztext();
    if (k <= kFaecher) zAbiturFaecher[static_cast<std::size_t>(k - 1)] = eintrag;
  }
}

AbiturFach* Abiturdaten::LiefereAbiturfach(std::int32_t i) {
  return i >= 1 && i <= kFaecher ? &zAbiturFaecher[static_cast<std::size_t>(i - 1)] : nullptr;
}

const AbiturFach* Abiturdaten::LiefereAbiturfach(std::int32_t i) const {
  return i >= 1 && i <= kFaecher ? &zAbiturFaecher[static_cast<std::size_t>(i - 1)] : nullptr;
}

void Abiturdaten::FachEintragen(std::int32_t i, const FachDaten* fach) {
  AbiturFach* abifach = LiefereAbiturfach(i);
  if (!abifach) return;
  if (!fach) {
    abifach->Loeschen();
    return;
  }
  if (abifach->Kuerzel != fach->Fachkuerzel) {
    abifach->Loeschen();
    abifach->Kuerzel = fach->Fachkuerzel;
  }
  abifach->NoteDurchschnitt = DurchschnittText(fach->Durchschnitt());
  // Regulations with fewer half-years leave the subject without a last course: no points text.
  const Kurs* kurs = fach->KursZeigen(kLetztesHalbjahr);
  abifach->Note132 = kurs ? kurs->Punkte() : std::string();
}

void Abiturdaten::LoescheAbiturfach(std::int32_t i) {
  if (AbiturFach* abifach = LiefereAbiturfach(i)) abifach->Loeschen();
}

void Abiturdaten::LernleistungAnmelden(bool b) {
  mitLernleistung = b;
  for (AbiturFach& fach : zAbiturFaecher)
    fach.mitLernLeistung = b;
  if (!b) NoteLernleistung.clear();
}

bool Abiturdaten::Abgeschlossen() const {
  if (mitLernleistung && NoteLernleistung.empty()) return false;
  for (const AbiturFach& fach : zAbiturFaecher)
    if (!fach.Abgeschlossen()) return false;
  return true;
}

std::int32_t Abiturdaten::PunkteLernleistung() const {
  return Laufbahnhilfen::GeladenesRegelwerk().NotenwertUeberNull(NoteLernleistung);
}

}  // namespace ziru
