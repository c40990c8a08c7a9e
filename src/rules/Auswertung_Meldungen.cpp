// Auswertung_Meldungen: the check results, whole or per check list, and their message texts.
#include <cstdint>
#include <memory>
#include <string>

#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturprognose.h"
#include "pupil/Schueler.h"
#include "pupil/Stundenstatistik.h"
#include "regulations/APOGost.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Menge.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"

namespace ziru {

namespace {

// The built-in messages that the program computes in place of a stored text beginning ">".
constexpr std::int32_t kAbiturbericht = 1;
constexpr std::int32_t kStundenEinfuehrungsphase = 2;
constexpr std::int32_t kStundenQualifikationsphase = 3;

// The averages are compared as they are: exactly 34 hours in the introductory phase, and the two
// qualification-phase averages adding up to exactly 68, are enough.
constexpr double kMindestStundenEPH = 34.0;
constexpr double kMindestStundenQ = 68.0;

const char* const kTextStundenEPH =
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";
const char* const kTextStundenQ =
    "• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 "
    "Stunden belegt werden.";

// A recorded number: a statement number (list times 100 plus position) or an entry mark (list
// times 100). The sets hold them as decimal texts.
std::int32_t Nummer(const std::string& element) {
  return GanzeZahl(Texthilfen::Zahlwert(element));
}

std::int32_t ListeVon(std::int32_t nummer) {
  return nummer / 100;
}

// The recorded numbers of list listId: those after its first number (its entry mark, which a run
// records before the list's own numbers), up to the first number of another shown list. Numbers of
// lists that are not shown, such as lists that listId calls, belong to it.
template <typename Behalten>
Menge Auswahl(const Menge& alle, const Menge& gelistet, std::int32_t listId, Behalten behalten) {
  const std::int32_t anzahl = alle.Anzahl();
  Menge auswahl;
  std::int32_t k = 1;
  while (k <= anzahl && ListeVon(Nummer(alle.Element(k))) != listId)
    ++k;
  for (++k; k <= anzahl; ++k) {
    const std::int32_t nummer = Nummer(alle.Element(k));
    const std::int32_t liste = ListeVon(nummer);
    if (liste != listId && gelistet.Enthalten(liste)) break;
    if (behalten(nummer)) auswahl.Einfuegen(nummer);
  }
  return auswahl;
}

}  // namespace

Menge& Auswertung::AlleFehler() {
  return zSchueler.Basis.Fehlermenge;
}

Menge& Auswertung::Fehlermenge() {
  return zSchueler.Basis.Fehlermenge;
}

void Auswertung::FehlermengeLeeren() {
  zSchueler.Basis.Fehlermenge.Leeren();
}

std::string Auswertung::Abiturbericht() {
  const AbiturStatistik statistik(zSchueler);
  const Abiturprognose prognose(zSchueler);
  return zSchueler.Abitur.PruefAnalyse(statistik, prognose);
}

std::string Auswertung::LiefereBeratungslehrerSatz() const {
  return {};
}

std::string Auswertung::AbiSpracheVonBis(std::int32_t /*i*/) const {
  return {};
}

std::string Auswertung::FehlerText(std::int32_t id) {
  const APOGost& apo = zSchueler.GeltendeAPO();
  const Pruefliste* liste = apo.PrueflistenZeigenByID(ListeVon(id));
  if (!liste) return {};
  // An entry mark has position 0 and so names no statement.
  const std::shared_ptr<Pruefung> pruefung = liste->PruefungZeigen(id % 100 - 1);
  if (!pruefung) return {};

  const std::string& text = pruefung->Fehlermeldung;
  switch (RegelText::SondertextNummer(text)) {
    case kAbiturbericht:
      return Abiturbericht();
    case kStundenEinfuehrungsphase:
      zSchueler.ErmittleStundenStatistik();
      return zSchueler.Stunden.StundenEPH < kMindestStundenEPH ? kTextStundenEPH : std::string();
    case kStundenQualifikationsphase:
      zSchueler.ErmittleStundenStatistik();
      return zSchueler.Stunden.StundenQ1 + zSchueler.Stunden.StundenQ2 < kMindestStundenQ
                 ? kTextStundenQ
                 : std::string();
    default:
      return text;
  }
}

Menge Auswertung::Fehlermenge(std::int32_t listId) {
  return Auswahl(zSchueler.Basis.Fehlermenge, zSchueler.GeltendeAPO().AllePruefungen(), listId,
                 [](std::int32_t) { return true; });
}

Menge Auswertung::FehlermengeOhneWarnungen(std::int32_t listId) {
  return Auswahl(
      zSchueler.Basis.Fehlermenge, zSchueler.GeltendeAPO().AllePruefungen(), listId,
      [this](std::int32_t nummer) { return !RegelText::IstWarnung(FehlerText(nummer)); });
}

}  // namespace ziru
