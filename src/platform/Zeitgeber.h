// Zeitgeber: a window's timer, and the clock that drives every timer.
#pragma once

#include <functional>
#include <memory>

#include "platform/Steuerelement.h"

namespace ziru::plattform {

// A timer of a window: single shot or periodic, with its period in milliseconds. A single-shot
// timer stops before its action runs. The action runs from the event loop, behind the exception
// boundary.
class Zeitgeber : public Element {
 public:
  Zeitgeber(Fenster& fenster, const Steuerentwurf& entwurf);
  ~Zeitgeber() override;

  int Periode() const { return zPeriode; }
  void Periode(int millisekunden);
  bool Einmalig() const { return zEinmalig; }
  void Einmalig(bool einmalig);
  void Starten();
  void Anhalten();
  bool Laeuft() const { return zLaeuft; }

  void BeiAktion(std::function<void()> aktion) { zAktion = std::move(aktion); }

  // For the clocks: the period is over.
  void Abgelaufen();

 private:
  int zPeriode;
  bool zEinmalig;
  bool zLaeuft = false;
  std::function<void()> zAktion;
};

// What runs the timers and tells the date. The real clock uses the event loop's timers; a test
// installs a clock that runs only when told (see Attrappen.h).
class Uhr {
 public:
  virtual ~Uhr() = default;
  virtual void Starten(Zeitgeber& z) = 0;
  virtual void Anhalten(Zeitgeber& z) = 0;
  virtual int Jahr() const = 0;
};

// nullptr puts the real clock back.
void UhrSetzen(std::unique_ptr<Uhr> uhr);
Uhr& AktuelleUhr();
// The current year, for the printed page.
int AktuellesJahr();

}  // namespace ziru::plattform
