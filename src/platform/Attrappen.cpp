// Attrappen: the fakes' answers and records, and the clock that moves only when told.
#include "platform/Attrappen.h"

#include <algorithm>
#include <memory>

#include "platform/Drucker.h"
#include "platform/Mailversandwahl.h"

namespace ziru::plattform {

// Each call is recorded before an answer is taken, so a dismissed menu shows in Gezeigt too.
// Queued answers are used in order, and a queued nullopt dismisses just like an empty queue.
std::optional<int> MenueAttrappe::Zeigen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                                         int vorauswahl) {
  Gezeigt.push_back(Aufruf{eintraege, ort, vorauswahl});
  if (zAntworten.empty()) return std::nullopt;
  std::optional<int> antwort = zAntworten.front();
  zAntworten.pop_front();
  return antwort;
}

// The answer is moved out of the front of the queue before it is popped.
std::optional<std::string> SpeicherAttrappe::Zeigen(const std::string& vorgabename,
                                                    const Dateityp& typ) {
  Gezeigt.push_back(Aufruf{vorgabename, typ});
  if (zAntworten.empty()) return std::nullopt;
  std::optional<std::string> antwort = std::move(zAntworten.front());
  zAntworten.pop_front();
  return antwort;
}

bool DruckAttrappe::SeiteEinrichten(Drucker&) {
  ++SeitenDialoge;
  return SeiteOk;
}

bool DruckAttrappe::Drucken(Drucker& drucker) {
  ++DruckDialoge;
  // Only an OK'd print dialog points the printer's output at PdfPfad.
  if (DruckOk) drucker.PdfAusgabe(PdfPfad);
  return DruckOk;
}

void UhrAttrappe::Starten(Zeitgeber& z) {
  // The due time is at least 1 ms ahead, so a repeating timer with period 0 cannot fire forever at
  // one instant in Vorspulen. Starting a running timer again replaces its due time, since the map
  // is keyed by the timer.
  zFaellig[&z] = zJetzt + std::max(1, z.Periode());
}

void UhrAttrappe::Anhalten(Zeitgeber& z) {
  zFaellig.erase(&z);
}

// Example: a repeating timer with period 100 started at 0, then Vorspulen(250), fires at 100 and
// 200 and leaves the clock at 250. Among equal due times the timer first in the map's pointer
// order fires first.
void UhrAttrappe::Vorspulen(int millisekunden) {
  const long long ende = zJetzt + millisekunden;
  while (true) {
    auto naechster =
        std::min_element(zFaellig.begin(), zFaellig.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (naechster == zFaellig.end() || naechster->second > ende) break;
    Zeitgeber* z = naechster->first;
    // The clock stands at the firing time during Abgelaufen, so timers started from it count from
    // there.
    zJetzt = naechster->second;
    // The new due time is set before Abgelaufen, and the iterator is not used afterwards, so the
    // handler may call Anhalten. A one-shot timer keeps its due time, and only Anhalten removes it
    // from the loop's choice.
    if (!z->Einmalig()) naechster->second = zJetzt + std::max(1, z->Periode());
    z->Abgelaufen();
  }
  zJetzt = ende;
}

std::vector<Zeitgeber*> UhrAttrappe::Laufende() const {
  std::vector<Zeitgeber*> laufende;
  for (const auto& [z, faellig] : zFaellig)
    laufende.push_back(z);
  return laufende;
}

namespace {

template <class T, class S>
T& Einsetzen(void (*setzen)(std::unique_ptr<S>), std::unique_ptr<T> attrappe) {
  // The reference is taken before ownership moves into the setter, which then holds the fake.
  T& referenz = *attrappe;
  setzen(std::move(attrappe));
  return referenz;
}

// A window owns its mail client and may outlive the fakes; each of its clients passes the orders
// on to the one shared recorder, which lives as long as the last of them.
class Mailweiterleitung final : public Mailversand {
 public:
  explicit Mailweiterleitung(std::shared_ptr<MailversandFake> ziel) : zZiel(std::move(ziel)) {}
  void Senden(Versandauftrag auftrag, Rueckmeldung fertig) override {
    zZiel->Senden(std::move(auftrag), std::move(fertig));
  }
  void Abwarten() override { zZiel->Abwarten(); }

 private:
  std::shared_ptr<MailversandFake> zZiel;
};

MailversandFake& MailattrappeEinsetzen() {
  // The factory's captured pointer and every client made by it keep the recorder alive, so the
  // returned reference outlives the fakes' installation while any client remains.
  auto attrappe = std::make_shared<MailversandFake>();
  MailversandFake& referenz = *attrappe;
  MailversanderzeugerSetzen([attrappe] { return std::make_unique<Mailweiterleitung>(attrappe); });
  return referenz;
}

}  // namespace

Testattrappen::Testattrappen(std::string pdfPfad)
    : Meldungen(Einsetzen<MeldungsAttrappe, Meldungsdialog>(MeldungsdialogSetzen,
                                                            std::make_unique<MeldungsAttrappe>())),
      Menue(Einsetzen<MenueAttrappe, Aufklappmenue>(AufklappmenueSetzen,
                                                    std::make_unique<MenueAttrappe>())),
      Speichern(Einsetzen<SpeicherAttrappe, Speicherdialog>(SpeicherdialogSetzen,
                                                            std::make_unique<SpeicherAttrappe>())),
      Druck(Einsetzen<DruckAttrappe, Druckdialoge>(
          DruckdialogeSetzen, std::make_unique<DruckAttrappe>(std::move(pdfPfad)))),
      Url(Einsetzen<UrlAttrappe, Urloeffner>(UrloeffnerSetzen, std::make_unique<UrlAttrappe>())),
      Uhr(Einsetzen<UhrAttrappe, plattform::Uhr>(UhrSetzen, std::make_unique<UhrAttrappe>())),
      Mail(MailattrappeEinsetzen()) {}

Testattrappen::~Testattrappen() {
  // Each interface is reset here, and the mail factory is emptied.
  MeldungsdialogSetzen(nullptr);
  AufklappmenueSetzen(nullptr);
  SpeicherdialogSetzen(nullptr);
  DruckdialogeSetzen(nullptr);
  UrloeffnerSetzen(nullptr);
  UhrSetzen(nullptr);
  MailversanderzeugerSetzen({});
}

}  // namespace ziru::plattform
