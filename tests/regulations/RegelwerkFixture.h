// RegelwerkFixture: regulations blocks described in code and spelt out as record bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/APODatei.h"
#include "regulations/Datenstrom.h"

// Tests describe a block as plain data (the Satz structures below, with a small sample in
// KleinerBlock), change what their case needs, and turn it into the bytes of the block record.
// The bytes are spelt out here field by field from the record tables, not by the classes'
// writers, so that a block read from them and written again checks the writers as well. Header
// only, so that the fuzz targets can seed their corpus from the same blocks.
namespace ziru::regelwerk {

// Set elements in their order; a Menge record of them is ",", then each element and ",".
using Elemente = std::vector<std::string>;

struct FachSatz {
  std::string Bezeichnung{};
  std::string Kuerzel{};
  int LK = 0;
  int GK = 0;
};

struct HalbjahrSatz {
  int ID = 0;
  std::string Bezeichnung{};
  std::string Kuerzel{};
  Elemente erlaubteFaecher{};
};

struct NoteSatz {
  std::string Kuerzel{};
  std::string Bezeichnung{};
  int Wert = 0;
};

struct NotensystemSatz {
  int ID = 0;
  std::string Bezeichnung{};
  std::vector<NoteSatz> Noten{};
};

struct DarstellungSatz {
  int ID = 0;
  std::string Bezeichnung{};
  bool FachMarkierung = false;
  bool FachDarstellen = false;
  bool FachZeichenAnzeigen = false;
  std::string FachZeichen{};
  bool KurseDarstellen = false;
  bool KursZeichenAnzeigen = false;
  std::string KursZeichen{};
  bool fett = false;
  bool geklammert = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool FarbeAnzeigen = false;
  int Rot = 255;
  int Gruen = 255;
  int Blau = 255;
};

struct FachgruppeSatz {
  int ID = 0;
  std::string Bezeichnung{};
  Elemente Faecher{};
};

struct MarkierungSatz {
  int ID = 0;
  std::string Bezeichnung{};
  bool FachMarkierung = false;
  bool manuell = false;
  bool Sichtbar = true;
  Elemente Faecher{};
  Elemente Halbjahre{};
  Elemente Folge{};
  Elemente Blockade{};
  Elemente loesch{};
  Elemente Ueber{};
};

struct PruefungSatz {
  int ID = 0;
  std::string Pruefbedingung{};
  std::string Fehlermeldung{};
};

struct PrueflisteSatz {
  int Id = 0;
  std::string Bezeichnung{};
  bool Anzeigen = false;
  std::vector<PruefungSatz> Pruefungen{};
};

struct MarkListeSatz {
  int ID = 0;
  int mark = 0;
  std::string Bezeichnung{};
  std::vector<std::string> Regeln{};
};

struct BerechnungSatz {
  int ID = 0;
  std::string Bezeichnung{};
  std::string Formel{};
};

struct VersionSatz {
  int APOVersion = 0;
  std::string APOName{};
  std::vector<FachgruppeSatz> Basisgruppen{};
  std::vector<FachgruppeSatz> Fachgruppen{};
  std::vector<MarkierungSatz> Markierungen{};
  std::vector<PrueflisteSatz> Pruefliste{};
  std::vector<MarkListeSatz> Marklisten{};
  std::vector<BerechnungSatz> Berechnungen{};
};

struct BlockSatz {
  int APODateiVersion = 0;
  int APODateiRelease = 0;
  int APOKennung = 0;
  std::string APOLand{};
  std::vector<FachSatz> Faecher{};
  std::vector<HalbjahrSatz> Halbjahre{};
  std::vector<NotensystemSatz> Notensysteme{};
  std::vector<DarstellungSatz> Darstellungen{};
  std::vector<VersionSatz> Versionen{};
};

// --- Spelling out the fields ----------------------------------------------------------------

// Little-endian integers, one-byte Booleans, length-prefixed texts: the field kinds of a record.
class Bytefolge {
 public:
  void Int8(int wert) { zDaten.push_back(static_cast<char>(wert & 0xFF)); }
  void Int16(int wert) {
    Int8(wert);
    Int8(wert >> 8);
  }
  void Boolean(bool wert) { Int8(wert ? 1 : 0); }
  void Kurztext(std::string_view text) {
    Int8(static_cast<int>(text.size()));
    zDaten.append(text);
  }
  void Langtext(std::string_view text) {
    Int16(static_cast<int>(text.size()));
    zDaten.append(text);
  }
  void Mengensatz(const Elemente& elemente) {
    std::string text = ",";
    for (const auto& e : elemente)
      text += e + ",";
    Langtext(text);
  }
  // The upper bound of a Satzliste, then each element written by `schreibe`.
  template <typename T, typename Schreiber>
  void Satzliste(const std::vector<T>& liste, Schreiber schreibe) {
    Int16(static_cast<int>(liste.size()) - 1);
    for (const auto& element : liste)
      schreibe(element);
  }

  const std::string& Daten() const { return zDaten; }

 private:
  std::string zDaten;
};

inline void Schreibe(Bytefolge& b, const FachgruppeSatz& g) {
  b.Int16(g.ID);
  b.Kurztext(g.Bezeichnung);
  b.Mengensatz(g.Faecher);
}

inline void Schreibe(Bytefolge& b, const MarkierungSatz& m) {
  b.Int16(m.ID);
  b.Kurztext(m.Bezeichnung);
  b.Boolean(m.FachMarkierung);
  b.Boolean(m.manuell);
  b.Boolean(m.Sichtbar);
  b.Mengensatz(m.Faecher);
  b.Mengensatz(m.Halbjahre);
  b.Mengensatz(m.Folge);
  b.Mengensatz(m.Blockade);
  b.Mengensatz(m.loesch);
  b.Mengensatz(m.Ueber);
}

inline void Schreibe(Bytefolge& b, const PrueflisteSatz& p) {
  b.Int16(p.Id);
  b.Kurztext(p.Bezeichnung);
  b.Boolean(p.Anzeigen);
  b.Satzliste(p.Pruefungen, [&b](const PruefungSatz& s) {
    b.Int16(s.ID);
    b.Langtext(s.Pruefbedingung);
    b.Langtext(s.Fehlermeldung);
  });
}

inline void Schreibe(Bytefolge& b, const MarkListeSatz& l) {
  b.Int16(l.ID);
  b.Int16(l.mark);
  b.Kurztext(l.Bezeichnung);
  b.Satzliste(l.Regeln, [&b](const std::string& regel) { b.Langtext(regel); });
}

inline void Schreibe(Bytefolge& b, const BerechnungSatz& f) {
  b.Int16(f.ID);
  b.Kurztext(f.Bezeichnung);
  b.Langtext(f.Formel);
}

inline void Schreibe(Bytefolge& b, const VersionSatz& v) {
  b.Int16(v.APOVersion);
  b.Kurztext(v.APOName);
  const auto element = [&b](const auto& e) { Schreibe(b, e); };
  b.Satzliste(v.Basisgruppen, element);
  b.Satzliste(v.Fachgruppen, element);
  b.Satzliste(v.Markierungen, element);
  b.Satzliste(v.Pruefliste, element);
  b.Satzliste(v.Marklisten, element);
  b.Satzliste(v.Berechnungen, element);
}

inline void Schreibe(Bytefolge& b, const FachSatz& f) {
  b.Kurztext(f.Bezeichnung);
  b.Kurztext(f.Kuerzel);
  b.Int8(f.LK);
  b.Int8(f.GK);
}

inline void Schreibe(Bytefolge& b, const HalbjahrSatz& h) {
  b.Int16(h.ID);
  b.Kurztext(h.Bezeichnung);
  b.Kurztext(h.Kuerzel);
  b.Mengensatz(h.erlaubteFaecher);
}

inline void Schreibe(Bytefolge& b, const NotensystemSatz& n) {
  b.Int16(n.ID);
  b.Kurztext(n.Bezeichnung);
  b.Satzliste(n.Noten, [&b](const NoteSatz& note) {
    b.Kurztext(note.Kuerzel);
    b.Kurztext(note.Bezeichnung);
    b.Int16(note.Wert);
  });
}

inline void Schreibe(Bytefolge& b, const DarstellungSatz& d) {
  b.Int16(d.ID);
  b.Kurztext(d.Bezeichnung);
  b.Boolean(d.FachMarkierung);
  b.Boolean(d.FachDarstellen);
  b.Boolean(d.FachZeichenAnzeigen);
  b.Kurztext(d.FachZeichen);
  b.Boolean(d.KurseDarstellen);
  b.Boolean(d.KursZeichenAnzeigen);
  b.Kurztext(d.KursZeichen);
  b.Boolean(d.fett);
  b.Boolean(d.geklammert);
  b.Boolean(d.kursiv);
  b.Boolean(d.unterstrichen);
  b.Boolean(d.FarbeAnzeigen);
  b.Int16(d.Rot);
  b.Int16(d.Gruen);
  b.Int16(d.Blau);
}

inline void Schreibe(Bytefolge& b, const BlockSatz& block) {
  b.Int16(block.APODateiVersion);
  b.Int16(block.APODateiRelease);
  b.Int16(block.APOKennung);
  b.Kurztext(block.APOLand);
  const auto element = [&b](const auto& e) { Schreibe(b, e); };
  b.Satzliste(block.Faecher, element);
  b.Satzliste(block.Halbjahre, element);
  b.Satzliste(block.Notensysteme, element);
  b.Satzliste(block.Darstellungen, element);
  b.Satzliste(block.Versionen, element);
}

// The record bytes of a block or of a single rule-set version.
template <typename Satz>
std::string Bytes(const Satz& satz) {
  Bytefolge b;
  Schreibe(b, satz);
  return b.Daten();
}

// The block read back; nullptr when its bytes do not read as a whole block.
inline std::unique_ptr<APODatei> Lesen(const BlockSatz& block) {
  Datenstrom strom(Bytes(block));
  return APODatei::Lesen(strom);
}

// --- Large blocks ---------------------------------------------------------------------------

// A language code: "S" and the number in base 36, short enough that 5,000 of them fit the record
// of one set.
inline std::string Sprachkuerzel(int n) {
  std::string ziffern;
  do {
    ziffern.insert(ziffern.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36]);
    n /= 36;
  } while (n > 0);
  return "S" + ziffern;
}

// A version whose continued foreign languages are the codes of the numbers von to von + anzahl - 1.
inline VersionSatz VersionMitVielenSprachen(int nummer, int von, int anzahl) {
  VersionSatz v;
  v.APOVersion = nummer;
  Elemente sprachen;
  for (int n = von; n < von + anzahl; ++n)
    sprachen.push_back(Sprachkuerzel(n));
  v.Basisgruppen = {
      {.ID = 1, .Bezeichnung = "Fremdsprache fortgeführt", .Faecher = std::move(sprachen)}};
  return v;
}

// --- A small sample -------------------------------------------------------------------------

inline const Elemente kOberstufe = {"D", "E", "F", "L", "S", "GE", "M", "PH", "SP"};

// Stand-ins for the formulas of the hour and course figures, numbers `von` to 13, which every
// version that a configuration's pupils use must hold.
inline std::vector<BerechnungSatz> Kennzahlformeln(int von) {
  std::vector<BerechnungSatz> formeln;
  for (int nummer = von; nummer <= 13; ++nummer)
    formeln.push_back({.ID = nummer,
                       .Bezeichnung = "Kennzahl " + std::to_string(nummer),
                       .Formel = "anzahl{1-2,?,?,?}"});
  return formeln;
}

// A rule-set version with every kind of list filled: the seven reserved base groups, two subject
// groups, subject and course marks, a shown check list calling a hidden one, a mark list whose
// rule names group 1, and the formulas 1 to 13 of the hour and course figures, the first two with
// texts of their own. The check and formula texts only stand in for rules; tests of the rule
// language give their own.
inline VersionSatz KleineVersion() {
  VersionSatz v;
  v.APOVersion = 1;
  v.APOName = "Ordnung 1";
  v.Basisgruppen = {
      {.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = kOberstufe},
      {.ID = 2, .Bezeichnung = "Aufgabenfeld I", .Faecher = {"D", "E", "F", "L", "S"}},
      {.ID = 3, .Bezeichnung = "Aufgabenfeld II", .Faecher = {"GE"}},
      {.ID = 4, .Bezeichnung = "Aufgabenfeld III", .Faecher = {"M", "PH"}},
      {.ID = 5, .Bezeichnung = "Sonstige", .Faecher = {"SP"}},
      {.ID = 6, .Bezeichnung = "Fremdsprache fortgeführt", .Faecher = {"E", "F", "L"}},
      {.ID = 7, .Bezeichnung = "Fremdsprache neu", .Faecher = {"S"}},
  };
  v.Fachgruppen = {
      {.ID = 1, .Bezeichnung = "Fremdsprachen", .Faecher = {"E", "F", "L", "S"}},
      {.ID = 2, .Bezeichnung = "Naturwissenschaften", .Faecher = {"M", "PH"}},
  };
  v.Markierungen = {
      {.ID = 0,
       .Bezeichnung = "Grundkurs",
       .Faecher = kOberstufe,
       .Halbjahre = {"1", "2", "3", "4", "5", "6"}},
      {.ID = 1,
       .Bezeichnung = "Leistungskurs",
       .FachMarkierung = true,
       .manuell = true,
       .Faecher = {"D", "E", "M", "PH"},
       .Folge = {"5"},
       .Ueber = {"0"}},
      {.ID = 5,
       .Bezeichnung = "Klausurkurs",
       .manuell = true,
       .Faecher = kOberstufe,
       .Halbjahre = {"1", "2", "3", "4"},
       .Blockade = {"9"},
       .loesch = {"7"}},
      {.ID = 7, .Bezeichnung = "Anrechnung", .Sichtbar = false, .Halbjahre = {"3", "4", "5", "6"}},
  };
  v.Pruefliste = {
      {.Id = 55,
       .Bezeichnung = "Laufbahn",
       .Anzeigen = true,
       .Pruefungen = {{5501, "anzahl{1-2,?,?,?}>9",
                       "E Es müssen mindestens zehn Fächer belegt werden."},
                      {5502, "PRUEFE!(60)", ""}}},
      {.Id = 60,
       .Bezeichnung = "Sprachen",
       .Pruefungen = {{6001, "{1-6,1,?,?}>0", "W Eine Fremdsprache fehlt."}}},
  };
  v.Marklisten = {
      {.ID = 1, .mark = 7, .Bezeichnung = "Anrechnung Q1", .Regeln = {"(0,2>{3-4,1,[0],?})"}}};
  v.Berechnungen = {
      {.ID = 1, .Bezeichnung = "Kurse Q-Phase", .Formel = "anzahl{3-6,?,[7],?}"},
      {.ID = 2, .Bezeichnung = "Punktsumme", .Formel = "punkte{3-6,?,[7],?}"},
  };
  for (BerechnungSatz& formel : Kennzahlformeln(3))
    v.Berechnungen.push_back(std::move(formel));
  return v;
}

// A block with the upper-school subjects, the half-years 0 to 6 stored in ascending order, two
// grade systems, three display styles and two versions, both with the formulas of the hour and
// course figures. Written back it gives the same bytes.
inline BlockSatz KleinerBlock() {
  BlockSatz b;
  b.APODateiVersion = 3;
  b.APODateiRelease = 12;
  b.APOKennung = 4711;
  b.APOLand = "Musterland";
  b.Faecher = {
      {"Deutsch", "D", 5, 3},    {"Englisch", "E", 5, 3}, {"Französisch", "F", 5, 3},
      {"Latein", "L", 5, 3},     {"Spanisch", "S", 0, 4}, {"Geschichte", "GE", 5, 3},
      {"Mathematik", "M", 5, 3}, {"Physik", "PH", 5, 3},  {"Sport", "SP", 0, 3},
  };
  b.Halbjahre = {
      {0, "Sekundarstufe I", "SI", {"E", "F", "L"}},
      {1, "Einführungsphase 1", "Eph.1", kOberstufe},
      {2, "Einführungsphase 2", "Eph.2", kOberstufe},
      {3, "Qualifikationsphase 1.1", "Q1.1", kOberstufe},
      {4, "Qualifikationsphase 1.2", "Q1.2", kOberstufe},
      {5, "Qualifikationsphase 2.1", "Q2.1", kOberstufe},
      {6, "Qualifikationsphase 2.2", "Q2.2", {"D", "E", "M", "PH", "SP"}},
  };
  b.Notensysteme = {
      {0,
       "Punkte",
       {{"15", "sehr gut plus", 15},
        {"04", "ausreichend minus", 4},
        {"00", "ungenügend", 0},
        {"A", "attestiert", -1}}},
      {1, "Noten", {{"1", "sehr gut", 1}, {"6", "ungenügend", 6}}},
  };
  b.Darstellungen = {
      {.ID = 0,
       .Bezeichnung = "Grundkurs",
       .KurseDarstellen = true,
       .KursZeichenAnzeigen = true,
       .KursZeichen = "G"},
      {.ID = 1,
       .Bezeichnung = "Leistungskurs",
       .FachMarkierung = true,
       .FachDarstellen = true,
       .FachZeichenAnzeigen = true,
       .FachZeichen = "L",
       .fett = true,
       .FarbeAnzeigen = true,
       .Rot = 190,
       .Gruen = 0,
       .Blau = 0},
      {.ID = 5,
       .Bezeichnung = "Klausurkurs",
       .KurseDarstellen = true,
       .KursZeichenAnzeigen = true,
       .KursZeichen = "K",
       .unterstrichen = true},
  };
  VersionSatz zweite;
  zweite.APOVersion = 2;
  zweite.APOName = "Ordnung 2";
  zweite.Basisgruppen = {
      {.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = {"D", "E", "S", "M", "SP"}},
      {.ID = 6, .Bezeichnung = "Fremdsprache fortgeführt", .Faecher = {"S", "E"}},
  };
  zweite.Markierungen = {
      {.ID = 5, .Bezeichnung = "Klausur", .Faecher = {"D"}, .Halbjahre = {"1"}},
      {.ID = 8, .Bezeichnung = "Projektkurs", .Halbjahre = {"5", "6"}},
  };
  zweite.Berechnungen = Kennzahlformeln(1);
  b.Versionen = {KleineVersion(), zweite};
  return b;
}

}  // namespace ziru::regelwerk
