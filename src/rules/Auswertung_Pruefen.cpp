// Auswertung_Pruefen: running a check program against the pupil and recording what failed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "pupil/Schueler.h"
#include "regulations/APOGost.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"
#include "regulations/RegelText.h"
#include "rules/Auswertung.h"

namespace ziru {

namespace {

// The text behind a statement's label: everything up to and including the first ":" cut off;
// the whole text when it holds no ":".
std::string NachMarke(const std::string& t) {
  const std::size_t doppelpunkt = t.find(':');
  if (doppelpunkt == std::string::npos) return t;
  return t.substr(doppelpunkt + 1);
}

// Skips the block that statement i opens or stands in, leaving i on the statement before the
// block's "ende". A program whose block is never closed has no statement there: the run cannot
// go on and fails like a missing object, rather than ending as if every check had passed.
void BlockUeberspringen(const Pruefliste& programm, std::int32_t& i) {
  programm.AufrufUeberspringen(i);
  if (!programm.PruefungZeigen(i + 1)) {
    throw NilObjectException("Pruefprogramm " + std::to_string(programm.Id) +
                             ": Block ohne abschließendes \"ende\"");
  }
}

}  // namespace

bool Auswertung::BereitsGeprueft(std::int32_t id) const {
  return zSchueler.Basis.GeprueftMenge.Enthalten(id);
}

// The run walks the program once. Statement kinds:
//   "PRUEFE?" "(" n ")"  enter list n (a shown list only once until the sets are emptied)
//   "PRUEFE!" "(" n ")"  enter list n every time
//   "INTERN"             always fails
//   "sprung" "(" label [";" condition] ")"
//                        jump forward to the next condition statement that begins with label;
//                        with a condition, only when it is false (and the jump then fails)
//   "ende"               closes a block
//   ["#" label ":"] condition
void Auswertung::Pruefen(const Pruefliste& liste, bool immer) {
  const std::int32_t nMax = liste.PruefungMax();
  if (!immer && BereitsGeprueft(liste.Id)) return;

  const Menge& gelistet = zSchueler.GeltendeAPO().AllePruefungen();
  Menge& fehler = zSchueler.Basis.Fehlermenge;
  Menge& geprueft = zSchueler.Basis.GeprueftMenge;

  bool springt = false;
  std::string sprungmarke;
  for (std::int32_t i = 0; i <= nMax; ++i) {
    const std::shared_ptr<Pruefung> pruefung = liste.PruefungZeigen(i);
    if (!pruefung) throw NilObjectException("Prüfung " + std::to_string(i));
    std::string t = pruefung->Pruefbedingung;
    const int art = RegelText::AnweisungsArt(t);

    if (springt) {
      switch (art) {
        case Anweisungsart::PruefeEinmal:
        case Anweisungsart::PruefeImmer:
        case Anweisungsart::Intern:
          // A jump never looks inside a called list, and an "INTERN" ends its search in the
          // block that holds it.
          BlockUeberspringen(liste, i);
          break;
        case Anweisungsart::Bedingungszeile:
          if (t.starts_with(sprungmarke)) {
            springt = false;
            std::string bedingung = NachMarke(t);
            if (!bedingung.empty() && !Pruefe(std::move(bedingung))) fehler.Einfuegen(pruefung->ID);
          }
          break;
        default:
          break;
      }
      continue;
    }

    switch (art) {
      case Anweisungsart::PruefeEinmal:
      case Anweisungsart::PruefeImmer: {
        const std::int32_t n = Pruefliste::AufrufNummer(t);
        if (!gelistet.Enthalten(n)) break;
        if (art == Anweisungsart::PruefeEinmal && geprueft.Enthalten(n)) {
          BlockUeberspringen(liste, i);
          break;
        }
        geprueft.Einfuegen(n);
        fehler.Einfuegen(static_cast<std::int64_t>(n) * 100);
        break;
      }
      case Anweisungsart::Intern:
        fehler.Einfuegen(pruefung->ID);
        break;
      case Anweisungsart::Sprung: {
        std::string marke;
        if (RegelText::NaechsterTeil(t, marke)) {
          springt = true;
        } else {
          std::string bedingung;
          RegelText::NaechsterTeil(t, bedingung);
          if (!Pruefe(std::move(bedingung))) {
            fehler.Einfuegen(pruefung->ID);
            springt = true;
          }
        }
        if (springt) sprungmarke = marke;
        break;
      }
      case Anweisungsart::Bedingungszeile: {
        // The statement's own copy is handed on rather than copied again.
        std::string bedingung = t.starts_with('#') ? NachMarke(t) : std::move(t);
        if (!bedingung.empty() && !Pruefe(std::move(bedingung))) fehler.Einfuegen(pruefung->ID);
        break;
      }
      default:
        // "ende" closes a block; the run simply goes on.
        break;
    }
  }
}

}  // namespace ziru
