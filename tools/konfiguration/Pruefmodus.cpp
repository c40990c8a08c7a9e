// Pruefmodus: ziru-konfig's check mode, the wizard's live checks run on a configuration file.
#include "Pruefmodus.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "KonfigJsonIntern.h"
#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "pupil/KursStatistik.h"
#include "pupil/Schueler.h"
#include "pupil/Stundenstatistik.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/GanzeZahl.h"
#include "regulations/Menge.h"
#include "regulations/NilObjectException.h"
#include "regulations/Pruefliste.h"
#include "regulations/Texthilfen.h"
#include "rules/Auswertung.h"
#include "rules/Seitenpruefung.h"
#include "shell/Datenbasis.h"
#include "shell/Konfiguration.h"

namespace ziru::Pruefmodus {

namespace {

// Exit statuses of Pruefen and Ausfuehren: 0 when every section ran, 1 for a refused file or pupil
// or a check or formula that failed, 2 for a wrong call or a pupil number the file does not have.
constexpr int kErfolg = 0;
constexpr int kAbgelehnt = 1;
constexpr int kFalscherAufruf = 2;

// Written to the messages stream by Ausfuehren whenever AuftragLesen refuses the arguments, just
// before it returns kFalscherAufruf.
void Gebrauch(std::ostream& meldungen) {
  meldungen << "Aufruf:\n"
               "  ziru-konfig pruefen DATEI.tvl [--schueler N] [--listen 55,56 | --wizard]\n"
               "    --schueler N   der N-te Schüler einer Klassenliste (ohne: der erste)\n"
               "    --listen L,M   diese Prüflisten, jede als eigenes Prüfprogramm\n"
               "    --wizard       die Prüfprogramme der vier Seiten des Wahl-Assistenten "
               "(Vorgabe)\n";
}

// A whole number from 1 up, written in decimal digits only.
std::optional<std::int32_t> PositiveZahl(std::string_view text) {
  std::int32_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  // Each condition rejects one kind of input: "12" gives 12, "12a" fails because parsing stops
  // before the letter, "0" and "-3" fail on the lower bound, and a number too large for 32 bits
  // fails through the error code. The empty check keeps front() from being called on an empty
  // view.
  if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || wert < 1 ||
      text.front() == '+')
    return std::nullopt;
  return wert;
}

// Splits at every comma, and each piece must pass PositiveZahl: "55,56" gives {55, 56} and "55"
// gives {55}. "55," and ",55" fail because of their empty piece. Duplicates are kept in the order
// given.
std::optional<std::vector<std::int32_t>> Listennummern(std::string_view text) {
  std::vector<std::int32_t> listen;
  while (true) {
    const std::size_t komma = text.find(',');
    const std::optional<std::int32_t> nummer = PositiveZahl(text.substr(0, komma));
    if (!nummer) return std::nullopt;
    listen.push_back(*nummer);
    if (komma == std::string_view::npos) return listen;
    text.remove_prefix(komma + 1);
  }
}

// Averages are whole or end in a half; shown with a decimal comma, without ",0".
std::string Dezimal(double wert) {
  const long long zehntel = std::llround(wert * 10.0);
  // The sign is written separately and the digits come from the absolute value, because % on a
  // negative count would give a negative remainder. For example, 2.5 gives 25 tenths and "2,5";
  // 3.0 gives 30 tenths and "3"; -0.5 gives -5 tenths and "-0,5".
  std::string text = zehntel < 0 ? "-" : "";
  text += Texthilfen::DezimalText(std::llabs(zehntel) / 10);
  if (zehntel % 10 != 0) text += "," + Texthilfen::DezimalText(std::llabs(zehntel) % 10);
  return text;
}

// What went wrong while the rule set was evaluated, in a sentence.
std::string Ursache(const std::exception& fehler) {
  // The text of a NilObjectException is set into a sentence saying the rule set lacks it. Any
  // other exception is passed on with its own text.
  if (dynamic_cast<const NilObjectException*>(&fehler))
    return "Das Regelwerk enthält „" + std::string(fehler.what()) + "“ nicht.";
  return fehler.what();
}

// Writes one pupil's report section by section to the output stream and copies each failure,
// prefixed with the file name, to the messages stream. It holds references only, so the block, the
// pupil and both streams must outlive it. Pruefen calls Programm for each list, then Stunden, then
// Kursstatistik, then Status. A failing section sets the status but does not stop the later ones.
class Bericht {
 public:
  Bericht(const APODatei& block, Schueler& schueler, std::ostream& ausgabe, std::ostream& meldungen,
          std::string datei)
      : zBlock(block),
        zSchueler(schueler),
        zAusgabe(ausgabe),
        zMeldungen(meldungen),
        zDatei(std::move(datei)) {}

  // One program: the failure numbers that the run recorded, then the lines the page would show.
  void Programm(std::string_view ueberschrift, std::int32_t liste) {
    const APOGost& apo = zSchueler.GeltendeAPO();
    // A list id the rule set lacks only changes the heading. WizardProgramm still receives the id
    // and the run goes ahead.
    const Pruefliste* gespeichert = apo.PrueflistenZeigenByID(liste);
    zAusgabe << "\n" << ueberschrift << "Prüfliste " << liste;
    if (gespeichert)
      zAusgabe << " „" << gespeichert->Bezeichnung << "“\n";
    else
      zAusgabe << " (fehlt im Regelwerk, es wird nichts geprüft)\n";

    std::vector<Meldung> meldungen;
    std::string abbruch;
    // The exception is caught so that the failure numbers recorded before the abort are still
    // printed and the following programs still run.
    try {
      meldungen = SeitePruefen(zSchueler, WizardProgramm(apo, liste));
    } catch (const std::exception& fehler) {
      abbruch = Ursache(fehler);
    }

    // Entry marks name no statement; they are left out of the numbers.
    std::string nummern;
    // Read after SeitePruefen has run, from the pupil's own failure set, in the set's order. For
    // example, an element 5500 is skipped and 5512 is listed.
    const Menge& ergebnisse = zSchueler.Basis.Fehlermenge;
    for (std::int32_t i = 1; i <= ergebnisse.Anzahl(); ++i) {
      const std::int32_t n = GanzeZahl(Texthilfen::Zahlwert(ergebnisse.Element(i)));
      if (n % 100 == 0) continue;
      nummern += (nummern.empty() ? "" : ", ") + Texthilfen::DezimalText(n);
    }
    zAusgabe << "  Fehlernummern: " << (nummern.empty() ? "keine" : nummern) << "\n";

    // After an abort the message vector is not printed. The abort goes to both streams and the run
    // counts as refused.
    if (!abbruch.empty()) {
      zAusgabe << "  Die Prüfung brach ab: " << abbruch << "\n";
      zMeldungen << zDatei << ": Prüfliste " << liste << ": Die Prüfung brach ab. " << abbruch
                 << "\n";
      zStatus = kAbgelehnt;
      return;
    }
    if (meldungen.empty()) {
      zAusgabe << "  Meldungen: keine\n";
      return;
    }
    zAusgabe << "  Meldungen:\n";
    // "Warnung: " and "Fehler:  " have the same width, so the texts line up. Each message's number
    // follows its text in brackets.
    for (const Meldung& m : meldungen)
      zAusgabe << "    " << (m.Warnung ? "Warnung: " : "Fehler:  ") << OhneKennung(m.Text) << "  ["
               << m.Nummer << "]\n";
  }

  // The hours as the hours messages of the rule set count them: the catalogue's hours per taken
  // course, per half-year, and the averages of the three phases.
  void Stunden() {
    // Fills zSchueler.Stunden, so it has to run before the statistics are read below.
    zSchueler.ErmittleStundenStatistik();
    const Stundenstatistik& s = zSchueler.Stunden;
    zAusgabe << "\nWochenstunden\n";
    // Half-years count from 1, and index 0 of the table is never shown. A half-year for which the
    // block has no short name is printed as "Halbjahr N".
    for (std::size_t hj = 1; hj < s.Stundenzahl.size(); ++hj) {
      std::string name = zBlock.HalbjahrKuerzel(static_cast<std::int32_t>(hj));
      if (name.empty()) name = "Halbjahr " + std::to_string(hj);
      zAusgabe << "  " << name << ": " << s.Stundenzahl[hj] << "\n";
    }
    zAusgabe << "  Einführungsphase im Mittel: " << Dezimal(s.StundenEPH) << "\n"
             << "  Qualifikationsphase 1 im Mittel: " << Dezimal(s.StundenQ1) << "\n"
             << "  Qualifikationsphase 2 im Mittel: " << Dezimal(s.StundenQ2) << "\n"
             << "  Summe der Mittelwerte: " << Dezimal(s.StundenAlle) << "\n";
  }

  // The figures of the rule set's formulas 1 to 13, as the wizard shows and prints the hours.
  void Kursstatistik() {
    zAusgabe << "\nKursstatistik\n";
    KursStatistik k;
    try {
      // A failing evaluation is reported in both streams and sets the status to refused. The
      // figures are then left out.
      k = Auswertung(zSchueler).LiefereKursStatistik();
    } catch (const std::exception& fehler) {
      zAusgabe << "  nicht berechenbar: " << Ursache(fehler) << "\n";
      zMeldungen << zDatei << ": Die Kursstatistik ist nicht berechenbar. " << Ursache(fehler)
                 << "\n";
      zStatus = kAbgelehnt;
      return;
    }
    // Only indices 1 to 3 of Stunden and 1 to 4 of Kurse are printed. The total is widened to 64
    // bits before adding, so the sum of three large counts cannot overflow.
    zAusgabe << "  Stunden je Schuljahr: " << k.Stunden[1] << ", " << k.Stunden[2] << ", "
             << k.Stunden[3] << " (zusammen "
             << static_cast<std::int64_t>(k.Stunden[1]) + k.Stunden[2] + k.Stunden[3] << ")\n"
             << "  Kurse: " << k.Kurse[1] << ", " << k.Kurse[2] << ", " << k.Kurse[3] << ", "
             << k.Kurse[4] << "\n"
             << "  Leistungskurse: Anzahl " << k.LKAnzahl << ", Wertung " << k.LKWertung
             << ", Defizite " << k.LKDefizite << "\n"
             << "  Grundkurse: Anzahl " << k.GKAnzahl << ", Wertung " << k.GKWertung
             << ", Defizite " << k.GKDefizite << "\n";
  }

  int Status() const { return zStatus; }

 private:
  const APODatei& zBlock;
  Schueler& zSchueler;
  std::ostream& zAusgabe;
  std::ostream& zMeldungen;
  std::string zDatei;
  // Starts at success and is only ever set to kAbgelehnt, never back.
  int zStatus = kErfolg;
};

}  // namespace

std::optional<Auftrag> AuftragLesen(std::span<const std::string> argumente,
                                    std::ostream& meldungen) {
  Auftrag auftrag;
  bool wizard = false;
  bool listen = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    const bool mitWert = a == "--schueler" || a == "--listen";
    // Options that take a value are checked for a following argument first, so a trailing
    // "--schueler" is refused instead of being read past the end of the span.
    if (mitWert && i + 1 == argumente.size()) {
      meldungen << "Nach „" << a << "“ fehlt der Wert.\n";
      return std::nullopt;
    }
    if (a == "--schueler") {
      if (auftrag.Schueler) {
        meldungen << "„--schueler“ ist doppelt angegeben.\n";
        return std::nullopt;
      }
      // ++i consumes the value so it is not taken for the file name. "--schueler 0" is refused
      // because PositiveZahl yields nothing.
      auftrag.Schueler = PositiveZahl(argumente[++i]);
      if (!auftrag.Schueler) {
        meldungen << "„" << argumente[i] << "“ ist keine Schülernummer (1, 2, 3 ...).\n";
        return std::nullopt;
      }
    } else if (a == "--listen") {
      if (listen) {
        meldungen << "„--listen“ ist doppelt angegeben.\n";
        return std::nullopt;
      }
      listen = true;
      const auto nummern = Listennummern(argumente[++i]);
      if (!nummern) {
        meldungen << "„" << argumente[i]
                  << "“ ist keine Liste von Prüflistennummern (zum Beispiel 55,56).\n";
        return std::nullopt;
      }
      auftrag.Listen = *nummern;
    } else if (a == "--wizard") {
      wizard = true;
    } else if (a.starts_with("--")) {
      meldungen << "Die Option „" << a << "“ gibt es nicht.\n";
      return std::nullopt;
    } else if (auftrag.Datei.empty() && !a.empty()) {
      auftrag.Datei = a;
    } else {
      meldungen << "Es kann nur eine Konfigurationsdatei geprüft werden.\n";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the conflict is found whatever the order of the options.
  if (wizard && listen) {
    meldungen << "„--listen“ und „--wizard“ schließen einander aus.\n";
    return std::nullopt;
  }
  if (auftrag.Datei.empty()) {
    meldungen << "Die Konfigurationsdatei fehlt.\n";
    return std::nullopt;
  }
  return auftrag;
}

int Pruefen(const Auftrag& auftrag, std::ostream& ausgabe, std::ostream& meldungen) {
  const std::optional<std::string> bytes = Dateien::LesenDatei(auftrag.Datei);
  if (!bytes) {
    meldungen << "Die Datei „" << auftrag.Datei << "“ konnte nicht gelesen werden.\n";
    return kAbgelehnt;
  }
  // Read as the program loads it, refused with the loader's own words.
  GeleseneKonfiguration gelesen = KonfigurationLesen(*bytes);
  if (gelesen.Status != Lesestatus::Gelesen) {
    meldungen << auftrag.Datei << ": " << KonfigJson::intern::Ablehnungstext(gelesen.Status)
              << "\n";
    return kAbgelehnt;
  }
  Konfiguration& k = gelesen.Inhalt;

  std::shared_ptr<Schueler> schueler;
  // Without "--schueler", the single pupil or the first pupil of the list is checked.
  const std::int32_t nummer = auftrag.Schueler.value_or(1);
  std::string form;
  if (k.Listenmodus) {
    // Max() is used as the last 0-based index, so a list holding indices 0 to 2 counts 3 pupils,
    // and no list counts 0. For example, asking for pupil 4 of 3 ends with status 2.
    const std::int32_t anzahl = k.AlleSchueler ? k.AlleSchueler->Max() + 1 : 0;
    if (nummer > anzahl) {
      meldungen << auftrag.Datei << ": Die Klassenliste enthält "
                << (anzahl == 0 ? std::string("keinen Schüler")
                                : "nur " + std::to_string(anzahl) + " Schüler")
                << ", einen " << nummer << ". gibt es nicht.\n";
      return kFalscherAufruf;
    }
    // Pupil numbers count from 1 and the list from 0, so pupil 1 is element 0.
    schueler = k.AlleSchueler->Zeigen(nummer - 1);
    form = "Klassenliste, Schüler " + std::to_string(nummer) + " von " + std::to_string(anzahl);
  } else {
    // A single-pupil file accepts only pupil 1. Any other number is a wrong call with status 2.
    if (nummer != 1) {
      meldungen << auftrag.Datei << ": Die Datei enthält nur einen Schüler, einen " << nummer
                << ". gibt es nicht.\n";
      return kFalscherAufruf;
    }
    schueler = k.AktuellerSchueler;
    form = "Einzelschüler";
  }
  // A missing pupil or a missing block is treated as a file without a pupil and refused with
  // status 1.
  if (!schueler || !k.APODaten) {
    meldungen << auftrag.Datei << ": Die Datei enthält keinen Schüler.\n";
    return kAbgelehnt;
  }
  const APOGost* apo = schueler->AktuelleAPO();
  // The pupil's own rule-set version must exist in the file's block. Otherwise the version number
  // is named and the file is refused.
  if (!apo) {
    meldungen << auftrag.Datei << ": Das Regelwerk enthält die Version "
              << schueler->Basis.APOVersion << " nicht, nach der der Schüler plant.\n";
    return kAbgelehnt;
  }

  // The career classes read half-years and catalogue hours from the block in APODaten, as they
  // do in the program; it is lent there for the checks and handed back afterwards.
  GeliehenerBlock geliehen(k.APODaten);
  ausgabe << "Konfigurationsdatei: " << auftrag.Datei << " (" << form << ")\n"
          << "Schüler: " << schueler->Basis.Vorname << " " << schueler->Basis.Name << "\n"
          << "Regelwerk: Version " << apo->APOVersion << " „" << apo->APOName << "“\n";

  // The report reads the application-wide APODaten, which holds the file's block only while the
  // loan above is active. The report must therefore be built after `geliehen`.
  Bericht bericht(*APODaten, *schueler, ausgabe, meldungen, auftrag.Datei);
  // Without lists, each wizard page runs under its own name. Given list numbers run in the order
  // given, without a page name, and a duplicate number runs twice.
  if (auftrag.Listen.empty()) {
    for (const Pruefseite& seite : kPruefseiten)
      bericht.Programm("Seite „" + std::string(seite.Name) + "“: ", seite.Liste);
  } else {
    for (const std::int32_t liste : auftrag.Listen)
      bericht.Programm("", liste);
  }
  // The hours and the course statistics are reported even after a failed program. The status keeps
  // any earlier refusal.
  bericht.Stunden();
  bericht.Kursstatistik();
  return bericht.Status();
}

int Ausfuehren(std::span<const std::string> argumente, std::ostream& ausgabe,
               std::ostream& meldungen) {
  // Every refusal of the arguments is followed by the usage text and exit status 2.
  const std::optional<Auftrag> auftrag = AuftragLesen(argumente, meldungen);
  if (!auftrag) {
    Gebrauch(meldungen);
    return kFalscherAufruf;
  }
  try {
    // `geliehen` is a local of Pruefen, so it is destroyed while an exception unwinds, before this
    // handler writes its message.
    return Pruefen(*auftrag, ausgabe, meldungen);
  } catch (const std::exception& fehler) {
    // Not foreseen by the checks above; still an orderly refusal.
    meldungen << auftrag->Datei << ": Die Prüfung ist fehlgeschlagen (" << fehler.what() << ").\n";
    return kAbgelehnt;
  }
}

}  // namespace ziru::Pruefmodus
