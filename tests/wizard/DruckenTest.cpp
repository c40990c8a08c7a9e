// DruckenTest: the career printed through the fake dialogs into a PDF file and read back with the
// poppler tools; one cell drawn on a context that records what it is told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Arbeitsordner.h"
#include "KonfigJson.h"
#include "dateien/Begruendungen.h"
#include "dateien/Dateitesthilfen.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/KleinePlatte.h"
#include "dateien/Lesen.h"
#include "dateien/Sonderdatei.h"
#include "gui/Dateigrenze.h"
#include "gui/Pdfseite.h"
#include "platform/Grafik.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "pupil/SprachKurs.h"
#include "regulations/APODatei.h"
#include "regulations/Fach.h"
#include "regulations/MarkDarstellung.h"
#include "shell/Version.h"
#include "wizard/Druckhilfen.h"

namespace ziru::assistenttest {
namespace {

namespace fs = std::filesystem;
namespace begruendung = testhilfe::begruendung;

using guitest::Ausgabe;
using guitest::InAnfuehrung;
using guitest::Seitenwoerter;
using guitest::Woerter;
using guitest::Wort;
using testhilfe::KleinePlatte;

class DruckenTest : public ImArbeitsordner {
 protected:
  fs::path Pdf() const { return Ordner / "druck.pdf"; }

  // Prints from the closing page's button.
  void Drucken(Assistentneu& a) {
    Seite(a, 5);
    QTest::mouseClick(W("PushDrucken"), Qt::LeftButton);
    guitest::Verarbeiten();
  }

  std::string Text() { return guitest::Seitentext(Pdf()); }

  // What a print that failed shows: its message, with the cause below.
  static std::vector<std::string> NichtGedruckt(const std::string& grund) {
    return {"Die Laufbahn konnte nicht gedruckt werden.\n" + grund};
  }

  int Seiten() {
    const std::string info = Ausgabe("pdfinfo " + InAnfuehrung(Pdf()));
    std::smatch treffer;
    const std::regex seiten(R"(Pages:\s+(\d+))");
    return std::regex_search(info, treffer, seiten) ? std::stoi(treffer[1]) : -1;
  }

  // The page as a picture in the build folder's screenshots.
  QImage Bild(const std::string& name, int dpi = 100) {
    return guitest::Seitenbild(Pdf(), fs::path(ZIRU_BILDSCHIRMFOTOS) / name, dpi);
  }

  // A line of the page as the PDF holds it: its words joined by one blank, and the box around
  // them in points from the page's top left corner.
  struct Zeile {
    std::string Text;
    QRectF Kasten;
  };

  // The line of the first word of that text; an empty line when there is none.
  static Zeile ZeileMit(const Seitenwoerter& seite, const std::string& wort) {
    const auto anfang = std::find_if(seite.Woerter.begin(), seite.Woerter.end(),
                                     [&](const Wort& w) { return w.Text == wort; });
    if (anfang == seite.Woerter.end()) return Zeile();
    std::vector<Wort> woerter;
    for (const Wort& w : seite.Woerter)
      if (std::abs(w.yMin - anfang->yMin) < 1) woerter.push_back(w);
    std::sort(woerter.begin(), woerter.end(),
              [](const Wort& x, const Wort& y) { return x.xMin < y.xMin; });
    Zeile zeile;
    for (const Wort& w : woerter) {
      zeile.Text += (zeile.Text.empty() ? "" : " ") + w.Text;
      zeile.Kasten |= QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    }
    return zeile;
  }

  // The title's line as the PDF holds it, its words joined by one blank.
  std::string Titel() { return ZeileMit(Woerter(Pdf()), "Laufbahnplanung").Text; }

  // The darkest pixel inside a box (in points) of the page's picture at that resolution. A text
  // drawn in one colour has it in the solid middle of its strokes; the anti-aliased edges only
  // blend it with the paper's white.
  static QColor DunkelsteTinte(const QImage& bild, const QRectF& kasten, int dpi) {
    const double skala = dpi / 72.0;
    const QRect bereich =
        QRectF(kasten.topLeft() * skala, kasten.bottomRight() * skala).toAlignedRect() &
        bild.rect();
    QColor dunkelste(Qt::white);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) {
        const QColor p = bild.pixelColor(x, y);
        if (p.red() + p.green() + p.blue() < dunkelste.red() + dunkelste.green() + dunkelste.blue())
          dunkelste = p;
      }
    return dunkelste;
  }

  static bool HatFarbe(const QImage& bild, QRgb farbe) {
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) return true;
    return false;
  }
};

TEST_F(DruckenTest, BeispielMitTitelTabelleStundenSprachenUndGrauerFusszeile) {
  Attrappen->Uhr.JahrVorgabe = 2031;
  Assistentneu& a = Oeffnen();
  Drucken(a);
  EXPECT_EQ(Attrappen->Druck.SeitenDialoge, 1);
  EXPECT_EQ(Attrappen->Druck.DruckDialoge, 1);
  EXPECT_TRUE(Meldungen().empty());
  ASSERT_TRUE(fs::exists(Pdf()));
  EXPECT_EQ(Seiten(), 1);

  const std::string text = Text();
  for (const std::string& gesucht :
       {std::string("Laufbahnplanung für Sommer, Lena"), std::string("Fach"), std::string("Eph.1"),
        std::string("Q2.2"), std::string("Deutsch"), std::string("Stunden:"),
        std::string("Fremdsprachen in der Sekundarstufe I:"), std::string("E - Englisch"),
        std::string("von Klasse 5"), std::string("bis Klasse 10")})
    EXPECT_NE(text.find(gesucht), std::string::npos) << gesucht << "\n" << text;

  // The hours row: the total, then each school year (Lena's 36, 37 and 34 hours).
  std::istringstream zeilen(text);
  std::string zeile;
  while (std::getline(zeilen, zeile) && zeile.find("Stunden:") == std::string::npos) {
  }
  std::istringstream zahlen(zeile.substr(zeile.find("Stunden:") + 8));
  std::vector<int> stunden;
  for (int n; zahlen >> n;)
    stunden.push_back(n);
  EXPECT_EQ(stunden, (std::vector<int>{107, 36, 37, 34}));

  // Where they stand: the half-year headings 40 points apart, each school year's hours centred
  // under the boundary of its two half-years, the total centred one column left of the subject
  // column's right edge (60 points left of the centre of "Eph.1").
  const Seitenwoerter seite = Woerter(Pdf());
  auto mitte = [&](const std::string& text, double unterhalb = 0) {
    for (const Wort& w : seite.Woerter)
      if (w.Text == text && w.yMin > unterhalb) return (w.xMin + w.xMax) / 2;
    ADD_FAILURE() << "kein Wort " << text;
    return 0.0;
  };
  const std::vector<double> halbjahre{mitte("Eph.1"), mitte("Eph.2"), mitte("Q1.1"),
                                      mitte("Q1.2"),  mitte("Q2.1"),  mitte("Q2.2")};
  for (std::size_t j = 1; j < halbjahre.size(); ++j)
    EXPECT_NEAR(halbjahre[j] - halbjahre[j - 1], 40, 1) << j;
  double stundenzeile = 0;
  for (const Wort& w : seite.Woerter)
    if (w.Text == "Stunden:") stundenzeile = w.yMin - 1;
  EXPECT_NEAR(mitte("107", stundenzeile), halbjahre[0] - 60, 1);
  EXPECT_NEAR(mitte("36", stundenzeile), halbjahre[0] + 20, 1);
  EXPECT_NEAR(mitte("37", stundenzeile), halbjahre[2] + 20, 1);
  EXPECT_NEAR(mitte("34", stundenzeile), halbjahre[4] + 20, 1);

  // The cells carry the colours of the Abitur subjects' styles. At 300 dpi the strokes of the
  // footer's 8-point type are some pixels wide, so their middle shows the text's own colour.
  constexpr int kDpi = 300;
  const QImage bild = Bild("druck-laufbahn", kDpi);
  EXPECT_TRUE(HatFarbe(bild, qRgb(255, 204, 153)));
  EXPECT_TRUE(HatFarbe(bild, qRgb(255, 255, 170)));

  // The footer is grey (#aaaaaa), the title black: each line's darkest ink is its colour, give or
  // take the renderer's rounding.
  const auto fusszeile = ZeileMit(seite, "ZIRUZurad");
  EXPECT_EQ(fusszeile.Text, "ZIRUZurad " + std::string(Version::kKurz) + ", 2031");
  struct Tinte {
    const char* Was;
    QRectF Kasten;
    int Grau;
  };
  for (const Tinte& t : {Tinte{"Fußzeile", fusszeile.Kasten, 0xAA},
                         Tinte{"Titel", ZeileMit(seite, "Laufbahnplanung").Kasten, 0x00}}) {
    const QColor tinte = DunkelsteTinte(bild, t.Kasten, kDpi);
    const int abstand = std::max({std::abs(tinte.red() - t.Grau), std::abs(tinte.green() - t.Grau),
                                  std::abs(tinte.blue() - t.Grau)});
    EXPECT_LE(abstand, 3) << t.Was << ": " << tinte.name().toStdString();
  }
}

// Every subject of the catalogue and a long list of languages: taller than the sheet at full size,
// so the page is drawn smaller, wholly on the one sheet and above the footer.
TEST_F(DruckenTest, AchtzehnFaecherBleibenAufEinerSeite) {
  Schueler& s = Pupil();
  const APODatei& block = GeladeneAPODaten();
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i) {
    const std::string code = block.FachZeigen(i)->Kuerzel;
    if (s.Laufbahn.FachSchonGewaehlt(code)) continue;
    auto fach = std::make_unique<FachDaten>(code, "");
    for (std::int32_t hj = 1; hj <= block.HalbjahrMax(); ++hj)
      fach->KursEintragen(hj, std::make_unique<Kurs>());
    s.Laufbahn.FachdatenAnfuegen(std::move(fach));
  }
  ASSERT_EQ(s.Laufbahn.FachdatenMax(), 17);
  for (const char* code : {"L", "S", "GE", "EK", "SW", "PL", "M", "BI", "CH", "PH", "IF", "RE"}) {
    auto sprache = std::make_unique<SprachKurs>(code);
    sprache->Von = 5;
    sprache->Bis = 9;
    sprache->SIBis = 9;
    s.Basis.Sprachen.Anfuegen(std::move(sprache));
  }
  Assistentneu& a = Oeffnen();
  Drucken(a);
  ASSERT_TRUE(fs::exists(Pdf()));
  EXPECT_EQ(Seiten(), 1);
  Bild("druck-achtzehn-faecher");

  const Seitenwoerter seite = Woerter(Pdf());
  ASSERT_GT(seite.Hoehe, 0);
  // The footer is the line of the word "ZIRUZurad"; everything else must end above it.
  double fuss = seite.Hoehe;
  for (const Wort& w : seite.Woerter)
    if (w.Text == "ZIRUZurad") fuss = w.yMin;
  double unten = 0;
  int sprachzeilen = 0;
  for (const Wort& w : seite.Woerter) {
    EXPECT_GE(w.xMin, 0) << w.Text;
    EXPECT_LE(w.xMax, seite.Breite) << w.Text;
    EXPECT_GE(w.yMin, 0) << w.Text;
    EXPECT_LE(w.yMax, seite.Hoehe) << w.Text;
    if (std::abs(w.yMin - fuss) > 1) unten = std::max(unten, w.yMax);
    if (w.Text == "Klasse") ++sprachzeilen;
  }
  EXPECT_LT(unten, fuss);
  // "von" and "bis" for the two languages of the sample and the twelve added.
  EXPECT_EQ(sprachzeilen, 2 * 14);
  // A long name ("SW - Sozialwissenschaften") is shortened, never drawn into the class columns.
  for (const Wort& von : seite.Woerter) {
    if (von.Text != "von") continue;
    for (const Wort& w : seite.Woerter) {
      if (std::abs(w.yMin - von.yMin) < 1 && w.xMin < von.xMin) {
        EXPECT_LE(w.xMax, von.xMin) << w.Text;
      }
    }
  }
  EXPECT_NE(Text().find("SW - Sozialwis"), std::string::npos);
  EXPECT_NE(Text().find("…"), std::string::npos);
  const std::string text = Text();
  for (std::int32_t i = 0; i <= block.FaecherMax(); ++i)
    EXPECT_NE(text.find(block.FachZeigen(i)->Bezeichnung), std::string::npos)
        << block.FachZeigen(i)->Bezeichnung;
}

// Names of the allowed 60 characters each and a long subject name: the page keeps its full size;
// the title's names and the subject's name are shortened with "…" to their room.
TEST_F(DruckenTest, LangeNamenWerdenGekuerztNichtDieSeite) {
  Pupil().Basis.Name = "Wolkenstein-Trostburg-Rodenegg-Brändis-Lichtenstein-Schenken";
  Pupil().Basis.Vorname = "Maximiliane Friederike Walburga Theresia Konstanze Josephine";
  for (std::int32_t i = 0; i <= GeladeneAPODaten().FaecherMax(); ++i)
    if (GeladeneAPODaten().FachZeigen(i)->Kuerzel == "SW")
      GeladeneAPODaten().FachZeigen(i)->Bezeichnung =
          "Sozialwissenschaften mit bilingualem Unterricht in Englisch";
  Drucken(Oeffnen());
  ASSERT_TRUE(fs::exists(Pdf()));
  EXPECT_EQ(Seiten(), 1);
  Bild("druck-lange-namen");

  const Seitenwoerter seite = Woerter(Pdf());
  auto finde = [&](const std::string& text) {
    for (const Wort& w : seite.Woerter)
      if (w.Text == text) return w;
    ADD_FAILURE() << "kein Wort " << text;
    return Wort{};
  };
  // Words of the line of that word, left to right.
  auto zeile = [&](const Wort& erstes) {
    std::vector<Wort> woerter;
    for (const Wort& w : seite.Woerter)
      if (std::abs(w.yMin - erstes.yMin) < 1 && w.xMin >= erstes.xMin) woerter.push_back(w);
    std::sort(woerter.begin(), woerter.end(),
              [](const Wort& x, const Wort& y) { return x.xMin < y.xMin; });
    return woerter;
  };

  // The table at its full size: 12-point text (a word box of 13.4 points, ascent and descent),
  // the half-year columns 40 points apart.
  const Wort eph1 = finde("Eph.1");
  const Wort q22 = finde("Q2.2");
  EXPECT_NEAR((q22.xMin + q22.xMax) / 2 - (eph1.xMin + eph1.xMax) / 2, 5 * 40, 1);
  for (const char* wort : {"Fach", "Eph.1", "Deutsch", "Stunden:"}) {
    const Wort w = finde(wort);
    EXPECT_NEAR(w.yMax - w.yMin, 13.4, 0.3) << wort;
  }

  // The title: 14 points, its start as written, cut with "…" where the table ends, so that it
  // keeps the page's margins.
  const Wort titel = finde("Laufbahnplanung");
  EXPECT_NEAR(titel.yMax - titel.yMin, 15.7, 0.3);
  const std::vector<Wort> titelzeile = zeile(titel);
  ASSERT_GE(titelzeile.size(), 3u);
  std::string titeltext;
  for (const Wort& w : titelzeile)
    titeltext += (titeltext.empty() ? "" : " ") + w.Text;
  // At 14 points both names give way alike, each keeping its beginning.
  EXPECT_EQ(titeltext, "Laufbahnplanung für Wolkenstein-Trostbu…, Maximiliane Friederi…");
  const double tabelleRechts = (q22.xMin + q22.xMax) / 2 + 40.0 / 2;
  EXPECT_LE(titelzeile.back().xMax, tabelleRechts);
  EXPECT_GT(titelzeile.back().xMax, tabelleRechts - 20) << "the title uses its room";

  // The long subject name: cut with "…" before the first half-year column.
  const std::vector<Wort> sw = zeile(finde("SW"));
  ASSERT_GE(sw.size(), 2u);
  EXPECT_EQ(sw[1].Text, "Sozialwissenschaften");
  const double halbjahrLinks = (eph1.xMin + eph1.xMax) / 2 - 40.0 / 2;
  const auto letztes =
      std::find_if(sw.begin(), sw.end(), [&](const Wort& w) { return w.xMin >= halbjahrLinks; });
  ASSERT_NE(letztes, sw.begin());
  const Wort& ende = *std::prev(letztes);
  EXPECT_LE(ende.xMax, halbjahrLinks);
  EXPECT_EQ(ende.Text.substr(ende.Text.size() - std::string("…").size()), "…") << ende.Text;
  EXPECT_EQ(Text().find("in Englisch"), std::string::npos);
}

// The filed paper names the pupil by both names, however long: the name wider on the page gives
// way first, down to the width of the other, then both alike, each keeping its beginning.
TEST_F(DruckenTest, TitelBehaeltBeideNamen) {
  struct Fall {
    const char* Bild;
    const char* Name;
    const char* Vorname;
    const char* Titel;
  };
  Assistentneu& a = Oeffnen();
  for (const Fall& f : {
           // A short first name beside a long family name stays whole.
           Fall{"druck-titel-langer-nachname",
                "Hohenzollern-Sigmaringen-Lüdenscheidt-Wittelsbach-Habsburger", "Lena",
                "Laufbahnplanung für Hohenzollern-Sigmaringen-Lüdensche…, Lena"},
           // The family name down to the first name's width, then both alike.
           Fall{"druck-titel-beide-lang",
                "Hohenzollern-Sigmaringen-Lüdenscheidt-Wittelsbach-Habsburger",
                "Maximiliane-Friederike-Walburga-Theresia",
                "Laufbahnplanung für Hohenzollern-Sigmar…, Maximiliane-Friederi…"},
           Fall{"druck-titel-langer-vorname", "Sommer",
                "Maximiliane Friederike Walburga Theresia Konstanze Josephine",
                "Laufbahnplanung für Sommer, Maximiliane Friederike Walburga T…"},
           // The room of the table's width: one letter below, at and one above what fits.
           Fall{"druck-titel-knapp", "Sommer-Wintergarten-Herbstlaub-Frühl", "Lena",
                "Laufbahnplanung für Sommer-Wintergarten-Herbstlaub-Frühl, Lena"},
           Fall{"druck-titel-passt-genau", "Sommer-Wintergarten-Herbstlaub-Frühli", "Lena",
                "Laufbahnplanung für Sommer-Wintergarten-Herbstlaub-Frühli, Lena"},
           Fall{"druck-titel-ein-zeichen-zu-lang", "Sommer-Wintergarten-Herbstlaub-Frühlin", "Lena",
                "Laufbahnplanung für Sommer-Wintergarten-Herbstlaub-Frü…, Lena"},
       }) {
    Pupil().Basis.Name = f.Name;
    Pupil().Basis.Vorname = f.Vorname;
    Drucken(a);
    EXPECT_EQ(Titel(), f.Titel) << f.Bild;
    Bild(f.Bild);
  }
}

// Under "Fremdsprachen in der Sekundarstufe I" stand the languages of the lower secondary school
// alone, each line with code and name, first and last class at their places; Spanish, begun in
// the upper school, shows only as its row of the career table.
TEST_F(DruckenTest, SprachenDerSekundarstufeIOhneNeueSprache) {
  VarianteLaden([](KonfigJson::Json& d) {
    auto& schueler = d["schueler"];
    schueler["sprachen"][1]["von"] = 6;
    auto spanisch = schueler["sprachen"][1];
    spanisch["fach"] = "S";
    spanisch["von"] = 11;
    spanisch["bis"] = 16;
    spanisch["siBis"] = 16;
    schueler["sprachen"].push_back(spanisch);
    // Written courses in all six half-years, as Deutsch has them, but no Abitur subject.
    auto fach = schueler["laufbahn"][0];
    fach["fachkuerzel"] = "S";
    fach["fachmarkierung"] = KonfigJson::Json::array();
    for (auto& kurs : fach["kurse"])
      kurs["markierung"] = {"0", "5"};
    schueler["laufbahn"].push_back(fach);
  });
  ASSERT_EQ(Pupil().Basis.Sprachen.Anzahl(), 3);
  ASSERT_TRUE(Pupil().Basis.Sprachen.ZeigeSprache(3)->IstNeueSprache);
  Drucken(Oeffnen());
  ASSERT_TRUE(fs::exists(Pdf()));
  Bild("druck-neue-sprache");

  const Seitenwoerter seite = Woerter(Pdf());
  // The table's left edge: the table, 220 + 6 · 40 points wide, is centred on the page.
  const double L = (seite.Breite - 460) / 2;
  const auto kopf = std::find_if(seite.Woerter.begin(), seite.Woerter.end(),
                                 [](const Wort& w) { return w.Text == "Sekundarstufe"; });
  ASSERT_NE(kopf, seite.Woerter.end());
  const auto fuss = std::find_if(seite.Woerter.begin(), seite.Woerter.end(),
                                 [](const Wort& w) { return w.Text == "ZIRUZurad"; });
  ASSERT_NE(fuss, seite.Woerter.end());
  // The lines between the heading and the footer, cut into the three columns at 5, 105 and 205
  // points.
  const std::vector<double> spalten{L + 5, L + 105, L + 205};
  std::map<int, std::vector<Wort>> zeilen;
  for (const Wort& w : seite.Woerter)
    if (w.yMin > kopf->yMax && w.yMax < fuss->yMin)
      zeilen[static_cast<int>(std::lround(w.yMin))].push_back(w);
  std::vector<std::vector<std::string>> block;
  for (auto& [y, woerter] : zeilen) {
    std::sort(woerter.begin(), woerter.end(),
              [](const Wort& a, const Wort& b) { return a.xMin < b.xMin; });
    std::vector<std::string> texte(spalten.size());
    for (const Wort& w : woerter) {
      std::size_t spalte = spalten.size() - 1;
      while (spalte > 0 && w.xMin < spalten[spalte] - 2)
        --spalte;
      if (texte[spalte].empty()) {
        EXPECT_NEAR(w.xMin, spalten[spalte], 1.5) << w.Text;
      }
      texte[spalte] += (texte[spalte].empty() ? "" : " ") + w.Text;
    }
    block.push_back(texte);
  }
  EXPECT_EQ(block, (std::vector<std::vector<std::string>>{
                       {"E - Englisch", "von Klasse 5", "bis Klasse 10"},
                       {"F - Französisch", "von Klasse 6", "bis Klasse 10"},
                   }));

  // Spanish has its row in the table, above the heading.
  int spanisch = 0;
  for (const Wort& w : seite.Woerter) {
    if (w.Text != "Spanisch") continue;
    ++spanisch;
    EXPECT_LT(w.yMax, kopf->yMin);
    const bool kuerzel =
        std::any_of(seite.Woerter.begin(), seite.Woerter.end(), [&](const Wort& k) {
          return k.Text == "S" && std::abs(k.yMin - w.yMin) < 1 && k.xMax < w.xMin;
        });
    EXPECT_TRUE(kuerzel);
  }
  EXPECT_EQ(spanisch, 1);
}

TEST_F(DruckenTest, AbbrechenInEinemDerDialogeDrucktNichts) {
  Assistentneu& a = Oeffnen();
  Attrappen->Druck.SeiteOk = false;
  // From the menu item, on the first page.
  EXPECT_TRUE(a.MenuehandlerVon("AblageDrucken")());
  EXPECT_EQ(Attrappen->Druck.SeitenDialoge, 1);
  EXPECT_EQ(Attrappen->Druck.DruckDialoge, 0);

  Attrappen->Druck.SeiteOk = true;
  Attrappen->Druck.DruckOk = false;
  Drucken(a);
  EXPECT_EQ(Attrappen->Druck.SeitenDialoge, 2);
  EXPECT_EQ(Attrappen->Druck.DruckDialoge, 1);

  EXPECT_TRUE(Meldungen().empty());
  EXPECT_FALSE(fs::exists(Pdf()));
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator()), 1);
}

TEST_F(DruckenTest, SeiteDieSichNichtOeffnenLaesst) {
  Attrappen->Druck.PdfPfad = (Ordner / "fehlt" / "druck.pdf").string();
  Drucken(Oeffnen());
  EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::WegFehlt(Im("fehlt"))));
  EXPECT_FALSE(fs::exists(Ordner / "fehlt"));
}

// The working folder removed while the program runs and made again under its name, the PDF named
// relative to it: the cause names the folder by the full path it had, as one that is not there,
// and the folder made again gets nothing.
TEST_F(DruckenTest, PdfImEntferntenArbeitsordner) {
  Assistentneu& a = Oeffnen();
  Attrappen->Druck.PdfPfad = "druck.pdf";
  const fs::path ordner = fs::canonical(Ordner);
  fs::remove_all(Ordner);
  fs::create_directory(Ordner);
  Drucken(a);
  EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::WegFehlt(ordner)));
  EXPECT_TRUE(Eintraege().empty());
}

// A PDF file that a full disk, a quota or a file-size limit cuts short is no print: the pupil is
// told, an earlier file of that name stays as it was, and no temporary file is left. The limit is
// set from the page's own size, so a file of just the limit's size is written whole.
struct Druckgrenze {
  const char* Name;
  bool AlteDatei;
  std::function<rlim_t(rlim_t groesse)> Grenze;
  bool Gedruckt;
};

void PrintTo(const Druckgrenze& g, std::ostream* aus) {
  *aus << g.Name;
}

class DruckgrenzeTest : public DruckenTest, public ::testing::WithParamInterface<Druckgrenze> {};

TEST_P(DruckgrenzeTest, PdfGanzOderGarNicht) {
  const Druckgrenze& f = GetParam();
  Assistentneu& a = Oeffnen();
  Drucken(a);
  ASSERT_TRUE(Meldungen().empty());
  const std::optional<std::string> erster = Datei("druck.pdf");
  ASSERT_TRUE(erster.has_value());
  if (!f.AlteDatei) fs::remove(Pdf());
  {
    guitest::Dateigrenze grenze(f.Grenze(static_cast<rlim_t>(erster->size())));
    Drucken(a);
  }
  if (f.Gedruckt) {
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_NE(Text().find("Laufbahnplanung für Sommer, Lena"), std::string::npos);
    EXPECT_EQ(Datei("druck.pdf")->size(), erster->size());
  } else {
    // Qt's painter tells no cause, the file cut short at the limit does.
    EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::KeinPlatz(Im("druck.pdf"))));
    if (f.AlteDatei)
      EXPECT_TRUE(Datei("druck.pdf") == erster) << "die alte Datei wurde verändert";
    else
      EXPECT_FALSE(fs::exists(Pdf()));
  }
  EXPECT_EQ(Eintraege(), f.AlteDatei || f.Gedruckt
                             ? (std::vector<std::string>{"ZIRUZurad.tvl", "druck.pdf"})
                             : (std::vector<std::string>{"ZIRUZurad.tvl"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DruckgrenzeTest,
    ::testing::Values(
        Druckgrenze{"NeueDateiHalb", false, [](rlim_t n) { return n / 2; }, false},
        Druckgrenze{"UeberAlterHalb", true, [](rlim_t n) { return n / 2; }, false},
        Druckgrenze{"UeberAlterEinByteZuWenig", true, [](rlim_t n) { return n - 1; }, false},
        Druckgrenze{"NeueDateiEinByteZuWenig", false, [](rlim_t n) { return n - 1; }, false},
        Druckgrenze{"UeberAlterGenau", true, [](rlim_t n) { return n; }, true},
        Druckgrenze{"NeueDateiEinByteMehr", false, [](rlim_t n) { return n + 1; }, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A chosen file that may not be replaced keeps what it is: a PDF made read-only (whoever prints,
// root as well), or no regular file at all, such as a FIFO or a device like /dev/null (a print
// onto /dev/null itself, as root, would replace the system's device). The print fails with its
// message before the page is drawn.
TEST_F(DruckenTest, NichtErsetzbaresZielBleibtWasEsIst) {
  struct Fall {
    const char* Was;
    const char* Gewaehlt;
    fs::file_type Art;
    // Why, for the file the chosen name leads to.
    std::string (*Grund)(const fs::path& datei);
  };
  const Fall faelle[] = {
      {"schreibgeschützt", "druck.pdf", fs::file_type::regular, begruendung::Schreibgeschuetzt},
      {"FIFO", "druck.pdf", fs::file_type::fifo, begruendung::KeineDatei},
      {"Verweis auf ein FIFO", "verweis.pdf", fs::file_type::fifo, begruendung::KeineDatei},
      {"Gerät wie /dev/null", "druck.pdf", fs::file_type::character, begruendung::KeineDatei},
  };
  const fs::perms nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  Assistentneu& a = Oeffnen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    fs::remove(Pdf());
    fs::remove(Ordner / "verweis.pdf");
    if (f.Art == fs::file_type::regular) {
      ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Pdf(), "alt"));
      fs::permissions(Pdf(), nurLesen);
    } else if (!testhilfe::SonderdateiAnlegen(Pdf(), f.Art)) {
      ASSERT_EQ(f.Art, fs::file_type::character) << "nicht angelegt";
      std::printf("übersprungen (%s): nur root legt Geräte an\n", f.Was);
      continue;
    }
    if (fs::path(f.Gewaehlt) != "druck.pdf") fs::create_symlink("druck.pdf", Ordner / f.Gewaehlt);
    const std::vector<std::string> vorher = Eintraege();
    Attrappen->Druck.PdfPfad = (Ordner / f.Gewaehlt).string();
    Attrappen->Meldungen.Gezeigt.clear();
    Drucken(a);
    EXPECT_EQ(Meldungen(), NichtGedruckt(f.Grund(Im("druck.pdf"))));
    EXPECT_EQ(fs::symlink_status(Pdf()).type(), f.Art);
    if (f.Art == fs::file_type::regular) {
      EXPECT_EQ(Datei("druck.pdf"), "alt");
      EXPECT_EQ(fs::status(Pdf()).permissions() & fs::perms::all, nurLesen);
    }
    EXPECT_EQ(Eintraege(), vorher);
  }
}

// A link that a classmate planted under the chosen name is not followed: the print fails with its
// message and the file it leads to keeps its bytes.
TEST_F(DruckenTest, VerweisEinesMitschuelersWirdNichtGefolgt) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root legt Verweise anderer Benutzer an";
  Assistentneu& a = Oeffnen();
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(Pdf(), "alt"));
  fs::create_symlink("druck.pdf", Ordner / "verweis.pdf");
  ASSERT_EQ(::lchown((Ordner / "verweis.pdf").c_str(), kMitschueler, kMitschuelerGruppe), 0);
  const std::vector<std::string> vorher = Eintraege();
  Attrappen->Druck.PdfPfad = (Ordner / "verweis.pdf").string();
  Drucken(a);
  EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::FremderVerweis(Im("verweis.pdf"))));
  EXPECT_EQ(Datei("druck.pdf"), "alt");
  EXPECT_EQ(Eintraege(), vorher);
}

// In the class folder with the sticky bit (3770, the teacher's and the class's) a classmate may
// have taken the PDF's name first. Only he, the teacher or root can remove his file: the print
// fails with its message, saying whose the file is and who can mend it, and his file keeps its
// bytes.
TEST_F(DruckenTest, DateiEinesMitschuelersImKlassenordnerMitStickyBit) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  Assistentneu& a = Oeffnen();
  ASSERT_NO_FATAL_FAILURE(KlassenordnerMitDateienDesMitschuelers({"druck.pdf"}));
  const std::vector<std::string> vorher = Eintraege();
  {
    testhilfe::WirksamAls schuelerin(kSchuelerin, kSchuelerinGruppe, {kKlasse});
    ASSERT_TRUE(schuelerin.Bereit());
    Drucken(a);
  }
  EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::FremdeDateiImStickyOrdner(Im("druck.pdf"))));
  EXPECT_EQ(Datei("druck.pdf"), "vom Mitschüler");
  EXPECT_EQ(Eintraege(), vorher);
}

// A disk with room for an earlier PDF and one new copy prints over it: the page is written once,
// into the file that then takes the chosen name. One with less room refuses the print as a cut
// file is refused, and leaves the earlier file and nothing else.
struct Plattenplatz {
  const char* Name;
  bool AlteDatei;
  // Pages of the disk for a PDF that takes this many pages.
  std::size_t (*Seiten)(std::size_t pdf);
  bool Gedruckt;
};

void PrintTo(const Plattenplatz& p, std::ostream* aus) {
  *aus << p.Name;
}

class PlattenplatzTest : public DruckenTest, public ::testing::WithParamInterface<Plattenplatz> {};

constexpr std::size_t kPlattenseite = 4096;

TEST_P(PlattenplatzTest, EineKopieZurZeit) {
  const Plattenplatz& f = GetParam();
  Assistentneu& a = Oeffnen();
  Drucken(a);
  const std::optional<std::string> erster = Datei("druck.pdf");
  ASSERT_TRUE(erster.has_value());
  const std::size_t seiten = (erster->size() + kPlattenseite - 1) / kPlattenseite;
  // A disk of no pages would have no limit at all.
  ASSERT_GT(seiten, 1u);
  const fs::path ort = Ordner / "platte";
  KleinePlatte platte(ort, f.Seiten(seiten) * kPlattenseite);
  if (!platte.Bereit()) {
    GTEST_SKIP() << platte.Grund();
  }
  if (f.AlteDatei) {
    ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ort / "druck.pdf", *erster));
  }
  Attrappen->Druck.PdfPfad = (ort / "druck.pdf").string();
  Attrappen->Meldungen.Gezeigt.clear();
  Drucken(a);

  std::vector<std::string> inhalt;
  for (const auto& e : fs::directory_iterator(ort))
    inhalt.push_back(e.path().filename().string());
  EXPECT_EQ(inhalt, f.AlteDatei || f.Gedruckt ? std::vector<std::string>{"druck.pdf"}
                                              : std::vector<std::string>{});
  const std::optional<std::string> jetzt = Dateien::LesenDatei(ort / "druck.pdf");
  if (f.Gedruckt) {
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_NE(guitest::Seitentext(ort / "druck.pdf").find("Laufbahnplanung für Sommer, Lena"),
              std::string::npos);
    EXPECT_EQ(jetzt->size(), erster->size());
  } else {
    EXPECT_EQ(Meldungen(), NichtGedruckt(begruendung::KeinPlatz(Im("platte/druck.pdf"))));
    if (f.AlteDatei) {
      EXPECT_TRUE(jetzt == erster) << "die alte Datei wurde verändert";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlattenplatzTest,
    ::testing::Values(Plattenplatz{"UeberAlterPlatzFuerEineKopie", true,
                                   [](std::size_t n) { return 2 * n; }, true},
                      Plattenplatz{"UeberAlterEineSeiteZuWenig", true,
                                   [](std::size_t n) { return 2 * n - 1; }, false},
                      Plattenplatz{"NeueDateiPlatzFuerEineKopie", false,
                                   [](std::size_t n) { return n; }, true},
                      Plattenplatz{"NeueDateiEineSeiteZuWenig", false,
                                   [](std::size_t n) { return n - 1; }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A chosen name that is a link leads the page to the link's target: the file in the making lies
// in the target's folder, so a full disk under the link does not stop a print that fits where the
// link leads.
TEST_F(DruckenTest, VerweisAufVollerPlatteDrucktWoErHinfuehrt) {
  const fs::path ort = Ordner / "platte";
  KleinePlatte platte(ort, kPlattenseite);
  if (!platte.Bereit()) {
    GTEST_SKIP() << platte.Grund();
  }
  ASSERT_TRUE(Dateien::SchreibenDateiAtomar(ort / "voll", std::string(kPlattenseite, 'x')));
  ASSERT_FALSE(Dateien::SchreibenDateiAtomar(ort / "noch eine", "x"));
  fs::create_symlink(Pdf(), ort / "druck.pdf");
  Attrappen->Druck.PdfPfad = (ort / "druck.pdf").string();
  Drucken(Oeffnen());
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ort / "druck.pdf")));
  EXPECT_NE(Text().find("Laufbahnplanung für Sommer, Lena"), std::string::npos);
  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"ZIRUZurad.tvl", "druck.pdf", "platte"}));
}

// A drawing context that records the texts and fills it is given, with fixed metrics.
class Aufzeichnung : public plattform::Grafik {
 public:
  struct Text {
    std::string Inhalt;
    double X, Y;
    bool Fett, Kursiv, Unterstrichen;
  };
  struct Fuellung {
    double X, Y, Breite, Hoehe;
    plattform::Farbe Farbe;
  };
  std::vector<Text> Texte;
  std::vector<Fuellung> Fuellungen;

  int Breite() const override { return 5000; }
  int Hoehe() const override { return 7000; }
  void Schriftart(std::string_view) override {}
  std::string Schriftart() const override { return "Arial"; }
  void Schriftgroesse(double) override {}
  double Schriftgroesse() const override { return 100; }
  void Fett(bool an) override { zFett = an; }
  bool Fett() const override { return zFett; }
  void Kursiv(bool an) override { zKursiv = an; }
  bool Kursiv() const override { return zKursiv; }
  void Unterstrichen(bool an) override { zUnterstrichen = an; }
  bool Unterstrichen() const override { return zUnterstrichen; }
  void Vordergrund(plattform::Farbe farbe) override { zFarbe = farbe; }
  plattform::Farbe Vordergrund() const override { return zFarbe; }
  void TextZeichnen(std::string_view text, double x, double y) override {
    Texte.push_back({std::string(text), x, y, zFett, zKursiv, zUnterstrichen});
  }
  // Ten pixels a byte, a text 100 high with an ascent of 80.
  double TextBreite(std::string_view text) const override { return 10.0 * text.size(); }
  double TextHoehe() const override { return 100; }
  double Oberlaenge() const override { return 80; }
  void Linie(double, double, double, double) override {}
  void RechteckFuellen(double x, double y, double b, double h) override {
    Fuellungen.push_back({x, y, b, h, zFarbe});
  }
  void RechteckRahmen(double, double, double, double) override {}
  void BildZeichnen(const plattform::Bild&, double, double, double, double) override {}

 private:
  bool zFett = false;
  bool zKursiv = false;
  bool zUnterstrichen = false;
  plattform::Farbe zFarbe = plattform::kSchwarz;
};

// Lena's first subject, Deutsch, carries Abitur mark 3 and, from Q1.1 on, the written-exam mark.
TEST_F(DruckenTest, ZellenInDenStilenIhrerMarkierungen) {
  Assistentneu& a = Oeffnen();
  GeladeneAPODaten().MarkDarstellungSuchen(5)->geklammert = true;
  Pupil().Laufbahn.FachdatenZeigen(0)->KursZeigen(2)->vorhanden = false;
  // At 600 dpi: 5 points are 41.67 pixels, 25 are 208.33, 60 are 500.
  const int x = 1000, y = 2000, w = 1833, h = 250;
  // Baseline of a text 100 high with ascent 80, centred in the row: 2000 + 125 - 50 + 80.
  const double grundlinie = 2155;

  Aufzeichnung fachzelle;
  a.DruckeLaufbahnZelle(fachzelle, x, y, w, h, 0, 0);
  ASSERT_EQ(fachzelle.Fuellungen.size(), 1u);
  const auto& f = fachzelle.Fuellungen[0];
  EXPECT_EQ((std::vector<double>{f.X, f.Y, f.Breite, f.Hoehe}),
            (std::vector<double>{x + 1, y + 1, w - 2, h - 2}));
  EXPECT_EQ(f.Farbe, plattform::Farbe::Hex(0xFFFFAA));
  EXPECT_EQ(fachzelle.Vordergrund(), plattform::kSchwarz);
  ASSERT_EQ(fachzelle.Texte.size(), 3u);
  // The mark's character plain and unbracketed, code and name in the style (bold).
  EXPECT_EQ(fachzelle.Texte[0].Inhalt, "3");
  EXPECT_EQ(fachzelle.Texte[0].X, x + 42);
  EXPECT_FALSE(fachzelle.Texte[0].Fett);
  EXPECT_EQ(fachzelle.Texte[1].Inhalt, "D");
  EXPECT_EQ(fachzelle.Texte[1].X, x + 208);
  EXPECT_TRUE(fachzelle.Texte[1].Fett);
  EXPECT_EQ(fachzelle.Texte[2].Inhalt, "Deutsch");
  EXPECT_EQ(fachzelle.Texte[2].X, x + 500);
  for (const auto& t : fachzelle.Texte)
    EXPECT_DOUBLE_EQ(t.Y, grundlinie) << t.Inhalt;

  // A written-exam course in brackets, centred: "(S)" is 30 wide in a cell of 333.
  Aufzeichnung kurszelle;
  a.DruckeLaufbahnZelle(kurszelle, x, y, 333, h, 0, 3);
  ASSERT_EQ(kurszelle.Texte.size(), 1u);
  EXPECT_EQ(kurszelle.Texte[0].Inhalt, "(S)");
  EXPECT_EQ(kurszelle.Texte[0].X, x + 152);
  ASSERT_EQ(kurszelle.Fuellungen.size(), 1u);
  EXPECT_EQ(kurszelle.Fuellungen[0].Farbe, plattform::kWeiss);

  // A course not taken, a column past the half-years and a row past the career stay blank.
  for (const auto& [zeile, spalte] : {std::pair{0, 2}, std::pair{0, 7}, std::pair{99, 0}}) {
    Aufzeichnung leer;
    a.DruckeLaufbahnZelle(leer, x, y, 333, h, zeile, spalte);
    EXPECT_TRUE(leer.Texte.empty() && leer.Fuellungen.empty()) << zeile << "," << spalte;
  }
}

// Ten pixels a byte in the recording context, so "…" (three bytes) takes 30.
TEST(DruckhilfenTest, InBreiteKuerztMitAuslassungszeichen) {
  struct Fall {
    const char* Was;
    const char* Text;
    double Breite;
    const char* Erwartet;
  };
  for (const Fall& f : {
           Fall{"passt genau", "Deutsch", 70, "Deutsch"},
           Fall{"ein Pixel zu schmal", "Deutsch", 69, "Deu…"},
           Fall{"kein Leerzeichen vor dem Zeichen", "mit Englisch", 70, "mit…"},
           Fall{"an einer Zeichengrenze", "Brändis", 60, "Br…"},
           Fall{"nicht einmal das Zeichen passt", "Sport", 20, ""},
           // "e" and a combining acute accent: no accent without its letter, nor a letter
           // without its accent.
           Fall{"ein Akzent bleibt bei seinem Buchstaben", "Rene\u0301es", 70, "Ren…"},
           // Both ends of each range of marks that belong to the character before them, and the
           // code point just outside, which may be cut off alone: "e" with the mark goes, or the
           // mark alone. The joiner takes the letters on both sides along.
           Fall{"U+02FF geht allein", "Rene\u02FFes", 70, "Rene…"},
           Fall{"U+0300 bleibt beim e", "Rene\u0300es", 70, "Ren…"},
           Fall{"U+036F bleibt beim e", "Rene\u036Fes", 70, "Ren…"},
           Fall{"U+0370 geht allein", "Rene\u0370es", 70, "Rene…"},
           Fall{"U+1AAF geht allein", "Rene\u1AAFes", 70, "Rene…"},
           Fall{"U+1AB0 bleibt beim e", "Rene\u1AB0es", 70, "Ren…"},
           Fall{"U+1AFF bleibt beim e", "Rene\u1AFFes", 70, "Ren…"},
           Fall{"U+1B00 geht allein", "Rene\u1B00es", 70, "Rene…"},
           Fall{"U+1DBF geht allein", "Rene\u1DBFes", 70, "Rene…"},
           Fall{"U+1DC0 bleibt beim e", "Rene\u1DC0es", 70, "Ren…"},
           Fall{"U+1DFF bleibt beim e", "Rene\u1DFFes", 70, "Ren…"},
           Fall{"U+1E00 geht allein", "Rene\u1E00es", 70, "Rene…"},
           Fall{"U+20CF geht allein", "Rene\u20CFes", 70, "Rene…"},
           Fall{"U+20D0 bleibt beim e", "Rene\u20D0es", 70, "Ren…"},
           Fall{"U+20FF bleibt beim e", "Rene\u20FFes", 70, "Ren…"},
           Fall{"U+2100 geht allein", "Rene\u2100es", 70, "Rene…"},
           Fall{"U+FDFF geht allein", "Rene\uFDFFes", 70, "Rene…"},
           Fall{"U+FE00 bleibt beim e", "Rene\uFE00es", 70, "Ren…"},
           Fall{"U+FE0F bleibt beim e", "Rene\uFE0Fes", 70, "Ren…"},
           Fall{"U+FE10 geht allein", "Rene\uFE10es", 70, "Rene…"},
           Fall{"U+FE1F geht allein", "Rene\uFE1Fes", 70, "Rene…"},
           Fall{"U+FE20 bleibt beim e", "Rene\uFE20es", 70, "Ren…"},
           Fall{"U+FE2F bleibt beim e", "Rene\uFE2Fes", 70, "Ren…"},
           Fall{"U+FE30 geht allein", "Rene\uFE30es", 70, "Rene…"},
           Fall{"U+1F3FA geht allein", "Rene\U0001F3FAes", 70, "Rene…"},
           Fall{"U+1F3FB bleibt beim e", "Rene\U0001F3FBes", 70, "Ren…"},
           Fall{"U+1F3FF bleibt beim e", "Rene\U0001F3FFes", 70, "Ren…"},
           Fall{"U+1F400 geht allein", "Rene\U0001F400es", 70, "Rene…"},
           Fall{"U+200C geht allein", "Rene\u200Ces", 70, "Rene…"},
           Fall{"U+200D bleibt beim e", "Rene\u200Des", 70, "Ren…"},
           Fall{"U+200E geht allein", "Rene\u200Ees", 70, "Rene…"},
       }) {
    Aufzeichnung g;
    EXPECT_EQ(Druckhilfen::InBreite(g, f.Text, f.Breite), f.Erwartet) << f.Was;
  }
}

TEST(DruckhilfenTest, PunkteWerdenDruckerpixelBei600Dpi) {
  EXPECT_DOUBLE_EQ(Druckhilfen::DruckpunkteHorizontal(72), 600);
  EXPECT_DOUBLE_EQ(Druckhilfen::DruckpunkteVertikal(30), 250);
  // Never below one pixel.
  EXPECT_DOUBLE_EQ(Druckhilfen::DruckpunkteVertikal(0), 1);
  EXPECT_DOUBLE_EQ(Druckhilfen::DruckpunkteHorizontal(0.05), 1);
}

}  // namespace
}  // namespace ziru::assistenttest
