// Tests of the replaceable warning and question and of the kept answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Mitteilungen.h"

namespace ziru {
namespace {

class MitteilungenTest : public ::testing::Test {
 protected:
  // Puts back the empty displays and the kept answer, which are application-wide and would
  // otherwise carry over into the next test.
  void TearDown() override {
    Mitteilungen::WarnungsanzeigeSetzen({});
    Mitteilungen::FragenanzeigeSetzen({});
    Mitteilungen::Antwort = false;
  }
};

TEST_F(MitteilungenTest, OhneDialogeBleibtEsStillUndDieAntwortIstNein) {
  // Starts from true, so the check below shows that an unanswered question also resets the kept
  // answer to false.
  Mitteilungen::Antwort = true;
  Mitteilungen::WarnungZeigen("niemand liest das");
  EXPECT_FALSE(Mitteilungen::FrageStellen("", "Senden?"));
  EXPECT_FALSE(Mitteilungen::Antwort);
}

TEST_F(MitteilungenTest, EingesetzteAnzeigenBekommenDieTexteUnveraendert) {
  std::vector<std::string> gezeigt;
  Mitteilungen::WarnungsanzeigeSetzen([&](const std::string& text) { gezeigt.push_back(text); });
  Mitteilungen::FragenanzeigeSetzen([&](const std::string& titel, const std::string& text) {
    gezeigt.push_back(titel + "|" + text);
    return true;
  });

  Mitteilungen::WarnungZeigen("Die Datei für ZIRUZUrad fehlt.");
  // The empty title reaches the display unchanged, hence the recorded "|Wirklich beenden?".
  EXPECT_TRUE(Mitteilungen::FrageStellen("", "Wirklich beenden?"));
  EXPECT_TRUE(Mitteilungen::Antwort);
  EXPECT_EQ(gezeigt,
            (std::vector<std::string>{"Die Datei für ZIRUZUrad fehlt.", "|Wirklich beenden?"}));

  // An empty display removes the recorder, so the next warning reaches nobody and the count stays
  // at two.
  Mitteilungen::WarnungsanzeigeSetzen({});
  Mitteilungen::WarnungZeigen("nach dem Zurücksetzen");
  EXPECT_EQ(gezeigt.size(), 2u);
}

}  // namespace
}  // namespace ziru
