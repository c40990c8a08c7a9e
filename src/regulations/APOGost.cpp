// APOGost: the record of a rule-set version, the filing of its lists and the lookups over them.
#include "regulations/APOGost.h"

#include <utility>

#include "regulations/Berechnung.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fachgruppe.h"
#include "regulations/GeRBereich.h"
#include "regulations/Listenoperationen.h"
#include "regulations/MarkListe.h"
#include "regulations/Markierung.h"
#include "regulations/Notenbereich.h"
#include "regulations/Pruefliste.h"
#include "regulations/Texthilfen.h"

namespace ziru {

// Record of a rule-set version:
//   1 APOVersion   Int16 (low 16 bits written, sign-extended when read)
//   2 APOName      Kurztext
//   3 base groups  Satzliste of subject-group records  -> BasisFachgruppeAnfuegen
//   4 groups       Satzliste of subject-group records  -> FachgruppeAnfuegen
//   5 marks        Satzliste of mark records           -> MarkierungAnfuegen
//   6 check lists  Satzliste of check-list records     -> PrueflistenEintragen
//   7 mark lists   Satzliste of mark-list records      -> MarkListeEintragen
//   8 formulas     Satzliste of formula records        -> BerechnungAnfuegen
// Each element is filed before the next is read: the mark lists decode their rules as they are
// read and look up the groups of this version, which the record has put in place before them.
void APOGost::SpeichernLite(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(APOVersion));
  strom.SchreibeKurztext(APOName);
  // The six lists are written in the order the constructor reads them back, so moving or dropping
  // one call here without doing the same there would file each later record in the wrong list.
  SatzlisteSchreiben(strom, zBasisFachgruppen, [&strom](const auto& g) { g->Speichern(strom); });
  SatzlisteSchreiben(strom, zFachgruppen, [&strom](const auto& g) { g->Speichern(strom); });
  SatzlisteSchreiben(strom, zMarkierungen, [&strom](const auto& m) { m->Speichern(strom); });
  SatzlisteSchreiben(strom, zPruefliste, [&strom](const auto& p) { p->Speichern(strom); });
  SatzlisteSchreiben(strom, zMarkliste, [&strom](const auto& l) { l->Speichern(strom); });
  SatzlisteSchreiben(strom, zBerechnung, [&strom](const auto& b) { b->Speichern(strom); });
}

// The reserved sets start out empty and are never null, so a version whose base groups lack one of
// the reserved names still has an empty set in that slot, and BasisFachgruppeAnfuegen only ever
// replaces a slot.
APOGost::APOGost(Datenstrom& strom)
    : zAPOFaecher(std::make_shared<Menge>()),
      zAPOFremdsprachenFort(std::make_shared<Menge>()),
      zAPOFremdsprachenNeu(std::make_shared<Menge>()) {
  // APOAufgabenfeld dereferences these slots without a check, so each one must hold a set before
  // any base group is read.
  for (auto& feld : zAPOAufgabenfeld)
    feld = std::make_shared<Menge>();

  APOVersion = strom.LiesInt16();
  APOName = strom.LiesKurztext();
  SatzlisteLesen(strom, [&] { BasisFachgruppeAnfuegen(std::make_unique<Fachgruppe>(strom)); });
  SatzlisteLesen(strom, [&] { FachgruppeAnfuegen(std::make_unique<Fachgruppe>(strom)); });
  SatzlisteLesen(strom, [&] { MarkierungAnfuegen(std::make_shared<Markierung>(strom)); });
  SatzlisteLesen(strom, [&] { PrueflistenEintragen(std::make_unique<Pruefliste>(strom)); });
  // The mark list gets this version while it is still being built: at that point the groups, marks
  // and check lists are filed, but the formula list is still empty.
  SatzlisteLesen(strom, [&] { MarkListeEintragen(std::make_unique<MarkListe>(this, strom)); });
  SatzlisteLesen(strom, [&] { BerechnungAnfuegen(std::make_unique<Berechnung>(strom)); });
}

// Defaulted here, where the included headers make every listed element type complete, so
// destroying the owning lists compiles.
APOGost::~APOGost() = default;

// --- Subject groups ---------------------------------------------------------------------------

void APOGost::FachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe) {
  // A null group is dropped; a group whose number is already filed is still appended, and
  // FachgruppeDoppelt is the check for that.
  if (gruppe) zFachgruppen.push_back(std::move(gruppe));
}

// Looks a group up by its number, whereas BasisFachgruppeZeigen takes a position in its list.
Fachgruppe* APOGost::FachgruppeZeigen(std::int32_t nummer) {
  return Listenoperationen::MitID(zFachgruppen, nummer);
}

const Fachgruppe* APOGost::FachgruppeZeigen(std::int32_t nummer) const {
  return Listenoperationen::MitID(zFachgruppen, nummer);
}

std::int32_t APOGost::FachgruppeMax() const {
  return Listenoperationen::Max(zFachgruppen);
}

void APOGost::FachgruppeVerschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zFachgruppen, von, nach);
}

// True when a group with this number is already filed, for example before appending a new one.
bool APOGost::FachgruppeDoppelt(std::int32_t nummer) const {
  return FachgruppeZeigen(nummer) != nullptr;
}

void APOGost::FachgruppeLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zFachgruppen, i);
}

// Clears only the ordinary groups; base groups, the reserved sets, marks, check lists, mark lists
// and formulas stay as they are.
void APOGost::FachgruppenInit() {
  zFachgruppen.clear();
}

// --- Base groups ------------------------------------------------------------------------------

std::shared_ptr<Menge>* APOGost::ReservierterPlatz(std::string_view name) {
  // Compared in this order; the first equal name decides.
  struct Reserviert {
    std::string_view Name;
    std::shared_ptr<Menge>* Platz;
  };
  // Slots 0 to 3 of zAPOAufgabenfeld are Aufgabenfeld I, II, III and Sonstige, which are the
  // indices APOAufgabenfeld accepts.
  const std::array<Reserviert, 7> tabelle{{
      {"alle Fächer", &zAPOFaecher},
      {"Aufgabenfeld I", &zAPOAufgabenfeld[0]},
      {"Aufgabenfeld II", &zAPOAufgabenfeld[1]},
      {"Aufgabenfeld III", &zAPOAufgabenfeld[2]},
      {"Sonstige", &zAPOAufgabenfeld[3]},
      {"Fremdsprache fortgeführt", &zAPOFremdsprachenFort},
      {"Fremdsprache neu", &zAPOFremdsprachenNeu},
  }};
  for (const auto& eintrag : tabelle) {
    if (Texthilfen::GleicheTexte(eintrag.Name, name)) return eintrag.Platz;
  }
  // A name outside the table gets no slot; such a base group is kept only in zBasisFachgruppen.
  return nullptr;
}

void APOGost::BasisFachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe) {
  if (!gruppe) return;
  // A later base group with the same reserved name sets the slot again, so the last one read wins;
  // the group itself is listed in either case.
  if (auto* platz = ReservierterPlatz(gruppe->Bezeichnung)) *platz = gruppe->FaecherGeteilt();
  zBasisFachgruppen.push_back(std::move(gruppe));
}

std::int32_t APOGost::BasisFachgruppeMax() const {
  return Listenoperationen::Max(zBasisFachgruppen);
}

Fachgruppe* APOGost::BasisFachgruppeZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zBasisFachgruppen, i);
}

const Fachgruppe* APOGost::BasisFachgruppeZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zBasisFachgruppen, i);
}

// --- Marks ------------------------------------------------------------------------------------

void APOGost::MarkierungAnfuegen(std::shared_ptr<Markierung> markierung) {
  if (!markierung) return;
  (markierung->FachMarkierung ? zFachmarkierung : zKursmarkierung).push_back(markierung);
  // Each mark is held twice, in the kind list chosen by FachMarkierung and in the full list in
  // read order, and both entries point to the same object.
  zMarkierungen.push_back(std::move(markierung));
}

std::int32_t APOGost::MarkierungMax() const {
  return Listenoperationen::Max(zMarkierungen);
}

// Takes a position in the full list, while MarkierungSuchen takes a mark number.
std::shared_ptr<Markierung> APOGost::MarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zMarkierungen, i);
}

std::shared_ptr<Markierung> APOGost::MarkierungSuchen(std::int32_t nummer) const {
  return Listenoperationen::GeteiltMitID(zMarkierungen, nummer);
}

bool APOGost::MarkierungDoppelt(std::int32_t nummer) const {
  return MarkierungSuchen(nummer) != nullptr;
}

void APOGost::MarkierungLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zMarkierungen, i);
}

// Positions here count only subject marks: if a subject, a course and a subject mark are read in
// that order, FachMarkierungZeigen(1) is the third mark read.
std::int32_t APOGost::FachMarkMax() const {
  return Listenoperationen::Max(zFachmarkierung);
}

std::shared_ptr<Markierung> APOGost::FachMarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zFachmarkierung, i);
}

// Counts only the course marks, so its positions differ from those of MarkierungZeigen as soon as
// both kinds are present.
std::int32_t APOGost::KursMarkMax() const {
  return Listenoperationen::Max(zKursmarkierung);
}

std::shared_ptr<Markierung> APOGost::KursMarkierungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zKursmarkierung, i);
}

// --- Check lists ------------------------------------------------------------------------------

void APOGost::PrueflistenEintragen(std::unique_ptr<Pruefliste> liste) {
  if (!liste) return;
  // Only lists with Anzeigen set enter zAllePruefungen, under their Id; every list, shown or not,
  // is still filed.
  if (liste->Anzeigen) zAllePruefungen.Einfuegen(liste->Id);
  zPruefliste.push_back(std::move(liste));
}

std::int32_t APOGost::PruefListenMax() const {
  return Listenoperationen::Max(zPruefliste);
}

Pruefliste* APOGost::PrueflistenZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zPruefliste, i);
}

const Pruefliste* APOGost::PrueflistenZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zPruefliste, i);
}

// The first list whose Id matches wins, and nullptr comes back when none does.
Pruefliste* APOGost::PrueflistenZeigenByID(std::int32_t nummer) {
  return Listenoperationen::Erstes(zPruefliste,
                                   [nummer](const Pruefliste& p) { return p.Id == nummer; });
}

const Pruefliste* APOGost::PrueflistenZeigenByID(std::int32_t nummer) const {
  return Listenoperationen::Erstes(zPruefliste,
                                   [nummer](const Pruefliste& p) { return p.Id == nummer; });
}

std::int32_t APOGost::PruefIDZeigenByBezeichnung(std::string_view name) const {
  const Pruefliste* liste = Listenoperationen::Erstes(zPruefliste, [name](const Pruefliste& p) {
    return Texthilfen::GleicheTexte(p.Bezeichnung, name);
  });
  // Gives 0 when no list has that name.
  return liste ? liste->Id : 0;
}

void APOGost::Prueflisteverschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zPruefliste, von, nach);
}

void APOGost::PrueflisteLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zPruefliste, i);
}

// --- Mark lists -------------------------------------------------------------------------------

void APOGost::MarkListeEintragen(std::unique_ptr<MarkListe> liste) {
  // A null mark list is dropped; any other one is appended in read order.
  if (liste) zMarkliste.push_back(std::move(liste));
}

std::int32_t APOGost::MarkListenMax() const {
  return Listenoperationen::Max(zMarkliste);
}

MarkListe* APOGost::MarklisteZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zMarkliste, i);
}

const MarkListe* APOGost::MarklisteZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zMarkliste, i);
}

void APOGost::MarklisteLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zMarkliste, i);
}

// --- Formulas ---------------------------------------------------------------------------------

void APOGost::BerechnungAnfuegen(std::unique_ptr<Berechnung> berechnung) {
  // A null formula is dropped; any other one is appended in read order.
  if (berechnung) zBerechnung.push_back(std::move(berechnung));
}

std::int32_t APOGost::BerechnungMax() const {
  return Listenoperationen::Max(zBerechnung);
}

const Berechnung* APOGost::BerechnungZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zBerechnung, i);
}

// Looks a formula up by its number, while BerechnungZeigen takes a position.
const Berechnung* APOGost::BerechnungZeigenbyID(std::int32_t nummer) const {
  return Listenoperationen::MitID(zBerechnung, nummer);
}

// --- Subject sets -----------------------------------------------------------------------------

const Menge& APOGost::APOAufgabenfeld(std::int32_t i) const {
  // A static empty set lets an out-of-range index still return a reference that stays valid after
  // the call.
  static const Menge kLeer;
  if (i < 0 || i >= kAufgabenfelder) return kLeer;
  // The index is in 0 to kAufgabenfelder minus 1 here, and the slot is never null because the
  // constructor filled every one.
  return *zAPOAufgabenfeld[static_cast<std::size_t>(i)];
}

}  // namespace ziru
