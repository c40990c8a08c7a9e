// NeuSchueler: the window in which a pupil who is not on the class list enters their names and
// the foreign languages of the lower secondary school.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fenster.h"
#include "platform/Kantenknopf.h"

namespace ziru {

class Schueler;
class SprachKurs;

// Opening the window makes a new pupil the current one; every menu choice changes that pupil's
// languages at once, and the rows always show them as they stand: language r in row r. A row's
// subject, start-class and end-class buttons pop up their menus only where the pupil can choose
// something: the subject of the first free row, the classes of a row with a language.
class NeuSchueler : public plattform::Fenster {
 public:
  // Rows of languages; a pupil enters at most this many here.
  static constexpr int kZeilen = 6;
  // Both names fit their record whatever the letters, even scrambled into four-byte ones.
  static constexpr int kNamenslaenge = 60;

  NeuSchueler();

  plattform::Etikett& LabelName();
  plattform::Textfeld& TextFieldName();
  plattform::Etikett& LabelVorname();
  plattform::Textfeld& TextFieldVorname();
  plattform::Etikett& LabelFremdsprachen();
  plattform::Gruppe& GroupSekI1();
  plattform::Knopf& AbbrechenButton();
  plattform::Knopf& WeiterButton();
  // The controls of row r, 1 to kZeilen.
  plattform::Kantenknopf& SekIFach(int r);
  plattform::Kantenknopf& SpracheVon(int r);
  plattform::Kantenknopf& SpracheBis(int r);
  plattform::Kantenknopf& Loeschbutton(int r);

  // Makes a new, empty pupil the current one and fills the start-class menus.
  void Event_Open() override;
  // Closing the window is "Abbrechen": back to the pupil selection.
  bool Event_CloseRequest() override;

  // The press handlers answer true to swallow the press, so that no menu opens.
  bool SekIFach_MouseDown(int r);
  void SekIFach_Action(int r);
  void SpracheVon_Open(int r);
  bool SpracheVon_MouseDown(int r);
  void SpracheVon_Action(int r);
  bool SpracheBis_MouseDown(int r);
  void SpracheBis_Action(int r);
  void Loeschbutton_Action(int r);
  void WeiterButton_Action();
  void AbbrechenButton_Action();

  // Shows the current pupil's languages in the rows.
  void UpdateFremdsprachen();

 private:
  // The pupil being entered: the current pupil.
  Schueler& Neuling() const;
  // Enters the language level that the pupil's rule-set version gives the language.
  void GeREintragen(SprachKurs& sprache) const;

  // What the entries of the menu popped up last stand for, so that a choice takes the subject
  // or class it showed, never another one of the same text.
  std::vector<std::string> zFachwahl;
  std::vector<std::int32_t> zBiswahl;
};

// The open new-pupil window, or a new one.
NeuSchueler& NeuSchuelerInstanz();

}  // namespace ziru
