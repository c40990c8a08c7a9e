// Textbereich: the multi-line text area that holds runs of styled plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Farbe.h"
#include "platform/Steuerelement.h"

namespace ziru::plattform {

// One run of text with its style, as appended.
struct Textlauf {
  std::string Text;
  ::ziru::plattform::Farbe Farbe = kSchwarz;
  double Groesse = 0;
  bool Fett = false;
};

// A read-only (by design) area of styled runs. Text is always plain: "\r" and "\n" break lines,
// nothing is read as markup.
class Textbereich : public Steuerelement {
 public:
  Textbereich(Fenster& fenster, const Steuerentwurf& entwurf);

  void Leeren();
  // Appends the text at the end in the given colour, pixel size (0: the area's font size) and
  // weight.
  void Anfuegen(std::string_view text, Farbe farbe, double groesse, bool fett);
  // The whole text, lines separated by "\n".
  std::string Text() const;
  // The runs in order; neighbouring runs of one style are joined.
  std::vector<Textlauf> Laeufe() const;
  // Scrolls to the first line and puts the insertion point at the start.
  void NachOben();
  int Rollposition() const;
  bool NurLesen() const;
  void NurLesen(bool nurLesen);
};

}  // namespace ziru::plattform
