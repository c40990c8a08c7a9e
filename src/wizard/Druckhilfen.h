// Druckhilfen: the printer set-up of the print, typographic points turned into printer pixels, and
// the page's footer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Farbe.h"

namespace ziru {

namespace plattform {
class Drucker;
class Grafik;
}  // namespace plattform

namespace Druckhilfen {

// The footer's grey.
inline constexpr plattform::Farbe kFusszeilenfarbe = plattform::Farbe::Hex(0xAAAAAA);

// The printer set-up of the current or last print: empty until the first print, replaced at the
// start of every print, a cancelled one included.
extern std::unique_ptr<plattform::Drucker> Druckereinstellung;

// n points (1/72 inch) in printer pixels at the set-up's resolution, at least 1. The page is drawn
// at the platform's fixed resolution, which also stands before the first print.
double DruckpunkteHorizontal(double punkte);
double DruckpunkteVertikal(double punkte);

// The text as it fits into the given width in the current font: whole, or cut after its last
// whole character that leaves room for "…", a blank before it dropped; an accent stays with
// its letter. A column of fixed width thus never runs into the next.
std::string InBreite(plattform::Grafik& g, std::string_view text, double breite);

// vorspann + name + ", " + vorname as it fits into the given width in the current font. Both
// names stay visible, each keeping its beginning: the one wider on the page is cut first, down to
// the width of the other, then both in turn, each cut name ending with "…". A short name next to
// a long one thus stays whole.
std::string NamenInBreite(plattform::Grafik& g, std::string_view vorspann, std::string_view name,
                          std::string_view vorname, double breite);

// "ZIRUZurad " + version + ", " + the current year.
std::string Fusszeilentext();

// The footer in grey at the foot of the page, at x 0 with its baseline one text height above the
// page's bottom edge.
void ZeichneFusszeile(plattform::Grafik& g);

}  // namespace Druckhilfen
}  // namespace ziru
