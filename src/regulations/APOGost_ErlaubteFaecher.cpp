// APOGost: the regulations block's allowed-subject sets narrowed to the subjects of a version.
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Anwendungsdaten.h"

namespace ziru {

namespace {

// The block's set, a new one, narrowed in place in its own order.
Menge Eingeschraenkt(Menge faecher, const Menge& version) {
  faecher.Schnitt(version);
  return faecher;
}

}  // namespace

Menge APOGost::ErlaubteFaecherImHalbjahr(const APODatei& block, std::int32_t halbjahr) const {
  // The block answers a half-year number that it lacks with the empty set.
  return Eingeschraenkt(block.ErlaubteFaecherImHalbjahr(halbjahr), APOFaecher());
}

Menge APOGost::ErlaubteFaecherOberstufe(const APODatei& block) const {
  return Eingeschraenkt(block.ErlaubteFaecherOberstufe(), APOFaecher());
}

Menge APOGost::ErlaubteFaecherSekundar(const APODatei& block) const {
  return Eingeschraenkt(block.ErlaubteFaecherSekundar(), APOFremdsprachenFort());
}

Menge APOGost::ErlaubteFaecherQualphase(const APODatei& block) const {
  return Eingeschraenkt(block.ErlaubteFaecherQualphase(), APOFaecher());
}

// A version holds no reference to the block that owns it, so the forms without a block ask the
// application-wide one, which exists once the configuration has been loaded.
Menge APOGost::ErlaubteFaecherImHalbjahr(std::int32_t halbjahr) const {
  return ErlaubteFaecherImHalbjahr(GeladeneAPODaten(), halbjahr);
}

Menge APOGost::ErlaubteFaecherOberstufe() const {
  return ErlaubteFaecherOberstufe(GeladeneAPODaten());
}

Menge APOGost::ErlaubteFaecherSekundar() const {
  return ErlaubteFaecherSekundar(GeladeneAPODaten());
}

Menge APOGost::ErlaubteFaecherQualphase() const {
  return ErlaubteFaecherQualphase(GeladeneAPODaten());
}

}  // namespace ziru
