// AssistentneuEntwurf: the wizard's window design and its control table, one row per control in
// creation order, with the long design texts of the pages.
#include "wizard/AssistentneuEntwurf.h"

#include <array>
#include <string_view>

namespace ziru::AssistentneuEntwurf {

namespace {

using plattform::Ausrichtung;
using plattform::Gitterlinie;
using plattform::Schrift;
using plattform::Steuerart;
using plattform::Steuerentwurf;

// The window stays at 847 by 640 with a menu bar, no close box and a minimise box only. The tab
// panel `Phasen` at 20, 12, sized 807 by 608, leaves 20 pixels on each side (20 + 807 = 827, 847 −
// 827 = 20) and ends at 620, 20 pixels above the window's foot.
constexpr plattform::Fensterentwurf kFenster{
    .Klasse = "Assistentneu",
    .Titel = "Wahl-Assistent",
    .Breite = 847,
    .Hoehe = 640,
    .Art = plattform::Fensterart::Dokument,
    .Groessenaenderbar = false,
    .Schliessfeld = false,
    .Minimierfeld = true,
    .Maximierfeld = false,
    .Menueleiste = true,
};

// --- Design texts; lines are broken by "\r" -------------------------------------------------

// The blank inside "Sekundarstufe I" is a no-break space.
constexpr std::string_view kT0 =
    "Überprüfe zunächst die folgende Übersicht über die Fremdsprachen, die du in der "
    "Sekundarstufe\u00a0I belegt hattest. \r"
    "Deine Beratungslehrer haben diese Eintragungen aufgrund der in der Schule gespeicherten "
    "Daten vorgenommen. \r"
    "\r"
    "Dabei kann es sein, dass die Daten nicht vollständig vorlagen oder versehentlich falsch "
    "eingetragen wurden.\r"
    "\r"
    "Wenn aus deiner Sicht Daten fehlen oder vorhandene Daten fehlerhaft sind, solltest du das "
    "dadurch kennzeichnen, dass du das Häkchen, das die Korrektheit der Eintragungen bestätigt, "
    "unter der Liste entfernst.\r\r\r";

// The heading over the check area of page "Fächerwahl": its label at 510, 102, 113 high, ends at
// 215, 15 pixels above `PruefungFaecher` at 230.
constexpr std::string_view kT1 =
    "Wenn die Fächerwahl in der Einführungsphase Fehler aufweist oder Hinweise zur "
    "Wahlentscheidung erforderlich sind, werden diese hier angezeigt. \r"
    "Die Meldungen hier beziehen sich also nur auf die Einführungsphase. ";

// The instructions of page "Fächerwahl", placed at 39, 102 and 100 high. They end at 202, above
// the subject grid `ListBoxFaecher` at 230 that the clicks they describe act on.
constexpr std::string_view kT2 =
    "Wähle die Fächer, die du in der Einführungsphase belegen möchtest.\r"
    "Mit einem Klick auf das entsprechende Kürzel im Feld kannst du ein Fach auswählen.\r"
    "Durch einen erneuten Klick auf ein bereits gewähltes Fach machst du die Wahl wieder "
    "rückgängig.";

// The instructions of page "Klausuren": the label at 40, 84, 134 high, ends at 218, above
// `Klausurliste` at 230.
constexpr std::string_view kT3 =
    "Einige der gewählten Fächer musst bzw. kannst du bereits in der Einführungsphase als "
    "Klausurfach wählen. \r"
    "\r"
    "In der Liste kannst du die Fächer markieren, in denen du in der Einführungsphase Klausuren "
    "schreiben willst. Diese Entscheidungen können später jederzeit verändert werden.";

// The heading over `PruefungKlausuren`: placed at 511, 135 and 83 high, it ends at 218, 12 pixels
// above the check area at 230.
constexpr std::string_view kT4 =
    "Wenn die Wahl der Klausurfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
    "erforderlich sind, werden diese hier angezeigt.";

// Describes the click on a subject of `Abiturfachliste`. Each such click pops up a menu of its own
// rather than the window's `MenueMarkierung`.
constexpr std::string_view kT5 =
    "Vier der bereits gewählten Fächer müssen als Abiturfächer gewählt werden. \r"
    "\r"
    "Wenn du das entsprechende Fach anklickst, erscheint ein Menü, aus dem du das Abiturfach "
    "auswählen kannst. Auf dem gleichen Weg kannst du eine Wahl auch wieder rückgängig machen.";

// The blank between "4." and "Abiturfach" is a no-break space.
constexpr std::string_view kT6 =
    "Diese Wahl ist vorläufig und muss erst zu Beginn der Qualifikationsphase für die "
    "Leistungskurse bzw. zu Beginn des zweiten Jahres der Qualifikationsphase für das 3. und "
    "4.\u00a0Abiturfach endgültig festgelegt werden. \r"
    "\r"
    "Dennoch ist es sinnvoll, bereits jetzt eine erste Option anzugeben. Nur so kannst du sicher "
    "sein, dass die geplante Laufbahn auch umgesetzt werden kann. ";

// The heading over `PruefungAbitur`: at 510, 147 and 68 high, it ends at 215, above the area at
// 230.
constexpr std::string_view kT6Hinweis =
    "Wenn die Wahl der Abiturfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
    "erforderlich sind, werden diese hier angezeigt.";

// The texts „Fach“ and „Klausur“ name the bevel buttons `BevFach` and `Klausurbutton` of the
// grid's heading row. Only `Klausurbutton` is a toggle, which is why the text speaks of it being
// held down.
constexpr std::string_view kT7 =
    "Zur vollständigen Planung der Laufbahn dient die folgende Übersicht.\r"
    "Wenn du Fächer hinzufügen oder wieder abwählen willst, klicke auf den Knopf „Fach“. Wenn "
    "du einzelne Kurse ab- oder zuwählen willst, klicke auf das entsprechende Feld in der "
    "Laufbahn. \r"
    "Wenn du die Schriftlichkeit einzelner Kurse auswählen oder abwählen willst, drücke den "
    "Knopf „Klausur“. Wenn der Knopf gedrückt ist, kannst du durch einen Klick auf einzelne "
    "Kurse einstellen, ob in dem Kurs eine Klausur geschrieben werden soll oder nicht.";

// The heading over `PruefungQualifikation`: at 510, 163 and 63 high, it ends at 226, 12 pixels
// above the area at 238.
constexpr std::string_view kT8Hinweis =
    "Wenn die Laufbahn Fehler aufweist oder Hinweise erforderlich sind, werden diese hier "
    "angezeigt.";

// The text of label `Abschluss1`, in Arial 13, at the top of the closing page above the three save
// choices.
constexpr std::string_view kT8 =
    "Jetzt solltest du deine Daten sichern!\r"
    "Wenn du das Programm erneut startest, stehen dir die Daten dann wieder zur Verfügung.\r"
    "ACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    "Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung ist. "
    "\r";

// Shown disabled in `ZwischenSpeichernText`, to the left of the button "Zwischenspeichern"; both
// start at about the same height (205 and 202).
constexpr std::string_view kT9 =
    "Ich habe die Wahl meiner Laufbahn noch nicht abgeschlossen. \r"
    "Meine bisherigen Eintragungen sollen vorläufig gesichert werden.";

// Shown disabled in `VersendenText`, to the left of the button "Speichern und Versenden". Both
// share the top 293.
constexpr std::string_view kT10 =
    "Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
    "Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen »ZIRUZurad <mein "
    "Name>.tvw« gespeichert.";

// Shown disabled in `SpeichernText`, to the left of the button "Speichern". Both share the top
// 381.
constexpr std::string_view kT11 =
    "Ich bin mit meiner Laufbahnwahl zufrieden, möchte die Wahldaten aber nicht verschicken, "
    "sondern unter dem Namen »ZIRUZurad <mein Name>.tvw« auf der Festplatte sichern.";

// The text of `Abschluss2` at 40, 471. It ends at 550, just above the bold label `txtEMail` at 557
// that it asks the pupil to click.
constexpr std::string_view kT12 =
    "Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem Rechner "
    "und du kannst selbst eine Mail an deine Beratungslehrer schicken. \r"
    "Du kannst auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings selbst "
    "die auf der Festplatte gespeicherte Datei mit deinem Namen (»ZIRUZurad <mein Name>.tvw«) "
    "als Mailanhang hinzufügen.";

// --- Row builders for the kinds of control that the pages share ------------------------------

struct Ort {
  // A control's place in its parent's content coordinates: left edge, top edge, width and height,
  // in pixels. `Platz` copies all four into a row.
  int Links;
  int Oben;
  int Breite;
  int Hoehe;
};

// The default-constructed font, taken by `Etikett` when no font is given and used for the career
// page's message area.
constexpr Schrift kSystem{};
// Regular unless `fett` is set; for example `Arial(13, true)` is the bold label `txtEMail`.
constexpr Schrift Arial(double groesse, bool fett = false) {
  return Schrift{.Name = "Arial", .Groesse = groesse, .Fett = fett};
}

// Keyboard focus: the pages' controls in their page order, page by page.
constexpr int Fokus(int seite, int platz) {
  // Page times ten plus place. The places used here run only from 0 to 5, so no page's numbers
  // reach the next page's. For example `Fokus(kLaufbahn, 2)` is 42 for the first hours field, and
  // `Fokus(kAbschluss, 3)` is 53 for "Speichern".
  return seite * 10 + platz;
}

// Takes the row by value and returns the changed copy, so the builders can nest inside one
// constant expression. It puts the control on the tab panel `Phasen` at the given page.
constexpr Steuerentwurf AufSeite(Steuerentwurf e, int seite) {
  e.Auf = "Phasen";
  e.Seite = seite;
  return e;
}

// Overwrites all four coordinates of the copy; the other fields of the row stay as they were.
constexpr Steuerentwurf Platz(Steuerentwurf e, Ort ort) {
  e.Links = ort.Links;
  e.Oben = ort.Oben;
  e.Breite = ort.Breite;
  e.Hoehe = ort.Hoehe;
  return e;
}

// The page heading: one line, centred, bold 20, always at the same place.
constexpr Steuerentwurf Ueberschrift(int index, int seite, std::string_view text,
                                     std::string_view schrift) {
  // Spans 34 to 804 at the top 47 on every page; only the font name varies, always bold 20. The
  // two pages built with "System" are "Abschluss" and "Laufbahn".
  return AufSeite(Platz({.Art = Steuerart::Etikett,
                         .Name = "Ueberschrift",
                         .Index = index,
                         .Text = text,
                         .Schrift = {.Name = schrift, .Groesse = 20, .Fett = true},
                         .Ausrichtung = Ausrichtung::Mitte},
                        {34, 47, 770, 30}),
                  seite);
}

// A label of several left-aligned lines.
constexpr Steuerentwurf Etikett(std::string_view name, int index, int seite, Ort ort,
                                std::string_view text, Schrift schrift = kSystem,
                                bool aktiviert = true) {
  // `aktiviert` false greys the label out; only the three texts beside the closing page's buttons
  // use it.
  return AufSeite(Platz({.Art = Steuerart::Etikett,
                         .Name = name,
                         .Index = index,
                         .Text = text,
                         .Schrift = schrift,
                         .Ausrichtung = Ausrichtung::Links,
                         .Mehrzeilig = true,
                         .Aktiviert = aktiviert},
                        ort),
                  seite);
}

// A check message area: read-only, with border.
constexpr Steuerentwurf Meldungsbereich(std::string_view name, int seite, Ort ort,
                                        Schrift schrift) {
  // Takes focus place 1 on its page, so Tab reaches it right after the page's list at place 0. For
  // example `PruefungFaecher` is 11, after `ListBoxFaecher` at 10.
  return AufSeite(Platz({.Art = Steuerart::Textbereich,
                         .Name = name,
                         .Schrift = schrift,
                         .Tabfolge = Fokus(seite, 1),
                         .NurLesen = true},
                        ort),
                  seite);
}

// A bevel button of the career grid's heading row; it never takes the focus.
constexpr Steuerentwurf Kante(std::string_view name, int index, Ort ort, std::string_view text,
                              bool umschalter = false) {
  // Always placed on page "Laufbahn", with index −1 for the buttons that stand alone. The heading
  // row matches the grid's columns. "Fach" (160) and "Klausur" (60) together cover the first
  // column's 220, from 39 to 259, and each half-year button is 40 wide from 259 up to 499.
  return AufSeite(Platz({.Art = Steuerart::Kantenknopf,
                         .Name = name,
                         .Index = index,
                         .Text = text,
                         .Schrift = Arial(12),
                         .NimmtFokus = false,
                         .Umschalter = umschalter},
                        ort),
                  kLaufbahn);
}

// A separator lying on its list.
constexpr Steuerentwurf Trenner(std::string_view name, int index, std::string_view liste, Ort ort) {
  // Set on the list itself, not on a page, so it shows wherever its list shows. Each separator row
  // follows its list's row in the table. `UpdateLines` later moves it under the subjects of the
  // task fields, so the place given here is only where it starts.
  return Platz({.Art = Steuerart::Trennlinie, .Name = name, .Index = index, .Auf = liste}, ort);
}

// A read-only text field of the hours row, text centred.
constexpr Steuerentwurf Stundenfeld(std::string_view name, int index, Ort ort,
                                    std::string_view text, int fokus) {
  // Each of the three fields is 79 wide and sits under two half-year columns of 40. For example
  // field 0 runs from 260 to 339, under "Eph.1" and "Eph.2". The starting texts 34 + 34 + 34 make
  // the 102 of `EditStundenAlle`. Their focus places 2 to 5 come after the grid (0) and its
  // message area (1).
  return AufSeite(Platz({.Art = Steuerart::Textfeld,
                         .Name = name,
                         .Index = index,
                         .Text = text,
                         .Schrift = Arial(13),
                         .Ausrichtung = Ausrichtung::Mitte,
                         .Tabfolge = Fokus(kLaufbahn, fokus),
                         .NurLesen = true},
                        ort),
                  kLaufbahn);
}

// A push button of the closing page.
constexpr Steuerentwurf Knopf(std::string_view name, Ort ort, std::string_view text, int fokus) {
  // Focus places 0 to 3 on the closing page, in the order given by the calls. Tab therefore goes
  // "Zwischenspeichern", "Laufbahn drucken", "Speichern und Versenden", "Speichern", although the
  // print button stands lowest.
  return AufSeite(Platz({.Art = Steuerart::Knopf,
                         .Name = name,
                         .Text = text,
                         .Schrift = Arial(13),
                         .Tabfolge = Fokus(kAbschluss, fokus)},
                        ort),
                  kAbschluss);
}

// The plain lists of the pages "Klausuren", "Abiturfächer" and "Laufbahn": rows of 20, dotted
// vertical grid lines, no heading. They scroll once their rows pass the page's foot.
constexpr Steuerentwurf Seitenliste(std::string_view name, int seite, Ort ort, int spalten,
                                    std::string_view breiten) {
  // The column widths add up to the list's width: "40|160|30" gives 230 for `Klausurliste`, and
  // 220 plus six times 40 gives 460 for `Laufbahnliste`. The one-column `Abiturfachliste` passes
  // no widths. Each list takes focus place 0 of its page.
  return AufSeite(Platz({.Art = Steuerart::Liste,
                         .Name = name,
                         .Schrift = Arial(13),
                         .Tabfolge = Fokus(seite, 0),
                         .Spalten = spalten,
                         .Spaltenbreiten = breiten,
                         .Zeilenhoehe = 20,
                         .GitterSenkrecht = Gitterlinie::Gepunktet,
                         .Rollbalken = true},
                        ort),
                  seite);
}

// The career grid's scroll bar stands beside its half-year columns, so that "Q2.2" stays whole
// under its heading button; the grid's right edge (499) is 11 pixels off the message area (510).
constexpr int kLaufbahnRollbalken = 10;

// Used only for `Laufbahnliste`, with `kLaufbahnRollbalken`. Like the other builders, it returns a
// changed copy.
constexpr Steuerentwurf RollbalkenDaneben(Steuerentwurf e, int breite) {
  e.RollbalkenBreite = breite;
  return e;
}

// --- The controls, in creation order ---------------------------------------------------------

constexpr std::array kSteuer{
    Steuerentwurf{.Art = Steuerart::Registerleiste,
                  .Name = "Phasen",
                  .Links = 20,
                  .Oben = 12,
                  .Breite = 807,
                  .Hoehe = 608,
                  .Text = "Fremdsprachen|Fächerwahl|Klausuren|Abiturfächer|Laufbahn|Abschluss",
                  .Schrift = Arial(14)},
    Seitenliste("Klausurliste", kKlausuren, {40, 230, 230, 346}, 3, "40|160|30"),
    Trenner("KLBSeparator", 0, "Klausurliste", {40, 432, 230, 2}),
    Trenner("KLBSeparator", 1, "Klausurliste", {40, 442, 230, 2}),
    Trenner("KLBSeparator", 2, "Klausurliste", {40, 484, 230, 2}),
    Ueberschrift(1, kFaecherwahl, "Wahl der Fächer in der Einführungsphase", "Arial"),
    Etikett("Text", 1, kFaecherwahl, {510, 102, 300, 113}, kT1),
    AufSeite(Platz({.Art = Steuerart::Liste,
                    .Name = "ListBoxFaecher",
                    .Schrift = Arial(12),
                    .Tabfolge = Fokus(kFaecherwahl, 0),
                    .Spalten = 10,
                    .Zeilenhoehe = 20,
                    .GitterWaagerecht = Gitterlinie::Durchgezogen,
                    .GitterSenkrecht = Gitterlinie::Durchgezogen},
                   {39, 230, 400, 100}),
             kFaecherwahl),
    Meldungsbereich("PruefungFaecher", kFaecherwahl, {510, 230, 300, 372}, Arial(12)),
    Etikett("Text", 2, kFaecherwahl, {39, 102, 440, 100}, kT2),
    Ueberschrift(0, kFremdsprachen, "Fremdsprachen in der Sekundarstufe I", "Arial"),
    Etikett("Text", 0, kFremdsprachen, {34, 102, 772, 152}, kT0),
    Etikett("Text", 3, kKlausuren, {40, 84, 440, 134}, kT3),
    Meldungsbereich("PruefungKlausuren", kKlausuren, {510, 230, 300, 370}, Arial(13)),
    Etikett("Text", 4, kKlausuren, {511, 135, 300, 83}, kT4),
    Ueberschrift(3, kAbiturfaecher, "Wahl der Abiturfächer", "Arial"),
    Etikett("Text", 5, kAbiturfaecher, {40, 84, 440, 134}, kT5),
    Seitenliste("Abiturfachliste", kAbiturfaecher, {39, 230, 220, 373}, 1, ""),
    Trenner("ALBSeparator", 0, "Abiturfachliste", {39, 372, 220, 2}),
    Trenner("ALBSeparator", 1, "Abiturfachliste", {39, 382, 220, 2}),
    Trenner("ALBSeparator", 2, "Abiturfachliste", {39, 392, 220, 2}),
    Etikett("StaticText3", -1, kAbiturfaecher, {271, 230, 210, 373}, kT6),
    Meldungsbereich("PruefungAbitur", kAbiturfaecher, {510, 230, 300, 373}, Arial(13)),
    Etikett("Text", 6, kAbiturfaecher, {510, 147, 300, 68}, kT6Hinweis),
    Etikett("Text", 7, kLaufbahn, {39, 84, 458, 142}, kT7),
    Kante("BevFach", -1, {39, 238, 160, 22}, "Fach"),
    Kante("BevHalbjahr", 0, {259, 238, 40, 22}, "Eph.1"),
    Kante("BevHalbjahr", 1, {299, 238, 40, 22}, "Eph.2"),
    Kante("BevHalbjahr", 2, {339, 238, 40, 22}, "Q1.1"),
    Kante("BevHalbjahr", 3, {379, 238, 40, 22}, "Q1.2"),
    Kante("BevHalbjahr", 4, {419, 238, 40, 22}, "Q2.1"),
    Kante("BevHalbjahr", 5, {459, 238, 40, 22}, "Q2.2"),
    RollbalkenDaneben(
        Seitenliste("Laufbahnliste", kLaufbahn, {39, 262, 460, 310}, 7, "220|40|40|40|40|40|40"),
        kLaufbahnRollbalken),
    Trenner("LBSeparator", 0, "Laufbahnliste", {39, 453, 460, 2}),
    Trenner("LBSeparator", 1, "Laufbahnliste", {39, 463, 460, 2}),
    Trenner("LBSeparator", 2, "Laufbahnliste", {39, 473, 460, 2}),
    Meldungsbereich("PruefungQualifikation", kLaufbahn, {510, 238, 300, 361}, kSystem),
    Etikett("Text", 8, kLaufbahn, {510, 163, 300, 63}, kT8Hinweis),
    Kante("Klausurbutton", -1, {199, 238, 60, 22}, "Klausur", true),
    Stundenfeld("EditStunden", 0, {260, 573, 79, 24}, "34", 2),
    Stundenfeld("EditStunden", 1, {340, 573, 79, 24}, "34", 3),
    Stundenfeld("EditStunden", 2, {420, 573, 79, 24}, "34", 4),
    Stundenfeld("EditStundenAlle", -1, {177, 573, 80, 24}, "102", 5),
    AufSeite(Platz({.Art = Steuerart::Etikett,
                    .Name = "StaticStunden",
                    .Text = "Stundenzahl",
                    .Schrift = Arial(13),
                    .Ausrichtung = Ausrichtung::Rechts},
                   {53, 573, 100, 24}),
             kLaufbahn),
    Etikett("Abschluss1", -1, kAbschluss, {39, 84, 777, 98}, kT8, Arial(13)),
    Ueberschrift(5, kAbschluss, "Abschluss", "System"),
    Knopf("PushZwischenSpeichern", {607, 202, 200, 30}, "Zwischenspeichern", 0),
    Etikett("Abschluss2", -1, kAbschluss, {40, 471, 767, 79}, kT12, Arial(13)),
    AufSeite(Platz({.Art = Steuerart::Etikett,
                    .Name = "txtEMail",
                    .Text = "Mail",
                    .Schrift = Arial(13, true),
                    .Ausrichtung = Ausrichtung::Links},
                   {40, 557, 518, 20}),
             kAbschluss),
    Knopf("PushDrucken", {606, 547, 200, 30}, "Laufbahn drucken", 1),
    Etikett("ZwischenSpeichernText", -1, kAbschluss, {49, 205, 537, 60}, kT9, kSystem, false),
    Etikett("VersendenText", -1, kAbschluss, {49, 293, 537, 76}, kT10, kSystem, false),
    Etikett("SpeichernText", -1, kAbschluss, {49, 381, 537, 60}, kT11, kSystem, false),
    Knopf("PushVersenden", {607, 293, 200, 30}, "Speichern und Versenden", 2),
    Knopf("PushSpeichern", {606, 381, 200, 30}, "Speichern", 3),
    // A heading of 20 leaves room for six rows of 30 in the list's 200, as many languages as
    // the new-pupil window takes; a teacher's file may list more, and then the list scrolls.
    AufSeite(Platz({.Art = Steuerart::Liste,
                    .Name = "ListboxSprachen",
                    .Text = "Fach|von|bis",
                    .Schrift = {.Fett = true},
                    .Tabfolge = Fokus(kFremdsprachen, 0),
                    .Spalten = 3,
                    .Spaltenbreiten = "200|100|100",
                    .Kopfzeile = true,
                    .Kopfhoehe = 20,
                    .Zeilenhoehe = 30,
                    .GitterWaagerecht = Gitterlinie::Gepunktet,
                    .GitterSenkrecht = Gitterlinie::Gepunktet,
                    .Rollbalken = true},
                   {36, 275, 403, 200}),
             kFremdsprachen),
    AufSeite(Platz({.Art = Steuerart::Ankreuzfeld,
                    .Name = "CheckBoxSprachen",
                    .Text = "Die Daten sind korrekt!",
                    .Schrift = Arial(13),
                    .Tabfolge = Fokus(kFremdsprachen, 1),
                    .Wert = true},
                   {444, 495, 284, 20}),
             kFremdsprachen),
    Ueberschrift(6, kKlausuren, "Wahl der Klausurfächer in der Einführungsphase", "Arial"),
    Ueberschrift(4, kLaufbahn, "Planung der Laufbahn", "System"),
    // The mark menu item `MenueMarkierung` that nothing shows, and the mail client
    // `SMTPSocket1`, have no place on a page: they are members of the window, not rows here.
};

}  // namespace

// The design lives in a constant of static storage, so the reference stays valid for the whole
// run.
const plattform::Fensterentwurf& Fenster() {
  return kFenster;
}

// A view over the static table in creation order, valid for the whole run. Callers can only read
// the rows, never change them.
std::span<const plattform::Steuerentwurf> Steuerelemente() {
  return kSteuer;
}

}  // namespace ziru::AssistentneuEntwurf
