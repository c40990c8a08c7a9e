// Dateitypen: the program's two declared document types, kept in the process.
#pragma once

#include <string>
#include <vector>

#include "platform/Dialoge.h"

namespace ziru::Dateitypen {

struct Dateityp {
  std::string Name;
  std::string Endung;
  std::string Typcode;
  std::string Erzeugercode;
  std::string MimeTyp;
  bool Importiert = true;
};

// Creates the two types in this order and keeps them; calling it again makes them anew.
void DateitypenEinrichten();
// Both types in the order they were created; empty before DateitypenEinrichten.
const std::vector<Dateityp>& Alle();
// The configuration and working file; the choice file. Each exists once the types are set up.
const Dateityp& Datendatei();
const Dateityp& Wahldatei();

// The type as the save dialog filters by it.
plattform::Dateityp FuerDialog(const Dateityp& typ);

}  // namespace ziru::Dateitypen
