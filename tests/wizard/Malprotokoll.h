// Malprotokoll: a drawing context that records what a paint handler draws, with the colour and
// type style in force at each step, so a test can read a cell's texts back exactly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Grafik.h"

namespace ziru::assistenttest {

class Malprotokoll : public plattform::Grafik {
 public:
  explicit Malprotokoll(int breite = 40, int hoehe = 20) : zBreite(breite), zHoehe(hoehe) {}

  // One drawn text or filled rectangle, as the context stood when it was drawn.
  struct Schritt {
    bool Fuellung = false;
    std::string Text;
    double X = 0;
    double Y = 0;
    std::uint32_t Farbe = 0;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool operator==(const Schritt&) const = default;
  };
  std::vector<Schritt> Schritte;

  // The drawn texts and fills in a form that a failing test prints readably, e.g.
  // "fill ffcc99 | '1' 5 14 | 'M' 20 14 fu".
  std::string Kurzform() const {
    std::string s;
    for (const Schritt& t : Schritte) {
      if (!s.empty()) s += " | ";
      if (t.Fuellung) {
        char farbe[8];
        std::snprintf(farbe, sizeof farbe, "%06x", static_cast<unsigned>(t.Farbe));
        s += std::string("fill ") + farbe + (t.Text.empty() ? "" : " at " + t.Text);
        continue;
      }
      s += "'" + t.Text + "' " + std::to_string(static_cast<int>(t.X)) + " " +
           std::to_string(static_cast<int>(t.Y));
      if (t.Fett || t.Kursiv || t.Unterstrichen)
        s += std::string(" ") + (t.Fett ? "f" : "") + (t.Kursiv ? "k" : "") +
             (t.Unterstrichen ? "u" : "");
    }
    return s;
  }

  int Breite() const override { return zBreite; }
  int Hoehe() const override { return zHoehe; }
  void Schriftart(std::string_view name) override { zSchrift = name; }
  std::string Schriftart() const override { return zSchrift; }
  void Schriftgroesse(double pixel) override { zGroesse = pixel; }
  double Schriftgroesse() const override { return zGroesse; }
  void Fett(bool an) override { zFett = an; }
  bool Fett() const override { return zFett; }
  void Kursiv(bool an) override { zKursiv = an; }
  bool Kursiv() const override { return zKursiv; }
  void Unterstrichen(bool an) override { zUnterstrichen = an; }
  bool Unterstrichen() const override { return zUnterstrichen; }
  void Vordergrund(plattform::Farbe farbe) override { zFarbe = farbe; }
  plattform::Farbe Vordergrund() const override { return zFarbe; }
  void TextZeichnen(std::string_view text, double x, double grundlinie) override {
    // An empty text draws nothing that shows; it is left out so the record reads as the screen.
    if (text.empty()) return;
    Schritte.push_back(
        {false, std::string(text), x, grundlinie, zFarbe.AlsHex(), zFett, zKursiv, zUnterstrichen});
  }
  double TextBreite(std::string_view text) const override { return 7.0 * text.size(); }
  double TextHoehe() const override { return 15; }
  double Oberlaenge() const override { return 12; }
  void Linie(double, double, double, double) override {}
  // The cells fill nothing but their whole area; any other fill shows with its place.
  void RechteckFuellen(double x, double y, double breite, double hoehe) override {
    std::string ort;
    if (x != 0 || y != 0 || breite != zBreite || hoehe != zHoehe)
      ort = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(breite) + " " +
            std::to_string(hoehe);
    Schritte.push_back({true, ort, 0, 0, zFarbe.AlsHex(), false, false, false});
  }
  void RechteckRahmen(double, double, double, double) override {}
  void BildZeichnen(const plattform::Bild&, double, double, double, double) override {}

 private:
  int zBreite;
  int zHoehe;
  std::string zSchrift = "System";
  double zGroesse = 13;
  bool zFett = false;
  bool zKursiv = false;
  bool zUnterstrichen = false;
  plattform::Farbe zFarbe = plattform::kSchwarz;
};

}  // namespace ziru::assistenttest
