// Drucker: a printer set-up and the drawing context of the one page that is printed on it.
#pragma once

#include <memory>
#include <string>

namespace ziru::plattform {

class Grafik;

namespace intern {
struct Druckerdaten;
}

// The one page being printed: where it is drawn, and the end of the print.
class Druckauftrag {
 public:
  virtual ~Druckauftrag() = default;

  // The page's drawing context: its size is the printable area in printer pixels.
  virtual Grafik& Flaeche() = 0;

  // Ends the page and with it the print job. A PDF file is written whole or not at all: the
  // page goes into a temporary file beside the file that the chosen name leads to, and that same
  // file, once checked whole, is renamed over it. False when the file could not be written whole
  // (a full disk, a quota, a file-size limit); an earlier file of that name then stays as it was,
  // and no temporary file is left, and the Drucker's Fehlergrund tells why where it is known. A
  // print job that is released without this end writes no PDF file.
  virtual bool Abschliessen() = 0;
};

// The page is always drawn at a fixed 600 dots per inch, so that fixed pixel distances mean the
// same on every printer and in a PDF file. A set-up goes through the page set-up and printer
// dialogs (Dialoge.h), then Seite opens the page.
class Drucker {
 public:
  static constexpr int kAufloesung = 600;

  Drucker();
  ~Drucker();
  Drucker(const Drucker&) = delete;
  Drucker& operator=(const Drucker&) = delete;

  int AufloesungHorizontal() const { return kAufloesung; }
  int AufloesungVertikal() const { return kAufloesung; }

  // Prints into this PDF file instead of a printer.
  void PdfAusgabe(const std::string& pfad);

  // Opens the page. nullptr when the printer or the file cannot be opened, or when the chosen
  // file may not be replaced (read-only, or no regular file: a device, a FIFO, a socket); then
  // Fehlergrund tells why. The page must not outlive its Drucker.
  std::unique_ptr<Druckauftrag> Seite();

  // Why the last page could not be opened (Seite) or its PDF file not be written whole
  // (Druckauftrag::Abschliessen): one German sentence naming the file's full path and the cause,
  // as the program's file rules give it. Empty where nothing failed or the cause is not known (a
  // printer, or a PDF file cut short with no system error to name).
  const std::string& Fehlergrund() const { return zFehlergrund; }

  // For the platform's dialogs.
  intern::Druckerdaten& Daten() { return *zDaten; }

 private:
  std::unique_ptr<intern::Druckerdaten> zDaten;
  std::string zFehlergrund;
};

}  // namespace ziru::plattform
