// KlausurenTest: the page "Klausuren": the subjects with both courses of the introductory phase,
// their exam boxes, and a tick setting or clearing the exam mark in half-years 1 to 6 as far as
// the rules allow; the box keeping the pupil's tick where the rules refuse the mark, and what the
// working file then holds; the box as the screen shows it after each click or Space; the page's
// check after each tick; rule sets without the mark or with it in fewer half-years.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Arbeitsordner.h"
#include "Zellbild.h"
#include "platform/Liste.h"
#include "platform/Textbereich.h"
#include "shell/Konfiguration.h"

namespace ziru::assistenttest {
namespace {

using plattform::Liste;
using plattform::Zellart;

constexpr std::int32_t kKlausur = 5;

// The sample's messages of the check list "Klausuren" as the page's area shows them.
constexpr const char* kGesellschaft =
    "Du musst in beiden Halbjahren der Einführungsphase in einem gesellschaftswissenschaftlichen "
    "Fach Klausuren schreiben.\n\n";
constexpr const char* kNatur =
    "Du musst in beiden Halbjahren der Einführungsphase in einer Naturwissenschaft (Biologie, "
    "Chemie oder Physik) Klausuren schreiben.\n\n";

// In a working folder of its own, so that the page's ticks can be saved and read back.
class KlausurenTest : public ImArbeitsordner {
 protected:
  Liste& Klausurliste(Assistentneu& a) { return a.Steuer<Liste>("Klausurliste"); }

  // Each row as "code|name|box": "x" ticked, "o" unticked, "" no box.
  std::vector<std::string> Zeilen(Assistentneu& a) {
    const Liste& liste = Klausurliste(a);
    std::vector<std::string> zeilen;
    for (int z = 0; z < liste.Zeilenanzahl(); ++z) {
      const bool kasten = liste.Zelltyp(z, 2) == Zellart::Ankreuzfeld;
      zeilen.push_back(liste.Zelltext(z, 0) + "|" + liste.Zelltext(z, 1) + "|" +
                       (kasten ? (liste.Angekreuzt(z, 2) ? "x" : "o") : ""));
    }
    return zeilen;
  }

  int Zeile(Assistentneu& a, const std::string& code) {
    const Liste& liste = Klausurliste(a);
    for (int z = 0; z < liste.Zeilenanzahl(); ++z)
      if (liste.Zelltext(z, 0) == code) return z;
    return -1;
  }

  // A click on the row's box, where a pupil ticks it.
  void Ankreuzen(Assistentneu& a, const std::string& code) {
    QTest::mouseClick(guitest::Zeilenflaeche(W("Klausurliste")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(200 + 8, Zeile(a, code) * 20 + 10));
  }

  // What the screen shows of the row's box: "x" the tick's dark ink within the box, "o" an empty
  // box (its frame is light grey, no ink), "?" ink elsewhere in the cell.
  std::string Kastenbild(Assistentneu& a, const std::string& code) {
    const auto [links, rechts] =
        Zellbild(W("Klausurliste"), Klausurliste(a)).Tinte(Zeile(a, code), 2);
    if (links < 0) return "o";
    return links >= 3 && rechts <= 16 ? "x" : "?";
  }

  // The half-years 1 to 6 whose course of the subject carries the exam mark, e.g. "12 456".
  std::string Markiert(const char* code) {
    const FachDaten& fach = *Pupil().Laufbahn.FindeFachdaten(code);
    std::string s;
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      const Kurs* kurs = fach.KursZeigen(hj);
      s += kurs && kurs->IstMarkiert(kKlausur) ? static_cast<char>('0' + hj) : ' ';
    }
    return s;
  }

  // Saves with "Zwischenspeichern" on the closing page, as the pupil does, turns back to the page
  // "Klausuren" (which reads its boxes afresh) and gives the marks of the subject's six courses as
  // the working file holds them, e.g. "[0,5] [0] [0,5] [0,5] [0,5] [0,5]".
  std::string Gespeichert(Assistentneu& a, const char* code) {
    Seite(a, 5);
    QTest::mouseClick(W("PushZwischenSpeichern"), Qt::LeftButton);
    guitest::Verarbeiten();
    Seite(a, 2);
    EXPECT_TRUE(Meldungen().empty());
    const std::optional<std::string> bytes = Datei("ZIRUZurad.tvl");
    if (!bytes) return "keine Arbeitsdatei";
    const GeleseneKonfiguration gelesen = KonfigurationLesen(*bytes);
    if (!gelesen.Inhalt.AktuellerSchueler) return "kein Schüler";
    const FachDaten* fach = gelesen.Inhalt.AktuellerSchueler->Laufbahn.FindeFachdaten(code);
    if (!fach) return "kein Fach";
    std::string kurse;
    for (std::int32_t hj = 1; hj <= 6; ++hj) {
      const std::string marken = fach->KursZeigen(hj)->Markierung.Ausgeben();
      kurse += (hj > 1 ? " [" : "[") + marken.substr(1, marken.size() - 2) + "]";
    }
    return kurse;
  }
};

TEST_F(KlausurenTest, FaecherBeiderHalbjahreMitIhrenKaesten) {
  // French lacks Eph.2: no row.
  Pupil().Laufbahn.FindeFachdaten("F")->KursAus(2);
  Assistentneu& a = OeffnenAuf(2);
  EXPECT_EQ(Zeilen(a), (std::vector<std::string>{"D|Deutsch|x", "E|Englisch|x", "KU|Kunst|o",
                                                 "GE|Geschichte|x", "SW|Sozialwissenschaften|o",
                                                 "M|Mathematik|x", "BI|Biologie|x", "CH|Chemie|o",
                                                 "PH|Physik|o", "RE|Religionslehre|o",
                                                 // Sport writes no exams: no box.
                                                 "SP|Sport|"}));
  EXPECT_EQ(Klausurliste(a).Hoehe(), 11 * 20 + 2);
  EXPECT_FALSE(Pupil().istGeaendert);
  guitest::Bildschirmfoto(W(), "assistent-klausuren");
}

TEST_F(KlausurenTest, HakenSetztUndLoeschtInAllenSechsHalbjahren) {
  Assistentneu& a = OeffnenAuf(2);
  ASSERT_EQ(Markiert("KU"), "      ");
  // Art: the mark goes on all six courses, also on the two that are not taken.
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "123456");
  EXPECT_TRUE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  EXPECT_TRUE(Pupil().istGeaendert);
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), Pruefungstext(kListeKlausuren));
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), "");
  // And off again in all six.
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "      ");
  EXPECT_FALSE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  // Chemistry carries the mark in the qualification phase only: unticked at first, the tick
  // reaches Eph.1 and Eph.2, and unticking clears the qualification phase too.
  Pupil().Laufbahn.FindeFachdaten("CH")->KursMarkierungSetzen(4, kKlausur, Pupil().GeltendeAPO());
  Seite(a, 1);
  Seite(a, 2);
  ASSERT_EQ(Markiert("CH"), "   4  ");
  Ankreuzen(a, "CH");
  EXPECT_EQ(Markiert("CH"), "123456");
  Ankreuzen(a, "CH");
  EXPECT_EQ(Markiert("CH"), "      ");
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), Pruefungstext(kListeKlausuren));
  EXPECT_EQ(a.PruefungKlausuren().Bereich().Text(), "");
  // The subject's name column and Sport's empty cell take no tick.
  QTest::mouseClick(guitest::Zeilenflaeche(W("Klausurliste")), Qt::LeftButton, Qt::NoModifier,
                    QPoint(200 + 8, Zeile(a, "SP") * 20 + 10));
  EXPECT_EQ(Markiert("SP"), "      ");
  // Shown again, the boxes read the courses afresh.
  Seite(a, 1);
  Seite(a, 2);
  Ankreuzen(a, "KU");
  Seite(a, 1);
  Seite(a, 2);
  EXPECT_EQ(Zeilen(a)[Zeile(a, "KU")], "KU|Kunst|x");
  EXPECT_EQ(Zeilen(a)[Zeile(a, "CH")], "CH|Chemie|o");
}

// Each tick shows on the screen at once, also in the row already selected, where nothing but the
// box changes: the box as the screen shows it after every click and every Space on the row.
TEST_F(KlausurenTest, DerBildschirmZeigtJedenHakenSofort) {
  Assistentneu& a = OeffnenAuf(2);
  W()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(W(), 1000));
  ASSERT_EQ(Kastenbild(a, "KU"), "o");
  ASSERT_EQ(Kastenbild(a, "GE"), "x");
  struct Schritt {
    const char* Was;
    const char* Fach;
    bool Maus;  // else Space, where the keyboard's focus is
    const char* Kasten;
  };
  const Schritt schritte[] = {
      {"Haken mit der Maus", "KU", true, "x"},
      {"Haken weg mit der Maus in derselben Zeile", "KU", true, "o"},
      {"Haken wieder mit der Maus", "KU", true, "x"},
      {"Haken weg mit der Leertaste", "KU", false, "o"},
      {"Haken mit der Leertaste", "KU", false, "x"},
      {"Haken weg mit der Maus in einer anderen Zeile", "GE", true, "o"},
      {"Haken wieder mit der Leertaste", "GE", false, "x"},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.Was);
    if (s.Maus)
      Ankreuzen(a, s.Fach);
    else
      QTest::keyClick(W()->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(Kastenbild(a, s.Fach), s.Kasten);
  }
  EXPECT_EQ(Kastenbild(a, "KU"), "x");
  guitest::Bildschirmfoto(W(), "assistent-klausuren-tasten");
}

TEST_F(KlausurenTest, DieRegelnBestimmenDieHalbjahreUndDerKastenZeigtSie) {
  // Exams only in Eph.1 and the first year of the qualification phase.
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, kKlausur)["halbjahre"] = {"1", "3", "4"}; });
  Assistentneu& a = OeffnenAuf(2);
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "1 34  ");
  // Eph.2 refused the mark: the box keeps the pupil's tick until the page is shown again ...
  EXPECT_TRUE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  Seite(a, 1);
  Seite(a, 2);
  EXPECT_EQ(Zeilen(a)[Zeile(a, "KU")], "KU|Kunst|o");
  // Unticking clears whatever the rules say, Eph.2 included.
  Pupil().Laufbahn.FindeFachdaten("KU")->KursZeigen(2)->Markierung.Einfuegen(kKlausur);
  Seite(a, 1);
  Seite(a, 2);
  ASSERT_TRUE(Klausurliste(a).Angekreuzt(Zeile(a, "KU"), 2));
  Ankreuzen(a, "KU");
  EXPECT_EQ(Markiert("KU"), "      ");
}

// The check runs after every tick: History is the sample's only written social science and
// Biology its only written natural science; each message comes and goes with its box.
TEST_F(KlausurenTest, DiePruefungLaeuftNachJedemHaken) {
  Assistentneu& a = OeffnenAuf(2);
  const auto& bereich = a.PruefungKlausuren().Bereich();
  ASSERT_EQ(bereich.Text(), "");
  struct Fall {
    const char* Fach;
    std::string Meldungen;
  };
  const Fall faelle[] = {
      {"GE", kGesellschaft},
      {"BI", std::string(kGesellschaft) + kNatur},
      {"SW", kNatur},
      {"CH", ""},
      // Biology as a second science changes nothing; unticking Chemistry brings nothing back.
      {"BI", ""},
      {"CH", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Fach);
    Ankreuzen(a, f.Fach);
    EXPECT_EQ(bereich.Text(), f.Meldungen);
    // Errors, in the error colour.
    for (const plattform::Textlauf& lauf : bereich.Laeufe())
      EXPECT_EQ(lauf.Farbe, Prueftextfeld::kFehlerfarbe) << lauf.Text;
    if (std::string(f.Fach) == "BI" && !f.Meldungen.empty())
      guitest::Bildschirmfoto(W(), "assistent-klausuren-meldungen");
  }
}

// The mark refused in Eph.2: each click turns the box over, and the click on a ticked box takes
// the mark off all six half-years; the working file holds what the clicks left. The page shown
// again (after saving) reads its boxes from the courses, where Eph.2 lacks the mark.
TEST_F(KlausurenTest, EinVerweigertesHalbjahrLaesstDenHakenWiederAbnehmen) {
  VarianteLaden([](KonfigJson::Json& d) {
    Marke(d, kKlausur)["halbjahre"] = {"1", "3", "4", "5", "6"};
  });
  Assistentneu& a = OeffnenAuf(2);
  constexpr const char* kMitKlausur = "[0,5] [0] [0,5] [0,5] [0,5] [0,5]";
  constexpr const char* kOhne = "[0] [0] [0] [0] [0] [0]";
  const std::string kAn = "KU|Kunst|x";
  const std::string kAus = "KU|Kunst|o";
  ASSERT_EQ(Zeilen(a)[Zeile(a, "KU")], kAus);
  struct Schritt {
    bool Speichern;  // else a click on the box
    const std::string& Kasten;
    const char* Markiert;
    const char* Datei;  // the courses in the working file after saving
  };
  const Schritt schritte[] = {
      {false, kAn, "1 3456", nullptr},      // ticked: set where the rules allow
      {false, kAus, "      ", nullptr},     // unticked: off all six
      {true, kAus, "      ", kOhne},        // saved without
      {false, kAn, "1 3456", nullptr},      // ticked again
      {true, kAus, "1 3456", kMitKlausur},  // saved with; shown again, the box reads Eph.2
      {false, kAn, "1 3456", nullptr},      // so the next click ticks
      {false, kAus, "      ", nullptr},     // and the one after takes it off
      {true, kAus, "      ", kOhne},
  };
  int nummer = 0;
  for (const Schritt& s : schritte) {
    SCOPED_TRACE("Schritt " + std::to_string(++nummer));
    if (s.Speichern) {
      EXPECT_EQ(Gespeichert(a, "KU"), s.Datei);
      EXPECT_FALSE(Pupil().istGeaendert);
    } else {
      Ankreuzen(a, "KU");
      EXPECT_TRUE(Pupil().istGeaendert);
    }
    EXPECT_EQ(Zeilen(a)[Zeile(a, "KU")], s.Kasten);
    EXPECT_EQ(Markiert("KU"), s.Markiert);
    if (nummer == 1) guitest::Bildschirmfoto(W(), "assistent-klausuren-haken");
  }
}

TEST_F(KlausurenTest, OhneKlausurmarkeGibtEsNichtsAnzukreuzen) {
  VarianteLaden([](KonfigJson::Json& d) { Marke(d, kKlausur)["bezeichnung"] = "Schriftlich"; });
  Assistentneu& a = OeffnenAuf(2);
  for (const std::string& zeile : Zeilen(a))
    EXPECT_TRUE(zeile.ends_with("|")) << zeile;
  // Even a tick that reached the handler changes nothing and leaves the pupil unchanged.
  auto& liste = Klausurliste(a);
  liste.Zelltyp(0, 2, Zellart::Ankreuzfeld);
  liste.Angekreuzt(0, 2, false);
  a.Klausurliste_CellAction(0, 2);
  EXPECT_EQ(Markiert("D"), "123456");
  EXPECT_FALSE(Pupil().istGeaendert);
}

}  // namespace
}  // namespace ziru::assistenttest
