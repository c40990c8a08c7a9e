// Anwendung: the process's application object on the platform, its event loop, quitting, the
// screen, the keyboard and the mouse.
#pragma once

#include <functional>

namespace ziru::plattform {

// Exactly one exists while the program (or a GUI test) runs. It sets the application font and
// a fixed style, so that windows look alike on every machine, and the application name
// "ZIRUZurad" with no organisation name, under which the user's settings are found.
class Anwendung {
 public:
  Anwendung(int& argc, char** argv);
  ~Anwendung();
  Anwendung(const Anwendung&) = delete;
  Anwendung& operator=(const Anwendung&) = delete;

  // Runs the event loop until the program quits; the exit code.
  int Ausfuehren();
};

// Ends every event loop, the nested ones too; the program ends once the handlers in progress
// have returned.
void Beenden(int code = 0);
// Beenden was called; a test reads it, and start-up code stops going on.
bool BeendenAngefordert();
// For tests: forget an earlier request.
void BeendenZuruecksetzen();

// Runs fn from the event loop, once the current event is over, behind the exception boundary.
void Spaeter(std::function<void()> fn);

// Called when a window was closed and no window is left showing (once the event that closed it
// is over). The shell quits there.
void BeiLetztemFenster(std::function<void()> fn);

struct Rechteck {
  int Links = 0;
  int Oben = 0;
  int Breite = 0;
  int Hoehe = 0;
};
struct Punkt {
  int X = 0;
  int Y = 0;
};

// The available area of the primary screen (without task bars).
Rechteck Bildschirmbereich();
// The mouse position on the screen.
Punkt Mausposition();
// Whether the Shift key is down right now.
bool UmschalttasteGedrueckt();
// For tests: the Shift state to report; false returns to the real one.
void UmschalttasteVorgeben(bool vorgegeben, bool gedrueckt = false);
// Takes the keyboard focus away from every control.
void FokusEntziehen();

}  // namespace ziru::plattform
