// ZIRUZurad: the application object's start-up, its events and its last line of defence.
#include "shell/ZIRUZurad.h"

#include <algorithm>
#include <stdexcept>

#include "dateien/Ersatzdatei.h"
#include "platform/Anwendung.h"
#include "platform/Ausnahmen.h"
#include "platform/Dialoge.h"
#include "platform/Fenster.h"
#include "platform/Menueleiste.h"
#include "shell/Dateitypen.h"
#include "shell/Datenbasis.h"
#include "shell/Fensterwege.h"
#include "shell/FrageDialog.h"
#include "shell/Konfiguration.h"
#include "shell/Menue.h"
#include "shell/Mitteilungen.h"
#include "shell/Schuelerauswahl.h"
#include "shell/SplashScreen.h"
#include "shell/Startzustand.h"
#include "shell/UeberTALVO.h"
#include "shell/Version.h"
#include "shell/WarnDialog.h"

namespace ziru {

namespace {

ZIRUZurad* gApp = nullptr;

constexpr std::string_view kUnbekannterFehler = "Ein unbekannter Fehler ist aufgetreten.";

bool EinFensterSichtbar() {
  const auto fenster = plattform::OffeneFenster();
  return std::any_of(fenster.begin(), fenster.end(),
                     [](const plattform::Fenster* f) { return f->Sichtbar(); });
}

}  // namespace

std::string Versionstext() {
  return "Build " + std::to_string(Version::kHaupt) + "." + std::to_string(Version::kNeben) + "." +
         std::to_string(Version::kFehlerbehebung);
}

std::string Fehlermeldung(const plattform::Ausnahme* ausnahme) {
  if (!ausnahme) return {};
  std::string text(kUnbekannterFehler);
  if (!ausnahme->Klasse.empty()) text += "\n(" + ausnahme->Klasse + ")";
  return text;
}

ZIRUZurad::ZIRUZurad() {
  // Before anything is written: a save under a file-size limit is reported as failed instead of
  // ending the program without a word and leaving its temporary file behind.
  Dateien::GroessengrenzeAlsFehler();
  // Step 2: start values; the dialogs take over the messages.
  Datenbasis::StartwerteSetzen();
  Mitteilungen::Antwort = false;
  Mitteilungen::WarnungsanzeigeSetzen(WarnungImDialog);
  Mitteilungen::FragenanzeigeSetzen(FrageImDialog);
  // Step 3.
  Dateitypen::DateitypenEinrichten();
  // Step 4: the menu bar, and this object as the running application.
  MenueInstanz();
  gApp = this;
  plattform::AusnahmebehandlungSetzen(
      [this](const plattform::Ausnahme& ausnahme) { Event_UnhandledException(&ausnahme); });
  // Step 5.
  plattform::MenuehandlerAnmelden(std::string(kAblageUeberTALVO),
                                  [this] { return _AblageUeberTALVO_Action(); });
  // Without a window nothing can be done any more, and a process without one would go on
  // unseen: the last window closed ends the program.
  plattform::BeiLetztemFenster([] { plattform::Beenden(); });
}

ZIRUZurad::~ZIRUZurad() {
  plattform::BeiLetztemFenster({});
  plattform::MenuehandlerEntfernen(std::string(kAblageUeberTALVO));
  plattform::AusnahmebehandlungSetzen({});
  Mitteilungen::WarnungsanzeigeSetzen({});
  Mitteilungen::FragenanzeigeSetzen({});
  if (gApp == this) gApp = nullptr;
}

int ZIRUZurad::Ausfuehren(plattform::Anwendung& anwendung) {
  plattform::Spaeter([this] { Anlaufen(); });
  const int code = anwendung.Ausfuehren();
  // Step 7: the windows go, then the objects they showed.
  plattform::AlleFensterSchliessen();
  Datenbasis::StartwerteSetzen();
  return code;
}

void ZIRUZurad::Anlaufen() {
  const bool gelungen = plattform::Geschuetzt([this] {
    Event_Open();
    Event_NewDocument();
  });
  if (plattform::BeendenAngefordert() || EinFensterSichtbar()) return;
  // A failure has been reported by now; a start that ended without one is reported as unknown.
  if (gelungen) {
    const plattform::Ausnahme unbekannt;
    Event_UnhandledException(&unbekannt);
  }
  plattform::Beenden();
}

void ZIRUZurad::Event_Open() {
  initialisiert = false;
  // Maximising a parent window of all documents means nothing where windows stand alone.
}

void ZIRUZurad::Event_NewDocument() {
  Initialisieren();
  SplashScreenInstanz().ZeigenModal();
  if (plattform::BeendenAngefordert()) return;
  DatenLaden();
}

bool ZIRUZurad::Event_UnhandledException(const plattform::Ausnahme* ausnahme) {
  if (ausnahme) plattform::MeldungZeigen(Fehlermeldung(ausnahme));
  return true;
}

bool ZIRUZurad::_AblageUeberTALVO_Action() {
  UeberTALVOInstanz().Zeigen();
  return false;
}

void ZIRUZurad::DatenLaden() {
  if (!Datenbasis::KonfigurationLaden()) {
    plattform::Beenden();
    return;
  }
  if (Startzustand::Listenmodus)
    SchuelerauswahlInstanz().Zeigen();
  else
    Fensterwege::AssistentZeigen();
}

void ZIRUZurad::Initialisieren() {
  if (initialisiert) return;
  initialisiert = true;
  RegelspracheEinrichten();
}

void ZIRUZurad::OpenDocument() {
  DatenLaden();
}

int ZIRUZurad::MajorVersion() const {
  return Version::kHaupt;
}
int ZIRUZurad::MinorVersion() const {
  return Version::kNeben;
}
int ZIRUZurad::BugVersion() const {
  return Version::kFehlerbehebung;
}
int ZIRUZurad::NonReleaseVersion() const {
  return Version::kVorabversion;
}
int ZIRUZurad::StageCode() const {
  return Version::kStufe;
}
std::string ZIRUZurad::LongVersion() const {
  return std::string(Version::kLang);
}
std::string ZIRUZurad::ShortVersion() const {
  return std::string(Version::kKurz);
}

ZIRUZurad& App() {
  if (!gApp) throw std::logic_error("Es läuft kein Anwendungsobjekt.");
  return *gApp;
}

}  // namespace ziru
