// Schuelerauswahl: the window "Ich bin ..." in which a pupil of a class list picks their name or
// declares themselves a new pupil.
#pragma once

#include "platform/Fenster.h"
#include "platform/Liste.h"

namespace ziru {

// Row i of the list stands for pupil i of the class list, by position alone: two pupils of the
// same name are two rows, and the selected row's position decides which of them goes on.
class Schuelerauswahl : public plattform::Fenster {
 public:
  Schuelerauswahl();

  plattform::Liste& Liste();
  plattform::Knopf& WeiterButton();
  plattform::Knopf& NeuButton();

  // Centres the window and lists the class, in file order, nothing selected.
  void Event_Open() override;
  // Keeps the Weiter button 40 pixels above the bottom edge.
  void Event_Resized() override;
  // The window has no close box; closing it in any other way ends the program, since without it
  // the pupil could go nowhere.
  bool Event_CloseRequest() override;

  void Liste_DoubleClick();
  void WeiterButton_Action();
  void NeuButton_Action();

 private:
  // Makes the selected row's pupil the current one and goes on to the wizard.
  void Weitergehen(int zeile);
};

// The open pupil selection window, or a new one.
Schuelerauswahl& SchuelerauswahlInstanz();

}  // namespace ziru
