// Fuzz target: arbitrary bytes read as a configuration file must neither crash nor load half-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../shell/KonfigurationFixture.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "shell/Konfiguration.h"
#include "shell/Schuelerliste.h"

namespace {

void SaatSchreiben(const std::string& ordner, const std::string& name, const std::string& bytes) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << bytes;
}

std::string Geschrieben(const ziru::Konfiguration& k) {
  ziru::Datenstrom strom;
  ziru::KonfigurationSchreiben(strom, k);
  return strom.Daten();
}

// A file that reads is written, read again and written again: the second writing must give the
// same bytes, or reading and writing do not agree on the file.
void PruefeRundreise(const ziru::Konfiguration& k) {
  const std::string erste = Geschrieben(k);
  const ziru::GeleseneKonfiguration wieder = ziru::KonfigurationLesen(erste);
  if (wieder.Status != ziru::Lesestatus::Gelesen || wieder.Restbytes != 0) std::abort();
  if (Geschrieben(wieder.Inhalt) != erste) std::abort();
}

// What the windows walk after loading: the form's objects are there, every listed pupil too.
void Durchlaufen(const ziru::Konfiguration& k) {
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

}  // namespace

// With ZIRU_SAAT set, writes a few valid files of both forms into that folder as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  namespace kt = ziru::konfigtest;
  SaatSchreiben(ordner, "klassenliste", kt::Bytes(kt::DreiSchueler()));
  SaatSchreiben(ordner, "einzelschueler", kt::Bytes(kt::EinSchueler()));
  kt::KlassenlisteSatz leer = kt::DreiSchueler();
  leer.Schueler.clear();
  leer.Block = ziru::regelwerk::BlockSatz{};
  SaatSchreiben(ordner, "leere-klassenliste", kt::Bytes(leer));
  kt::EinzelschuelerSatz fremd = kt::EinSchueler();
  fremd.Schueler.APOVersion = 99;
  SaatSchreiben(ordner, "fremde-version", kt::Bytes(fremd));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const ziru::GeleseneKonfiguration gelesen =
      ziru::KonfigurationLesen(std::string(reinterpret_cast<const char*>(daten), groesse));
  // Reading never leaves a block of the file behind in the application-wide value.
  if (ziru::APODaten) std::abort();
  if (gelesen.Status != ziru::Lesestatus::Gelesen) {
    if (gelesen.Inhalt.APODaten) std::abort();
    return 0;
  }
  Durchlaufen(gelesen.Inhalt);
  PruefeRundreise(gelesen.Inhalt);
  return 0;
}
