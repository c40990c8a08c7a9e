// WarnDialog: the modal warning with the program's logo and one button "Ok".
#pragma once

#include <string>

#include "platform/Fenster.h"

namespace ziru {

class WarnDialog : public plattform::Fenster {
 public:
  WarnDialog();

  plattform::Knopf& OkButton();
  plattform::Etikett& Warntext();

  void OkButton_Action();
  // After the text is set: makes room for all of it.
  void TextEinpassen();
  void Event_Paint(plattform::Grafik& g) override;
  // Closing the dialog in any other way acknowledges it as "Ok" does.
  bool Event_CloseRequest() override { return true; }
};

// Shows the text in a warning dialog of its own and returns once it is acknowledged: the display
// behind Mitteilungen.WarnungZeigen.
void WarnungImDialog(const std::string& text);

}  // namespace ziru
