// Abiturdaten_Pruefanalyse: the German Abitur pass/fail report and the oral-exam scheduling rules.
#include <cstdint>
#include <string>

#include "abitur/AbiturStatistik.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturprognose.h"
#include "pupil/Regelwerkzugriff.h"
#include "regulations/Menge.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

// The exam-block result each subject must reach, lower with the special learning achievement.
constexpr std::int32_t kMindestpunkte = 25;
constexpr std::int32_t kMindestpunkteMitLernleistung = 20;
// The exam-block total needed to pass.
constexpr std::int32_t kMindestsumme = 100;
// An oral exam can bring at most 15 points; a need of this many or more is out of reach.
constexpr std::int32_t kUnerreichbar = 16;

constexpr std::int32_t kSchriftlicheFaecher = 3;
constexpr std::int32_t kLeistungskurse = 2;

// The report's only line end.
const std::string kCR = "\r";

const char* const kBestanden = "bestanden";
const char* const kNichtBestanden = "nicht bestanden";

const char* const kNichtBestandenText = "Die Abiturprüfung ist nicht bestanden!";
const char* const kNichtErfuellbar = "Die Bedingung kann demnach nicht mehr erfüllt werden.";

std::string Zahl(std::int32_t wert) {
  return Texthilfen::DezimalText(wert);
}

// The subject's name in the catalogue; the empty text for a code the catalogue lacks.
std::string Name(const AbiturFach& fach) {
  return Laufbahnhilfen::GeladenesRegelwerk().FachNameVonKuerzel(fach.Kuerzel);
}

// The grade worth these points; " " when no grade is.
std::string NoteFuer(std::int32_t punkte) {
  return Laufbahnhilfen::GeladenesRegelwerk().PunkteNote(Zahl(punkte));
}

// Appends the verdict line of one subject that is below the minimum: already examined, out of
// reach, or the grade its oral exam must bring. True when the minimum can still be reached.
bool Urteilszeile(std::string& bericht, const std::string& praefix, const AbiturFach& fach,
                  std::int32_t punkteNoetig) {
  if (fach.Abgeschlossen()) {
    bericht += praefix + Name(fach) + " ist die Prüfung bereits abgeschlossen." + kCR;
    return false;
  }
  if (punkteNoetig >= kUnerreichbar) {
    bericht += praefix + Name(fach) +
               " kann die erforderliche Punktzahl nicht mehr erreicht werden." + kCR;
    return false;
  }
  bericht += praefix + Name(fach) + " müsste dafür mindestens die Note " + NoteFuer(punkteNoetig) +
             " erreicht werden." + kCR;
  return true;
}

}  // namespace

std::int32_t Abiturdaten::Mindestpunkte() const {
  return mitLernleistung ? kMindestpunkteMitLernleistung : kMindestpunkte;
}

std::string Abiturdaten::PruefAnalyse(const AbiturStatistik& statistik,
                                      const Abiturprognose& prognose) {
  const std::int32_t mindest = Mindestpunkte();
  const std::string t = Zahl(mindest);
  Menge unter;
  for (std::int32_t i = 1; i <= kFaecher; ++i)
    if (statistik.AbiGesamt[static_cast<std::size_t>(i)] < mindest) unter.Einfuegen(i);
  const bool beideLeistungskurse = unter.Enthalten(1) && unter.Enthalten(2);
  const auto fach = [this](std::int32_t i) -> const AbiturFach& { return *LiefereAbiturfach(i); };
  const auto noetig = [&prognose](std::int32_t i) {
    return prognose.PunkteOptimal[static_cast<std::size_t>(i)];
  };

  // Every grade is in: the verdict.
  if (Abgeschlossen()) {
    const std::string nichtBestanden = std::string("• ") + kNichtBestandenText + kCR;
    if (statistik.Block2Summe < kMindestsumme) {
      Status = kNichtBestanden;
      return nichtBestanden + "Erreichte Punktsumme: " + Zahl(statistik.Block2Summe);
    }
    if (beideLeistungskurse) {
      Status = kNichtBestanden;
      return nichtBestanden + "In beiden Leistungskursen wurden keine " + t + " Punkte erreicht." +
             kCR;
    }
    if (unter.Anzahl() == 3) {
      Status = kNichtBestanden;
      return nichtBestanden + "Nur in einem Prüfungsfach sind " + t + " Punkte erreicht.";
    }
    Status = kBestanden;
    return "W Die Abiturprüfung ist bestanden!" + kCR +
           "Erreichte Punktsumme: " + Zahl(statistik.Block2Summe);
  }

  std::string bericht = "• Die Abiturprüfung ist noch nicht abgeschlossen." + kCR;

  // Grades still missing: nothing more can be said until they are in.
  std::string fehlend;
  if (mitLernleistung && NoteLernleistung.empty())
    fehlend += "Note für die besondere Lernleistung" + kCR;
  for (std::int32_t i = 1; i <= kFaecher; ++i)
    if (!fach(i).NoteEingetragen()) fehlend += Zahl(i) + ". Fach " + Name(fach(i)) + kCR;
  if (!fehlend.empty())
    return bericht + kCR + "Folgende Prüfungsnoten sind noch nicht eingetragen:" + kCR + fehlend;

  // Deviation exams still to come. The subjects are counted, not their names: a subject whose
  // name is empty (its code names no subject) still stands in the list, and still makes it.
  std::string abweichungen;
  std::int32_t abweichend = 0;
  for (std::int32_t i = 1; i <= kSchriftlicheFaecher; ++i) {
    if (!fach(i).HatAbweichung() || fach(i).Abgeschlossen()) continue;
    if (abweichend++ > 0) abweichungen += ", ";
    abweichungen += Name(fach(i));
  }
  if (abweichend > 0)
    bericht += kCR + "Abweichungsprüfungen sind in folgenden Fächern notwendig:" + kCR +
               abweichungen + kCR;

  if (beideLeistungskurse) {
    // At least one advanced course must reach the minimum.
    bericht +=
        kCR + "Mindestens in einem Leistungsfach müssen " + t + " Punkte erreicht werden." + kCR;
    std::int32_t erreichbar = 0;
    for (std::int32_t i = 1; i <= kLeistungskurse; ++i)
      if (Urteilszeile(bericht, "Im " + Zahl(i) + ". Fach ", fach(i), noetig(i))) ++erreichbar;
    bericht += kCR;
    if (erreichbar == 0) {
      Status = kNichtBestanden;
      return bericht + kNichtErfuellbar + kCR + kNichtBestandenText;
    }
    if (unter.Anzahl() == kFaecher) {
      // No subject has the minimum yet: two of them must reach it, so subject 3 counts as well.
      bericht += "Insgesamt müssen in zwei Prüfungsfächern jeweils mindestens " + t +
                 " Punkte erreicht werden." + kCR + "Deshalb wurde auch im 3.Fach eine Prüfung " +
                 "angesetzt." + kCR;
      if (Urteilszeile(bericht, "Im 3. Fach ", fach(3), noetig(3))) ++erreichbar;
      if (erreichbar < 2) {
        Status = kNichtBestanden;
        return bericht + kNichtErfuellbar + kCR + kNichtBestandenText;
      }
      // Two subjects, one an advanced course, can still reach the minimum: the exam can still
      // be passed, so the report goes on with the points rule rather than ending without a word
      // on the total.
    }
  } else if (unter.Anzahl() == 3) {
    // One subject, not both advanced courses, has the minimum: one more must reach it.
    bericht += kCR + "In zwei Prüfungsfächern müssen jeweils mindestens " + t +
               " Punkte erreicht werden." + kCR;
    std::int32_t erreichbar = 0;
    for (std::int32_t j = 1; j <= kSchriftlicheFaecher; ++j) {
      if (!unter.Enthalten(j))
        bericht +=
            "Im Fach " + Name(fach(j)) + " ist die erforderliche Punktzahl bereits erreicht." + kCR;
      else if (Urteilszeile(bericht, "Im Fach ", fach(j), noetig(j)))
        ++erreichbar;
    }
    if (erreichbar == 0) {
      Status = kNichtBestanden;
      return bericht + kCR + kNichtErfuellbar + kCR + kNichtBestandenText + "." + kCR;
    }
  }

  // The exam-block total.
  if (statistik.Block2Summe < kMindestsumme) {
    bericht += kCR + "Im Abiturbereich müssen mindestens " + Zahl(kMindestsumme) +
               " Punkte erreicht werden." + kCR;
    if (prognose.AbiMaximal >= kMindestsumme) {
      bericht +=
          "Durch die ausstehenden Prüfungen kann diese Punktzahl noch erreicht werden." + kCR;
    } else {
      bericht += "Durch weitere Prüfungen können maximal " + Zahl(prognose.AbiMaximal) +
                 " Punkte erreicht werden." + kCR + kNichtBestandenText + kCR;
      Status = kNichtBestanden;
    }
  }
  return bericht;
}

void Abiturdaten::SetzePruefungWegenAbweichung() {
  for (std::int32_t i = 1; i <= kSchriftlicheFaecher; ++i) {
    AbiturFach& fach = *LiefereAbiturfach(i);
    fach.SetzeMuendlichePruefung(fach.HatAbweichung());
  }
}

Menge Abiturdaten::SetzePruefungWegenLKRegel(const Abiturprognose& prognose) {
  Menge angesetzt;
  for (std::int32_t i = 1; i <= kLeistungskurse; ++i) {
    if (prognose.AbipruefungMaximal[static_cast<std::size_t>(i)] < Mindestpunkte()) continue;
    LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
    angesetzt.Einfuegen(i);
  }
  return angesetzt;
}

Menge Abiturdaten::SetzePruefungWegenPunkteRegel(const Menge& unter,
                                                 const Abiturprognose& prognose) {
  Menge angesetzt;
  for (std::int32_t i = 1; i <= kSchriftlicheFaecher; ++i)
    if (unter.Enthalten(i) &&
        prognose.AbipruefungMaximal[static_cast<std::size_t>(i)] >= Mindestpunkte())
      angesetzt.Einfuegen(i);
  // Both advanced courses and one more below: the advanced courses come first.
  if (unter.Anzahl() == 3 && unter.Enthalten(1) && unter.Enthalten(2)) angesetzt.Entnehmen(3);
  // Too many subjects stay below whatever the oral exams bring: no exam helps.
  if (unter.Anzahl() - angesetzt.Anzahl() > 2) {
    angesetzt.Leeren();
    return angesetzt;
  }
  for (std::int32_t i = 1; i <= kSchriftlicheFaecher; ++i)
    if (angesetzt.Enthalten(i)) LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
  return angesetzt;
}

void Abiturdaten::SetzePruefungWegenAbiturRegel(std::int32_t punkte,
                                                const Abiturprognose& prognose) {
  if (punkte >= kMindestsumme || prognose.AbiMaximal < kMindestsumme) return;
  for (std::int32_t i = 1; i <= kSchriftlicheFaecher; ++i)
    LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
}

}  // namespace ziru
