// EntwurfTest: every control of the wizard with its kind, place, size, caption and font, the order
// in which the controls are made and the keyboard focus order of each page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "Assistentumgebung.h"
#include "platform/Kantenknopf.h"
#include "platform/Liste.h"
#include "platform/Steuerelement.h"
#include "platform/Textbereich.h"

namespace ziru::assistenttest {
namespace {

using plattform::Steuerart;

// One expected control: its object name, the kind it must be, its rectangle in the content area's
// coordinates, the page it lies on, its font and, for short captions, the exact text. A page of -2
// marks the tab bar itself, which lies on no page; the first test skips the page check for any
// negative page.
struct Steuerzeile {
  const char* Name;
  Steuerart Art;
  // Checked twice: once against the model's own position and size, once against where the widget
  // really sits in the content area. For a separator, the widget's place is taken relative to its
  // list.
  int Links, Oben, Breite, Hoehe;
  // The page it lies on; -1 for a separator, which lies on its list.
  int Seite;
  // The font's pixel size and weight.
  int Groesse;
  bool Fett;
  // The caption of a button, heading or one-line label; nullptr for the long texts.
  const char* Text = nullptr;
};

// Short aliases keep each table row on one line. Kinds used only once or twice, such as the tab
// bar and the check box, are spelled out in full.
constexpr auto E = Steuerart::Etikett;
constexpr auto L = Steuerart::Liste;
constexpr auto T = Steuerart::Trennlinie;
constexpr auto B = Steuerart::Textbereich;
constexpr auto K = Steuerart::Kantenknopf;
constexpr auto F = Steuerart::Textfeld;
constexpr auto P = Steuerart::Knopf;

// The wizard's controls as the pupil sees them when the wizard opens (outside school mode).
const Steuerzeile kErwartet[] = {
    {"Phasen", Steuerart::Registerleiste, 20, 12, 807, 608, -2, 14, false},
    // Page 0 "Fremdsprachen"
    {"Ueberschrift(0)", E, 34, 47, 770, 30, 0, 20, true, "Fremdsprachen in der Sekundarstufe I"},
    {"Text(0)", E, 34, 102, 772, 152, 0, 13, false},
    {"ListboxSprachen", L, 36, 275, 403, 200, 0, 13, true},
    {"CheckBoxSprachen", Steuerart::Ankreuzfeld, 444, 495, 284, 20, 0, 13, false,
     "Die Daten sind korrekt!"},
    // Page 1 "Fächerwahl": the grid is two rows of the sample's 18 subjects high.
    {"Ueberschrift(1)", E, 34, 47, 770, 30, 1, 20, true, "Wahl der Fächer in der Einführungsphase"},
    {"Text(1)", E, 510, 102, 300, 113, 1, 13, false},
    {"ListBoxFaecher", L, 39, 230, 400, 42, 1, 12, false},
    {"PruefungFaecher", B, 510, 230, 300, 372, 1, 12, false},
    {"Text(2)", E, 39, 102, 440, 100, 1, 13, false},
    // Page 2 "Klausuren"
    {"Klausurliste", L, 40, 230, 230, 346, 2, 13, false},
    {"KLBSeparator(0)", T, 40, 432, 230, 2, -1, 13, false},
    {"KLBSeparator(1)", T, 40, 442, 230, 2, -1, 13, false},
    {"KLBSeparator(2)", T, 40, 484, 230, 2, -1, 13, false},
    {"Text(3)", E, 40, 84, 440, 134, 2, 13, false},
    {"PruefungKlausuren", B, 510, 230, 300, 370, 2, 13, false},
    {"Text(4)", E, 511, 135, 300, 83, 2, 13, false,
     "Wenn die Wahl der Klausurfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
     "erforderlich sind, werden diese hier angezeigt."},
    {"Ueberschrift(6)", E, 34, 47, 770, 30, 2, 20, true,
     "Wahl der Klausurfächer in der Einführungsphase"},
    // Page 3 "Abiturfächer"
    {"Ueberschrift(3)", E, 34, 47, 770, 30, 3, 20, true, "Wahl der Abiturfächer"},
    {"Text(5)", E, 40, 84, 440, 134, 3, 13, false},
    {"Abiturfachliste", L, 39, 230, 220, 373, 3, 13, false},
    {"ALBSeparator(0)", T, 39, 372, 220, 2, -1, 13, false},
    {"ALBSeparator(1)", T, 39, 382, 220, 2, -1, 13, false},
    {"ALBSeparator(2)", T, 39, 392, 220, 2, -1, 13, false},
    {"StaticText3", E, 271, 230, 210, 373, 3, 13, false},
    {"PruefungAbitur", B, 510, 230, 300, 373, 3, 13, false},
    {"Text(6)", E, 510, 147, 300, 68, 3, 13, false,
     "Wenn die Wahl der Abiturfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
     "erforderlich sind, werden diese hier angezeigt."},
    // Page 4 "Laufbahn"
    {"Text(7)", E, 39, 84, 458, 142, 4, 13, false},
    {"BevFach", K, 39, 238, 160, 22, 4, 12, false, "Fach"},
    {"Klausurbutton", K, 199, 238, 60, 22, 4, 12, false, "Klausur"},
    {"BevHalbjahr(0)", K, 259, 238, 40, 22, 4, 12, false, "Eph.1"},
    {"BevHalbjahr(1)", K, 299, 238, 40, 22, 4, 12, false, "Eph.2"},
    {"BevHalbjahr(2)", K, 339, 238, 40, 22, 4, 12, false, "Q1.1"},
    {"BevHalbjahr(3)", K, 379, 238, 40, 22, 4, 12, false, "Q1.2"},
    {"BevHalbjahr(4)", K, 419, 238, 40, 22, 4, 12, false, "Q2.1"},
    {"BevHalbjahr(5)", K, 459, 238, 40, 22, 4, 12, false, "Q2.2"},
    {"Laufbahnliste", L, 39, 262, 460, 310, 4, 13, false},
    {"LBSeparator(0)", T, 39, 453, 460, 2, -1, 13, false},
    {"LBSeparator(1)", T, 39, 463, 460, 2, -1, 13, false},
    {"LBSeparator(2)", T, 39, 473, 460, 2, -1, 13, false},
    {"PruefungQualifikation", B, 510, 238, 300, 361, 4, 13, false},
    {"Text(8)", E, 510, 163, 300, 63, 4, 13, false,
     "Wenn die Laufbahn Fehler aufweist oder Hinweise erforderlich sind, werden diese hier "
     "angezeigt."},
    {"EditStunden(0)", F, 260, 573, 79, 24, 4, 13, false, "34"},
    {"EditStunden(1)", F, 340, 573, 79, 24, 4, 13, false, "34"},
    {"EditStunden(2)", F, 420, 573, 79, 24, 4, 13, false, "34"},
    {"EditStundenAlle", F, 177, 573, 80, 24, 4, 13, false, "102"},
    {"StaticStunden", E, 53, 573, 100, 24, 4, 13, false, "Stundenzahl"},
    {"Ueberschrift(4)", E, 34, 47, 770, 30, 4, 20, true, "Planung der Laufbahn"},
    // Page 5 "Abschluss"
    {"Abschluss1", E, 39, 84, 777, 98, 5, 13, false},
    {"Ueberschrift(5)", E, 34, 47, 770, 30, 5, 20, true, "Abschluss"},
    {"ZwischenSpeichernText", E, 49, 205, 537, 60, 5, 13, false},
    {"PushZwischenSpeichern", P, 607, 202, 200, 30, 5, 13, false, "Zwischenspeichern"},
    {"VersendenText", E, 49, 293, 537, 76, 5, 13, false},
    {"PushVersenden", P, 607, 293, 200, 30, 5, 13, false, "Speichern und Versenden"},
    {"SpeichernText", E, 49, 381, 537, 60, 5, 13, false},
    {"PushSpeichern", P, 606, 381, 200, 30, 5, 13, false, "Speichern"},
    {"Abschluss2", E, 40, 471, 767, 79, 5, 13, false},
    {"txtEMail", E, 40, 557, 518, 20, 5, 13, true, "Mail"},
    {"PushDrucken", P, 606, 547, 200, 30, 5, 13, false, "Laufbahn drucken"},
};

// Returns the visible text of the kinds that carry one. Labels and text fields give their text;
// buttons, edge buttons and check boxes give their caption. Any other kind gives an empty string.
// It is only called for rows whose expected text is not nullptr.
std::string Beschriftung(plattform::Element& e) {
  if (auto* x = dynamic_cast<plattform::Etikett*>(&e)) return x->Text();
  if (auto* x = dynamic_cast<plattform::Knopf*>(&e)) return x->Beschriftung();
  if (auto* x = dynamic_cast<plattform::Kantenknopf*>(&e)) return x->Beschriftung();
  if (auto* x = dynamic_cast<plattform::Ankreuzfeld*>(&e)) return x->Beschriftung();
  if (auto* x = dynamic_cast<plattform::Textfeld*>(&e)) return x->Text();
  return {};
}

// Turns the expected kind into a dynamic_cast to the matching class. The resulting pointer
// converts to true only when the element is that class or derives from it. A kind with no case
// here always yields false, so a row of such a kind would fail the kind check.
bool VonDerArt(plattform::Element& e, Steuerart art) {
  switch (art) {
    case Steuerart::Etikett:
      return dynamic_cast<plattform::Etikett*>(&e);
    case Steuerart::Knopf:
      return dynamic_cast<plattform::Knopf*>(&e);
    case Steuerart::Ankreuzfeld:
      return dynamic_cast<plattform::Ankreuzfeld*>(&e);
    case Steuerart::Registerleiste:
      return dynamic_cast<plattform::Registerleiste*>(&e);
    case Steuerart::Textfeld:
      return dynamic_cast<plattform::Textfeld*>(&e);
    case Steuerart::Textbereich:
      return dynamic_cast<plattform::Textbereich*>(&e);
    case Steuerart::Liste:
      return dynamic_cast<plattform::Liste*>(&e);
    case Steuerart::Kantenknopf:
      return dynamic_cast<plattform::Kantenknopf*>(&e);
    case Steuerart::Trennlinie:
      return dynamic_cast<plattform::Trennlinie*>(&e);
    default:
      return false;
  }
}

// The fixture adds nothing of its own. Each test gets the opened wizard through Oeffnen and a
// widget by object name through W from Assistentumgebung.
class EntwurfTest : public Assistentumgebung {};

// Walks the table and finds each row's element by name among all the wizard's elements. It then
// checks the kind, the model rectangle, the real on-screen place, the page, the font, the caption
// and the visibility flag.
TEST_F(EntwurfTest, JedesSteuerelementMitArtOrtGroesseSchriftUndBeschriftung) {
  Assistentneu& a = Oeffnen();
  QWidget* inhalt = W("Inhalt");
  ASSERT_NE(inhalt, nullptr);
  // The tab bar at (20, 12) with size 807 by 608 ends at x 827 and y 620. That leaves a 20 pixel
  // margin to the right and bottom of this 847 by 640 area.
  EXPECT_EQ(inhalt->size(), QSize(847, 640));
  std::size_t gefunden = 0;
  for (const Steuerzeile& z : kErwartet) {
    SCOPED_TRACE(z.Name);
    plattform::Element* element = nullptr;
    // A linear scan without a break, so if two elements shared a name the last one would be
    // checked.
    for (const auto& e : a.AlleElemente()) {
      if (e->Objektname() == z.Name) element = e.get();
    }
    // ASSERT ends the whole test at the first missing name, so the rows after it are not checked
    // in that run.
    ASSERT_NE(element, nullptr);
    ++gefunden;
    EXPECT_TRUE(VonDerArt(*element, z.Art));
    // Every row must be a Steuerelement, since position, size, page and visibility are read
    // through that interface.
    auto* s = dynamic_cast<plattform::Steuerelement*>(element);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(QRect(s->Links(), s->Oben(), s->Breite(), s->Hoehe()),
              QRect(z.Links, z.Oben, z.Breite, z.Hoehe));
    // Where the pupil sees it: window coordinates of the content area; a separator lies on its
    // list's rows (whose place settles once the list's page shows).
    QWidget* w = W(z.Name);
    ASSERT_NE(w, nullptr);
    if (z.Art == Steuerart::Trennlinie) {
      // For a separator, Auf names the list it is drawn on. For example, KLBSeparator(0) at (40,
      // 432) on Klausurliste at (40, 230) must have the widget geometry (0, 202, 230, 2).
      auto& liste = a.Steuer<plattform::Liste>(s->Auf());
      EXPECT_EQ(w->geometry(),
                QRect(z.Links - liste.Links(), z.Oben - liste.Oben(), z.Breite, z.Hoehe));
    } else {
      // mapTo gives the widget's top-left corner in the content area's coordinates, however deeply
      // it is nested. For example, Ueberschrift(0) must appear at (34, 47) with size 770 by 30.
      EXPECT_EQ(QRect(w->mapTo(inhalt, QPoint(0, 0)), w->size()),
                QRect(z.Links, z.Oben, z.Breite, z.Hoehe));
    }
    // Separators (-1) and the tab bar (-2) skip this check. Every other control must lie on the
    // tab bar named Phasen, on the page the row gives.
    if (z.Seite >= 0) {
      EXPECT_EQ(s->Auf(), "Phasen");
      EXPECT_EQ(s->Seite(), z.Seite);
    }
    // Separators are lines with no text, so their font is not checked. Every other control must
    // use Liberation Sans at the row's pixel size and weight.
    if (z.Art != Steuerart::Trennlinie) {
      EXPECT_EQ(w->font().family(), "Liberation Sans");
      EXPECT_EQ(w->font().pixelSize(), z.Groesse);
      EXPECT_EQ(w->font().bold(), z.Fett);
    }
    // Long texts have nullptr here. A few fragments of them are checked in the second test
    // instead.
    if (z.Text) {
      EXPECT_EQ(Beschriftung(*element), z.Text);
    }
    // The model's visibility flag must be set on every row, including controls on pages other than
    // the one shown when the wizard opens.
    EXPECT_TRUE(s->Sichtbar());
  }
  // Nothing more: the mark menu item and the mail client have no place on a page.
  EXPECT_EQ(gefunden, a.AlleElemente().size());
}

// Checks the six tab captions and the starting page. It also checks line wrapping and alignment of
// labels, exact fragments of the long texts, enabled and read-only states, the toggle, and a
// sample of list column widths and headers.
TEST_F(EntwurfTest, SeitenUeberschriftenLangeTexteUndZustaendeAmAnfang) {
  Assistentneu& a = Oeffnen();
  auto& phasen = a.Steuer<plattform::Registerleiste>("Phasen");
  // ASSERT guards the loop below, which reads captions 0 through 5.
  ASSERT_EQ(phasen.Seitenanzahl(), 6);
  const char* seiten[] = {"Fremdsprachen", "Fächerwahl", "Klausuren",
                          "Abiturfächer",  "Laufbahn",   "Abschluss"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(phasen.Beschriftung(i), seiten[i]);
  // The wizard opens on page 0, "Fremdsprachen".
  EXPECT_EQ(phasen.Wert(), 0);
  // The headings: single line, centred.
  auto* ueberschrift = W<QLabel>("Ueberschrift(3)");
  EXPECT_FALSE(ueberschrift->wordWrap());
  // Alignment holds horizontal and vertical flags together, so only the horizontal bit is tested
  // with a bitwise and.
  EXPECT_TRUE(ueberschrift->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(W<QLabel>("Text(0)")->wordWrap());
  EXPECT_TRUE(W<QLabel>("StaticStunden")->alignment() & Qt::AlignRight);
  // No-break spaces where a line must not break, the line ends of the long texts.
  const std::string t0 = a.Steuer<plattform::Etikett>("Text", 0).Text();
  // The fragment includes a no-break space inside "Sekundarstufe I" and a space before the line
  // break. A plain space or a missing space would fail the search.
  EXPECT_NE(t0.find("Sekundarstufe\u00a0I belegt hattest. \nDeine"), std::string::npos);
  // The text must end in exactly this sentence followed by three line breaks.
  EXPECT_TRUE(t0.ends_with("unter der Liste entfernst.\n\n\n"));
  EXPECT_NE(a.Steuer<plattform::Etikett>("StaticText3").Text().find("4.\u00a0Abiturfach"),
            std::string::npos);
  EXPECT_TRUE(a.Steuer<plattform::Etikett>("Abschluss1").Text().ends_with("in Ordnung ist. \n"));
  EXPECT_NE(a.Steuer<plattform::Etikett>("Text", 7).Text().find("den Knopf „Fach“. Wenn"),
            std::string::npos);
  // Disabled explanations, read-only areas and fields, the toggle, the box ticked by design but
  // set from the preset (false in the sample) when it opens.
  for (const char* name : {"ZwischenSpeichernText", "VersendenText", "SpeichernText"})
    EXPECT_FALSE(W(name)->isEnabled()) << name;
  // The check area on the Laufbahn page is reached through its own accessor, and its text area
  // must be read-only.
  EXPECT_TRUE(a.PruefungQualifikation().Bereich().NurLesen());
  EXPECT_TRUE(a.Steuer<plattform::Textfeld>("EditStundenAlle").NurLesen());
  EXPECT_TRUE(a.Steuer<plattform::Kantenknopf>("Klausurbutton").Umschalter());
  // The toggle starts off.
  EXPECT_FALSE(a.Steuer<plattform::Kantenknopf>("Klausurbutton").Wert());
  EXPECT_FALSE(a.Steuer<plattform::Kantenknopf>("BevFach").Umschalter());
  // The plain edge button never takes keyboard focus, so the tab key skips it.
  EXPECT_EQ(W("BevFach")->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(a.Steuer<plattform::Ankreuzfeld>("CheckBoxSprachen").Wert());
  auto& sprachen = a.Steuer<plattform::Liste>("ListboxSprachen");
  // Columns of the language list: column 0 is 200 pixels wide, column 2 is 100, and column 1's
  // header reads "von".
  EXPECT_EQ(sprachen.Spaltenbreite(0), 200);
  EXPECT_EQ(sprachen.Spaltenbreite(2), 100);
  EXPECT_EQ(sprachen.Kopftext(1), "von");
  EXPECT_EQ(a.Steuer<plattform::Liste>("Laufbahnliste").Spaltenbreite(6), 40);
  EXPECT_EQ(a.Steuer<plattform::Liste>("Klausurliste").Spaltenbreite(1), 160);
  // The subject grid has 10 columns, so index 9 is the last, at 40 pixels.
  EXPECT_EQ(a.Steuer<plattform::Liste>("ListBoxFaecher").Spaltenanzahl(), 10);
  EXPECT_EQ(a.Steuer<plattform::Liste>("ListBoxFaecher").Spaltenbreite(9), 40);
}

// Checks the order in which AlleElemente lists the controls, and then the keyboard focus order
// within each page.
TEST_F(EntwurfTest, ErzeugungsreihenfolgeUndFokusfolgeJeSeite) {
  Assistentneu& a = Oeffnen();
  std::vector<std::string> reihenfolge;
  for (const auto& e : a.AlleElemente())
    reihenfolge.push_back(e->Objektname());
  // This order does not follow the pages. Klausurliste of page 2 comes right after the tab bar,
  // while the language list, its check box and the headings of pages 2 and 4 come last.
  const std::vector<std::string> erwartet = {"Phasen",
                                             "Klausurliste",
                                             "KLBSeparator(0)",
                                             "KLBSeparator(1)",
                                             "KLBSeparator(2)",
                                             "Ueberschrift(1)",
                                             "Text(1)",
                                             "ListBoxFaecher",
                                             "PruefungFaecher",
                                             "Text(2)",
                                             "Ueberschrift(0)",
                                             "Text(0)",
                                             "Text(3)",
                                             "PruefungKlausuren",
                                             "Text(4)",
                                             "Ueberschrift(3)",
                                             "Text(5)",
                                             "Abiturfachliste",
                                             "ALBSeparator(0)",
                                             "ALBSeparator(1)",
                                             "ALBSeparator(2)",
                                             "StaticText3",
                                             "PruefungAbitur",
                                             "Text(6)",
                                             "Text(7)",
                                             "BevFach",
                                             "BevHalbjahr(0)",
                                             "BevHalbjahr(1)",
                                             "BevHalbjahr(2)",
                                             "BevHalbjahr(3)",
                                             "BevHalbjahr(4)",
                                             "BevHalbjahr(5)",
                                             "Laufbahnliste",
                                             "LBSeparator(0)",
                                             "LBSeparator(1)",
                                             "LBSeparator(2)",
                                             "PruefungQualifikation",
                                             "Text(8)",
                                             "Klausurbutton",
                                             "EditStunden(0)",
                                             "EditStunden(1)",
                                             "EditStunden(2)",
                                             "EditStundenAlle",
                                             "StaticStunden",
                                             "Abschluss1",
                                             "Ueberschrift(5)",
                                             "PushZwischenSpeichern",
                                             "Abschluss2",
                                             "txtEMail",
                                             "PushDrucken",
                                             "ZwischenSpeichernText",
                                             "VersendenText",
                                             "SpeichernText",
                                             "PushVersenden",
                                             "PushSpeichern",
                                             "ListboxSprachen",
                                             "CheckBoxSprachen",
                                             "Ueberschrift(6)",
                                             "Ueberschrift(4)"};
  // The whole vector is compared, so adding, removing or moving any element fails this check.
  EXPECT_EQ(reihenfolge, erwartet);

  // The focus chain passes each page's controls in the page's order.
  const std::vector<std::vector<std::string>> seiten = {
      {"ListboxSprachen", "CheckBoxSprachen"},
      {"ListBoxFaecher", "PruefungFaecher"},
      {"Klausurliste", "PruefungKlausuren"},
      {"Abiturfachliste", "PruefungAbitur"},
      {"Laufbahnliste", "PruefungQualifikation", "EditStunden(0)", "EditStunden(1)",
       "EditStunden(2)", "EditStundenAlle"},
      {"PushZwischenSpeichern", "PushDrucken", "PushVersenden", "PushSpeichern"},
  };
  // For each page, starts at its first listed widget and follows the focus chain. It records only
  // names that are in that page's list, so any other widgets between them are passed over.
  for (const auto& folge : seiten) {
    std::vector<std::string> kette;
    QWidget* start = W(QString::fromStdString(folge.front()));
    QWidget* w = start;
    do {
      const std::string name = w->objectName().toStdString();
      if (std::find(folge.begin(), folge.end(), name) != folge.end()) kette.push_back(name);
      w = w->nextInFocusChain();
    } while (w != start && kette.size() < folge.size());
    EXPECT_EQ(kette, folge);
  }
}

}  // namespace
}  // namespace ziru::assistenttest
