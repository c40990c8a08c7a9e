// AssistentneuTest: the wizard window: one instance, its title, the closing page in both modes,
// the page switch and the quit question through the menu item and through closing the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <map>
#include <string>

#include "Assistentumgebung.h"
#include "platform/Attrappen.h"
#include "platform/Steuerelement.h"
#include "shell/FrageDialog.h"
#include "shell/Startzustand.h"

namespace ziru::assistenttest {
namespace {

using plattform::Etikett;
using plattform::Knopf;

// Relative luminance of an sRGB colour, as the contrast rules of readable text define it.
double Leuchtdichte(QRgb farbe) {
  auto kanal = [](int wert) {
    const double c = wert / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

double Kontrast(QRgb a, QRgb b) {
  const double hell = std::max(Leuchtdichte(a), Leuchtdichte(b));
  const double dunkel = std::min(Leuchtdichte(a), Leuchtdichte(b));
  return (hell + 0.05) / (dunkel + 0.05);
}

class AssistentneuTest : public Assistentumgebung {
 protected:
  std::string Text(Assistentneu& a, const char* name) { return a.Steuer<Etikett>(name).Text(); }
};

TEST_F(AssistentneuTest, EinFensterMitDemNamenDesSchuelersImTitel) {
  Assistentneu& a = Oeffnen();
  EXPECT_EQ(a.Titel(), " Wahl-Assistent für Lena Sommer");
  EXPECT_EQ(W()->windowTitle().toStdString(), " Wahl-Assistent für Lena Sommer");
  // A second call finds the same window and sets nothing up again.
  a.Titel("anders");
  EXPECT_EQ(&AssistentneuInstanz(), &a);
  EXPECT_EQ(a.Titel(), "anders");
  EXPECT_EQ(plattform::OffeneFenster().size(), 1u);
  // A minimise button, no close or maximise button, a fixed size.
  EXPECT_TRUE(W()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(W()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(W()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(W("Inhalt")->minimumSize(), W("Inhalt")->maximumSize());
  // It opens on the first page, centred within the screen's area as far as it fits.
  EXPECT_EQ(a.Steuer<plattform::Registerleiste>("Phasen").Wert(), 0);
  const plattform::Rechteck schirm = plattform::Bildschirmbereich();
  const int frei = schirm.Breite - W()->frameGeometry().width();
  EXPECT_EQ(W()->frameGeometry().left(), schirm.Links + std::max(0, frei / 2));
}

TEST_F(AssistentneuTest, TitelUndDateinameMitDenNamenDesSchuelers) {
  Pupil().Basis.Name = "Müller";
  Pupil().Basis.Vorname = "Jörg";
  Assistentneu& a = Oeffnen();
  // The title shows the names as entered, the closing texts the choice file's name.
  EXPECT_EQ(a.Titel(), " Wahl-Assistent für Jörg Müller");
  EXPECT_EQ(Text(a, "Abschluss2"),
            "Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem "
            "Rechner und du kannst selbst eine Mail an deine Beratungslehrer schicken.\n"
            "Du kannst auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings "
            "selbst die auf der Festplatte gespeicherte Datei »ZIRUZurad Mueller,Joerg.tvw« als "
            "Mailanhang hinzufügen.");
  EXPECT_EQ(Text(a, "VersendenText"),
            "Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
            "Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen »ZIRUZurad "
            "Mueller,Joerg.tvw« gespeichert.");
  EXPECT_EQ(Text(a, "SpeichernText"),
            "Ich bin mit meiner Laufbahnwahl zufrieden, möchte die Wahldaten aber nicht "
            "verschicken, sondern unter dem Namen »ZIRUZurad Mueller,Joerg.tvw« auf der "
            "Festplatte sichern.");
  EXPECT_TRUE(Text(a, "Abschluss1").starts_with("Jetzt solltest du deine Daten sichern!\n"));
  // Nothing moves or hides outside school mode.
  EXPECT_TRUE(a.Steuer<Knopf>("PushZwischenSpeichern").Sichtbar());
  EXPECT_EQ(a.Steuer<Knopf>("PushVersenden").Oben(), 293);
  EXPECT_EQ(a.Steuer<Knopf>("PushSpeichern").Oben(), 381);
  Seite(a, 5);
  EXPECT_EQ(Text(a, "txtEMail"), "beratung@gymnasium-beispiel.de");
  EXPECT_TRUE(W("PushZwischenSpeichern")->isVisible());
  guitest::Bildschirmfoto(W(), "assistent-abschluss");
}

TEST_F(AssistentneuTest, ErklaerungenNebenDenKnoepfenSindGesperrtUndDochLesbar) {
  Assistentneu& a = OeffnenAuf(5);
  const QImage bild = W()->grab().toImage();
  for (const char* name : {"ZwischenSpeichernText", "VersendenText", "SpeichernText"}) {
    SCOPED_TRACE(name);
    QWidget* etikett = W(name);
    EXPECT_FALSE(etikett->isEnabled());
    EXPECT_FALSE(a.Steuer<Etikett>(name).Aktiviert());
    // Where the label shows on the page: its background is the colour most of its pixels
    // have, its text the darkest pixel.
    const QRect ort(etikett->mapTo(W(), QPoint(0, 0)), etikett->size());
    std::map<QRgb, int> anzahl;
    QRgb dunkelstes = qRgb(255, 255, 255);
    for (int y = ort.top(); y <= ort.bottom(); ++y)
      for (int x = ort.left(); x <= ort.right(); ++x) {
        const QRgb p = bild.pixel(x, y) | 0xFF000000;
        ++anzahl[p];
        if (Leuchtdichte(p) < Leuchtdichte(dunkelstes)) dunkelstes = p;
      }
    const QRgb hintergrund =
        std::max_element(anzahl.begin(), anzahl.end(), [](const auto& l, const auto& r) {
          return l.second < r.second;
        })->first;
    EXPECT_GE(Kontrast(dunkelstes, hintergrund), 4.5)
        << std::hex << "Text " << dunkelstes << " auf " << hintergrund;
    // Still greyed: not the black of an enabled label.
    EXPECT_GT(Leuchtdichte(dunkelstes), Leuchtdichte(qRgb(0, 0, 0)));
  }
}

TEST_F(AssistentneuTest, SchulmodusOrdnetDieAbschlussseiteNeu) {
  Startzustand::Schulmodus = true;
  Assistentneu& a = Oeffnen();
  EXPECT_FALSE(a.Steuer<Knopf>("PushZwischenSpeichern").Sichtbar());
  EXPECT_FALSE(a.Steuer<Etikett>("ZwischenSpeichernText").Sichtbar());
  struct Ort {
    const char* Name;
    int Oben;
  };
  for (const Ort& o : {Ort{"PushVersenden", 202}, Ort{"VersendenText", 205},
                       Ort{"PushSpeichern", 293}, Ort{"SpeichernText", 293}}) {
    auto& s = a.Steuer<plattform::Steuerelement>(o.Name);
    EXPECT_EQ(s.Oben(), o.Oben) << o.Name;
    EXPECT_EQ(W(o.Name)->geometry().top(), o.Oben) << o.Name;
  }
  EXPECT_EQ(Text(a, "Abschluss1"),
            "\nACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch "
            "alle Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in "
            "Ordnung ist.");
  EXPECT_EQ(Text(a, "Abschluss2"), "");
  // The design texts stay, with "<mein Name>" in them.
  EXPECT_TRUE(Text(a, "VersendenText").ends_with("»ZIRUZurad <mein Name>.tvw« gespeichert."));
  EXPECT_NE(Text(a, "SpeichernText").find("<mein Name>"), std::string::npos);
  Seite(a, 5);
  EXPECT_EQ(Text(a, "txtEMail"), "");
  EXPECT_FALSE(W("PushZwischenSpeichern")->isVisible());
  EXPECT_TRUE(W("PushVersenden")->isVisible());
  guitest::Bildschirmfoto(W(), "assistent-abschluss-schulmodus");
}

TEST_F(AssistentneuTest, BeendenOhneAenderungenFragtNicht) {
  Assistentneu& a = Oeffnen();
  plattform::MenuepunktWaehlen(&a, "AblageBeenden");
  EXPECT_TRUE(Fragen.empty());
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

TEST_F(AssistentneuTest, BeendenMitAenderungenFragtUndJaBeendet) {
  Assistentneu& a = Oeffnen();
  Pupil().Geaendert();
  Antworten = {true};
  plattform::MenuepunktWaehlen(&a, "AblageBeenden");
  ASSERT_EQ(Fragen.size(), 1u);
  EXPECT_EQ(Fragen[0].Titel, "");
  EXPECT_EQ(Fragen[0].Text,
            "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet "
            "werden?");
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

TEST_F(AssistentneuTest, NeinBleibtAufDerAbschlussseite) {
  Assistentneu& a = Oeffnen();
  Seite(a, 2);
  Pupil().Geaendert();
  Antworten = {false};
  plattform::MenuepunktWaehlen(&a, "AblageBeenden");
  EXPECT_EQ(Fragen.size(), 1u);
  EXPECT_FALSE(plattform::BeendenAngefordert());
  EXPECT_EQ(a.Steuer<plattform::Registerleiste>("Phasen").Wert(), 5);
  // The page was switched as a click does: the address shows.
  EXPECT_EQ(Text(a, "txtEMail"), "beratung@gymnasium-beispiel.de");
  // "Nein" on the closing page refreshes nothing.
  a.Steuer<Etikett>("txtEMail").Text("unverändert");
  Antworten = {false};
  EXPECT_TRUE(a._AblageBeenden_Action());
  EXPECT_EQ(Text(a, "txtEMail"), "unverändert");
  EXPECT_FALSE(plattform::BeendenAngefordert());
}

TEST_F(AssistentneuTest, SchliessenDurchDenFenstermanagerFragtWieBeenden) {
  Oeffnen();
  // Unchanged: it quits without a question, and the window goes.
  W()->close();
  guitest::Verarbeiten();
  EXPECT_TRUE(Fragen.empty());
  EXPECT_TRUE(plattform::BeendenAngefordert());
  EXPECT_EQ(plattform::FensterFinden<Assistentneu>(), nullptr);
}

TEST_F(AssistentneuTest, SchliessenMitAenderungenNeinHaeltDasFensterOffen) {
  Assistentneu& a = Oeffnen();
  Pupil().Geaendert();
  Antworten = {false, true};
  W()->close();
  guitest::Verarbeiten();
  ASSERT_EQ(Fragen.size(), 1u);
  EXPECT_EQ(Fragen[0].Text,
            "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet "
            "werden?");
  EXPECT_FALSE(plattform::BeendenAngefordert());
  ASSERT_NE(guitest::Fensterwidget("Assistentneu"), nullptr);
  EXPECT_FALSE(a.Geschlossen());
  EXPECT_EQ(a.Steuer<plattform::Registerleiste>("Phasen").Wert(), 5);
  // "Ja" the second time quits.
  W()->close();
  guitest::Verarbeiten();
  EXPECT_EQ(Fragen.size(), 2u);
  EXPECT_TRUE(plattform::BeendenAngefordert());
}

// The quit question as the pupil meets it: the real question dialog, answered with the mouse,
// after Ctrl+Q and after closing the window. "Nein" keeps the wizard open on the closing page,
// "Ja" quits.
TEST_F(AssistentneuTest, BeendenFragtImEchtenDialog) {
  Mitteilungen::FragenanzeigeSetzen(FrageImDialog);
  enum class Weg { StrgQ, Schliessen };
  struct Fall {
    const char* Name;
    Weg Art;
    const char* Knopf;
    bool Beendet;
  };
  const Fall faelle[] = {
      {"Strg+Q, Nein", Weg::StrgQ, "NeinButton", false},
      {"Schließen, Nein", Weg::Schliessen, "NeinButton", false},
      {"Strg+Q, Ja", Weg::StrgQ, "JaButton", true},
      {"Schließen, Ja", Weg::Schliessen, "JaButton", true},
  };
  Assistentneu& a = Oeffnen();
  std::string titel;
  std::string frage;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    // Only the last case may close the window.
    ASSERT_EQ(guitest::Fensterwidget("Assistentneu"), W());
    plattform::BeendenZuruecksetzen();
    Seite(a, 2);
    Pupil().Geaendert();
    titel = "nicht gefragt";
    frage.clear();
    guitest::WennSichtbar("FrageDialog", [&](QWidget* d) {
      titel = d->windowTitle().toStdString();
      frage = guitest::Steuer<QLabel>(d, "FrageText")->text().toStdString();
      QTest::mouseClick(guitest::Steuer(d, fall.Knopf), Qt::LeftButton);
    });
    switch (fall.Art) {
      case Weg::StrgQ:
        StrgQ();
        break;
      case Weg::Schliessen:
        W()->close();
        break;
    }
    guitest::Verarbeiten();
    EXPECT_EQ(titel, "");
    EXPECT_EQ(frage,
              "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet "
              "werden?");
    EXPECT_EQ(guitest::Fensterwidget("FrageDialog"), nullptr);
    EXPECT_EQ(plattform::BeendenAngefordert(), fall.Beendet);
    if (!fall.Beendet) {
      ASSERT_EQ(guitest::Fensterwidget("Assistentneu"), W());
      EXPECT_EQ(a.Steuer<plattform::Registerleiste>("Phasen").Wert(), 5);
    }
  }
  // Closing with "Ja" closes the window as well.
  EXPECT_EQ(guitest::Fensterwidget("Assistentneu"), nullptr);
}

TEST_F(AssistentneuTest, DruckenAusJederSeiteGiltAlsErledigt) {
  // Every print stops at the page set-up, which the fake cancels.
  plattform::Testattrappen attrappen;
  attrappen.Druck.SeiteOk = false;
  Assistentneu& a = Oeffnen();
  // The item "Drucken" of the window's own menu bar, as the pupil chooses it.
  auto* menuepunkt = W()->findChild<QAction*>("AblageDrucken");
  ASSERT_NE(menuepunkt, nullptr);
  for (int seite = 0; seite < 6; ++seite) {
    Seite(a, seite);
    EXPECT_TRUE(a._AblageDrucken_Action()) << seite;
    const int vorher = attrappen.Druck.SeitenDialoge;
    menuepunkt->trigger();
    guitest::Verarbeiten();
    EXPECT_EQ(attrappen.Druck.SeitenDialoge, vorher + 1) << seite;
  }
  EXPECT_TRUE(a.MenuehandlerVon("AblageDrucken")());
  EXPECT_EQ(attrappen.Druck.SeitenDialoge, 13);
  EXPECT_FALSE(plattform::BeendenAngefordert());
}

}  // namespace
}  // namespace ziru::assistenttest
