// Fuzz target: the check whether a PDF file's bytes are whole, over arbitrary bytes. It must
// neither crash nor hang nor read past the bytes, and judge the same bytes alike every time; its
// seeds are whole files built as a PDF writer builds them, and the same cut short.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Pdfpruefung.h"

namespace {

// A file of `objekte` objects, its cross-reference table and its end, with every offset right.
std::string PdfBauen(int objekte, std::string_view zeilenende) {
  std::string pdf = "%PDF-1.4\n%\xC3\xA2\xC3\xA3\n";
  std::vector<std::size_t> offsets;
  for (int n = 1; n <= objekte; ++n) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(n) + " 0 obj\n<<\n/Type /Beispiel" + std::to_string(n) + "\n>>\nendobj\n";
  }
  const std::size_t tabelle = pdf.size();
  pdf += "xref\n0 " + std::to_string(objekte + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char eintrag[24];
    std::snprintf(eintrag, sizeof eintrag, "%010zu 00000 n \n", offset);
    pdf += eintrag;
  }
  pdf += "trailer\n<<\n/Size " + std::to_string(objekte + 1) +
         " \n/Info 1 0 R\n/Root 2 0 R\n/ID [<0a1b> <2c3d>]\n>>\nstartxref\n" +
         std::to_string(tabelle) + " \n%%EOF";
  pdf += zeilenende;
  return pdf;
}

void SaatSchreiben(const std::string& ordner, const std::string& name, const std::string& bytes) {
  std::ofstream(ordner + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const std::string ganz = PdfBauen(6, "\n");
  if (!ziru::plattform::PdfVollstaendig(ganz)) std::abort();
  SaatSchreiben(ordner, "ganz", ganz);
  SaatSchreiben(ordner, "ganz-crlf", PdfBauen(3, "\r\n"));
  SaatSchreiben(ordner, "halb", ganz.substr(0, ganz.size() / 2));
  SaatSchreiben(ordner, "ohne-zeilenende", ganz.substr(0, ganz.size() - 1));
  SaatSchreiben(ordner, "querverweisstrom",
                "%PDF-1.5\n1 0 obj\n<< /Type /XRef >>\nendobj\nstartxref\n9\n%%EOF\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view pdf(reinterpret_cast<const char*>(daten), groesse);
  const bool ganz = ziru::plattform::PdfVollstaendig(pdf);
  if (ganz != ziru::plattform::PdfVollstaendig(std::string(pdf))) std::abort();
  // A file whose last line end is missing lost its last write.
  if (ganz && groesse > 0 && (pdf.back() == '\n' || pdf.back() == '\r')) {
    std::size_t ende = groesse;
    while (ende > 0 && (pdf[ende - 1] == '\n' || pdf[ende - 1] == '\r'))
      --ende;
    if (ziru::plattform::PdfVollstaendig(pdf.substr(0, ende))) std::abort();
  } else if (ganz) {
    std::abort();
  }
  return 0;
}
