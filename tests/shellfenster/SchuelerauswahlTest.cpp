// Tests of the pupil selection window on the class-list sample: the rows, the ways on to the
// wizard and to the new-pupil window, resizing and closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Liste.h"
#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "shell/Datenbasis.h"
#include "shell/KonfigurationFixture.h"
#include "shell/Schuelerauswahl.h"
#include "shellfenster/Programmumgebung.h"

namespace ziru::programmtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;
using guitest::Zeilenflaeche;

const std::string kOhneAuswahl = "Bitte wähle deinen Namen aus.";
constexpr int kZeilenhoehe = 16;

class SchuelerauswahlTest : public Programmumgebung {
 protected:
  // Starts the program on a class list; the selection window is the first one to show.
  void Oeffnen(std::string_view bytes = {}) {
    if (bytes.empty())
      BeispielAblegen("klassenliste");
    else
      DateiAblegen(bytes);
    Starten();
    Widget = Fensterwidget("Schuelerauswahl");
    ASSERT_NE(Widget, nullptr);
    Fenster = plattform::FensterFinden<Schuelerauswahl>();
    ASSERT_NE(Fenster, nullptr);
    Flaeche = Zeilenflaeche(Steuer(Widget, "Liste"));
  }

  std::vector<std::string> Zeilen() const {
    std::vector<std::string> zeilen;
    for (int i = 0; i < Fenster->Liste().Zeilenanzahl(); ++i)
      zeilen.push_back(Fenster->Liste().Zelltext(i, 0));
    return zeilen;
  }

  static QPoint ZeilenMitte(int zeile) {
    return QPoint(100, zeile * kZeilenhoehe + kZeilenhoehe / 2);
  }

  void Klicken(const char* knopf) { QTest::mouseClick(Steuer(Widget, knopf), Qt::LeftButton); }

  QWidget* Widget = nullptr;
  Schuelerauswahl* Fenster = nullptr;
  QWidget* Flaeche = nullptr;
};

TEST_F(SchuelerauswahlTest, RowsInFileOrderWithTheNamesAsStoredAndNothingSelected) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  EXPECT_EQ(Widget->windowTitle(), QStringLiteral("Ich bin ..."));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Albers, Jonas", "Begić, Emina", "Yılmaz, Deniz",
                                                "Schröder, Paula"}));
  EXPECT_EQ(Fenster->Liste().Auswahl(), -1);
  EXPECT_EQ(Steuer(Widget, "Inhalt")->size(), QSize(370, 720));
  EXPECT_EQ(Steuer(Widget, "Liste")->geometry(), QRect(0, 0, 370, 672));
  EXPECT_EQ(Steuer(Widget, "WeiterButton")->geometry(), QRect(230, 680, 120, 22));
  EXPECT_EQ(Steuer(Widget, "NeuButton")->geometry(), QRect(20, 680, 120, 22));
  EXPECT_EQ(Steuer<QAbstractButton>(Widget, "NeuButton")->text(), QStringLiteral("Neuer Schüler"));
  // Centred: as much room left as right, above as below, give or take a half pixel and the
  // window frame, whose size is unknown until the window shows.
  const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect rahmen = Widget->frameGeometry();
  const int spiel = rahmen.width() - Widget->width() + 1;
  EXPECT_NEAR(rahmen.left() - schirm.left(), schirm.right() - rahmen.right(), spiel);
  EXPECT_NEAR(rahmen.top() - schirm.top(), schirm.bottom() - rahmen.bottom(), spiel);
  // The scroll bar shows only when the rows do not fit; it settles once the events have run.
  guitest::Verarbeiten();
  EXPECT_FALSE(Steuer<QAbstractScrollArea>(Widget, "Liste")->verticalScrollBar()->isVisible());
  guitest::Bildschirmfoto(Widget, "schuelerauswahl");
  QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(1));
  guitest::Bildschirmfoto(Widget, "schuelerauswahl-gewaehlt");
}

// What the pupil sees of a click: the row's ground in the selection colour, every other row
// white, also after a click on another row.
TEST_F(SchuelerauswahlTest, TheClickedRowAloneIsDrawnHighlighted) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  guitest::Verarbeiten();
  const std::string hervorgehoben = "#3875d7";
  const std::string weiss = "#ffffff";
  for (const int geklickt : {1, 3, 0}) {
    QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(geklickt));
    const QImage bild = Widget->grab().toImage();
    // The right part of each row, where no name reaches, and a row below the names.
    for (int zeile = 0; zeile < 6; ++zeile) {
      const QPoint ort = Flaeche->mapTo(Widget, QPoint(300, zeile * kZeilenhoehe + 8));
      EXPECT_EQ(bild.pixelColor(ort).name().toStdString(),
                zeile == geklickt ? hervorgehoben : weiss)
          << "Zeile " << zeile << " nach dem Klick auf Zeile " << geklickt;
    }
    if (geklickt == 3) guitest::Bildschirmfoto(Widget, "schuelerauswahl-zeile-3");
  }
}

TEST_F(SchuelerauswahlTest, WeiterWithoutASelectionAsksForTheNameAndStays) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  Klicken("WeiterButton");
  EXPECT_EQ(Attrappen->Meldungen.Gezeigt, std::vector<std::string>{kOhneAuswahl});
  EXPECT_EQ(AktuellerSchueler, nullptr);
  EXPECT_TRUE(Fenster->Sichtbar());
  EXPECT_EQ(Fensterwidget("Assistentneu"), nullptr);
}

// How the pupil goes on with the selected row.
enum class Weg { Weiter, Eingabetaste, Doppelklick };

struct Wahlfall {
  const char* Name;
  Weg Art;
  int Zeile;
  const char* Titel;
};

// Cases print by name in the test list.
void PrintTo(const Wahlfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class SchuelerauswahlWeg : public SchuelerauswahlTest,
                           public ::testing::WithParamInterface<Wahlfall> {};

TEST_P(SchuelerauswahlWeg, TheListedPupilItselfBecomesCurrentAndTheWizardOpens) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  const Wahlfall& fall = GetParam();
  switch (fall.Art) {
    case Weg::Weiter:
      QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(fall.Zeile));
      Klicken("WeiterButton");
      break;
    case Weg::Eingabetaste:
      QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(fall.Zeile));
      QTest::keyClick(Widget, Qt::Key_Return);
      break;
    case Weg::Doppelklick:
      QTest::mouseDClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(fall.Zeile));
      break;
  }
  EXPECT_TRUE(Attrappen->Meldungen.Gezeigt.empty());
  ASSERT_NE(AktuellerSchueler, nullptr);
  EXPECT_EQ(AktuellerSchueler, Datenbasis::AlleSchueler->Zeigen(fall.Zeile));
  QWidget* assistent = Fensterwidget("Assistentneu");
  ASSERT_NE(assistent, nullptr);
  EXPECT_EQ(assistent->windowTitle().toStdString(), fall.Titel);
  guitest::Verarbeiten();
  EXPECT_EQ(Fensterwidget("Schuelerauswahl"), nullptr);
  EXPECT_FALSE(plattform::BeendenAngefordert());
}

constexpr const char* kErste = " Wahl-Assistent für Jonas Albers";
constexpr const char* kLetzte = " Wahl-Assistent für Paula Schröder";

// Each road from a middle row, and all three from the first and the last row.
INSTANTIATE_TEST_SUITE_P(
    Wege, SchuelerauswahlWeg,
    ::testing::Values(Wahlfall{"Weiter", Weg::Weiter, 2, " Wahl-Assistent für Deniz Yılmaz"},
                      Wahlfall{"Eingabetaste", Weg::Eingabetaste, 3, kLetzte},
                      Wahlfall{"Doppelklick", Weg::Doppelklick, 1,
                               " Wahl-Assistent für Emina Begić"},
                      Wahlfall{"WeiterErsteZeile", Weg::Weiter, 0, kErste},
                      Wahlfall{"EingabetasteErsteZeile", Weg::Eingabetaste, 0, kErste},
                      Wahlfall{"DoppelklickErsteZeile", Weg::Doppelklick, 0, kErste},
                      Wahlfall{"WeiterLetzteZeile", Weg::Weiter, 3, kLetzte},
                      Wahlfall{"DoppelklickLetzteZeile", Weg::Doppelklick, 3, kLetzte}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SchuelerauswahlTest, ADoubleClickBelowTheRowsChoosesNobody) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(0));
  ASSERT_EQ(Fenster->Liste().Auswahl(), 0);
  QTest::mouseDClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(10));
  EXPECT_EQ(Fenster->Liste().Auswahl(), -1);
  EXPECT_EQ(AktuellerSchueler, nullptr);
  EXPECT_TRUE(Attrappen->Meldungen.Gezeigt.empty());
  EXPECT_TRUE(Fenster->Sichtbar());
  EXPECT_EQ(Fensterwidget("Assistentneu"), nullptr);
}

// Pupils of the same names are told apart by their row, and an empty first name shows as the
// family name and ", ".
TEST_F(SchuelerauswahlTest, TheRowsPositionDecidesBetweenPupilsOfTheSameName) {
  konfigtest::KlassenlisteSatz k = konfigtest::DreiSchueler();
  k.Schueler[0].Name = "Bär";
  k.Schueler[0].Vorname = "Ben";
  k.Schueler[2].Vorname = "";
  ASSERT_NO_FATAL_FAILURE(Oeffnen(konfigtest::Bytes(k)));
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Bär, Ben", "Bär, Ben", "Çelik, "}));
  QTest::mouseDClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(1));
  EXPECT_EQ(AktuellerSchueler, Datenbasis::AlleSchueler->Zeigen(1));
  EXPECT_NE(AktuellerSchueler, Datenbasis::AlleSchueler->Zeigen(0));
}

struct Hoehenfall {
  const char* Name;
  // The content height asked for, and the one the window keeps within its limits.
  int Verlangt;
  int Erwartet;
};

// Cases print by name in the test list.
void PrintTo(const Hoehenfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class SchuelerauswahlGroesse : public SchuelerauswahlTest,
                               public ::testing::WithParamInterface<Hoehenfall> {};

TEST_P(SchuelerauswahlGroesse, KeepsTheWidthAndPutsTheButtonsFortyPixelsAboveTheBottom) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  QWidget* inhalt = Steuer(Widget, "Inhalt");
  const int menueleiste = Widget->height() - inhalt->height();
  // As the window manager does it: the frame is pulled wider and to the new height.
  Widget->resize(600, menueleiste + GetParam().Verlangt);
  QApplication::processEvents();
  const int h = GetParam().Erwartet;
  EXPECT_EQ(inhalt->size(), QSize(370, h));
  EXPECT_EQ(Fenster->Hoehe(), h);
  EXPECT_EQ(Steuer(Widget, "Liste")->geometry(), QRect(0, 0, 370, h - 48));
  EXPECT_EQ(Steuer(Widget, "WeiterButton")->geometry(), QRect(230, h - 40, 120, 22));
  EXPECT_EQ(Steuer(Widget, "NeuButton")->geometry(), QRect(20, h - 40, 120, 22));
}

INSTANTIATE_TEST_SUITE_P(Hoehen, SchuelerauswahlGroesse,
                         ::testing::Values(Hoehenfall{"Niedriger", 400, 400},
                                           Hoehenfall{"Hoeher", 900, 900},
                                           Hoehenfall{"UnterDerGrenze", 20, 64}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A selected row does not count: the new-pupil window makes a pupil of its own.
TEST_F(SchuelerauswahlTest, NeuerSchuelerOpensTheNewPupilWindow) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  QTest::mouseClick(Flaeche, Qt::LeftButton, Qt::NoModifier, ZeilenMitte(0));
  Klicken("NeuButton");
  EXPECT_NE(Fensterwidget("NeuSchueler"), nullptr);
  ASSERT_NE(AktuellerSchueler, nullptr);
  EXPECT_NE(AktuellerSchueler, Datenbasis::AlleSchueler->Zeigen(0));
  guitest::Verarbeiten();
  EXPECT_EQ(Fensterwidget("Schuelerauswahl"), nullptr);
  EXPECT_EQ(plattform::FensterFinden<Schuelerauswahl>(), nullptr);
  EXPECT_FALSE(plattform::BeendenAngefordert());
}

TEST_F(SchuelerauswahlTest, ClosingTheWindowEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(Oeffnen());
  Widget->close();
  EXPECT_TRUE(plattform::BeendenAngefordert());
  EXPECT_EQ(Fensterwidget("Assistentneu"), nullptr);
  EXPECT_EQ(Fensterwidget("NeuSchueler"), nullptr);
}

}  // namespace
}  // namespace ziru::programmtest
