// main: starts the program ZIRUZurad.
#include "platform/Anwendung.h"
#include "shell/Fensterwege.h"
#include "shell/ZIRUZurad.h"
#include "wizard/Assistentneu.h"

// Builds the platform application from the command line, gives Fensterwege a callback that shows
// the AssistentneuInstanz instance, then returns what ZIRUZurad's Ausfuehren returns.
int main(int argc, char** argv) {
  ziru::plattform::Anwendung anwendung(argc, argv);
  ziru::Fensterwege::AssistentOeffnerSetzen([] { ziru::AssistentneuInstanz().Zeigen(); });
  ziru::ZIRUZurad programm;
  return programm.Ausfuehren(anwendung);
}
