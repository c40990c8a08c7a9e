// Assistentneu: mailing the choice file and the "mailto:" link.
#include <string>

#include "wizard/Assistentneu.h"

namespace ziru {

// STUB, to be built with mailing: mails the choice file to the counselling teachers.
void Assistentneu::Senden(const std::string&) {}

// STUB, to be built with mailing: opens the "mailto:" link; true takes the press.
bool Assistentneu::txtEMail_MouseDown(int, int) {
  return false;
}

}  // namespace ziru
