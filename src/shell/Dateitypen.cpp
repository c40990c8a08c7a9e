// Dateitypen: the table of the declared file types.
#include "shell/Dateitypen.h"

#include <array>

namespace ziru::Dateitypen {

namespace {

// Name, extension, type code, creator code, MIME type; both are imported.
const std::array<Dateityp, 2> kTypen{{
    {"ZIRUZurad-Datei", ".tvl", "tvli", "tvo4", "", true},
    {"ZIRUZurad-WahlDatei", ".tvw", "tvlw", "", "", true},
}};

std::vector<Dateityp>& Liste() {
  static std::vector<Dateityp> liste;
  return liste;
}

}  // namespace

void DateitypenEinrichten() {
  Liste().assign(kTypen.begin(), kTypen.end());
}

const std::vector<Dateityp>& Alle() {
  return Liste();
}

const Dateityp& Datendatei() {
  if (Liste().empty()) DateitypenEinrichten();
  return Liste()[0];
}

const Dateityp& Wahldatei() {
  if (Liste().empty()) DateitypenEinrichten();
  return Liste()[1];
}

plattform::Dateityp FuerDialog(const Dateityp& typ) {
  return plattform::Dateityp{typ.Name, typ.Endung};
}

}  // namespace ziru::Dateitypen
