// Assistentneu: the page "Abschluss": arranged for the mode, and saving the working file and the
// choice file.
#include <string>

#include "platform/Steuerelement.h"
#include "pupil/Schueler.h"
#include "pupil/Wahldatei.h"
#include "shell/Startzustand.h"
#include "wizard/Assistentneu.h"

namespace ziru {

namespace {

constexpr std::string_view kSchulAbschluss =
    "\rACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    "Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung ist.";

// The choice file's name as the closing texts quote it.
std::string Zitiert(const std::string& datei) {
  return "»" + datei + "«";
}

}  // namespace

void Assistentneu::AbschlussEinrichten() {
  using plattform::Etikett;
  using plattform::Knopf;
  auto& versenden = Steuer<Knopf>("PushVersenden");
  auto& versendenText = Steuer<Etikett>("VersendenText");
  auto& speichernText = Steuer<Etikett>("SpeichernText");
  if (Startzustand::Schulmodus) {
    // No working file at school: the save-and-send pair moves up into the freed place, the save
    // pair into the middle.
    auto& zwischen = Steuer<Knopf>("PushZwischenSpeichern");
    auto& zwischenText = Steuer<Etikett>("ZwischenSpeichernText");
    auto& speichern = Steuer<Knopf>("PushSpeichern");
    zwischen.Sichtbar(false);
    zwischenText.Sichtbar(false);
    speichern.Oben(versenden.Oben());
    speichernText.Oben(versendenText.Oben());
    versenden.Oben(zwischen.Oben());
    versendenText.Oben(zwischenText.Oben());
    Steuer<Etikett>("Abschluss1").Text(kSchulAbschluss);
    Steuer<Etikett>("Abschluss2").Text("");
    return;
  }
  const std::string datei = Zitiert(WahldateiName(Aktuell().Basis));
  Steuer<Etikett>("Abschluss2")
      .Text(
          "Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem "
          "Rechner und du kannst selbst eine Mail an deine Beratungslehrer schicken.\r"
          "Du kannst auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings "
          "selbst die auf der Festplatte gespeicherte Datei " +
          datei + " als Mailanhang hinzufügen.");
  versendenText.Text(
      "Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
      "Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen " +
      datei + " gespeichert.");
  speichernText.Text(
      "Ich bin mit meiner Laufbahnwahl zufrieden, möchte die Wahldaten aber nicht verschicken, "
      "sondern unter dem Namen " +
      datei + " auf der Festplatte sichern.");
}

// STUB, to be built with saving: writes the working file.
void Assistentneu::ZIRUZuradDateiErzeugen() {}

// STUB, to be built with saving: saves the working file for later.
void Assistentneu::PushZwischenSpeichern_Action() {}

// STUB, to be built with saving and mailing: saves the choice file and mails it.
void Assistentneu::PushVersenden_Action() {}

// STUB, to be built with saving: saves the choice file.
void Assistentneu::PushSpeichern_Action() {}

}  // namespace ziru
