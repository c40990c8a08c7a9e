// Zugriffslisten: access and default ACLs as the system stores them beside a file, made and read
// by the tests without the acl package's tools.
#pragma once

#include <sys/xattr.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace ziru::testhilfe {

// An access or default ACL as the system stores it: version 2, then per entry its tag, its
// permissions and the id of its user or group (none for the owner, the owning group, the mask and
// others).
enum Kennung : std::uint16_t {
  kEigentuemer = 0x01,
  kBenutzer = 0x02,
  kGruppe = 0x04,
  kMaske = 0x10,
  kAndere = 0x20
};
struct Eintrag {
  Kennung Art;
  std::uint16_t Rechte;
  std::uint32_t Id = 0xFFFFFFFF;
};
inline std::string Zugriffsliste(std::initializer_list<Eintrag> eintraege) {
  std::string bytes("\x02\x00\x00\x00", 4);
  for (const Eintrag& e : eintraege) {
    const std::uint64_t wert =
        e.Art | static_cast<std::uint64_t>(e.Rechte) << 16 | static_cast<std::uint64_t>(e.Id) << 32;
    for (int i = 0; i < 8; ++i)
      bytes.push_back(static_cast<char>(wert >> (8 * i) & 0xFF));
  }
  return bytes;
}

constexpr const char* kZugriff = "system.posix_acl_access";
constexpr const char* kVorgabe = "system.posix_acl_default";

inline std::optional<std::string> ListeVon(const std::filesystem::path& pfad, const char* art) {
  std::string bytes(4096, '\0');
  const ssize_t n = ::getxattr(pfad.c_str(), art, bytes.data(), bytes.size());
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

}  // namespace ziru::testhilfe
