// Assistentneu: the choice wizard, the window in which the current pupil plans the course career.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Fenster.h"
#include "platform/Mailversand.h"
#include "pupil/Wahldatei.h"
#include "regulations/Menge.h"
#include "regulations/Pruefliste.h"
#include "wizard/AuswahlListbox.h"
#include "wizard/MarkMenue.h"
#include "wizard/Prueftextfeld.h"

namespace ziru {

namespace plattform {
class Grafik;
class Liste;
class Registerleiste;
}  // namespace plattform

class KursStatistik;
class Schueler;

// Six pages on the tab panel `Phasen`: "Fremdsprachen", "Fächerwahl", "Klausuren",
// "Abiturfächer", "Laufbahn", "Abschluss". Every page is rebuilt from the current pupil whenever
// it is shown; every edit marks the pupil changed and runs the page's live check. The wizard
// keeps no pupil of its own: each operation reads AktuellerSchueler and APODaten as it runs.
//
// The class is spread over one file per page: Assistentneu.cpp holds the window, the page switch,
// the menu commands and the separators; Assistentneu_Pruefung.cpp the live checks;
// Assistentneu_<page>.cpp each page's handlers and methods; Assistentneu_Drucken.cpp and
// Assistentneu_Senden.cpp printing and mailing.
class Assistentneu : public plattform::Fenster {
 public:
  // The question of the quit command while the pupil has unsaved changes.
  static constexpr std::string_view kBeendenFrage =
      "Die Schülerdaten wurden noch nicht gesichert! Soll das Programm dennoch beendet werden?";
  // The name of the written-exam mark; its number is looked up in the pupil's version at each use.
  static constexpr std::string_view kKlausurkurs = "Klausurkurs";

  // Builds the controls from the design table, then sets the window up for the current pupil:
  // centred, page "Fremdsprachen" filled, subjects offered, check programs built, title, page
  // "Abschluss" arranged for the mode.
  Assistentneu();
  // Waits for a mail still under way (Assistentneu_Senden.cpp).
  ~Assistentneu() override;

  // The subjects the pupil can take in the upper school: those that some half-year from 1 on
  // allows, within the subjects of the pupil's rule-set version, in the half-years' order.
  Menge AlleFaecher;
  // The window's own mark menu: nothing fills or shows it; the page "Abiturfächer" pops up a
  // menu of its own for each click.
  MarkMenue MenueMarkierung;

  // --- Window and menu (Assistentneu.cpp) ---
  void Event_Open() override;
  // Closing through the window manager asks as the menu item "Beenden" does.
  bool Event_CloseRequest() override;
  void Phasen_Change();
  void AddMenuHandlers();
  // False lets the program quit; true (the answer "Nein") keeps it open on the page "Abschluss".
  // The menu item and closing the window then quit through ProgrammBeenden.
  bool _AblageBeenden_Action();
  // Where every quitting of the program ends up while the wizard stands. With no mail whose
  // outcome the pupil has still to see, the program ends at once (true). Otherwise it waits
  // (false): the waiting window VersandWarten shows, every other window goes and the wizard
  // hides, staying open so that its mail client can still deliver; the outcome shows as always,
  // and the program ends once the last one is closed.
  bool ProgrammBeenden();
  bool _AblageDrucken_Action();
  // Places the three separators of the page shown below the subjects of task fields I, II, III.
  void UpdateLines();
  // Hides the separators of the page shown and shows them again, so they are drawn anew.
  void ShowLines();

  // --- Live checks (Assistentneu_Pruefung.cpp) ---
  void UpdatePruefungFaecher();
  void UpdatePruefungKlausuren();
  void UpdatePruefungAbitur();
  void UpdatePruefungQualifikation();

  // --- Page "Fremdsprachen" (Assistentneu_Fremdsprachen.cpp) ---
  void UpdateFremdsprachen();
  void ListboxSprachen_Open();
  void CheckBoxSprachen_Open();
  // Ticking or unticking "Die Daten sind korrekt!" marks the pupil changed.
  void CheckBoxSprachen_Action();

  // --- Page "Fächerwahl" (Assistentneu_Faecherwahl.cpp) ---
  void FaecherLaden();
  void FaecherSpeichern();
  void ListBoxFaecher_Uebernehmen();

  // --- Page "Klausuren" (Assistentneu_Klausuren.cpp) ---
  void UpdateWahldaten();
  bool Klausurliste_CellTextPaint(plattform::Grafik& g, int zeile, int spalte, int x, int y);
  void Klausurliste_CellAction(int zeile, int spalte);

  // --- Page "Abiturfächer" (Assistentneu_Abiturfaecher.cpp) ---
  void UpdateAbiturfachListe(plattform::Grafik& g, int zeile, int spalte);
  void Abiturfachliste_MouseEnter();
  void Abiturfachliste_MouseExit();
  bool Abiturfachliste_CellTextPaint(plattform::Grafik& g, int zeile, int spalte, int x, int y);
  bool Abiturfachliste_CellClick(int zeile, int spalte, int x, int y);
  // Does nothing and lets the item's own action run.
  bool MenueMarkierung_Action();

  // --- Page "Laufbahn" (Assistentneu_Laufbahn.cpp) ---
  // Rebuilds the grid's rows from the career (after the subject palette), then places the
  // separators, recounts the hours under the grid and runs the page's check.
  void FaecherEintragen();
  // Adds the subject, unless the career has it, with its row; not used by the page flow.
  void NeuesFachEintragen(const std::string& code);
  void UpdateLaufbahn(plattform::Grafik& g, int zeile, int spalte);
  // The weekly hours of the three school years and their total, 2 pixels under the grid.
  void UpdateStunden();
  // Opens the subject palette modally beside the button "Fach", then FaecherEintragen.
  void BevFach_Action();
  bool BevHalbjahr_MouseDown(int index, int x, int y);
  void Klausurbutton_Open();
  void Laufbahnliste_MouseEnter();
  void Laufbahnliste_MouseExit();
  bool Laufbahnliste_CellTextPaint(plattform::Grafik& g, int zeile, int spalte, int x, int y);
  // Switches the course off or on, or with "Klausur" down its exam mark; a course the half-year
  // does not allow is warned about. Then the row, the hours and the check are renewed.
  bool Laufbahnliste_CellClick(int zeile, int spalte, int x, int y);

  // --- Page "Abschluss" (Assistentneu_Abschluss.cpp) ---
  // Rewrites the working file; true when it now stands whole with the pupil's record. Only then
  // are the pupil's changes saved: the working file is what the next start reads.
  bool ZIRUZuradDateiErzeugen();
  void PushZwischenSpeichern_Action();
  void PushVersenden_Action();
  void PushSpeichern_Action();

  // --- Printing (Assistentneu_Drucken.cpp) ---
  void Drucken();
  void DruckeLaufbahnZelle(plattform::Grafik& g, int links, int oben, int breite, int hoehe,
                           int zeile, int spalte);
  void PushDrucken_Action();

  // --- Mail (Assistentneu_Senden.cpp) ---
  // Mails the choice file, its bytes `wahldaten` as the save wrote them under the file name
  // `name`, to the counselling teachers and returns at once; the outcome comes later through the
  // event loop. Missing settings or an address that is not one plain address send nothing and
  // warn at once.
  void Senden(const std::string& name, std::string wahldaten);
  // Opens the "mailto:" link in the pupil's mail program; nothing in school mode. Always false.
  bool txtEMail_MouseDown(int x, int y);
  // The outcomes of a mail, told through the message box and the warning; they use nothing of
  // the window.
  static void SMTPSocket1_MailSent();
  static void SMTPSocket1_Error();
  // True while some mail has not yet shown its outcome: queued, sending, or its outcome still
  // on its way through the event loop or on the screen.
  bool MailUnterwegs() const;

  // The page's controls that the program's own classes drive.
  AuswahlListbox& ListBoxFaecher() { return zListBoxFaecher; }
  Prueftextfeld& PruefungFaecher() { return zPruefungFaecher; }
  Prueftextfeld& PruefungKlausuren() { return zPruefungKlausuren; }
  Prueftextfeld& PruefungAbitur() { return zPruefungAbitur; }
  Prueftextfeld& PruefungQualifikation() { return zPruefungQualifikation; }

 private:
  // The current pupil; NilObjectException when there is none.
  static Schueler& Aktuell();
  // The number of the pupil's exam mark "Klausurkurs"; nothing when the version has no mark of
  // that name (or the pupil no version), so that the exam controls change nothing.
  static std::optional<std::int32_t> Klausurmarke();
  plattform::Liste& Laufbahnliste();
  plattform::Registerleiste& Phasen();
  // Connects every control's events to the handlers above.
  void HandlerVerbinden();
  // The closing page in school mode or with the texts that name the pupil's choice file.
  void AbschlussEinrichten();
  // The languages-confirmed flag of both files: the box "Die Daten sind korrekt!" as it stands,
  // false for a pupil entered in this program.
  bool SprachenBestaetigt();
  // Writes the choice file to `ziel`; its bytes once it stands whole, why not where it does not.
  // The pupil's unsaved-changes flag stays as it was unless the working file was written
  // (`arbeitsdateiSteht`) or there is none (school mode): a choice file is never read back, so it
  // alone saves nothing.
  GespeicherteWahldatei WahldateiAblegen(const std::string& ziel, bool arbeitsdateiSteht);
  // The printed page without its footer, laid out on g at full size; the hours are counted by the
  // caller.
  void Druckseite(plattform::Grafik& g, const KursStatistik& statistik);
  // The live check: the program's messages listed in the area, then the separators redrawn.
  void SeiteUeberpruefen(const Pruefliste& programm, Prueftextfeld& bereich);
  // One empty row per subject of the career, the height fitted to them (pages 3 and 4), with
  // room for platzDarunter pixels between the list and the page's foot.
  void ZeilenNeuAufbauen(plattform::Liste& liste, int platzDarunter);
  // The height for a list of that many rows (rows x row height + 2), stopped where the page ends
  // less the room wanted below it; a list stopped there scrolls. For every page's lists.
  static int Listenhoehe(const plattform::Liste& liste, int zeilen, int platzDarunter = 0);
  // The window's mail client, made at the first mail.
  Mailversand& SMTPSocket1();

  // What quitting needs to know of the mails. The outcomes hold it weakly: one that arrives
  // after the window has gone (a test's fake client outlives it) finds nothing to count.
  struct Mailstand {
    // Mails handed to the client whose outcome has not yet been shown and closed.
    int Unterwegs = 0;
    // The pupil has quit; the program ends once the last outcome is closed.
    bool BeendenWartet = false;
  };
  // Shows the outcome as always; the last one that quitting waits for closes the waiting window
  // first and ends the program once it has been closed.
  static void SMTPSocket1_Ausgang(const std::weak_ptr<Mailstand>& zustand,
                                  Versandergebnis ergebnis);

  AuswahlListbox zListBoxFaecher;
  Prueftextfeld zPruefungFaecher;
  Prueftextfeld zPruefungKlausuren;
  Prueftextfeld zPruefungAbitur;
  Prueftextfeld zPruefungQualifikation;
  // The page programs of check lists 310, 311, 55 and 56, built once for the pupil's version.
  Pruefliste zFachPruefliste;
  Pruefliste zKlausurPruefliste;
  Pruefliste zQualifikationPruefliste;
  Pruefliste zAbiturPruefliste;
  // Lives as long as the window; its destruction waits for a mail under way, so quitting never
  // cuts one off.
  std::unique_ptr<Mailversand> zSMTPSocket1;
  std::shared_ptr<Mailstand> zMailstand = std::make_shared<Mailstand>();
};

// The one wizard window, created and set up on first use; its caller shows it.
Assistentneu& AssistentneuInstanz();

}  // namespace ziru
