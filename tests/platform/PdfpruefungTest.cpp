// PdfpruefungTest: a page printed into a PDF file, and the same bytes cut short or with a write
// lost, held against the check that decides whether a PDF file is whole; and a print that stops
// before its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "dateien/Ersatzdatei.h"
#include "dateien/Lesen.h"
#include "platform/Attrappen.h"
#include "platform/Dialoge.h"
#include "platform/Drucker.h"
#include "platform/Grafik.h"
#include "platform/Pdfpruefung.h"
#include "platform/versand/Testordner.h"

namespace ziru::plattformtest {
namespace {

namespace fs = std::filesystem;
using namespace plattform;

// One page with a title and a line, through the fake dialogs into the PDF file; the auftrag's end
// is left to the caller.
std::unique_ptr<Druckauftrag> SeiteZeichnen(Drucker& drucker) {
  if (!SeiteEinrichten(drucker) || !DruckdialogZeigen(drucker)) return nullptr;
  std::unique_ptr<Druckauftrag> auftrag = drucker.Seite();
  if (!auftrag) return nullptr;
  Grafik& seite = auftrag->Flaeche();
  seite.Schriftart("Arial");
  seite.Schriftgroesse(14 * 600.0 / 72);
  seite.TextZeichnen("Laufbahnplanung für Müller, Jörg", 100, 300);
  seite.Linie(100, 400, 2000, 400);
  return auftrag;
}

// That page printed whole into the file: false when it could not be opened or ended.
bool SeiteDrucken(const fs::path& datei) {
  Testattrappen attrappen(datei.string());
  Drucker drucker;
  const std::unique_ptr<Druckauftrag> auftrag = SeiteZeichnen(drucker);
  return auftrag && auftrag->Abschliessen();
}

class Pdfpruefung : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path datei = zOrdner.Pfad() / "seite.pdf";
    ASSERT_TRUE(SeiteDrucken(datei));
    const std::optional<std::string> bytes = Dateien::LesenDatei(datei);
    ASSERT_TRUE(bytes.has_value());
    zPdf = *bytes;
  }

  // Where a byte was written that the file then lacks.
  std::string OhneBytes(std::size_t ab, std::size_t anzahl) const {
    std::string kurz = zPdf;
    kurz.erase(ab, anzahl);
    return kurz;
  }

  test::Testordner zOrdner;
  std::string zPdf;
};

TEST_F(Pdfpruefung, APrintedPageIsWhole) {
  ASSERT_TRUE(zPdf.ends_with("%%EOF\n"));
  EXPECT_TRUE(PdfVollstaendig(zPdf));
  // Other writers end their lines otherwise.
  const std::string ohneZeilenende = zPdf.substr(0, zPdf.size() - 1);
  EXPECT_TRUE(PdfVollstaendig(ohneZeilenende + "\r\n"));
  EXPECT_TRUE(PdfVollstaendig(ohneZeilenende + "\r"));
}

// A file cut short at any byte, its last line end too, is not whole.
TEST_F(Pdfpruefung, EveryCutIsSeen) {
  for (std::size_t laenge = 0; laenge < zPdf.size(); ++laenge)
    ASSERT_FALSE(PdfVollstaendig(std::string_view(zPdf).substr(0, laenge))) << laenge;
}

// A write lost in the middle (a full disk that had room again later) moves what follows it.
TEST_F(Pdfpruefung, ALostWriteIsSeen) {
  const std::size_t tabelle = zPdf.rfind("\nxref\n") + 1;
  const std::size_t schluss = zPdf.rfind("trailer");
  const struct {
    const char* Ort;
    std::size_t Ab;
  } kOrte[] = {
      {"Kopf", 0},
      {"erstes Objekt", zPdf.find("1 0 obj")},
      {"Seiteninhalt", zPdf.find("stream\n") + 10},
      {"vor der Tabelle", tabelle - 1},
      {"Tabelle", tabelle + 30},
      {"Tabellenende", schluss - 2},
      {"Schluss", zPdf.find("/Root", schluss)},
      {"Tabellenoffset", zPdf.rfind("startxref") + 10},
  };
  for (const auto& ort : kOrte)
    for (std::size_t anzahl : {std::size_t{1}, std::size_t{512}}) {
      ASSERT_LT(ort.Ab, zPdf.size()) << ort.Ort;
      EXPECT_FALSE(PdfVollstaendig(OhneBytes(ort.Ab, std::min(anzahl, zPdf.size() - ort.Ab - 8))))
          << ort.Ort << ", " << anzahl << " Bytes";
    }
}

// Bytes of no PDF writer, hand-made: judged without reading past their end.
TEST(PdfpruefungFremd, HandMadeEnds) {
  // One object, 20 bytes, then the table at offset 20.
  const std::string objekt = "1 0 obj\n<<>>\nendobj\n";
  const std::string tabelle = "xref\n0 2\n0000000000 65535 f \n0000000000 00000 n \n";
  const std::string ende = "startxref\n20\n%%EOF\n";
  const struct {
    const char* Name;
    std::string Bytes;
    bool Ganz;
  } kFaelle[] = {
      {"leer", "", false},
      {"nur Ende", "%%EOF\n", false},
      {"kleinste Datei", objekt + tabelle + "trailer\n<< /Size 2 /Root 1 0 R >>\n" + ende, true},
      {"mit Kennung",
       objekt + tabelle + "trailer\n<< /Size 2 /Root 1 0 R /ID [<0a1b> <2c3d>] >>\n" + ende, true},
      {"mit Verzeichnis als Wert",
       objekt + tabelle + "trailer\n<< /Size 2 /Root 1 0 R /X << >> >>\n" + ende, false},
      {"Objekt nicht an seinem Offset",
       objekt + "xref\n0 2\n0000000000 65535 f \n0000000001 00000 n \n" +
           "trailer\n<< /Size 2 /Root 1 0 R >>\n" + ende,
       false},
      {"anderes Objekt am Offset",
       objekt + "xref\n0 1\n0000000000 65535 f \n2 1\n0000000000 00000 n \n" +
           "trailer\n<< /Size 3 /Root 2 0 R >>\n" + ende,
       false},
      {"Offset hinter der Datei",
       objekt + "xref\n0 2\n0000000000 65535 f \n9999999999 00000 n \n" +
           "trailer\n<< /Size 2 /Root 1 0 R >>\n" + ende,
       false},
      {"Eintrag mit 19 Bytes",
       objekt + "xref\n0 2\n0000000000 65535 f \n0000000000 00000 n\n" +
           "trailer\n<< /Size 2 /Root 1 0 R >>\n" + ende,
       false},
      {"falsche Groesse", objekt + tabelle + "trailer\n<< /Size 3 /Root 1 0 R >>\n" + ende, false},
      {"Wurzel nicht belegt", objekt + tabelle + "trailer\n<< /Size 2 /Root 0 0 R >>\n" + ende,
       false},
      {"ohne Wurzel", objekt + tabelle + "trailer\n<< /Size 2 >>\n" + ende, false},
      {"etwas vor startxref", objekt + tabelle + "trailer\n<< /Size 2 /Root 1 0 R >>\nx\n" + ende,
       false},
      {"Tabelle ohne trailer", objekt + tabelle + ende, false},
      {"mehr Einträge als Bytes", "xref\n0 99999999\ntrailer\nstartxref\n0\n%%EOF\n", false},
      {"riesiger Offset", "xref\nstartxref\n999999999999999999999999999\n%%EOF\n", false},
      {"startxref ohne Zahl", "xref\nstartxref\n%%EOF\n", false},
      {"Querverweisstrom", "1 0 obj\n<< /Type /XRef >>\nendobj\nstartxref\n0\n%%EOF\n", true},
      {"Querverweisstrom verschoben", " 1 0 obj\n<< /Type /XRef >>\nendobj\nstartxref\n0\n%%EOF\n",
       false},
      {"etwas nach dem Ende", "1 0 obj\n<< /Type /XRef >>\nendobj\nstartxref\n0\n%%EOF\nx\n",
       false},
  };
  for (const auto& fall : kFaelle)
    EXPECT_EQ(PdfVollstaendig(fall.Bytes), fall.Ganz) << fall.Name;
}

// A print released before its end (the program stopped drawing halfway) writes no PDF file, and
// the temporary file goes with it; the chosen name stays free.
TEST(Druckauftrag, OhneAbschlussKeineDatei) {
  test::Testordner ordner;
  const fs::path datei = ordner.Pfad() / "seite.pdf";
  Testattrappen attrappen(datei.string());
  Drucker drucker;
  ASSERT_NE(SeiteZeichnen(drucker), nullptr);
  EXPECT_FALSE(fs::exists(datei));
  EXPECT_TRUE(fs::is_empty(ordner.Pfad()));
}

// The page's temporary file lies in the folder of the chosen file, which others may write too.
// Whoever swaps a link to another file in under its name while the page is drawn leads nothing
// there: the page is read back and finished through the file's own descriptor, the print fails,
// and the other file keeps its bytes and its mode.
TEST(Druckauftrag, VertauschterNameFuehrtNirgendwohin) {
  test::Testordner ordner;
  const fs::path datei = ordner.Pfad() / "seite.pdf";
  const fs::path fremd = ordner.Pfad() / "fremd.pdf";
  ASSERT_TRUE(SeiteDrucken(fremd));
  fs::permissions(fremd, fs::perms::owner_read | fs::perms::owner_write);
  const std::optional<std::string> fremdeBytes = Dateien::LesenDatei(fremd);
  std::ofstream(datei) << "alt";
  fs::permissions(datei, fs::perms::all);

  Testattrappen attrappen(datei.string());
  Drucker drucker;
  std::unique_ptr<Druckauftrag> auftrag = SeiteZeichnen(drucker);
  ASSERT_NE(auftrag, nullptr);
  std::optional<fs::path> temporaer;
  for (const auto& eintrag : fs::directory_iterator(ordner.Pfad()))
    if (eintrag.path().extension() == ".tmp") temporaer = eintrag.path();
  ASSERT_TRUE(temporaer.has_value());
  fs::rename(*temporaer, ordner.Pfad() / "beiseite");
  fs::create_symlink(fremd, *temporaer);

  EXPECT_FALSE(auftrag->Abschliessen());
  EXPECT_EQ(Dateien::LesenDatei(datei), "alt");
  EXPECT_EQ(fs::status(datei).permissions(), fs::perms::all);
  EXPECT_EQ(Dateien::LesenDatei(fremd), fremdeBytes);
  EXPECT_EQ(fs::status(fremd).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::is_symlink(*temporaer));
}

// A PDF printed over another user's file, by root, stays that user's with its mode, as every file
// the program replaces does.
TEST(Druckauftrag, UeberschriebenesPdfBehaeltEigentuemerUndModus) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur root gibt Dateien anderen Benutzern";
  test::Testordner ordner;
  const fs::path datei = ordner.Pfad() / "seite.pdf";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(::chown(datei.c_str(), 65534, 65534), 0);
  fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SeiteDrucken(datei));
  struct stat s {};
  ASSERT_EQ(::stat(datei.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 65534u);
  EXPECT_EQ(s.st_gid, 65534u);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  EXPECT_TRUE(PdfVollstaendig(Dateien::LesenDatei(datei).value_or("")));
}

}  // namespace
}  // namespace ziru::plattformtest
