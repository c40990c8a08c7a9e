// Zeitgeber: the window's timers and the real clock that runs them on the event loop's timers.
#include "platform/Zeitgeber.h"

#include <QDate>
#include <QTimer>
#include <map>

#include "platform/Ausnahmen.h"

namespace ziru::plattform {

namespace {

class EchteUhr : public Uhr {
 public:
  void Starten(Zeitgeber& z) override {
    // A new timer's map entry starts empty, so the first start creates its QTimer. A restart after
    // a change of period or mode reuses that timer, and start() begins the countdown again.
    auto& wecker = zWecker[&z];
    if (!wecker) {
      wecker = std::make_unique<QTimer>();
      // The timer captures the Zeitgeber by reference, so Anhalten must remove the timer before
      // the Zeitgeber is gone. The destructor does this for a running timer.
      QObject::connect(wecker.get(), &QTimer::timeout, [&z] { z.Abgelaufen(); });
    }
    wecker->setSingleShot(z.Einmalig());
    wecker->start(z.Periode());
  }
  void Anhalten(Zeitgeber& z) override {
    auto it = zWecker.find(&z);
    if (it == zWecker.end()) return;
    // The timer may be stopped from its own timeout, so it goes once that is over.
    it->second->stop();
    it->second.release()->deleteLater();
    zWecker.erase(it);
  }
  int Jahr() const override { return QDate::currentDate().year(); }

 private:
  std::map<Zeitgeber*, std::unique_ptr<QTimer>> zWecker;
};

std::unique_ptr<Uhr>& Installiert() {
  // The clock stays empty until first asked for. UhrSetzen(nullptr) empties it again, and the next
  // AktuelleUhr then creates a fresh real clock.
  static std::unique_ptr<Uhr> uhr;
  return uhr;
}

}  // namespace

void UhrSetzen(std::unique_ptr<Uhr> uhr) {
  Installiert() = std::move(uhr);
}

Uhr& AktuelleUhr() {
  if (!Installiert()) Installiert() = std::make_unique<EchteUhr>();
  return *Installiert();
}

int AktuellesJahr() {
  return AktuelleUhr().Jahr();
}

Zeitgeber::Zeitgeber(Fenster& fenster, const Steuerentwurf& e)
    : Element(fenster, e), zPeriode(e.Periode), zEinmalig(e.Einmalig) {}

Zeitgeber::~Zeitgeber() {
  if (zLaeuft) AktuelleUhr().Anhalten(*this);
}

void Zeitgeber::Periode(int millisekunden) {
  zPeriode = millisekunden;
  // A running timer restarts so the new period takes effect now. A stopped one keeps the value for
  // the next Starten.
  if (zLaeuft) AktuelleUhr().Starten(*this);
}

void Zeitgeber::Einmalig(bool einmalig) {
  zEinmalig = einmalig;
  if (zLaeuft) AktuelleUhr().Starten(*this);
}

void Zeitgeber::Starten() {
  zLaeuft = true;
  AktuelleUhr().Starten(*this);
}

void Zeitgeber::Anhalten() {
  if (!zLaeuft) return;
  zLaeuft = false;
  AktuelleUhr().Anhalten(*this);
}

void Zeitgeber::Abgelaufen() {
  // Ignores a timeout that arrives after Anhalten.
  if (!zLaeuft) return;
  // Stopping first lets the action call Starten to arm the timer again.
  if (zEinmalig) Anhalten();
  if (zAktion) Geschuetzt(zAktion);
}

}  // namespace ziru::plattform
