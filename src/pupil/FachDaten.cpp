// FachDaten: a subject's courses switched on and off, counted, averaged, written and read.
#include "pupil/FachDaten.h"

#include <algorithm>
#include <utility>

#include "pupil/Regelwerkzugriff.h"
#include "regulations/Datenstrom.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// Room for half-years 0 to HalbjahrMax of the loaded regulations, none of them holding a course.
std::vector<std::unique_ptr<Kurs>> LeereKurse() {
  const std::int32_t max = Laufbahnhilfen::GeladenesRegelwerk().HalbjahrMax();
  return std::vector<std::unique_ptr<Kurs>>(static_cast<std::size_t>(std::max(max + 1, 0)));
}

// The smallest number value among the marks, starting from 0.
std::int32_t KleinsteMarke(const Menge& marken) {
  std::int32_t kleinste = 0;
  for (std::int32_t i = 1; i <= marken.Anzahl(); ++i)
    kleinste = std::min(kleinste, GanzeZahl(Texthilfen::Zahlwert(marken.Element(i))));
  return kleinste;
}

}  // namespace

FachDaten::FachDaten(std::string fachkuerzel, std::string_view markierungen)
    : Fachkuerzel(std::move(fachkuerzel)), zKurs(LeereKurse()) {
  Fachmarkierung.Setzen(markierungen);
}

void FachDaten::KursEintragen(std::int32_t hj, std::unique_ptr<Kurs> k) {
  if (hj < 1 || hj > LetztesHalbjahr()) return;
  zKurs[static_cast<std::size_t>(hj)] = std::move(k);
}

Kurs* FachDaten::KursZeigen(std::int32_t hj) {
  if (hj < 1 || hj > LetztesHalbjahr()) return nullptr;
  return zKurs[static_cast<std::size_t>(hj)].get();
}

const Kurs* FachDaten::KursZeigen(std::int32_t hj) const {
  if (hj < 1 || hj > LetztesHalbjahr()) return nullptr;
  return zKurs[static_cast<std::size_t>(hj)].get();
}

std::int32_t FachDaten::ErsteFachMarkierungZeigen() const {
  return KleinsteMarke(Fachmarkierung);
}

std::int32_t FachDaten::ErsteKursMarkierungZeigen(std::int32_t hj) const {
  const Kurs* k = KursZeigen(hj);
  return k ? KleinsteMarke(k->Markierung) : 0;
}

bool FachDaten::KursVorhanden(std::int32_t hj) const {
  const Kurs* k = KursZeigen(hj);
  return k && k->vorhanden;
}

bool FachDaten::istLK() const {
  return Fachmarkierung.Enthalten(1) || Fachmarkierung.Enthalten(2);
}

bool FachDaten::istAbifach() const {
  return istLK() || Fachmarkierung.Enthalten(3) || Fachmarkierung.Enthalten(4);
}

// Whether a course is taken plays no part in the two point sums: a counting course stays counted.
std::int32_t FachDaten::LKPunkte() const {
  if (!istLK()) return -1;
  std::int32_t summe = 0;
  for (std::int32_t hj = 3; hj <= 5; ++hj) {
    const Kurs* k = KursZeigen(hj);
    if (k && k->istWertungskurs()) summe += k->Punktwert();
  }
  return summe * 2;
}

std::int32_t FachDaten::GKPunkte() const {
  if (istLK()) return -1;
  std::int32_t summe = 0;
  for (std::int32_t hj = 3; hj <= LetztesHalbjahr(); ++hj) {
    const Kurs* k = KursZeigen(hj);
    if (k && k->istWertungskurs()) summe += k->Punktwert();
  }
  return summe;
}

std::int32_t FachDaten::Ausgleichspunkte() const {
  const Kurs* k = KursZeigen(5);
  const std::int32_t p = k ? k->Punktwert() : 0;
  return istLK() && p > 0 ? p : 0;
}

void FachDaten::KursAn(std::int32_t hj) {
  if (Kurs* k = KursZeigen(hj)) k->vorhanden = true;
}

void FachDaten::KursAus(std::int32_t hj) {
  if (Kurs* k = KursZeigen(hj)) k->vorhanden = false;
}

std::int32_t FachDaten::Anzahl() const {
  std::int32_t anzahl = 0;
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj) {
    if (KursVorhanden(hj)) ++anzahl;
  }
  return anzahl;
}

float FachDaten::Durchschnitt() const {
  std::int32_t summe = 0;
  for (std::int32_t hj = 3; hj <= LetztesHalbjahr(); ++hj) {
    if (KursVorhanden(hj)) summe += KursZeigen(hj)->Punktwert();
  }
  // Always a quarter: the four courses of the qualification phase that an Abitur subject has.
  return static_cast<float>(summe) / 4.0f;
}

std::int32_t FachDaten::SpracheVon() const {
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    if (KursVorhanden(hj)) return hj;
  }
  return -1;
}

std::int32_t FachDaten::SpracheBis() const {
  for (std::int32_t hj = 6; hj >= 1; --hj) {
    if (KursVorhanden(hj)) return hj;
  }
  return -1;
}

// Record of a subject:
//   1 Fachkuerzel     Kurztext
//   2 Fachmarkierung  Menge record
//   3 count h         Int16: the writer writes HalbjahrMax
//   4 courses         h course records, half-years 1 to h
// Course record:
//   1 vorhanden  Boolean
//   2 Note       Kurztext
//   3 Markierung Menge record
//   4 Fehl       Int16
//   5 UnentFehl  Int16
// A half-year that holds no course (the caller never entered one) is written as a course that is
// not taken, so that it reads back as no course rather than as a taken one.
void FachDaten::Speichern(Datenstrom& strom) const {
  strom.SchreibeKurztext(Fachkuerzel);
  Fachmarkierung.Speichern(strom);
  strom.SchreibeInt16(static_cast<std::int16_t>(LetztesHalbjahr()));
  Kurs nichtBelegt;
  nichtBelegt.vorhanden = false;
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj) {
    const Kurs* gespeichert = KursZeigen(hj);
    const Kurs& k = gespeichert ? *gespeichert : nichtBelegt;
    strom.SchreibeBoolean(k.vorhanden);
    strom.SchreibeKurztext(k.Note);
    k.Markierung.Speichern(strom);
    strom.SchreibeInt16(static_cast<std::int16_t>(k.Fehl));
    strom.SchreibeInt16(static_cast<std::int16_t>(k.UnentFehl));
  }
}

FachDaten::FachDaten(Datenstrom& strom) {
  Fachkuerzel = strom.LiesKurztext();
  Fachmarkierung = Menge(strom);
  zKurs = LeereKurse();
  for (std::int32_t hj = 1; hj <= LetztesHalbjahr(); ++hj)
    zKurs[static_cast<std::size_t>(hj)] = std::make_unique<Kurs>();
  // Courses beyond the loaded half-years are read and dropped, so the stream stays in step.
  std::int32_t hj = 0;
  ZaehllisteLesen(strom, [&] {
    ++hj;
    Kurs gelesen;
    gelesen.vorhanden = strom.LiesBoolean();
    gelesen.Note = strom.LiesKurztext();
    gelesen.Markierung = Menge(strom);
    gelesen.Fehl = strom.LiesInt16();
    gelesen.UnentFehl = strom.LiesInt16();
    if (hj <= LetztesHalbjahr() && !strom.Fehlerhaft())
      *zKurs[static_cast<std::size_t>(hj)] = std::move(gelesen);
  });
}

}  // namespace ziru
