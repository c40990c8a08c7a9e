// Assistentneu: the page "Fremdsprachen": the lower-secondary languages and their confirmation.
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Datenbasis.h"
#include "wizard/Assistentneu.h"

namespace ziru {

void Assistentneu::UpdateFremdsprachen() {
  auto& liste = Steuer<plattform::Liste>("ListboxSprachen");
  liste.AlleLoeschen();
  const APODatei& block = GeladeneAPODaten();
  const Fremdsprachen& sprachen = Aktuell().Basis.Sprachen;
  const std::int32_t anzahl = sprachen.Anzahl();
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    const SprachKurs* sprache = sprachen.ZeigeSprache(i);
    // Languages begun in the upper school are no part of the lower-secondary record.
    if (!sprache || sprache->IstNeueSprache) continue;
    const int zeile =
        liste.ZeileAnfuegen({sprache->Fach + " - " + block.FachNameVonKuerzel(sprache->Fach)});
    liste.Zelltext(zeile, 1, sprache->VonKlasse());
    liste.Zelltext(zeile, 2, sprache->BisKlasse());
  }
}

// The list's headings never sort its rows: the platform's list has no sorting headings.
void Assistentneu::ListboxSprachen_Open() {}

void Assistentneu::CheckBoxSprachen_Open() {
  auto& kasten = Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen");
  // The preset from the file is no edit of the pupil's: the box reports its changes only after.
  kasten.BeiAktion({});
  kasten.Wert(Datenbasis::SprachenVorgabe);
  kasten.BeiAktion([this] { CheckBoxSprachen_Action(); });
}

// The working file stores the confirmation: quitting after a tick or untick asks first, as after
// any other edit.
void Assistentneu::CheckBoxSprachen_Action() {
  Aktuell().Geaendert();
}

}  // namespace ziru
