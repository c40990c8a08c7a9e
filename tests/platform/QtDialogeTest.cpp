// Tests that Qt's own dialogs, opened through the platform's calls as the program opens them,
// speak German: the save dialog, the page set-up, the print dialog and the message box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/GuiHilfen.h"
#include "platform/Dialoge.h"
#include "platform/Drucker.h"

namespace ziru::plattformtest {
namespace {

using namespace plattform;

// Every text the dialog shows on its visible buttons and labels and in its choice boxes, the
// shortcut marks ("&") taken out.
std::vector<std::string> Texte(QWidget* dialog) {
  QStringList texte;
  for (auto* knopf : dialog->findChildren<QAbstractButton*>())
    if (knopf->isVisible()) texte << knopf->text();
  for (auto* etikett : dialog->findChildren<QLabel*>())
    if (etikett->isVisible()) texte << etikett->text();
  for (auto* auswahl : dialog->findChildren<QComboBox*>())
    for (int i = 0; i < auswahl->count(); ++i)
      texte << auswahl->itemText(i);
  std::vector<std::string> ohneKuerzel;
  for (QString text : texte)
    ohneKuerzel.push_back(text.remove(QLatin1Char('&')).toStdString());
  return ohneKuerzel;
}

// Once the dialog shows, reads its texts, keeps a screenshot and cancels it; gives up after
// about a second without a dialog.
void AblesenUndAbbrechen(std::vector<std::string>& texte, const std::string& foto,
                         int versuche = 200) {
  QTimer::singleShot(versuche == 200 ? 0 : 5, [&texte, foto, versuche] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (versuche > 0) return AblesenUndAbbrechen(texte, foto, versuche - 1);
      ADD_FAILURE() << "Kein Dialog";
      return;
    }
    texte = Texte(dialog);
    guitest::Bildschirmfoto(dialog, foto);
    dialog->reject();
  });
}

struct Fall {
  const char* Dialog;
  // Opens the dialog as the program does; true when it was answered as accepted.
  std::function<bool()> Oeffnen;
  std::vector<std::string> Deutsch;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
  *aus << fall.Dialog;
}

const Fall kFaelle[] = {
    {"speichern",
     [] {
       return SpeicherdialogZeigen("ZIRUZurad Muster,Max.tvw", {"ZIRUZurad-WahlDatei", ".tvw"})
           .has_value();
     },
     {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Speichern", "Abbrechen"}},
    {"seite-einrichten",
     [] {
       Drucker drucker;
       return SeiteEinrichten(drucker);
     },
     {"Seitengröße:", "Hochformat", "Querformat", "OK", "Abbrechen"}},
    {"drucken",
     [] {
       Drucker drucker;
       return DruckdialogZeigen(drucker);
     },
     {"In PDF-Datei drucken", "Ausgabedatei:", "Eigenschaften", "Drucken", "Abbrechen"}},
    {"meldung",
     [] {
       MeldungZeigen("Die Wahldatei wurde nicht gespeichert.");
       return false;
     },
     // "OK" is German as well; the row shows the box's one button as the pupil reads it.
     {"Die Wahldatei wurde nicht gespeichert.", "OK"}},
    // A failed save names its cause below its message, with the file's whole path.
    {"meldung-grund",
     [] {
       MeldungZeigen(
           "Fehler beim Erzeugen der Datei!\nDie Datei „/home/lehr/Schule/Oberstufe-Jahrgang-2025/"
           "Klassenordner-der-11b/ZIRUZurad Sommer,Lena.tvw“ gehört einem anderen Benutzer, und "
           "weil ihr Ordner das Sticky-Bit hat, können nur er, der Eigentümer des Ordners oder "
           "root "
           "sie ersetzen oder entfernen.");
       return false;
     },
     {"Fehler beim Erzeugen der Datei!\nDie Datei „/home/lehr/Schule/Oberstufe-Jahrgang-2025/"
      "Klassenordner-der-11b/ZIRUZurad Sommer,Lena.tvw“ gehört einem anderen Benutzer, und weil "
      "ihr Ordner das Sticky-Bit hat, können nur er, der Eigentümer des Ordners oder root sie "
      "ersetzen oder entfernen.",
      "OK"}},
};

class QtDialoge : public guitest::GuiTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(QtDialoge, ButtonsAndLabelsSpeakGerman) {
  const Fall& fall = GetParam();
  std::vector<std::string> texte;
  AblesenUndAbbrechen(texte, std::string("qt-dialog-") + fall.Dialog);
  EXPECT_FALSE(fall.Oeffnen());
  for (const std::string& erwartet : fall.Deutsch)
    EXPECT_NE(std::find(texte.begin(), texte.end(), erwartet), texte.end())
        << "\"" << erwartet << "\" fehlt; gezeigt: " << ::testing::PrintToString(texte);
}

INSTANTIATE_TEST_SUITE_P(AsTheProgramOpensThem, QtDialoge, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) {
                           std::string name = info.param.Dialog;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace ziru::plattformtest
