// Tests of the exception boundary: what escapes a handler reaches the application's handler with
// its class name, and the program goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "gui/GuiHilfen.h"
#include "platform/Probefenster.h"

namespace ziru {
namespace tief {
// Declared in a nested namespace so the class-name tests can show that the namespace is stripped;
// its message is what a report carries as Text.
class NilObjectException : public std::runtime_error {
 public:
  NilObjectException() : std::runtime_error("Fachgruppe 7") {}
};
}  // namespace tief

namespace plattformtest {
namespace {

using guitest::Fensterwidget;
using guitest::Steuer;

class AusnahmenTest : public guitest::GuiTest {
 protected:
  void SetUp() override {
    // Every report goes into Gemeldet in arrival order; TearDown sets an empty handler before
    // GuiTest's own teardown, so no later report writes into this fixture's vector.
    AusnahmebehandlungSetzen([this](const Ausnahme& a) { Gemeldet.push_back(a); });
  }
  void TearDown() override {
    AusnahmebehandlungSetzen({});
    GuiTest::TearDown();
  }
  std::vector<Ausnahme> Gemeldet;
};

// KlassennameOhneNamensraum keeps only the last name of the type: namespaces are cut off, and for
// a template instance like std::vector<tief::NilObjectException> only the template's own name
// remains, without its arguments.
TEST(Klassenname, WithoutNamespaceOrTemplateArguments) {
  EXPECT_EQ(KlassennameOhneNamensraum(typeid(tief::NilObjectException)), "NilObjectException");
  EXPECT_EQ(KlassennameOhneNamensraum(typeid(std::out_of_range)), "out_of_range");
  EXPECT_EQ(KlassennameOhneNamensraum(typeid(std::vector<tief::NilObjectException>)), "vector");
}

TEST_F(AusnahmenTest, AButtonHandlerThatThrowsIsReportedAndTheWindowGoesOn) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  int gedrueckt = 0;
  f.Steuer<Knopf>("Ok").BeiAktion([&] {
    ++gedrueckt;
    throw tief::NilObjectException();
  });
  // The handler throws on each click, yet the second click still reaches it: the throw neither
  // disconnects the button nor closes the window, and each click gives its own report.
  QTest::mouseClick(Steuer(Fensterwidget("Probefenster"), "Ok"), Qt::LeftButton);
  QTest::mouseClick(Steuer(Fensterwidget("Probefenster"), "Ok"), Qt::LeftButton);
  EXPECT_EQ(gedrueckt, 2);
  ASSERT_EQ(Gemeldet.size(), 2u);
  EXPECT_EQ(Gemeldet[0].Klasse, "NilObjectException");
  EXPECT_EQ(Gemeldet[0].Text, "Fachgruppe 7");
  EXPECT_TRUE(f.Sichtbar());
}

TEST_F(AusnahmenTest, AnExceptionOfUnknownTypeHasNoClassName) {
  // Geschuetzt returns false when the call throws and true when it does not; a thrown int has no
  // class, so Klasse stays empty. GeschuetztMit gives back its first argument, here 7, in place of
  // the result.
  EXPECT_FALSE(Geschuetzt([] { throw 42; }));
  ASSERT_EQ(Gemeldet.size(), 1u);
  EXPECT_EQ(Gemeldet[0].Klasse, "");
  EXPECT_TRUE(Geschuetzt([] {}));
  EXPECT_EQ(GeschuetztMit(7, []() -> int { throw std::logic_error("x"); }), 7);
  EXPECT_EQ(Gemeldet.back().Klasse, "logic_error");
}

TEST_F(AusnahmenTest, APaintHandlerThatThrowsIsReportedOnceAfterPainting) {
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  auto& liste = f.Steuer<Liste>("Liste");
  liste.ZeileAnfuegen({"a"});
  liste.BeiZelltextMalen(
      [](Grafik&, int, int, int, int) -> bool { throw std::runtime_error("Malen"); });
  QWidget* flaeche = guitest::Zeilenflaeche(Steuer(Fensterwidget("Probefenster"), "Liste"));
  // Two grabs paint twice, but nothing is reported during painting; only after the event loop runs
  // is there a report, and then just one for both failures.
  flaeche->grab();
  flaeche->grab();
  EXPECT_TRUE(Gemeldet.empty());
  guitest::Verarbeiten();
  ASSERT_EQ(Gemeldet.size(), 1u);
  EXPECT_EQ(Gemeldet[0].Klasse, "runtime_error");
}

TEST_F(AusnahmenTest, MenuItemsGoToTheWindowThenTheApplicationThenTheirOwnAction) {
  MenueleisteSetzen({Menue{"Ablage",
                           "Ablage",
                           {{"AblageUeber", "Über...", "Ctrl+I", Menueart::Einstellungen},
                            {"Trenner", "-", "", Menueart::Trenner},
                            {"AblageBeenden", "Beenden", "Ctrl+Q", Menueart::Beenden}}}});
  std::vector<std::string> gerufen;
  MenuehandlerAnmelden("AblageUeber", [&] {
    gerufen.push_back("app");
    return false;
  });
  auto& f = FensterErzeugen<Probefenster>();
  f.Zeigen();
  // The application handler returns false, so the item would go on to its own action, but an
  // Einstellungen item requests no quit.
  MenuepunktWaehlen(&f, "AblageUeber");
  EXPECT_FALSE(BeendenAngefordert());
  f.MenuehandlerAnmelden("AblageBeenden", [&] {
    gerufen.push_back("fenster");
    return true;
  });
  // The window's own menu bar carries the items with their shortcuts.
  QWidget* w = Fensterwidget("Probefenster");
  auto* beenden = w->findChild<QAction*>("AblageBeenden");
  ASSERT_NE(beenden, nullptr);
  EXPECT_EQ(beenden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The window handler returns true and so takes the item: the Beenden action does not run and no
  // quit is requested.
  beenden->trigger();
  EXPECT_FALSE(BeendenAngefordert());
  f.MenuehandlerAnmelden("AblageBeenden", [&] {
    gerufen.push_back("fenster");
    throw std::runtime_error("weg");
    return true;
  });
  // A window handler that throws also stops the item: it is reported, and quitting is still not
  // requested.
  MenuepunktWaehlen(&f, "AblageBeenden");
  EXPECT_FALSE(BeendenAngefordert());
  f.MenuehandlerAnmelden("AblageBeenden", [] { return false; });
  // Only when the window handler returns false does Beenden reach its own action, the quit
  // request.
  MenuepunktWaehlen(&f, "AblageBeenden");
  EXPECT_TRUE(BeendenAngefordert());
  EXPECT_EQ(gerufen, (std::vector<std::string>{"app", "fenster", "fenster"}));
  MenuehandlerEntfernen("AblageUeber");
  MenueleisteSetzen({});
}

}  // namespace
}  // namespace plattformtest
}  // namespace ziru
