// Ausnahmen: the exception boundary around every callback, and the class names it reports.
#include "platform/Ausnahmen.h"

#include <cxxabi.h>

#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/intern/FensterKern.h"

namespace ziru::plattform {

namespace {

Ausnahmebehandlung& Behandlung() {
  static Ausnahmebehandlung behandlung;
  return behandlung;
}

int gTiefe = 0;
bool gMalmeldungAusstehend = false;
// The last failure of a paint handler reported; the same one again is not, since a handler that
// fails at every paint would otherwise report after every message box that covered its window.
Ausnahme gLetzteMalmeldung;

void Melden(const Ausnahme& ausnahme) {
  // The handler itself must not throw into the event loop either.
  try {
    if (Behandlung()) {
      Behandlung()(ausnahme);
    } else {
      std::cerr << "Unbehandelte Ausnahme (" << ausnahme.Klasse << "): " << ausnahme.Text << '\n';
    }
  } catch (...) {
    std::cerr << "Die Fehlerbehandlung ist selbst gescheitert.\n";
  }
}

// The exception that is being handled, as a report.
Ausnahme Aktuelle() {
  try {
    throw;
  } catch (const std::exception& e) {
    return Ausnahme{KlassennameOhneNamensraum(typeid(e)), e.what()};
  } catch (...) {
    return Ausnahme{};
  }
}

}  // namespace

void AusnahmebehandlungSetzen(Ausnahmebehandlung behandlung) {
  Behandlung() = std::move(behandlung);
}

std::string KlassennameOhneNamensraum(const std::type_info& typ) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> lesbar(
      abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && lesbar ? std::string(lesbar.get()) : std::string(typ.name());
  // "ziru::NilObjectException" -> "NilObjectException"; template arguments are cut first, so
  // that their namespaces do not count.
  if (const auto klammer = name.find('<'); klammer != std::string::npos) name.erase(klammer);
  if (const auto trenner = name.rfind("::"); trenner != std::string::npos)
    name.erase(0, trenner + 2);
  return name;
}

bool Geschuetzt(const std::function<void()>& fn) {
  ++gTiefe;
  bool gelungen = true;
  try {
    if (fn) fn();
  } catch (...) {
    gelungen = false;
    Melden(Aktuelle());
  }
  --gTiefe;
  if (gTiefe == 0) intern::NachRueckruf();
  return gelungen;
}

bool GeschuetztBeimMalen(const std::function<void()>& fn) {
  try {
    if (fn) fn();
    return true;
  } catch (...) {
    Ausnahme ausnahme = Aktuelle();
    const bool wiederholt =
        ausnahme.Klasse == gLetzteMalmeldung.Klasse && ausnahme.Text == gLetzteMalmeldung.Text;
    if (!gMalmeldungAusstehend && !wiederholt) {
      gMalmeldungAusstehend = true;
      gLetzteMalmeldung = ausnahme;
      // A message box inside a paint event would paint again and fail again; the report
      // follows once painting is over.
      QTimer::singleShot(0, [ausnahme] {
        Geschuetzt([&] { Melden(ausnahme); });
        gMalmeldungAusstehend = false;
      });
    }
    return false;
  }
}

void AktuelleAusnahmeMelden() {
  Melden(Aktuelle());
}

int Rueckruftiefe() {
  return gTiefe;
}

}  // namespace ziru::plattform
