// Tests of the candidate list: descending order of point value, ties in insertion order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/Kandidatenliste.h"

namespace ziru {
namespace {

// The values in list order, and for each its subject number, which the tests use as a tag of the
// insertion that made it.
std::vector<std::int32_t> Werte(const Kandidatenliste& liste) {
  std::vector<std::int32_t> werte;
  for (std::int32_t i = 0; i <= liste.Max(); ++i)
    werte.push_back(liste.Zeigen(i)->Wert);
  return werte;
}

std::vector<std::int32_t> Einfuegungen(const Kandidatenliste& liste) {
  std::vector<std::int32_t> reihenfolge;
  for (std::int32_t i = 0; i <= liste.Max(); ++i)
    reihenfolge.push_back(liste.Zeigen(i)->FachNr);
  return reihenfolge;
}

TEST(KandidatenTest, NeueListeIstLeer) {
  const Kandidatenliste liste;
  EXPECT_EQ(liste.Max(), -1);
  EXPECT_EQ(liste.Zeigen(0), nullptr);
}

TEST(KandidatenTest, AbsteigendNachWertGleicheInEinfuegereihenfolge) {
  Kandidatenliste liste;
  const std::vector<std::int32_t> werte = {5, 9, 5, 0, 9};
  for (std::size_t n = 0; n < werte.size(); ++n)
    liste.Einfuegen(Kandidat(static_cast<std::int32_t>(n + 1), 3, werte[n]));
  EXPECT_EQ(liste.Max(), 4);
  EXPECT_EQ(Werte(liste), (std::vector<std::int32_t>{9, 9, 5, 5, 0}));
  EXPECT_EQ(Einfuegungen(liste), (std::vector<std::int32_t>{2, 5, 1, 3, 4}));

  // Larger than all goes first; smaller than or equal to all goes last.
  liste.Einfuegen(Kandidat(6, 1, 15));
  liste.Einfuegen(Kandidat(7, 1, 0));
  EXPECT_EQ(Einfuegungen(liste), (std::vector<std::int32_t>{6, 2, 5, 1, 3, 4, 7}));
}

TEST(KandidatenTest, HaeltDieDreiWerteUngeprueft) {
  Kandidatenliste liste;
  liste.Einfuegen(Kandidat(-2, 99, 7));
  ASSERT_NE(liste.Zeigen(0), nullptr);
  EXPECT_EQ(liste.Zeigen(0)->FachNr, -2);
  EXPECT_EQ(liste.Zeigen(0)->Semester, 99);
  EXPECT_EQ(liste.Zeigen(0)->Wert, 7);
  EXPECT_EQ(liste.Zeigen(1), nullptr);
  EXPECT_EQ(liste.Zeigen(-1), nullptr);
}

}  // namespace
}  // namespace ziru
