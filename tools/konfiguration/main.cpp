// ziru-konfig: converts a configuration file to a JSON document and back, and checks one.
#include <iostream>
#include <string>
#include <vector>

#include "KonfigJson.h"
#include "dateien/Ersatzdatei.h"

int main(int argc, char** argv) {
  // An output file past a file-size limit is refused with a message, and no temporary file stays.
  ziru::Dateien::GroessengrenzeAlsFehler();
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  return ziru::KonfigJson::Ausfuehren(argumente, std::cout, std::cerr);
}
