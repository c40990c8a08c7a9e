// AssistentneuEntwurf: the design of the wizard window and of every control on its six pages.
#pragma once

#include <span>

#include "platform/Entwurf.h"

namespace ziru::AssistentneuEntwurf {

// The pages of the tab panel `Phasen`, by its value.
enum Seite : int {
  kFremdsprachen = 0,
  kFaecherwahl = 1,
  kKlausuren = 2,
  kAbiturfaecher = 3,
  kLaufbahn = 4,
  kAbschluss = 5,
};

// The lowest content coordinate that a control on a page may reach: the tab panel ends at 620
// (top 12, height 608), less its frame. Lists that would grow past it stop there and scroll.
inline constexpr int kSeitenUnterkante = 616;
// The hours row under the career grid: 2 pixels of gap, then its fields of 24.
inline constexpr int kPlatzUnterLaufbahn = 2 + 24;

const plattform::Fensterentwurf& Fenster();
// Every control of the window, in creation order.
std::span<const plattform::Steuerentwurf> Steuerelemente();

}  // namespace ziru::AssistentneuEntwurf
