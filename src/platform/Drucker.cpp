// Drucker: a printer set-up at 600 dpi and the print of its one page, into a PDF file whole or
// not at all.
#include "platform/Drucker.h"

#include <QFile>
#include <QPainter>
#include <filesystem>
#include <optional>
#include <string>

#include "dateien/Ersatzdatei.h"
#include "platform/Pdfpruefung.h"
#include "platform/intern/Druckerdaten.h"
#include "platform/intern/Kern.h"
#include "platform/intern/QtGrafik.h"

namespace ziru::plattform {

namespace {

std::filesystem::path Pfad(const QString& datei) {
  return std::filesystem::path(QFile::encodeName(datei).toStdString());
}

// Qt's painter ends "successfully" on a PDF file that a full disk or a file-size limit cut short,
// and would have replaced the chosen file by it. So the page goes into a file in the making beside
// the file that the chosen name leads to, the program's one road for every file it writes: only
// once it holds together as a PDF is that same file renamed over it. One copy of the page is on
// the disk at a time, so a disk with room for the earlier file and the new one prints.
class Seitendruck : public Druckauftrag {
 public:
  // `grund` takes the cause of a failure, as Drucker::Fehlergrund hands it on.
  Seitendruck(QPrinter& drucker, std::string& grund) : zDrucker(drucker), zGrund(grund) {}

  ~Seitendruck() override {
    if (!zOffen) return;
    zMaler.end();
    Zurueck();
  }

  bool Oeffnen() {
    if (zDrucker.outputFormat() == QPrinter::PdfFormat && !zDrucker.outputFileName().isEmpty()) {
      zZiel = zDrucker.outputFileName();
      // A chosen name that may not be replaced (a read-only file, a device, a FIFO) is refused
      // before anything is drawn.
      zEntwurf = std::make_unique<Dateien::Ersatzdatei>(Pfad(zZiel));
      if (!zEntwurf->Bereit()) {
        zGrund = Dateien::Begruendung(zEntwurf->Fehler());
        zEntwurf.reset();
        return false;
      }
      // Qt's PDF writer takes a file name and opens it anew (truncating, following links): given
      // the temporary file's name, a link swapped in under it by whoever may write the folder
      // would lead the page into another file. The descriptor's own entry leads to this file.
      zDrucker.setOutputFileName(QFile::decodeName(zEntwurf->Deskriptorpfad().c_str()));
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
    // Read back through the descriptor to be checked, never written a second time.
    const std::optional<std::string> pdf = zEntwurf->Inhalt();
    const bool ganz = beendet && pdf && PdfVollstaendig(*pdf);
    // Qt's painter names no cause for a file it left short: the file is asked what stopped it.
    const Dateien::Schreibergebnis ergebnis =
        ganz ? zEntwurf->Einsetzen() : zEntwurf->WachstumPruefen();
    zGedruckt = ganz && ergebnis.Gelungen();
    zGrund = Dateien::Begruendung(ergebnis);
    Zurueck();
    return zGedruckt;
  }

 private:
  // The set-up names the chosen file again, and a file in the making that was not put in place
  // goes.
  void Zurueck() {
    if (!zEntwurf) return;
    zDrucker.setOutputFileName(zZiel);
    zEntwurf.reset();
  }

  QPrinter& zDrucker;
  std::string& zGrund;
  QString zZiel;
  std::unique_ptr<Dateien::Ersatzdatei> zEntwurf;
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
  zFehlergrund.clear();
  auto seite = std::make_unique<Seitendruck>(drucker, zFehlergrund);
  if (!seite->Oeffnen()) return nullptr;
  return seite;
}

}  // namespace ziru::plattform
