// KonfigJson_Regelwerk: the regulations block and its rule-set versions as JSON and back.
#include <memory>
#include <string>
#include <utility>

#include "KonfigJsonIntern.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Berechnung.h"
#include "regulations/Datenstrom.h"
#include "regulations/Fach.h"
#include "regulations/Fachgruppe.h"
#include "regulations/Halbjahr.h"
#include "regulations/MarkDarstellung.h"
#include "regulations/MarkListe.h"
#include "regulations/Markierung.h"
#include "regulations/NilObjectException.h"
#include "regulations/Note.h"
#include "regulations/Notensystem.h"
#include "regulations/Pruefliste.h"
#include "regulations/Pruefung.h"
#include "shell/Konfiguration.h"

namespace ziru::KonfigJson::intern {

namespace {

// Each record below is shown as its document object, field by field in the record's order; the
// writer half builds the record's own class and lets it write itself, and the reader half reads
// the object that the class read.

// --- Satzliste fields: the Int16 upper bound, then the records --------------------------------

template <typename Schreiber>
void SatzlisteAusJson(Datenstrom& strom, Objektleser& o, std::string_view name,
                      Schreiber schreibe) {
  const std::size_t anzahl = o.ListenLaenge(name, kSatzliste);
  strom.SchreibeInt16(static_cast<std::int16_t>(static_cast<std::int32_t>(anzahl) - 1));
  o.Liste(name, kSatzliste, schreibe);
}

// --- Subjects: bezeichnung, kuerzel, lk, gk ---------------------------------------------------

Json FachNachJson(const Fach& f) {
  return {{"bezeichnung", f.Bezeichnung}, {"kuerzel", f.Kuerzel}, {"lk", f.LK}, {"gk", f.GK}};
}

void FachAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  std::string bezeichnung = o.Text("bezeichnung", kKurztext);
  std::string kuerzel = o.Text("kuerzel", kKurztext);
  const std::int32_t lk = o.Zahl("lk", kInt8);
  const std::int32_t gk = o.Zahl("gk", kInt8);
  o.Abschliessen();
  Fach(std::move(bezeichnung), std::move(kuerzel), lk, gk).Speichern(strom);
}

// --- Half-years: id, bezeichnung, kuerzel, erlaubteFaecher ------------------------------------

Json HalbjahrNachJson(const Halbjahr& h) {
  return {{"id", h.ID},
          {"bezeichnung", h.Bezeichnung},
          {"kuerzel", h.Kuerzel},
          {"erlaubteFaecher", MengeNachJson(h.erlaubteFaecher)}};
}

void HalbjahrAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  Halbjahr h("");
  h.ID = o.Zahl("id", kInt16);
  h.Bezeichnung = o.Text("bezeichnung", kKurztext);
  h.Kuerzel = o.Text("kuerzel", kKurztext);
  h.erlaubteFaecher = o.Mengenfeld("erlaubteFaecher");
  o.Abschliessen();
  h.Speichern(strom);
}

// --- Grade systems: id, bezeichnung, noten (kuerzel, bezeichnung, wert) -----------------------

Json NotensystemNachJson(const Notensystem& n) {
  Json noten = Json::array();
  for (std::int32_t i = 0; i <= n.NotenMax(); ++i) {
    const auto note = n.NoteZeigen(i);
    noten.push_back(
        {{"kuerzel", note->Kuerzel}, {"bezeichnung", note->Bezeichnung}, {"wert", note->Wert}});
  }
  return {{"id", n.ID}, {"bezeichnung", n.Bezeichnung}, {"noten", std::move(noten)}};
}

void NotensystemAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  const std::int32_t id = o.Zahl("id", kInt16);
  Notensystem n(id, o.Text("bezeichnung", kKurztext));
  o.Liste("noten", kSatzliste, [&](const Json& notenwert, const std::string& notenpfad) {
    Objektleser on(notenwert, notenpfad);
    auto note = std::make_shared<Note>();
    note->Kuerzel = on.Text("kuerzel", kKurztext);
    note->Bezeichnung = on.Text("bezeichnung", kKurztext);
    note->Wert = on.Zahl("wert", kInt16);
    on.Abschliessen();
    n.NoteAnfuegen(std::move(note));
  });
  o.Abschliessen();
  n.Speichern(strom);
}

// --- Display styles ---------------------------------------------------------------------------
// id, bezeichnung, fachMarkierung, fachDarstellen, fachZeichenAnzeigen, fachZeichen,
// kurseDarstellen, kursZeichenAnzeigen, kursZeichen, fett, geklammert, kursiv, unterstrichen,
// farbeAnzeigen, farbe (rot, gruen, blau)

Json DarstellungNachJson(const MarkDarstellung& d) {
  return {{"id", d.ID},
          {"bezeichnung", d.Bezeichnung},
          {"fachMarkierung", d.FachMarkierung},
          {"fachDarstellen", d.FachDarstellen},
          {"fachZeichenAnzeigen", d.FachZeichenAnzeigen},
          {"fachZeichen", d.FachZeichen},
          {"kurseDarstellen", d.KurseDarstellen},
          {"kursZeichenAnzeigen", d.KursZeichenAnzeigen},
          {"kursZeichen", d.KursZeichen},
          {"fett", d.fett},
          {"geklammert", d.geklammert},
          {"kursiv", d.kursiv},
          {"unterstrichen", d.unterstrichen},
          {"farbeAnzeigen", d.FarbeAnzeigen},
          {"farbe", {{"rot", d.Farbe.Rot}, {"gruen", d.Farbe.Gruen}, {"blau", d.Farbe.Blau}}}};
}

void DarstellungAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  const std::int32_t id = o.Zahl("id", kInt16);
  MarkDarstellung d(id, o.Text("bezeichnung", kKurztext));
  d.FachMarkierung = o.Wahrheitswert("fachMarkierung");
  d.FachDarstellen = o.Wahrheitswert("fachDarstellen");
  d.FachZeichenAnzeigen = o.Wahrheitswert("fachZeichenAnzeigen");
  d.FachZeichen = o.Text("fachZeichen", kKurztext);
  d.KurseDarstellen = o.Wahrheitswert("kurseDarstellen");
  d.KursZeichenAnzeigen = o.Wahrheitswert("kursZeichenAnzeigen");
  d.KursZeichen = o.Text("kursZeichen", kKurztext);
  d.fett = o.Wahrheitswert("fett");
  d.geklammert = o.Wahrheitswert("geklammert");
  d.kursiv = o.Wahrheitswert("kursiv");
  d.unterstrichen = o.Wahrheitswert("unterstrichen");
  d.FarbeAnzeigen = o.Wahrheitswert("farbeAnzeigen");
  // The style's writer clamps a colour part to 0 to 255; a part outside would not come back.
  Objektleser farbe(o.Feld("farbe"), Pfad(pfad, "farbe"));
  d.Farbe.Rot = static_cast<std::int16_t>(farbe.Zahl("rot", kFarbanteil));
  d.Farbe.Gruen = static_cast<std::int16_t>(farbe.Zahl("gruen", kFarbanteil));
  d.Farbe.Blau = static_cast<std::int16_t>(farbe.Zahl("blau", kFarbanteil));
  farbe.Abschliessen();
  o.Abschliessen();
  d.Speichern(strom);
}

// --- Subject groups: id, bezeichnung, faecher -------------------------------------------------

Json FachgruppeNachJson(const Fachgruppe& g) {
  return {{"id", g.ID}, {"bezeichnung", g.Bezeichnung}, {"faecher", MengeNachJson(g.Faecher())}};
}

void FachgruppeAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  Fachgruppe g(o.Zahl("id", kInt16));
  g.Bezeichnung = o.Text("bezeichnung", kKurztext);
  g.Faecher() = o.Mengenfeld("faecher");
  o.Abschliessen();
  g.Speichern(strom);
}

// APOGost finds its subject groups only by number, so two groups of one number cannot both be
// reached through it. Their list in stored order is read back from the version's own record:
// version number, name, the base groups, then the groups.
std::vector<std::unique_ptr<Fachgruppe>> FachgruppenVon(const APOGost& version) {
  Datenstrom geschrieben;
  version.SpeichernLite(geschrieben);
  Datenstrom strom(geschrieben.Daten());
  strom.LiesInt16();
  strom.LiesKurztext();
  SatzlisteLesen(strom, [&] { Fachgruppe uebergangen(strom); });
  std::vector<std::unique_ptr<Fachgruppe>> gruppen;
  SatzlisteLesen(strom, [&] { gruppen.push_back(std::make_unique<Fachgruppe>(strom)); });
  return gruppen;
}

// --- Marks: id, bezeichnung, fachMarkierung, manuell, sichtbar, faecher, halbjahre, folge,
// blockade, loesch, ueber ----------------------------------------------------------------------

Json MarkierungNachJson(const Markierung& m) {
  return {{"id", m.ID},
          {"bezeichnung", m.Bezeichnung},
          {"fachMarkierung", m.FachMarkierung},
          {"manuell", m.manuell},
          {"sichtbar", m.Sichtbar},
          {"faecher", MengeNachJson(m.Faecher)},
          {"halbjahre", MengeNachJson(m.Halbjahre)},
          {"folge", MengeNachJson(m.Folge)},
          {"blockade", MengeNachJson(m.Blockade)},
          {"loesch", MengeNachJson(m.loesch)},
          {"ueber", MengeNachJson(m.Ueber)}};
}

void MarkierungAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  Markierung m;
  m.ID = o.Zahl("id", kInt16);
  m.Bezeichnung = o.Text("bezeichnung", kKurztext);
  m.FachMarkierung = o.Wahrheitswert("fachMarkierung");
  m.manuell = o.Wahrheitswert("manuell");
  m.Sichtbar = o.Wahrheitswert("sichtbar");
  m.Faecher = o.Mengenfeld("faecher");
  m.Halbjahre = o.Mengenfeld("halbjahre");
  m.Folge = o.Mengenfeld("folge");
  m.Blockade = o.Mengenfeld("blockade");
  m.loesch = o.Mengenfeld("loesch");
  m.Ueber = o.Mengenfeld("ueber");
  o.Abschliessen();
  m.Speichern(strom);
}

// --- Check lists: id, bezeichnung, anzeigen, pruefungen (id, pruefbedingung, fehlermeldung) ---

Json PrueflisteNachJson(const Pruefliste& l) {
  Json pruefungen = Json::array();
  for (std::int32_t i = 0; i <= l.PruefungMax(); ++i) {
    const auto p = l.PruefungZeigen(i);
    pruefungen.push_back({{"id", p->ID},
                          {"pruefbedingung", p->Pruefbedingung},
                          {"fehlermeldung", p->Fehlermeldung}});
  }
  return {{"id", l.Id},
          {"bezeichnung", l.Bezeichnung},
          {"anzeigen", l.Anzeigen},
          {"pruefungen", std::move(pruefungen)}};
}

void PrueflisteAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  const std::int32_t id = o.Zahl("id", kInt16);
  Pruefliste l(o.Text("bezeichnung", kKurztext), id);
  l.Anzeigen = o.Wahrheitswert("anzeigen");
  o.Liste("pruefungen", kSatzliste, [&](const Json& pruefwert, const std::string& pruefpfad) {
    Objektleser op(pruefwert, pruefpfad);
    auto p = std::make_shared<Pruefung>(op.Zahl("id", kInt16));
    p->Pruefbedingung = op.Text("pruefbedingung", kLangtext);
    p->Fehlermeldung = op.Text("fehlermeldung", kLangtext);
    op.Abschliessen();
    l.PruefungEintragen(std::move(p));
  });
  o.Abschliessen();
  l.Speichern(strom);
}

// --- Mark lists: id, mark, bezeichnung, regeln (the rule texts) -------------------------------

Json MarkListeNachJson(const MarkListe& l) {
  Json regeln = Json::array();
  for (std::int32_t i = 0; i <= l.MarkElementMax(); ++i)
    regeln.push_back(l.MarkElementZeigen(i)->Beschreibung());
  return {{"id", l.ID}, {"mark", l.mark}, {"bezeichnung", l.Bezeichnung}, {"regeln", regeln}};
}

// A rule is decoded as soon as its MarkElement is made, which needs the version it belongs to;
// that version is made only when its record is read back below. So the list's record is written
// here field by field, in the order of MarkListe::Speichern: ID, mark and name, then a Satzliste
// of the rule texts as Langtexte.
void MarkListeAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  strom.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("id", kInt16)));
  strom.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("mark", kInt16)));
  strom.SchreibeKurztext(o.Text("bezeichnung", kKurztext));
  SatzlisteAusJson(strom, o, "regeln", [&strom](const Json& regel, const std::string& regelpfad) {
    strom.SchreibeLangtext(TextWert(regel, regelpfad, kLangtext));
  });
  o.Abschliessen();
}

// --- Formulas: id, bezeichnung, formel --------------------------------------------------------

Json BerechnungNachJson(const Berechnung& b) {
  return {{"id", b.ID}, {"bezeichnung", b.Bezeichnung}, {"formel", b.Formel}};
}

void BerechnungAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  const std::int32_t id = o.Zahl("id", kInt16);
  std::string bezeichnung = o.Text("bezeichnung", kKurztext);
  Berechnung b(id, std::move(bezeichnung), o.Text("formel", kLangtext));
  o.Abschliessen();
  b.Speichern(strom);
}

// --- Rule-set versions ------------------------------------------------------------------------
// version, name, basisgruppen, fachgruppen, markierungen, prueflisten, marklisten, berechnungen

Json VersionNachJson(const APOGost& v) {
  Json basisgruppen = Json::array();
  for (std::int32_t i = 0; i <= v.BasisFachgruppeMax(); ++i)
    basisgruppen.push_back(FachgruppeNachJson(*v.BasisFachgruppeZeigen(i)));
  Json fachgruppen = Json::array();
  for (const auto& g : FachgruppenVon(v))
    fachgruppen.push_back(FachgruppeNachJson(*g));
  Json markierungen = Json::array();
  for (std::int32_t i = 0; i <= v.MarkierungMax(); ++i)
    markierungen.push_back(MarkierungNachJson(*v.MarkierungZeigen(i)));
  Json prueflisten = Json::array();
  for (std::int32_t i = 0; i <= v.PruefListenMax(); ++i)
    prueflisten.push_back(PrueflisteNachJson(*v.PrueflistenZeigen(i)));
  Json marklisten = Json::array();
  for (std::int32_t i = 0; i <= v.MarkListenMax(); ++i)
    marklisten.push_back(MarkListeNachJson(*v.MarklisteZeigen(i)));
  Json berechnungen = Json::array();
  for (std::int32_t i = 0; i <= v.BerechnungMax(); ++i)
    berechnungen.push_back(BerechnungNachJson(*v.BerechnungZeigen(i)));
  return {{"version", v.APOVersion},
          {"name", v.APOName},
          {"basisgruppen", std::move(basisgruppen)},
          {"fachgruppen", std::move(fachgruppen)},
          {"markierungen", std::move(markierungen)},
          {"prueflisten", std::move(prueflisten)},
          {"marklisten", std::move(marklisten)},
          {"berechnungen", std::move(berechnungen)}};
}

// APOGost is made only by reading its record, so the version record is written field by field
// in the order of APOGost::SpeichernLite, each element by its own class.
void VersionAusJson(Datenstrom& strom, const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  Datenstrom v;
  v.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("version", kInt16)));
  v.SchreibeKurztext(o.Text("name", kKurztext));
  const auto element = [&v](auto schreibe) {
    return [&v, schreibe](const Json& w, const std::string& p) { schreibe(v, w, p); };
  };
  SatzlisteAusJson(v, o, "basisgruppen", element(FachgruppeAusJson));
  SatzlisteAusJson(v, o, "fachgruppen", element(FachgruppeAusJson));
  SatzlisteAusJson(v, o, "markierungen", element(MarkierungAusJson));
  SatzlisteAusJson(v, o, "prueflisten", element(PrueflisteAusJson));
  SatzlisteAusJson(v, o, "marklisten", element(MarkListeAusJson));
  SatzlisteAusJson(v, o, "berechnungen", element(BerechnungAusJson));
  o.Abschliessen();

  // Read back on its own, so that a rule naming a group the version lacks is reported here,
  // with the version's path, rather than as a block that does not read.
  Datenstrom pruefung(v.Daten());
  try {
    APOGost gelesen(pruefung);
  } catch (const NilObjectException& fehler) {
    Ablehnen(pfad, "lässt sich nicht lesen: es fehlt " + std::string(fehler.what()) + ".");
  }
  if (pruefung.Fehlerhaft()) Ablehnen(pfad, "lässt sich nicht lesen.");
  strom.SchreibeBytes(v.Daten());
}

}  // namespace

// Block: dateiversion, release, kennung, land, faecher, halbjahre, notensysteme, darstellungen,
// versionen
Json RegelwerkNachJson(const APODatei& block) {
  Json faecher = Json::array();
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i)
    faecher.push_back(FachNachJson(*block.FachZeigen(i)));
  Json halbjahre = Json::array();
  for (std::int32_t i = 0; i <= block.HalbjahrMax(); ++i)
    halbjahre.push_back(HalbjahrNachJson(*block.HalbjahrZeigen(i)));
  Json notensysteme = Json::array();
  for (std::int32_t i = 0; i <= block.NotensystemMax(); ++i)
    notensysteme.push_back(NotensystemNachJson(*block.NotensystemZeigen(i)));
  Json darstellungen = Json::array();
  for (std::int32_t i = 0; i <= block.MarkDarstellungMax(); ++i)
    darstellungen.push_back(DarstellungNachJson(*block.MarkDarstellungZeigen(i)));
  Json versionen = Json::array();
  for (std::int32_t i = 0; i <= block.APOMax(); ++i)
    versionen.push_back(VersionNachJson(*block.APOZeigen(i)));
  return {{"dateiversion", block.APODateiVersion},
          {"release", block.APODateiRelease},
          {"kennung", block.APOKennung},
          {"land", block.APOLand},
          {"faecher", std::move(faecher)},
          {"halbjahre", std::move(halbjahre)},
          {"notensysteme", std::move(notensysteme)},
          {"darstellungen", std::move(darstellungen)},
          {"versionen", std::move(versionen)}};
}

// APODatei is made only by reading its record: the header and the lists are written in the
// order of APODatei::SpeichernLite and the block is read from them.
std::unique_ptr<APODatei> RegelwerkAusJson(const Json& wert, const std::string& pfad) {
  // The versions are read back one by one as they are written; their rules are decoded then.
  RegelspracheEinrichten();
  Objektleser o(wert, pfad);
  Datenstrom strom;
  strom.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("dateiversion", kInt16)));
  strom.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("release", kInt16)));
  strom.SchreibeInt16(static_cast<std::int16_t>(o.Zahl("kennung", kInt16)));
  strom.SchreibeKurztext(o.Text("land", kKurztext));
  const auto element = [&strom](auto schreibe) {
    return [&strom, schreibe](const Json& w, const std::string& p) { schreibe(strom, w, p); };
  };
  SatzlisteAusJson(strom, o, "faecher", element(FachAusJson));
  SatzlisteAusJson(strom, o, "halbjahre", element(HalbjahrAusJson));
  SatzlisteAusJson(strom, o, "notensysteme", element(NotensystemAusJson));
  SatzlisteAusJson(strom, o, "darstellungen", element(DarstellungAusJson));
  SatzlisteAusJson(strom, o, "versionen", element(VersionAusJson));
  o.Abschliessen();

  Datenstrom lesen(strom.Daten());
  std::unique_ptr<APODatei> block = APODatei::Lesen(lesen);
  if (!block) Ablehnen(pfad, "lässt sich nicht lesen.");
  return block;
}

}  // namespace ziru::KonfigJson::intern
