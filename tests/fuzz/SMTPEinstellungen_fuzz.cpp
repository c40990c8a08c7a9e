// Fuzz target: the mail settings file of arbitrary bytes under an arbitrary mode. It is refused
// exactly when group or others may read or write it; an account it yields has a server, an
// account and a password, and none of its values holds a line break or a control character.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/Fuzzordner.h"
#include "platform/versand/SMTPEinstellungen.h"

// Input := mode (2 bytes, big-endian; the lower 12 bits count) + the file's bytes.
namespace {

using namespace ziru;
namespace fs = std::filesystem;

// The folder the settings file is written to.
fs::path gOrdner;

// A control character: C0 (line breaks among them), DEL, and the C1 controls U+0080 to U+009F,
// whose UTF-8 form is C2 80 to C2 9F.
bool HatSteuerzeichen(std::string_view wert) {
  for (std::size_t i = 0; i < wert.size(); ++i) {
    const auto b = static_cast<unsigned char>(wert[i]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < wert.size() && static_cast<unsigned char>(wert[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(wert[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

// Group or others may read or write: the bits 066.
bool FuerAndereOffen(mode_t modus) {
  return (modus & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)) != 0;
}

void SaatSchreiben(const std::string& ordner, const std::string& name, mode_t modus,
                   const std::string& inhalt) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary);
  datei << static_cast<char>((modus >> 8) & 0xFF) << static_cast<char>(modus & 0xFF) << inhalt;
}

}  // namespace

// Makes the folder to write in. With ZIRU_SAAT set, writes settings files as a user would write
// them, under the modes that matter.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  gOrdner = fuzz::OrdnerAnlegen("ziru-smtp-fuzz");
  const char* ordner = std::getenv("ZIRU_SAAT");
  if (!ordner) return 0;
  const std::string o = ordner;
  const std::string voll =
      "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\nSMTPPasswort=geheim\n";
  SaatSchreiben(o, "eingerichtet", 0600, voll);
  SaatSchreiben(o, "nur-lesen", 0400, voll);
  SaatSchreiben(o, "fuer-alle-lesbar", 0644, voll);
  SaatSchreiben(o, "gruppe-lesbar", 0640, voll);
  SaatSchreiben(o, "andere-lesbar", 0604, voll);
  SaatSchreiben(o, "ausfuehrbar", 0711, voll);
  SaatSchreiben(o, "ini-form", 0600,
                "; Zugang der Beratung\r\n[General]\r\n  SMTPServer = mail.schule.example  \r\n"
                "SMTPKonto=laufbahn@schule.example\r\n# Kommentar\r\n"
                "SMTPPasswort=\" ge=heim #1;x \"\r\nSMTPZertifikat=schule-ca.pem\r\n"
                "Unbekannt=wird übergangen\r\nZeile ohne Gleichheitszeichen\r\n");
  SaatSchreiben(o, "ohne-passwort", 0600,
                "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\n");
  SaatSchreiben(o, "steuerzeichen", 0600,
                "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\n"
                "SMTPPasswort=ge\rheim\n");
  SaatSchreiben(o, "c1-steuerzeichen", 0600, voll + "SMTPZertifikat=ca\xC2\x85.pem\n");
  SaatSchreiben(o, "leer", 0600, "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 2) return 0;
  const auto modus = static_cast<mode_t>(((daten[0] << 8) | daten[1]) & 07777);
  const fs::path datei = gOrdner / "smtp.ini";
  std::error_code fehler;
  fs::remove(datei, fehler);
  {
    std::ofstream aus(datei, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(daten + 2), static_cast<std::streamsize>(groesse - 2));
    if (!aus) std::abort();
  }
  if (::chmod(datei.c_str(), modus) != 0) std::abort();

  const SMTPZugang zugang = SMTPZugangLesen(datei);
  if ((zugang.Stand == Zugangsstand::ZuOffen) != FuerAndereOffen(modus)) std::abort();
  if (zugang.Datei != datei) std::abort();
  if (!zugang.Eingerichtet()) {
    const SMTPEinstellungen& leer = zugang.Einstellungen;
    if (!leer.Server.empty() || !leer.Konto.empty() || !leer.Passwort.empty() ||
        !leer.Zertifikat.empty())
      std::abort();
    return 0;
  }
  const SMTPEinstellungen& e = zugang.Einstellungen;
  if (e.Server.empty() || e.Konto.empty() || e.Passwort.empty()) std::abort();
  for (const std::string* wert : {&e.Server, &e.Konto, &e.Passwort, &e.Zertifikat})
    if (HatSteuerzeichen(*wert)) std::abort();
  if (!SMTPEinstellungenGueltig(e)) std::abort();
  return 0;
}
