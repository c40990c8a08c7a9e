// Abitureingabe: how the Abitur fuzz target reads its bytes as a case (a pupil, its exam data and
// the rule set's formulas), and the seed builder that writes a case as such bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abitur/AbiturFach.h"
#include "abitur/Abiturdaten.h"
#include "abitur/Abiturfaelle.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Menge.h"
#include "regulations/Texthilfen.h"

// Input := head tail. The head is its first kKopf bytes, a shorter input reading as if padded
// with zero bytes. A zero byte stands for the sample case of the Abitur tests, and the other
// values choose among valid ones, so that nearly every input reaches the report; only a few
// values take away an object that the evaluation needs:
//   0        bit 0: the special learning achievement registered; the rest 0 but for two
//            values that take objects away: 0xFC and 0xFD the Abitur formulas (the pupil under
//            rule-set version 2, which has none), 0xFE and 0xFF the rule-set version (one that
//            the block lacks)
//   1        the learning achievement's grade ("12", else a grade)
//   2-13     subjects 1 to 4, three bytes each: the written grade, the oral grade (the sample's,
//            else a grade), flags (bit 0 turns the scheduled oral exam over, bit 1 a voluntary
//            oral exam)
//   14-19    the career's subjects D, M, E, GE, PH, SP: added to the subject's Abitur mark
//            (1, 2, 3, 4, none, none), modulo 5, 0 for none
//   20-43    the courses of the qualification phase, subject after subject, half-years 3 to 6,
//            XOR the sample's: bits 0-3 the points, bit 4 attested ("A") instead, bit 5 not
//            counted (no mark 7), bit 6 an advanced course (mark 1), bit 7 not taken
//   44-81    formulas 14 to 31 and 34 to 53, a byte each: 0 the realistic text, else bits 0-2
//            a variant of the text and bits 3-7 a number d (see Variante)
//   tail     lines separated by line feeds, the texts of variant kZeile in formula order (a line
//            that is not UTF-8, as no rule file holds, keeps the realistic text); read as an
//            Abitur record as well, which must then read back as written
// A grade byte g other than 0 names kNoten[(g - 1) % 19]: "00" to "15", "A" (attested, worth
// -1), "" (not entered) and "x" (names no grade).
namespace ziru::abiturfuzz {

// --- The input ------------------------------------------------------------------------------

constexpr std::size_t kArt = 0;
constexpr std::size_t kLernleistungsnote = 1;
constexpr std::size_t kFaecherAb = 2;
constexpr std::size_t kJeFach = 3;
constexpr std::size_t kMarkenAb = kFaecherAb + Abiturdaten::kFaecher * kJeFach;
constexpr std::size_t kLaufbahnfaecher = 6;
constexpr std::size_t kKurseAb = kMarkenAb + kLaufbahnfaecher;
constexpr std::int32_t kErstesQHalbjahr = 3;
constexpr std::size_t kQHalbjahre = 4;
constexpr std::size_t kFormelnAb = kKurseAb + kLaufbahnfaecher * kQHalbjahre;
// The Abitur formulas: 14 to 31 and 34 to 53.
constexpr std::size_t kFormeln = 38;
constexpr std::size_t kKopf = kFormelnAb + kFormeln;
static_assert(kKopf == 82);

using Kopf = std::array<std::uint8_t, kKopf>;

constexpr std::int32_t FormelNummer(std::size_t k) {
  return static_cast<std::int32_t>(k < 18 ? 14 + k : 34 + (k - 18));
}
static_assert(FormelNummer(kFormeln - 1) == 53);

// The art byte's values that take an object away, bit 0 aside. Few and fixed: each missing
// object ends the evaluation at a place of its own, and an input that ends there checks nothing;
// a missing object chosen freely (any formula, say) would draw the fuzzer's effort from the report.
constexpr std::uint8_t kVersionZwei = 0xFC;
constexpr std::uint8_t kOhneVersion = 0xFE;
// The sample career's Abitur marks (Abiturfaelle.h).
constexpr std::array<int, kLaufbahnfaecher> kMusterMarken = {1, 2, 3, 4, 0, 0};

inline const std::array<std::string, 19> kNoten = {"00", "01", "02", "03", "04", "05", "06",
                                                   "07", "08", "09", "10", "11", "12", "13",
                                                   "14", "15", "A",  "",   "x"};

inline std::string Note(std::uint8_t wahl, const std::string& muster) {
  return wahl == 0 ? muster : kNoten[static_cast<std::size_t>(wahl - 1) % kNoten.size()];
}

// A formula byte: the variant in bits 0-2, d in bits 3-7.
enum Variante : std::uint8_t {
  kRealistisch = 0,  // the text as it is, whatever d
  kPlus = 1,         // (text)+d
  kMinus = 2,        // (text)-d
  kZahl = 3,         // d
  kDoppelt = 4,      // (text)*2
  kGeteilt = 5,      // (text)/(d + 1)
  kZeile = 6,        // the next line of the tail
  kMal = 7,          // (text)*d
};

// The tail's lines, one after the other; the empty text once they are used up.
class Zeilen {
 public:
  explicit Zeilen(std::string_view text) : zText(text) {}
  std::string_view Naechste() {
    if (zPos >= zText.size()) return {};
    std::size_t ende = zText.find('\n', zPos);
    if (ende == std::string_view::npos) ende = zText.size();
    const std::string_view zeile = zText.substr(zPos, ende - zPos);
    zPos = ende + 1;
    return zeile;
  }

 private:
  std::string_view zText;
  std::size_t zPos = 0;
};

inline std::string Formeltext(std::uint8_t wahl, const std::string& text, Zeilen& zeilen) {
  const std::string d = std::to_string(wahl >> 3);
  const std::string klammer = "(" + text + ")";
  switch (static_cast<Variante>(wahl & 7)) {
    case kRealistisch:
      return text;
    case kPlus:
      return klammer + "+" + d;
    case kMinus:
      return klammer + "-" + d;
    case kZahl:
      return d;
    case kDoppelt:
      return klammer + "*2";
    case kGeteilt:
      return klammer + "/" + std::to_string((wahl >> 3) + 1);
    case kZeile: {
      const std::string_view zeile = zeilen.Naechste();
      return Texthilfen::GueltigesUTF8(zeile) ? std::string(zeile) : text;
    }
    case kMal:
      return klammer + "*" + d;
  }
  return text;
}

// What the input takes away: the art byte without the learning achievement's bit.
inline std::uint8_t Wegnahme(const Kopf& kopf) {
  return kopf[kArt] & 0xFE;
}

// The block with the input's formulas; nullptr while they are the realistic ones.
inline std::unique_ptr<APODatei> BlockMitFormeln(const Kopf& kopf, std::string_view rest) {
  if (std::all_of(kopf.begin() + kFormelnAb, kopf.end(), [](std::uint8_t b) { return b == 0; }))
    return nullptr;
  static const std::map<std::int32_t, std::string> realistisch = [] {
    std::map<std::int32_t, std::string> texte;
    for (const regelwerk::BerechnungSatz& f : abiturtest::Rechenformeln())
      texte[f.ID] = f.Formel;
    return texte;
  }();
  std::vector<regelwerk::BerechnungSatz> formeln;
  Zeilen zeilen(rest);
  for (std::size_t k = 0; k < kFormeln; ++k) {
    const std::int32_t nummer = FormelNummer(k);
    const std::uint8_t wahl = kopf[kFormelnAb + k];
    const std::string& text = realistisch.at(nummer);
    formeln.push_back({nummer, "Formel " + std::to_string(nummer),
                       wahl == 0 ? text : Formeltext(wahl, text, zeilen)});
  }
  return regelwerk::Lesen(abiturtest::Abiturblock(std::move(formeln)));
}

// The sample course's byte: its points, not counted without mark 7, advanced with mark 1.
inline std::uint8_t Musterkurs(const abiturtest::Laufbahnfach& fach, std::size_t halbjahr) {
  const Menge markierung = Menge::Aus(fach.Kursmarkierung);
  auto b = static_cast<std::uint8_t>(std::stoi(fach.Noten[halbjahr]));
  if (!markierung.Enthalten(7)) b |= 0x20;
  if (markierung.Enthalten(1)) b |= 0x40;
  return b;
}

// The courses of the qualification phase as the input's bytes change them.
inline void KurseSetzen(Schueler& schueler, const Kopf& kopf) {
  const std::vector<abiturtest::Laufbahnfach> laufbahn = abiturtest::Musterlaufbahn();
  for (std::size_t j = 0; j < kLaufbahnfaecher * kQHalbjahre; ++j) {
    const abiturtest::Laufbahnfach& muster = laufbahn[j / kQHalbjahre];
    FachDaten* fach = schueler.Laufbahn.FindeFachdaten(muster.Kuerzel);
    Kurs* kurs =
        fach ? fach->KursZeigen(kErstesQHalbjahr + static_cast<std::int32_t>(j % kQHalbjahre))
             : nullptr;
    if (!kurs) continue;
    const auto b =
        static_cast<std::uint8_t>(kopf[kKurseAb + j] ^ Musterkurs(muster, j % kQHalbjahre));
    const int punkte = b & 0x0F;
    kurs->Note = (b & 0x10) ? "A" : (punkte < 10 ? "0" : "") + std::to_string(punkte);
    kurs->Markierung =
        Menge::Aus(std::string((b & 0x40) ? ",1" : ",0") + ((b & 0x20) ? "," : ",7,"));
    kurs->vorhanden = !(b & 0x80);
  }
}

// The pupil of the input: the sample career with its subject marks and courses, the Abitur
// subjects filled from it, then the exam grades, the oral-exam flags and the learning achievement.
inline std::unique_ptr<Schueler> Pruefling(const Kopf& kopf) {
  std::vector<abiturtest::Laufbahnfach> laufbahn = abiturtest::Musterlaufbahn();
  for (std::size_t k = 0; k < kLaufbahnfaecher; ++k) {
    const int mark = (kMusterMarken[k] + kopf[kMarkenAb + k]) % 5;
    laufbahn[k].Fachmarkierung = mark ? "," + std::to_string(mark) + "," : "";
  }
  // The pupil takes its rule-set version from the default at its making.
  const std::int32_t vorgabe = APOVersionVorgabe;
  if (Wegnahme(kopf) == kOhneVersion)
    APOVersionVorgabe = 99;
  else if (Wegnahme(kopf) == kVersionZwei)
    APOVersionVorgabe = 2;
  auto schueler = abiturtest::Abiturient({}, laufbahn);
  APOVersionVorgabe = vorgabe;
  KurseSetzen(*schueler, kopf);
  schueler->AktualisiereAbiturDaten();

  const abiturtest::Pruefungsnoten muster = abiturtest::Musternoten();
  Abiturdaten& abi = schueler->Abitur;
  for (std::int32_t i = 1; i <= Abiturdaten::kFaecher; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const std::size_t ab = kFaecherAb + k * kJeFach;
    AbiturFach& fach = *abi.LiefereAbiturfach(i);
    fach.NoteSchriftlich =
        Note(kopf[ab], k < muster.Schriftlich.size() ? muster.Schriftlich[k] : "");
    fach.NoteMuendlich = Note(kopf[ab + 1], muster.Muendlich[k]);
    if (kopf[ab + 2] & 1) fach.angesetzt = !fach.angesetzt;
    fach.freiwillig = (kopf[ab + 2] & 2) != 0;
  }
  abi.LernleistungAnmelden((kopf[kArt] & 1) != 0);
  if (abi.mitLernleistung) abi.NoteLernleistung = Note(kopf[kLernleistungsnote], "12");
  return schueler;
}

// --- Seeds ----------------------------------------------------------------------------------

// The sample case with the changes its calls make, written as an input.
class Saat {
 public:
  Saat& Schriftlich(std::int32_t fach, const std::string& note) {
    zKopf[FachByte(fach)] = Notenbyte(note);
    return *this;
  }
  Saat& Muendlich(std::int32_t fach, const std::string& note) {
    zKopf[FachByte(fach) + 1] = Notenbyte(note);
    return *this;
  }
  // Subjects 1 to 3: the oral exam scheduled.
  Saat& Angesetzt(std::int32_t fach) {
    zKopf[FachByte(fach) + 2] |= 1;
    return *this;
  }
  Saat& Freiwillig(std::int32_t fach) {
    zKopf[FachByte(fach) + 2] |= 2;
    return *this;
  }
  Saat& Lernleistung(const std::string& note) {
    zKopf[kArt] |= 1;
    zKopf[kLernleistungsnote] = Notenbyte(note);
    return *this;
  }
  Saat& Art(std::uint8_t art) {
    zKopf[kArt] = static_cast<std::uint8_t>((zKopf[kArt] & 1) | art);
    return *this;
  }
  // Career subject k (0 to 5) carries Abitur mark `mark`.
  Saat& Marke(std::size_t k, int mark) {
    zKopf[kMarkenAb + k] = static_cast<std::uint8_t>((mark - kMusterMarken[k] + 5) % 5);
    return *this;
  }
  // The course of career subject k in Q half-year h (0 to 3) as the given byte would make it.
  Saat& Kurs(std::size_t k, std::size_t h, std::uint8_t kurs) {
    zKopf[kKurseAb + k * kQHalbjahre + h] =
        static_cast<std::uint8_t>(kurs ^ Musterkurs(abiturtest::Musterlaufbahn()[k], h));
    return *this;
  }
  Saat& Formel(std::int32_t nummer, Variante variante, int d = 0) {
    zKopf[FormelByte(nummer)] = static_cast<std::uint8_t>(variante | (d << 3));
    return *this;
  }
  Saat& Text(std::int32_t nummer, const std::string& text) {
    Formel(nummer, kZeile);
    zZeilen.emplace(nummer, text);
    return *this;
  }
  void Schreiben(const std::string& ordner, const std::string& name) const {
    std::string eingabe(zKopf.begin(), zKopf.end());
    for (const auto& [nummer, text] : zZeilen)
      eingabe += text + "\n";
    std::ofstream(ordner + "/" + name, std::ios::binary) << eingabe;
  }

 private:
  static std::size_t FachByte(std::int32_t fach) {
    return kFaecherAb + static_cast<std::size_t>(fach - 1) * kJeFach;
  }
  static std::size_t FormelByte(std::int32_t nummer) {
    for (std::size_t k = 0; k < kFormeln; ++k)
      if (FormelNummer(k) == nummer) return kFormelnAb + k;
    std::abort();
  }
  static std::uint8_t Notenbyte(const std::string& note) {
    const auto stelle = std::find(kNoten.begin(), kNoten.end(), note);
    if (stelle == kNoten.end()) std::abort();
    return static_cast<std::uint8_t>(stelle - kNoten.begin() + 1);
  }

  Kopf zKopf{};
  // The texts of variant kZeile, in formula order as the target reads them.
  std::map<std::int32_t, std::string> zZeilen;
};

}  // namespace ziru::abiturfuzz
