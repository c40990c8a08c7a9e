// MarkListe: the record of a mark list, its list operations and its copy.
#include "regulations/MarkListe.h"

#include <utility>

#include "regulations/Datenstrom.h"
#include "regulations/Listenoperationen.h"

namespace ziru {

MarkListe::MarkListe(const APOGost* apo, std::int32_t id, std::int32_t markNummer,
                     std::string bezeichnung)
    : ID(id), mark(markNummer), Bezeichnung(std::move(bezeichnung)), zAPO(apo) {}

void MarkListe::MarkElementEinfuegen(std::unique_ptr<MarkElement> element) {
  // Dropping a null rule here keeps every stored rule non-null, which Clone and Speichern rely on
  // when they dereference each one.
  if (element) zMarkElement.push_back(std::move(element));
}

MarkElement* MarkListe::MarkElementZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zMarkElement, i);
}

const MarkElement* MarkListe::MarkElementZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zMarkElement, i);
}

std::int32_t MarkListe::MarkElementMax() const {
  return Listenoperationen::Max(zMarkElement);
}

std::unique_ptr<MarkListe> MarkListe::Clone() const {
  // The copy keeps the same version pointer, so it still refers to this list's version; each rule
  // is rebuilt from its text, decoded anew, and starts with its done flag false.
  auto kopie = std::make_unique<MarkListe>(zAPO, ID, mark, Bezeichnung);
  for (const auto& element : zMarkElement)
    kopie->MarkElementEinfuegen(element->Clone());
  return kopie;
}

void MarkListe::MarkElementVerschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zMarkElement, von, nach);
}

void MarkListe::MarkElementLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zMarkElement, i);
}

// Record of a mark list:
//   ID            Int16 (low 16 bits written, sign-extended when read)
//   mark          Int16 (likewise)
//   Bezeichnung   Kurztext
//   zMarkElement  Satzliste of rule records
void MarkListe::Speichern(Datenstrom& strom) const {
  // Only the low 16 bits survive, so an ID of 40000 is read back as 40000 - 65536 = -25536; mark
  // is cut the same way.
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeInt16(static_cast<std::int16_t>(mark));
  strom.SchreibeKurztext(Bezeichnung);
  SatzlisteSchreiben(strom, zMarkElement, [&strom](const auto& e) { e->Speichern(strom); });
}

MarkListe::MarkListe(const APOGost* apo, Datenstrom& strom) : zAPO(apo) {
  ID = strom.LiesInt16();
  // mark must be read before the rules, because each rule is made with it as its mark number. zAPO
  // is already set by the initialiser, so each rule also receives the version.
  mark = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  SatzlisteLesen(strom,
                 [&] { MarkElementEinfuegen(std::make_unique<MarkElement>(zAPO, mark, strom)); });
}

}  // namespace ziru
