// Ausnahmen: the boundary that keeps every exception of a handler out of the event loop.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ziru::plattform {

// What reached the boundary. Klasse is the exception's class name without namespace, e.g.
// "NilObjectException"; it is empty for an exception that is no std::exception.
struct Ausnahme {
  std::string Klasse;
  std::string Text;
};

// The application's handler of whatever a handler lets escape. Without one the platform writes
// the exception to the standard error stream.
using Ausnahmebehandlung = std::function<void(const Ausnahme& ausnahme)>;
void AusnahmebehandlungSetzen(Ausnahmebehandlung behandlung);

// Runs fn; an exception that escapes it goes to the application's handler. False when fn
// threw. Every callback that the platform runs from the event loop runs through here.
bool Geschuetzt(const std::function<void()>& fn);

// The same for a handler with a result; the fallback stands in when it threw.
template <class R, class F>
R GeschuetztMit(R ersatz, F&& fn) {
  R ergebnis = ersatz;
  if (!Geschuetzt([&] { ergebnis = fn(); })) ergebnis = ersatz;
  return ergebnis;
}

// The same for a paint handler: the report waits until the painting is over, and a handler that
// fails at every paint is reported once until the next report has been shown.
bool GeschuetztBeimMalen(const std::function<void()>& fn);

// The class name of a type without namespace or template arguments.
std::string KlassennameOhneNamensraum(const std::type_info& typ);

// Reports the exception being handled to the application's handler; only inside a catch block.
void AktuelleAusnahmeMelden();

// How many protected callbacks are running, nested; 0 between events.
int Rueckruftiefe();

// A window has no control of that name, or one of another kind: a fault of the program.
class SteuerelementFehlt : public std::logic_error {
 public:
  explicit SteuerelementFehlt(const std::string& name) : std::logic_error(name) {}
};

}  // namespace ziru::plattform
