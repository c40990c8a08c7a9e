// Tests of the class list: its record, its order and its index operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pupil/Schueler.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/RegelwerkFixture.h"
#include "shell/KonfigurationFixture.h"
#include "shell/Schuelerliste.h"

namespace ziru {
namespace {

class SchuelerlisteTest : public ::testing::Test {
 protected:
  void SetUp() override { APODaten = regelwerk::Lesen(regelwerk::KleinerBlock()); }
  void TearDown() override { APODaten.reset(); }

  // The class-list record: count, then the pupils in their base form.
  static std::string Satz(int anzahl, const std::vector<konfigtest::SchuelerSatz>& schueler) {
    regelwerk::Bytefolge b;
    b.Int16(anzahl);
    for (const auto& s : schueler)
      konfigtest::Schreibe(b, s, false);
    return b.Daten();
  }
};

// A count above the pupils that follow: the pupils there are kept, the one cut short is not.
TEST_F(SchuelerlisteTest, ZuHoheAnzahlBehaeltNurGanzGeleseneSchueler) {
  const auto schueler = konfigtest::DreiSchueler().Schueler;
  Datenstrom strom(Satz(5, schueler));
  const Schuelerliste liste(strom);
  EXPECT_TRUE(strom.Fehlerhaft());
  EXPECT_EQ(liste.Max(), 2);
  EXPECT_EQ(liste.Zeigen(2)->Basis.Name, "Çelik");
}

// The base form stops after the languages, and the list's writer writes exactly that.
TEST_F(SchuelerlisteTest, SpeichernSchreibtDieBasisformOhneLaufbahn) {
  const auto schueler = konfigtest::DreiSchueler().Schueler;
  const std::string satz = Satz(3, schueler);
  Datenstrom lesen(satz + "danach");
  const Schuelerliste liste(lesen);
  ASSERT_FALSE(lesen.Fehlerhaft());
  EXPECT_EQ(lesen.LiesText(6), "danach");

  Datenstrom schreiben;
  liste.Speichern(schreiben);
  EXPECT_EQ(schreiben.Daten(), satz);
}

TEST_F(SchuelerlisteTest, AnfuegenUndZeigen) {
  Schuelerliste liste;
  EXPECT_EQ(liste.Max(), -1);
  liste.Anfuegen(nullptr);
  EXPECT_EQ(liste.Max(), -1);
  auto s = std::make_shared<Schueler>();
  liste.Anfuegen(s);
  EXPECT_EQ(liste.Max(), 0);
  EXPECT_EQ(liste.Zeigen(0), s);
  EXPECT_EQ(liste.Zeigen(1), nullptr);
}

}  // namespace
}  // namespace ziru
