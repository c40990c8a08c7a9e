// Bild: a picture loaded by its file name from the program's resources.
#pragma once

#include <memory>
#include <string_view>

namespace ziru::plattform {

namespace intern {
struct Bilddaten;
}

// A picture value; copies share the pixels. An empty picture (a name the resources lack) has
// size 0 x 0 and draws as nothing.
class Bild {
 public:
  Bild();
  ~Bild();
  Bild(const Bild&);
  Bild& operator=(const Bild&);
  Bild(Bild&&) noexcept;
  Bild& operator=(Bild&&) noexcept;

  // The picture shipped under this file name, or an empty picture.
  static Bild Laden(std::string_view dateiname);

  bool Leer() const;
  int Breite() const;
  int Hoehe() const;

  // A copy of this picture whose alpha channel is the brightness of the mask, pixel by pixel
  // (white opaque, black transparent); the mask is scaled to this picture's size. An empty
  // mask leaves the picture opaque; an empty picture stays empty.
  Bild MitMaske(const Bild& maske) const;

  // For the platform's drawing contexts.
  const intern::Bilddaten* Daten() const { return zDaten.get(); }
  explicit Bild(std::shared_ptr<const intern::Bilddaten> daten);

 private:
  std::shared_ptr<const intern::Bilddaten> zDaten;
};

}  // namespace ziru::plattform
