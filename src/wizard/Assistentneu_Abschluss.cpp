// Assistentneu: the page "Abschluss": arranged for the mode, and saving the working file and the
// choice file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "dateien/Schreibfehler.h"
#include "platform/Dialoge.h"
#include "platform/Steuerelement.h"
#include "pupil/Schueler.h"
#include "pupil/Wahldatei.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Dateitypen.h"
#include "shell/Datenbasis.h"
#include "shell/Konfiguration.h"
#include "shell/Mitteilungen.h"
#include "shell/Startzustand.h"
#include "wizard/Assistentneu.h"

namespace ziru {

namespace {

constexpr std::string_view kSchulAbschluss =
    "\rACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    "Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung ist.";

// The question before the choice file is sent.
constexpr std::string_view kVersendenFrage =
    "Sind die Daten vollständig eingegeben und können sie verschickt werden?";
// The message boxes of saving. The first two stand for the working file and for the choice file
// written beside the program; the save dialog's road has its own two.
constexpr std::string_view kArbeitsdateiFehlt = "Datei kann nicht angelegt werden";
constexpr std::string_view kDateiFehler = "Fehler beim Erzeugen der Datei!";
constexpr std::string_view kDateiNichtGespeichert = "Die Datei wurde nicht gespeichert.";
constexpr std::string_view kWahldateiNichtGespeichert = "Die Wahldatei wurde nicht gespeichert.";
constexpr std::string_view kWahldateiFehler = "Fehler beim Erzeugen der Wahldatei!";

// A name that stays in the current folder: the name builder never gives anything else, and no
// other name may be written beside the program.
bool NurDateiname(const std::string& name) {
  const std::filesystem::path pfad(name);
  return !name.empty() && pfad == pfad.filename() && pfad != "." && pfad != "..";
}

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

bool Assistentneu::ZIRUZuradDateiErzeugen() {
  // At school the configuration file holds the class list and stays as it is.
  if (Startzustand::Schulmodus) return false;
  const std::filesystem::path datei(Datenbasis::kKonfigurationsdatei);
  std::error_code fehler;
  // The working file is only ever rewritten, never created anew.
  if (!std::filesystem::exists(datei, fehler)) {
    plattform::MeldungZeigen(std::string(kArbeitsdateiFehlt));
    return false;
  }
  // The mail address is scrambled and the box read now, as they stand at this save.
  const Dateien::Schreibergebnis ergebnis = EinzelschuelerSpeichern(
      datei, Datenbasis::MailAdresse, GeladeneAPODaten(), SprachenBestaetigt(), Aktuell());
  if (!ergebnis) {
    plattform::MeldungZeigen(Dateien::MeldungMitGrund(kDateiFehler, ergebnis));
    return false;
  }
  return true;
}

void Assistentneu::PushZwischenSpeichern_Action() {
  ZIRUZuradDateiErzeugen();
}

void Assistentneu::PushVersenden_Action() {
  if (!Mitteilungen::FrageStellen("", std::string(kVersendenFrage))) return;
  // The choice file is written and mailed whatever became of the working file.
  const bool arbeitsdateiSteht = ZIRUZuradDateiErzeugen();
  const std::string name = WahldateiName(Aktuell().Basis);
  if (!NurDateiname(name)) {
    plattform::MeldungZeigen(std::string(kDateiNichtGespeichert));
    return;
  }
  // A choice file of the same name is replaced only once the new one stands whole, so it is not
  // deleted first: a failed write keeps it.
  GespeicherteWahldatei wahldaten = WahldateiAblegen(name, arbeitsdateiSteht);
  if (!wahldaten) {
    plattform::MeldungZeigen(Dateien::MeldungMitGrund(kDateiFehler, wahldaten.Fehler()));
    return;
  }
  // The bytes just written go on, not the file: in a class folder that every pupil may write and
  // that has no sticky bit, a classmate can rename another file over the name at any moment.
  Senden(name, std::move(wahldaten.Bytes()));
}

void Assistentneu::PushSpeichern_Action() {
  // First, so that the working file stands even when the dialog is then cancelled.
  const bool arbeitsdateiSteht = ZIRUZuradDateiErzeugen();
  const std::optional<std::string> ziel = plattform::SpeicherdialogZeigen(
      WahldateiName(Aktuell().Basis), Dateitypen::FuerDialog(Dateitypen::Wahldatei()));
  if (!ziel) {
    plattform::MeldungZeigen(std::string(kWahldateiNichtGespeichert));
    return;
  }
  const GespeicherteWahldatei wahldaten = WahldateiAblegen(*ziel, arbeitsdateiSteht);
  if (!wahldaten)
    plattform::MeldungZeigen(Dateien::MeldungMitGrund(kWahldateiFehler, wahldaten.Fehler()));
}

GespeicherteWahldatei Assistentneu::WahldateiAblegen(const std::string& ziel,
                                                     bool arbeitsdateiSteht) {
  Schueler& schueler = Aktuell();
  const bool ungesichert = schueler.istGeaendert;
  GespeicherteWahldatei wahldaten =
      WahldateiSpeichern(std::filesystem::path(ziel), SprachenBestaetigt(), schueler);
  if (!wahldaten) return wahldaten;
  // Writing the record cleared the flag; outside school mode only the working file may do so,
  // or "Beenden" would quit without its question and the next start lose the changes.
  if (!arbeitsdateiSteht && !Startzustand::Schulmodus) schueler.istGeaendert = ungesichert;
  return wahldaten;
}

bool Assistentneu::SprachenBestaetigt() {
  // The box is hidden for a pupil entered in this program, so whatever it holds was never chosen.
  return !Aktuell().Neu && Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Wert();
}

}  // namespace ziru
