// SeitenTest: the pages "Fremdsprachen" and "Fächerwahl" on the sample, and the task-field
// separators and list heights of the list pages.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "platform/Textbereich.h"
#include "pupil/FachDaten.h"
#include "pupil/Fachauswahl.h"
#include "pupil/Kurs.h"
#include "pupil/SprachKurs.h"
#include "regulations/APOGost.h"
#include "shell/Datenbasis.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;

class SeitenTest : public Assistentumgebung {
 protected:
  // The rows of a list, cells joined by "|".
  static std::vector<std::string> Zeilen(const Liste& liste) {
    std::vector<std::string> zeilen;
    for (int z = 0; z < liste.Zeilenanzahl(); ++z) {
      std::string zeile;
      for (int s = 0; s < liste.Spaltenanzahl(); ++s)
        zeile += (s > 0 ? "|" : "") + liste.Zelltext(z, s);
      zeilen.push_back(zeile);
    }
    return zeilen;
  }

  std::string Laufbahn() {
    std::string codes;
    for (std::int32_t i = 0; i <= Pupil().Laufbahn.FachdatenMax(); ++i)
      codes += (i > 0 ? " " : "") + Pupil().Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
    return codes;
  }

  // The subject's marks and each course's, e.g. "1 | 0,5 0,5 1,5 1,5 1,5 1,5".
  std::string Marken(const char* code) {
    const FachDaten* fach = Pupil().Laufbahn.FindeFachdaten(code);
    if (!fach) return "nicht gewählt";
    const auto ohneRand = [](const std::string& s) { return s.substr(1, s.size() - 2); };
    std::string s = ohneRand(fach->Fachmarkierung.Ausgeben()) + " |";
    for (std::int32_t hj = 1; hj <= 6; ++hj)
      s += " " + ohneRand(fach->KursZeigen(hj)->Markierung.Ausgeben());
    return s;
  }

  void Klicken(int zeile, int spalte) {
    QTest::mouseClick(guitest::Zeilenflaeche(W("ListBoxFaecher")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(spalte * 40 + 20, zeile * 20 + 10));
  }

  void SpracheAnfuegen(const std::string& fach, int von, int bis, bool neu = false) {
    auto sprache = std::make_unique<SprachKurs>(fach);
    sprache->Von = von;
    sprache->Bis = bis;
    sprache->SIBis = bis;
    sprache->IstNeueSprache = neu;
    Pupil().Basis.Sprachen.Anfuegen(std::move(sprache));
  }

  std::vector<int> Trenner(Assistentneu& a, const char* name) {
    std::vector<int> oben;
    for (auto* t : a.Elemente<plattform::Trennlinie>(name))
      oben.push_back(t->Oben());
    return oben;
  }
};

TEST_F(SeitenTest, FremdsprachenZeigtDieSprachenDerSekundarstufeI) {
  SpracheAnfuegen("XY", 0, 0);
  SpracheAnfuegen("S", 11, 13, true);
  Assistentneu& a = Oeffnen();
  const auto& liste = a.Steuer<Liste>("ListboxSprachen");
  const std::vector<std::string> erwartet = {
      "E - Englisch|von Klasse 5|bis Klasse 10",
      "F - Französisch|von Klasse 7|bis Klasse 10",
      // A code missing from the catalogue, classes 0; a language begun in the upper school
      // is left out.
      "XY - ||",
  };
  EXPECT_EQ(Zeilen(liste), erwartet);
  EXPECT_TRUE(liste.Kopfzeile());
  // Turning away and back builds the same rows again.
  Seite(a, 1);
  Seite(a, 0);
  EXPECT_EQ(Zeilen(liste), erwartet);
  // The box starts as the sample file stored it; ticking it is an edit of the pupil's, since the
  // working file stores it.
  auto& kasten = a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen");
  EXPECT_FALSE(kasten.Wert());
  EXPECT_TRUE(W("CheckBoxSprachen")->isVisible());
  EXPECT_FALSE(Pupil().istGeaendert);
  QTest::mouseClick(W("CheckBoxSprachen"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  EXPECT_TRUE(kasten.Wert());
  EXPECT_TRUE(Pupil().istGeaendert);
  guitest::Bildschirmfoto(W(), "assistent-fremdsprachen");
}

// "Die Daten sind korrekt!" goes into the working file: ticking or unticking it, with the mouse or
// with Space, marks the pupil changed, so that quitting right after asks first. The preset from
// the file is no edit.
TEST_F(SeitenTest, DatenKorrektIstEineAenderungDieBeendenErfragt) {
  struct Fall {
    const char* Was;
    bool Vorgabe;
    bool Maus;
  };
  const Fall faelle[] = {
      {"Haken mit der Maus", false, true},
      {"Haken mit der Leertaste", false, false},
      {"Haken weg mit der Maus", true, true},
      {"Haken weg mit der Leertaste", true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Was);
    Datenbasis::SprachenVorgabe = f.Vorgabe;
    Pupil().istGeaendert = false;
    Assistentneu& a = Oeffnen();
    auto& kasten = a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen");
    ASSERT_EQ(kasten.Wert(), f.Vorgabe);
    EXPECT_FALSE(Pupil().istGeaendert);
    QWidget* box = W("CheckBoxSprachen");
    if (f.Maus) {
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    } else {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Space);
    }
    EXPECT_EQ(kasten.Wert(), !f.Vorgabe);
    EXPECT_TRUE(Pupil().istGeaendert);
    Antworten = {false};
    plattform::MenuepunktWaehlen(&a, "AblageBeenden");
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Text,
              "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet "
              "werden?");
    EXPECT_FALSE(plattform::BeendenAngefordert());
    Fragen.clear();
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
  }
}

using guitest::Tintenzeile;
using guitest::Tintenzeilen;

TEST_F(SeitenTest, JedeSpracheIstGanzZuSehenOderErreichbar) {
  // The sample's E and F end in class 10; the languages added here too, but the last one, whose
  // "bis Klasse 9" tells it apart on the screen.
  struct Fall {
    const char* Name;
    std::vector<const char*> Weitere;
    bool Rollt;
  };
  const Fall faelle[] = {
      // As many as the new-pupil window takes: all show at once.
      {"sechs", {"L", "S", "I"}, false},
      // A teacher's file may hold more: the list scrolls to the last.
      {"acht", {"L", "S", "I", "GR", "H"}, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    Datenbasis::StartwerteSetzen();
    ASSERT_TRUE(Datenbasis::KonfigurationLaden(Beispieldatei()));
    for (const char* fach : fall.Weitere)
      SpracheAnfuegen(fach, 5, 10);
    SpracheAnfuegen("R", 5, 9);
    const int anzahl = Pupil().Basis.Sprachen.Anzahl();
    Oeffnen();
    auto* liste = W<QAbstractScrollArea>("ListboxSprachen");
    QWidget* zeilen = guitest::Zeilenflaeche(liste);
    // The column "bis" (pixels 300 to 400): the heading, then one line of ink per row shown.
    const auto vorher = Tintenzeilen(zeilen->grab().toImage(), 300, 400);
    ASSERT_GE(vorher.size(), 2u);
    const Tintenzeile klasse10 = vorher[1];
    QScrollBar* balken = liste->verticalScrollBar();
    EXPECT_EQ(balken->isVisible(), fall.Rollt);
    // The pupil clicks the bar's lower arrow until the list goes no further.
    for (int i = 0; balken->isVisible() && i < anzahl; ++i)
      QTest::mouseClick(balken, Qt::LeftButton, Qt::NoModifier,
                        QPoint(balken->width() / 2, balken->height() - 4));
    guitest::Verarbeiten();
    const QImage bild = zeilen->grab().toImage();
    const auto nachher = Tintenzeilen(bild, 300, 400);
    ASSERT_GE(nachher.size(), 2u);
    const Tintenzeile letzte = nachher.back();
    // The last row shows whole: as high as the first, above the list's bottom edge, and it is
    // the last language's "bis Klasse 9", narrower than "bis Klasse 10".
    EXPECT_EQ(letzte.Unten - letzte.Oben, klasse10.Unten - klasse10.Oben);
    EXPECT_LT(letzte.Unten, bild.height() - 2);
    EXPECT_LT(letzte.Rechts, klasse10.Rechts - 3);
    // Six rows fit the list under its heading.
    EXPECT_EQ(nachher.size(), 1u + 6u);
    guitest::Bildschirmfoto(W(), std::string("assistent-fremdsprachen-") + fall.Name);
    plattform::AlleFensterSchliessen();
    guitest::Verarbeiten();
  }
}

TEST_F(SeitenTest, NeuerSchuelerSiehtKeinenKastenUndKlassenlistenVorgabeKreuztAn) {
  Pupil().Neu = true;
  Datenbasis::SprachenVorgabe = true;
  Pupil().Basis.Sprachen.Loeschen(1);
  Pupil().Basis.Sprachen.Loeschen(1);
  Assistentneu& a = Oeffnen();
  EXPECT_FALSE(a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Sichtbar());
  EXPECT_FALSE(W("CheckBoxSprachen")->isVisible());
  EXPECT_TRUE(W("ListboxSprachen")->isVisible());
  EXPECT_TRUE(a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Wert());
  EXPECT_EQ(a.Steuer<Liste>("ListboxSprachen").Zeilenanzahl(), 0);
}

TEST_F(SeitenTest, FaecherwahlZeigtDieLaufbahnAlsAuswahl) {
  Assistentneu& a = Oeffnen();
  Seite(a, 1);
  EXPECT_EQ(a.ListBoxFaecher().AuswahlMenge.Ausgeben(), ",D,E,F,KU,GE,SW,M,BI,CH,PH,RE,SP,");
  EXPECT_EQ(a.AlleFaecher.Anzahl(), 18);
  EXPECT_FALSE(Pupil().istGeaendert);
  guitest::Bildschirmfoto(W(), "assistent-faecherwahl");
}

TEST_F(SeitenTest, KlickFuegtHinzuUndNimmtWiederWeg) {
  Assistentneu& a = Oeffnen();
  Seite(a, 1);
  // L: row 0, column 3. It enters at its catalogue place with a taken course per half-year.
  Klicken(0, 3);
  EXPECT_EQ(Laufbahn(), "D E F L KU GE SW M BI CH PH RE SP");
  EXPECT_TRUE(Pupil().istGeaendert);
  const FachDaten* latein = Pupil().Laufbahn.FindeFachdaten("L");
  ASSERT_NE(latein, nullptr);
  for (std::int32_t hj = 1; hj <= 6; ++hj) {
    EXPECT_TRUE(latein->KursVorhanden(hj)) << hj;
    EXPECT_EQ(latein->KursZeigen(hj)->Markierung.Ausgeben(), ",0,") << hj;
  }
  // Deutsch out: the check names it at once, in red.
  Klicken(0, 0);
  EXPECT_EQ(Laufbahn(), "E F L KU GE SW M BI CH PH RE SP");
  EXPECT_EQ(a.PruefungFaecher().Bereich().Text(),
            "Du musst Deutsch in beiden Halbjahren der Einführungsphase belegen.\n\n");
  // The message and its gap, all in red.
  const std::vector<plattform::Textlauf> laeufe = a.PruefungFaecher().Bereich().Laeufe();
  EXPECT_FALSE(laeufe.empty());
  for (const plattform::Textlauf& lauf : laeufe)
    EXPECT_EQ(lauf.Farbe, Prueftextfeld::kFehlerfarbe) << lauf.Text;
  guitest::Bildschirmfoto(W(), "assistent-faecherwahl-ohne-deutsch");
  // And back: a fresh entry, the message gone.
  Klicken(0, 0);
  Klicken(0, 3);
  EXPECT_EQ(Laufbahn(), "D E F KU GE SW M BI CH PH RE SP");
  EXPECT_EQ(a.PruefungFaecher().Bereich().Text(), "");
}

// A double click acts as one click. Two toggles would take a chosen subject out and in again
// afresh, looking chosen without its Abitur and exam marks.
TEST_F(SeitenTest, DoppelklickSchaltetEinFachGenauEinmal) {
  Assistentneu& a = Oeffnen();
  Seite(a, 1);
  QWidget* flaeche = guitest::Zeilenflaeche(W("ListBoxFaecher"));
  ASSERT_EQ(Marken("M"), "1 | 0,5 0,5 1,5 1,5 1,5 1,5");
  ASSERT_EQ(Marken("D"), "3 | 0,5 0,5 0,3,5 0,3,5 0,3,5 0,3,5");
  // Latin, not chosen: in once.
  Doppelklicken(flaeche, QPoint(3 * 40 + 20, 10));
  EXPECT_EQ(Laufbahn(), "D E F L KU GE SW M BI CH PH RE SP");
  EXPECT_EQ(Marken("L"), " | 0 0 0 0 0 0");
  // Mathematik, the first Abitur subject: out once, as a click takes it out, and not back as a
  // fresh entry; the grid shows it unchosen.
  Doppelklicken(flaeche, QPoint(1 * 40 + 20, 20 + 10));
  EXPECT_EQ(Laufbahn(), "D E F L KU GE SW BI CH PH RE SP");
  EXPECT_EQ(Marken("M"), "nicht gewählt");
  EXPECT_FALSE(a.ListBoxFaecher().AuswahlMenge.Enthalten("M"));
  // The subjects not clicked keep every mark.
  EXPECT_EQ(Marken("D"), "3 | 0,5 0,5 0,3,5 0,3,5 0,3,5 0,3,5");
  EXPECT_EQ(a.PruefungFaecher().Bereich().Text(),
            "Du musst Mathematik in beiden Halbjahren der Einführungsphase belegen.\n\n");
  guitest::Bildschirmfoto(W(), "assistent-faecherwahl-doppelklick");
}

// Clicks on one cell of the grid through the window. A burst of three or four, each press soon
// after the one before, acts as one click: Mathematik, with its Abitur mark, exam courses and a
// grade, goes out once and does not come back as a fresh entry that looks chosen. Two clicks
// further apart than the double-click time are two clicks.
struct Klickfolgenfall {
  const char* Name;
  int Zeile;
  int Spalte;
  std::vector<int> Abstaende;
  const char* Laufbahn;
  // Mathematik's marks, and the grade of its course in Eph.1.
  const char* Mathematik;
  const char* Note;
  // Latin's marks.
  const char* Latein;
};

// Cases print by name in the test list.
void PrintTo(const Klickfolgenfall& fall, std::ostream* os) {
  *os << fall.Name;
}

class KlickfolgeTest : public SeitenTest, public ::testing::WithParamInterface<Klickfolgenfall> {
 protected:
  std::string NoteEph1(const char* code) {
    const FachDaten* fach = Pupil().Laufbahn.FindeFachdaten(code);
    return fach ? fach->KursZeigen(1)->Note : "nicht gewählt";
  }
};

TEST_P(KlickfolgeTest, SchaltetJeFolgeEinmal) {
  const Klickfolgenfall& f = GetParam();
  const Doppelklickzeit zeit(1000);
  Pupil().Laufbahn.FindeFachdaten("M")->KursZeigen(1)->Note = "10";
  OeffnenAuf(1);
  ASSERT_EQ(Marken("M"), "1 | 0,5 0,5 1,5 1,5 1,5 1,5");
  QWidget* flaeche = guitest::Zeilenflaeche(W("ListBoxFaecher"));
  Klickfolge(flaeche, QPoint(f.Spalte * 40 + 20, f.Zeile * 20 + 10), f.Abstaende);
  EXPECT_EQ(Laufbahn(), f.Laufbahn);
  EXPECT_EQ(Marken("M"), f.Mathematik);
  EXPECT_EQ(NoteEph1("M"), f.Note);
  EXPECT_EQ(Marken("L"), f.Latein);
  EXPECT_EQ(Marken("D"), "3 | 0,5 0,5 0,3,5 0,3,5 0,3,5 0,3,5");
  // The clicked cell shows the career: yellow exactly when the subject is in it.
  const bool gewaehlt = std::string(f.Zeile == 1 ? f.Mathematik : f.Latein) != "nicht gewählt";
  EXPECT_EQ(flaeche->grab()
                .toImage()
                .pixelColor(f.Spalte * 40 + 4, f.Zeile * 20 + 4)
                .name()
                .toStdString(),
            gewaehlt ? "#ffff00" : "#ffffff");
  guitest::Bildschirmfoto(W(), std::string("assistent-faecherwahl-klickfolge-") + f.Name);
}

constexpr const char* kOhneMathematik = "D E F KU GE SW BI CH PH RE SP";
constexpr const char* kMitLatein = "D E F L KU GE SW M BI CH PH RE SP";
constexpr const char* kMathematik = "1 | 0,5 0,5 1,5 1,5 1,5 1,5";
constexpr const char* kFrisch = " | 0 0 0 0 0 0";
constexpr const char* kFehlt = "nicht gewählt";

INSTANTIATE_TEST_SUITE_P(
    Faecherwahl, KlickfolgeTest,
    ::testing::Values(
        Klickfolgenfall{
            "M_drei_schnelle", 1, 1, {600, 600}, kOhneMathematik, kFehlt, kFehlt, kFehlt},
        Klickfolgenfall{
            "M_vier_schnelle", 1, 1, {600, 600, 600}, kOhneMathematik, kFehlt, kFehlt, kFehlt},
        // Out and in again: a fresh entry, as two separate clicks give it.
        Klickfolgenfall{"M_zwei_langsame",
                        1,
                        1,
                        {1500},
                        "D E F KU GE SW M BI CH PH RE SP",
                        kFrisch,
                        "",
                        kFehlt},
        Klickfolgenfall{
            "L_drei_schnelle", 0, 3, {600, 600}, kMitLatein, kMathematik, "10", kFrisch},
        Klickfolgenfall{
            "L_vier_schnelle", 0, 3, {600, 600, 600}, kMitLatein, kMathematik, "10", kFrisch}),
    [](const ::testing::TestParamInfo<Klickfolgenfall>& info) { return info.param.Name; });

TEST_F(SeitenTest, LeereZelleAendertNichtsUndZiehenFuegtMehrereFaecherHinzu) {
  Assistentneu& a = Oeffnen();
  Seite(a, 1);
  Klicken(1, 9);
  EXPECT_EQ(Laufbahn(), "D E F KU GE SW M BI CH PH RE SP");
  EXPECT_FALSE(Pupil().istGeaendert);
  // Shift-drag over L, S, KU, MU: three new subjects.
  QWidget* flaeche = guitest::Zeilenflaeche(W("ListBoxFaecher"));
  QTest::mousePress(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(140, 10));
  QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(260, 10));
  EXPECT_EQ(Laufbahn(), "D E F L S KU MU GE SW M BI CH PH RE SP");
  EXPECT_TRUE(Pupil().istGeaendert);
}

TEST_F(SeitenTest, FaecherAusserhalbDesGittersBleibenUnberuehrt) {
  // A subject the regulations' half-years do not offer: the page never touches it.
  Pupil().Laufbahn.FachdatenAnfuegen(NeuesFach("XX"));
  Assistentneu& a = Oeffnen();
  Seite(a, 1);
  EXPECT_TRUE(a.ListBoxFaecher().AuswahlMenge.Enthalten("XX"));
  Klicken(0, 3);
  Klicken(0, 3);
  EXPECT_TRUE(Pupil().Laufbahn.FachSchonGewaehlt("XX"));
  // The palette added one meanwhile: the page takes it in when shown again.
  AuswahlUebernehmen(Pupil(), Menge::Aus(",IF,"), Menge::Aus(",IF,"));
  Seite(a, 0);
  Seite(a, 1);
  EXPECT_TRUE(a.ListBoxFaecher().AuswahlMenge.Enthalten("IF"));
}

TEST_F(SeitenTest, TrennlinienUnterDenAufgabenfeldern) {
  // Task fields of the sample: I D E F KU, II GE SW, III M BI CH PH; then RE SP.
  // F lacks Eph.2: on the page "Klausuren" it is no row and counts not.
  Pupil().Laufbahn.FindeFachdaten("F")->KursAus(2);
  Assistentneu& a = Oeffnen();
  Seite(a, 4);
  EXPECT_EQ(Trenner(a, "LBSeparator"), (std::vector<int>{262 + 80, 262 + 120, 262 + 200}));
  auto& laufbahn = a.Steuer<Liste>("Laufbahnliste");
  EXPECT_EQ(laufbahn.Zeilenanzahl(), 12);
  EXPECT_EQ(laufbahn.Hoehe(), 12 * 20 + 2);
  // Drawn over the list, where the pupil sees it.
  QWidget* linie = W("LBSeparator(1)");
  ASSERT_NE(linie, nullptr);
  EXPECT_TRUE(linie->isVisible());
  EXPECT_EQ(linie->mapTo(W("Inhalt"), QPoint(0, 0)), QPoint(39, 382));
  Seite(a, 3);
  EXPECT_EQ(Trenner(a, "ALBSeparator"), (std::vector<int>{230 + 80, 230 + 120, 230 + 200}));
  EXPECT_EQ(a.Steuer<Liste>("Abiturfachliste").Hoehe(), 242);
  Seite(a, 2);
  EXPECT_EQ(Trenner(a, "KLBSeparator"), (std::vector<int>{230 + 60, 230 + 100, 230 + 180}));
  // The other pages' separators keep their last places.
  EXPECT_EQ(Trenner(a, "LBSeparator"), (std::vector<int>{342, 382, 462}));
}

TEST_F(SeitenTest, LeereLaufbahnLegtAlleLinienAnDenListenkopf) {
  AuswahlUebernehmen(Pupil(), Pupil().GeltendeAPO().APOFaecher(), Menge());
  Assistentneu& a = Oeffnen();
  Seite(a, 4);
  EXPECT_EQ(Trenner(a, "LBSeparator"), (std::vector<int>{262, 262, 262}));
  EXPECT_EQ(a.Steuer<Liste>("Laufbahnliste").Hoehe(), 2);
  Seite(a, 3);
  EXPECT_EQ(Trenner(a, "ALBSeparator"), (std::vector<int>{230, 230, 230}));
  EXPECT_EQ(a.Steuer<Liste>("Abiturfachliste").Zeilenanzahl(), 0);
}

TEST_F(SeitenTest, LangeListenEndenAmSeitenfussUndRollen) {
  const Menge alle = Pupil().GeltendeAPO().APOFaecher();
  AuswahlUebernehmen(Pupil(), alle, alle);
  Assistentneu& a = Oeffnen();
  Seite(a, 4);
  auto& laufbahn = a.Steuer<Liste>("Laufbahnliste");
  EXPECT_EQ(laufbahn.Zeilenanzahl(), 18);
  // 18 rows would need 362 pixels; the hours row (2 + 24) must fit above the page's foot.
  EXPECT_EQ(laufbahn.Hoehe(), 616 - 26 - 262);
  // The separators move with the rows.
  laufbahn.ObersteZeile(1);
  guitest::Verarbeiten();
  EXPECT_EQ(W("LBSeparator(0)")->mapTo(W("Inhalt"), QPoint(0, 0)).y(),
            a.Steuer<plattform::Trennlinie>("LBSeparator", 0).Oben() - 20);
  Seite(a, 3);
  // This one fits.
  EXPECT_EQ(a.Steuer<Liste>("Abiturfachliste").Hoehe(), 18 * 20 + 2);
}

TEST_F(SeitenTest, KlausurUndAbiturlisteEndenAmSeitenfussUndRollen) {
  // Every subject and three the regulations lack, all taken in the introductory phase: 21 rows
  // on both pages, 422 pixels where the page holds 386.
  const Menge alle = Pupil().GeltendeAPO().APOFaecher();
  AuswahlUebernehmen(Pupil(), alle, alle);
  for (const char* code : {"X1", "X2", "X3"})
    Pupil().Laufbahn.FachdatenAnfuegen(NeuesFach(code));
  for (std::int32_t i = 0; i <= Pupil().Laufbahn.FachdatenMax(); ++i) {
    Pupil().Laufbahn.FachdatenZeigen(i)->KursAn(1);
    Pupil().Laufbahn.FachdatenZeigen(i)->KursAn(2);
  }
  Assistentneu& a = Oeffnen();
  struct Fall {
    int Seite;
    const char* Liste;
    const char* Trenner;
  };
  for (const Fall& fall :
       {Fall{2, "Klausurliste", "KLBSeparator"}, Fall{3, "Abiturfachliste", "ALBSeparator"}}) {
    SCOPED_TRACE(fall.Liste);
    Seite(a, fall.Seite);
    auto& liste = a.Steuer<Liste>(fall.Liste);
    EXPECT_EQ(liste.Zeilenanzahl(), 21);
    EXPECT_EQ(liste.Hoehe(), 616 - 230);
    // Scrolled, the separators go with the rows.
    liste.ObersteZeile(1);
    guitest::Verarbeiten();
    const std::string trenner = std::string(fall.Trenner) + "(0)";
    EXPECT_EQ(W(QString::fromStdString(trenner))->mapTo(W("Inhalt"), QPoint(0, 0)).y(),
              a.Steuer<plattform::Trennlinie>(fall.Trenner, 0).Oben() - 20);
    guitest::Bildschirmfoto(W(), std::string("assistent-lang-") + fall.Liste);
  }
}

}  // namespace
}  // namespace ziru::assistenttest
