// main: starts the program ZIRUZurad.
#include "platform/Anwendung.h"
#include "shell/ZIRUZurad.h"

int main(int argc, char** argv) {
  ziru::plattform::Anwendung anwendung(argc, argv);
  ziru::ZIRUZurad programm;
  return programm.Ausfuehren(anwendung);
}
