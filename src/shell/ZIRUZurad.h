// ZIRUZurad: the application object: start-up, the version, the about item, loading and the
// handler of every exception that a handler lets escape.
#pragma once

#include <string>

namespace ziru {

namespace plattform {
class Anwendung;
struct Ausnahme;
}  // namespace plattform

// "Build " and the version numbers, as the splash screen and the about box show them.
std::string Versionstext();

// The message for an exception that reached the application; empty for none.
std::string Fehlermeldung(const plattform::Ausnahme* ausnahme);

class ZIRUZurad {
 public:
  // Start-up steps 2 to 5: start values, file types, version and menu bar, the about item; the
  // object becomes App(). Before them, a file-size limit is made a failed write
  // (Dateien::GroessengrenzeAlsFehler). The platform's application must exist.
  ZIRUZurad();
  ~ZIRUZurad();
  ZIRUZurad(const ZIRUZurad&) = delete;
  ZIRUZurad& operator=(const ZIRUZurad&) = delete;

  // Runs the program: the open and new-document events from the event loop, then the loop
  // until the program quits; afterwards the application-wide objects are released.
  int Ausfuehren(plattform::Anwendung& anwendung);

  // The start as the event loop runs it: open and new-document events. A start that ends
  // with no window showing reports the unknown fault and quits instead of running on unseen.
  void Anlaufen();

  void Event_Open();
  void Event_NewDocument();
  // Shows "Ein unbekannter Fehler ist aufgetreten." with the exception's class name in
  // brackets on the next line (the first sentence alone for an exception of unknown type;
  // nothing without one); the program goes on. Always true.
  bool Event_UnhandledException(const plattform::Ausnahme* ausnahme);
  // Shows the about box, or brings the open one to the front. False: the item's own action
  // (none) may follow.
  bool _AblageUeberTALVO_Action();
  // Loads the configuration file and opens the first working window, or quits.
  void DatenLaden();
  // Builds the rule language's keyword table once.
  void Initialisieren();
  // Opening a document runs the loading alone; the document itself is never read.
  void OpenDocument();

  // Version data.
  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;
  int NonReleaseVersion() const;
  int StageCode() const;
  std::string LongVersion() const;
  std::string ShortVersion() const;

  bool initialisiert = false;
};

// The running application object.
ZIRUZurad& App();

}  // namespace ziru
