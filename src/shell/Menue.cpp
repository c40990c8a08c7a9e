// Menue: the items of the menu "Ablage", installed as the application's menu bar.
#include "shell/Menue.h"

#include "platform/Menueleiste.h"

namespace ziru {

Menue::Menue() {
  Untitled0();
}

void Menue::Untitled0() {
  using plattform::Menueart;
  plattform::MenueleisteSetzen({plattform::Menue{
      "Ablage",
      "Ablage",
      {
          {std::string(kAblageUeberTALVO), "Über TALVO lite...", "Ctrl+I", Menueart::Einstellungen},
          {std::string(kAblageDrucken), "Drucken", "Ctrl+P", Menueart::Gewoehnlich},
          {"UntitledMenu0", "-", "", Menueart::Trenner},
          {std::string(kAblageBeenden), "Beenden", "Ctrl+Q", Menueart::Beenden},
      }}});
}

Menue& MenueInstanz() {
  static Menue menue;
  return menue;
}

}  // namespace ziru
