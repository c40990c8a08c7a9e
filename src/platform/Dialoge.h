// Dialoge: every interaction a person answers, each behind a small interface that a test can
// replace: the message box, the pop-up menu, the save dialog, the print dialogs, the URL opener.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Anwendung.h"

namespace ziru::plattform {

class Drucker;

// The framework's plain message box with one button.
class Meldungsdialog {
 public:
  virtual ~Meldungsdialog() = default;
  virtual void Zeigen(const std::string& text) = 0;
};

// One entry of a pop-up menu; the text "-" makes a separator.
struct Aufklappeintrag {
  std::string Text;
  bool Haken = false;
  bool Aktiv = true;
};

class Aufklappmenue {
 public:
  virtual ~Aufklappmenue() = default;
  // Pops the entries up at the screen position, with the entry vorauswahl highlighted (-1 for
  // none); the index of the chosen entry in the list, or nothing when the menu was dismissed.
  virtual std::optional<int> Zeigen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                                    int vorauswahl) = 0;
};

// A declared file type as the save dialog filters by it.
struct Dateityp {
  std::string Name;
  // With the dot, e.g. ".tvw".
  std::string Endung;
};

class Speicherdialog {
 public:
  virtual ~Speicherdialog() = default;
  // The chosen path (UTF-8), or nothing when cancelled.
  virtual std::optional<std::string> Zeigen(const std::string& vorgabename,
                                            const Dateityp& typ) = 0;
};

// The page set-up and printer dialogs on a printer set-up; false for cancel.
class Druckdialoge {
 public:
  virtual ~Druckdialoge() = default;
  virtual bool SeiteEinrichten(Drucker& drucker) = 0;
  virtual bool Drucken(Drucker& drucker) = 0;
};

class Urloeffner {
 public:
  virtual ~Urloeffner() = default;
  // Hands the URL to the system's handler; false when no program took it.
  virtual bool Oeffnen(const std::string& url) = 0;
};

// Installing nullptr puts the real one back.
void MeldungsdialogSetzen(std::unique_ptr<Meldungsdialog> dialog);
void AufklappmenueSetzen(std::unique_ptr<Aufklappmenue> menue);
void SpeicherdialogSetzen(std::unique_ptr<Speicherdialog> dialog);
void DruckdialogeSetzen(std::unique_ptr<Druckdialoge> dialoge);
void UrloeffnerSetzen(std::unique_ptr<Urloeffner> oeffner);

// The calls the program makes.
void MeldungZeigen(const std::string& text);
std::optional<int> MenueAufklappen(const std::vector<Aufklappeintrag>& eintraege,
                                   int vorauswahl = -1);
std::optional<int> MenueAufklappen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                                   int vorauswahl);
std::optional<std::string> SpeicherdialogZeigen(const std::string& vorgabename,
                                                const Dateityp& typ);
bool SeiteEinrichten(Drucker& drucker);
bool DruckdialogZeigen(Drucker& drucker);
bool UrlOeffnen(const std::string& url);

}  // namespace ziru::plattform
