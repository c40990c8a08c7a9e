// Lesehilfen: small reading steps that the evaluators of rule texts share, and the nesting guard.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "regulations/GanzeZahl.h"
#include "regulations/RegelText.h"
#include "regulations/Texthilfen.h"

namespace ziru::Lesehilfen {

inline bool BeginntMit(std::string_view s, char c) {
  return !s.empty() && s.front() == c;
}

inline bool BeginntMitZiffer(std::string_view s) {
  return !s.empty() && s.front() >= '0' && s.front() <= '9';
}

inline bool BeginntMitGruppe(std::string_view s) {
  return BeginntMit(s, '(') || BeginntMit(s, '{') || BeginntMit(s, '[');
}

// The whole-number value of the number at the front of a text (an optional "-", digits, an
// optional fraction, which is dropped); 0 when the text does not begin with one.
inline std::int32_t GanzzahlWert(std::string_view text) {
  return GanzeZahl(Texthilfen::Zahlwert(text));
}

// group := open item { ";" item } close
// Takes the whole bracket group at the front of s off s and gives its first item in `inhalt`;
// further items are dropped, so that s always continues behind the group's closing bracket (or is
// empty when the group is never closed). A text that does not begin with an opening bracket holds
// no group: false, and s stays as it is.
inline bool GruppeEntnehmen(std::string& s, std::string& inhalt) {
  inhalt.clear();
  if (!BeginntMitGruppe(s)) return false;
  std::string teil;
  bool letzter = RegelText::NaechsterTeil(s, inhalt);
  // Each further call takes at least one item and its ";" off s, so the walk ends.
  while (!letzter)
    letzter = RegelText::NaechsterTeil(s, teil);
  return true;
}

// The deepest bracket nesting of a text, every kind of bracket counted alike, those of course
// patterns too; a closing bracket without its opening one does not count below 0. The readers of
// conditions and expressions measure the whole text against the limit before they read it.
inline int Verschachtelungstiefe(std::string_view text) {
  int tiefe = 0;
  int hoechste = 0;
  for (const char c : text) {
    if (c == '(' || c == '{' || c == '[') {
      hoechste = std::max(hoechste, ++tiefe);
    } else if ((c == ')' || c == '}' || c == ']') && tiefe > 0) {
      --tiefe;
    }
  }
  return hoechste;
}

// One level of bracket nesting for as long as the guard lives. Rule texts nest groups in groups,
// and the evaluators recurse once per level; a level beyond the limit is malformed, and the
// evaluator gives that group its fallback value instead of recursing further.
class Verschachtelung {
 public:
  Verschachtelung(int& tiefe, int grenze) : zTiefe(tiefe), zZuTief(++tiefe > grenze) {}
  ~Verschachtelung() { --zTiefe; }
  Verschachtelung(const Verschachtelung&) = delete;
  Verschachtelung& operator=(const Verschachtelung&) = delete;

  bool ZuTief() const { return zZuTief; }

 private:
  int& zTiefe;
  bool zZuTief;
};

}  // namespace ziru::Lesehilfen
