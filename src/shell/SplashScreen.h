// SplashScreen: the picture with the version shown modal at start, closed by its timer after
// 15 seconds or by the release of a click.
#pragma once

#include "platform/Fenster.h"
#include "platform/Zeitgeber.h"

namespace ziru {

class SplashScreen : public plattform::Fenster {
 public:
  static constexpr int kSchliessenNachMs = 15000;

  SplashScreen();

  plattform::Zeitgeber& SchliessTimer();
  plattform::Etikett& txtVersion();

  void Event_Open() override;
  // The press only asks for the release, which closes the window.
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void SchliessTimer_Action();
  // Closing it through the window manager counts as a click.
  bool Event_CloseRequest() override;
};

SplashScreen& SplashScreenInstanz();

}  // namespace ziru
