// SMTPEinstellungen: reading the settings file, refusing one that others may read.
#include "platform/versand/SMTPEinstellungen.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/versand/Adresspruefung.h"
#include "platform/versand/Dateilesen.h"
#include "regulations/Texthilfen.h"

namespace ziru {

namespace {

constexpr auto kFremdeRechte =
    std::filesystem::perms::group_read | std::filesystem::perms::group_write |
    std::filesystem::perms::others_read | std::filesystem::perms::others_write;

// C0 controls (the line breaks among them) and DEL as bytes; the C1 controls U+0080 to U+009F
// (U+0085 is a line break too) in their UTF-8 form C2 80 to C2 9F. Other bytes stay, so that a
// password need not be UTF-8.
bool HatSteuerzeichen(std::string_view text) {
  const bool c0 = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (c0) return true;
  for (std::size_t i = text.find('\xC2'); i != std::string_view::npos && i + 1 < text.size();
       i = text.find('\xC2', i + 1)) {
    const auto folge = static_cast<unsigned char>(text[i + 1]);
    if (folge >= 0x80 && folge <= 0x9F) return true;
  }
  return false;
}

std::string OhneAnfuehrungszeichen(std::string wert) {
  if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"')
    return wert.substr(1, wert.size() - 2);
  return wert;
}

// datei     := { zeile }
// zeile     := leer | kommentar | abschnitt | eintrag
// kommentar := ( "#" | ";" ) text          only as the whole line
// abschnitt := "[" text "]"                 ignored, so the common INI form reads as well
// eintrag   := schluessel "=" wert          both trimmed; a value in double quotes loses them
// Unknown keys and lines without "=" are ignored; a later entry replaces an earlier one.
SMTPEinstellungen EintraegeLesen(std::istream& ein) {
  SMTPEinstellungen werte;
  std::string zeile;
  while (std::getline(ein, zeile)) {
    const std::string text = Texthilfen::Getrimmt(zeile);
    if (text.empty() || text.front() == '#' || text.front() == ';' || text.front() == '[') continue;
    const std::size_t gleich = text.find('=');
    if (gleich == std::string::npos) continue;
    const std::string schluessel = Texthilfen::Getrimmt(std::string_view(text).substr(0, gleich));
    std::string wert =
        OhneAnfuehrungszeichen(Texthilfen::Getrimmt(std::string_view(text).substr(gleich + 1)));
    if (schluessel == "SMTPServer") {
      werte.Server = std::move(wert);
    } else if (schluessel == "SMTPKonto") {
      werte.Konto = std::move(wert);
    } else if (schluessel == "SMTPPasswort") {
      werte.Passwort = std::move(wert);
    } else if (schluessel == "SMTPZertifikat") {
      werte.Zertifikat = std::move(wert);
    }
  }
  return werte;
}

}  // namespace

bool SMTPEinstellungenGueltig(const SMTPEinstellungen& einstellungen) {
  return IstServername(einstellungen.Server) && IstEinfacheMailAdresse(einstellungen.Konto) &&
         !einstellungen.Passwort.empty() && !HatSteuerzeichen(einstellungen.Passwort) &&
         !HatSteuerzeichen(einstellungen.Zertifikat);
}

SMTPZugang SMTPZugangLesen(const std::filesystem::path& datei) {
  SMTPZugang zugang;
  std::error_code fehler;
  if (!datei.empty()) zugang.Datei = std::filesystem::absolute(datei, fehler);
  auto ergebnis = [&zugang](Zugangsstand stand) {
    zugang.Stand = stand;
    return std::move(zugang);
  };

  const auto status = std::filesystem::status(datei, fehler);
  if (status.type() == std::filesystem::file_type::not_found) return ergebnis(Zugangsstand::Fehlt);
  if (fehler || status.type() != std::filesystem::file_type::regular)
    return ergebnis(Zugangsstand::Unlesbar);
  if ((status.permissions() & kFremdeRechte) != std::filesystem::perms::none)
    return ergebnis(Zugangsstand::ZuOffen);

  const std::optional<std::string> inhalt = BegrenztLesen(datei, kEinstellungsdateiMaxBytes);
  if (!inhalt) return ergebnis(Zugangsstand::Unlesbar);
  if (inhalt->size() > kEinstellungsdateiMaxBytes) return ergebnis(Zugangsstand::Ungueltig);

  std::istringstream zeilen(*inhalt);
  SMTPEinstellungen werte = EintraegeLesen(zeilen);
  if (werte.Server.empty() || werte.Konto.empty() || werte.Passwort.empty())
    return ergebnis(Zugangsstand::Unvollstaendig);
  if (!SMTPEinstellungenGueltig(werte)) return ergebnis(Zugangsstand::Ungueltig);
  // A certificate file named without a folder lies beside the settings file, wherever the
  // program was started.
  if (!werte.Zertifikat.empty() && std::filesystem::path(werte.Zertifikat).is_relative())
    werte.Zertifikat = (datei.parent_path() / werte.Zertifikat).string();
  zugang.Einstellungen = std::move(werte);
  return ergebnis(Zugangsstand::Eingerichtet);
}

}  // namespace ziru
