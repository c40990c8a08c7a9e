// Fuzz target: arbitrary bytes read as a regulations block must neither crash nor load half-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "../regulations/RegelwerkFixture.h"
#include "regulations/APODatei.h"
#include "regulations/APOGost.h"
#include "regulations/Datenstrom.h"

namespace {

void SaatSchreiben(const std::string& ordner, const std::string& name, const std::string& bytes) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << bytes;
}

// A block that reads is written back, read again and written again: the second writing must give
// the same bytes, or reading and writing do not agree on the record.
void PruefeRundreise(const ziru::APODatei& block) {
  ziru::Datenstrom erste;
  block.SpeichernLite(erste);
  ziru::Datenstrom wieder(erste.Daten());
  const auto zweiterBlock = ziru::APODatei::Lesen(wieder);
  if (!zweiterBlock || !wieder.AmEnde()) std::abort();
  ziru::Datenstrom zweite;
  zweiterBlock->SpeichernLite(zweite);
  if (zweite.Daten() != erste.Daten()) std::abort();
}

// Walks what later steps walk after loading: every listed object is there and every set exists.
void Durchlaufen(const ziru::APODatei& block) {
  for (std::int32_t i = 0; i <= block.APOMax(); ++i) {
    const ziru::APOGost* version = block.APOZeigen(i);
    if (!version) std::abort();
    for (std::int32_t f = 0; f < ziru::APOGost::kAufgabenfelder; ++f)
      version->APOAufgabenfeld(f).Anzahl();
    version->APOFaecher().Anzahl();
    version->APOFremdsprachenNeu().Anzahl();
    for (std::int32_t m = 0; m <= version->MarkierungMax(); ++m)
      if (!version->MarkierungZeigen(m)) std::abort();
  }
  for (std::int32_t i = 0; i <= block.HalbjahrMax(); ++i)
    if (!block.HalbjahrZeigen(i)) std::abort();
  for (std::int32_t i = 0; i <= block.NotenMax(); ++i)
    if (!block.NoteZeigen(i)) std::abort();
  for (std::int32_t i = 0; i <= block.AlleMarkierungMax(); ++i)
    if (!block.AlleMarkierungZeigen(i)) std::abort();
}

}  // namespace

// With ZIRU_SAAT set, writes a few valid blocks into that folder as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  namespace rw = ziru::regelwerk;
  SaatSchreiben(ordner, "klein", rw::Bytes(rw::KleinerBlock()));
  SaatSchreiben(ordner, "leer", rw::Bytes(rw::BlockSatz{}));
  rw::BlockSatz eineVersion;
  eineVersion.Versionen = {rw::KleineVersion()};
  SaatSchreiben(ordner, "eine-version", rw::Bytes(eineVersion));
  rw::BlockSatz ungeordnet = rw::KleinerBlock();
  std::swap(ungeordnet.Halbjahre.front(), ungeordnet.Halbjahre.back());
  std::swap(ungeordnet.Darstellungen.front(), ungeordnet.Darstellungen.back());
  ungeordnet.Notensysteme.clear();
  SaatSchreiben(ordner, "ungeordnet-ohne-noten", rw::Bytes(ungeordnet));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  ziru::Datenstrom strom(std::string(reinterpret_cast<const char*>(daten), groesse));
  auto block = ziru::APODatei::Lesen(strom);
  if (!block) {
    if (!strom.Fehlerhaft()) std::abort();
    return 0;
  }
  PruefeRundreise(*block);
  Durchlaufen(*block);
  return 0;
}
