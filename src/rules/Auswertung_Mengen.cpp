// Auswertung_Mengen: set expressions, the sets of subjects that course patterns select.
#include <cstdint>
#include <string>
#include <utility>

#include "pupil/FachDaten.h"
#include "pupil/Fremdsprachen.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Regelwerkzugriff.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APOGost.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"
#include "rules/Kursraster.h"
#include "rules/Lesehilfen.h"

namespace ziru {

using Lesehilfen::BeginntMit;

namespace {

// Half-year 0 stands for the lower secondary school, 1 to 6 for the career, 7 for a half-year
// that no course matches; numbers above it restrict nothing.
constexpr std::int32_t kSekundarstufeI = 0;
constexpr std::int32_t kLetztesKurshalbjahr = 6;
constexpr std::int32_t kLeeresHalbjahr = 7;

}  // namespace

Menge Auswertung::FachMenge(const Kursraster& k) const {
  const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  Menge ergebnis;

  // Without half-years the pattern asks about subjects and their subject marks, not courses.
  if (k.Halbjahre.Leer()) {
    for (std::int32_t i = 0; i <= laufbahn.FachdatenMax(); ++i) {
      const FachDaten* fach = laufbahn.FachdatenZeigen(i);
      if (fach && k.FachMoeglich(*fach)) ergebnis.Einfuegen(fach->Fachkuerzel);
    }
    return ergebnis;
  }

  // The subjects that fit every listed half-year are gathered first and put into the catalogue's
  // order once at the end: intersecting the small per-half-year sets with each other is cheaper
  // than intersecting the whole catalogue with each of them, and gives the same subjects.
  const APOGost& apo = zSchueler.GeltendeAPO();
  bool eingeschraenkt = false;
  Menge ueberall;
  for (std::int32_t h = kSekundarstufeI; h <= kLeeresHalbjahr; ++h) {
    if (!k.Halbjahre.Enthalten(h)) continue;
    Menge passend;
    if (h == kSekundarstufeI) {
      const Fremdsprachen& sprachen = zSchueler.Basis.Sprachen;
      for (std::int32_t i = 1; i <= sprachen.Anzahl(); ++i) {
        const SprachKurs* sprache = sprachen.ZeigeSprache(i);
        if (k.SekIKursMoeglich(sprache)) passend.Einfuegen(sprache->Fach);
      }
    } else if (h <= kLetztesKurshalbjahr) {
      for (std::int32_t i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDaten* fach = laufbahn.FachdatenZeigen(i);
        if (fach && k.KursMoeglich(fach->Fachkuerzel, fach->KursZeigen(h)))
          passend.Einfuegen(fach->Fachkuerzel);
      }
    }
    if (eingeschraenkt) {
      ueberall.Schnitt(passend);
    } else {
      ueberall = std::move(passend);
      eingeschraenkt = true;
    }
  }
  return eingeschraenkt ? apo.APOFaecher().SchnittMit(ueberall) : apo.APOFaecher().Clone();
}

// Malformed by its nesting as a number expression is (ErmittleZahl): read, but the empty set.
Menge Auswertung::ErmittleMenge(std::string& s) {
  zAusdruckZuTief = zTiefe + Lesehilfen::Verschachtelungstiefe(s) > kMaxTiefe;
  Menge ergebnis = MengeLesen(s);
  return zAusdruckZuTief ? Menge() : ergebnis;
}

// expression := term { ( "+" | "-" ) term }
// term       := factor { "*" factor }
// "*" intersects, "+" appends what the result lacks, "-" removes; left to right. Every loop turn
// after the first takes its operator off s, so the reading ends on any text.
Menge Auswertung::MengeLesen(std::string& s) {
  const Menge& alleFaecher = Laufbahnhilfen::GeladenesRegelwerk().AlleFaecher();
  Menge ergebnis;
  char verknuepfung = '+';
  for (;;) {
    Menge term = alleFaecher.SchnittMit(MengenFaktor(s));
    while (BeginntMit(s, '*')) {
      s.erase(0, 1);
      term.Schnitt(MengenFaktor(s));
    }
    if (verknuepfung == '+') {
      ergebnis.MengeEinfuegen(term);
    } else {
      ergebnis.MengeEntnehmen(term);
    }
    if (!BeginntMit(s, '+') && !BeginntMit(s, '-')) break;
    verknuepfung = s.front();
    s.erase(0, 1);
  }
  return ergebnis;
}

// factor := "(" expression ")" | pattern
// A position that opens no group holds no factor: the empty set, and nothing is taken off s.
Menge Auswertung::MengenFaktor(std::string& s) {
  if (BeginntMit(s, '(')) {
    std::string inhalt;
    Lesehilfen::GruppeEntnehmen(s, inhalt);
    const Lesehilfen::Verschachtelung ebene(zTiefe, kMaxTiefe);
    if (ebene.ZuTief()) {
      zAusdruckZuTief = true;
      return Menge();
    }
    // What the inner reading leaves of the group's content is dropped.
    return MengeLesen(inhalt);
  }
  if (!Lesehilfen::BeginntMitGruppe(s)) return Menge();
  Kursraster raster(zSchueler.AktuelleAPO());
  raster.Decodiere(s);
  return FachMenge(raster);
}

}  // namespace ziru
