// Startzustand: the two flags of the configuration file that decide how the program starts and
// saves.
#pragma once

namespace ziru::Startzustand {

// The file holds a class list: the pupil chooses from it. False until a class-list file is loaded.
extern bool Listenmodus;
// The program runs at school: the wizard neither rewrites the configuration file nor offers the
// mail link. False until a class-list file with the flag set is loaded.
extern bool Schulmodus;

}  // namespace ziru::Startzustand
