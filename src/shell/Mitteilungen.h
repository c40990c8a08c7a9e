// Mitteilungen: the warning and the yes/no question through which the program speaks to the user.
#pragma once

#include <functional>
#include <string>

namespace ziru::Mitteilungen {

// How a warning and a question reach the user. Until the windows install their dialogs a
// warning goes nowhere and every question is answered no; tests install functions that record
// what was said.
using Warnungsanzeige = std::function<void(const std::string& text)>;
using Fragenanzeige = std::function<bool(const std::string& titel, const std::string& text)>;

// Shows the warning and returns once the user has acknowledged it.
void WarnungZeigen(const std::string& text);
// Asks the question; true for yes. The answer is kept in Antwort as well.
bool FrageStellen(const std::string& titel, const std::string& text);

// An empty function puts the silent default back.
void WarnungsanzeigeSetzen(Warnungsanzeige anzeige);
void FragenanzeigeSetzen(Fragenanzeige anzeige);

// The answer of the last question answered; false at start.
extern bool Antwort;

}  // namespace ziru::Mitteilungen
