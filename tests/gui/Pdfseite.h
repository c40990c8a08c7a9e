// Pdfseite: a printed PDF page read back with the poppler tools: its words with their boxes, its
// text as laid out, and the page as a picture.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace ziru::guitest {

// The standard output of a command; the test fails when it does not run.
inline std::string Ausgabe(const std::string& befehl) {
  std::string text;
  FILE* rohr = popen((befehl + " 2>/dev/null").c_str(), "r");
  if (!rohr) {
    ADD_FAILURE() << befehl;
    return text;
  }
  char puffer[4096];
  while (const std::size_t n = fread(puffer, 1, sizeof puffer, rohr))
    text.append(puffer, n);
  EXPECT_EQ(pclose(rohr), 0) << befehl << " (poppler-utils: tools/pakete-installieren.sh)";
  return text;
}

inline std::string InAnfuehrung(const std::filesystem::path& pfad) {
  return "'" + pfad.string() + "'";
}

// One word of `pdftotext -bbox` with its box in points from the page's top left corner.
struct Wort {
  std::string Text;
  double xMin, yMin, xMax, yMax;
};

struct Seitenwoerter {
  double Breite = 0;
  double Hoehe = 0;
  std::vector<Wort> Woerter;
};

// The words of the PDF's first page.
inline Seitenwoerter Woerter(const std::filesystem::path& pdf) {
  Seitenwoerter seite;
  const std::string html = Ausgabe("pdftotext -bbox " + InAnfuehrung(pdf) + " -");
  const std::regex groesse(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
  std::smatch treffer;
  if (std::regex_search(html, treffer, groesse)) {
    seite.Breite = std::stod(treffer[1]);
    seite.Hoehe = std::stod(treffer[2]);
  }
  const std::regex wort(
      R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), wort); it != std::sregex_iterator();
       ++it) {
    const std::smatch& w = *it;
    seite.Woerter.push_back(
        {w[5], std::stod(w[1]), std::stod(w[2]), std::stod(w[3]), std::stod(w[4])});
  }
  return seite;
}

// The PDF's text, laid out in lines as on the page.
inline std::string Seitentext(const std::filesystem::path& pdf) {
  return Ausgabe("pdftotext -layout " + InAnfuehrung(pdf) + " -");
}

// The PDF's first page as a picture at that resolution, written as ziel + ".png".
inline QImage Seitenbild(const std::filesystem::path& pdf, const std::filesystem::path& ziel,
                         int dpi) {
  std::filesystem::create_directories(ziel.parent_path());
  Ausgabe("pdftoppm -png -r " + std::to_string(dpi) + " -singlefile " + InAnfuehrung(pdf) + " " +
          InAnfuehrung(ziel));
  QImage bild(QString::fromStdString(ziel.string() + ".png"));
  EXPECT_FALSE(bild.isNull()) << ziel;
  return bild;
}

}  // namespace ziru::guitest
