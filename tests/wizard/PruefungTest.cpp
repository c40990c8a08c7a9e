// PruefungTest: the message areas read back from their documents: each message in its kind's
// colour at size 12 without its kind marker, a gap of size 3 behind it, against the engine's page
// check on the sample and on careers with errors and warnings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTextEdit>
#include <string>
#include <vector>

#include "Assistentumgebung.h"
#include "platform/Textbereich.h"
#include "pupil/Fachauswahl.h"
#include "rules/Seitenpruefung.h"

namespace ziru::assistenttest {
namespace {

using plattform::Farbe;
using plattform::Textlauf;

constexpr Farbe kRot = Farbe::Hex(0xBE0000);
constexpr Farbe kGruen = Farbe::Hex(0x007F00);
constexpr Farbe kSchwarz = Farbe::Hex(0x000000);
constexpr Farbe kWeiss = Farbe::Hex(0xFFFFFF);

Textlauf Lauf(std::string text, Farbe farbe, double groesse, bool fett = false) {
  return Textlauf{std::move(text), farbe, groesse, fett};
}

// A message line and its gap as the area holds them.
void Meldungszeile(std::vector<Textlauf>& laeufe, const std::string& text, Farbe farbe) {
  laeufe.push_back(Lauf(text + "\n", farbe, 12));
  laeufe.push_back(Lauf("\n", farbe, 3));
}

std::string Zeigen(const std::vector<Textlauf>& laeufe) {
  std::string text;
  for (const Textlauf& l : laeufe)
    text += "[" + std::to_string(l.Farbe.AlsHex()) + "/" + std::to_string(l.Groesse) +
            (l.Fett ? "/fett" : "") + "] " + l.Text;
  return text;
}

class PruefungTest : public Assistentumgebung {
 protected:
  // What the engine's check of the list gives for the current pupil, as the area must show it.
  std::vector<Textlauf> Erwartet(std::int32_t liste) {
    std::vector<Textlauf> laeufe;
    const Pruefliste programm = WizardProgramm(Pupil().GeltendeAPO(), liste);
    for (const Meldung& m : SeitePruefen(Pupil(), programm))
      Meldungszeile(laeufe, OhneKennung(m.Text), m.Warnung ? kGruen : kRot);
    return laeufe;
  }

  // Each page with its area and its check list.
  struct Seitencheck {
    int Seite;
    Prueftextfeld& (Assistentneu::*Bereich)();
    std::int32_t Liste;
  };
  static constexpr Seitencheck kSeiten[] = {
      {1, &Assistentneu::PruefungFaecher, kListeFaecherwahl},
      {2, &Assistentneu::PruefungKlausuren, kListeKlausuren},
      {3, &Assistentneu::PruefungAbitur, kListeAbiturfaecher},
      {4, &Assistentneu::PruefungQualifikation, kListeLaufbahn},
  };

  void JedeSeiteWieDieEngine(Assistentneu& a) {
    for (const Seitencheck& s : kSeiten) {
      Seite(a, s.Seite);
      const std::vector<Textlauf> gezeigt = (a.*s.Bereich)().Bereich().Laeufe();
      EXPECT_EQ(Zeigen(gezeigt), Zeigen(Erwartet(s.Liste))) << "Seite " << s.Seite;
    }
  }
};

TEST_F(PruefungTest, DasBeispielZeigtAufKeinerSeiteEineMeldung) {
  Assistentneu& a = Oeffnen();
  JedeSeiteWieDieEngine(a);
  for (const Seitencheck& s : kSeiten)
    EXPECT_EQ((a.*s.Bereich)().Bereich().Text(), "") << s.Seite;
}

TEST_F(PruefungTest, FehlerRotUndWarnungenGruenInDerReihenfolgeDerPruefung) {
  // Two courses below 5 points in Eph.2 warn; Deutsch and Mathematik missing are errors.
  Pupil().Laufbahn.FindeFachdaten("E")->KursZeigen(2)->Note = "03";
  Pupil().Laufbahn.FindeFachdaten("F")->KursZeigen(2)->Note = "02";
  AuswahlUebernehmen(Pupil(), Menge::Aus(",D,M,"), Menge());
  Assistentneu& a = Oeffnen();
  JedeSeiteWieDieEngine(a);
  // Written out: each page's lines in the order of its check program. "Laufbahn" runs the lists
  // of the other pages where its own program calls them, its warning among the errors.
  const std::string deutschEph =
      "Du musst Deutsch in beiden Halbjahren der Einführungsphase belegen.";
  const std::string matheEph =
      "Du musst Mathematik in beiden Halbjahren der Einführungsphase belegen.";
  const std::string stundenEph =
      "Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.";
  const std::string erstesFach =
      "Du musst genau ein 1. Abiturfach wählen; es ist dein erster Leistungskurs.";
  const std::string drittesFach = "Du musst genau ein 3. Abiturfach wählen.";
  const std::string zuWenigeKurse =
      "Du hast zu wenige Kurse in der Qualifikationsphase: für die Gesamtqualifikation müssen "
      "mindestens 35 Kurse angerechnet werden.";
  struct Zeile {
    std::string Text;
    Farbe Art;
  };
  const std::vector<Zeile> faecherwahl = {{deutschEph, kRot}, {matheEph, kRot}, {stundenEph, kRot}};
  const std::vector<Zeile> abitur = {
      {erstesFach, kRot}, {drittesFach, kRot}, {zuWenigeKurse, kRot}};
  std::vector<Zeile> gesamt = faecherwahl;
  gesamt.insert(
      gesamt.end(),
      {{"Du musst Deutsch bis zum Ende der Qualifikationsphase belegen.", kRot},
       {"Du musst Mathematik bis zum Ende der Qualifikationsphase belegen.", kRot},
       {"Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe "
        "mindestens 34 Stunden belegt werden.",
        kRot},
       {"Du hast im 2. Halbjahr der Einführungsphase mehr als einen Kurs mit weniger als 5 "
        "Punkten. Damit ist deine Versetzung in die Qualifikationsphase gefährdet; sprich mit "
        "deiner Beratungslehrerin oder deinem Beratungslehrer.",
        kGruen}});
  gesamt.insert(gesamt.end(), abitur.begin(), abitur.end());
  const struct {
    Prueftextfeld& Bereich;
    std::vector<Zeile> Zeilen;
  } seiten[] = {{a.PruefungFaecher(), faecherwahl},
                {a.PruefungKlausuren(), {}},
                {a.PruefungAbitur(), abitur},
                {a.PruefungQualifikation(), gesamt}};
  for (const auto& seite : seiten) {
    std::vector<Textlauf> laeufe;
    for (const Zeile& z : seite.Zeilen)
      Meldungszeile(laeufe, z.Text, z.Art);
    EXPECT_EQ(Zeigen(seite.Bereich.Bereich().Laeufe()), Zeigen(laeufe))
        << seite.Bereich.Bereich().Name();
  }
  const std::vector<Textlauf> laufbahn = a.PruefungQualifikation().Bereich().Laeufe();
  ASSERT_GE(laufbahn.size(), 4u);
  EXPECT_EQ(laufbahn[0].Text,
            "Du musst Deutsch in beiden Halbjahren der Einführungsphase belegen.\n");
  EXPECT_EQ(laufbahn[0].Farbe, kRot);
  bool gruen = false;
  for (const Textlauf& l : laufbahn)
    gruen = gruen || (l.Farbe == kGruen && l.Text.starts_with("Du hast im 2. Halbjahr"));
  EXPECT_TRUE(gruen) << Zeigen(laufbahn);
  guitest::Bildschirmfoto(W(), "assistent-laufbahn-meldungen");
}

TEST_F(PruefungTest, JederLaufZeigtVonVornUndObenBeginnend) {
  AuswahlUebernehmen(Pupil(), Menge::Aus(",D,M,E,F,"), Menge());
  Assistentneu& a = Oeffnen();
  Seite(a, 4);
  auto* feld = W<QTextEdit>("PruefungQualifikation");
  ASSERT_GT(feld->verticalScrollBar()->maximum(), 0) << "zu wenige Meldungen zum Rollen";
  feld->verticalScrollBar()->setValue(feld->verticalScrollBar()->maximum());
  const std::string vorher = a.PruefungQualifikation().Bereich().Text();
  // Turning away and back runs the check again: the same lines, not twice, from the top.
  Seite(a, 5);
  Seite(a, 4);
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Text(), vorher);
  EXPECT_EQ(a.PruefungQualifikation().Bereich().Rollposition(), 0);
  EXPECT_EQ(feld->textCursor().position(), 0);
}

TEST_F(PruefungTest, MeldungszeilenVerlierenIhreKennungUndFolgenIhrerArt) {
  Assistentneu& a = Oeffnen();
  Prueftextfeld& bereich = a.PruefungFaecher();
  EXPECT_TRUE(bereich.Bereich().NurLesen());
  struct Fall {
    const char* Text;
    const char* Zeile;
    Farbe Art;
  };
  const Fall faelle[] = {
      {"W Die Abiturprüfung ist bestanden!", "Die Abiturprüfung ist bestanden!", kGruen},
      // The bullet is one character.
      {"• Die Abiturprüfung ist nicht bestanden!", "Die Abiturprüfung ist nicht bestanden!", kRot},
      {"Wegen", "gen", kGruen},
      {"E Erste Zeile\rzweite Zeile", "Erste Zeile\nzweite Zeile", kRot},
      {"W", "", kGruen},
      {"•", "", kRot},
      {"", "", kRot},
      // A lower-case "w" is no warning: texts compare byte for byte.
      {"w klein", "klein", kRot},
      {"E <b>kein</b> Markup", "<b>kein</b> Markup", kRot},
  };
  bereich.Leeren();
  std::vector<Textlauf> erwartet;
  for (const Fall& f : faelle) {
    bereich.FehlerAnzeigen(f.Text);
    bereich.Absatz();
    Meldungszeile(erwartet, f.Zeile, f.Art);
  }
  EXPECT_EQ(Zeigen(bereich.Bereich().Laeufe()), Zeigen(erwartet));
  bereich.Leeren();
  bereich.NachOben();
  EXPECT_EQ(bereich.Bereich().Text(), "");
  EXPECT_EQ(bereich.Bereich().Rollposition(), 0);
}

TEST_F(PruefungTest, ZwischenDenMeldungenLiegtEineViertelzeile) {
  Assistentneu& a = OeffnenAuf(1);
  Prueftextfeld& bereich = a.PruefungFaecher();
  bereich.Leeren();
  for (int i = 0; i < 3; ++i) {
    bereich.FehlerAnzeigen("• Du musst Deutsch belegen.");
    bereich.Absatz();
  }
  bereich.NachOben();
  guitest::Verarbeiten();
  // The top pixel row of each line's red ink, as the area shows it.
  const QImage bild = guitest::Zeilenflaeche(W("PruefungFaecher"))->grab().toImage();
  std::vector<int> oben;
  bool inZeile = false;
  for (int y = 0; y < bild.height(); ++y) {
    bool tinte = false;
    for (int x = 0; x < bild.width() && !tinte; ++x) {
      const QRgb p = bild.pixel(x, y);
      tinte = qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60;
    }
    if (tinte && !inZeile) oben.push_back(y);
    inZeile = tinte;
  }
  ASSERT_EQ(oben.size(), 3u);
  // A line of size 12 is 14 pixels high; the gap of size 3 adds about a quarter of that, where
  // a gap as high as a text line would put the lines 28 pixels apart.
  for (std::size_t i = 1; i < oben.size(); ++i)
    EXPECT_THAT(oben[i] - oben[i - 1], ::testing::AllOf(::testing::Ge(17), ::testing::Le(18)))
        << "Zeile " << i;
}

TEST_F(PruefungTest, UeberschriftUndNamenszeile) {
  Assistentneu& a = Oeffnen();
  Prueftextfeld& bereich = a.PruefungAbitur();
  bereich.Leeren();
  bereich.PruefungAnzeigen("Fächerwahl");
  bereich.NamenAnzeigen("Müller (Q1.1)");
  bereich.NamenAnzeigen("ohne Klammer");
  const std::vector<Textlauf> erwartet = {
      Lauf("Fächerwahl\n", kSchwarz, 12, true),   Lauf("\n", kSchwarz, 3, true),
      Lauf("• Müller ", kSchwarz, 12, true),      Lauf("(Q1.1)\n", kWeiss, 12),
      Lauf("• ohne Klammer", kSchwarz, 12, true), Lauf("\n", kWeiss, 12)};
  EXPECT_EQ(Zeigen(bereich.Bereich().Laeufe()), Zeigen(erwartet));
}

}  // namespace
}  // namespace ziru::assistenttest
