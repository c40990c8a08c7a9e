// Markierungslauf: the passes over a mark list's rules and the search for the best marking.
#include "rules/Markierungslauf.h"

#include <algorithm>
#include <string>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Regelwerkzugriff.h"
#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/MarkElement.h"
#include "regulations/MarkListe.h"
#include "regulations/NilObjectException.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "rules/MarkRaster.h"
#include "rules/MarkRegel.h"

namespace ziru {

namespace {

// The marks already set are looked for in half-years 1 to 6 by number: the grid of what the
// courses carry leaves out any later half-year, and a block with fewer half-years has no more.
constexpr std::int32_t kMarkHalbjahre = 6;

// The course of subject fd in half-year hj when the pupil takes it; nullptr otherwise.
const Kurs* BestehenderKurs(const FachDaten* fd, std::int32_t hj) {
  if (!fd) return nullptr;
  const Kurs* k = fd->KursZeigen(hj);
  return k && k->vorhanden ? k : nullptr;
}

}  // namespace

Markierungslauf::Markierungslauf(Auswertung& auswertung, Schueler& schueler,
                                 std::int64_t knotenGrenze)
    : zAuswertung(auswertung),
      zSchueler(schueler),
      zAPO(schueler.AktuelleAPO()),
      zHalbjahrMax(Laufbahnhilfen::GeladenesRegelwerk().HalbjahrMax()),
      zKnotenGrenze(knotenGrenze) {}

const APOGost& Markierungslauf::APO() const {
  if (!zAPO) throw NilObjectException("APO-Version des Schülers");
  return *zAPO;
}

bool Markierungslauf::Markiere(std::int32_t id, bool neu) {
  APOGost& apo = zSchueler.GeltendeAPO();
  zAPO = &apo;
  zMarkListe = apo.MarkListeZeigenByID(id);
  if (!zMarkListe) throw NilObjectException("Markliste " + Texthilfen::DezimalText(id));
  const std::int32_t mark = zMarkListe->mark;
  if (zMarkListe->MarkElementMax() < 0) return false;

  // Rules read before the decoder was registered are decoded here, before anything changes, so
  // that a pattern naming a missing subject group fails the run with the career untouched.
  zRegeln.clear();
  for (std::int32_t i = 0; i <= zMarkListe->MarkElementMax(); ++i) {
    MarkElement* e = zMarkListe->MarkElementZeigen(i);
    zRegeln.push_back({e, &MarkRegel::Von(*e)});
  }
  // The run and its rules count against the evaluation's nodes; with none left it does not run.
  if (!zAuswertung.KnotenNehmen(static_cast<std::int64_t>(zRegeln.size()) + 1)) {
    zGrenzeErreicht = true;
    return false;
  }

  LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  const std::int32_t fachMax = laufbahn.FachdatenMax();
  if (neu) {
    for (std::int32_t f = 0; f <= fachMax; ++f) {
      FachDaten* fd = laufbahn.FachdatenZeigen(f);
      for (std::int32_t hj = 1; hj <= zHalbjahrMax; ++hj) {
        if (BestehenderKurs(fd, hj)) fd->KursMarkierungLoeschen(hj, mark, apo);
      }
    }
    zArbeitsmuster = Lochmuster(fachMax, zHalbjahrMax);
  } else {
    zArbeitsmuster = LiefereMarkMuster(mark);
  }
  zOptLoesung = Lochmuster(fachMax, zHalbjahrMax);

  // First pass: the rules whose condition holds get their candidates, and a forced choice is
  // marked at once; the others take no further part.
  for (Regel& r : zRegeln) {
    if (zAuswertung.Pruefe(r.regel->Bedingung)) {
      if (!MarkierenVorbereiten(*r.regel)) return false;
      DirektMarkieren(r);
    } else {
      r.element->IstErledigt();
    }
  }

  // Second pass: rules already settled on the working grid are done; one that can no longer be
  // fulfilled fails the run.
  for (Regel& r : zRegeln) {
    if (r.element->Erledigt()) continue;
    LoesungVorbereiten(r);
    if (LoesungNichtMoeglich(*r.regel)) return false;
  }

  // Third pass: does the working grid already fulfil every open rule?
  zOffen.clear();
  bool alleGefunden = true;
  for (const Regel& r : zRegeln) {
    if (r.element->Erledigt()) continue;
    zOffen.push_back(r.regel);
    if (alleGefunden) alleGefunden = LoesungGefunden(*r.regel);
  }
  if (alleGefunden) {
    zOptLoesung.Uebernehmen(zArbeitsmuster);
    LoesungEintragen(mark);
    if (zOffen.empty()) return true;
  }

  // The search: every existing course outside the working grid that may carry the mark is a
  // candidate; the courses in the grid count towards the sum from the start.
  zKandidatenliste = Kandidatenliste();
  std::int64_t summe = 0;
  std::int64_t rest = 0;
  for (std::int32_t f = 0; f <= fachMax; ++f) {
    const FachDaten* fd = laufbahn.FachdatenZeigen(f);
    for (std::int32_t hj = 1; hj <= zHalbjahrMax; ++hj) {
      const Kurs* k = BestehenderKurs(fd, hj);
      if (!k) continue;
      const std::int32_t wert = k->Punktwert();
      if (zArbeitsmuster.hatLoch(f, hj)) {
        summe += wert;
      } else if (apo.MarkierungMoeglich(mark, hj, fd->Fachkuerzel, k->Markierung)) {
        zKandidatenliste.Einfuegen(Kandidat(f, hj, wert));
        rest += wert;
      }
    }
  }
  std::int64_t beste = alleGefunden ? summe : -1;
  Versuche(0, rest, summe, beste);
  if (beste < 0) return false;
  LoesungEintragen(mark);
  return true;
}

// A term whose subjects are a set expression gets them anew for this pupil on every run.
bool Markierungslauf::MarkierenVorbereiten(MarkRegel& r) {
  bool markierbar = false;
  for (std::int32_t i = 0; i <= r.RasterMax(); ++i) {
    MarkRaster* raster = r.ZeigeRaster(i);
    if (!raster->Fachbeschreibung.empty()) {
      std::string beschreibung = raster->Fachbeschreibung;
      raster->Faecher = zAuswertung.ErmittleMenge(beschreibung);
    }
    raster->UebernehmeLochMuster(LiefereLochMuster(*raster));
    if (raster->Markierbar) markierbar = true;
  }
  return markierbar;
}

Lochmuster Markierungslauf::LiefereLochMuster(const MarkRaster& r) const {
  const APOGost& apo = APO();
  const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  Lochmuster muster(laufbahn.FachdatenMax(), zHalbjahrMax);
  // Half-year by half-year, so that the term's half-years are looked up once each, not once per
  // subject.
  for (std::int32_t hj = 1; hj <= zHalbjahrMax; ++hj) {
    if (!r.Halbjahre.Enthalten(hj)) continue;
    for (std::int32_t f = 0; f <= laufbahn.FachdatenMax(); ++f) {
      const FachDaten* fd = laufbahn.FachdatenZeigen(f);
      const Kurs* k = BestehenderKurs(fd, hj);
      if (!k) continue;
      // Both questions only read; the term's own, usually the narrower and the cheaper, first.
      if (r.KursMoeglich(fd->Fachkuerzel, k) &&
          apo.MarkierungMoeglich(r.MarkID, hj, fd->Fachkuerzel, k->Markierung))
        muster.NeuesLoch(f, hj);
    }
  }
  return muster;
}

Lochmuster Markierungslauf::LiefereMarkMuster(std::int32_t mark) const {
  const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  Lochmuster muster(laufbahn.FachdatenMax(), zHalbjahrMax);
  const std::int32_t letztes = std::min(kMarkHalbjahre, zHalbjahrMax);
  for (std::int32_t f = 0; f <= laufbahn.FachdatenMax(); ++f) {
    const FachDaten* fd = laufbahn.FachdatenZeigen(f);
    for (std::int32_t hj = 1; hj <= letztes; ++hj) {
      const Kurs* k = BestehenderKurs(fd, hj);
      if (k && k->IstMarkiert(mark)) muster.NeuesLoch(f, hj);
    }
  }
  return muster;
}

Lochmuster Markierungslauf::LiefereLaufbahnmuster() const {
  const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  Lochmuster muster(laufbahn.FachdatenMax(), zHalbjahrMax);
  for (std::int32_t f = 0; f <= laufbahn.FachdatenMax(); ++f) {
    const FachDaten* fd = laufbahn.FachdatenZeigen(f);
    for (std::int32_t hj = 1; hj <= zHalbjahrMax; ++hj) {
      if (BestehenderKurs(fd, hj)) muster.NeuesLoch(f, hj);
    }
  }
  return muster;
}

void Markierungslauf::LoesungVorbereiten(Regel& r) {
  for (std::int32_t i = 0; i <= r.regel->RasterMax(); ++i) {
    if (r.regel->ZeigeRaster(i)->Erledigt(zArbeitsmuster)) {
      r.element->IstErledigt();
      return;
    }
  }
}

// Only a rule with exactly one markable term can have a forced choice; the count stops at two.
void Markierungslauf::DirektMarkieren(Regel& r) {
  const MarkRaster* einziger = nullptr;
  std::int32_t markierbar = 0;
  for (std::int32_t i = 0; i <= r.regel->RasterMax() && markierbar < 2; ++i) {
    const MarkRaster* raster = r.regel->ZeigeRaster(i);
    if (!raster->Markierbar) continue;
    ++markierbar;
    einziger = raster;
  }
  if (markierbar != 1 || !einziger->MarkierungDirektMoeglich()) return;
  einziger->MarkiereDirekt(zArbeitsmuster);
  r.element->IstErledigt();
}

bool Markierungslauf::LoesungGefunden(const MarkRegel& r) const {
  for (std::int32_t i = 0; i <= r.RasterMax(); ++i) {
    if (r.ZeigeRaster(i)->BedingungErfuellt(zArbeitsmuster)) return true;
  }
  return false;
}

bool Markierungslauf::LoesungNichtMoeglich(const MarkRegel& r) const {
  for (std::int32_t i = 0; i <= r.RasterMax(); ++i) {
    if (!r.ZeigeRaster(i)->BedingungNichtErfuellbar(zArbeitsmuster)) return false;
  }
  return true;
}

// Marks are only added: KursMarkierungSetzen sets the mark where the version allows it, with the
// marks that follow from it.
void Markierungslauf::LoesungEintragen(std::int32_t mark) {
  const APOGost& apo = APO();
  LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  for (std::int32_t f = 0; f <= laufbahn.FachdatenMax(); ++f) {
    FachDaten* fd = laufbahn.FachdatenZeigen(f);
    for (std::int32_t hj = 1; hj <= zHalbjahrMax; ++hj) {
      if (BestehenderKurs(fd, hj) && zOptLoesung.hatLoch(f, hj))
        fd->KursMarkierungSetzen(hj, mark, apo);
    }
  }
}

bool Markierungslauf::Loesungstest(bool& abgeschnitten) const {
  bool gefunden = true;
  for (const MarkRegel* r : zOffen) {
    if (gefunden) gefunden = LoesungGefunden(*r);
    if (!gefunden && LoesungNichtMoeglich(*r)) {
      abgeschnitten = true;
      return false;
    }
  }
  return gefunden;
}

// One node decides candidate `index`: first with the course (unless the node's test cut that
// branch), then without it. The branch without the course is the node's last step, so it goes on
// in the same loop; the nodes whose branch with the course is still running wait on a stack of
// their own, not on the call stack, so a long candidate list cannot exhaust it.
//
// A node works only when even taking every undecided candidate could beat the best sum
// (beste < rest + summe). Every node is counted against the budget, also one that returns at
// once; when the budget is spent the search stops where it is, and beste keeps the best sum found
// so far.
void Markierungslauf::Versuche(std::int32_t index, std::int64_t rest, std::int64_t summe,
                               std::int64_t& beste) {
  // A node waiting for its branch with the course: what the branch without it will need.
  struct Wartend {
    std::int32_t index;
    std::int64_t rest;
    std::int64_t summe;
  };
  std::vector<Wartend> stapel;

  for (;;) {
    if (zBesuchteKnoten >= zKnotenGrenze || !zAuswertung.KnotenNehmen(1)) {
      zGrenzeErreicht = true;
      break;
    }
    ++zBesuchteKnoten;
    if (beste < rest + summe && index <= zKandidatenliste.Max()) {
      const Kandidat& k = *zKandidatenliste.Zeigen(index);
      zArbeitsmuster.NeuesLoch(k.FachNr, k.Semester);
      std::int64_t mit = summe;
      if (k.Wert >= 1) {
        rest -= k.Wert;
        mit = summe + k.Wert;
      }
      bool abgeschnitten = false;
      if (beste < mit && Loesungstest(abgeschnitten)) {
        zOptLoesung.Uebernehmen(zArbeitsmuster);
        beste = mit;
      }
      if (!abgeschnitten) {
        stapel.push_back({index, rest, summe});
        ++index;
        summe = mit;
        continue;
      }
      zArbeitsmuster.LochSchliessen(k.FachNr, k.Semester);
      ++index;
      continue;
    }
    // This node is finished: the nearest waiting node goes on without its course.
    if (stapel.empty()) return;
    const Wartend w = stapel.back();
    stapel.pop_back();
    const Kandidat& k = *zKandidatenliste.Zeigen(w.index);
    zArbeitsmuster.LochSchliessen(k.FachNr, k.Semester);
    index = w.index + 1;
    rest = w.rest;
    summe = w.summe;
  }

  // Stopped by the budget: the working grid goes back to its state before the search.
  for (const Wartend& w : stapel) {
    const Kandidat& k = *zKandidatenliste.Zeigen(w.index);
    zArbeitsmuster.LochSchliessen(k.FachNr, k.Semester);
  }
}

}  // namespace ziru
