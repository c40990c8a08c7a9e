// Datenbasis: loading the configuration file and taking its content over as a whole.
#include "shell/Datenbasis.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "dateien/Lesen.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Konfiguration.h"
#include "shell/Mitteilungen.h"
#include "shell/Startzustand.h"

namespace ziru::Datenbasis {

std::unique_ptr<Schuelerliste> AlleSchueler;
std::string MailAdresse;
bool SprachenVorgabe = true;

namespace {

bool Warnen(std::string_view text) {
  Mitteilungen::WarnungZeigen(std::string(text));
  return false;
}

// Takes a completely read file over. Both pupil values are replaced in either form, so no pupil
// of an earlier block outlives it; the pupils go before the block they refer to.
void Uebernehmen(Konfiguration k) {
  AktuellerSchueler = std::move(k.AktuellerSchueler);
  AlleSchueler = std::move(k.AlleSchueler);
  APODaten = std::move(k.APODaten);
  MailAdresse = std::move(k.MailAdresse);
  SprachenVorgabe = k.SprachenVorgabe;
  Startzustand::Listenmodus = k.Listenmodus;
  Startzustand::Schulmodus = k.Schulmodus;
  // The single-pupil form carries no such value and leaves it as it was.
  if (k.Listenmodus) APOVersionVorgabe = k.APOVersionVorgabe;
}

// The warning for a configuration that is not used: why, the file's full path, and on a line of
// its own what the pupil can do.
std::string NichtBenutzt(std::string_view grund, const std::filesystem::path& pfad,
                         std::string_view abhilfe) {
  return std::string(grund) + pfad.string() + "\n" + std::string(abhilfe);
}

}  // namespace

bool KonfigurationLaden() {
  return KonfigurationLaden(std::filesystem::path(kKonfigurationsdatei));
}

bool KonfigurationLaden(const std::filesystem::path& datei) {
  Dateien::VertrautGelesen roh = Dateien::LesenVertraut(datei);
  switch (roh.Befund) {
    case Dateien::Lesebefund::NichtGefunden:
      return Warnen(kNichtGefunden);
    case Dateien::Lesebefund::NichtOeffenbar:
      return Warnen(kNichtGeoeffnet);
    case Dateien::Lesebefund::AndereHingelegt:
      return Warnen(NichtBenutzt(
          kAndereHingelegt, roh.Pfad,
          roh.EigeneDatei ? kAndereHingelegtAbhilfeEigene : kAndereHingelegtAbhilfeFremde));
    case Dateien::Lesebefund::AndereAendern:
      return Warnen(NichtBenutzt(
          kAndereAendern, roh.Pfad,
          roh.EigeneDatei ? kAndereAendernAbhilfeEigene : kAndereAendernAbhilfeFremde));
    case Dateien::Lesebefund::Gelesen:
      break;
  }

  GeleseneKonfiguration gelesen = KonfigurationLesen(std::move(roh.Bytes));
  switch (KonfigurationAnnehmen(gelesen)) {
    case Annahme::VersionAbgelehnt:
      return Warnen(kVersionAbgelehnt);
    case Annahme::Beschaedigt:
      // A damaged file is reported as one that cannot be opened, and the program ends as it
      // does for a missing file, rather than running on with half of it.
      return Warnen(kNichtGeoeffnet);
    case Annahme::Angenommen:
      break;
  }
  Uebernehmen(std::move(gelesen.Inhalt));
  return true;
}

void StartwerteSetzen() {
  AktuellerSchueler.reset();
  AlleSchueler.reset();
  APODaten.reset();
  APOVersionVorgabe = 0;
  MailAdresse.clear();
  SprachenVorgabe = true;
  Startzustand::Listenmodus = false;
  Startzustand::Schulmodus = false;
}

}  // namespace ziru::Datenbasis
