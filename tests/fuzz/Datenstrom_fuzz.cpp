// Fuzz target: arbitrary bytes read as the field kinds of a record must stay in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  ziru::Datenstrom strom(std::string(reinterpret_cast<const char*>(daten), groesse));
  while (!strom.Fehlerhaft() && !strom.AmEnde()) {
    switch (strom.LiesInt8() & 7) {
      case 0: strom.LiesInt16(); break;
      case 1: strom.LiesInt32(); break;
      case 2: strom.LiesBoolean(); break;
      case 3: strom.LiesKurztext(); break;
      case 4: strom.LiesLangtext(); break;
      case 5: {
        ziru::Menge m(strom);
        m.Anzahl();
        break;
      }
      case 6: ziru::Farbe::Lesen(strom); break;
      default: ziru::SatzlisteLesen(strom, [&] { strom.LiesKurztext(); }); break;
    }
  }
  return 0;
}
