// Schrift: every design font name resolves to the application font, at a pixel size.
#include "platform/Schrift.h"

namespace ziru::plattform {

std::string Familie(std::string_view name) {
  // "Arial" is metric-compatible with the application font; "System" and "SmallSystem" are the
  // application font by definition. Other names come from no design table of the program and
  // are taken as they are.
  if (name.empty() || name == "Arial" || name == "System" || name == "SmallSystem")
    return std::string(kAnwendungsschrift);
  return std::string(name);
}

double Pixelgroesse(std::string_view name, double groesse) {
  if (groesse > 0) return groesse;
  return name == "SmallSystem" ? kKleineSystemgroesse : kSystemgroesse;
}

}  // namespace ziru::plattform
