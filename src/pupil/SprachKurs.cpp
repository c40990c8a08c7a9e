// SprachKurs: the language record and the edits of its classes and grades.
#include "pupil/SprachKurs.h"

#include <algorithm>
#include <utility>

#include "pupil/Regelwerkzugriff.h"
#include "regulations/Datenstrom.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The largest lower-secondary class; from 11 on the scale counts upper-school half-years.
constexpr std::int32_t kLetzteKlasse = 10;

// A value from 1 to 10 is a lower-secondary class, and 0 means not set; for example 5 gives true,
// while 11, the first upper-school half-year, gives false.
bool IstKlasse(std::int32_t wert) {
  return wert != 0 && wert <= kLetzteKlasse;
}

std::int32_t NotenWertVon(const std::string& note) {
  return Laufbahnhilfen::GeladenesRegelwerk().NotenWert(note);
}

}  // namespace

SprachKurs::SprachKurs(std::string fach) : Fach(std::move(fach)) {}

// Language record:
//   Fach      Kurztext
//   Von       Int16
//   Bis       Int16
//   Note      Kurztext
//   SIBis     Int16
//   SINote    Kurztext
//   manuell   Boolean
//   GeR       Kurztext
//   Sonstiges Kurztext
void SprachKurs::Speichern(Datenstrom& strom) const {
  // The fields are written in exactly the order the reading constructor reads them, so changing
  // the order on one side breaks reading the files.
  strom.SchreibeKurztext(Fach);
  strom.SchreibeInt16(static_cast<std::int16_t>(Von));
  strom.SchreibeInt16(static_cast<std::int16_t>(Bis));
  strom.SchreibeKurztext(Note);
  strom.SchreibeInt16(static_cast<std::int16_t>(SIBis));
  strom.SchreibeKurztext(SINote);
  strom.SchreibeBoolean(manuell);
  strom.SchreibeKurztext(GeR);
  strom.SchreibeKurztext(Sonstiges);
}

SprachKurs::SprachKurs(Datenstrom& strom) {
  Fach = strom.LiesKurztext();
  Von = strom.LiesInt16();
  Bis = strom.LiesInt16();
  Note = strom.LiesKurztext();
  SIBis = strom.LiesInt16();
  SINote = strom.LiesKurztext();
  manuell = strom.LiesBoolean();
  GeR = strom.LiesKurztext();
  Sonstiges = strom.LiesKurztext();
  // IstSINote is true when the end is a lower-secondary class or still 0.
  IstSINote = Bis <= kLetzteKlasse;
  IstNeueSprache = Laufbahnhilfen::GeladenesRegelwerk().AlleFremdsprachenNeu().Enthalten(Fach);
}

std::string SprachKurs::VonKlasse() const {
  return IstKlasse(Von) ? "von Klasse " + Texthilfen::DezimalText(Von) : std::string();
}

std::string SprachKurs::BisKlasse() const {
  return IstKlasse(SIBis) ? "bis Klasse " + Texthilfen::DezimalText(SIBis) : std::string();
}

std::string SprachKurs::VonKlasseKurz() const {
  if (Von == 0) return {};
  if (Von <= kLetzteKlasse) return Texthilfen::DezimalText(Von);
  // A start of 13 is shown by the abbreviation of half-year 3.
  return Laufbahnhilfen::GeladenesRegelwerk().HalbjahrKuerzel(Von - kLetzteKlasse);
}

std::string SprachKurs::BisKlasseKurz() const {
  return IstKlasse(SIBis) ? Texthilfen::DezimalText(SIBis) : std::string();
}

bool SprachKurs::VonGeaendert(std::int32_t v) {
  if (v == Von) return false;
  Von = v;
  // The end is raised so it never lies before the start; for example, with Von 5 and Bis 9,
  // VonGeaendert(11) sets both Bis and SIBis to 11.
  Bis = std::max(Bis, v);
  SIBis = std::max(SIBis, v);
  return true;
}

void SprachKurs::SetzeVon(std::int32_t v) {
  VonGeaendert(v);
}

bool SprachKurs::BisGeaendert(std::int32_t b) {
  if (b != 0 && b != Bis) {
    Bis = b;
    return true;
  }
  // A 0 means the end falls back to the lower-secondary end SIBis.
  if (b == 0 && Bis != SIBis) {
    Bis = SIBis;
    return true;
  }
  return false;
}

bool SprachKurs::NoteGeaendert(const std::string& n) {
  if (!n.empty() && !Texthilfen::GleicheTexte(n, Note)) {
    Note = n;
    return true;
  }
  // The comparison uses GleicheTexte, not ==, so texts that function treats as equal count as
  // unchanged.
  if (n.empty() && !Texthilfen::GleicheTexte(Note, SINote)) {
    Note = SINote;
    return true;
  }
  return false;
}

void SprachKurs::SetzeSIBis(std::int32_t b) {
  // The end is never set below the start; for example, with Von 6, SetzeSIBis(4) sets both Bis and
  // SIBis to 6.
  Bis = std::max(Von, b);
  SIBis = Bis;
}

void SprachKurs::SetzeSINote(const std::string& s) {
  Note = s;
  SINote = s;
}

void SprachKurs::SetzeSISprache() {
  Note = SINote;
  Bis = SIBis;
  // If the lower-secondary end lies before the start, the start is cleared to 0.
  if (SIBis < Von) Von = 0;
  IstSINote = true;
}

void SprachKurs::FehlerBeheben(std::int32_t a) {
  // An `a` of 2 maps 18 to 6 and 19 to 8, and any other `a` maps them to 7 and 9; all other values
  // stay as they are.
  switch (Von) {
    case 17:
      Von = 5;
      break;
    case 18:
      Von = a == 2 ? 6 : 7;
      break;
    case 19:
      Von = a == 2 ? 8 : 9;
      break;
    default:
      break;
  }
}

void SprachKurs::ErmittleSonstiges() {
  if (Texthilfen::GleicheTexte(Fach, "L")) {
    // For L, a start in class 6 or 7 with an end at 12 sets the text, and a grade value under 5
    // gives only kleines Latinum; if the conditions are not met, Sonstiges keeps its old text.
    if ((Von == 6 || Von == 7) && Bis == 12)
      Sonstiges = NotenWertVon(Note) < 5 ? "kleines Latinum" : "Latinum";
  } else if (Texthilfen::GleicheTexte(Fach, "Ln")) {
    // For Ln, the end must be 16, which is half-year 6, and the grade value must be at least 5.
    if (Bis == 16 && NotenWertVon(Note) >= 5) Sonstiges = "Latinum";
  } else {
    Sonstiges = "--";
  }
}

}  // namespace ziru
