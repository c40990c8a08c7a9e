// LaufbahnDaten: filing subjects in catalogue order, finding and counting them, the career record.
#include "pupil/LaufbahnDaten.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Listenoperationen.h"
#include "regulations/Texthilfen.h"

#include "pupil/Regelwerkzugriff.h"

namespace ziru {

// The catalogue walk: p passes the entries of each catalogue subject in turn; the walk stops at the
// new subject's own code or once every entry is passed. Entries whose codes the catalogue lacks
// are never passed, so the new subject lands in front of them, and a new subject the catalogue
// lacks goes to the very end. The walk ends with the catalogue, whatever the list holds.
//
// Every entry of an earlier catalogue subject is passed, not only the first: a career that holds a
// code twice (a record written so) would otherwise get the new subject between the two and lose
// its catalogue order. At its own code the new subject goes directly behind the first entry.
void LaufbahnDaten::FachdatenAnfuegen(std::unique_ptr<FachDaten> fd) {
  if (!fd) return;
  const std::size_t n = zFachdaten.size();
  std::size_t p = 0;
  if (n > 0) {
    const APODatei& regelwerk = Laufbahnhilfen::GeladenesRegelwerk();
    const auto hatCode = [&](std::size_t i, const std::string& code) {
      return i < n && Texthilfen::GleicheTexte(zFachdaten[i]->Fachkuerzel, code);
    };
    bool angehalten = false;
    for (std::int32_t c = 0; c <= regelwerk.FaecherMax() && !angehalten; ++c) {
      const Fach* fach = regelwerk.FachZeigen(c);
      if (!fach) continue;
      if (Texthilfen::GleicheTexte(fach->Kuerzel, fd->Fachkuerzel)) {
        if (hatCode(p, fach->Kuerzel)) ++p;
        angehalten = true;
      } else {
        while (hatCode(p, fach->Kuerzel))
          ++p;
        angehalten = p == n;
      }
    }
    if (!angehalten) p = n;
  }
  zFachdaten.insert(zFachdaten.begin() + static_cast<std::ptrdiff_t>(p), std::move(fd));
}

FachDaten* LaufbahnDaten::FachdatenZeigen(std::int32_t i) {
  return Listenoperationen::Zeigen(zFachdaten, i);
}

const FachDaten* LaufbahnDaten::FachdatenZeigen(std::int32_t i) const {
  return Listenoperationen::Zeigen(zFachdaten, i);
}

std::int32_t LaufbahnDaten::FachdatenMax() const {
  return Listenoperationen::Max(zFachdaten);
}

void LaufbahnDaten::FachdatenLoeschen(std::int32_t i) {
  Listenoperationen::Loeschen(zFachdaten, i);
}

FachDaten* LaufbahnDaten::FindeMarkiertesFach(std::int32_t mark) {
  return const_cast<FachDaten*>(std::as_const(*this).FindeMarkiertesFach(mark));
}

const FachDaten* LaufbahnDaten::FindeMarkiertesFach(std::int32_t mark) const {
  for (const auto& fd : zFachdaten) {
    if (fd->Fachmarkierung.Enthalten(mark)) return fd.get();
  }
  return nullptr;
}

bool LaufbahnDaten::FachSchonGewaehlt(std::string_view code) const {
  return FindeFachdatenNummer(code) >= 0;
}

FachDaten* LaufbahnDaten::FindeFachdaten(std::string_view code) {
  return FachdatenZeigen(FindeFachdatenNummer(code));
}

const FachDaten* LaufbahnDaten::FindeFachdaten(std::string_view code) const {
  return FachdatenZeigen(FindeFachdatenNummer(code));
}

std::int32_t LaufbahnDaten::FindeFachdatenNummer(std::string_view code) const {
  for (std::size_t i = 0; i < zFachdaten.size(); ++i) {
    if (Texthilfen::GleicheTexte(zFachdaten[i]->Fachkuerzel, code))
      return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t LaufbahnDaten::SpracheVon(std::string_view code) const {
  const FachDaten* fd = FindeFachdaten(code);
  return fd ? fd->SpracheVon() : -1;
}

std::int32_t LaufbahnDaten::SpracheBis(std::string_view code) const {
  const FachDaten* fd = FindeFachdaten(code);
  return fd ? fd->SpracheBis() : -1;
}

// Empties the list in one step: removing by a rising index while the list shrinks would skip
// every second entry.
void LaufbahnDaten::AlleFachdatenLoeschen() {
  zFachdaten.clear();
}

std::int32_t LaufbahnDaten::FachAnzahl(const Menge& faecher) const {
  std::int32_t anzahl = 0;
  for (const auto& fd : zFachdaten) {
    if (faecher.Enthalten(fd->Fachkuerzel)) ++anzahl;
  }
  return anzahl;
}

std::int32_t LaufbahnDaten::FachAnzahl1(const Menge& faecher) const {
  std::int32_t anzahl = 0;
  for (const auto& fd : zFachdaten) {
    if (faecher.Enthalten(fd->Fachkuerzel) && (fd->KursVorhanden(1) || fd->KursVorhanden(2)))
      ++anzahl;
  }
  return anzahl;
}

std::int32_t LaufbahnDaten::FachAnzahl1und2(const Menge& faecher) const {
  std::int32_t anzahl = 0;
  for (const auto& fd : zFachdaten) {
    if (faecher.Enthalten(fd->Fachkuerzel) && fd->KursVorhanden(1) && fd->KursVorhanden(2))
      ++anzahl;
  }
  return anzahl;
}

std::int32_t LaufbahnDaten::Fehlstunden(std::int32_t hj) const {
  std::int32_t summe = 0;
  for (const auto& fd : zFachdaten) {
    if (fd->KursVorhanden(hj)) summe += fd->KursZeigen(hj)->Fehl;
  }
  return summe;
}

// Career record: a Satzliste of subject records.
//   1 highest index  Int16: FachdatenMax, -1 for an empty career
//   2 subjects       highest index + 1 subject records, in list order -> FachdatenAnfuegen
void LaufbahnDaten::Speichern(Datenstrom& strom) const {
  SatzlisteSchreiben(strom, zFachdaten, [&strom](const auto& fd) { fd->Speichern(strom); });
}

// The entries are read in stored order and then put into catalogue order in one stable sort.
// Filing each with FachdatenAnfuegen gives the same order for entries of different codes; but
// that files an entry directly behind the first of its code, so three or more entries of one code
// came out in another order than stored, and every load and save of a file swapped them (and with
// them the entry that FindeFachdaten finds first).
LaufbahnDaten::LaufbahnDaten(Datenstrom& strom) {
  SatzlisteLesen(strom, [&] {
    auto fd = std::make_unique<FachDaten>(strom);
    if (!strom.Fehlerhaft()) zFachdaten.push_back(std::move(fd));
  });
  NachKatalogOrdnen();
}

LaufbahnDaten::LaufbahnDaten(std::vector<std::unique_ptr<FachDaten>> gespeichert)
    : zFachdaten(std::move(gespeichert)) {
  std::erase(zFachdaten, nullptr);
  NachKatalogOrdnen();
}

// An entry's place is the position at which the catalogue first names its code; the entries
// whose codes it lacks come last. This is where the catalogue walk of FachdatenAnfuegen puts
// entries of different codes, found for all entries at once: the catalogue is looked at once,
// however long the career.
void LaufbahnDaten::NachKatalogOrdnen() {
  if (zFachdaten.size() < 2) return;
  const APODatei& regelwerk = Laufbahnhilfen::GeladenesRegelwerk();
  std::unordered_map<std::string_view, std::int32_t> stelle;
  for (std::int32_t c = 0; c <= regelwerk.FaecherMax(); ++c)
    if (const Fach* fach = regelwerk.FachZeigen(c)) stelle.try_emplace(fach->Kuerzel, c);
  const auto katalogstelle = [&stelle](const std::unique_ptr<FachDaten>& fd) {
    const auto eintrag = stelle.find(fd->Fachkuerzel);
    return eintrag == stelle.end() ? std::numeric_limits<std::int32_t>::max() : eintrag->second;
  };
  std::vector<std::pair<std::int32_t, std::unique_ptr<FachDaten>>> geordnet;
  geordnet.reserve(zFachdaten.size());
  for (auto& fd : zFachdaten)
    geordnet.emplace_back(katalogstelle(fd), std::move(fd));
  std::stable_sort(geordnet.begin(), geordnet.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < geordnet.size(); ++i)
    zFachdaten[i] = std::move(geordnet[i].second);
}

}  // namespace ziru
