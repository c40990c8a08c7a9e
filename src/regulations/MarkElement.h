// MarkElement: one automatic marking rule of a mark list, kept as its stored rule text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace ziru {

class APOGost;
class Datenstrom;
class MarkElement;

// The decoded form of a rule text: its condition and its terms. The rule language defines it and
// fills it in; the regulations data only keep it with the rule and reset it for each marking run.
class MarkElementDaten {
 public:
  virtual ~MarkElementDaten();
  // Opens every term again for a new marking run.
  virtual void Zuruecksetzen() = 0;
};

// The stored rule text is the rule: it is written back byte for byte and never rebuilt from a
// decoded form. The decoding into a condition and terms belongs to the rule language, which
// registers a decoder at start (DecodiererSetzen); both constructors then decode the text as soon
// as they have it, so a rule-set version is decoded while it is read. Without a decoder the rule
// stays undecoded until the rule language decodes it on first use, with the same result.
class MarkElement {
 public:
  // Turns a rule's text into its decoded form. May throw what the decoding throws (a course
  // pattern naming a subject group that the version lacks).
  using Decodierer = std::unique_ptr<MarkElementDaten> (*)(const MarkElement&);

  // Reads the record; `apo` is the rule-set version being read and `nummer` the mark that the
  // list sets. Neither is owned.
  MarkElement(const APOGost* apo, std::int32_t nummer, Datenstrom& strom);
  MarkElement(const APOGost* apo, std::int32_t nummer, std::string text);

  // Installs the decoder that every rule made from now on runs; returns the one it replaces
  // (nullptr for none). Passing nullptr leaves rules undecoded.
  static Decodierer DecodiererSetzen(Decodierer decodierer);

  // A rule made afresh from the same text: decoded anew, the done flag not copied.
  std::unique_ptr<MarkElement> Clone() const;
  void Speichern(Datenstrom& strom) const;

  // Whether the rule needs no further search in the current marking run.
  bool Erledigt() const { return zErledigt; }
  void IstErledigt() { zErledigt = true; }
  // Opens the rule and its decoded terms again for a new marking run.
  void Zuruecksetzen();

  // The decoded form; nullptr while the rule is undecoded.
  MarkElementDaten* Daten() { return zDaten.get(); }
  const MarkElementDaten* Daten() const { return zDaten.get(); }
  void DatenSetzen(std::unique_ptr<MarkElementDaten> daten) { zDaten = std::move(daten); }

  // The rule text exactly as stored.
  const std::string& Beschreibung() const { return zBeschreibung; }
  // The mark that the rule sets.
  std::int32_t Nummer() const { return zNummer; }
  const APOGost* APO() const { return zAPO; }

 private:
  void Decodieren();

  const APOGost* zAPO = nullptr;
  bool zErledigt = false;
  std::int32_t zNummer = 0;
  std::string zBeschreibung;
  std::unique_ptr<MarkElementDaten> zDaten;
};

}  // namespace ziru
