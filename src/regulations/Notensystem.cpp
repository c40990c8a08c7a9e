// Notensystem: the grade list operations and the grade-system record.
#include "regulations/Notensystem.h"

#include <utility>

#include "regulations/Datenstrom.h"
#include "regulations/Listenoperationen.h"
#include "regulations/Texthilfen.h"

namespace ziru {

Notensystem::Notensystem(std::int32_t id, std::string bezeichnung)
    : ID(id), Bezeichnung(std::move(bezeichnung)) {}

void Notensystem::NoteAnfuegen(std::shared_ptr<Note> n) {
  // A null pointer is dropped without notice, so every stored grade is non-null; NoteDoppelt
  // relies on that when it dereferences each one.
  if (n) zNote.push_back(std::move(n));
}

std::int32_t Notensystem::NotenMax() const {
  return Listenoperationen::Max(zNote);
}

std::shared_ptr<Note> Notensystem::NoteZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zNote, i);
}

void Notensystem::NoteLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zNote, i);
}

void Notensystem::NoteVerschieben(std::int32_t von, std::int32_t nach) {
  Listenoperationen::Verschieben(zNote, von, nach);
}

bool Notensystem::NoteDoppelt(std::string_view s) const {
  for (const auto& note : zNote) {
    // The first matching Kuerzel ends the search.
    if (Texthilfen::GleicheTexte(note->Kuerzel, s)) return true;
  }
  return false;
}

// Grade-system record:
//   ID           Int16 (the low 16 bits)
//   Bezeichnung  Kurztext
//   grades       Satzliste of grade records, index 0 up
void Notensystem::Speichern(Datenstrom& strom) const {
  // Only the low 16 bits are written, so an ID outside the int16 range is stored as another value:
  // 40000 becomes -25536.
  strom.SchreibeInt16(static_cast<std::int16_t>(ID));
  strom.SchreibeKurztext(Bezeichnung);
  SatzlisteSchreiben(strom, zNote, [&strom](const auto& note) { note->Speichern(strom); });
}

Notensystem::Notensystem(Datenstrom& strom) {
  // The fields are read in exactly the order Speichern writes them; changing one side breaks every
  // stored record.
  ID = strom.LiesInt16();
  Bezeichnung = strom.LiesKurztext();
  // Each grade is appended in turn, so the list keeps the record's order, index 0 first.
  SatzlisteLesen(strom, [&] { NoteAnfuegen(std::make_shared<Note>(strom)); });
}

}  // namespace ziru
