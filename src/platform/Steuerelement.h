// Steuerelement: the base of every control of a window, and the simple controls (push button,
// label, check box, text field, separator, group box).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Entwurf.h"
#include "platform/Farbe.h"

namespace ziru::plattform {

class Fenster;

namespace intern {
class Kern;
}

// What every entry of a window's design table is: a named member of one window.
class Element {
 public:
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& Name() const { return zName; }
  // The element of a control array; -1 for a single control.
  int Index() const { return zIndex; }
  // "Name" or "Name(Index)": the object name by which tests find the control.
  std::string Objektname() const;
  Fenster& Besitzer() const { return zFenster; }

 protected:
  Element(Fenster& fenster, const Steuerentwurf& entwurf);

 private:
  Fenster& zFenster;
  std::string zName;
  int zIndex;
};

// A control with a place on the window. Its position is kept in content-area coordinates of
// the window, also when it lies on a tab panel or on a list. Visible means the control's own
// flag; it shows while that flag is set and the page or control it lies on shows.
class Steuerelement : public Element {
 public:
  ~Steuerelement() override;

  int Links() const { return zLinks; }
  int Oben() const { return zOben; }
  int Breite() const { return zBreite; }
  int Hoehe() const { return zHoehe; }
  void Links(int links);
  void Oben(int oben);
  void Breite(int breite);
  void Hoehe(int hoehe);

  bool Sichtbar() const { return zSichtbar; }
  void Sichtbar(bool sichtbar);
  bool Aktiviert() const;
  void Aktiviert(bool aktiviert);
  void NeuZeichnen();
  // Gives this control the keyboard focus, also before its window shows, and marks it as the
  // keyboard marks it, so that the user sees where Space goes.
  void Fokussieren();

  // For the platform.
  intern::Kern& Kern() const { return *zKern; }
  const std::string& Auf() const { return zAuf; }
  int AufIndex() const { return zAufIndex; }
  int Seite() const { return zSeite; }
  unsigned Sperren() const { return zSperren; }
  void GeometrieSetzen(int links, int oben, int breite, int hoehe);

 protected:
  Steuerelement(Fenster& fenster, const Steuerentwurf& entwurf, intern::Kern& kern);

 private:
  intern::Kern* zKern;
  int zLinks;
  int zOben;
  int zBreite;
  int zHoehe;
  bool zSichtbar;
  std::string zAuf;
  int zAufIndex;
  int zSeite;
  unsigned zSperren;
};

class Knopf : public Steuerelement {
 public:
  Knopf(Fenster& fenster, const Steuerentwurf& entwurf);

  std::string Beschriftung() const;
  void Beschriftung(std::string_view text);
  bool Standardknopf() const { return zStandard; }
  bool Abbruchknopf() const { return zAbbruch; }

  // Raised when the button is pressed (click, Return for the default, Escape for the cancel
  // button, or Druecken).
  void BeiAktion(std::function<void()> aktion) { zAktion = std::move(aktion); }
  // Presses the button as a click would, if it is enabled.
  void Druecken();

  // For the platform.
  void AktionAusloesen();

 private:
  bool zStandard;
  bool zAbbruch;
  std::function<void()> zAktion;
};

// A label. Its text is always plain text, never markup.
class Etikett : public Steuerelement {
 public:
  Etikett(Fenster& fenster, const Steuerentwurf& entwurf);

  std::string Text() const;
  void Text(std::string_view text);
  void Textfarbe(Farbe farbe);
  // The height that the text takes at the label's width, its lines broken as the label breaks
  // them: more than Hoehe when the text runs past the label's bottom.
  int Textbedarf() const;

  // Mouse down on the label at (x, y) relative to it; true receives the matching MouseUp. A
  // label without this handler lets clicks through to the window beneath it.
  void BeiMausDruck(std::function<bool(int x, int y)> handler);
  void BeiMausLos(std::function<void(int x, int y)> handler) { zMausLos = std::move(handler); }

  // For the platform.
  bool MausDruck(int x, int y);
  void MausLos(int x, int y);

 private:
  std::function<bool(int, int)> zMausDruck;
  std::function<void(int, int)> zMausLos;
};

class Ankreuzfeld : public Steuerelement {
 public:
  Ankreuzfeld(Fenster& fenster, const Steuerentwurf& entwurf);

  bool Wert() const;
  // Setting another value raises the action as a click does.
  void Wert(bool wert);
  std::string Beschriftung() const;
  void Beschriftung(std::string_view text);

  // Raised whenever the value changes.
  void BeiAktion(std::function<void()> aktion) { zAktion = std::move(aktion); }

  // For the platform.
  void AktionAusloesen();

 private:
  std::function<void()> zAktion;
};

class Textfeld : public Steuerelement {
 public:
  Textfeld(Fenster& fenster, const Steuerentwurf& entwurf);

  std::string Text() const;
  void Text(std::string_view text);
  // At most this many characters can be typed; 0 for no limit of the program's own.
  int MaxLaenge() const;
  void MaxLaenge(int zeichen);
  bool NurLesen() const;
  void NurLesen(bool nurLesen);

  // Raised after every change of the text, typed or set.
  void BeiAenderung(std::function<void()> handler) { zAenderung = std::move(handler); }

  // For the platform.
  void AenderungMelden();

 private:
  std::function<void()> zAenderung;
};

// A horizontal or vertical line.
class Trennlinie : public Steuerelement {
 public:
  Trennlinie(Fenster& fenster, const Steuerentwurf& entwurf);
};

// A frame without caption that other controls lie on.
class Gruppe : public Steuerelement {
 public:
  Gruppe(Fenster& fenster, const Steuerentwurf& entwurf);
};

}  // namespace ziru::plattform
