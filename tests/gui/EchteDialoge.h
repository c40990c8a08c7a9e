// EchteDialoge: the program's real pop-up menu and save dialog while they wait for the pupil:
// finding them by type, reading what they show, answering them with real keys and clicks.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "gui/GuiHilfen.h"

namespace ziru::guitest {

// The pop-up menu open now; nullptr when none is.
inline QMenu* OffenesMenue() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An item's text as the menu draws it: a menu shows "&&" as one "&", and a single "&" not at all
// (it underlines the next letter as the item's key).
inline std::string Eintragstext(const QAction* a) {
  const QString text = a->text();
  QString gezeigt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
    gezeigt += text[i];
  }
  return gezeigt.toStdString();
}

// The items as the pupil reads them: "text", "text ✓" with a check mark, "(text)" greyed out,
// "-" for a separator.
inline std::vector<std::string> Menueeintraege(const QMenu* m) {
  std::vector<std::string> texte;
  for (const QAction* a : m->actions()) {
    if (a->isSeparator()) {
      texte.emplace_back("-");
      continue;
    }
    std::string text = Eintragstext(a);
    if (a->isCheckable() && a->isChecked()) text += " ✓";
    texte.push_back(a->isEnabled() ? text : "(" + text + ")");
  }
  return texte;
}

// The highlighted item's text, "" when none is.
inline std::string MarkierterEintrag(const QMenu* m) {
  return m->activeAction() ? Eintragstext(m->activeAction()) : std::string();
}

// Clicks the item of that text with the mouse; an item that is not there fails the test.
inline void EintragAnklicken(QMenu* m, const std::string& text) {
  for (QAction* a : m->actions())
    if (!a->isSeparator() && Eintragstext(a) == text) {
      QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
      return;
    }
  ADD_FAILURE() << "Kein Eintrag " << text;
}

// Runs fn with the pop-up menu once the code that follows has popped it up. fn answers it; a menu
// still open afterwards fails the test and is closed, so the code under test goes on.
inline void WennMenueOffen(std::function<void(QMenu*)> fn) {
  WennDa<QMenu>(
      OffenesMenue,
      [fn = std::move(fn)](QMenu* m) {
        fn(m);
        if (OffenesMenue() == m) {
          ADD_FAILURE() << "Das Menü blieb offen";
          m->close();
        }
      },
      "Aufklappmenü");
}

// The visible file dialog; nullptr when none shows.
inline QFileDialog* OffenerDateidialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Runs fn with the file dialog once the code that follows shows it. fn answers it; a dialog still
// open afterwards fails the test and is cancelled.
inline void WennDateidialogOffen(std::function<void(QFileDialog*)> fn) {
  WennDa<QFileDialog>(
      OffenerDateidialog,
      [fn = std::move(fn)](QFileDialog* d) {
        fn(d);
        if (d->isVisible()) {
          ADD_FAILURE() << "Der Dialog blieb offen";
          d->reject();
        }
      },
      "Dateidialog");
}

// The dialog's file name field: the one text field it shows.
inline QLineEdit* Dateinamenfeld(QFileDialog* d) {
  QLineEdit* feld = nullptr;
  for (QLineEdit* e : d->findChildren<QLineEdit*>())
    if (e->isVisible()) {
      EXPECT_EQ(feld, nullptr) << "mehr als ein Textfeld";
      feld = e;
    }
  EXPECT_NE(feld, nullptr);
  return feld;
}

// What a save dialog shows as it opens.
struct Speicherdialogbild {
  std::string Vorschlag;
  // The folder it starts in, symbolic links resolved.
  std::string Ordner;
  std::string Dateityp;
};

inline Speicherdialogbild SpeicherdialogLesen(QFileDialog* d) {
  QLineEdit* feld = Dateinamenfeld(d);
  return {feld ? feld->text().toStdString() : std::string(),
          d->directory().canonicalPath().toStdString(), d->selectedNameFilter().toStdString()};
}

// Types a file name in place of what the field holds and presses Return, as the pupil does.
inline void DateinameEingeben(QFileDialog* d, const QString& name) {
  QLineEdit* feld = Dateinamenfeld(d);
  if (!feld) return;
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  Tippen(feld, name);
  // The field completes names from the folder; while its list of names shows, the keys go to the
  // list, which hands Return on to the field.
  QApplication::processEvents();
  QWidget* namensliste = QApplication::activePopupWidget();
  QTest::keyClick(namensliste ? namensliste : feld, Qt::Key_Return);
}

// Types the name and presses Return; for nullptr presses Escape.
inline void DateinameEingebenOderAbbrechen(QFileDialog* d, const char* name) {
  if (name)
    DateinameEingeben(d, QString::fromUtf8(name));
  else
    QTest::keyClick(d, Qt::Key_Escape);
}

}  // namespace ziru::guitest
