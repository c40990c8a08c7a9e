// MarkierFixture: a rule-set version with marks and mark lists, and careers for the marking tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PruefFixture.h"
#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "pupil/Schueler.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/MarkElement.h"
#include "regulations/RegelText.h"
#include "regulations/RegelwerkFixture.h"
#include "regulations/Texthilfen.h"
#include "rules/MarkRegel.h"

namespace ziru::markiertest {

using regelwerk::Elemente;
using regelwerk::MarkListeSatz;

// The version that the marking tests read, and the marks it knows: 5 (the exam mark, set by the
// lists) is allowed in the half-years a test gives and not on a course marked 9; 9 (an extra
// course) is allowed in half-year 3 only and not on a course marked 5.
inline constexpr std::int32_t kVersion = 5;
inline constexpr std::int32_t kKlausur = 5;
inline constexpr std::int32_t kZusatz = 9;

// The sample block with grades "00" to "15" worth 0 to 15 (and "A", worth -1), cut to half-years
// 0 to halbjahrMax, and a version with the two subject groups of the sample (1 = E, F, L, S;
// 2 = M, PH), the marks above and the given mark lists.
inline regelwerk::BlockSatz Block(std::vector<MarkListeSatz> listen,
                                  Elemente klausurHalbjahre = {"3", "4"}, int halbjahrMax = 6) {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  b.Notensysteme[0].Noten.clear();
  for (int wert = 15; wert >= 0; --wert)
    b.Notensysteme[0].Noten.push_back({Texthilfen::ZweiStellen(wert), "Punkte", wert});
  b.Notensysteme[0].Noten.push_back({"A", "attestiert", -1});
  b.Halbjahre.resize(static_cast<std::size_t>(halbjahrMax + 1));
  for (int hj = 7; hj <= halbjahrMax; ++hj)
    b.Halbjahre[static_cast<std::size_t>(hj)] = {hj, "Zusatz", "Z" + std::to_string(hj),
                                                 regelwerk::kOberstufe};

  regelwerk::VersionSatz v;
  v.APOVersion = kVersion;
  v.APOName = "Markierregeln";
  v.Basisgruppen = {{.ID = 1, .Bezeichnung = "alle Fächer", .Faecher = regelwerk::kOberstufe}};
  v.Fachgruppen = {
      {.ID = 1, .Bezeichnung = "Fremdsprachen", .Faecher = {"E", "F", "L", "S"}},
      {.ID = 2, .Bezeichnung = "Naturwissenschaften", .Faecher = {"M", "PH"}},
  };
  v.Markierungen = {
      {.ID = 0,
       .Bezeichnung = "Grundkurs",
       .Faecher = regelwerk::kOberstufe,
       .Halbjahre = {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {.ID = kKlausur,
       .Bezeichnung = "Klausurkurs",
       .Faecher = regelwerk::kOberstufe,
       .Halbjahre = std::move(klausurHalbjahre),
       .Blockade = {"9"}},
      {.ID = kZusatz,
       .Bezeichnung = "Zusatzkurs",
       .Faecher = regelwerk::kOberstufe,
       .Halbjahre = {"3"},
       .Blockade = {"5"}},
  };
  v.Marklisten = std::move(listen);
  b.Versionen.push_back(std::move(v));
  return b;
}

// A list of the given number setting `mark` with the given rule texts.
inline MarkListeSatz Liste(int id, std::vector<std::string> regeln, int mark = kKlausur) {
  return {.ID = id, .mark = mark, .Bezeichnung = "Liste", .Regeln = std::move(regeln)};
}

// A pupil of version kVersion with the given career.
inline std::unique_ptr<Schueler> Laufbahnschueler(std::vector<prueftest::FachAngabe> laufbahn) {
  prueftest::SchuelerAngabe a;
  a.APOVersion = kVersion;
  a.Laufbahn = std::move(laufbahn);
  return prueftest::Pruefling(a);
}

// The career of the table tests. Mark 5 is allowed in half-years 3 and 4 only, so these eight
// courses are the possible ones, by value: M3 14, E4 13, D3 12, D4 11, E3 9, PH4 7, M4 6, PH3 5.
// PH3 already carries mark 5. D has subject mark 1. (Courses of the other half-years are taken,
// marked 0 and ungraded.)
inline std::vector<prueftest::FachAngabe> Qualifikationsphase() {
  const prueftest::KursAngabe leer{};
  return {
      {"D", ",1,", {leer, leer, {true, "12", ",0,"}, {true, "11", ",0,"}}},
      {"E", "", {leer, leer, {true, "09", ",0,"}, {true, "13", ",0,"}}},
      {"M", "", {leer, leer, {true, "14", ",0,"}, {true, "06", ",0,"}}},
      {"PH", "", {leer, leer, {true, "05", ",0,5,"}, {true, "07", ",0,"}}},
  };
}

// The courses carrying the mark, as subject code and half-year ("D3 E4"), in career order.
inline std::string Markiert(const Schueler& s, std::int32_t mark = kKlausur) {
  std::string text;
  for (std::int32_t f = 0; f <= s.Laufbahn.FachdatenMax(); ++f) {
    const FachDaten* fd = s.Laufbahn.FachdatenZeigen(f);
    for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj) {
      const Kurs* k = fd->KursZeigen(hj);
      if (!k || !k->IstMarkiert(mark)) continue;
      if (!text.empty()) text += " ";
      text += fd->Fachkuerzel + std::to_string(hj);
    }
  }
  return text;
}

// Registers the rule language's decoder for the test, as the application does at start, so that
// mark lists are decoded while their version is read; puts back what was registered before.
class MitMarkregeln : public ::testing::Test {
 protected:
  void SetUp() override {
    RegelText::SchluesselwoerterInitialisieren();
    zVorher = MarkRegel::Anmelden();
  }
  void TearDown() override {
    MarkElement::DecodiererSetzen(zVorher);
    AktuellerSchueler.reset();
    APODaten.reset();
    APOVersionVorgabe = 0;
  }

  static void Laden(const regelwerk::BlockSatz& block) {
    APODaten = regelwerk::Lesen(block);
    ASSERT_NE(APODaten, nullptr);
  }

  static APOGost& Version() { return *APODaten->LiefereAktuelleAPO(kVersion); }

 private:
  MarkElement::Decodierer zVorher = nullptr;
};

}  // namespace ziru::markiertest
