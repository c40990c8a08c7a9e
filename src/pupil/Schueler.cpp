// Schueler: the pupil's constructors, its record, the changed flag and the hour counting.
#include "pupil/Schueler.h"

#include <cstddef>
#include <string>
#include <utility>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Regelwerkzugriff.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/NilObjectException.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The hour statistics count these half-years by number, whatever the regulations hold.
constexpr std::int32_t kErstesHalbjahr = 1;
constexpr std::int32_t kLetztesHalbjahr = 6;

// The version of the loaded regulations with this number; nullptr when there is none.
APOGost* VersionZu(std::int32_t nummer) {
  return GeladeneAPODaten().LiefereAktuelleAPO(nummer);
}

}  // namespace

Schueler::Schueler() : zAktuelleAPO(VersionZu(Basis.APOVersion)) {
  AktualisiereAbiturDaten();
  ErmittleStundenStatistik();
  istGeaendert = false;
}

// Pupil record:
//   Neu         Boolean
//   ID          Int32
//   base data   APOVersion Int16, Name and Vorname scrambled Kurztexte, language list
//   career      Satzliste of subject records; the class-list form ends before it
void Schueler::LiteDatenSpeichern(Datenstrom& strom) const {
  strom.SchreibeBoolean(Neu);
  strom.SchreibeInt32(ID);
  Basis.Speichern(strom);
  Laufbahn.Speichern(strom);
}

Schueler::Schueler(Datenstrom& strom, bool nurBasisdaten)
    : Neu(strom.LiesBoolean()),
      ID(strom.LiesInt32()),
      Basis(strom),
      zAktuelleAPO(VersionZu(Basis.APOVersion)),
      Laufbahn(nurBasisdaten ? LaufbahnDaten() : LaufbahnDaten(strom)) {
  AktualisiereAbiturDaten();
  ErmittleStundenStatistik();
  istGeaendert = false;
}

void Schueler::Geaendert() {
  Basis.Fehlermenge.Leeren();
  Basis.GeprueftMenge.Leeren();
  // Refreshed here and not only when the pupil is made: subjects picked as Abitur subjects in
  // the wizard must reach the Abitur analysis before the next load.
  AktualisiereAbiturDaten();
  istGeaendert = true;
}

void Schueler::AktualisiereAbiturDaten() {
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i) {
    if (const FachDaten* fach = Laufbahn.FindeMarkiertesFach(i))
      Abitur.FachEintragen(i, fach);
    else
      Abitur.LoescheAbiturfach(i);
  }
}

APOGost& Schueler::GeltendeAPO() {
  return const_cast<APOGost&>(std::as_const(*this).GeltendeAPO());
}

const APOGost& Schueler::GeltendeAPO() const {
  if (!zAktuelleAPO)
    throw NilObjectException("APO-Version " + Texthilfen::DezimalText(Basis.APOVersion));
  return *zAktuelleAPO;
}

SprachKurs* Schueler::LiefereSprache(std::int32_t i) {
  return Basis.Sprachen.ZeigeSprache(i);
}

const SprachKurs* Schueler::LiefereSprache(std::int32_t i) const {
  return Basis.Sprachen.ZeigeSprache(i);
}

void Schueler::LoescheSprache(std::int32_t i) {
  Basis.Sprachen.Loeschen(i);
  Geaendert();
}

std::int32_t Schueler::ErmittleStundenzahl(std::int32_t hj) const {
  std::int32_t summe = 0;
  for (std::int32_t i = 0; i <= Laufbahn.FachdatenMax(); ++i) {
    const FachDaten* fach = Laufbahn.FachdatenZeigen(i);
    const Kurs* kurs = fach ? fach->KursZeigen(hj) : nullptr;
    if (kurs && kurs->vorhanden)
      summe +=
          Laufbahnhilfen::GeladenesRegelwerk().FachStunden(fach->Fachkuerzel, kurs->Markierung);
  }
  return summe;
}

void Schueler::ErmittleStundenStatistik() {
  for (std::int32_t hj = kErstesHalbjahr; hj <= kLetztesHalbjahr; ++hj)
    Stunden.Stundenzahl[static_cast<std::size_t>(hj)] = ErmittleStundenzahl(hj);
  Stunden.Addiere();
}

}  // namespace ziru
