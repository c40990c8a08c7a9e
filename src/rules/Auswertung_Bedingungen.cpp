// Auswertung_Bedingungen: conditions of the rule language, evaluated to true or false.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "regulations/GanzeZahl.h"
#include "regulations/Menge.h"
#include "regulations/RegelText.h"
#include "rules/Auswertung.h"
#include "rules/Lesehilfen.h"

namespace ziru {

namespace {

// The first character of t, cut off t; the empty text when t is empty. Comparison operators are
// single characters, so ">=" is ">" followed by a right operand that begins with "=".
std::string OperatorEntnehmen(std::string& t) {
  std::string op = RegelText::ZeichenAn(t, 1);
  t = RegelText::Entferne(t, 1, 1);
  return op;
}

// The mark-list number behind "mark0(" or "mark+(": the first character behind the keyword is
// dropped unseen; a number that is not there reads as 0.
std::int32_t MarkListenNummer(std::string& t) {
  t = RegelText::Entferne(t, 1, 1);
  if (!Lesehilfen::BeginntMitZiffer(t)) return 0;
  return RegelText::ZahlEntnehmen(t);
}

// Reads one condition, its operands by recursion, each one level deeper.
class Bedingungsleser {
 public:
  Bedingungsleser(Auswertung& auswertung, int& tiefe) : zAuswertung(auswertung), zTiefe(tiefe) {}

  // condition := ""
  //            | "wenn" group "dann" group
  //            | ("oder" | "und") "(" condition { ";" condition } ")"
  //            | "nicht" group
  //            | ("mark0" | "mark+" | "mark-") "(" number ")"
  //            | setexpr op setexpr          (the first character that is not "(" is "{")
  //            | numexpr op numexpr          op := "<" | "=" | ">"
  // Whatever follows a complete condition is ignored.
  bool Wert(std::string t) {
    if (t.empty()) return true;
    switch (RegelText::BedingungsArt(t)) {
      case Bedingungsart::Wenn:
        return Implikation(t);
      case Bedingungsart::Oder:
        return Reihe(t, true);
      case Bedingungsart::Und:
        return Reihe(t, false);
      case Bedingungsart::Nicht: {
        std::string operand;
        RegelText::NaechsterTeil(t, operand);
        return !Operand(std::move(operand));
      }
      case Bedingungsart::Mark0:
        return zAuswertung.Markiere(MarkListenNummer(t), true);
      case Bedingungsart::MarkPlus:
        return zAuswertung.Markiere(MarkListenNummer(t), false);
      case Bedingungsart::MarkMinus:
        // Recognised so that it is not read as a comparison, but it marks nothing.
        return false;
      case Bedingungsart::Mengenvergleich:
        return Mengenvergleich(t);
      default:
        return Zahlvergleich(t);
    }
  }

 private:
  // An operand stands one group deeper than the condition that holds it. Pruefe has measured the
  // whole text against the limit, so the guard only keeps the count for the expression readers.
  bool Operand(std::string text) {
    const Lesehilfen::Verschachtelung ebene(zTiefe, Auswertung::kMaxTiefe);
    if (ebene.ZuTief()) return false;
    return Wert(std::move(text));
  }

  // "wenn" (premise) "dann" (conclusion): a false premise gives true, and the conclusion is then
  // not read, so a marking in it does not run. The four characters of "dann" are cut unseen.
  bool Implikation(std::string& t) {
    std::string praemisse;
    RegelText::NaechsterTeil(t, praemisse);
    if (!Operand(std::move(praemisse))) return true;
    const auto dann = static_cast<std::int32_t>(
        RegelText::kSchluesselwoerter[RegelText::Schluessel::Dann].size());
    t = RegelText::Entferne(t, 1, dann);
    std::string folgerung;
    RegelText::NaechsterTeil(t, folgerung);
    return Operand(std::move(folgerung));
  }

  // "oder" stops after the first true item, "und" after the first false one; the value is that of
  // the last item evaluated, and later items are neither read nor run.
  bool Reihe(std::string& t, bool haltBei) {
    bool wert = true;
    bool letztes = false;
    while (!letztes) {
      const std::size_t vorher = t.size();
      std::string element;
      letztes = RegelText::NaechsterTeil(t, element);
      wert = Operand(std::move(element));
      if (wert == haltBei) break;
      // A scan that consumed nothing would repeat for ever; the scanner always consumes, but the
      // loop does not rely on it. The scanner only cuts from the front, so the length tells
      // without keeping a copy of the rest for every item.
      if (t.size() >= vorher || t.empty()) break;
    }
    return wert;
  }

  // Both sets are read before the operator is looked at.
  bool Mengenvergleich(std::string& t) {
    const Menge links = zAuswertung.ErmittleMenge(t);
    const std::string op = OperatorEntnehmen(t);
    const Menge rechts = zAuswertung.ErmittleMenge(t);
    if (op == "<") return Mengenlehre::Teilmenge(links, rechts);
    if (op == "=") return Mengenlehre::MengenGleich(links, rechts);
    if (op == ">") return Mengenlehre::Teilmenge(rechts, links);
    return false;
  }

  // Both numbers are read first, and each is made a whole number on its own before comparing.
  bool Zahlvergleich(std::string& t) {
    const std::int32_t links = GanzeZahl(zAuswertung.ErmittleZahl(t));
    const std::string op = OperatorEntnehmen(t);
    const std::int32_t rechts = GanzeZahl(zAuswertung.ErmittleZahl(t));
    if (op == "<") return links < rechts;
    if (op == "=") return links == rechts;
    if (op == ">") return links > rechts;
    return false;
  }

  Auswertung& zAuswertung;
  int& zTiefe;
};

}  // namespace

// A text nested deeper than the limit is malformed and false as a whole: refused before anything
// is read, so that neither an enclosing "nicht" nor the fallback of an inner expression can turn
// it true, and nothing in it is marked.
bool Auswertung::Pruefe(std::string s) {
  if (zTiefe + Lesehilfen::Verschachtelungstiefe(s) > kMaxTiefe) return false;
  return Bedingungsleser(*this, zTiefe).Wert(std::move(s));
}

}  // namespace ziru
