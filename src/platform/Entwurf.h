// Entwurf: the design tables from which a window and its controls are built, one row per control.
#pragma once

#include <string_view>

#include "platform/Farbe.h"
#include "platform/Schrift.h"

namespace ziru::plattform {

enum class Fensterart {
  // A plain document window with a title bar.
  Dokument,
  // A movable modal dialog: title bar, no close, minimise or maximise buttons.
  ModalerDialog,
  // A plain box without title bar (splash screen, about box).
  SchlichteBox,
};

// The window's own design values. Sizes are those of the content area, below the menu bar.
struct Fensterentwurf {
  // The window class; also the window's object name, by which tests find it.
  std::string_view Klasse{};
  std::string_view Titel{};
  int Breite = 0;
  int Hoehe = 0;
  Fensterart Art = Fensterart::Dokument;
  bool Groessenaenderbar = false;
  int MinBreite = 64;
  int MinHoehe = 64;
  int MaxBreite = 32000;
  int MaxHoehe = 32000;
  bool Schliessfeld = false;
  bool Minimierfeld = false;
  bool Maximierfeld = false;
  // The window shows the application's menu bar above its content.
  bool Menueleiste = true;
  // A picture of the resources drawn at the content's top left corner, under every control.
  std::string_view Hintergrundbild{};
};

enum class Steuerart {
  Knopf,           // push button
  Etikett,         // label, plain text only
  Ankreuzfeld,     // check box
  Registerleiste,  // tab panel
  Textfeld,        // one-line text field
  Textbereich,     // styled, read-only, multi-line text area
  Liste,           // multi-column list box
  Kantenknopf,     // bevel button, push or toggle, with an optional pop-up menu
  Trennlinie,      // separator line
  Gruppe,          // group box without caption
  Zeitgeber,       // timer; no place on the window
};

enum class Ausrichtung { Standard, Links, Mitte, Rechts };

// Edge locks as a bit set: a control locked to the right or bottom edge moves with it, one
// locked to both opposite edges grows with the window.
namespace Kante {
inline constexpr unsigned Links = 1;
inline constexpr unsigned Oben = 2;
inline constexpr unsigned Rechts = 4;
inline constexpr unsigned Unten = 8;
}  // namespace Kante

enum class Gitterlinie { Keine, Gepunktet, Durchgezogen };

// One control. Positions are content-area coordinates of the window, also for a control that
// lies on a tab panel or on a list. Lists of texts (tab captions, list headings, column widths)
// are written as one text with "|" between the entries.
struct Steuerentwurf {
  Steuerart Art = Steuerart::Etikett;
  std::string_view Name{};
  // The element of a control array, -1 for a single control. The object name of element i is
  // Name + "(" + i + ")", e.g. "SekIFach(3)".
  int Index = -1;
  int Links = 0;
  int Oben = 0;
  int Breite = 0;
  int Hoehe = 0;
  // Caption or design text; "\r" or "\n" break the lines of a multi-line label.
  std::string_view Text{};
  ::ziru::plattform::Schrift Schrift{};
  Farbe Textfarbe = kSchwarz;
  ::ziru::plattform::Ausrichtung Ausrichtung = ::ziru::plattform::Ausrichtung::Standard;
  // A label's lines break at blanks; a word longer than the line breaks where the line ends.
  bool Mehrzeilig = false;
  bool Aktiviert = true;
  bool Sichtbar = true;
  unsigned Sperren = Kante::Links | Kante::Oben;
  // Return presses the default button, Escape the cancel button.
  bool Standardknopf = false;
  bool Abbruchknopf = false;
  // Keyboard focus order among the window's controls; -1 keeps the creation order.
  int Tabfolge = -1;
  bool NimmtFokus = true;
  // The control it lies on, by name: a tab panel (with the page), a group, or a list (the
  // control then scrolls with the list's rows and is drawn above them).
  std::string_view Auf{};
  int AufIndex = -1;
  int Seite = -1;

  // Text field and text area.
  bool NurLesen = false;
  int MaxLaenge = 0;
  bool Rahmen = true;
  // List box.
  int Spalten = 1;
  std::string_view Spaltenbreiten{};
  bool Kopfzeile = false;
  // The heading row's height; 0 makes it as high as a row.
  int Kopfhoehe = 0;
  int Zeilenhoehe = 16;
  Gitterlinie GitterWaagerecht = Gitterlinie::Keine;
  Gitterlinie GitterSenkrecht = Gitterlinie::Keine;
  // A vertical scroll bar, shown only when the rows do not fit.
  bool Rollbalken = false;
  // 0: the style's bar lies inside the list, over the right edge of its last column. A width:
  // the bar is that slim and stands beside the columns, right of the list's design width; the
  // list grows by it while the bar shows, so every column stays whole and clickable.
  int RollbalkenBreite = 0;
  // Bevel button.
  bool Umschalter = false;
  bool MitMenue = false;
  // Check box and toggle: the value at start.
  bool Wert = false;
  // Timer.
  int Periode = 0;
  bool Einmalig = true;
};

}  // namespace ziru::plattform
