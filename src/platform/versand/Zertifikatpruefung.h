// Zertifikatpruefung: whether a file holds certificates that the mail client's TLS library loads.
#pragma once

#include <filesystem>

namespace ziru {

// A plain file from which the TLS library loads at least one PEM certificate, read the way the
// mail client hands it to that library. A file it would refuse (empty, text, a damaged block
// anywhere in it) fails every send, and no second try mends that; so the settings refuse it
// before anything is sent, and say which setting to mend.
bool IstZertifikatdatei(const std::filesystem::path& datei);

}  // namespace ziru
