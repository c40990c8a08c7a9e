// Seitenpruefung: a page's check program run as the choice wizard runs it, read back as messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/Pruefliste.h"

namespace ziru {

class APOGost;
class Schueler;

// The check lists from which the wizard builds the check programs of its pages.
inline constexpr std::int32_t kListeFaecherwahl = 310;
inline constexpr std::int32_t kListeKlausuren = 311;
inline constexpr std::int32_t kListeLaufbahn = 55;
inline constexpr std::int32_t kListeAbiturfaecher = 56;
// The wizard's pages with a live check and the check list of each page's program, in the order in
// which the pupil meets them.
struct Pruefseite {
  std::string_view Name;
  std::int32_t Liste;
};
inline constexpr std::array<Pruefseite, 4> kPruefseiten{{
    {"Fächerwahl", kListeFaecherwahl},
    {"Klausuren", kListeKlausuren},
    {"Abiturfächer", kListeAbiturfaecher},
    {"Laufbahn", kListeLaufbahn},
}};
// All four programs carry the same name and number; the number is never entered as a check list
// that has run, so a page's program is never left out as already checked.
inline constexpr std::string_view kWizardProgrammName = "Hauptliste";
inline constexpr std::int32_t kWizardProgrammId = 9999;

// One line of a page's message area.
struct Meldung {
  // The recorded number whose text this is: check list times 100 plus the statement's position.
  std::int32_t Nummer = 0;
  // The message text as FehlerText gives it, its two-character kind marker still in front.
  std::string Text;
  // The first character is "W"; the area shows the line green rather than red.
  bool Warnung = false;
};

// The check program of one page: the check list `liste` of the version, its calls expanded, as
// one block, named and numbered as all the wizard's programs are.
Pruefliste WizardProgramm(const APOGost& apo, std::int32_t liste);

// Runs the program against the pupil as a live check of the wizard does: the pupil's results
// and the record of lists already run are emptied first, so the whole program runs afresh. The
// messages are the texts of the recorded numbers in the order recorded, those whose text is empty
// (entry marks, statements without a message, built-in messages that do not apply) left out.
// Afterwards the pupil's Fehlermenge holds exactly this run's numbers. NilObjectException for a
// pupil without rule-set version; errors of the conditions pass through.
std::vector<Meldung> SeitePruefen(Schueler& schueler, const Pruefliste& programm);

// The text as the message area shows it: without its first two characters, whatever they are.
std::string OhneKennung(std::string_view text);

}  // namespace ziru
