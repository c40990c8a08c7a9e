// FrageDialog: the modal yes/no question with the program's logo.
#pragma once

#include <string>

#include "platform/Fenster.h"

namespace ziru {

// "Nein" is the default button and has the focus, visibly marked, when the dialog opens. Only
// "Ja" answers yes: "Nein", Return, Escape, Space on the opening focus and closing the dialog in
// any other way answer no, and a new question never starts with an earlier answer.
class FrageDialog : public plattform::Fenster {
 public:
  FrageDialog();

  plattform::Knopf& JaButton();
  plattform::Knopf& NeinButton();
  plattform::Etikett& FrageText();

  void JaButton_Action();
  void NeinButton_Action();
  void Event_Paint(plattform::Grafik& g) override;
  bool Event_CloseRequest() override;

  // This dialog's answer; no until "Ja" is pressed.
  bool Antwort = false;
};

// Asks the question with the title (empty: no title) and returns true for "Ja": the display
// behind Mitteilungen.FrageStellen.
bool FrageImDialog(const std::string& titel, const std::string& text);

}  // namespace ziru
