// Schuelerliste: the class list of a class-list configuration file, its pupils with base data only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ziru {

class Datenstrom;
class Schueler;

// The pupils in file order, index 0 first. A pupil chosen in the selection window becomes the
// current pupil and is then held by the list and by AktuellerSchueler at once, hence shared_ptr.
class Schuelerliste {
 public:
  Schuelerliste() = default;
  // Reads the count and that many pupil records in their base form. The pupils look up their
  // rule-set version in APODaten, which must hold the block read before them. A count of 0 or
  // below reads no pupil; reading stops once the stream has failed, and a pupil read from a
  // failed stream is not kept.
  explicit Schuelerliste(Datenstrom& strom);

  Schuelerliste(const Schuelerliste&) = delete;
  Schuelerliste& operator=(const Schuelerliste&) = delete;

  // Writes the count and each pupil's record in the base form: the class-list form of the file.
  void Speichern(Datenstrom& strom) const;

  // The highest index; -1 for an empty list, also after a negative count.
  std::int32_t Max() const;
  // Pupil i; nullptr outside 0 to Max().
  std::shared_ptr<Schueler> Zeigen(std::int32_t i) const;
  // Appends the pupil; a null pupil is not added.
  void Anfuegen(std::shared_ptr<Schueler> schueler);

 private:
  std::vector<std::shared_ptr<Schueler>> zSchueler;
};

}  // namespace ziru
