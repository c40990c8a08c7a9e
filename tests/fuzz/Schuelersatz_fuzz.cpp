// Fuzz target: arbitrary bytes read as a pupil record, in the full form or the class list's base
// form, then edited as the program's windows edit a pupil: the record must always read back the
// same, and what the pupil derives from it (hours, Abitur subjects, catalogue order) must follow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pupil/Fachauswahl.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "rules/Prueflinge.h"

// Input := form pupil-record edit*
//   form         one byte: bit 0 set reads the base form (a class list's pupil), else the full form
//   pupil-record what the reading constructor takes; the edits start where it stopped reading
//   edit         one byte that names the edit (below), then one byte per argument
// Subjects, half-years, marks, languages and catalogue codes are chosen by an argument byte modulo
// a range a little wider than what exists, so that numbers just outside are tried as well.
namespace {

using namespace ziru;

enum class Bearbeitung : std::uint8_t {
  KursMarkierungSwitchen,  // subject, half-year, mark
  FachmarkierungSwitchen,  // subject, mark
  KursAnAus,               // subject, half-year, on
  AlleKursMarkierungen,    // subject, mark, set
  KursMarkierungSetzen,    // subject, half-year, mark, set
  FachmarkierungSetzen,    // subject, mark, set
  KursNote,                // subject, half-year, grade, missed hours
  FachAnfuegen,            // catalogue code
  FachLoeschen,            // subject
  AuswahlUebernehmen,      // codes of the area, codes chosen (bit sets over the catalogue)
  SpracheAnfuegen,         // catalogue code
  SpracheLoeschen,         // language
  SpracheBearbeiten,       // language, what, value
  SprachenErlauben,        // codes allowed (bit set over the catalogue)
  Abfragen,                // subject, half-year, mark, codes (bit set): the counts, no change
  Anzahl
};

// More edits than any seed needs; bounds the time of one input.
constexpr int kMaxBearbeitungen = 64;
// The half-years 1 to 6 that the hours count, and 0 and 7 beyond them.
constexpr int kHalbjahre = 8;
// The marks of the sample version are 0, 1, 5, 7; its rules name 9.
constexpr int kMarken = 11;
// Lower-secondary classes 1 to 10, upper-school half-years as 11 to 16, a little more.
constexpr int kKlassen = 20;

// The grades that an edit can give a course; "" is no grade, "x" one the block lacks.
const std::vector<std::string> kNoten = {"", "15", "10", "05", "04", "00", "A", "x"};

std::string Satz(const Schueler& s) {
  Datenstrom strom;
  s.LiteDatenSpeichern(strom);
  return strom.Daten();
}

std::string Laufbahnsatz(const Schueler& s) {
  Datenstrom strom;
  s.Laufbahn.Speichern(strom);
  return strom.Daten();
}

// The catalogue code for an argument byte; past the catalogue a code that it lacks.
std::string Kuerzel(std::uint8_t wert) {
  const APODatei& block = GeladeneAPODaten();
  const std::int32_t i = wert % (block.FaecherMax() + 3);
  const Fach* fach = block.FachZeigen(i);
  return fach ? fach->Kuerzel : (i % 2 ? std::string("XX") : std::string());
}

// A set of catalogue codes, one bit of the argument per code from the first.
Menge Kuerzelmenge(std::uint8_t bits) {
  Menge m;
  for (std::int32_t i = 0; i < 8; ++i)
    if (bits & (1u << i)) m.Einfuegen(Kuerzel(static_cast<std::uint8_t>(i)));
  return m;
}

class Bearbeiter {
 public:
  Bearbeiter(Schueler& schueler, Datenstrom& strom) : zSchueler(schueler), zStrom(strom) {}

  // Runs the edits that the rest of the stream names, up to the end of the stream.
  void Alle() {
    for (int n = 0; n < kMaxBearbeitungen && !zStrom.AmEnde(); ++n) {
      const auto art = static_cast<Bearbeitung>(Arg() % static_cast<int>(Bearbeitung::Anzahl));
      try {
        Eine(art);
      } catch (const NilObjectException&) {
        // A pupil whose rule-set version the block lacks: the mark edits cannot run, as in the
        // program, which never opens the wizard for such a pupil.
      }
      if (zStrom.Fehlerhaft()) return;
    }
  }

 private:
  std::uint8_t Arg() { return static_cast<std::uint8_t>(zStrom.LiesInt8()); }
  std::int32_t Halbjahr() { return Arg() % kHalbjahre; }
  std::int32_t Mark() { return Arg() % kMarken; }

  // The subject an argument names; nullptr for an empty career (the argument is still taken).
  FachDaten* Laufbahnfach() {
    const std::uint8_t wert = Arg();
    const std::int32_t anzahl = zSchueler.Laufbahn.FachdatenMax() + 1;
    return anzahl > 0 ? zSchueler.Laufbahn.FachdatenZeigen(wert % anzahl) : nullptr;
  }

  void Eine(Bearbeitung art) {
    switch (art) {
      case Bearbeitung::KursMarkierungSwitchen: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t hj = Halbjahr();
        const std::int32_t mark = Mark();
        if (fach) fach->KursMarkierungSwitchen(hj, mark, zSchueler.GeltendeAPO());
        break;
      }
      case Bearbeitung::FachmarkierungSwitchen: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t mark = Mark();
        if (fach) fach->FachmarkierungSwitchen(mark, zSchueler.GeltendeAPO());
        break;
      }
      case Bearbeitung::KursAnAus: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t hj = Halbjahr();
        const bool an = Arg() & 1;
        if (fach && an) fach->KursAn(hj);
        if (fach && !an) fach->KursAus(hj);
        break;
      }
      case Bearbeitung::AlleKursMarkierungen: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t mark = Mark();
        const bool setzen = Arg() & 1;
        if (fach && setzen) fach->AlleKursMarkierungenSetzen(mark, zSchueler.GeltendeAPO());
        if (fach && !setzen) fach->AlleKursMarkierungenLoeschen(mark, zSchueler.GeltendeAPO());
        break;
      }
      case Bearbeitung::KursMarkierungSetzen: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t hj = Halbjahr();
        const std::int32_t mark = Mark();
        const bool setzen = Arg() & 1;
        if (fach && setzen) fach->KursMarkierungSetzen(hj, mark, zSchueler.GeltendeAPO());
        if (fach && !setzen) fach->KursMarkierungLoeschen(hj, mark, zSchueler.GeltendeAPO());
        break;
      }
      case Bearbeitung::FachmarkierungSetzen: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t mark = Mark();
        const bool setzen = Arg() & 1;
        if (fach && setzen) fach->FachmarkierungSetzen(mark, zSchueler.GeltendeAPO());
        if (fach && !setzen) fach->FachmarkierungLoeschen(mark, zSchueler.GeltendeAPO());
        break;
      }
      case Bearbeitung::KursNote: {
        FachDaten* fach = Laufbahnfach();
        const std::int32_t hj = Halbjahr();
        const std::string& note = kNoten[Arg() % kNoten.size()];
        const std::int32_t fehl = Arg();
        if (Kurs* kurs = fach ? fach->KursZeigen(hj) : nullptr) {
          kurs->Note = note;
          kurs->Fehl = fehl;
        }
        break;
      }
      case Bearbeitung::FachAnfuegen:
        zSchueler.Laufbahn.FachdatenAnfuegen(NeuesFach(Kuerzel(Arg())));
        break;
      case Bearbeitung::FachLoeschen:
        zSchueler.Laufbahn.FachdatenLoeschen(Arg() % (zSchueler.Laufbahn.FachdatenMax() + 3) - 1);
        break;
      case Bearbeitung::AuswahlUebernehmen: {
        const Menge bereich = Kuerzelmenge(Arg());
        const Menge auswahl = Kuerzelmenge(Arg());
        AuswahlUebernehmen(zSchueler, bereich, auswahl);
        break;
      }
      case Bearbeitung::SpracheAnfuegen:
        zSchueler.Basis.Sprachen.Anfuegen(std::make_unique<SprachKurs>(Kuerzel(Arg())));
        break;
      case Bearbeitung::SpracheLoeschen:
        zSchueler.LoescheSprache(Arg() % 5);
        break;
      case Bearbeitung::SpracheBearbeiten:
        SpracheBearbeiten();
        break;
      case Bearbeitung::SprachenErlauben:
        zSchueler.Basis.Sprachen.ErlaubteFremdsprachenGeaendert(Kuerzelmenge(Arg()));
        break;
      case Bearbeitung::Abfragen:
        Abfragen();
        return;
      default:
        break;
    }
    // Every editor marks the pupil changed after each change. Without a rule-set version the
    // mark edits above have thrown before they changed anything.
    zSchueler.Geaendert();
  }

  // The edits of the new-pupil window and the language page, then every text it shows.
  void SpracheBearbeiten() {
    SprachKurs* sprache = zSchueler.LiefereSprache(Arg() % 5);
    const std::uint8_t was = Arg();
    const std::uint8_t wert = Arg();
    if (!sprache) return;
    const std::int32_t klasse = wert % kKlassen;
    switch (was % 8) {
      case 0:
        sprache->VonGeaendert(klasse);
        break;
      case 1:
        sprache->BisGeaendert(klasse);
        break;
      case 2:
        sprache->NoteGeaendert(kNoten[wert % kNoten.size()]);
        break;
      case 3:
        sprache->SetzeSIBis(klasse);
        break;
      case 4:
        sprache->SetzeSINote(kNoten[wert % kNoten.size()]);
        break;
      case 5:
        sprache->SetzeSISprache();
        break;
      case 6:
        sprache->FehlerBeheben(klasse);
        break;
      default:
        sprache->ErmittleSonstiges();
        break;
    }
    sprache->VonKlasse();
    sprache->BisKlasse();
    sprache->VonKlasseKurz();
    sprache->BisKlasseKurz();
  }

  // What the rule language and the pages ask of a career: the counts of a subject and of the
  // career never contradict each other, whatever half-year or mark they are asked about.
  void Abfragen() {
    const FachDaten* fach = Laufbahnfach();
    const std::int32_t hj = Halbjahr();
    const std::int32_t mark = Mark();
    const Menge codes = Kuerzelmenge(Arg());
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    if (laufbahn.FachAnzahl1und2(codes) > laufbahn.FachAnzahl1(codes) ||
        laufbahn.FachAnzahl1(codes) > laufbahn.FachAnzahl(codes))
      std::abort();
    // Missed hours are stored signed; the sum of a whole career of them stays in range.
    laufbahn.Fehlstunden(hj);
    if (!fach) return;
    if (fach->MarkierteAnzahl(mark) > fach->Anzahl() || fach->Anzahl() < 0) std::abort();
    if (fach->EinKursMarkiert(mark) != (fach->MarkierteAnzahl(mark) > 0)) std::abort();
    if ((fach->SpracheVon() == -1) != (fach->SpracheBis() == -1) ||
        fach->SpracheVon() > fach->SpracheBis())
      std::abort();
    if (laufbahn.SpracheVon(fach->Fachkuerzel) > laufbahn.SpracheBis(fach->Fachkuerzel))
      std::abort();
    // An advanced-course subject has advanced-course points only, any other basic-course points.
    if ((fach->LKPunkte() == -1) == (fach->GKPunkte() == -1)) std::abort();
    fach->Ausgleichspunkte();
    fach->ErsteFachMarkierungZeigen();
    fach->ErsteKursMarkierungZeigen(hj);
    if (const Kurs* kurs = fach->KursZeigen(hj)) {
      if (kurs->Punktwert() < 0 || (kurs->Wert() > 0 && kurs->Punktwert() != kurs->Wert()))
        std::abort();
      kurs->Punkte();
    } else if (fach->KursVorhanden(hj)) {
      // A half-year without a course is no course.
      std::abort();
    }
  }

  Schueler& zSchueler;
  Datenstrom& zStrom;
};

// Subjects the catalogue holds stand first, in its order; the others follow.
std::int32_t Katalogstelle(const std::string& code) {
  const APODatei& block = GeladeneAPODaten();
  for (std::int32_t c = 0; c <= block.FaecherMax(); ++c)
    if (block.FachZeigen(c)->Kuerzel == code) return c;
  return block.FaecherMax() + 1;
}

void PruefeKatalogordnung(const Schueler& s) {
  std::int32_t vorige = 0;
  for (std::int32_t i = 0; i <= s.Laufbahn.FachdatenMax(); ++i) {
    const std::int32_t stelle = Katalogstelle(s.Laufbahn.FachdatenZeigen(i)->Fachkuerzel);
    if (stelle < vorige) std::abort();
    vorige = stelle;
  }
}

// The pupil is written in full and read again: the same record, and the same hours and Abitur
// subjects, which the pupil derives from it. Read in the base form, the same bytes end where the
// career starts.
void PruefeRundreise(const Schueler& s) {
  const std::string satz = Satz(s);
  Datenstrom voll(satz);
  const Schueler wieder(voll, false);
  if (voll.Fehlerhaft() || !voll.AmEnde() || Satz(wieder) != satz) std::abort();
  for (std::size_t hj = 0; hj < s.Stunden.Stundenzahl.size(); ++hj)
    if (wieder.Stunden.Stundenzahl[hj] != s.Stunden.Stundenzahl[hj]) std::abort();
  if (wieder.Stunden.StundenAlle != s.Stunden.StundenAlle) std::abort();
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i)
    if (wieder.Abitur.LiefereAbiturfach(i)->Kuerzel != s.Abitur.LiefereAbiturfach(i)->Kuerzel ||
        wieder.Abitur.LiefereAbiturfach(i)->NoteDurchschnitt !=
            s.Abitur.LiefereAbiturfach(i)->NoteDurchschnitt)
      std::abort();
  PruefeKatalogordnung(wieder);

  Datenstrom basis(satz);
  const Schueler basisschueler(basis, true);
  if (basis.Fehlerhaft() || basis.Rest() != Laufbahnsatz(s).size()) std::abort();
  if (basisschueler.Laufbahn.FachdatenMax() != -1) std::abort();
}

// --- Seeds ----------------------------------------------------------------------------------

void SaatSchreiben(const std::string& ordner, const std::string& name, bool basisform,
                   const std::string& satz, const std::vector<std::uint8_t>& bearbeitungen = {}) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << static_cast<char>(basisform ? 1 : 0) << satz;
  for (std::uint8_t b : bearbeitungen)
    datei << static_cast<char>(b);
}

// The base form: the full record without its career.
std::string Basissatz(const Schueler& s) {
  const std::string satz = Satz(s);
  return satz.substr(0, satz.size() - Laufbahnsatz(s).size());
}

std::uint8_t B(Bearbeitung b) {
  return static_cast<std::uint8_t>(b);
}

}  // namespace

// Loads the sample block of the rule-language tests, as the loader does before any pupil. With
// ZIRU_SAAT set, writes the sample pupils in both forms, and one with every kind of edit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  APODaten = regelwerk::Lesen(prueftest::Pruefblock());
  APOVersionVorgabe = prueftest::kVersion;
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const std::string o = ordner;
  const auto muster = prueftest::Musterschueler();
  SaatSchreiben(o, "voll-muster", false, Satz(*muster));
  SaatSchreiben(o, "voll-leer", false, Satz(*prueftest::LeererSchueler()));
  SaatSchreiben(o, "voll-ohne-version", false, Satz(*prueftest::SchuelerOhneVersion()));
  SaatSchreiben(o, "basis-muster", true, Basissatz(*muster));
  // Two pupils of a class list one after the other: the second is edits to the first.
  SaatSchreiben(o, "basis-zwei", true, Basissatz(*muster) + Basissatz(*muster));
  // One edit of each kind, a row each: the edit, then its argument bytes.
  const std::vector<std::vector<std::uint8_t>> bearbeitungen = {
      {B(Bearbeitung::KursMarkierungSwitchen), 0, 3, 5},
      {B(Bearbeitung::FachmarkierungSwitchen), 1, 1},
      {B(Bearbeitung::KursAnAus), 2, 4, 0},
      {B(Bearbeitung::AlleKursMarkierungen), 3, 7, 1},
      {B(Bearbeitung::KursMarkierungSetzen), 0, 6, 5, 1},
      {B(Bearbeitung::FachmarkierungSetzen), 4, 2, 0},
      {B(Bearbeitung::KursNote), 5, 3, 2, 4},
      {B(Bearbeitung::FachAnfuegen), 3},
      {B(Bearbeitung::FachLoeschen), 2},
      {B(Bearbeitung::AuswahlUebernehmen), 0x7f, 0x49},
      {B(Bearbeitung::SpracheAnfuegen), 4},
      {B(Bearbeitung::SpracheBearbeiten), 1, 0, 7},
      {B(Bearbeitung::SpracheBearbeiten), 2, 1, 14},
      {B(Bearbeitung::SpracheBearbeiten), 3, 7, 0},
      {B(Bearbeitung::SpracheLoeschen), 2},
      {B(Bearbeitung::SprachenErlauben), 0x0e},
      {B(Bearbeitung::Abfragen), 0, 3, 7, 0xff},
      {B(Bearbeitung::Abfragen), 4, 7, 1, 0x43},
  };
  std::vector<std::uint8_t> alle;
  for (const auto& zeile : bearbeitungen)
    alle.insert(alle.end(), zeile.begin(), zeile.end());
  SaatSchreiben(o, "voll-bearbeitet", false, Satz(*muster), alle);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  const bool basisform = daten[0] & 1;
  Datenstrom strom(std::string(reinterpret_cast<const char*>(daten) + 1, groesse - 1));
  Schueler schueler(strom, basisform);
  // A record cut short or not UTF-8: the loader reports the file unreadable and uses nothing.
  if (strom.Fehlerhaft()) return 0;
  if (basisform && schueler.Laufbahn.FachdatenMax() != -1) std::abort();
  if (schueler.istGeaendert) std::abort();
  PruefeKatalogordnung(schueler);
  PruefeRundreise(schueler);

  Bearbeiter(schueler, strom).Alle();
  schueler.ErmittleStundenStatistik();
  PruefeKatalogordnung(schueler);
  PruefeRundreise(schueler);
  return 0;
}
