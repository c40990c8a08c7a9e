// FachauswahlTest: new career entries with their courses, and a selection taken over into a career.
#include "pupil/Fachauswahl.h"

#include <gtest/gtest.h>

#include <string>

#include "SchuelerTesthilfe.h"
#include "pupil/Schueler.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

class FachauswahlTest : public testhilfe::MitRegelwerk {
 protected:
  void SetUp() override {
    MitRegelwerk::SetUp();
    zSchueler = std::make_unique<Schueler>();
  }

  // The codes of the career in list order, joined by blanks.
  std::string Faecher() const {
    std::string text;
    for (std::int32_t i = 0; i <= zSchueler->Laufbahn.FachdatenMax(); ++i)
      text += (i > 0 ? " " : "") + zSchueler->Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
    return text;
  }
  // Marks the pupil saved, so that the next change shows.
  void Gesichert() { zSchueler->istGeaendert = false; }

  std::unique_ptr<Schueler> zSchueler;
};

TEST_F(FachauswahlTest, NeuesFachHatEinenKursJeHalbjahrBelegtWoEsErlaubtIst) {
  // F is not allowed in Q2.2 of the block.
  const auto fach = NeuesFach("F");
  EXPECT_EQ(fach->Fachkuerzel, "F");
  EXPECT_TRUE(fach->Fachmarkierung.Leer());
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    ASSERT_NE(fach->KursZeigen(hj), nullptr) << hj;
    EXPECT_EQ(fach->KursZeigen(hj)->vorhanden, hj != 6) << hj;
    EXPECT_EQ(fach->KursZeigen(hj)->Markierung.Ausgeben(), ",0,") << hj;
    EXPECT_EQ(fach->KursZeigen(hj)->Note, "") << hj;
  }
}

TEST_F(FachauswahlTest, AuswahlFuegtInKatalogordnungEinUndEntferntAbgewaehlte) {
  zSchueler->Laufbahn.FachdatenAnfuegen(NeuesFach("M"));
  zSchueler->Laufbahn.FachdatenAnfuegen(NeuesFach("SP"));
  Gesichert();
  // SP lies outside the range and stays; M is dropped; PH and D come in, in catalogue order.
  const Menge bereich = Menge::Aus(",PH,M,D,E,");
  EXPECT_EQ(AuswahlUebernehmen(*zSchueler, bereich, Menge::Aus(",PH,D,")), 3);
  EXPECT_EQ(Faecher(), "D PH SP");
  EXPECT_TRUE(zSchueler->istGeaendert);

  // Nothing to do: the pupil stays saved.
  Gesichert();
  EXPECT_EQ(AuswahlUebernehmen(*zSchueler, bereich, Menge::Aus(",D,PH,")), 0);
  EXPECT_FALSE(zSchueler->istGeaendert);
}

TEST_F(FachauswahlTest, WiederGewaehltesFachBeginntNeu) {
  zSchueler->Laufbahn.FachdatenAnfuegen(NeuesFach("D"));
  FachDaten* d = zSchueler->Laufbahn.FindeFachdaten("D");
  d->KursZeigen(1)->Note = "15";
  d->KursAus(2);
  d->Fachmarkierung.Einfuegen(3);
  const Menge bereich = Menge::Aus(",D,");
  AuswahlUebernehmen(*zSchueler, bereich, Menge());
  EXPECT_EQ(zSchueler->Laufbahn.FachdatenMax(), -1);
  AuswahlUebernehmen(*zSchueler, bereich, bereich);
  d = zSchueler->Laufbahn.FindeFachdaten("D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->KursZeigen(1)->Note, "");
  EXPECT_TRUE(d->KursVorhanden(2));
  EXPECT_TRUE(d->Fachmarkierung.Leer());
}

TEST_F(FachauswahlTest, JedeAenderungLeertDieGespeichertenPruefergebnisse) {
  zSchueler->Basis.Fehlermenge.Einfuegen(31001);
  zSchueler->Basis.GeprueftMenge.Einfuegen(310);
  AuswahlUebernehmen(*zSchueler, Menge::Aus(",E,"), Menge::Aus(",E,"));
  EXPECT_TRUE(zSchueler->Basis.Fehlermenge.Leer());
  EXPECT_TRUE(zSchueler->Basis.GeprueftMenge.Leer());
}

}  // namespace
}  // namespace ziru
