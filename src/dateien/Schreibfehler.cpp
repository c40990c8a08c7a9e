// Schreibfehler: the causes of a failed write, from the system's error numbers and in words.
#include "dateien/Schreibfehler.h"

#include <cerrno>

namespace ziru::Dateien {

namespace {

// Each cause's sentence: the words before the entry's path and after it. A cause without a row
// (Anderer) names the system's error number.
struct Satz {
  Grund Ursache;
  const char* Vor;
  const char* Nach;
};

constexpr Satz kSaetze[] = {
    {Grund::KeinPlatz, "Für die Datei ",
     " ist kein Platz: der Datenträger ist voll, das Kontingent erschöpft oder die Datei größer, "
     "als sie sein darf."},
    {Grund::NurLesbarEingehaengt, "Die Datei ",
     " liegt auf einem Datenträger, der nur zum Lesen eingehängt ist."},
    {Grund::OrdnerNichtBeschreibbar, "Du darfst in den Ordner der Datei ", " nicht schreiben."},
    {Grund::OrdnerNichtZugaenglich, "Du darfst den Ordner ", " nicht öffnen."},
    {Grund::WegFehlt, "Den Ordner ", " gibt es nicht, oder er ist kein Ordner."},
    {Grund::DateiSchreibgeschuetzt, "Die Datei ", " ist schreibgeschützt."},
    {Grund::FremdeDatei, "Die Datei ",
     " gehört einem anderen Benutzer, der dir nicht erlaubt, sie zu ändern."},
    {Grund::FremdeDateiImStickyOrdner, "Die Datei ",
     " gehört einem anderen Benutzer, und in ihrem Ordner mit Sticky-Bit können nur er, der "
     "Eigentümer des Ordners oder root sie entfernen."},
    {Grund::KeineDatei, "Unter dem Namen ",
     " steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine Pipe oder ein Socket."},
    {Grund::VerweisImOffenenOrdner, "Der Verweis ",
     " wird nicht verfolgt, weil auch andere Benutzer seinen Ordner oder einen Ordner darüber "
     "ändern dürfen."},
    {Grund::FremderVerweis, "Der Verweis ",
     " wird nicht verfolgt, weil er weder root noch dem Eigentümer seines Ordners noch dir "
     "gehört."},
    {Grund::Verweiskette, "Der Verweis ", " führt im Kreis oder über zu viele Verweise."},
    {Grund::Vertauscht, "Die Datei ",
     " oder ein Ordner auf ihrem Weg wurde während des Speicherns von jemand anderem ersetzt, "
     "umbenannt oder verschoben."},
};

}  // namespace

Grund GrundAusFehlernummer(int fehlernummer, Grund verweigert) {
  switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Grund::KeinPlatz;
    case EROFS:
      return Grund::NurLesbarEingehaengt;
    case EACCES:
    case EPERM:
      return verweigert;
    default:
      return Grund::Anderer;
  }
}

std::string Begruendung(const Schreibergebnis& ergebnis) {
  if (ergebnis.Gelungen()) return {};
  const std::string pfad = "„" + ergebnis.Pfad().string() + "“";
  for (const Satz& satz : kSaetze)
    if (satz.Ursache == ergebnis.Ursache()) return satz.Vor + pfad + satz.Nach;
  return "Die Datei " + pfad + " konnte nicht geschrieben werden (Systemfehler " +
         std::to_string(ergebnis.Fehlernummer()) + ").";
}

}  // namespace ziru::Dateien
