// MarkRegel: a marking rule's text decoded into its condition and its terms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regulations/MarkElement.h"
#include "rules/MarkRaster.h"

namespace ziru {

class APOGost;

// The decoded form that a MarkElement keeps beside its stored text. The rule language registers
// its decoder with the regulations data at start (Anmelden), so that every rule is decoded while
// its rule-set version is read; Von decodes a rule that was read before, or without the decoder,
// on first use, with the same result. Nothing decoded is ever written back.
class MarkRegel final : public MarkElementDaten {
 public:
  // Decodes `text` with the version and the mark number that every term takes as its MarkID.
  // A term whose pattern names a subject group that the version lacks throws NilObjectException.
  MarkRegel(const APOGost* apo, std::int32_t nummer, std::string_view text);

  // Registers the decoder for every rule made from now on; the application calls it once at
  // start, before the configuration file is read. Returns the decoder it replaces.
  static MarkElement::Decodierer Anmelden();
  // The decoded form of e, decoded now when e has none yet.
  static MarkRegel& Von(MarkElement& e);

  // Every term markable again.
  void Zuruecksetzen() override;

  // The highest term index, -1 for a rule without terms.
  std::int32_t RasterMax() const;
  // Term i, counted from 0; nullptr outside 0 to RasterMax().
  MarkRaster* ZeigeRaster(std::int32_t i);
  const MarkRaster* ZeigeRaster(std::int32_t i) const;

  // The condition behind a leading "wenn"; empty (always true) without one.
  std::string Bedingung;

 private:
  // rule := [ "wenn" group "dann" ] termgroup { termgroup }
  // termgroup := "(" term { ";" term } ")"
  void Decodiere(std::string s);

  const APOGost* zAPO = nullptr;
  std::int32_t zNummer = 0;
  std::vector<std::unique_ptr<MarkRaster>> zMarkRaster;
};

}  // namespace ziru
