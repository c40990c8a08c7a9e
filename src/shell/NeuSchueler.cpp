// NeuSchueler: its design tables, the menus of the language rows and the ways on.
#include "shell/NeuSchueler.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Fach.h"
#include "regulations/NilObjectException.h"
#include "regulations/Texthilfen.h"
#include "shell/Fensterwege.h"
#include "shell/Schuelerauswahl.h"

namespace ziru {

namespace {

using namespace plattform;

constexpr Fensterentwurf kFenster{
    .Klasse = "NeuSchueler",
    .Titel = "Neuer Schüler",
    .Breite = 608,
    .Hoehe = 365,
    .Groessenaenderbar = true,
    .MinBreite = 64,
    .MinHoehe = 64,
    .MaxBreite = 32000,
    .MaxHoehe = 32000,
    .Schliessfeld = true,
    .Minimierfeld = true,
    .Maximierfeld = true,
};

constexpr std::string_view kGruppe = "GroupSekI1";

// Controls that exist once. Tab order: name 0, first name 1, cancel 2, then the 4 * kZeilen row
// buttons, so Weiter comes last at 3 + 4 * 6 = 27.
constexpr std::array kEinzelne{
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "LabelName",
                  .Links = 12,
                  .Oben = 25,
                  .Breite = 100,
                  .Hoehe = 20,
                  .Text = "Name"},
    Steuerentwurf{.Art = Steuerart::Textfeld,
                  .Name = "TextFieldName",
                  .Links = 124,
                  .Oben = 24,
                  .Breite = 353,
                  .Hoehe = 22,
                  .Tabfolge = 0,
                  .MaxLaenge = NeuSchueler::kNamenslaenge,
                  .Rahmen = true},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "LabelVorname",
                  .Links = 12,
                  .Oben = 59,
                  .Breite = 100,
                  .Hoehe = 20,
                  .Text = "Vorname"},
    Steuerentwurf{.Art = Steuerart::Textfeld,
                  .Name = "TextFieldVorname",
                  .Links = 124,
                  .Oben = 58,
                  .Breite = 353,
                  .Hoehe = 22,
                  .Tabfolge = 1,
                  .MaxLaenge = NeuSchueler::kNamenslaenge,
                  .Rahmen = true},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "LabelFremdsprachen",
                  .Links = 8,
                  .Oben = 127,
                  .Breite = 100,
                  .Hoehe = 20,
                  .Text = "Fremdsprachen"},
    Steuerentwurf{.Art = Steuerart::Gruppe,
                  .Name = kGruppe,
                  .Links = 117,
                  .Oben = 119,
                  .Breite = 402,
                  .Hoehe = 171},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "AbbrechenButton",
                  .Links = 117,
                  .Oben = 322,
                  .Breite = 120,
                  .Hoehe = 22,
                  .Text = "Abbrechen",
                  .Abbruchknopf = true,
                  .Tabfolge = 2},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "WeiterButton",
                  .Links = 357,
                  .Oben = 323,
                  .Breite = 120,
                  .Hoehe = 22,
                  .Text = "Weiter",
                  .Schrift = {.Name = "System", .Groesse = 12},
                  .Standardknopf = true,
                  .Tabfolge = 3 + 4 * NeuSchueler::kZeilen},
};

// The four control arrays of the language rows: bevel buttons 22 high, the top of row r at
// 126 + 27 * (r - 1). Their tab positions follow the cancel button, array by array.
struct Zeilenspalte {
  // Control-array name; a row's button is found by this name together with its row index.
  std::string_view Name;
  std::string_view Text;
  int Links;
  int Breite;
  plattform::Schrift Zeichensatz;
  // Whether the button opens a menu in the design; UpdateFremdsprachen sets this per row later.
  bool MitMenue;
};

constexpr int kErsteZeileOben = 126;
// Row 6 starts at 126 + 27 * 5 = 261 and ends at 283, inside the group box, which ends at 119 +
// 171 = 290.
constexpr int kZeilenschritt = 27;
constexpr int kZeilenhoehe = 22;
constexpr int kErsteZeilenTabfolge = 3;

// Order matters: it is the order of the arrays in the tab sequence, and kFach to kLoeschen pick
// their entries by position.
constexpr std::array kZeilenspalten{
    Zeilenspalte{"SekIFach", "Fach", 125, 140, {}, true},
    Zeilenspalte{"SpracheVon", "von", 273, 100, {}, true},
    Zeilenspalte{"SpracheBis", "bis", 381, 100, {}, true},
    Zeilenspalte{"Loeschbutton", "x", 489, 22, {.Name = "Arial", .Groesse = 16}, false},
};
constexpr const Zeilenspalte& kFach = kZeilenspalten[0];
constexpr const Zeilenspalte& kVon = kZeilenspalten[1];
constexpr const Zeilenspalte& kBis = kZeilenspalten[2];
constexpr const Zeilenspalte& kLoeschen = kZeilenspalten[3];

// Single controls first, then all kZeilen rows of each array: 8 + 4 * 6 = 32 entries, with tab
// positions 3 to 8 for the subject buttons, 9 to 14 von, 15 to 20 bis, 21 to 26 delete.
constexpr auto Steuertabelle() {
  std::array<Steuerentwurf, kEinzelne.size() + kZeilenspalten.size() * NeuSchueler::kZeilen>
      tabelle{};
  std::size_t i = 0;
  for (const Steuerentwurf& e : kEinzelne)
    tabelle[i++] = e;
  // Counts on across the arrays without resetting, which gives the consecutive ranges above.
  int tabfolge = kErsteZeilenTabfolge;
  for (const Zeilenspalte& s : kZeilenspalten) {
    for (int r = 1; r <= NeuSchueler::kZeilen; ++r) {
      tabelle[i++] = Steuerentwurf{.Art = Steuerart::Kantenknopf,
                                   .Name = s.Name,
                                   .Index = r,
                                   .Links = s.Links,
                                   .Oben = kErsteZeileOben + kZeilenschritt * (r - 1),
                                   .Breite = s.Breite,
                                   .Hoehe = kZeilenhoehe,
                                   .Text = s.Text,
                                   .Schrift = s.Zeichensatz,
                                   .Tabfolge = tabfolge++,
                                   .Auf = kGruppe,
                                   .MitMenue = s.MitMenue};
    }
  }
  return tabelle;
}

constexpr auto kSteuer = Steuertabelle();

// The start-class menu: entry k stands for class k + 1.
constexpr int kErsteKlasse = 1;
// The end-class menu stops here too: a start in class 7 offers 7 to 10, four entries.
constexpr int kLetzteKlasse = 10;

std::string KlassenText(std::string_view vorsatz, std::int32_t klasse) {
  return std::string(vorsatz) + Texthilfen::DezimalText(klasse);
}

}  // namespace

// Each lambda captures its row r by value, so the handlers of row 3 always act on row 3; subject
// and end-class menus are built on each press, not here.
NeuSchueler::NeuSchueler() : Fenster(kFenster, kSteuer) {
  for (int r = 1; r <= kZeilen; ++r) {
    SekIFach(r).BeiMausDruck([this, r](int, int) { return SekIFach_MouseDown(r); });
    SekIFach(r).BeiAktion([this, r] { SekIFach_Action(r); });
    SpracheVon(r).BeiMausDruck([this, r](int, int) { return SpracheVon_MouseDown(r); });
    SpracheVon(r).BeiAktion([this, r] { SpracheVon_Action(r); });
    SpracheBis(r).BeiMausDruck([this, r](int, int) { return SpracheBis_MouseDown(r); });
    SpracheBis(r).BeiAktion([this, r] { SpracheBis_Action(r); });
    Loeschbutton(r).BeiAktion([this, r] { Loeschbutton_Action(r); });
  }
  WeiterButton().BeiAktion([this] { WeiterButton_Action(); });
  AbbrechenButton().BeiAktion([this] { AbbrechenButton_Action(); });
}

// Each accessor finds its control by design name, and the row buttons also by row index, so these
// names must match kEinzelne and kZeilenspalten.
plattform::Etikett& NeuSchueler::LabelName() {
  return Steuer<Etikett>("LabelName");
}
plattform::Textfeld& NeuSchueler::TextFieldName() {
  return Steuer<Textfeld>("TextFieldName");
}
plattform::Etikett& NeuSchueler::LabelVorname() {
  return Steuer<Etikett>("LabelVorname");
}
plattform::Textfeld& NeuSchueler::TextFieldVorname() {
  return Steuer<Textfeld>("TextFieldVorname");
}
plattform::Etikett& NeuSchueler::LabelFremdsprachen() {
  return Steuer<Etikett>("LabelFremdsprachen");
}
plattform::Gruppe& NeuSchueler::GroupSekI1() {
  return Steuer<Gruppe>(kGruppe);
}
plattform::Knopf& NeuSchueler::AbbrechenButton() {
  return Steuer<Knopf>("AbbrechenButton");
}
plattform::Knopf& NeuSchueler::WeiterButton() {
  return Steuer<Knopf>("WeiterButton");
}
plattform::Kantenknopf& NeuSchueler::SekIFach(int r) {
  return Steuer<Kantenknopf>(kFach.Name, r);
}
plattform::Kantenknopf& NeuSchueler::SpracheVon(int r) {
  return Steuer<Kantenknopf>(kVon.Name, r);
}
plattform::Kantenknopf& NeuSchueler::SpracheBis(int r) {
  return Steuer<Kantenknopf>(kBis.Name, r);
}
plattform::Kantenknopf& NeuSchueler::Loeschbutton(int r) {
  return Steuer<Kantenknopf>(kLoeschen.Name, r);
}

// Throws NilObjectException where no current pupil exists, so no handler goes on with a null
// pupil.
Schueler& NeuSchueler::Neuling() const {
  if (!AktuellerSchueler) throw NilObjectException("AktuellerSchueler");
  return *AktuellerSchueler;
}

// The rule-set version comes from the pupil, the regulations from GeladeneAPODaten; without a
// version the language keeps its level.
void NeuSchueler::GeREintragen(SprachKurs& sprache) const {
  // A version the regulations lack offers no language, so no language reaches here without one.
  if (const APOGost* version = Neuling().AktuelleAPO())
    version->GeREintragen(GeladeneAPODaten(), sprache);
}

// Only the start-class menus are filled here: they are the same for every row, while the subject
// and end-class menus depend on the pupil.
void NeuSchueler::Event_Open() {
  // Replaces the previous current pupil; the rows keep their design look until the first
  // change.
  AktuellerSchueler = std::make_shared<Schueler>();
  for (int r = 1; r <= kZeilen; ++r)
    SpracheVon_Open(r);
}

bool NeuSchueler::Event_CloseRequest() {
  AbbrechenButton_Action();
  return true;
}

// Only the first free row opens its menu: with two languages entered only row 3 does; any other
// row, a pupil without a rule-set version, or no subject left swallows the press.
bool NeuSchueler::SekIFach_MouseDown(int r) {
  Kantenknopf& knopf = SekIFach(r);
  // Emptied first, so a swallowed press leaves no old entries or subjects for a later action to
  // pick.
  knopf.MenueLeeren();
  zFachwahl.clear();
  Schueler& schueler = Neuling();
  if (r != schueler.Basis.Sprachen.Anzahl() + 1) return true;
  const APOGost* version = schueler.AktuelleAPO();
  if (!version) return true;
  const APODatei& block = GeladeneAPODaten();
  Menge kandidaten = version->ErlaubteFaecherSekundar(block);
  kandidaten.MengeEntnehmen(schueler.Basis.Sprachen.FachMenge());
  knopf.MenueWert(-1);
  if (kandidaten.Leer()) return true;
  // Walks the block's subjects in order, 0 to FaecherMax, and fills zFachwahl in step, so menu
  // entry i and zFachwahl[i] are the same subject.
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i) {
    const Fach& fach = *block.FachZeigen(i);
    if (!kandidaten.Enthalten(fach.Kuerzel)) continue;
    knopf.MenueAnfuegen(fach.Kuerzel + " - " + fach.Bezeichnung);
    zFachwahl.push_back(fach.Kuerzel);
  }
  return false;
}

// A choice outside zFachwahl, such as -1 for none or an entry from an earlier menu after the
// clear, does nothing.
void NeuSchueler::SekIFach_Action(int r) {
  const int wahl = SekIFach(r).MenueWert();
  if (wahl < 0 || wahl >= static_cast<int>(zFachwahl.size())) return;
  Schueler& schueler = Neuling();
  // Copied before the clear below empties the vector; clearing makes a repeated action without a
  // new press do nothing.
  const std::string fach = zFachwahl[static_cast<std::size_t>(wahl)];
  zFachwahl.clear();
  // The menu offered no language twice; a second row of one subject would confuse the wizard.
  if (schueler.Basis.Sprachen.FachMenge().Enthalten(fach)) return;
  // Appended, so it becomes language Anzahl() + 1: the row whose menu was used.
  auto sprache = std::make_unique<SprachKurs>(fach);
  GeREintragen(*sprache);
  schueler.Basis.Sprachen.Anfuegen(std::move(sprache));
  UpdateFremdsprachen();
  schueler.Geaendert();
}

// Fills "von Klasse 1" to "von Klasse 10"; emptied first so a second call does not double the
// list.
void NeuSchueler::SpracheVon_Open(int r) {
  Kantenknopf& knopf = SpracheVon(r);
  knopf.MenueLeeren();
  for (std::int32_t klasse = kErsteKlasse; klasse <= kLetzteKlasse; ++klasse)
    knopf.MenueAnfuegen(KlassenText("von Klasse ", klasse));
}

// Swallows the press on a row without a language; marks entry 4 for Von = 5, and entry 0 for a
// start outside 1 to 10, such as 0 before any is chosen.
bool NeuSchueler::SpracheVon_MouseDown(int r) {
  const SprachKurs* sprache = Neuling().LiefereSprache(r);
  if (!sprache) return true;
  const bool klasse = sprache->Von >= kErsteKlasse && sprache->Von <= kLetzteKlasse;
  SpracheVon(r).MenueWert(klasse ? sprache->Von - kErsteKlasse : 0);
  return false;
}

// Menu index wahl means class 1 + wahl; where VonGeaendert answers false, the level, the rows and
// the changed flag stay as they were.
void NeuSchueler::SpracheVon_Action(int r) {
  const int wahl = SpracheVon(r).MenueWert();
  if (wahl < 0 || wahl > kLetzteKlasse - kErsteKlasse) return;
  Schueler& schueler = Neuling();
  SprachKurs* sprache = schueler.LiefereSprache(r);
  if (!sprache) return;
  // Raises the end class to the new start where it lay below.
  if (!sprache->VonGeaendert(kErsteKlasse + wahl)) return;
  GeREintragen(*sprache);
  UpdateFremdsprachen();
  schueler.Geaendert();
}

// Builds the menu from the start class up to 10: with Von = 7 entries 0 to 3 stand for classes 7
// to 10, as zBiswahl holds them; otherwise the press is swallowed.
bool NeuSchueler::SpracheBis_MouseDown(int r) {
  Kantenknopf& knopf = SpracheBis(r);
  const SprachKurs* sprache = Neuling().LiefereSprache(r);
  if (!sprache || sprache->Von < kErsteKlasse || sprache->Von > kLetzteKlasse) return true;
  knopf.MenueLeeren();
  zBiswahl.clear();
  for (std::int32_t klasse = sprache->Von; klasse <= kLetzteKlasse; ++klasse) {
    knopf.MenueAnfuegen(KlassenText("bis Klasse ", klasse));
    zBiswahl.push_back(klasse);
  }
  // Bis = 9 with Von = 7 marks entry 2; an end below the start marks nothing.
  const std::int32_t vorauswahl = sprache->Bis - sprache->Von;
  knopf.MenueWert(vorauswahl >= 0 && vorauswahl < knopf.MenueAnzahl() ? vorauswahl : -1);
  return false;
}

// Takes the class from zBiswahl and clears it; choosing the current end class changes nothing and
// leaves the pupil unmarked.
void NeuSchueler::SpracheBis_Action(int r) {
  const int wahl = SpracheBis(r).MenueWert();
  if (wahl < 0 || wahl >= static_cast<int>(zBiswahl.size())) return;
  const std::int32_t bis = zBiswahl[static_cast<std::size_t>(wahl)];
  zBiswahl.clear();
  Schueler& schueler = Neuling();
  SprachKurs* sprache = schueler.LiefereSprache(r);
  if (!sprache || bis == sprache->Bis) return;
  sprache->SetzeSIBis(bis);
  GeREintragen(*sprache);
  UpdateFremdsprachen();
  schueler.Geaendert();
}

// Rows count from 1: with 3 languages the delete buttons of rows 4 to 6 do nothing.
void NeuSchueler::Loeschbutton_Action(int r) {
  Schueler& schueler = Neuling();
  if (r > schueler.Basis.Sprachen.Anzahl()) return;
  // The later languages move up a row; the levels of the others stay as they were.
  schueler.LoescheSprache(r);
  UpdateFremdsprachen();
}

// The names reach the pupil only here, so typing alone changes nothing in it.
void NeuSchueler::WeiterButton_Action() {
  Schueler& schueler = Neuling();
  // Exactly as typed: nothing trimmed, empty names accepted.
  schueler.Basis.Name = TextFieldName().Text();
  schueler.Basis.Vorname = TextFieldVorname().Text();
  // Nothing has saved this pupil yet, so quitting the wizard at once asks first.
  schueler.Geaendert();
  Schliessen();
  Fensterwege::AssistentZeigen();
}

// The pupil made in Event_Open stays current; the selection window replaces it when a pupil is
// chosen there.
void NeuSchueler::AbbrechenButton_Action() {
  Schliessen();
  SchuelerauswahlInstanz().Zeigen();
}

// Sets every row anew: rows 1 to n show the pupil's languages, the others their design labels,
// disabled and without menus; then the subject button of row n + 1 is opened for a choice.
void NeuSchueler::UpdateFremdsprachen() {
  const Schueler& schueler = Neuling();
  const std::int32_t n = schueler.Basis.Sprachen.Anzahl();
  const APODatei& block = GeladeneAPODaten();
  for (int r = 1; r <= kZeilen; ++r) {
    Kantenknopf& fach = SekIFach(r);
    Kantenknopf& von = SpracheVon(r);
    Kantenknopf& bis = SpracheBis(r);
    if (const SprachKurs* sprache = schueler.Basis.Sprachen.ZeigeSprache(r)) {
      // A chosen subject cannot be changed, only deleted.
      fach.Beschriftung(sprache->Fach + " - " + block.FachNameVonKuerzel(sprache->Fach));
      fach.Aktiviert(true);
      fach.MitMenue(false);
      von.Beschriftung(sprache->VonKlasse());
      von.Aktiviert(true);
      von.MitMenue(true);
      bis.Beschriftung(sprache->BisKlasse());
      // The end-class menu begins at the start class, so it waits for one.
      bis.Aktiviert(sprache->Von > 0);
      bis.MitMenue(true);
      continue;
    }
    fach.Beschriftung(kFach.Text);
    von.Beschriftung(kVon.Text);
    bis.Beschriftung(kBis.Text);
    // The delete buttons are left as they are; Loeschbutton_Action ignores a row without a
    // language.
    for (Kantenknopf* knopf : {&fach, &von, &bis}) {
      knopf->Aktiviert(false);
      knopf->MitMenue(false);
    }
  }
  // With n equal to kZeilen no row is free, so no subject menu is offered.
  if (n < kZeilen) {
    SekIFach(n + 1).Aktiviert(true);
    SekIFach(n + 1).MitMenue(true);
  }
}

NeuSchueler& NeuSchuelerInstanz() {
  return plattform::FensterInstanz<NeuSchueler>();
}

}  // namespace ziru
