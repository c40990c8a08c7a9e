// Fuzz target: the mail settings file of arbitrary bytes under an arbitrary mode. It is refused
// as open to others exactly when group or others may read or write it, and as unreadable exactly
// when it is too large or its owner may not read it; an account it yields has a server, an account
// and a password, and none of its values holds a line break or a control character. A certificate
// file it names is a plain file with a PEM certificate block in it, never one of the files beside
// it that hold none (empty, text, a block without its end). The warning for a refused file is one
// of the fixed texts followed by the file's path: no value of the file ever shows in it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/Fuzzordner.h"
#include "platform/versand/SMTPEinstellungen.h"
#include "platform/versand/Testzertifikat.h"

// Input := mode (2 bytes, big-endian; the lower 12 bits count) + the file's bytes.
namespace {

using namespace ziru;
namespace fs = std::filesystem;

// The folder the settings file is written to.
fs::path gOrdner;

// Files beside the settings file that the TLS library loads no certificate from. Beside them lie
// a good one, "schule-ca.pem", and the settings file itself, which a value may name as well.
struct Zertifikatdatei {
  std::string_view Name;
  std::string_view Inhalt;
};
constexpr std::array kOhneZertifikat = {
    Zertifikatdatei{"leer.pem", ""},
    Zertifikatdatei{"text.pem", "kein Zertifikat\n"},
    Zertifikatdatei{"ohne-ende.pem", "-----BEGIN CERTIFICATE-----\n"},
};

bool HaeltZertifikatblock(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  const std::size_t anfang = inhalt.find("-----BEGIN ");
  return anfang != std::string::npos &&
         inhalt.find("CERTIFICATE-----", anfang) != std::string::npos &&
         inhalt.find("-----END ", anfang) != std::string::npos;
}

// An accepted certificate file: absolute (a relative name is taken from the settings file's
// folder), a plain file, a certificate block in it, none of the files without a certificate.
bool ZertifikatdateiGut(const std::string& zertifikat) {
  if (zertifikat.empty()) return true;
  const fs::path datei(zertifikat);
  std::error_code fehler;
  if (!datei.is_absolute() || !fs::is_regular_file(datei, fehler)) return false;
  for (const Zertifikatdatei& ohne : kOhneZertifikat)
    if (fs::equivalent(datei, gOrdner / ohne.Name, fehler)) return false;
  return HaeltZertifikatblock(datei);
}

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

// The warning for each refusal of a file that is there, followed by its path; "*" stands for the
// setting named.
struct Ablehnung {
  Zugangsstand Stand;
  std::string_view Text;
};
constexpr std::array<Ablehnung, 4> kAblehnungen = {
    Ablehnung{Zugangsstand::Unlesbar,
              "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: "},
    Ablehnung{Zugangsstand::ZuOffen,
              "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen oder "
              "ändern dürfen: "},
    Ablehnung{Zugangsstand::Unvollstaendig,
              "Das Mailkonto wird nicht benutzt, weil in seiner Datei * fehlt: "},
    Ablehnung{Zugangsstand::Ungueltig,
              "Das Mailkonto wird nicht benutzt, weil * in seiner Datei ungültig ist: "},
};
// The settings in the reader's order; only the last, the certificate, is optional.
constexpr std::array<std::string_view, 4> kEinstellungen = {"SMTPServer", "SMTPKonto",
                                                            "SMTPPasswort", "SMTPZertifikat"};

// The warning is its refusal's fixed text with the named setting in place of "*", then the path,
// and nothing else. A setting is named exactly where the text has a place for it, and the
// optional certificate is never named as missing.
bool WarnungOhneWerte(const SMTPZugang& zugang) {
  const auto ablehnung = std::find_if(kAblehnungen.begin(), kAblehnungen.end(),
                                      [&](const Ablehnung& a) { return a.Stand == zugang.Stand; });
  if (ablehnung == kAblehnungen.end()) return false;
  std::string erwartet(ablehnung->Text);
  const std::size_t stern = erwartet.find('*');
  const auto benannt = std::find(kEinstellungen.begin(), kEinstellungen.end(), zugang.Einstellung);
  if ((stern != std::string::npos) != (benannt != kEinstellungen.end())) return false;
  if (zugang.Stand == Zugangsstand::Unvollstaendig && benannt == kEinstellungen.end() - 1)
    return false;
  if (stern != std::string::npos) erwartet.replace(stern, 1, zugang.Einstellung);
  return SMTPZugangWarnung(zugang) == erwartet + zugang.Datei.string();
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
  std::ofstream(gOrdner / "schule-ca.pem") << test::kTestzertifikat;
  for (const Zertifikatdatei& ohne : kOhneZertifikat)
    std::ofstream(gOrdner / ohne.Name, std::ios::binary) << ohne.Inhalt;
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
  SaatSchreiben(o, "server-mit-port", 0600,
                "SMTPServer=smtp.schule.example:465\nSMTPKonto=laufbahn@schule.example\n"
                "SMTPPasswort=geheim\n");
  SaatSchreiben(o, "konto-ohne-at", 0600,
                "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn\nSMTPPasswort=geheim\n");
  SaatSchreiben(o, "zertifikat-fehlt", 0600, voll + "SMTPZertifikat=fehlt.pem\n");
  SaatSchreiben(o, "zertifikat-gut", 0600, voll + "SMTPZertifikat=schule-ca.pem\n");
  for (const Zertifikatdatei& ohne : kOhneZertifikat)
    SaatSchreiben(o, "zertifikat-" + std::string(ohne.Name), 0600,
                  voll + "SMTPZertifikat=" + std::string(ohne.Name) + "\n");
  // The settings file itself named as the certificate file, with a certificate in it.
  SaatSchreiben(o, "zertifikat-in-sich", 0600,
                voll + "SMTPZertifikat=smtp.ini\n" + std::string(test::kTestzertifikat));
  SaatSchreiben(o, "bytereihenfolgemarke", 0600, "\xEF\xBB\xBF" + voll);
  SaatSchreiben(o, "zwei-server", 0600, "SMTPServer=mail.example:25\n" + voll);
  SaatSchreiben(o, "passwort-in-anfuehrungszeichen", 0600,
                "SMTPServer=mail.schule.example\nSMTPKonto=laufbahn@schule.example\n"
                "SMTPPasswort=\"\"\n");
  SaatSchreiben(o, "ohne-leserecht", 0200, voll);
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
  // Root reads a file whatever its mode.
  const bool lesbar = ::geteuid() == 0 || (modus & S_IRUSR) != 0;
  const bool unlesbar = !lesbar || groesse - 2 > kEinstellungsdateiMaxBytes;
  if (!FuerAndereOffen(modus) && (zugang.Stand == Zugangsstand::Unlesbar) != unlesbar) std::abort();
  if (zugang.Stand == Zugangsstand::Fehlt) std::abort();
  if (!zugang.Eingerichtet() && !WarnungOhneWerte(zugang)) std::abort();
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
  if (!ZertifikatdateiGut(e.Zertifikat)) std::abort();
  if (!SMTPZugangWarnung(zugang).empty() || !zugang.Einstellung.empty()) std::abort();
  return 0;
}
