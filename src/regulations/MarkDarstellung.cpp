// MarkDarstellung: constructors, Clone, the style record and the per-style step of the cell merge.
#include "regulations/MarkDarstellung.h"

#include <algorithm>
#include <utility>

namespace ziru {

namespace {

// A colour part is 0 to 255; a stored part outside that (which no writer of ours produces) is
// taken as the nearest value inside.
std::int16_t Farbanteil(std::int16_t wert) {
  return std::clamp<std::int16_t>(wert, 0, 255);
}

ziru::Farbe GueltigeFarbe(const ziru::Farbe& f) {
  return {Farbanteil(f.Rot), Farbanteil(f.Gruen), Farbanteil(f.Blau)};
}

}  // namespace

MarkDarstellung::MarkDarstellung(std::int32_t id, std::string bezeichnung, bool fachMarkierung)
    : ID(id), Bezeichnung(std::move(bezeichnung)), FachMarkierung(fachMarkierung) {}

MarkDarstellung::MarkDarstellung(std::int32_t id, std::string bezeichnung)
    : MarkDarstellung(id, std::move(bezeichnung), false) {}

std::unique_ptr<MarkDarstellung> MarkDarstellung::Clone() const {
  // Every field is a value, so the copy shares nothing with this style.
  return std::make_unique<MarkDarstellung>(*this);
}

// Style record; ID, name and FachMarkierung first, then the subject settings, then the course
// settings, and geklammert before kursiv:
//    1 ID                   Int16 (the low 16 bits)
//    2 Bezeichnung          Kurztext
//    3 FachMarkierung       Boolean
//    4 FachDarstellen       Boolean
//    5 FachZeichenAnzeigen  Boolean
//    6 FachZeichen          Kurztext
//    7 KurseDarstellen      Boolean
//    8 KursZeichenAnzeigen  Boolean
//    9 KursZeichen          Kurztext
//   10 fett                 Boolean
//   11 geklammert           Boolean
//   12 kursiv               Boolean
//   13 unterstrichen        Boolean
//   14 FarbeAnzeigen        Boolean
//   15 Farbe                Int16 red, Int16 green, Int16 blue, each 0 to 255
void MarkDarstellung::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeBoolean(FachMarkierung);
  strom.SchreibeBoolean(FachDarstellen);
  strom.SchreibeBoolean(FachZeichenAnzeigen);
  strom.SchreibeKurztext(FachZeichen);
  strom.SchreibeBoolean(KurseDarstellen);
  strom.SchreibeBoolean(KursZeichenAnzeigen);
  strom.SchreibeKurztext(KursZeichen);
  strom.SchreibeBoolean(fett);
  strom.SchreibeBoolean(geklammert);
  strom.SchreibeBoolean(kursiv);
  strom.SchreibeBoolean(unterstrichen);
  strom.SchreibeBoolean(FarbeAnzeigen);
  GueltigeFarbe(Farbe).Speichern(strom);
}

MarkDarstellung::MarkDarstellung(Datenstrom& strom) {
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  FachMarkierung = strom.LiesBoolean();
  FachDarstellen = strom.LiesBoolean();
  FachZeichenAnzeigen = strom.LiesBoolean();
  FachZeichen = strom.LiesKurztext();
  KurseDarstellen = strom.LiesBoolean();
  KursZeichenAnzeigen = strom.LiesBoolean();
  KursZeichen = strom.LiesKurztext();
  fett = strom.LiesBoolean();
  geklammert = strom.LiesBoolean();
  kursiv = strom.LiesBoolean();
  unterstrichen = strom.LiesBoolean();
  FarbeAnzeigen = strom.LiesBoolean();
  Farbe = GueltigeFarbe(ziru::Farbe::Lesen(strom));
}

void MarkDarstellung::AufKurszelleAnwenden(Darstellung& d) const {
  if (KurseDarstellen) Anwenden(d, KursZeichenAnzeigen, KursZeichen);
}

void MarkDarstellung::AufFachzelleAnwenden(Darstellung& d) const {
  if (FachDarstellen) Anwenden(d, FachZeichenAnzeigen, FachZeichen);
}

void MarkDarstellung::Anwenden(Darstellung& d, bool zeichenAnzeigen,
                               const std::string& zeichen) const {
  if (FarbeAnzeigen) d.Farbe = Farbe;
  if (zeichenAnzeigen) d.Zeichen = zeichen;
  d.fett = d.fett || fett;
  d.kursiv = d.kursiv || kursiv;
  d.unterstrichen = d.unterstrichen || unterstrichen;
  d.geklammert = d.geklammert || geklammert;
}

}  // namespace ziru
