// Drucker: a printer set-up at 600 dpi and the print of its one page, into a PDF file whole or
// not at all.
#include "platform/Drucker.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Pdfpruefung.h"
#include "platform/intern/Druckerdaten.h"
#include "platform/intern/Kern.h"
#include "platform/intern/QtGrafik.h"
#include "regulations/Dateien.h"

namespace ziru::plattform {

namespace {

std::filesystem::path Pfad(const QString& datei) {
  return std::filesystem::path(QFile::encodeName(datei).toStdString());
}

// Qt's painter ends "successfully" on a PDF file that a full disk or a file-size limit cut short,
// and would have replaced the chosen file by it. So the page goes into a temporary file beside
// the chosen one, and only bytes that hold together as a PDF go on, through the program's one
// atomic write, to the chosen name.
class Seitendruck : public Druckauftrag {
 public:
  explicit Seitendruck(QPrinter& drucker) : zDrucker(drucker) {}

  ~Seitendruck() override {
    if (!zOffen) return;
    zMaler.end();
    Zurueck();
  }

  bool Oeffnen() {
    if (zDrucker.outputFormat() == QPrinter::PdfFormat && !zDrucker.outputFileName().isEmpty()) {
      zZiel = zDrucker.outputFileName();
      // Created exclusively under a name of its own; the leading dot keeps it out of the pupil's
      // folder view while it is written.
      zEntwurf = std::make_unique<QTemporaryFile>(QFileInfo(zZiel).absolutePath() +
                                                  QStringLiteral("/.ziru-XXXXXX.pdf"));
      if (!zEntwurf->open()) return false;
      zEntwurf->close();
      zDrucker.setOutputFileName(zEntwurf->fileName());
    }
    zOffen = zMaler.begin(&zDrucker);
    if (!zOffen) {
      Zurueck();
      return false;
    }
    const QRect flaeche = zDrucker.pageLayout().paintRectPixels(Drucker::kAufloesung);
    zGrafik = std::make_unique<intern::QtGrafik>(zMaler, flaeche.width(), flaeche.height());
    return true;
  }

  Grafik& Flaeche() override { return *zGrafik; }

  bool Abschliessen() override {
    if (!zOffen) return zGedruckt;
    zOffen = false;
    const bool beendet = zMaler.end();
    if (!zEntwurf) {
      // A printer's job is sent as it always was.
      zGedruckt = true;
      return zGedruckt;
    }
    const std::optional<std::string> pdf = Dateien::LesenDatei(Pfad(zEntwurf->fileName()));
    zGedruckt =
        beendet && pdf && PdfVollstaendig(*pdf) && Dateien::SchreibenDateiAtomar(Pfad(zZiel), *pdf);
    Zurueck();
    return zGedruckt;
  }

 private:
  // The set-up names the chosen file again, and the temporary file goes.
  void Zurueck() {
    if (!zEntwurf) return;
    zDrucker.setOutputFileName(zZiel);
    zEntwurf.reset();
  }

  QPrinter& zDrucker;
  QString zZiel;
  std::unique_ptr<QTemporaryFile> zEntwurf;
  QPainter zMaler;
  std::unique_ptr<intern::QtGrafik> zGrafik;
  bool zOffen = false;
  bool zGedruckt = false;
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

std::unique_ptr<Druckauftrag> Drucker::Seite() {
  QPrinter& drucker = zDaten->Drucker;
  // Dialogs may have changed it; the page is drawn at the fixed resolution all the same.
  drucker.setResolution(kAufloesung);
  auto seite = std::make_unique<Seitendruck>(drucker);
  if (!seite->Oeffnen()) return nullptr;
  return seite;
}

}  // namespace ziru::plattform
