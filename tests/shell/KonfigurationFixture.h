// KonfigurationFixture: configuration files of both forms described in code and spelt out as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Relative, so that the fuzz targets, built without the tests folder on the include path, find it.
#include "../regulations/RegelwerkFixture.h"
#include "regulations/Texthilfen.h"

// Tests describe a file as plain data and turn it into its bytes field by field from the record
// tables, not through the program's writers, so that loading them checks the readers and writing
// the loaded objects again checks the writers. Header only, so that the fuzz targets can seed
// their corpus from the same files.
namespace ziru::konfigtest {

using regelwerk::Bytefolge;
using regelwerk::Elemente;

struct SpracheSatz {
  std::string Fach{};
  int Von = 0;
  int Bis = 0;
  std::string Note{};
  int SIBis = 0;
  std::string SINote{};
  bool manuell = false;
  std::string GeR{};
  std::string Sonstiges{};
};

struct KursSatz {
  bool vorhanden = true;
  std::string Note{};
  Elemente Markierung{"0"};
  int Fehl = 0;
  int UnentFehl = 0;
};

struct FachDatenSatz {
  std::string Fachkuerzel{};
  Elemente Fachmarkierung{};
  std::vector<KursSatz> Kurse{};
};

struct SchuelerSatz {
  bool Neu = false;
  std::int32_t ID = 0;
  int APOVersion = 1;
  std::string Name{};
  std::string Vorname{};
  std::vector<SpracheSatz> Sprachen{};
  // Spelt out only in the single-pupil form.
  std::vector<FachDatenSatz> Laufbahn{};
};

struct KlassenlisteSatz {
  int Version = 7;
  bool Schulmodus = false;
  std::string MailAdresse{};
  bool Unbenutzt = false;
  int APOVersionVorgabe = 1;
  regelwerk::BlockSatz Block{};
  std::vector<SchuelerSatz> Schueler{};
  // The stored count; by default the number of pupils above.
  std::optional<int> Anzahl{};
};

struct EinzelschuelerSatz {
  int Version = 7;
  std::string MailAdresse{};
  regelwerk::BlockSatz Block{};
  bool SprachenVorgabe = false;
  SchuelerSatz Schueler{};
};

// --- Spelling out the fields ----------------------------------------------------------------

inline void Int32(Bytefolge& b, std::int32_t wert) {
  const auto bits = static_cast<std::uint32_t>(wert);
  b.Int16(static_cast<int>(bits & 0xFFFF));
  b.Int16(static_cast<int>(bits >> 16));
}

inline void Schreibe(Bytefolge& b, const SpracheSatz& s) {
  b.Kurztext(s.Fach);
  b.Int16(s.Von);
  b.Int16(s.Bis);
  b.Kurztext(s.Note);
  b.Int16(s.SIBis);
  b.Kurztext(s.SINote);
  b.Boolean(s.manuell);
  b.Kurztext(s.GeR);
  b.Kurztext(s.Sonstiges);
}

inline void Schreibe(Bytefolge& b, const FachDatenSatz& f) {
  b.Kurztext(f.Fachkuerzel);
  b.Mengensatz(f.Fachmarkierung);
  b.Int16(static_cast<int>(f.Kurse.size()));
  for (const auto& k : f.Kurse) {
    b.Boolean(k.vorhanden);
    b.Kurztext(k.Note);
    b.Mengensatz(k.Markierung);
    b.Int16(k.Fehl);
    b.Int16(k.UnentFehl);
  }
}

// The base form ends after the languages; the full form goes on with the career.
inline void Schreibe(Bytefolge& b, const SchuelerSatz& s, bool mitLaufbahn) {
  b.Boolean(s.Neu);
  Int32(b, s.ID);
  b.Int16(s.APOVersion);
  b.Kurztext(Texthilfen::TextVerschleiern(s.Name));
  b.Kurztext(Texthilfen::TextVerschleiern(s.Vorname));
  b.Int16(static_cast<int>(s.Sprachen.size()));
  for (const auto& sprache : s.Sprachen)
    Schreibe(b, sprache);
  if (mitLaufbahn) b.Satzliste(s.Laufbahn, [&b](const FachDatenSatz& f) { Schreibe(b, f); });
}

inline std::string Bytes(const KlassenlisteSatz& k) {
  Bytefolge b;
  b.Int16(k.Version);
  b.Boolean(true);
  b.Boolean(k.Schulmodus);
  b.Kurztext(Texthilfen::TextVerschleiern(k.MailAdresse));
  b.Boolean(k.Unbenutzt);
  b.Int16(k.APOVersionVorgabe);
  std::string daten = b.Daten() + regelwerk::Bytes(k.Block);
  Bytefolge schueler;
  schueler.Int16(k.Anzahl.value_or(static_cast<int>(k.Schueler.size())));
  for (const auto& s : k.Schueler)
    Schreibe(schueler, s, false);
  return daten + schueler.Daten();
}

inline std::string Bytes(const EinzelschuelerSatz& e) {
  Bytefolge kopf;
  kopf.Int16(e.Version);
  kopf.Boolean(false);
  kopf.Kurztext(Texthilfen::TextVerschleiern(e.MailAdresse));
  Bytefolge rest;
  rest.Boolean(e.SprachenVorgabe);
  Schreibe(rest, e.Schueler, true);
  return kopf.Daten() + regelwerk::Bytes(e.Block) + rest.Daten();
}

// --- Samples on the small regulations block (versions 1 and 2, half-years 0 to 6) -----------

// Three pupils of version 1 in the order Adler, Bär, Çelik; Bär has no language.
inline KlassenlisteSatz DreiSchueler() {
  KlassenlisteSatz k;
  k.Schulmodus = true;
  k.MailAdresse = "oberstufe@schule.example";
  k.Unbenutzt = true;
  k.APOVersionVorgabe = 2;
  k.Block = regelwerk::KleinerBlock();
  k.Schueler = {
      {.ID = 11,
       .Name = "Adler",
       .Vorname = "Anna",
       .Sprachen = {{.Fach = "E", .Von = 5, .Bis = 10, .Note = "04", .SIBis = 10, .SINote = "04"}}},
      {.ID = 12, .Name = "Bär", .Vorname = "Ben"},
      {.Neu = true,
       .ID = -13,
       .Name = "Çelik",
       .Vorname = "Cem",
       .Sprachen = {{.Fach = "E", .Von = 5, .Bis = 10, .SIBis = 10},
                    {.Fach = "L", .Von = 7, .Bis = 11, .SIBis = 10, .manuell = true}}}};
  return k;
}

// Courses for half-years 1 to 6 of the small block: the given ones first, then taken ones.
inline std::vector<KursSatz> SechsKurse(std::vector<KursSatz> erste = {}) {
  erste.resize(6);
  return erste;
}

// One pupil of version 1 with two languages and a career of D (Abitur mark 3) and M (mark 1),
// in catalogue order, with grades, marks, missed hours and a course not taken.
inline EinzelschuelerSatz EinSchueler() {
  EinzelschuelerSatz e;
  e.MailAdresse = "beratung@schule.example";
  e.Block = regelwerk::KleinerBlock();
  e.SprachenVorgabe = false;
  e.Schueler = {
      .ID = 70000,
      .APOVersion = 1,
      .Name = "Größe-Übel",
      .Vorname = "Änne",
      .Sprachen = {{.Fach = "E",
                    .Von = 5,
                    .Bis = 12,
                    .Note = "15",
                    .SIBis = 10,
                    .SINote = "04",
                    .manuell = true,
                    .GeR = "B2"},
                   {.Fach = "S", .Von = 11, .Bis = 16, .Sonstiges = "--"}},
      .Laufbahn = {
          {.Fachkuerzel = "D",
           .Fachmarkierung = {"3"},
           .Kurse = SechsKurse({{.Note = "15", .Markierung = {"0", "5"}, .Fehl = 4},
                                {.vorhanden = false, .Markierung = {}}})},
          {.Fachkuerzel = "M",
           .Fachmarkierung = {"1"},
           .Kurse = SechsKurse({{.Note = "A", .Markierung = {"1", "7"}, .UnentFehl = 2}})}}};
  return e;
}

}  // namespace ziru::konfigtest
