// KonfigJson_Aufruf: the command line of ziru-konfig, reading the input and writing the output.
#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "KonfigJson.h"
#include "Pruefmodus.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"

namespace ziru::KonfigJson {

namespace {

constexpr int kErfolg = 0;
constexpr int kAbgelehnt = 1;
constexpr int kFalscherAufruf = 2;

void Gebrauch(std::ostream& meldungen) {
  meldungen << "Aufruf:\n"
               "  ziru-konfig nach-json EIN.tvl AUS.json   Konfigurationsdatei als JSON-Dokument\n"
               "  ziru-konfig nach-tvl EIN.json AUS.tvl    JSON-Dokument als Konfigurationsdatei\n"
               "  ziru-konfig pruefen DATEI.tvl [--schueler N] [--listen 55,56 | --wizard]\n"
               "                                           Prüfungen des Wahl-Assistenten\n";
}

}  // namespace

int Ausfuehren(std::span<const std::string> argumente, std::ostream& meldungen) {
  return Ausfuehren(argumente, meldungen, meldungen);
}

int Ausfuehren(std::span<const std::string> argumente, std::ostream& bericht,
               std::ostream& meldungen) {
  if (!argumente.empty() && argumente[0] == "pruefen")
    return Pruefmodus::Ausfuehren(argumente.subspan(1), bericht, meldungen);
  if (argumente.size() != 3 || (argumente[0] != "nach-json" && argumente[0] != "nach-tvl")) {
    Gebrauch(meldungen);
    return kFalscherAufruf;
  }
  const bool nachJson = argumente[0] == "nach-json";
  const std::string& ein = argumente[1];
  const std::string& aus = argumente[2];

  const std::optional<std::string> eingabe = Dateien::LesenDatei(ein);
  if (!eingabe) {
    meldungen << "Die Datei „" << ein << "“ konnte nicht gelesen werden.\n";
    return kAbgelehnt;
  }
  std::string ausgabe;
  try {
    ausgabe = nachJson ? JsonText(NachJson(*eingabe)) : NachTvl(std::string_view(*eingabe));
  } catch (const Fehler& fehler) {
    meldungen << ein << ": " << fehler.what() << "\n";
    return kAbgelehnt;
  } catch (const std::exception& fehler) {
    // Not foreseen by the checks above; still refused in an orderly way, with nothing written.
    meldungen << ein << ": Die Umwandlung ist fehlgeschlagen (" << fehler.what() << ").\n";
    return kAbgelehnt;
  }
  // Written only now, when everything has been converted, and through a temporary file, so
  // that a refusal or a failed write leaves the old output as it was.
  const Dateien::Schreibergebnis geschrieben = Dateien::SchreibenDateiAtomar(aus, ausgabe);
  if (!geschrieben) {
    meldungen << Dateien::MeldungMitGrund(
                     "Die Datei „" + aus + "“ konnte nicht geschrieben werden.", geschrieben)
              << "\n";
    return kAbgelehnt;
  }
  return kErfolg;
}

}  // namespace ziru::KonfigJson
