// Fuzz target: arbitrary bytes read as the field kinds of a record must stay in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"

// With ZIRU_SAAT set, writes one input of every field kind into that folder as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  ziru::Datenstrom strom;
  strom.SchreibeInt8(0);
  strom.SchreibeInt16(-2);
  strom.SchreibeInt8(3);
  strom.SchreibeKurztext("Spanisch");
  strom.SchreibeInt8(5);
  ziru::Menge::Aus(",D,E,M,").Speichern(strom);
  strom.SchreibeInt8(7);
  strom.SchreibeInt16(1);
  strom.SchreibeKurztext("a");
  strom.SchreibeKurztext("\xC3\xA4");
  std::ofstream(std::string(ordner) + "/felder", std::ios::binary) << strom.Daten();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  ziru::Datenstrom strom(std::string(reinterpret_cast<const char*>(daten), groesse));
  while (!strom.Fehlerhaft() && !strom.AmEnde()) {
    switch (strom.LiesInt8() & 7) {
      case 0:
        strom.LiesInt16();
        break;
      case 1:
        strom.LiesInt32();
        break;
      case 2:
        strom.LiesBoolean();
        break;
      case 3:
        strom.LiesKurztext();
        break;
      case 4:
        strom.LiesLangtext();
        break;
      case 5: {
        ziru::Menge m(strom);
        m.Anzahl();
        break;
      }
      case 6:
        ziru::Farbe::Lesen(strom);
        break;
      default:
        ziru::SatzlisteLesen(strom, [&] { strom.LiesKurztext(); });
        break;
    }
  }
  return 0;
}
