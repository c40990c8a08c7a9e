// Drucker: a printer set-up and the drawing context of the one page that is printed on it.
#pragma once

#include <memory>
#include <string>

namespace ziru::plattform {

class Grafik;

namespace intern {
struct Druckerdaten;
}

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

  // The drawing context of the page: its size is the printable area in printer pixels. The
  // print is finished when the context is released. nullptr when the printer or the file
  // cannot be opened.
  std::unique_ptr<Grafik> Seite();

  // For the platform's dialogs.
  intern::Druckerdaten& Daten() { return *zDaten; }

 private:
  std::unique_ptr<intern::Druckerdaten> zDaten;
};

}  // namespace ziru::plattform
