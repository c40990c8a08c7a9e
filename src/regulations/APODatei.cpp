// APODatei: the block record, the catalogue list operations and the lists derived after reading.
#include "regulations/APODatei.h"

#include <unordered_set>
#include <utility>

#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Halbjahr.h"
#include "regulations/Listenoperationen.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Markierung.h"
#include "regulations/NilObjectException.h"
#include "regulations/Note.h"
#include "regulations/Notensystem.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// Inserts the element in front of the first element whose ID is greater, else at the end, so
// that elements with equal IDs stay in the order in which they were added.
template <typename Zeiger>
void NachIDEinfuegen(std::vector<Zeiger>& liste, Zeiger element) {
  auto stelle = liste.begin();
  while (stelle != liste.end() && (*stelle)->ID <= element->ID)
    ++stelle;
  liste.insert(stelle, std::move(element));
}

}  // namespace

// Block record:
//   1 APODateiVersion  Int16 (low 16 bits written, sign-extended when read)
//   2 APODateiRelease  Int16 (likewise)
//   3 APOKennung       Int16 (likewise)
//   4 APOLand          Kurztext
//   5 subjects         Satzliste of subject records       -> FachAnfuegen
//   6 half-years       Satzliste of half-year records     -> HalbjahrAnfuegen (by ascending ID)
//   7 grade systems    Satzliste of grade-system records  -> NotensystemAnfuegen
//   8 display styles   Satzliste of display-style records -> MarkDarstellungAnfuegen (by ID)
//   9 versions         Satzliste of rule-set versions     -> appended, languages merged at once
// Nothing follows the last field; zNoten, AlleFaecher, the language sets and the all-marks index
// are derived by the reader.
void APODatei::SpeichernLite(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(APODateiVersion));
  strom.SchreibeInt16(static_cast<std::int16_t>(APODateiRelease));
  strom.SchreibeInt16(static_cast<std::int16_t>(APOKennung));
  strom.SchreibeKurztext(APOLand);
  SatzlisteSchreiben(strom, zFaecher, [&strom](const auto& f) { f->Speichern(strom); });
  SatzlisteSchreiben(strom, zHalbjahre, [&strom](const auto& h) { h->Speichern(strom); });
  SatzlisteSchreiben(strom, zNotensystem, [&strom](const auto& n) { n->Speichern(strom); });
  SatzlisteSchreiben(strom, zDarstellung, [&strom](const auto& d) { d->Speichern(strom); });
  SatzlisteSchreiben(strom, zAPO, [&strom](const auto& v) { v->SpeichernLite(strom); });
}

APODatei::APODatei(Datenstrom& strom) {
  APODateiVersion = strom.LiesInt16();
  APODateiRelease = strom.LiesInt16();
  APOKennung = strom.LiesInt16();
  APOLand = strom.LiesKurztext();
  SatzlisteLesen(strom, [&] { FachAnfuegen(std::make_unique<Fach>(strom)); });
  SatzlisteLesen(strom, [&] { HalbjahrAnfuegen(std::make_unique<Halbjahr>(strom)); });
  SatzlisteLesen(strom, [&] { NotensystemAnfuegen(std::make_unique<Notensystem>(strom)); });
  SatzlisteLesen(strom, [&] { MarkDarstellungAnfuegen(std::make_shared<MarkDarstellung>(strom)); });
  SatzlisteLesen(strom, [&] {
    auto& version = zAPO.emplace_back(std::make_unique<APOGost>(strom));
    zAlleFremdsprachenFort.MengeEinfuegen(version->APOFremdsprachenFort());
    zAlleFremdsprachenNeu.MengeEinfuegen(version->APOFremdsprachenNeu());
  });

  // Without any grade system the grade list stays empty, and the grade lookups find no grade.
  zNoten.clear();
  if (const Notensystem* erstes = NotensystemZeigen(0)) {
    for (std::int32_t i = 0; i <= erstes->NotenMax(); ++i)
      zNoten.push_back(erstes->NoteZeigen(i));
  }

  AlleMarkierungenEinlesen();
}

std::unique_ptr<APODatei> APODatei::Lesen(Datenstrom& strom) {
  std::unique_ptr<APODatei> block;
  try {
    block = std::make_unique<APODatei>(strom);
  } catch (const NilObjectException&) {
    // A marking rule names a subject group that its version lacks: the block cannot be used.
    strom.Fehlschlagen();
  }
  if (strom.Fehlerhaft()) return nullptr;
  return block;
}

APODatei::~APODatei() = default;

// --- Subjects ---------------------------------------------------------------------------------

void APODatei::FachAnfuegen(std::unique_ptr<Fach> fach) {
  if (!fach) return;
  zAlleFaecher.Einfuegen(fach->Kuerzel);
  zFaecher.push_back(std::move(fach));
}

Fach* APODatei::FachZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zFaecher, i);
}

const Fach* APODatei::FachZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zFaecher, i);
}

std::int32_t APODatei::FaecherMax() const {
  return Listenoperationen::Max(zFaecher);
}

bool APODatei::FachDoppelt(std::string_view kuerzel) const {
  for (const auto& fach : zFaecher) {
    if (Texthilfen::GleicheTexte(fach->Kuerzel, kuerzel)) return true;
  }
  return false;
}

void APODatei::FachVerschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zFaecher, von, nach);
}

void APODatei::FachLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zFaecher, i);
}

// --- Half-years -------------------------------------------------------------------------------

void APODatei::HalbjahrAnfuegen(std::unique_ptr<Halbjahr> halbjahr) {
  if (halbjahr) NachIDEinfuegen(zHalbjahre, std::move(halbjahr));
}

Halbjahr* APODatei::HalbjahrZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zHalbjahre, i);
}

const Halbjahr* APODatei::HalbjahrZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zHalbjahre, i);
}

std::int32_t APODatei::HalbjahrMax() const {
  return Listenoperationen::Max(zHalbjahre);
}

bool APODatei::HalbjahrDoppelt(std::int32_t id) const {
  return Listenoperationen::MitID(zHalbjahre, id) != nullptr;
}

void APODatei::HalbjahrLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zHalbjahre, i);
}

void APODatei::HalbjahreInit() {
  zHalbjahre.clear();
}

// --- Grade systems ----------------------------------------------------------------------------

void APODatei::NotensystemAnfuegen(std::unique_ptr<Notensystem> notensystem) {
  if (notensystem) zNotensystem.push_back(std::move(notensystem));
}

Notensystem* APODatei::NotensystemZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zNotensystem, i);
}

const Notensystem* APODatei::NotensystemZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zNotensystem, i);
}

std::int32_t APODatei::NotensystemMax() const {
  return Listenoperationen::Max(zNotensystem);
}

bool APODatei::NotensystemDoppelt(std::int32_t id) const {
  return Listenoperationen::MitID(zNotensystem, id) != nullptr;
}

void APODatei::NotensystemLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zNotensystem, i);
}

// --- Display styles ---------------------------------------------------------------------------

void APODatei::MarkDarstellungAnfuegen(std::shared_ptr<MarkDarstellung> darstellung) {
  if (darstellung) NachIDEinfuegen(zDarstellung, std::move(darstellung));
}

std::shared_ptr<MarkDarstellung> APODatei::MarkDarstellungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zDarstellung, i);
}

std::int32_t APODatei::MarkDarstellungMax() const {
  return Listenoperationen::Max(zDarstellung);
}

bool APODatei::MarkDarstellungDoppelt(std::int32_t id) const {
  return Listenoperationen::MitID(zDarstellung, id) != nullptr;
}

void APODatei::MarkDarstellungLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zDarstellung, i);
}

// --- Rule-set versions ------------------------------------------------------------------------

std::int32_t APODatei::APOMax() const {
  return Listenoperationen::Max(zAPO);
}

APOGost* APODatei::APOZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zAPO, i);
}

const APOGost* APODatei::APOZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zAPO, i);
}

// --- Grades of grade system 0 -----------------------------------------------------------------

std::int32_t APODatei::NotenMax() const {
  return Listenoperationen::Max(zNoten);
}

std::shared_ptr<Note> APODatei::NoteZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zNoten, i);
}

// --- All-marks index --------------------------------------------------------------------------

// For each number the first version that has a mark with it supplies the mark, and within a
// version a subject mark wins over a course mark of the same number.
void APODatei::AlleMarkierungenEinlesen() {
  zAlleFachmarkierung.clear();
  zAlleKursmarkierung.clear();
  zAlleMarkierung.clear();
  std::unordered_set<std::int32_t> abgelegt;
  const auto ablegen = [&](const std::shared_ptr<Markierung>& m,
                           std::vector<std::shared_ptr<Markierung>>& art) {
    if (!abgelegt.insert(m->ID).second) return;
    art.push_back(m);
    zAlleMarkierung.push_back(m);
  };
  for (const auto& version : zAPO) {
    for (std::int32_t i = 0; i <= version->FachMarkMax(); ++i)
      ablegen(version->FachMarkierungZeigen(i), zAlleFachmarkierung);
    for (std::int32_t i = 0; i <= version->KursMarkMax(); ++i)
      ablegen(version->KursMarkierungZeigen(i), zAlleKursmarkierung);
  }
}

std::int32_t APODatei::AlleFachMarkierungMax() const {
  return Listenoperationen::Max(zAlleFachmarkierung);
}

std::shared_ptr<Markierung> APODatei::AlleFachmarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zAlleFachmarkierung, i);
}

std::int32_t APODatei::AlleKursMarkierungMax() const {
  return Listenoperationen::Max(zAlleKursmarkierung);
}

std::shared_ptr<Markierung> APODatei::AlleKursMarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zAlleKursmarkierung, i);
}

std::int32_t APODatei::AlleMarkierungMax() const {
  return Listenoperationen::Max(zAlleMarkierung);
}

std::shared_ptr<Markierung> APODatei::AlleMarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zAlleMarkierung, i);
}

}  // namespace ziru
