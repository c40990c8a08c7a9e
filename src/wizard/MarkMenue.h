// MarkMenue: the pop-up menu of the marks that a pupil may set or remove by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

class APOGost;
class FachDaten;
class Markierung;
class Menge;

// A menu lives for one pop-up: its caller makes it, fills it with one or more of the operations
// below (each only appends), pops it up and drops it. Every item remembers the number of the mark
// it shows, so the choice switches that very mark, never another one of the same name.
//
// The items follow the rule-set version's lists of subject and course marks in record order; a
// mark is offered only when it may be set by hand, allows the subject and is not blocked by the
// current marks, and the course forms add their own half-year tests.
class MarkMenue {
 public:
  struct Eintrag {
    // The mark's name; "-" for a separator.
    std::string Text;
    bool Haken = false;
    // The mark the item stands for; nothing for a separator.
    std::optional<std::int32_t> Markierung;
  };

  // The subject marks that may be set on the subject, checked where `fach` carries them.
  void FachMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                        const FachDaten& fach);
  // The same items without check marks.
  void FachMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken);

  // The course marks that fit the subject, are free and are set by hand. The half-year of the
  // second form takes no part.
  void KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken);
  void KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                        std::int32_t halbjahr);
  // Only those allowed in the half-year; the subject takes no part.
  void KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                        std::int32_t halbjahr, const FachDaten& fach);
  // Only those allowed in at least one of the half-years.
  void KursMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                        const Menge& halbjahre);

  // For the rule-set version set with AktuelleAPO: the first course mark, a separator, the
  // subject marks set by hand in the half-year, a second separator when there was one, the other
  // course marks set by hand in the half-year. Without a version it adds nothing.
  void BlockMarkAnpassen(std::int32_t halbjahr);

  // The subject marks that fit and are set by hand, a separator, the course marks likewise; the
  // second form checks every item whose number the subject's own marks hold.
  void GesamtMarkAnpassen(const APOGost& apo, std::string_view kuerzel);
  void GesamtMarkAnpassen(const APOGost& apo, std::string_view kuerzel, const FachDaten& fach);

  // The rule-set version that BlockMarkAnpassen reads; none at first.
  void AktuelleAPO(const APOGost* apo) { zAktuelleAPO = apo; }

  const std::vector<Eintrag>& Eintraege() const { return zEintraege; }

  // Pops the items up at the mouse position through the platform's pop-up menu and waits for the
  // choice: the chosen item's mark, nothing when the menu was dismissed or had no items.
  std::optional<std::int32_t> Aufklappen() const;

 private:
  void Anfuegen(const Markierung& m, bool haken);
  void Trenner();
  // The two forms of FachMarkAnpassen and of GesamtMarkAnpassen; without a subject no item is
  // checked.
  void Fachmarken(const APOGost& apo, std::string_view kuerzel, const Menge& marken,
                  const FachDaten* fach);
  void Gesamtmarken(const APOGost& apo, std::string_view kuerzel, const FachDaten* fach);

  const APOGost* zAktuelleAPO = nullptr;
  std::vector<Eintrag> zEintraege;
};

}  // namespace ziru
