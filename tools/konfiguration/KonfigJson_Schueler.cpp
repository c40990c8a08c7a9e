// KonfigJson_Schueler: a pupil record, with or without career, as JSON and back.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KonfigJsonIntern.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/LaufbahnDaten.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/NilObjectException.h"

namespace ziru::KonfigJson::intern {

namespace {

// --- Languages: fach, von, bis, note, siBis, siNote, manuell, ger, sonstiges ------------------

Json SpracheNachJson(const SprachKurs& s) {
  return {{"fach", s.Fach},       {"von", s.Von},     {"bis", s.Bis},
          {"note", s.Note},       {"siBis", s.SIBis}, {"siNote", s.SINote},
          {"manuell", s.manuell}, {"ger", s.GeR},     {"sonstiges", s.Sonstiges}};
}

std::unique_ptr<SprachKurs> SpracheAusJson(const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  auto s = std::make_unique<SprachKurs>(o.Text("fach", kKurztext));
  s->Von = o.Zahl("von", kInt16);
  s->Bis = o.Zahl("bis", kInt16);
  s->Note = o.Text("note", kKurztext);
  s->SIBis = o.Zahl("siBis", kInt16);
  s->SINote = o.Text("siNote", kKurztext);
  s->manuell = o.Wahrheitswert("manuell");
  s->GeR = o.Text("ger", kKurztext);
  s->Sonstiges = o.Text("sonstiges", kKurztext);
  o.Abschliessen();
  return s;
}

// --- Courses: vorhanden, note, markierung, fehl, unentFehl ------------------------------------

Json KursNachJson(const Kurs& k) {
  return {{"vorhanden", k.vorhanden},
          {"note", k.Note},
          {"markierung", MengeNachJson(k.Markierung)},
          {"fehl", k.Fehl},
          {"unentFehl", k.UnentFehl}};
}

std::unique_ptr<Kurs> KursAusJson(const Json& wert, const std::string& pfad) {
  Objektleser o(wert, pfad);
  auto k = std::make_unique<Kurs>();
  k->vorhanden = o.Wahrheitswert("vorhanden");
  k->Note = o.Text("note", kKurztext);
  k->Markierung = o.Mengenfeld("markierung");
  k->Fehl = o.Zahl("fehl", kInt16);
  k->UnentFehl = o.Zahl("unentFehl", kInt16);
  o.Abschliessen();
  return k;
}

// --- Career subjects: fachkuerzel, fachmarkierung, kurse (half-years 1 to HalbjahrMax) --------

Json FachDatenNachJson(const FachDaten& f, std::int32_t halbjahrMax) {
  Json kurse = Json::array();
  // A half-year the subject holds no course for is written by the record as a course not taken.
  Kurs nichtBelegt;
  nichtBelegt.vorhanden = false;
  for (std::int32_t hj = 1; hj <= halbjahrMax; ++hj) {
    const Kurs* k = f.KursZeigen(hj);
    kurse.push_back(KursNachJson(k ? *k : nichtBelegt));
  }
  return {{"fachkuerzel", f.Fachkuerzel},
          {"fachmarkierung", MengeNachJson(f.Fachmarkierung)},
          {"kurse", std::move(kurse)}};
}

std::unique_ptr<FachDaten> FachDatenAusJson(const Json& wert, const std::string& pfad,
                                            std::int32_t halbjahrMax) {
  Objektleser o(wert, pfad);
  std::string kuerzel = o.Text("fachkuerzel", kKurztext);
  const Menge markierung = o.Mengenfeld("fachmarkierung");
  auto f = std::make_unique<FachDaten>(std::move(kuerzel), markierung.Ausgeben());
  // The record holds one course for each half-year of the block; more would be dropped on
  // reading and fewer read as courses not taken, so the document must give exactly these.
  const std::size_t erwartet = static_cast<std::size_t>(std::max(halbjahrMax, 0));
  if (o.ListenLaenge("kurse", kZaehlliste) != erwartet)
    Ablehnen(Pfad(pfad, "kurse"), "muss genau " + std::to_string(erwartet) +
                                      " Kurse haben, einen für jedes Halbjahr 1 bis " +
                                      std::to_string(halbjahrMax) + " des Regelwerks.");
  std::int32_t hj = 0;
  o.Liste("kurse", kZaehlliste, [&](const Json& kurswert, const std::string& kurspfad) {
    f->KursEintragen(++hj, KursAusJson(kurswert, kurspfad));
  });
  o.Abschliessen();
  return f;
}

}  // namespace

// Pupil: neu, id, apoVersion, name, vorname, sprachen, and laufbahn in the full form only.
Json SchuelerNachJson(const Schueler& schueler, bool mitLaufbahn, const APODatei& block) {
  Json sprachen = Json::array();
  for (std::int32_t i = 1; i <= schueler.Basis.Sprachen.Anzahl(); ++i)
    sprachen.push_back(SpracheNachJson(*schueler.Basis.Sprachen.ZeigeSprache(i)));
  Json s = {{"neu", schueler.Neu},
            {"id", schueler.ID},
            {"apoVersion", schueler.Basis.APOVersion},
            {"name", schueler.Basis.Name},
            {"vorname", schueler.Basis.Vorname},
            {"sprachen", std::move(sprachen)}};
  if (mitLaufbahn) {
    Json laufbahn = Json::array();
    for (std::int32_t i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i)
      laufbahn.push_back(
          FachDatenNachJson(*schueler.Laufbahn.FachdatenZeigen(i), block.HalbjahrMax()));
    s["laufbahn"] = std::move(laufbahn);
  }
  return s;
}

std::unique_ptr<Schueler> SchuelerAusJson(const Json& wert, const std::string& pfad,
                                          bool mitLaufbahn) {
  if (!APODaten) throw NilObjectException("APODaten");
  Objektleser o(wert, pfad);
  auto s = std::make_unique<Schueler>();
  s->Neu = o.Wahrheitswert("neu");
  s->ID = o.Zahl("id", kInt32);
  s->Basis.APOVersion = o.Zahl("apoVersion", kInt16);
  s->Basis.Name = o.VerschleierterText("name");
  s->Basis.Vorname = o.VerschleierterText("vorname");
  o.Liste("sprachen", kZaehlliste, [&](const Json& sprachwert, const std::string& sprachpfad) {
    s->Basis.Sprachen.Anfuegen(SpracheAusJson(sprachwert, sprachpfad));
  });
  if (mitLaufbahn) {
    const std::int32_t halbjahrMax = APODaten->HalbjahrMax();
    std::vector<std::unique_ptr<FachDaten>> eintraege;
    o.Liste("laufbahn", kSatzliste, [&](const Json& fachwert, const std::string& fachpfad) {
      eintraege.push_back(FachDatenAusJson(fachwert, fachpfad, halbjahrMax));
    });
    // Ordered as the file's reader orders them: filed one by one, an entry would go behind the
    // first of its code, and three or more entries of one code would change places (and a
    // subject mark its entry) on every round trip.
    s->Laufbahn = LaufbahnDaten(std::move(eintraege));
  }
  o.Abschliessen();
  return s;
}

}  // namespace ziru::KonfigJson::intern
