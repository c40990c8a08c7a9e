// Pruefliste: the record of a check list, its list operations, its copy and check programs.
#include "regulations/Pruefliste.h"

#include <algorithm>
#include <utility>

#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Listenoperationen.h"
#include "regulations/Menge.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// A statement that the program makes up: number 0, no message.
std::shared_ptr<Pruefung> Erfunden(std::string text) {
  auto pruefung = std::make_shared<Pruefung>(0);
  pruefung->Pruefbedingung = std::move(text);
  return pruefung;
}

std::shared_ptr<Pruefung> Aufruf(std::int32_t nummer) {
  return Erfunden(std::string(RegelText::kSchluesselwoerter[RegelText::Schluessel::PruefeEinmal]) +
                  "(" + Texthilfen::DezimalText(nummer) + ")");
}

std::shared_ptr<Pruefung> Ende() {
  return Erfunden(std::string(RegelText::kSchluesselwoerter[RegelText::Schluessel::Ende]));
}

bool IstAufruf(int art) {
  return art == Anweisungsart::PruefeEinmal || art == Anweisungsart::PruefeImmer;
}

// The character position (from 1) of the first `zeichen`; 0 when the text holds none.
std::int32_t Position(std::string_view text, char zeichen) {
  const std::size_t byte = text.find(zeichen);
  if (byte == std::string_view::npos) return 0;
  return static_cast<std::int32_t>(Texthilfen::Zeichenanzahl(text.substr(0, byte))) + 1;
}

}  // namespace

Pruefliste::Pruefliste(std::string bezeichnung, std::int32_t id)
    : Bezeichnung(std::move(bezeichnung)), Id(id) {}

void Pruefliste::PruefungEintragen(std::shared_ptr<Pruefung> pruefung) {
  if (pruefung) zPruefung.push_back(std::move(pruefung));
}

std::shared_ptr<Pruefung> Pruefliste::PruefungZeigen(std::int32_t i) const {
  return Listenoperationen::GeteiltZeigen(zPruefung, i);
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

// --- Check programs ---------------------------------------------------------------------------

Pruefliste::Pruefliste(std::string bezeichnung, std::int32_t id, const Menge& listen,
                       const APOGost& apo)
    : Bezeichnung(std::move(bezeichnung)), Id(id) {
  const std::int32_t anzahl = listen.Anzahl();
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    const std::int32_t nummer = GanzeZahl(Texthilfen::Zahlwert(listen.Element(i)));
    PruefungEintragen(Aufruf(nummer));
    PruefungAuswerten(nummer, apo);
    PruefungEintragen(Ende());
  }
}

std::int32_t Pruefliste::AufrufNummer(std::string_view nachSchluesselwort) {
  const std::int32_t auf = Position(nachSchluesselwort, '(');
  const std::int32_t zu = Position(nachSchluesselwort, ')');
  return GanzeZahl(
      Texthilfen::Zahlwert(RegelText::TeilText(nachSchluesselwort, auf + 1, zu - auf - 1)));
}

void Pruefliste::PruefungAuswerten(std::int32_t nummer, const APOGost& apo) {
  // The lists on the current path, innermost last, each with the index of its next statement.
  // Walked with an explicit stack, since a path may run through every list of the version.
  struct Rahmen {
    const Pruefliste* liste;
    std::int32_t naechste;
    std::int32_t max;
  };
  std::vector<Rahmen> pfad;

  // Opens the block of list `n` unless the list is missing, already on the path, or the program
  // is full; false when the block stays empty.
  const auto betreten = [&](std::int32_t n) {
    const Pruefliste* liste = apo.PrueflistenZeigenByID(n);
    if (!liste) return false;
    const bool aufPfad =
        std::any_of(pfad.begin(), pfad.end(), [n](const Rahmen& r) { return r.liste->Id == n; });
    if (aufPfad || PruefungMax() + 1 >= kProgrammGrenze) return false;
    // The highest index is taken once, so appending to the list being expanded cannot extend it.
    pfad.push_back({liste, 0, liste->PruefungMax()});
    return true;
  };

  betreten(nummer);
  while (!pfad.empty()) {
    Rahmen& rahmen = pfad.back();
    if (rahmen.naechste > rahmen.max) {
      pfad.pop_back();
      // A nested block is closed by its made-up "ende"; the outermost one by the caller.
      if (!pfad.empty()) PruefungEintragen(Ende());
      continue;
    }
    std::shared_ptr<Pruefung> pruefung = rahmen.liste->PruefungZeigen(rahmen.naechste++);
    if (!pruefung) continue;
    std::string text = pruefung->Pruefbedingung;
    const int art = RegelText::AnweisungsArt(text);
    PruefungEintragen(std::move(pruefung));
    if (IstAufruf(art) && !betreten(AufrufNummer(text))) PruefungEintragen(Ende());
  }
}

void Pruefliste::AufrufUeberspringen(std::int32_t& i) const {
  const std::int32_t max = PruefungMax();
  // Statements before index 0 do not exist and count as none.
  i = std::max(i, -1);
  std::int32_t tiefe = 1;
  while (tiefe > 0) {
    if (i >= max) {
      // The program ends inside the block: its end closes the block, as an "ende" just past
      // the last statement would.
      i = max + 1;
      break;
    }
    ++i;
    std::string text = zPruefung[static_cast<std::size_t>(i)]->Pruefbedingung;
    const int art = RegelText::AnweisungsArt(text);
    if (IstAufruf(art)) {
      ++tiefe;
    } else if (art == Anweisungsart::Ende) {
      --tiefe;
    }
  }
  --i;
}

}  // namespace ziru
