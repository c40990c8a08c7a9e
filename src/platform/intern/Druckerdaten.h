// Druckerdaten: the QPrinter behind a printer set-up.
#pragma once

#include <QPrinter>

namespace ziru::plattform::intern {

struct Druckerdaten {
  Druckerdaten() : Drucker(QPrinter::HighResolution) {}
  QPrinter Drucker;
};

}  // namespace ziru::plattform::intern
