// Fuzz target: arbitrary bytes read as a configuration file must neither crash nor load half-read,
// and a file the loader accepts must stand what the wizard does with its pupils.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../shell/KonfigurationFixture.h"
#include "KonfigJson.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/MarkListe.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "rules/Auswertung.h"
#include "rules/Seitenpruefung.h"
#include "shell/Konfiguration.h"
#include "shell/Schuelerliste.h"

namespace {

using namespace ziru;

void SaatSchreiben(const std::string& ordner, const std::string& name, const std::string& bytes) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << bytes;
}

std::string Geschrieben(const Konfiguration& k) {
  Datenstrom strom;
  KonfigurationSchreiben(strom, k);
  return strom.Daten();
}

// A file that reads is written, read again and written again: the second writing must give the
// same bytes, or reading and writing do not agree on the file.
void PruefeRundreise(const Konfiguration& k) {
  const std::string erste = Geschrieben(k);
  const GeleseneKonfiguration wieder = KonfigurationLesen(erste);
  if (wieder.Status != Lesestatus::Gelesen || wieder.Restbytes != 0) std::abort();
  if (Geschrieben(wieder.Inhalt) != erste) std::abort();
}

// What the windows walk after loading: the form's objects are there, every listed pupil too.
void Durchlaufen(const Konfiguration& k) {
  if (!k.APODaten) std::abort();
  if (k.Listenmodus) {
    if (!k.AlleSchueler || k.AktuellerSchueler) std::abort();
    for (std::int32_t i = 0; i <= k.AlleSchueler->Max(); ++i) {
      const auto schueler = k.AlleSchueler->Zeigen(i);
      if (!schueler || schueler->Laufbahn.FachdatenMax() != -1) std::abort();
    }
  } else if (!k.AktuellerSchueler || k.AlleSchueler) {
    std::abort();
  }
}

// What the loader promises of an accepted file: the wizard finds half-year 1 in the block, and
// every pupil it may get finds its rule-set version holding the formulas 1 to 13 of the hours and
// course figures.
void PruefeBrauchbar(const Schueler& schueler) {
  if (!APODaten->HalbjahrZeigen(1)) std::abort();
  const APOGost* apo = schueler.AktuelleAPO();
  if (!apo) std::abort();
  for (std::int32_t formel = 1; formel <= 13; ++formel)
    if (!apo->BerechnungZeigenbyID(formel)) std::abort();
}

// The live checks of the wizard's four pages, each run as the page runs it. A line of a message
// area has a text, names a statement rather than a list's entry mark, is among the run's results
// and is a warning exactly when its text begins "W". A check that names an object the rule set
// lacks ends with the missing-object error, which the program reports.
void SeitenPruefen(Schueler& schueler) {
  for (const Pruefseite& seite : kPruefseiten) {
    try {
      for (const Meldung& m :
           SeitePruefen(schueler, WizardProgramm(schueler.GeltendeAPO(), seite.Liste))) {
        if (m.Text.empty() || m.Nummer % 100 == 0) std::abort();
        if (!schueler.Basis.Fehlermenge.Enthalten(m.Nummer)) std::abort();
        if (m.Warnung != (m.Text.front() == 'W')) std::abort();
      }
    } catch (const NilObjectException&) {
    }
  }
}

// The automatic marking of every mark list of the pupil's version, in one evaluation, whose node
// budget bounds the work whatever the lists say.
void Markieren(Schueler& schueler) {
  const APOGost& apo = schueler.GeltendeAPO();
  Auswertung auswertung(schueler);
  for (std::int32_t i = 0; i <= apo.MarkListenMax(); ++i) {
    try {
      auswertung.Markiere(apo.MarklisteZeigen(i)->ID, true);
    } catch (const NilObjectException&) {
    }
  }
  if (auswertung.VerbrauchteKnoten() > Auswertung::kMaxKnoten) std::abort();
  if (auswertung.VerschachtelteLaeufe() > Auswertung::kMaxVerschachtelteLaeufe) std::abort();
}

// The hours and the course figures that the page "Laufbahn" shows under the grid.
void Laufbahnzahlen(Schueler& schueler) {
  schueler.ErmittleStundenStatistik();
  try {
    Auswertung(schueler).LiefereKursStatistik();
  } catch (const NilObjectException&) {
    // A formula that names a subject group the version lacks.
  }
}

void Abiturbericht(Schueler& schueler) {
  try {
    Auswertung(schueler).Abiturbericht();
  } catch (const NilObjectException&) {
    // A formula of the Abitur figures that the rule set lacks.
  }
}

// Whatever the checks and the marking did, the pupil's working file, written as the wizard writes
// it, loads again at the next start: it reads whole, passes the loader's check and writes back to
// the same bytes.
void PruefeArbeitsdatei(const Konfiguration& k, const Schueler& schueler) {
  Datenstrom strom;
  EinzelschuelerSchreiben(strom, Konfiguration::kSchreibversion, k.MailAdresse, *APODaten,
                          k.SprachenVorgabe, schueler);
  const GeleseneKonfiguration wieder = KonfigurationLesen(strom.Daten());
  if (KonfigurationAnnehmen(wieder) != Annahme::Angenommen || wieder.Restbytes != 0) std::abort();
  if (Geschrieben(wieder.Inhalt) != strom.Daten()) std::abort();
}

// What the program does with an accepted file's pupil: the single pupil, or in the class-list
// form each pupil that can be chosen in the pupil selection, is the wizard's current pupil.
void WieDerAssistent(Konfiguration& k) {
  const auto bearbeiten = [&k](Schueler& schueler) {
    PruefeBrauchbar(schueler);
    SeitenPruefen(schueler);
    Laufbahnzahlen(schueler);
    Markieren(schueler);
    Abiturbericht(schueler);
    PruefeArbeitsdatei(k, schueler);
  };
  // The career classes read half-years and the catalogue from APODaten, as in the program.
  const GeliehenerBlock geliehen(k.APODaten);
  if (!k.Listenmodus) {
    bearbeiten(*k.AktuellerSchueler);
    return;
  }
  for (std::int32_t i = 0; i <= k.AlleSchueler->Max(); ++i)
    bearbeiten(*k.AlleSchueler->Zeigen(i));
}

// A sample document of the source tree.
KonfigJson::Json Beispiel(const std::string& form) {
  const std::optional<std::string> json =
      Dateien::LesenDatei(std::string(ZIRU_BEISPIELQUELLEN) + "/beispiel-" + form + ".json");
  if (!json) std::abort();
  return KonfigJson::Json::parse(*json);
}

// The sample pupil with a grade in every taken course, two of them below 5 points in Eph.2, so
// that the runs meet a warning, point sums and the Abitur figures from the start.
KonfigJson::Json Benotet(KonfigJson::Json dokument) {
  KonfigJson::Json& laufbahn = dokument["schueler"]["laufbahn"];
  for (std::size_t f = 0; f < laufbahn.size(); ++f) {
    KonfigJson::Json& kurse = laufbahn[f]["kurse"];
    for (std::size_t h = 0; h < kurse.size(); ++h) {
      const std::size_t punkte = f < 2 && h == 1 ? 3 - f : (f * 5 + h * 3) % 12 + 4;
      if (kurse[h]["vorhanden"].get<bool>())
        kurse[h]["note"] = (punkte < 10 ? "0" : "") + std::to_string(punkte);
    }
  }
  return dokument;
}

}  // namespace

// With ZIRU_SAAT set, writes a few valid files of both forms into that folder as the seed corpus:
// small ones of the loader's tests and the sample configuration with its whole rule set.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  namespace kt = konfigtest;
  SaatSchreiben(ordner, "klassenliste", kt::Bytes(kt::DreiSchueler()));
  SaatSchreiben(ordner, "einzelschueler", kt::Bytes(kt::EinSchueler()));
  kt::KlassenlisteSatz leer = kt::DreiSchueler();
  leer.Schueler.clear();
  leer.Block = regelwerk::BlockSatz{};
  SaatSchreiben(ordner, "leere-klassenliste", kt::Bytes(leer));
  kt::EinzelschuelerSatz fremd = kt::EinSchueler();
  fremd.Schueler.APOVersion = 99;
  SaatSchreiben(ordner, "fremde-version", kt::Bytes(fremd));
  for (const char* beispiel : {"einzelschueler", "klassenliste"}) {
    const KonfigJson::Json dokument = Beispiel(beispiel);
    SaatSchreiben(ordner, std::string("beispiel-") + beispiel, KonfigJson::NachTvl(dokument));
  }
  SaatSchreiben(ordner, "beispiel-benotet",
                KonfigJson::NachTvl(Benotet(Beispiel("einzelschueler"))));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  GeleseneKonfiguration gelesen =
      KonfigurationLesen(std::string(reinterpret_cast<const char*>(daten), groesse));
  // Reading never leaves a block of the file behind in the application-wide value.
  if (APODaten) std::abort();
  const Annahme annahme = KonfigurationAnnehmen(gelesen);
  if (gelesen.Status != Lesestatus::Gelesen) {
    if (gelesen.Inhalt.APODaten || annahme == Annahme::Angenommen) std::abort();
    return 0;
  }
  Durchlaufen(gelesen.Inhalt);
  PruefeRundreise(gelesen.Inhalt);
  if (annahme == Annahme::Angenommen) WieDerAssistent(gelesen.Inhalt);
  if (APODaten) std::abort();
  return 0;
}
