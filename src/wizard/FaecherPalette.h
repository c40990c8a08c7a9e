// FaecherPalette: the small modal window in which the pupil adds subjects to the career or takes
// them out, one click at a time.
#pragma once

#include <string>

#include "platform/Fenster.h"
#include "regulations/Menge.h"
#include "wizard/AuswahlListbox.h"

namespace ziru {

namespace plattform {
class Knopf;
}

// The grid shows the offered subjects' codes, the career's subjects selected. Each click changes
// the career at once. "OK" keeps what was done; "Abbrechen", and closing the window through the
// window manager, put the career and the pupil's unsaved-changes flag back as they were when the
// palette opened.
class FaecherPalette : public plattform::Fenster {
 public:
  // Places the window's top left corner at (left, top) on the screen; the career as it stands now
  // is what "Abbrechen" returns to.
  FaecherPalette(int top, int left);

  AuswahlListbox& ListBoxFaecher() { return zListBoxFaecher; }
  plattform::Knopf& UebernahmeButton();
  plattform::Knopf& AbbrechenButton();

  // The grid's selection after "OK"; empty after "Abbrechen". The wizard does not read it.
  Menge FachMenge;

  // Takes the grid's selection into the career over every subject that some half-year allows.
  void ListBoxFaecher_Uebernehmen();
  void UebernahmeButton_Action();
  void AbbrechenButton_Action();
  bool Event_CloseRequest() override;

  // Fills the grid with the subjects, ten to a row, fits the window to it and selects the
  // career's subjects. Called before the window shows.
  void Einrichten(const Menge& faecher);

 private:
  AuswahlListbox zListBoxFaecher;
  // The career's record and the unsaved-changes flag when the palette opened.
  std::string zLaufbahnVorher;
  bool zGeaendertVorher;
};

}  // namespace ziru
