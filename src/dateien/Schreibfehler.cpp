// Schreibfehler: the causes of a failed write, from the system's error numbers and in words.
#include "dateien/Schreibfehler.h"

#include <cerrno>

namespace ziru::Dateien {

namespace {

// Each cause's sentence: the words before the entry's path and after it. A cause without a row
// (Anderer) names the system's error number.
struct Satz {
  // The cause this row answers; Begruendung takes the first row whose Ursache equals the result's,
  // so a cause listed twice would only ever use its first row.
  Grund Ursache;
  const char* Vor;
  const char* Nach;
};

// Searched in order for each failed write. A cause with no row, Anderer included, falls through to
// the sentence with the error number.
constexpr Satz kSaetze[] = {
    {Grund::KeinPlatz, "Für die Datei ",
     " ist kein Platz: Der Datenträger ist voll, dein Kontingent ist aufgebraucht oder die Datei "
     "wäre größer, als das Programm eine schreiben darf."},
    {Grund::NurLesbarEingehaengt, "Die Datei ",
     " liegt auf einem Datenträger, der nur zum Lesen eingehängt ist."},
    {Grund::OrdnerNichtBeschreibbar, "Du darfst im Ordner der Datei ",
     " keine Dateien anlegen oder ersetzen."},
    {Grund::OrdnerNichtZugaenglich, "Du darfst den Ordner ", " nicht öffnen."},
    {Grund::WegFehlt, "Den Ordner ",
     " gibt es nicht, oder unter seinem Namen steht etwas anderes als ein Ordner."},
    {Grund::DateiSchreibgeschuetzt, "Die Datei ", " ist schreibgeschützt."},
    {Grund::FremdeDatei, "Die Datei ",
     " gehört einem anderen Benutzer, und du darfst sie nicht ändern."},
    {Grund::FremdeDateiImStickyOrdner, "Die Datei ",
     " gehört einem anderen Benutzer, und weil ihr Ordner das Sticky-Bit hat, können nur er, der "
     "Eigentümer des Ordners oder root sie ersetzen oder entfernen."},
    {Grund::KeineDatei, "Unter dem Namen ",
     " steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine Pipe oder ein Socket, "
     "und so etwas wird nie ersetzt."},
    {Grund::VerweisImOffenenOrdner, "Der symbolische Link ",
     " wird nicht verfolgt, weil auch andere Benutzer in seinen Ordner oder einen Ordner darüber "
     "schreiben dürfen und ihn dort hingelegt haben können."},
    {Grund::FremderVerweis, "Der symbolische Link ",
     " wird nicht verfolgt, weil er weder root noch dem Eigentümer seines Ordners noch dir "
     "gehört."},
    {Grund::Verweiskette, "Der symbolische Link ",
     " führt im Kreis oder über zu viele weitere Links."},
    {Grund::Vertauscht, "Die Datei ",
     " oder ein Ordner auf ihrem Weg wurde während des Speicherns von jemand anderem ersetzt, "
     "umbenannt oder verschoben."},
};

}  // namespace

// Space and read-only errors have one cause each whatever was being done, while a refused right
// depends on the step, so the caller names it: EACCES with `verweigert` FremdeDatei gives
// FremdeDatei, and EIO gives Anderer.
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
  // Success returns before Ursache is read, since Ursache dereferences the optional cause that a
  // successful result leaves empty.
  if (ergebnis.Gelungen()) return {};
  // For WegFehlt on /home/a/x the sentence reads: Den Ordner „/home/a/x“ gibt es nicht, …
  const std::string pfad = "„" + ergebnis.Pfad().string() + "“";
  for (const Satz& satz : kSaetze)
    if (satz.Ursache == ergebnis.Ursache()) return satz.Vor + pfad + satz.Nach;
  // The number is 0 where the result was made without one.
  return "Beim Schreiben der Datei " + pfad + " meldete das System den Fehler Nummer " +
         std::to_string(ergebnis.Fehlernummer()) + ".";
}

std::string MeldungMitGrund(std::string_view meldung, std::string_view begruendung) {
  std::string text(meldung);
  // The program's messages break their lines with a line feed, as the mail's failure does.
  if (!begruendung.empty()) text.append("\n").append(begruendung);
  return text;
}

std::string MeldungMitGrund(std::string_view meldung, const Schreibergebnis& ergebnis) {
  // A successful write gives an empty Begruendung, so only the message remains.
  return MeldungMitGrund(meldung, Begruendung(ergebnis));
}

}  // namespace ziru::Dateien
