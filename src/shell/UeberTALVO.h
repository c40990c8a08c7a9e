// UeberTALVO: the about box with the picture and the version, modeless, closed by a click.
#pragma once

#include "platform/Fenster.h"

namespace ziru {

class UeberTALVO : public plattform::Fenster {
 public:
  UeberTALVO();

  plattform::Etikett& txtVersion();

  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
};

// The open about box, or a new one: there is never more than one.
UeberTALVO& UeberTALVOInstanz();

}  // namespace ziru
