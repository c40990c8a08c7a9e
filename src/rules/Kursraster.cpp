// Kursraster: decoding a course pattern and matching courses, subjects and languages against it.
#include "rules/Kursraster.h"

#include <algorithm>
#include <string>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/SprachKurs.h"
#include "regulations/APOGost.h"
#include "regulations/Fachgruppe.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "rules/Lesehilfen.h"

namespace ziru {

using Lesehilfen::BeginntMit;
using Lesehilfen::GanzzahlWert;

namespace {

// The text of a part: everything before the first comma of the rest.
std::string BisKomma(const std::string& rest) {
  return rest.substr(0, rest.find(','));
}

// Moves the rest on to the next part: takes everything up to and including the first comma off
// the rest. Without a comma the text has no further part; the rest is then used up and the result
// is false, so that the parts it lacks keep the values of a new pattern.
bool NaechsterPart(std::string& rest) {
  const std::size_t komma = rest.find(',');
  if (komma == std::string::npos) {
    rest.clear();
    return false;
  }
  rest.erase(0, komma + 1);
  return true;
}

}  // namespace

Kursraster::Kursraster(const APOGost* apo) : zAPO(apo) {
  if (!zAPO) throw NilObjectException("Regelwerksversion des Kursrasters");
  Faecher = zAPO->APOFaecher().Clone();
}

Kursraster::~Kursraster() = default;

// pattern   := open halfyears "," subjects "," marks "," grades close
// halfyears := "?" | digit "-" digit | number
// subjects  := "?" | "(" set-expression ")" | group-number
// marks     := "?" | clause { clause }      (text before a clause's "[" is skipped)
// clause    := "[" element { "," element } "]"
// element   := [ "*" ] mark-number          ("*": the mark is forbidden)
// grades    := "?" | number ":" number | number
//
// Every step below either ends or takes at least one character off the rest, so a text that lacks
// parts, brackets or numbers still ends. A part that the text lacks (no comma before it) keeps the
// value of a new pattern: all subjects, no clauses, grades -100 to 100. A clause that is never
// closed keeps the elements read up to the end of the text.
void Kursraster::Decodiere(std::string& s) {
  std::string rest;
  if (!Lesehilfen::GruppeEntnehmen(s, rest)) return;

  // Half-years. A range is written with one digit on each side of the "-".
  const std::string halbjahre = BisKomma(rest);
  if (halbjahre.find('?') != std::string::npos) {
    Halbjahre.Leeren();
  } else if (halbjahre.find('-') == std::string::npos) {
    const std::int32_t n = GanzzahlWert(halbjahre);
    SetzeHalbjahre(n, n);
  } else {
    SetzeHalbjahre(GanzzahlWert(RegelText::ZeichenAn(halbjahre, 1)),
                   GanzzahlWert(RegelText::ZeichenAn(halbjahre, 3)));
  }
  if (!NaechsterPart(rest)) return;

  // Subjects. A parenthesised expression is kept as text: only the marking rules evaluate it,
  // against the pupil of their run.
  if (BeginntMit(rest, '?')) {
    // the whole catalogue stays
  } else if (BeginntMit(rest, '(')) {
    Lesehilfen::GruppeEntnehmen(rest, Fachbeschreibung);
  } else {
    const std::int32_t nummer = GanzzahlWert(BisKomma(rest));
    const Fachgruppe* gruppe = zAPO->FachgruppeZeigen(nummer);
    if (!gruppe) throw NilObjectException("Fachgruppe " + std::to_string(nummer));
    Faecher.Schnitt(gruppe->Faecher());
  }
  if (!NaechsterPart(rest)) return;

  // Marks. The part ends where a clause's "]" is followed directly by ","; a rest without a
  // further "[" or a clause that is never closed ends it as well, with the clauses read so far.
  // The walk moves a position through the rest instead of cutting it, so that a long mark part
  // costs time in proportion to its length.
  if (!BeginntMit(rest, '?')) {
    std::size_t p = 0;
    for (;;) {
      const std::size_t auf = rest.find('[', p);
      if (auf == std::string::npos) break;
      p = auf;
      Menge& noetig = Mark.emplace_back();
      Menge& verboten = NichtMark.emplace_back();
      while (p < rest.size() && rest[p] != ']') {
        ++p;  // the "[" or the "," before the element
        Menge* ziel = &noetig;
        if (p < rest.size() && rest[p] == '*') {
          ++p;
          ziel = &verboten;
        }
        const std::size_t ende = std::min(rest.find_first_of(",]", p), rest.size());
        ziel->Einfuegen(std::string_view(rest).substr(p, ende - p));
        p = ende;
      }
      if (p >= rest.size()) break;
      ++p;  // the "]"
      if (p < rest.size() && rest[p] == ',') break;
    }
    rest.erase(0, p);
  }
  if (!NaechsterPart(rest)) return;

  // Grades. A number ends at the first character that cannot continue it.
  if (BeginntMit(rest, '?')) {
    MinNote = kTiefsteNote;
    MaxNote = kHoechsteNote;
  } else if (const std::size_t doppelpunkt = rest.find(':'); doppelpunkt == std::string::npos) {
    MinNote = GanzzahlWert(rest);
    MaxNote = MinNote;
  } else {
    MinNote = GanzzahlWert(std::string_view(rest).substr(0, doppelpunkt));
    MaxNote = GanzzahlWert(std::string_view(rest).substr(doppelpunkt + 1));
  }
}

void Kursraster::SetzeHalbjahre(std::int32_t von, std::int32_t bis) {
  Halbjahre.Leeren();
  // Counted in 64 bits, so that a range ending at the largest Int32 still ends.
  for (std::int64_t h = von; h <= bis; ++h)
    Halbjahre.Einfuegen(h);
}

bool Kursraster::KursMoeglich(std::string_view fach, const Kurs* k) const {
  if (!k) return false;
  if (!k->vorhanden) return false;
  if (!Faecher.Enthalten(fach)) return false;
  if (!MarkierungOK(k->Markierung)) return false;
  // A course without a known grade has the value -100: only "?" or a range from -100 admits it.
  return ImBereich(k->Wert(), MinNote, MaxNote);
}

bool Kursraster::ImBereich(std::int32_t x, std::int32_t lo, std::int32_t hi) const {
  return lo <= x && x <= hi;
}

// The two clause lists are kept the same length; should a caller have made them differ, the
// entry that one of them lacks counts as an empty set rather than being read outside the list.
std::size_t Kursraster::KlauselAnzahl() const {
  return std::max(Mark.size(), NichtMark.size());
}

const Menge& Kursraster::Pflichtmarken(std::size_t i) const {
  static const Menge kLeer;
  return i < Mark.size() ? Mark[i] : kLeer;
}

const Menge& Kursraster::Sperrmarken(std::size_t i) const {
  static const Menge kLeer;
  return i < NichtMark.size() ? NichtMark[i] : kLeer;
}

bool Kursraster::MarkierungOK(const Menge& m) const {
  if (KlauselAnzahl() == 0) return true;
  for (std::size_t i = 0; i < KlauselAnzahl(); ++i) {
    if (Mengenlehre::Teilmenge(Pflichtmarken(i), m) && Mengenlehre::Disjunkt(Sperrmarken(i), m))
      return true;
  }
  return false;
}

// For half-year 0 the first clause's two required marks are read as classes: the language must
// have begun in the first or earlier and been taken up to the second or later. Forbidden marks,
// further clauses and the grade range play no part.
bool Kursraster::SekIKursMoeglich(const SprachKurs* k) const {
  if (!k) return false;
  if (!Faecher.Enthalten(k->Fach)) return false;
  if (KlauselAnzahl() == 0) return true;
  const std::int32_t abKlasse = GanzzahlWert(Pflichtmarken(0).Element(1));
  const std::int32_t bisKlasse = GanzzahlWert(Pflichtmarken(0).Element(2));
  return k->Von <= abKlasse && bisKlasse <= k->Bis;
}

bool Kursraster::FachMoeglich(const FachDaten& f) const {
  return Faecher.Enthalten(f.Fachkuerzel) && MarkierungOK(f.Fachmarkierung);
}

}  // namespace ziru
