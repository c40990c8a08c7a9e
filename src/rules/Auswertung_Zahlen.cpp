// Auswertung_Zahlen: number expressions, from course points, Abitur points, counts and constants.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Schueler.h"
#include "regulations/GanzeZahl.h"
#include "regulations/NilObjectException.h"
#include "regulations/RegelText.h"
#include "rules/Auswertung.h"
#include "rules/Kursraster.h"
#include "rules/Lesehilfen.h"

namespace ziru {

using Lesehilfen::BeginntMit;
using Lesehilfen::BeginntMitZiffer;

namespace {

constexpr std::int32_t kErstesKurshalbjahr = 1;
constexpr std::int32_t kLetztesKurshalbjahr = 6;
constexpr std::int32_t kAbiturfaecher = 4;

// a / b in double precision with the IEEE result for a divisor of 0 (an infinity, or NaN for
// 0 / 0), spelt out because dividing by 0 is not defined in C++ itself. The callers of the
// number expressions turn the value into a whole number through GanzeZahl, which clamps an
// infinity and gives 0 for NaN.
double Quotient(double a, double b) {
  if (b != 0.0) return a / b;
  if (a == 0.0 || std::isnan(a)) return std::numeric_limits<double>::quiet_NaN();
  const bool negativ = std::signbit(a) != std::signbit(b);
  return negativ ? -std::numeric_limits<double>::infinity()
                 : std::numeric_limits<double>::infinity();
}

}  // namespace

std::int32_t Auswertung::PunktSumme(const Kursraster& k) const {
  const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
  // Summed wide, so that no career, however large its grade values, overflows the sum.
  std::int64_t summe = 0;
  for (std::int32_t h = kErstesKurshalbjahr; h <= kLetztesKurshalbjahr; ++h) {
    if (!k.Halbjahre.Enthalten(h)) continue;
    for (std::int32_t i = 0; i <= laufbahn.FachdatenMax(); ++i) {
      const FachDaten* fach = laufbahn.FachdatenZeigen(i);
      if (!fach) continue;
      const Kurs* kurs = fach->KursZeigen(h);
      if (k.KursMoeglich(fach->Fachkuerzel, kurs)) summe += kurs->Punktwert();
    }
  }
  return GanzeZahl(static_cast<double>(summe));
}

// A text whose brackets, of every kind, nest deeper than the limit is malformed as a whole, as a
// condition is: it is still read, so that s continues behind the expression, but its value is 0.
float Auswertung::ErmittleZahl(std::string& s) {
  zAusdruckZuTief = zTiefe + Lesehilfen::Verschachtelungstiefe(s) > kMaxTiefe;
  const float wert = ZahlLesen(s);
  return zAusdruckZuTief ? 0.0f : wert;
}

// expression := term { ( "+" | "-" ) term }
// term       := factor { ( "*" | "/" | "\" ) factor }
// Values are single precision. "/" divides in double precision and rounds to a whole number (half
// away from zero), "\" divides without rounding; operators of one level apply left to right, so a
// "/" rounds everything before it in its term. A text beginning with "-" reads as 0 minus the
// rest, because its first factor is none and worth 0.
float Auswertung::ZahlLesen(std::string& s) {
  float ergebnis = 0.0f;
  char strichOperator = '+';
  for (;;) {
    float term = 1.0f;
    char punktOperator = '*';
    for (;;) {
      const float faktor = ZahlFaktor(s);
      if (punktOperator == '*') {
        term = term * faktor;
      } else {
        const double quotient = Quotient(term, faktor);
        term = static_cast<float>(punktOperator == '/' ? std::round(quotient) : quotient);
      }
      if (!BeginntMit(s, '*') && !BeginntMit(s, '/') && !BeginntMit(s, '\\')) break;
      punktOperator = s.front();
      s.erase(0, 1);
    }
    ergebnis = strichOperator == '+' ? ergebnis + term : ergebnis - term;
    if (!BeginntMit(s, '+') && !BeginntMit(s, '-')) break;
    strichOperator = s.front();
    s.erase(0, 1);
  }
  return ergebnis;
}

// factor := "punkte" group              the points of the courses of the pattern in the group
//         | "abipunkte" ( "S" digits | "M" digits | "L" )
//         | "(" expression ")"
//         | "[" set-expression "]"     the number of subjects in the set
//         | digits
// Anything else is worth 0 and takes nothing off s.
float Auswertung::ZahlFaktor(std::string& s) {
  switch (RegelText::WertArt(s)) {
    case Wertart::Punkte: {
      Kursraster raster(zSchueler.AktuelleAPO());
      std::string inhalt;
      // The group holds the pattern with its own brackets; without a group there is no pattern.
      if (!Lesehilfen::GruppeEntnehmen(s, inhalt)) return 0.0f;
      raster.Decodiere(inhalt);
      return static_cast<float>(PunktSumme(raster));
    }
    case Wertart::Abipunkte:
      return AbiPunkte(s);
    default:
      break;
  }
  if (BeginntMit(s, '(') || BeginntMit(s, '[')) {
    const bool anzahl = BeginntMit(s, '[');
    std::string inhalt;
    Lesehilfen::GruppeEntnehmen(s, inhalt);
    const Lesehilfen::Verschachtelung ebene(zTiefe, kMaxTiefe);
    if (ebene.ZuTief()) {
      zAusdruckZuTief = true;
      return 0.0f;
    }
    // What the inner reading leaves of the group's content is dropped.
    if (anzahl) return static_cast<float>(MengeLesen(inhalt).Anzahl());
    return ZahlLesen(inhalt);
  }
  // ZahlEntnehmen reads a text without a leading digit in its own way, so it is asked only when
  // a number is there.
  if (BeginntMitZiffer(s)) return static_cast<float>(RegelText::ZahlEntnehmen(s));
  return 0.0f;
}

// abipunkte := "S" digits | "M" digits | "L"
// The written or oral points of Abitur subject n, or the points of the special learning
// achievement. Any other letter is worth 0 and stays in s.
float Auswertung::AbiPunkte(std::string& s) {
  if (BeginntMit(s, 'S') || BeginntMit(s, 'M')) {
    const bool schriftlich = BeginntMit(s, 'S');
    s.erase(0, 1);
    const std::int32_t nummer = BeginntMitZiffer(s) ? RegelText::ZahlEntnehmen(s) : 0;
    // Checked before the subject is asked for: a number outside 1 to 4 is a fault of the rule
    // text and ends the evaluation.
    const AbiturFach* fach = nummer >= 1 && nummer <= kAbiturfaecher
                                 ? zSchueler.Abitur.LiefereAbiturfach(nummer)
                                 : nullptr;
    if (!fach) throw NilObjectException("Abiturfach " + std::to_string(nummer));
    return static_cast<float>(schriftlich ? fach->PunkteSchriftlich() : fach->PunkteMuendlich());
  }
  if (BeginntMit(s, 'L')) {
    s.erase(0, 1);
    return static_cast<float>(zSchueler.Abitur.PunkteLernleistung());
  }
  return 0.0f;
}

}  // namespace ziru
