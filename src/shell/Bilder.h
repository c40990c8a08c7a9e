// Bilder: the program's three pictures, loaded from the resources on first use, and the logo
// that the message dialogs paint.
#pragma once

#include "platform/Bild.h"

namespace ziru {

namespace plattform {
class Grafik;
}

// Each is loaded once and kept; while a load yields no picture, the next use tries again.
const plattform::Bild& LogoMaske();
const plattform::Bild& Logo();
const plattform::Bild& SplashBild();

// The logo on its mask, scaled into 65 x 65 pixels at (20, 20): the message dialogs' paint.
void LogoZeichnen(plattform::Grafik& g);

}  // namespace ziru
