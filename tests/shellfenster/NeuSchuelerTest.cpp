// Tests of the new-pupil window on the class-list sample (lower-secondary languages E, F and L):
// the rows through the pop-up menu fake, the names, and the ways back and on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gui/EchteDialoge.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/GeRBereich.h"
#include "shell/Datenbasis.h"
#include "shell/NeuSchueler.h"
#include "shell/Schuelerauswahl.h"
#include "shellfenster/Programmumgebung.h"

namespace ziru::programmtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

const std::vector<std::string> kAlleSprachen{"E - Englisch", "F - Französisch", "L - Latein"};
// The start-class menu of a row with a language, first entry to last.
const std::vector<std::string> kVonMenue{
    "von Klasse 1", "von Klasse 2", "von Klasse 3", "von Klasse 4", "von Klasse 5",
    "von Klasse 6", "von Klasse 7", "von Klasse 8", "von Klasse 9", "von Klasse 10"};

// The entry of a class in the start-class menu.
int VonKlasse(int klasse) {
  return klasse - 1;
}

class NeuSchuelerTest : public Programmumgebung {
 protected:
  void SetUp() override {
    Programmumgebung::SetUp();
    BeispielAblegen("klassenliste");
    Starten();
    ASSERT_NE(Fensterwidget("Schuelerauswahl"), nullptr);
    ASSERT_NO_FATAL_FAILURE(NeuOeffnen());
  }

  // From the selection window, as the pupil does.
  void NeuOeffnen() {
    QTest::mouseClick(Steuer(Fensterwidget("Schuelerauswahl"), "NeuButton"), Qt::LeftButton);
    guitest::Verarbeiten();
    Widget = Fensterwidget("NeuSchueler");
    ASSERT_NE(Widget, nullptr);
  }

  QAbstractButton* Knopf(const std::string& name, int r) const {
    return Steuer<QAbstractButton>(Widget,
                                   QString::fromStdString(name + "(" + std::to_string(r) + ")"));
  }

  // Presses the button; the menu, if one pops up, is answered with `antwort` (nothing dismisses
  // it). The entries shown, or nothing when no menu popped up.
  std::optional<std::vector<std::string>> Druecken(const std::string& name, int r,
                                                   std::optional<int> antwort = std::nullopt) {
    const std::size_t vorher = Attrappen->Menue.Gezeigt.size();
    Attrappen->Menue.NaechsteAntwort(antwort);
    QTest::mouseClick(Knopf(name, r), Qt::LeftButton);
    if (Attrappen->Menue.Gezeigt.size() == vorher) {
      // The answer was not asked for: it must not answer the next menu.
      auto gezeigt = std::move(Attrappen->Menue.Gezeigt);
      Attrappen->Menue = plattform::MenueAttrappe();
      Attrappen->Menue.Gezeigt = std::move(gezeigt);
      return std::nullopt;
    }
    std::vector<std::string> texte;
    for (const auto& eintrag : Attrappen->Menue.Gezeigt.back().Eintraege)
      texte.push_back(eintrag.Text);
    return texte;
  }

  // Chooses the entry of that text, as the pupil reads the menu.
  void Waehlen(const std::string& name, int r, const std::string& eintrag) {
    const auto texte = Druecken(name, r);
    ASSERT_TRUE(texte) << name << r;
    const auto it = std::find(texte->begin(), texte->end(), eintrag);
    ASSERT_NE(it, texte->end()) << eintrag;
    Druecken(name, r, static_cast<int>(it - texte->begin()));
  }
  int Vorauswahl() const { return Attrappen->Menue.Gezeigt.back().Vorauswahl; }

  // Row r as it shows: the three captions, a disabled button's in brackets.
  std::string Zeile(int r) const {
    std::string zeile;
    for (const char* name : {"SekIFach", "SpracheVon", "SpracheBis"}) {
      const QAbstractButton* k = Knopf(name, r);
      const std::string text = k->text().toStdString();
      if (!zeile.empty()) zeile += " | ";
      zeile += k->isEnabled() ? text : "(" + text + ")";
    }
    return zeile;
  }

  // The current pupil's languages, "code start-end" each.
  static std::string Sprachen() {
    std::string text;
    for (int i = 1; i <= AktuellerSchueler->Basis.Sprachen.Anzahl(); ++i) {
      const SprachKurs& s = *AktuellerSchueler->LiefereSprache(i);
      if (!text.empty()) text += ", ";
      text += s.Fach + " " + std::to_string(s.Von) + "-" + std::to_string(s.Bis);
      if (s.SIBis != s.Bis) text += "/" + std::to_string(s.SIBis);
    }
    return text;
  }

  // Enters the languages with their classes, row by row.
  struct Eingabe {
    std::string Fach;
    int Von;
    int Bis;
  };
  void Eintragen(const std::vector<Eingabe>& eingaben) {
    for (const Eingabe& e : eingaben) {
      const int r = AktuellerSchueler->Basis.Sprachen.Anzahl() + 1;
      Waehlen("SekIFach", r, e.Fach);
      Waehlen("SpracheVon", r, "von Klasse " + std::to_string(e.Von));
      Waehlen("SpracheBis", r, "bis Klasse " + std::to_string(e.Bis));
    }
  }
  void DreiSprachenEintragen() {
    Eintragen({{"E - Englisch", 5, 10}, {"L - Latein", 7, 10}, {"F - Französisch", 6, 9}});
  }

  // What a real pop-up menu showed as it opened.
  struct Menuebild {
    std::vector<std::string> Eintraege;
    std::string Markiert = "?";
    QPoint Ort;
  };
  // Presses the button with the real pop-up menu in place of the fake (AufklappmenueSetzen(
  // nullptr)); `antworten` answers the menu that pops up. What it showed; "?" highlighted when no
  // menu popped up.
  Menuebild EchtDruecken(const std::string& name, int r, std::function<void(QMenu*)> antworten) {
    // Shared, not a local: a menu that pops up late still finds it alive.
    auto bild = std::make_shared<Menuebild>();
    guitest::WennMenueOffen([bild, antworten](QMenu* m) {
      *bild = {guitest::Menueeintraege(m), guitest::MarkierterEintrag(m), m->pos()};
      antworten(m);
    });
    QTest::mouseClick(Knopf(name, r), Qt::LeftButton);
    guitest::Verarbeiten();
    return *bild;
  }

  QWidget* Widget = nullptr;
};

TEST_F(NeuSchuelerTest, OpensOnAFreshPupilWithTheDesignLook) {
  EXPECT_EQ(Widget->windowTitle(), QStringLiteral("Neuer Schüler"));
  EXPECT_EQ(Steuer(Widget, "Inhalt")->size(), QSize(608, 365));
  EXPECT_EQ(Knopf("SekIFach", 3)->geometry(), QRect(125, 180, 140, 22));
  EXPECT_EQ(Knopf("Loeschbutton", 6)->geometry(), QRect(489, 261, 22, 22));
  EXPECT_EQ(Steuer(Widget, "WeiterButton")->geometry(), QRect(357, 323, 120, 22));
  for (const char* feld : {"TextFieldName", "TextFieldVorname"}) {
    EXPECT_EQ(Steuer<QLineEdit>(Widget, feld)->text(), QString());
    EXPECT_EQ(Steuer<QLineEdit>(Widget, feld)->maxLength(), 60);
  }
  ASSERT_NE(AktuellerSchueler, nullptr);
  EXPECT_TRUE(AktuellerSchueler->Neu);
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);
  EXPECT_EQ(AktuellerSchueler->Basis.APOVersion, APOVersionVorgabe);
  EXPECT_EQ(Sprachen(), "");
  for (int r = 1; r <= NeuSchueler::kZeilen; ++r) {
    EXPECT_EQ(Zeile(r), "Fach | von | bis") << r;
    EXPECT_EQ(Knopf("Loeschbutton", r)->text(), QStringLiteral("x"));
  }
  guitest::Bildschirmfoto(Widget, "neuschueler");
}

TEST_F(NeuSchuelerTest, OnlyTheFirstFreeRowsSubjectButtonOpensAMenu) {
  for (int r = 1; r <= NeuSchueler::kZeilen; ++r) {
    if (r > 1) {
      EXPECT_EQ(Druecken("SekIFach", r, 0), std::nullopt) << r;
    }
    EXPECT_EQ(Druecken("SpracheVon", r, 0), std::nullopt) << r;
    EXPECT_EQ(Druecken("SpracheBis", r, 0), std::nullopt) << r;
    QTest::mouseClick(Knopf("Loeschbutton", r), Qt::LeftButton);
  }
  EXPECT_EQ(Sprachen(), "");
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Druecken("SekIFach", 1), kAlleSprachen);
  EXPECT_EQ(Vorauswahl(), -1);
  // Dismissed: nothing changes.
  EXPECT_EQ(Sprachen(), "");
  EXPECT_EQ(Zeile(1), "Fach | von | bis");
}

TEST_F(NeuSchuelerTest, ASubjectThenItsClasses) {
  Waehlen("SekIFach", 1, "F - Französisch");
  EXPECT_EQ(Sprachen(), "F 0-0");
  EXPECT_TRUE(AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Zeile(1), "F - Französisch |  | ()");
  EXPECT_EQ(Zeile(2), "Fach | (von) | (bis)");
  EXPECT_EQ(Zeile(3), "(Fach) | (von) | (bis)");
  // A chosen subject stays; only deleting removes it.
  EXPECT_EQ(Druecken("SekIFach", 1, 0), std::nullopt);

  EXPECT_EQ(Druecken("SpracheVon", 1, VonKlasse(5)), kVonMenue);
  EXPECT_EQ(Vorauswahl(), 0);
  EXPECT_EQ(Sprachen(), "F 5-5");
  EXPECT_EQ(Zeile(1), "F - Französisch | von Klasse 5 | bis Klasse 5");

  EXPECT_EQ(Druecken("SpracheBis", 1, 3),
            (std::vector<std::string>{"bis Klasse 5", "bis Klasse 6", "bis Klasse 7",
                                      "bis Klasse 8", "bis Klasse 9", "bis Klasse 10"}));
  EXPECT_EQ(Vorauswahl(), 0);
  EXPECT_EQ(Sprachen(), "F 5-8");

  // A start above the end raises the end; the start menu preselects the start.
  Druecken("SpracheVon", 1, VonKlasse(9));
  EXPECT_EQ(Vorauswahl(), VonKlasse(5));
  EXPECT_EQ(Sprachen(), "F 9-9");
  EXPECT_EQ(Zeile(1), "F - Französisch | von Klasse 9 | bis Klasse 9");
  EXPECT_EQ(Druecken("SpracheBis", 1, 1),
            (std::vector<std::string>{"bis Klasse 9", "bis Klasse 10"}));
  EXPECT_EQ(Sprachen(), "F 9-10");
  EXPECT_EQ(Druecken("SpracheBis", 1, std::nullopt)->size(), 2u);
  EXPECT_EQ(Vorauswahl(), 1);

  // The classes already set change nothing, not even the unsaved flag.
  AktuellerSchueler->istGeaendert = false;
  Druecken("SpracheVon", 1, VonKlasse(9));
  Druecken("SpracheBis", 1, 1);
  EXPECT_EQ(Sprachen(), "F 9-10");
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);
}

TEST_F(NeuSchuelerTest, NoLanguageIsOfferedTwice) {
  EXPECT_EQ(Druecken("SekIFach", 1, 0), kAlleSprachen);
  EXPECT_EQ(Druecken("SekIFach", 2, 1),
            (std::vector<std::string>{"F - Französisch", "L - Latein"}));
  EXPECT_EQ(Druecken("SekIFach", 3, 0), (std::vector<std::string>{"F - Französisch"}));
  EXPECT_EQ(Sprachen(), "E 0-0, L 0-0, F 0-0");
  // Every allowed language is entered: the first free row opens no menu.
  EXPECT_EQ(Zeile(4), "Fach | (von) | (bis)");
  EXPECT_EQ(Druecken("SekIFach", 4, 0), std::nullopt);
  EXPECT_EQ(Zeile(5), "(Fach) | (von) | (bis)");
}

TEST_F(NeuSchuelerTest, ThreeLanguagesShowInTheirRows) {
  guitest::Tippen(Steuer(Widget, "TextFieldName"), QStringLiteral("Ćosić"));
  guitest::Tippen(Steuer(Widget, "TextFieldVorname"), QStringLiteral("Işıl"));
  DreiSprachenEintragen();
  EXPECT_EQ(Sprachen(), "E 5-10, L 7-10, F 6-9");
  EXPECT_EQ(Zeile(1), "E - Englisch | von Klasse 5 | bis Klasse 10");
  EXPECT_EQ(Zeile(2), "L - Latein | von Klasse 7 | bis Klasse 10");
  EXPECT_EQ(Zeile(3), "F - Französisch | von Klasse 6 | bis Klasse 9");
  guitest::Bildschirmfoto(Widget, "neuschueler-drei-sprachen");
}

// The real pop-up menus in place of the fake, answered with the mouse and the keys: each choice
// lands in the row, and each menu opens below its button with the row's class highlighted.
TEST_F(NeuSchuelerTest, TheRealMenusFillTheRow) {
  plattform::AufklappmenueSetzen(nullptr);
  Menuebild gezeigt;
  const auto druecken = [&](const std::string& name, int r, std::function<void(QMenu*)> antworten) {
    gezeigt = EchtDruecken(name, r, std::move(antworten));
  };
  const auto unterDemKnopf = [&](const std::string& name, int r) {
    return Knopf(name, r)->mapToGlobal(QPoint(0, Knopf(name, r)->height()));
  };

  druecken("SekIFach", 1, [](QMenu* m) { guitest::EintragAnklicken(m, "F - Französisch"); });
  EXPECT_EQ(gezeigt.Eintraege, kAlleSprachen);
  EXPECT_EQ(gezeigt.Markiert, "");
  EXPECT_EQ(gezeigt.Ort, unterDemKnopf("SekIFach", 1));
  EXPECT_EQ(Sprachen(), "F 0-0");
  EXPECT_EQ(Zeile(1), "F - Französisch |  | ()");

  // From the highlighted first class four down.
  druecken("SpracheVon", 1, [](QMenu* m) {
    guitest::Bildschirmfoto(m, "neuschueler-klassenmenue");
    for (int i = 0; i < 4; ++i)
      QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
  });
  EXPECT_EQ(gezeigt.Eintraege, kVonMenue);
  EXPECT_EQ(gezeigt.Markiert, "von Klasse 1");
  EXPECT_EQ(gezeigt.Ort, unterDemKnopf("SpracheVon", 1));
  EXPECT_EQ(Sprachen(), "F 5-5");

  druecken("SpracheBis", 1, [](QMenu* m) { guitest::EintragAnklicken(m, "bis Klasse 8"); });
  EXPECT_EQ(gezeigt.Eintraege,
            (std::vector<std::string>{"bis Klasse 5", "bis Klasse 6", "bis Klasse 7",
                                      "bis Klasse 8", "bis Klasse 9", "bis Klasse 10"}));
  EXPECT_EQ(gezeigt.Markiert, "bis Klasse 5");
  EXPECT_EQ(Sprachen(), "F 5-8");
  EXPECT_EQ(Zeile(1), "F - Französisch | von Klasse 5 | bis Klasse 8");

  // Dismissed: nothing changes, not even the unsaved flag.
  AktuellerSchueler->istGeaendert = false;
  druecken("SpracheVon", 1, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
  EXPECT_EQ(gezeigt.Markiert, "von Klasse 5");
  druecken("SpracheBis", 1, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
  EXPECT_EQ(gezeigt.Markiert, "bis Klasse 8");
  EXPECT_EQ(Sprachen(), "F 5-8");
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);

  // The next free row offers the two languages left.
  druecken("SekIFach", 2, [](QMenu* m) { guitest::EintragAnklicken(m, "L - Latein"); });
  EXPECT_EQ(gezeigt.Eintraege, (std::vector<std::string>{"E - Englisch", "L - Latein"}));
  EXPECT_EQ(Sprachen(), "F 5-8, L 0-0");
}

struct Startklassenwahl {
  const char* Name;
  // The entry the pupil clicks; where null, the pupil presses the down arrow `Runter` times from
  // the highlighted first entry, then Return.
  const char* Anklicken;
  int Runter;
  // The entry chosen; the menu opens on it again.
  const char* Eintrag;
  // The pupil's record as "code Von-Bis" (with "/SIBis" where that differs from Bis) and the
  // row as it shows then.
  const char* Sprache;
  const char* Zeile;
  // The end-class menu that follows, and the record once its last entry is clicked.
  std::vector<std::string> Bismenue;
  const char* BisZehn;
};

// Cases print by name in the test list.
void PrintTo(const Startklassenwahl& fall, std::ostream* os) {
  *os << fall.Name;
}

class NeuSchuelerStartklasse : public NeuSchuelerTest,
                               public ::testing::WithParamInterface<Startklassenwahl> {};

// The real start-class menu of a fresh French row, answered with the mouse or the keys at its
// first entry, its last and one between: the class chosen is the one recorded and shown, and the
// end-class menu then runs from it to class 10.
TEST_P(NeuSchuelerStartklasse, RecordsTheChosenClassFromFirstEntryToLast) {
  const Startklassenwahl& fall = GetParam();
  plattform::AufklappmenueSetzen(nullptr);
  EchtDruecken("SekIFach", 1, [](QMenu* m) { guitest::EintragAnklicken(m, "F - Französisch"); });
  ASSERT_EQ(Sprachen(), "F 0-0");
  AktuellerSchueler->istGeaendert = false;

  const Menuebild von = EchtDruecken("SpracheVon", 1, [&fall](QMenu* m) {
    if (fall.Anklicken) {
      guitest::EintragAnklicken(m, fall.Anklicken);
      return;
    }
    for (int i = 0; i < fall.Runter; ++i)
      QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
  });
  EXPECT_EQ(von.Eintraege, kVonMenue);
  EXPECT_EQ(von.Markiert, "von Klasse 1");
  EXPECT_EQ(Sprachen(), fall.Sprache);
  EXPECT_TRUE(AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Zeile(1), fall.Zeile);
  guitest::Bildschirmfoto(Widget, std::string("neuschueler-startklasse-") + fall.Name);

  // Reopened, the menu highlights the chosen class; dismissed, it changes nothing.
  AktuellerSchueler->istGeaendert = false;
  EXPECT_EQ(
      EchtDruecken("SpracheVon", 1, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); }).Markiert,
      fall.Eintrag);
  EXPECT_EQ(Sprachen(), fall.Sprache);
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);

  const Menuebild bis = EchtDruecken(
      "SpracheBis", 1, [](QMenu* m) { guitest::EintragAnklicken(m, "bis Klasse 10"); });
  EXPECT_EQ(bis.Eintraege, fall.Bismenue);
  EXPECT_EQ(bis.Markiert, fall.Bismenue.front());
  EXPECT_EQ(Sprachen(), fall.BisZehn);
}

INSTANTIATE_TEST_SUITE_P(
    Eintraege, NeuSchuelerStartklasse,
    ::testing::Values(Startklassenwahl{"ErsteMitReturn",
                                       nullptr,
                                       0,
                                       "von Klasse 1",
                                       "F 1-1",
                                       "F - Französisch | von Klasse 1 | bis Klasse 1",
                                       {"bis Klasse 1", "bis Klasse 2", "bis Klasse 3",
                                        "bis Klasse 4", "bis Klasse 5", "bis Klasse 6",
                                        "bis Klasse 7", "bis Klasse 8", "bis Klasse 9",
                                        "bis Klasse 10"},
                                       "F 1-10"},
                      Startklassenwahl{"MitteAngeklickt",
                                       "von Klasse 6",
                                       0,
                                       "von Klasse 6",
                                       "F 6-6",
                                       "F - Französisch | von Klasse 6 | bis Klasse 6",
                                       {"bis Klasse 6", "bis Klasse 7", "bis Klasse 8",
                                        "bis Klasse 9", "bis Klasse 10"},
                                       "F 6-10"},
                      Startklassenwahl{"LetzteAngeklickt",
                                       "von Klasse 10",
                                       0,
                                       "von Klasse 10",
                                       "F 10-10",
                                       "F - Französisch | von Klasse 10 | bis Klasse 10",
                                       {"bis Klasse 10"},
                                       "F 10-10"},
                      Startklassenwahl{"LetzteMitNeunmalRunter",
                                       nullptr,
                                       9,
                                       "von Klasse 10",
                                       "F 10-10",
                                       "F - Französisch | von Klasse 10 | bis Klasse 10",
                                       {"bis Klasse 10"},
                                       "F 10-10"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The start-class button of row 1 last chose class 5 for English; after English is deleted the
// row holds Latin. The space bar presses the button as the mouse does: it opens the menu on the
// row's own class and never repeats the earlier choice unseen.
TEST_F(NeuSchuelerTest, TheSpaceBarOpensTheMenuAndRepeatsNoEarlierChoice) {
  Eintragen({{"E - Englisch", 5, 10}, {"L - Latein", 7, 10}});
  QTest::mouseClick(Knopf("Loeschbutton", 1), Qt::LeftButton);
  ASSERT_EQ(Sprachen(), "L 7-10");
  AktuellerSchueler->istGeaendert = false;
  const std::size_t vorher = Attrappen->Menue.Gezeigt.size();
  QTest::keyClick(Knopf("SpracheVon", 1), Qt::Key_Space);
  EXPECT_EQ(Sprachen(), "L 7-10");
  EXPECT_FALSE(AktuellerSchueler->istGeaendert);
  ASSERT_EQ(Attrappen->Menue.Gezeigt.size(), vorher + 1);
  EXPECT_EQ(Vorauswahl(), VonKlasse(7));

  Attrappen->Menue.NaechsteAntwort(VonKlasse(6));
  QTest::keyClick(Knopf("SpracheVon", 1), Qt::Key_Space);
  EXPECT_EQ(Sprachen(), "L 6-10");
  Attrappen->Menue.NaechsteAntwort(0);
  QTest::keyClick(Knopf("SekIFach", 2), Qt::Key_Space);
  EXPECT_EQ(Sprachen(), "L 6-10, E 0-0");
}

struct Loeschfall {
  const char* Name;
  int Zeile;
  const char* Danach;
  const char* ZweiteZeile;
  // The only language the first free row offers then.
  const char* Angeboten;
};

// Cases print by name in the test list.
void PrintTo(const Loeschfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class NeuSchuelerLoeschen : public NeuSchuelerTest,
                            public ::testing::WithParamInterface<Loeschfall> {};

TEST_P(NeuSchuelerLoeschen, TheDeleteButtonOfRowRRemovesLanguageRAndTheLaterOnesMoveUp) {
  DreiSprachenEintragen();
  AktuellerSchueler->istGeaendert = false;
  QTest::mouseClick(Knopf("Loeschbutton", GetParam().Zeile), Qt::LeftButton);
  EXPECT_EQ(Sprachen(), GetParam().Danach);
  EXPECT_TRUE(AktuellerSchueler->istGeaendert);
  EXPECT_EQ(Zeile(2), GetParam().ZweiteZeile);
  EXPECT_EQ(Zeile(3), "Fach | (von) | (bis)");
  for (int r = 4; r <= NeuSchueler::kZeilen; ++r)
    EXPECT_EQ(Zeile(r), "(Fach) | (von) | (bis)") << r;
  EXPECT_EQ(Druecken("SekIFach", 3), std::vector<std::string>{GetParam().Angeboten});
  // A row without a language has nothing to delete.
  QTest::mouseClick(Knopf("Loeschbutton", 5), Qt::LeftButton);
  EXPECT_EQ(Sprachen(), GetParam().Danach);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, NeuSchuelerLoeschen,
    ::testing::Values(Loeschfall{"Erste", 1, "L 7-10, F 6-9",
                                 "F - Französisch | von Klasse 6 | bis Klasse 9", "E - Englisch"},
                      Loeschfall{"Zweite", 2, "E 5-10, F 6-9",
                                 "F - Französisch | von Klasse 6 | bis Klasse 9", "L - Latein"},
                      Loeschfall{"Dritte", 3, "E 5-10, L 7-10",
                                 "L - Latein | von Klasse 7 | bis Klasse 10", "F - Französisch"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The version's level table decides the language level after every change of the classes.
TEST_F(NeuSchuelerTest, EveryChangeEntersTheLanguageLevelAnew) {
  APOGost& version = *APODaten->LiefereAktuelleAPO(APOVersionVorgabe);
  version.GeRBereichAnfuegen(
      std::make_unique<GeRBereich>(std::make_shared<Menge>(Menge::Aus(",E,")), 6, 10, false, "A2"));
  Waehlen("SekIFach", 1, "E - Englisch");
  Druecken("SpracheVon", 1, VonKlasse(5));
  EXPECT_EQ(AktuellerSchueler->LiefereSprache(1)->GeR, "");
  Druecken("SpracheBis", 1, 5);
  EXPECT_EQ(Sprachen(), "E 5-10");
  EXPECT_EQ(AktuellerSchueler->LiefereSprache(1)->GeR, "A2");
  // Begun after the latest start of the row.
  Druecken("SpracheVon", 1, VonKlasse(7));
  EXPECT_EQ(Sprachen(), "E 7-10");
  EXPECT_EQ(AktuellerSchueler->LiefereSprache(1)->GeR, "");
}

struct Namensfall {
  std::string Name;
  QString Familienname;
  QString Vorname;
  std::string Gespeichert;
  std::string GespeicherterVorname;
};

// Cases print by name in the test list.
void PrintTo(const Namensfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class NeuSchuelerWeiter : public NeuSchuelerTest,
                          public ::testing::WithParamInterface<Namensfall> {};

TEST_P(NeuSchuelerWeiter, KeepsTheNamesExactlyAsTypedAndCountsAsUnsaved) {
  const Namensfall& fall = GetParam();
  guitest::Tippen(Steuer(Widget, "TextFieldName"), fall.Familienname);
  guitest::Tippen(Steuer(Widget, "TextFieldVorname"), fall.Vorname);
  const std::shared_ptr<Schueler> neu = AktuellerSchueler;
  QTest::mouseClick(Steuer(Widget, "WeiterButton"), Qt::LeftButton);
  ASSERT_EQ(AktuellerSchueler, neu);
  EXPECT_EQ(neu->Basis.Name, fall.Gespeichert);
  EXPECT_EQ(neu->Basis.Vorname, fall.GespeicherterVorname);
  // Nothing has been entered but the names, and still quitting the wizard must ask.
  EXPECT_TRUE(neu->istGeaendert);
  EXPECT_NE(Fensterwidget("Assistentneu"), nullptr);
  guitest::Verarbeiten();
  EXPECT_EQ(Fensterwidget("NeuSchueler"), nullptr);
  // The new pupil never joins the class list.
  for (int i = 0; i <= Datenbasis::AlleSchueler->Max(); ++i)
    EXPECT_NE(Datenbasis::AlleSchueler->Zeigen(i), neu);
}

std::string Mal(const std::string& text, int anzahl) {
  std::string ergebnis;
  for (int i = 0; i < anzahl; ++i)
    ergebnis += text;
  return ergebnis;
}

INSTANTIATE_TEST_SUITE_P(
    Namen, NeuSchuelerWeiter,
    ::testing::Values(
        Namensfall{"MitLeerzeichenUndBuchstabenAllerArt", QStringLiteral("  Ćosić-Yılmaz "),
                   QStringLiteral(" Jürgen ß 𝔄"), "  Ćosić-Yılmaz ", " Jürgen ß 𝔄"},
        Namensfall{"BeideLeer", QString(), QString(), "", ""},
        // Typing stops at 60 characters, so the record never has to cut the name.
        Namensfall{"HoechstensSechzigZeichen", QString(QStringLiteral("Ä")).repeated(70),
                   QString(QStringLiteral("ı")).repeated(61), Mal("Ä", 60), Mal("ı", 60)}),
    [](const auto& info) { return info.param.Name; });

TEST_F(NeuSchuelerTest, ReturnPressesWeiter) {
  QTest::keyClick(Widget, Qt::Key_Return);
  EXPECT_NE(Fensterwidget("Assistentneu"), nullptr);
}

// How the pupil leaves the window without going on.
enum class Zurueck { Abbrechen, Escape, Schliessen };

class NeuSchuelerZurueck : public NeuSchuelerTest, public ::testing::WithParamInterface<Zurueck> {};

TEST_P(NeuSchuelerZurueck, BringsAFreshSelectionAndNeuerSchuelerStartsOver) {
  Waehlen("SekIFach", 1, "L - Latein");
  const std::shared_ptr<Schueler> abgebrochen = AktuellerSchueler;
  switch (GetParam()) {
    case Zurueck::Abbrechen:
      QTest::mouseClick(Steuer(Widget, "AbbrechenButton"), Qt::LeftButton);
      break;
    case Zurueck::Escape:
      QTest::keyClick(Widget, Qt::Key_Escape);
      break;
    case Zurueck::Schliessen:
      Widget->close();
      break;
  }
  guitest::Verarbeiten();
  EXPECT_EQ(Fensterwidget("NeuSchueler"), nullptr);
  EXPECT_FALSE(plattform::BeendenAngefordert());
  auto* auswahl = plattform::FensterFinden<Schuelerauswahl>();
  ASSERT_NE(auswahl, nullptr);
  EXPECT_TRUE(auswahl->Sichtbar());
  EXPECT_EQ(auswahl->Liste().Zeilenanzahl(), 4);
  EXPECT_EQ(auswahl->Liste().Auswahl(), -1);
  EXPECT_EQ(AktuellerSchueler, abgebrochen);

  ASSERT_NO_FATAL_FAILURE(NeuOeffnen());
  ASSERT_NE(AktuellerSchueler, abgebrochen);
  EXPECT_EQ(Sprachen(), "");
  EXPECT_EQ(Zeile(1), "Fach | von | bis");
  EXPECT_EQ(Druecken("SekIFach", 1), kAlleSprachen);
}

INSTANTIATE_TEST_SUITE_P(Wege, NeuSchuelerZurueck,
                         ::testing::Values(Zurueck::Abbrechen, Zurueck::Escape,
                                           Zurueck::Schliessen),
                         [](const auto& info) {
                           switch (info.param) {
                             case Zurueck::Abbrechen:
                               return std::string("Abbrechen");
                             case Zurueck::Escape:
                               return std::string("Escape");
                             case Zurueck::Schliessen:
                               break;
                           }
                           return std::string("Schliessen");
                         });

}  // namespace
}  // namespace ziru::programmtest
