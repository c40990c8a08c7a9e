// APODatei: lookups of half-years, subjects and rule-set versions, and the adaptation to a block.
#include <string>
#include <utility>
#include <vector>

#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Fach.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Halbjahr.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/Markierung.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The language history names a language that runs now by class 17, half-year 7.
constexpr std::int32_t kAktuellesHalbjahr = 7;
constexpr std::string_view kAktuellesKuerzel = "akt";
// The qualification phase begins with half-year 3.
constexpr std::int32_t kErstesQualifikationshalbjahr = 3;

// The subjects of half-years erstes to HalbjahrMax(), each once at its first appearance.
Menge ErlaubteFaecherAb(const APODatei& apo, std::int32_t erstes) {
  Menge faecher;
  for (std::int32_t i = erstes; i <= apo.HalbjahrMax(); ++i)
    faecher.MengeEinfuegen(apo.HalbjahrZeigen(i)->erlaubteFaecher);
  return faecher;
}

}  // namespace

// --- Half-years -------------------------------------------------------------------------------

std::string APODatei::HalbjahrBezeichnung(std::int32_t i) const {
  const Halbjahr* halbjahr = HalbjahrZeigen(i);
  return halbjahr ? halbjahr->Bezeichnung : std::string();
}

std::string APODatei::HalbjahrKuerzel(std::int32_t i) const {
  if (i == kAktuellesHalbjahr) return std::string(kAktuellesKuerzel);
  const Halbjahr* halbjahr = HalbjahrZeigen(i);
  return halbjahr ? halbjahr->Kuerzel : std::string();
}

Menge APODatei::ErlaubteFaecherImHalbjahr(std::int32_t i) const {
  const Halbjahr* halbjahr = HalbjahrZeigen(i);
  return halbjahr ? halbjahr->erlaubteFaecher.Clone() : Menge();
}

Menge APODatei::ErlaubteFaecherSekundar() const {
  return ErlaubteFaecherImHalbjahr(0);
}

Menge APODatei::ErlaubteFaecherOberstufe() const {
  return ErlaubteFaecherAb(*this, 1);
}

Menge APODatei::ErlaubteFaecherQualphase() const {
  return ErlaubteFaecherAb(*this, kErstesQualifikationshalbjahr);
}

bool APODatei::FachHalbjahrMoeglich(std::int32_t hj, std::string_view kuerzel) const {
  const Halbjahr* halbjahr = HalbjahrZeigen(hj);
  return halbjahr && halbjahr->erlaubteFaecher.Enthalten(kuerzel);
}

// --- Subjects by code -------------------------------------------------------------------------

std::string APODatei::FachNameVonKuerzel(std::string_view kuerzel) const {
  for (const auto& fach : zFaecher) {
    if (Texthilfen::GleicheTexte(fach->Kuerzel, kuerzel)) return fach->Bezeichnung;
  }
  return {};
}

std::int32_t APODatei::FachNummerVonKuerzel(std::string_view kuerzel) const {
  for (std::int32_t i = 0; i <= FaecherMax(); ++i) {
    if (Texthilfen::GleicheTexte(FachZeigen(i)->Kuerzel, kuerzel)) return i;
  }
  return 0;
}

// Every course starts with mark 0, so a basic course's hours win over the advanced marks 1 and 2.
// The marks do not change from subject to subject, so they are read once before the walk.
std::int32_t APODatei::FachStunden(std::string_view kuerzel, const Menge& m) const {
  const bool grundkurs = m.Enthalten("0");
  const bool leistungskurs = m.Enthalten("1") || m.Enthalten("2");
  if (!grundkurs && !leistungskurs) return 0;
  for (const auto& fach : zFaecher) {
    if (!Texthilfen::GleicheTexte(fach->Kuerzel, kuerzel)) continue;
    return grundkurs ? fach->GK : fach->LK;
  }
  return 0;
}

bool APODatei::FachIstFremdsprache(std::string_view kuerzel) const {
  return zAlleFremdsprachenFort.Enthalten(kuerzel);
}

bool APODatei::FachIstNeueFremdsprache(std::string_view kuerzel) const {
  return zAlleFremdsprachenNeu.Enthalten(kuerzel);
}

// --- Rule-set versions ------------------------------------------------------------------------

APOGost* APODatei::LiefereAktuelleAPO(std::int32_t version) {
  return APOZeigen(LiefereAPOIndex(version));
}

const APOGost* APODatei::LiefereAktuelleAPO(std::int32_t version) const {
  return APOZeigen(LiefereAPOIndex(version));
}

std::int32_t APODatei::LiefereAPOIndex(std::int32_t version) const {
  for (std::int32_t i = 0; i <= APOMax(); ++i) {
    if (APOZeigen(i)->APOVersion == version) return i;
  }
  return -1;
}

std::int32_t APODatei::LiefereAPOversionNachName(std::string_view name) const {
  for (const auto& version : zAPO) {
    if (Texthilfen::GleicheTexte(version->APOName, name)) return version->APOVersion;
  }
  return -1;
}

Menge APODatei::LiefereAPOVersionMenge() const {
  Menge nummern;
  for (const auto& version : zAPO)
    nummern.Einfuegen(version->APOVersion);
  return nummern;
}

// --- Subjects that marks allow ----------------------------------------------------------------

namespace {

// The subjects that one version allows for a mark-list text, merged into `ergebnis`.
//   marklist := { "[" [ number { "," number } ] "]" }
// Scanning stops at the first thing that is not a group. A group without its "]" ends the scan
// rather than being read again and again; a field that is empty ends its group.
void VersionMoeglicheFaecher(const APOGost& version, std::string_view markliste,
                             const Menge& oberstufe, Menge& ergebnis) {
  std::string_view rest = markliste;
  while (!rest.empty() && rest.front() == '[') {
    const std::size_t zu = rest.find(']');
    if (zu == std::string_view::npos) return;
    std::string_view inhalt = rest.substr(1, zu - 1);
    Menge gruppe = oberstufe;
    while (true) {
      const std::size_t komma = inhalt.find(',');
      const std::string_view feld = inhalt.substr(0, komma);
      if (feld.empty()) break;
      // A mark number that the version lacks names no subjects, so it narrows nothing.
      if (const auto mark = version.MarkierungSuchen(GanzeZahl(Texthilfen::Zahlwert(feld))))
        gruppe.Schnitt(mark->Faecher);
      if (komma == std::string_view::npos) break;
      inhalt.remove_prefix(komma + 1);
    }
    ergebnis.MengeEinfuegen(gruppe);
    rest.remove_prefix(zu + 1);
  }
}

// The versions asked: those whose numbers `versionen` holds, or every version without a set.
Menge MoeglicheFaecherDerVersionen(const APODatei& apo, std::string_view markliste,
                                   const Menge* versionen) {
  const Menge oberstufe = apo.ErlaubteFaecherOberstufe();
  if (markliste.empty()) return oberstufe;
  Menge ergebnis;
  for (std::int32_t i = 0; i <= apo.APOMax(); ++i) {
    const APOGost& version = *apo.APOZeigen(i);
    if (!versionen || versionen->Enthalten(version.APOVersion))
      VersionMoeglicheFaecher(version, markliste, oberstufe, ergebnis);
  }
  return ergebnis;
}

}  // namespace

Menge APODatei::MoeglicheFaecher(std::string_view markliste, const Menge& versionen) const {
  return MoeglicheFaecherDerVersionen(*this, markliste, &versionen);
}

Menge APODatei::MoeglicheFaecher(std::string_view markliste) const {
  return MoeglicheFaecherDerVersionen(*this, markliste, nullptr);
}

// --- Adapting to another block ----------------------------------------------------------------

void APODatei::AnpassenAn(const APODatei& andere) {
  for (std::int32_t i = 0; i <= HalbjahrMax(); ++i) {
    Halbjahr& halbjahr = *HalbjahrZeigen(i);
    halbjahr.Bezeichnung = andere.HalbjahrBezeichnung(i);
    halbjahr.Kuerzel = andere.HalbjahrKuerzel(i);
    halbjahr.erlaubteFaecher =
        Mengenlehre::Schnittmenge(zAlleFaecher, andere.ErlaubteFaecherImHalbjahr(i));
  }
  // Taken first, so that adapting a block to itself does not walk a list it is changing.
  std::vector<std::shared_ptr<MarkDarstellung>> stile;
  for (std::int32_t i = 0; i <= andere.MarkDarstellungMax(); ++i)
    stile.push_back(andere.MarkDarstellungZeigen(i));
  for (auto& stil : stile)
    SetzeMarkDarstellung(std::move(stil));
}

}  // namespace ziru
