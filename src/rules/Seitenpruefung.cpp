// Seitenpruefung: a page's check program run as the choice wizard runs it, read back as messages.
#include "rules/Seitenpruefung.h"

#include <string>

#include "pupil/Schueler.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Menge.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"

namespace ziru {

Pruefliste WizardProgramm(const APOGost& apo, std::int32_t liste) {
  Menge listen;
  listen.Einfuegen(liste);
  return Pruefliste(std::string(kWizardProgrammName), kWizardProgrammId, listen, apo);
}

std::vector<Meldung> SeitePruefen(Schueler& schueler, const Pruefliste& programm) {
  Auswertung auswertung(schueler);
  auswertung.FehlermengeLeeren();
  schueler.Basis.GeprueftMenge.Leeren();
  auswertung.Pruefen(programm, false);

  // The size is taken once: working out a message text does not record numbers.
  const Menge& ergebnisse = auswertung.Fehlermenge();
  const std::int32_t anzahl = ergebnisse.Anzahl();
  std::vector<Meldung> meldungen;
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    const std::int32_t nummer = GanzeZahl(Texthilfen::Zahlwert(ergebnisse.Element(i)));
    std::string text = auswertung.FehlerText(nummer);
    if (text.empty()) continue;
    const bool warnung = RegelText::IstWarnung(text);
    meldungen.push_back({nummer, std::move(text), warnung});
  }
  return meldungen;
}

std::string OhneKennung(std::string_view text) {
  return RegelText::TeilText(text, 2, 0);
}

}  // namespace ziru
