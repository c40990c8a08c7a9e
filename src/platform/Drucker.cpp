// Drucker: a printer set-up at 600 dpi and the drawing context of its one page.
#include "platform/Drucker.h"

#include <QPainter>

#include "platform/intern/Druckerdaten.h"
#include "platform/intern/Kern.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattform {

namespace {

struct Malerhalter {
  explicit Malerhalter(QPrinter& drucker) : Seitenmaler(std::make_unique<QPainter>()) {
    Begonnen = Seitenmaler->begin(&drucker);
  }
  std::unique_ptr<QPainter> Seitenmaler;
  bool Begonnen = false;
};

// The page's context; releasing it ends the painter, which finishes the print job.
class Seitengrafik : private Malerhalter, public intern::QtGrafik {
 public:
  Seitengrafik(QPrinter& drucker, int breite, int hoehe)
      : Malerhalter(drucker), QtGrafik(*Seitenmaler, breite, hoehe) {}
  ~Seitengrafik() override {
    if (Begonnen) Seitenmaler->end();
  }
  bool Offen() const { return Begonnen; }
};

}  // namespace

Drucker::Drucker() : zDaten(std::make_unique<intern::Druckerdaten>()) {
  zDaten->Drucker.setResolution(kAufloesung);
}

Drucker::~Drucker() = default;

void Drucker::PdfAusgabe(const std::string& pfad) {
  zDaten->Drucker.setOutputFormat(QPrinter::PdfFormat);
  zDaten->Drucker.setOutputFileName(intern::Q(pfad));
}

std::unique_ptr<Grafik> Drucker::Seite() {
  QPrinter& drucker = zDaten->Drucker;
  // Dialogs may have changed it; the page is drawn at the fixed resolution all the same.
  drucker.setResolution(kAufloesung);
  const QRect flaeche = drucker.pageLayout().paintRectPixels(kAufloesung);
  auto seite = std::make_unique<Seitengrafik>(drucker, flaeche.width(), flaeche.height());
  if (!seite->Offen()) return nullptr;
  return seite;
}

}  // namespace ziru::plattform
