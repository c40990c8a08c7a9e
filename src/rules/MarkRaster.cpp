// MarkRaster: decoding a marking-rule term and testing it against the courses marked so far.
#include "rules/MarkRaster.h"

#include <utility>

#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Lesehilfen.h"

namespace ziru {

MarkRaster::MarkRaster(const APOGost* apo, std::int32_t markID) : Kursraster(apo), MarkID(markID) {}

// term := F "," K comparison pattern
// F is cut off by the length of its own decimal text plus one for the ",", so it must be written
// in that form: a leading zero or a blank shifts what is read as K and the comparison. K is the
// number at the front of what stands before the pattern's "{", the comparison its last character.
void MarkRaster::Decodiere(std::string& s) {
  std::string t;
  RegelText::NaechsterTeil(s, t);

  zFachZahl = Lesehilfen::GanzzahlWert(t);
  const auto fLaenge =
      static_cast<std::int32_t>(Texthilfen::Zeichenanzahl(Texthilfen::DezimalText(zFachZahl)));
  t = RegelText::Entferne(t, 1, fLaenge + 1);

  const std::size_t klammer = t.find('{');
  const std::string anzahl = t.substr(0, klammer);
  t.erase(0, klammer == std::string::npos ? t.size() : klammer);

  zKursVergleich =
      RegelText::ZeichenAn(anzahl, static_cast<std::int32_t>(Texthilfen::Zeichenanzahl(anzahl)));
  zKurszahl = Lesehilfen::GanzzahlWert(anzahl);
  if (zKursVergleich == ">")
    zVergleich = Vergleich::Mindestens;
  else if (zKursVergleich == "=")
    zVergleich = Vergleich::Genau;
  else if (zKursVergleich == "<")
    zVergleich = Vergleich::Hoechstens;
  else
    zVergleich = Vergleich::Sonst;

  // Whatever follows the pattern inside the term is ignored.
  Kursraster::Decodiere(t);
}

void MarkRaster::UebernehmeLochMuster(Lochmuster lm) {
  Markierbar = true;
  zLochmuster = std::move(lm);
  if (ZaehltFaecher()) {
    Markierbar = zLochmuster.PruefeFachzahl(zFachZahl, zKurszahl);
  } else if (zVergleich == Vergleich::Mindestens || zVergleich == Vergleich::Genau) {
    Markierbar = zLochmuster.PruefeKurszahl(zKurszahl);
  }
}

// Fulfilled and settled differ only where marking more could still break a fulfilled term: "at
// least" is settled as soon as it is fulfilled; "exactly" once every candidate that counts is
// marked, so that none is left to exceed K; "at most" once there are no more than K candidates.
bool MarkRaster::Auswerten(const Lochmuster& m, bool endgueltig) const {
  if (!Markierbar) return false;
  const Lochmuster& c = zLochmuster;
  switch (zVergleich) {
    case Vergleich::Mindestens:
      return ZaehltFaecher() ? c.FachzahlGroesserErledigt(m, zFachZahl, zKurszahl)
                             : c.KurszahlGroesserErledigt(m, zKurszahl);
    case Vergleich::Genau:
      if (ZaehltFaecher()) {
        return endgueltig ? c.FachzahlGleichErledigt(m, zFachZahl, zKurszahl)
                          : c.FachzahlGleichErfuellt(m, zFachZahl, zKurszahl);
      }
      return endgueltig ? c.KurszahlGleichErledigt(m, zKurszahl)
                        : c.KurszahlGleichErfuellt(m, zKurszahl);
    case Vergleich::Hoechstens:
      // Counting subjects knows no "at most".
      if (ZaehltFaecher()) return false;
      return endgueltig ? zKurszahl >= c.KursAnzahl() : c.KurszahlKleinerErfuellt(m, zKurszahl);
    default:
      return false;
  }
}

bool MarkRaster::BedingungErfuellt(const Lochmuster& m) const {
  return Auswerten(m, false);
}

bool MarkRaster::Erledigt(const Lochmuster& m) const {
  return Auswerten(m, true);
}

// "At least" never becomes impossible by marking more. Counting subjects, only "exactly" does;
// counting courses, every other comparison does once more than K candidates are marked.
bool MarkRaster::BedingungNichtErfuellbar(const Lochmuster& m) const {
  if (!Markierbar) return true;
  const Lochmuster& c = zLochmuster;
  if (ZaehltFaecher()) {
    if (zVergleich == Vergleich::Genau) return !c.FachzahlKleinerErfuellt(m, zFachZahl, zKurszahl);
    return false;
  }
  if (zVergleich == Vergleich::Mindestens) return false;
  return !c.KurszahlKleinerErfuellt(m, zKurszahl);
}

bool MarkRaster::MarkierungDirektMoeglich() const {
  if (zVergleich == Vergleich::Hoechstens) return false;
  if (ZaehltFaecher()) return zLochmuster.FachzahlDirektMoeglich(zFachZahl, zKurszahl);
  return zLochmuster.KursAnzahl() == zKurszahl;
}

void MarkRaster::MarkiereDirekt(Lochmuster& m) const {
  zLochmuster.MarkiereDirekt(m);
}

std::string MarkRaster::LiefereDebugString() const {
  return Texthilfen::DezimalText(zFachZahl) + " " + zKursVergleich + " " +
         Texthilfen::DezimalText(zKurszahl) + " " + zLochmuster.MusterAusgeben();
}

}  // namespace ziru
