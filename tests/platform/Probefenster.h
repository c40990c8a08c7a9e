// Probefenster: a window with one control of every kind, built from a design table as the
// program's windows are, recording the events it receives.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Fenster.h"
#include "platform/Grafik.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Registerleiste.h"
#include "platform/Textbereich.h"
#include "platform/Zeitgeber.h"

namespace ziru::plattformtest {

using namespace plattform;

// The window's design is resizable from 400 by 300 down to a minimum of 300 by 200.
inline constexpr Fensterentwurf kProbeEntwurf{
    .Klasse = "Probefenster",
    .Titel = "Probe",
    .Breite = 400,
    .Hoehe = 300,
    .Groessenaenderbar = true,
    .MinBreite = 300,
    .MinHoehe = 200,
};

// Controls with `Auf` and `Seite` sit on that page of the named control. "Linie" sits on "Liste"
// instead. The two labels share the name "Text" and differ only by `Index` 0 and 2, just as "Wahl"
// carries `Index` 1, so lookups must give the index too. The "Wecker" period of 1000 is what a
// test relies on when it advances the clock by 999 and expects no firing.
inline constexpr std::array kProbeSteuer{
    Steuerentwurf{.Art = Steuerart::Registerleiste,
                  .Name = "Seiten",
                  .Links = 10,
                  .Oben = 10,
                  .Breite = 380,
                  .Hoehe = 200,
                  .Text = "Eins|Zwei"},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "Text",
                  .Index = 0,
                  .Links = 20,
                  .Oben = 50,
                  .Breite = 200,
                  .Hoehe = 20,
                  .Text = "Seite eins",
                  .Auf = "Seiten",
                  .Seite = 0},
    Steuerentwurf{.Art = Steuerart::Etikett,
                  .Name = "Text",
                  .Index = 2,
                  .Links = 20,
                  .Oben = 50,
                  .Breite = 200,
                  .Hoehe = 20,
                  .Text = "Seite <b>zwei</b>",
                  .Auf = "Seiten",
                  .Seite = 1},
    Steuerentwurf{.Art = Steuerart::Liste,
                  .Name = "Liste",
                  .Links = 20,
                  .Oben = 80,
                  .Breite = 200,
                  .Hoehe = 100,
                  .Auf = "Seiten",
                  .Seite = 0,
                  .Spalten = 2,
                  .Spaltenbreiten = "120",
                  .Zeilenhoehe = 20,
                  .Rollbalken = true},
    Steuerentwurf{.Art = Steuerart::Trennlinie,
                  .Name = "Linie",
                  .Links = 20,
                  .Oben = 120,
                  .Breite = 200,
                  .Hoehe = 2,
                  .Auf = "Liste"},
    Steuerentwurf{.Art = Steuerart::Kantenknopf,
                  .Name = "Wahl",
                  .Index = 1,
                  .Links = 240,
                  .Oben = 80,
                  .Breite = 100,
                  .Hoehe = 22,
                  .Text = "Fach",
                  .NimmtFokus = false,
                  .Auf = "Seiten",
                  .Seite = 0,
                  .MitMenue = true},
    Steuerentwurf{.Art = Steuerart::Kantenknopf,
                  .Name = "Schalter",
                  .Links = 240,
                  .Oben = 110,
                  .Breite = 100,
                  .Hoehe = 22,
                  .Text = "Klausur",
                  .Auf = "Seiten",
                  .Seite = 0,
                  .Umschalter = true},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "Ok",
                  .Links = 300,
                  .Oben = 260,
                  .Breite = 80,
                  .Hoehe = 22,
                  .Text = "Ok",
                  .Sperren = Kante::Rechts | Kante::Unten,
                  .Standardknopf = true,
                  .Tabfolge = 1},
    Steuerentwurf{.Art = Steuerart::Knopf,
                  .Name = "Abbrechen",
                  .Links = 200,
                  .Oben = 260,
                  .Breite = 80,
                  .Hoehe = 22,
                  .Text = "Abbrechen",
                  .Sperren = Kante::Unten,
                  .Abbruchknopf = true,
                  .Tabfolge = 0},
    Steuerentwurf{.Art = Steuerart::Textfeld,
                  .Name = "Eingabe",
                  .Links = 20,
                  .Oben = 230,
                  .Breite = 150,
                  .Hoehe = 22,
                  .Sperren = Kante::Links | Kante::Rechts,
                  .MaxLaenge = 5},
    Steuerentwurf{.Art = Steuerart::Zeitgeber, .Name = "Wecker", .Periode = 1000},
};

// Each event the window receives is recorded as a short string in `Ereignisse`, in the order it
// arrived.
class Probefenster : public Fenster {
 public:
  // The base class builds every control from the two tables first, so the named lookups below find
  // them. The handlers capture `this`, so they belong to this window's lifetime.
  Probefenster() : Fenster(kProbeEntwurf, kProbeSteuer) {
    Steuer<Knopf>("Ok").BeiAktion([this] { Ereignisse.push_back("Ok"); });
    Steuer<Knopf>("Abbrechen").BeiAktion([this] { Ereignisse.push_back("Abbrechen"); });
    // The text is built from the bar's value at the moment the handler runs, for example "Seite
    // 1".
    Steuer<Registerleiste>("Seiten").BeiWechsel([this] {
      Ereignisse.push_back("Seite " + std::to_string(Steuer<Registerleiste>("Seiten").Wert()));
    });
  }

  // `Zerstoert` is shared by all instances and never reset here, so a test should compare it
  // before and after rather than against a fixed count.
  ~Probefenster() override { ++Zerstoert; }

  void Event_Open() override { Ereignisse.push_back("Open"); }
  // Each close request is recorded whatever the answer. The answer is whatever `SchliessenErlaubt`
  // holds, so a test can flip it to get the other outcome.
  bool Event_CloseRequest() override {
    Ereignisse.push_back("CloseRequest");
    return SchliessenErlaubt;
  }
  void Event_Resized() override { Ereignisse.push_back("Resized"); }
  // Painting records nothing. It only fills a 5 by 5 green square at the origin, which gives a
  // known pixel to look for.
  void Event_Paint(Grafik& g) override {
    g.Vordergrund(Farbe::Hex(0x00FF00));
    g.RechteckFuellen(0, 0, 5, 5);
  }
  // The press is recorded with its coordinates, for example "MouseDown 10,20", and the method
  // always returns true.
  bool Event_MouseDown(int x, int y) override {
    Ereignisse.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }
  // The release is recorded without coordinates, so only its order relative to other events can be
  // checked.
  void Event_MouseUp(int, int) override { Ereignisse.push_back("MouseUp"); }

  // This starts true, so closes are allowed unless a test sets it otherwise.
  bool SchliessenErlaubt = true;
  std::vector<std::string> Ereignisse;
  static inline int Zerstoert = 0;
};

}  // namespace ziru::plattformtest
