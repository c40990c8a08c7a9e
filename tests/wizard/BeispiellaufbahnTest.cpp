// BeispiellaufbahnTest: the sample pupil's career read course by course from the page "Laufbahn"
// and from the printed page, against the career of the sample document.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Arbeitsordner.h"
#include "KonfigJson.h"
#include "Zellbild.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "gui/Pdfseite.h"
#include "platform/Liste.h"

namespace ziru::assistenttest {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWeiss = 0xFFFFFF;
// The colour of the advanced courses' styles (marks 1 and 2).
constexpr std::uint32_t kLeistungskurs = 0xFFCC99;

// What a course cell shows: its character and its fill.
struct Soll {
  const char* Zeichen;
  std::uint32_t Farbe;
};
constexpr Soll M{"M", kWeiss};
constexpr Soll S{"S", kWeiss};
constexpr Soll LK{"S", kLeistungskurs};
constexpr Soll leer{"", kWeiss};

struct Fachzeile {
  const char* Fach;
  std::array<Soll, 6> Kurse;
};

// Lena Sommer's career in beispiel-einzelschueler.json, in the document's order, Eph.1 to Q2.2:
// a course with mark 5 is written ("S"), one with mark 0 alone oral ("M"); from Q1.1 on her
// advanced courses, Englisch and Mathematik, carry mark 2 and 1 in place of 0. Kunst in Q2 and
// Physik from Q1.1 on are not taken.
// clang-format off
const Fachzeile kLaufbahn[] = {
    //      Eph.1  Eph.2  Q1.1   Q1.2   Q2.1   Q2.2
    {"D",  {S,     S,     S,     S,     S,     S}},
    {"E",  {S,     S,     LK,    LK,    LK,    LK}},
    {"F",  {S,     S,     M,     M,     M,     M}},
    {"KU", {M,     M,     M,     M,     leer,  leer}},
    {"GE", {S,     S,     S,     S,     S,     S}},
    {"SW", {M,     M,     M,     M,     M,     M}},
    {"M",  {S,     S,     LK,    LK,    LK,    LK}},
    {"BI", {S,     S,     S,     S,     S,     S}},
    {"CH", {M,     M,     M,     M,     M,     M}},
    {"PH", {M,     M,     leer,  leer,  leer,  leer}},
    {"RE", {M,     M,     M,     M,     M,     M}},
    {"SP", {M,     M,     M,     M,     M,     M}},
};
// clang-format on

const char* const kHalbjahre[] = {"Eph.1", "Eph.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

// A cell as a failing test prints it: the character, and the fill where it is not white;
// "?" for ink that is no character of the candidates.
std::string Beschreibung(const std::string& zeichen, std::uint32_t farbe) {
  if (farbe == kWeiss) return zeichen;
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06x", farbe);
  return zeichen + " " + hex;
}

std::vector<std::string> Erwartet(const Fachzeile& zeile) {
  std::vector<std::string> zellen;
  for (const Soll& s : zeile.Kurse)
    zellen.push_back(Beschreibung(s.Zeichen, s.Farbe));
  return zellen;
}

// The text drawn black on white in the grid's type (Arial as Liberation Sans, 13 pixels) at x on
// the grid's baseline 14: what the pupil should see.
QImage Vorlage(QSize groesse, const char* text, int x, bool fett) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  QFont schrift("Liberation Sans");
  schrift.setPixelSize(13);
  schrift.setBold(fett);
  maler.setFont(schrift);
  maler.setPen(Qt::black);
  maler.drawText(QPointF(x, 14), QString::fromUtf8(text));
  return bild;
}

// Pixels in that area where one picture holds ink and the other none. The rows from the baseline
// down are left out: a counted course is underlined there, whatever its character.
int Abweichung(const QImage& a, const QImage& b, int links, int rechts) {
  int n = 0;
  for (int y = 0; y < 14 && y < a.height(); ++y)
    for (int x = links; x < rechts && x < a.width(); ++x)
      if (IstTinte(a.pixel(x, y)) != IstTinte(b.pixel(x, y))) ++n;
  return n;
}

// Of the texts, plain or bold, the one whose ink the area shows; "?" when none does.
std::string Lesen(const QImage& zelle, std::initializer_list<const char*> kandidaten, int x,
                  int links, int rechts) {
  constexpr int kToleranz = 2;
  std::string gelesen = "?";
  int beste = kToleranz + 1;
  for (const char* text : kandidaten)
    for (const bool fett : {false, true}) {
      const int n = Abweichung(zelle, Vorlage(zelle.size(), text, x, fett), links, rechts);
      if (n < beste) {
        beste = n;
        gelesen = text;
      }
    }
  return gelesen;
}

class BeispiellaufbahnTest : public ImArbeitsordner {};

// The table holds the career of the document itself, read here without the program: a course
// shows exactly when it is taken, "S" exactly when it carries mark 5, the advanced courses'
// colour exactly when it carries mark 1 or 2.
TEST_F(BeispiellaufbahnTest, TabelleIstDieLaufbahnDerBeispieldatei) {
  const std::optional<std::string> text =
      Dateien::LesenDatei(fs::path(ZIRU_BEISPIELQUELLE) / "beispiel-einzelschueler.json");
  ASSERT_TRUE(text);
  const KonfigJson::Json laufbahn = KonfigJson::Json::parse(*text)["schueler"]["laufbahn"];
  ASSERT_EQ(laufbahn.size(), std::size(kLaufbahn));
  for (std::size_t i = 0; i < laufbahn.size(); ++i) {
    const Fachzeile& zeile = kLaufbahn[i];
    ASSERT_EQ(laufbahn[i]["fachkuerzel"], zeile.Fach);
    const KonfigJson::Json& kurse = laufbahn[i]["kurse"];
    ASSERT_EQ(kurse.size(), 6u) << zeile.Fach;
    for (std::size_t j = 0; j < 6; ++j) {
      const KonfigJson::Json& marken = kurse[j]["markierung"];
      auto hat = [&](const char* marke) {
        return std::find(marken.begin(), marken.end(), marke) != marken.end();
      };
      const Soll& soll = zeile.Kurse[j];
      const std::string zeichen = soll.Zeichen;
      SCOPED_TRACE(std::string(zeile.Fach) + " " + kHalbjahre[j]);
      EXPECT_EQ(kurse[j]["vorhanden"].get<bool>(), !zeichen.empty());
      if (zeichen.empty()) continue;
      EXPECT_EQ(hat("5"), zeichen == "S");
      EXPECT_EQ(hat("1") || hat("2"), soll.Farbe == kLeistungskurs);
    }
  }
}

// The page "Laufbahn" as the screen shows it: each row shows its subject's code, and each course
// cell the character and fill of the table, a course not taken nothing at all.
TEST_F(BeispiellaufbahnTest, SeiteLaufbahnZeigtJedenBelegtenKurs) {
  Assistentneu& a = Oeffnen();
  Seite(a, 4);
  const plattform::Liste& grid = a.Steuer<plattform::Liste>("Laufbahnliste");
  ASSERT_EQ(grid.Zeilenanzahl(), static_cast<int>(std::size(kLaufbahn)));
  const Zellbild bild(W("Laufbahnliste"), grid);
  for (std::size_t i = 0; i < std::size(kLaufbahn); ++i) {
    const Fachzeile& soll = kLaufbahn[i];
    const int zeile = static_cast<int>(i);
    // The code stands at x 20, before the name at x 55.
    EXPECT_EQ(Lesen(bild.Zelle(zeile, 0), {soll.Fach}, 20, 18, 54), soll.Fach) << "Zeile " << i;
    std::vector<std::string> gelesen;
    for (int spalte = 1; spalte <= 6; ++spalte) {
      const QImage zelle = bild.Zelle(zeile, spalte);
      gelesen.push_back(Beschreibung(Lesen(zelle, {"", "M", "S"}, 10, 0, zelle.width()),
                                     bild.Farbe(zeile, spalte)));
    }
    EXPECT_EQ(gelesen, Erwartet(soll)) << soll.Fach;
  }
  guitest::Bildschirmfoto(W(), "beispiel-laufbahn");
}

// The printed page, read back from the PDF: in each subject's row, the words in the half-year
// columns and the fill under them are those of the table; an empty cell holds no ink.
TEST_F(BeispiellaufbahnTest, GedruckteSeiteZeigtJedenBelegtenKurs) {
  Assistentneu& a = Oeffnen();
  Seite(a, 5);
  QTest::mouseClick(W("PushDrucken"), Qt::LeftButton);
  guitest::Verarbeiten();
  const fs::path pdf = Ordner / "druck.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  constexpr int kDpi = 100;
  const QImage bild =
      guitest::Seitenbild(pdf, fs::path(ZIRU_BILDSCHIRMFOTOS) / "druck-beispiel-laufbahn", kDpi);
  const guitest::Seitenwoerter seite = guitest::Woerter(pdf);
  auto pixel = [&](double punkte) { return static_cast<int>(std::lround(punkte * kDpi / 72)); };

  // The half-year columns, 40 points wide under their headings.
  std::array<double, 6> mitte{};
  double kopfUnten = 0;
  for (std::size_t j = 0; j < 6; ++j) {
    bool gefunden = false;
    for (const guitest::Wort& w : seite.Woerter)
      if (w.Text == kHalbjahre[j]) {
        mitte[j] = (w.xMin + w.xMax) / 2;
        kopfUnten = w.yMax;
        gefunden = true;
      }
    ASSERT_TRUE(gefunden) << kHalbjahre[j];
  }
  const double tabelleLinks = mitte[0] - 20;
  // The table ends with the hours row; the languages below it name subjects too.
  double tabelleUnten = seite.Hoehe;
  for (const guitest::Wort& w : seite.Woerter)
    if (w.Text == "Stunden:") tabelleUnten = w.yMin;

  for (const Fachzeile& soll : kLaufbahn) {
    // The row is that of the subject's code in the subject column.
    std::optional<double> hoehe;
    for (const guitest::Wort& w : seite.Woerter)
      if (w.Text == soll.Fach && w.xMax < tabelleLinks && w.yMin > kopfUnten &&
          w.yMax < tabelleUnten)
        hoehe = (w.yMin + w.yMax) / 2;
    ASSERT_TRUE(hoehe) << soll.Fach;
    std::array<std::string, 6> woerter;
    for (const guitest::Wort& w : seite.Woerter) {
      if (std::abs((w.yMin + w.yMax) / 2 - *hoehe) > 10 || w.xMin < tabelleLinks) continue;
      const double x = (w.xMin + w.xMax) / 2;
      const auto j = static_cast<std::size_t>(std::lround((x - mitte[0]) / 40));
      if (j < 6 && std::abs(x - mitte[j]) < 20)
        woerter[j] += w.Text;
      else
        ADD_FAILURE() << soll.Fach << ": Wort außerhalb der Spalten: " << w.Text;
    }
    std::vector<std::string> gelesen;
    for (std::size_t j = 0; j < 6; ++j) {
      const QRect zelle(QPoint(pixel(mitte[j] - 15), pixel(*hoehe - 10)),
                        QPoint(pixel(mitte[j] + 15), pixel(*hoehe + 10)));
      bool tinte = false;
      for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
          tinte = tinte || IstTinte(bild.pixel(x, y));
      // A word that leaves no ink, or ink that is no word, is no character the pupil reads.
      const std::string zeichen = tinte == !woerter[j].empty() ? woerter[j] : "?";
      gelesen.push_back(Beschreibung(zeichen, HaeufigsteFarbe(bild, zelle)));
    }
    EXPECT_EQ(gelesen, Erwartet(soll)) << soll.Fach;
  }
}

}  // namespace
}  // namespace ziru::assistenttest
