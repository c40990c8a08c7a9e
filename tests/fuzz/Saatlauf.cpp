// Saatlauf: runs a fuzz target's inputs once each, as a test: the seeds that the target writes
// itself and every file of the seed folders given, among them each input that ever crashed it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

namespace fs = std::filesystem;

int Eingaben(const fs::path& ordner) {
  int anzahl = 0;
  std::vector<fs::path> dateien;
  for (const auto& eintrag : fs::directory_iterator(ordner))
    if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
  for (const fs::path& datei : dateien) {
    std::ifstream ein(datei, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(ein)),
                            std::istreambuf_iterator<char>());
    std::printf("%s (%zu bytes)\n", datei.filename().c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++anzahl;
  }
  return anzahl;
}

}  // namespace

// A finding aborts, as under libFuzzer; a run that reaches the end passed.
int main(int argc, char** argv) {
  const fs::path eigene =
      fs::temp_directory_path() / ("ziru-saat-" + std::to_string(std::random_device{}()));
  fs::create_directories(eigene);
  setenv("ZIRU_SAAT", eigene.c_str(), 1);
  LLVMFuzzerInitialize(&argc, &argv);
  unsetenv("ZIRU_SAAT");
  int anzahl = Eingaben(eigene);
  fs::remove_all(eigene);
  for (int i = 1; i < argc; ++i)
    if (fs::is_directory(argv[i])) anzahl += Eingaben(argv[i]);
  std::printf("%d Eingaben ohne Befund\n", anzahl);
  return 0;
}
