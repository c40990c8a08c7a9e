// Tests of the real pop-up menu and the real save dialog behind the platform's interfaces,
// answered with keys and clicks as a person answers them: which entry or path comes back.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "gui/EchteDialoge.h"
#include "platform/Dialoge.h"

namespace ziru::plattformtest {
namespace {

using namespace plattform;
using guitest::EintragAnklicken;
using guitest::MarkierterEintrag;
using guitest::Menueeintraege;

// A menu with what makes the index mapping hard: a separator, a greyed entry, an "&" in a text.
const std::vector<Aufklappeintrag> kEintraege{
    {"1. Abiturfach"}, {"-"}, {"Kunst & Musik", true}, {"gesperrt", false, false}, {"Sport"}};

struct Menuefall {
  const char* Name;
  int Vorauswahl;
  // The entry the menu highlights as it opens.
  const char* Markiert;
  // The entry clicked first, nullptr for none; then the keys.
  const char* Klick;
  std::vector<Qt::Key> Tasten;
  std::optional<int> Ergebnis;
};

void PrintTo(const Menuefall& fall, std::ostream* os) {
  *os << fall.Name;
}

class EchtesMenueTest : public guitest::GuiTest, public ::testing::WithParamInterface<Menuefall> {};

TEST_P(EchtesMenueTest, ReturnsTheIndexOfTheEntryChosen) {
  const Menuefall& fall = GetParam();
  std::vector<std::string> gezeigt;
  std::string markiert;
  QPoint ort;
  guitest::WennMenueOffen([&](QMenu* m) {
    gezeigt = Menueeintraege(m);
    markiert = MarkierterEintrag(m);
    ort = m->pos();
    if (fall.Klick) EintragAnklicken(m, fall.Klick);
    for (Qt::Key taste : fall.Tasten)
      QTest::keyClick(m, taste);
  });
  EXPECT_EQ(MenueAufklappen(kEintraege, Punkt{120, 140}, fall.Vorauswahl), fall.Ergebnis);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"1. Abiturfach", "-", "Kunst & Musik ✓",
                                               "(gesperrt)", "Sport"}));
  EXPECT_EQ(markiert, fall.Markiert);
  EXPECT_EQ(ort, QPoint(120, 140));
  EXPECT_EQ(guitest::OffenesMenue(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Wahlen, EchtesMenueTest,
    ::testing::Values(
        Menuefall{"VorauswahlMitEingabetaste", 2, "Kunst & Musik", nullptr, {Qt::Key_Return}, 2},
        Menuefall{
            "PfeilUeberGesperrtes", 2, "Kunst & Musik", nullptr, {Qt::Key_Down, Qt::Key_Return}, 4},
        Menuefall{
            "OhneVorauswahlPfeilZumErsten", -1, "", nullptr, {Qt::Key_Down, Qt::Key_Return}, 0},
        Menuefall{"MausklickHinterDemTrenner", -1, "", "Sport", {}, 4},
        Menuefall{
            "GesperrtesLaesstSichNichtWaehlen", -1, "", "gesperrt", {Qt::Key_Escape}, std::nullopt},
        Menuefall{
            "EscapeWaehltNichts", 2, "Kunst & Musik", nullptr, {Qt::Key_Escape}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

// How the pupil answers the save dialog.
struct Speicherfall {
  const char* Name;
  // Typed in place of the proposal, then Return: a folder to go into first, nullptr for none.
  const char* Ordner;
  // Typed then, then Return; nullptr presses Escape instead.
  const char* Eingabe;
  // The path returned, within the folder the dialog starts in; nothing for a cancel.
  std::optional<std::string> Ergebnis;
};

void PrintTo(const Speicherfall& fall, std::ostream* os) {
  *os << fall.Name;
}

constexpr const char* kVorschlag = "ZIRUZurad Sommer,Lena.tvw";

class EchterSpeicherdialogTest : public guitest::GuiTest,
                                 public ::testing::WithParamInterface<Speicherfall> {
 protected:
  void SetUp() override {
    zVorher = std::filesystem::current_path();
    Ordner = std::filesystem::temp_directory_path() /
             ("ziru-speicherdialog-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(Ordner / "abgabe");
    // The folder as the dialog names it, symbolic links resolved.
    Ordner = std::filesystem::canonical(Ordner);
    std::filesystem::current_path(Ordner);
  }
  void TearDown() override {
    GuiTest::TearDown();
    std::filesystem::current_path(zVorher);
    std::filesystem::remove_all(Ordner);
  }

  std::filesystem::path Ordner;

 private:
  std::filesystem::path zVorher;
};

TEST_P(EchterSpeicherdialogTest, ProposesTheNameInTheWorkingFolderAndReturnsThePathChosen) {
  const Speicherfall& fall = GetParam();
  guitest::Speicherdialogbild bild;
  guitest::WennDateidialogOffen([&](QFileDialog* d) {
    bild = guitest::SpeicherdialogLesen(d);
    if (fall.Ordner) {
      guitest::DateinameEingeben(d, QString::fromUtf8(fall.Ordner));
      EXPECT_TRUE(d->isVisible());
    }
    guitest::DateinameEingebenOderAbbrechen(d, fall.Eingabe);
  });
  const std::optional<std::string> pfad =
      SpeicherdialogZeigen(kVorschlag, Dateityp{"ZIRUZurad-WahlDatei", ".tvw"});
  EXPECT_EQ(bild.Vorschlag, kVorschlag);
  EXPECT_EQ(bild.Ordner, Ordner.string());
  EXPECT_EQ(bild.Dateityp, "ZIRUZurad-WahlDatei (*.tvw)");
  if (fall.Ergebnis)
    EXPECT_EQ(pfad, (Ordner / *fall.Ergebnis).string());
  else
    EXPECT_EQ(pfad, std::nullopt);
  EXPECT_EQ(guitest::OffenerDateidialog(), nullptr);
  // The dialog only names the file; writing it is the caller's.
  EXPECT_FALSE(std::filesystem::exists(Ordner / kVorschlag));
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, EchterSpeicherdialogTest,
    ::testing::Values(
        Speicherfall{"VorschlagUebernommen", nullptr, "", std::string(kVorschlag)},
        Speicherfall{"AndererNameBekommtDieEndung", nullptr, "meine Wahl", "meine Wahl.tvw"},
        Speicherfall{"InEinenUnterordner", "abgabe", "wahl", "abgabe/wahl.tvw"},
        Speicherfall{"BuchstabenJenseitsVonLatin1", nullptr, "Ćosić Işıl", "Ćosić Işıl.tvw"},
        Speicherfall{"EscapeBrichtAb", nullptr, nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ziru::plattformtest
