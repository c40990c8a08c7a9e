// KonfigJsonIntern: the field reader with paths and the mapping of the block and of the pupils.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KonfigJson.h"
#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"
#include "shell/Konfiguration.h"

namespace ziru {
class APODatei;
class Schueler;
class Schuelerliste;
}  // namespace ziru

namespace ziru::KonfigJson::intern {

// The loader's own words for a file it refuses, so that the tool and the program agree.
std::string Ablehnungstext(Lesestatus status);

// --- Limits of the record fields --------------------------------------------------------------

struct Bereich {
  std::int64_t Von;
  std::int64_t Bis;
};
inline constexpr Bereich kInt8{std::numeric_limits<std::int8_t>::min(),
                               std::numeric_limits<std::int8_t>::max()};
inline constexpr Bereich kInt16{std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max()};
inline constexpr Bereich kInt32{std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()};
inline constexpr Bereich kFarbanteil{0, 255};

inline constexpr std::size_t kKurztext = Datenstrom::kKurztextMax;
inline constexpr std::size_t kLangtext = Datenstrom::kLangtextMax;
// A Satzliste stores an Int16 upper bound, a counted list an Int16 count.
inline constexpr std::size_t kSatzliste = Datenstrom::kSatzlisteMax;
inline constexpr std::size_t kZaehlliste = std::numeric_limits<std::int16_t>::max();

// --- Paths and refusals -----------------------------------------------------------------------

std::string Pfad(std::string_view eltern, std::string_view feld);
std::string Pfad(std::string_view eltern, std::size_t index);

// Throws Fehler with "Feld „pfad“ " and the reason.
[[noreturn]] void Ablehnen(std::string_view pfad, std::string_view grund);

// Single values, checked against what their record field can hold.
std::string TextWert(const Json& wert, std::string_view pfad, std::size_t hoechstens);
std::int32_t ZahlWert(const Json& wert, std::string_view pfad, Bereich bereich);
bool WahrheitsWert(const Json& wert, std::string_view pfad);
// A list of set elements; none may hold what the set's text would change (a comma, a blank).
Menge MengeWert(const Json& wert, std::string_view pfad);
Json MengeNachJson(const Menge& m);

// The fields of one JSON object. Each field is asked for once, by name; Abschliessen refuses
// every field that was not asked for, so a misspelt name never passes unnoticed.
class Objektleser {
 public:
  Objektleser(const Json& wert, std::string pfad);

  const std::string& Pfad() const { return zPfad; }
  // The field itself; refused when missing.
  const Json& Feld(std::string_view name);

  std::string Text(std::string_view name, std::size_t hoechstens);
  // A name stored scrambled: the scrambled form must fit a Kurztext.
  std::string VerschleierterText(std::string_view name);
  std::int32_t Zahl(std::string_view name, Bereich bereich);
  bool Wahrheitswert(std::string_view name);
  Menge Mengenfeld(std::string_view name);

  // Calls `lies(element, pfad)` for every element of the list field, after checking that the
  // list is no longer than `hoechstens`.
  template <typename Leser>
  void Liste(std::string_view name, std::size_t hoechstens, Leser lies) {
    const Json& liste = Feld(name);
    const std::string pfad = intern::Pfad(zPfad, name);
    ListePruefen(liste, pfad, hoechstens);
    for (std::size_t i = 0; i < liste.size(); ++i)
      lies(liste[i], intern::Pfad(pfad, i));
  }
  // The list's length after the same checks.
  std::size_t ListenLaenge(std::string_view name, std::size_t hoechstens);

  void Abschliessen() const;

 private:
  static void ListePruefen(const Json& liste, std::string_view pfad, std::size_t hoechstens);

  const Json& zWert;
  std::string zPfad;
  std::vector<std::string> zGelesen;
};

// --- The regulations block (KonfigJson_Regelwerk.cpp) -----------------------------------------

Json RegelwerkNachJson(const APODatei& block);
// The block the document describes, written record by record and read back by APODatei.
std::unique_ptr<APODatei> RegelwerkAusJson(const Json& wert, const std::string& pfad);

// --- Pupils (KonfigJson_Schueler.cpp) ---------------------------------------------------------

// With `mitLaufbahn` the full record, else the base form of a class list. The career lists the
// courses of half-years 1 to block.HalbjahrMax().
Json SchuelerNachJson(const Schueler& schueler, bool mitLaufbahn, const APODatei& block);
// A pupil made from the document; the block it belongs to must be in APODaten. Without
// `mitLaufbahn` a career field is refused as unknown.
std::unique_ptr<Schueler> SchuelerAusJson(const Json& wert, const std::string& pfad,
                                          bool mitLaufbahn);

}  // namespace ziru::KonfigJson::intern
