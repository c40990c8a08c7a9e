// LaufbahnFixture: the loaded block, mark rules and subjects that the career tests build on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "pupil/FachDaten.h"
#include "pupil/Kurs.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"
#include "regulations/Datenstrom.h"
#include "regulations/RegelwerkFixture.h"

namespace ziru::laufbahntest {

// The sample block with weekly hours and grades that the career tests compute with, cut down to
// half-years 0 to `halbjahrMax`. Catalogue order: D, E, F, L, S, GE, M, PH, SP.
inline regelwerk::BlockSatz Laufbahnblock(int halbjahrMax = 6) {
  regelwerk::BlockSatz b = regelwerk::KleinerBlock();
  // Advanced course first, then basic course.
  b.Faecher = {
      {"Deutsch", "D", 5, 4},    {"Englisch", "E", 5, 4}, {"Französisch", "F", 5, 4},
      {"Latein", "L", 5, 4},     {"Spanisch", "S", 0, 4}, {"Geschichte", "GE", 5, 3},
      {"Mathematik", "M", 5, 4}, {"Physik", "PH", 5, 3},  {"Sport", "SP", 0, 4},
  };
  b.Halbjahre.resize(static_cast<std::size_t>(halbjahrMax + 1));
  b.Notensysteme[0].Noten = {{"15", "sehr gut plus", 15}, {"10", "gut minus", 10},
                             {"05", "ausreichend", 5},    {"04", "ausreichend minus", 4},
                             {"00", "ungenügend", 0},     {"A", "attestiert", -1}};
  return b;
}

// Puts a block into APODaten for the life of the object, then puts back what was there.
class GeladenerBlock {
 public:
  explicit GeladenerBlock(const regelwerk::BlockSatz& block = Laufbahnblock())
      : zVorher(std::move(APODaten)) {
    APODaten = regelwerk::Lesen(block);
  }
  ~GeladenerBlock() { APODaten = std::move(zVorher); }
  GeladenerBlock(const GeladenerBlock&) = delete;
  GeladenerBlock& operator=(const GeladenerBlock&) = delete;

 private:
  std::unique_ptr<APODatei> zVorher;
};

// The marks the mark tests apply. Subject marks 1 and 2 (advanced courses) replace the basic-course
// mark 0 on the courses, 3 brings the exam mark 5 along in half-years 1 to 4, and the four subject
// marks exclude each other. The exam mark 5 brings mark 7 (counting) along from half-year 3 on,
// takes it with it when cleared, and cannot share a course with mark 9; mark 6 pushes 7 out.
inline regelwerk::VersionSatz Markregeln() {
  const regelwerk::Elemente alle = regelwerk::kOberstufe;
  const regelwerk::Elemente hj1bis6 = {"1", "2", "3", "4", "5", "6"};
  const regelwerk::Elemente hj3bis6 = {"3", "4", "5", "6"};
  regelwerk::VersionSatz v;
  v.APOVersion = 9;
  v.APOName = "Markregeln";
  v.Markierungen = {
      {.ID = 0, .Bezeichnung = "Grundkurs", .Faecher = alle, .Halbjahre = hj1bis6},
      {.ID = 1,
       .Bezeichnung = "1. Leistungskurs",
       .FachMarkierung = true,
       .manuell = true,
       .Faecher = {"D", "E", "M"},
       .Halbjahre = hj1bis6,
       .Blockade = {"2", "3", "4"},
       .Ueber = {"0"}},
      {.ID = 2,
       .Bezeichnung = "2. Leistungskurs",
       .FachMarkierung = true,
       .manuell = true,
       .Faecher = {"D", "E", "M", "PH"},
       .Halbjahre = hj3bis6,
       .Blockade = {"1", "3", "4"},
       .Ueber = {"0"}},
      {.ID = 3,
       .Bezeichnung = "3. Abiturfach",
       .FachMarkierung = true,
       .manuell = true,
       .Faecher = alle,
       .Halbjahre = hj1bis6,
       .Folge = {"5"},
       .Blockade = {"1", "2", "4"},
       .loesch = {"5"}},
      {.ID = 4,
       .Bezeichnung = "4. Abiturfach",
       .FachMarkierung = true,
       .manuell = true,
       .Faecher = alle,
       .Halbjahre = hj1bis6,
       .Blockade = {"1", "2", "3"}},
      {.ID = 5,
       .Bezeichnung = "Klausurkurs",
       .manuell = true,
       .Faecher = alle,
       .Halbjahre = {"1", "2", "3", "4"},
       .Folge = {"7"},
       .Blockade = {"9"},
       .loesch = {"7"}},
      {.ID = 6, .Bezeichnung = "Ersatzkurs", .Faecher = alle, .Halbjahre = hj3bis6},
      {.ID = 7,
       .Bezeichnung = "Anrechnung",
       .Faecher = alle,
       .Halbjahre = hj3bis6,
       .Blockade = {"6"}},
      {.ID = 9,
       .Bezeichnung = "Zusatzkurs",
       .Faecher = alle,
       .Halbjahre = hj1bis6,
       .Blockade = {"5"}},
  };
  return v;
}

// A rule-set version read from its record bytes.
inline std::unique_ptr<APOGost> Version(const regelwerk::VersionSatz& satz) {
  Datenstrom strom(regelwerk::Bytes(satz));
  return std::make_unique<APOGost>(strom);
}

// A subject of the loaded block with a taken course, marked {0}, in every half-year.
inline std::unique_ptr<FachDaten> NeuesFach(std::string code, std::string_view marken = "") {
  auto fd = std::make_unique<FachDaten>(std::move(code), marken);
  for (std::int32_t hj = 1; hj <= APODaten->HalbjahrMax(); ++hj)
    fd->KursEintragen(hj, std::make_unique<Kurs>());
  return fd;
}

}  // namespace ziru::laufbahntest
