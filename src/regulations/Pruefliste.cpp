// Pruefliste: the record of a check list, its list operations and its copy.
#include "regulations/Pruefliste.h"

#include <utility>

#include "regulations/Datenstrom.h"
#include "regulations/Listenoperationen.h"

namespace ziru {

Pruefliste::Pruefliste(std::string bezeichnung, std::int32_t id)
    : Bezeichnung(std::move(bezeichnung)), Id(id) {}

void Pruefliste::PruefungEintragen(std::shared_ptr<Pruefung> pruefung) {
  if (pruefung) zPruefung.push_back(std::move(pruefung));
}

std::shared_ptr<Pruefung> Pruefliste::PruefungZeigen(std::int32_t i) const {
  if (!Listenoperationen::GueltigerIndex(zPruefung, i)) return nullptr;
  return zPruefung[static_cast<std::size_t>(i)];
}

std::int32_t Pruefliste::PruefungMax() const {
  return Listenoperationen::Max(zPruefung);
}

std::unique_ptr<Pruefliste> Pruefliste::Clone() const {
  auto kopie = std::make_unique<Pruefliste>(Bezeichnung, Id);
  kopie->Anzeigen = Anzeigen;
  for (const auto& pruefung : zPruefung)
    kopie->PruefungEintragen(pruefung->Clone());
  return kopie;
}

void Pruefliste::PruefungVerschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zPruefung, von, nach);
}

void Pruefliste::PruefungLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zPruefung, i);
}

// Record of a check list:
//   Id           Int16 (low 16 bits written, sign-extended when read)
//   Bezeichnung  Kurztext
//   Anzeigen     Boolean
//   zPruefung    Satzliste of statement records
void Pruefliste::Speichern(Datenstrom& strom) const {
  strom.SchreibeInt16(static_cast<std::int16_t>(Id));
  strom.SchreibeKurztext(Bezeichnung);
  strom.SchreibeBoolean(Anzeigen);
  SatzlisteSchreiben(strom, zPruefung, [&strom](const auto& p) { p->Speichern(strom); });
}

Pruefliste::Pruefliste(Datenstrom& strom) {
  Id = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  Anzeigen = strom.LiesBoolean();
  SatzlisteLesen(strom, [&] { PruefungEintragen(std::make_shared<Pruefung>(strom)); });
}

}  // namespace ziru
