// SMTPEinstellungen: reading the settings file, refusing one that others may read.
#include "platform/versand/SMTPEinstellungen.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <system_error>

#include "platform/versand/Adresspruefung.h"
#include "platform/versand/Dateilesen.h"
#include "platform/versand/Zertifikatpruefung.h"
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

bool KeineSteuerzeichen(std::string_view text) {
  return !HatSteuerzeichen(text);
}

// A setting as the file names it, where its value is kept, and what the mail client may be handed.
struct Einstellungsart {
  std::string_view Name;
  std::string SMTPEinstellungen::*Wert;
  bool Pflicht;
  bool (*Gueltig)(std::string_view wert);
};

// In the order in which a refusal names the first setting at fault.
constexpr std::array kEinstellungsarten = {
    Einstellungsart{"SMTPServer", &SMTPEinstellungen::Server, true, IstServername},
    Einstellungsart{"SMTPKonto", &SMTPEinstellungen::Konto, true, IstEinfacheMailAdresse},
    Einstellungsart{"SMTPPasswort", &SMTPEinstellungen::Passwort, true, KeineSteuerzeichen},
    Einstellungsart{"SMTPZertifikat", &SMTPEinstellungen::Zertifikat, false, KeineSteuerzeichen},
};
constexpr const Einstellungsart& kZertifikat = kEinstellungsarten[3];
static_assert(kZertifikat.Wert == &SMTPEinstellungen::Zertifikat);

constexpr std::string_view kBytereihenfolgemarke = "\xEF\xBB\xBF";

constexpr std::string_view kKeinMailkonto = "Für den Mailversand ist kein Mailkonto eingerichtet.";

std::string OhneAnfuehrungszeichen(std::string wert) {
  if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"')
    return wert.substr(1, wert.size() - 2);
  return wert;
}

// datei     := [ bom ] { zeile }
// bom       := EF BB BF                     the mark some editors put before UTF-8 text
// zeile     := leer | kommentar | abschnitt | eintrag
// kommentar := ( "#" | ";" ) text          only as the whole line
// abschnitt := "[" text "]"                 ignored, so the common INI form reads as well
// eintrag   := schluessel "=" wert          both trimmed; then a value in double quotes loses
//                                           that one pair, so that a password may begin or end
//                                           with a blank, and "" is as empty as nothing
// Unknown keys and lines without "=" are ignored; a later entry replaces an earlier one, so the
// line added last to mend a file is the one that counts.
SMTPEinstellungen EintraegeLesen(std::istream& ein) {
  SMTPEinstellungen werte;
  std::string zeile;
  while (std::getline(ein, zeile)) {
    const std::string text = Texthilfen::Getrimmt(zeile);
    if (text.empty() || text.front() == '#' || text.front() == ';' || text.front() == '[') continue;
    const std::size_t gleich = text.find('=');
    if (gleich == std::string::npos) continue;
    const std::string schluessel = Texthilfen::Getrimmt(std::string_view(text).substr(0, gleich));
    const auto art = std::find_if(kEinstellungsarten.begin(), kEinstellungsarten.end(),
                                  [&](const Einstellungsart& a) { return a.Name == schluessel; });
    if (art == kEinstellungsarten.end()) continue;
    werte.*art->Wert =
        OhneAnfuehrungszeichen(Texthilfen::Getrimmt(std::string_view(text).substr(gleich + 1)));
  }
  return werte;
}

}  // namespace

bool SMTPEinstellungenGueltig(const SMTPEinstellungen& einstellungen) {
  return std::all_of(kEinstellungsarten.begin(), kEinstellungsarten.end(),
                     [&](const Einstellungsart& art) {
                       const std::string& wert = einstellungen.*art.Wert;
                       return wert.empty() ? !art.Pflicht : art.Gueltig(wert);
                     });
}

SMTPZugang SMTPZugangLesen(const std::filesystem::path& datei) {
  SMTPZugang zugang;
  std::error_code fehler;
  if (!datei.empty()) zugang.Datei = std::filesystem::absolute(datei, fehler);
  auto ergebnis = [&zugang](Zugangsstand stand, std::string_view einstellung = {}) {
    zugang.Stand = stand;
    zugang.Einstellung = einstellung;
    return std::move(zugang);
  };

  const auto status = std::filesystem::status(datei, fehler);
  if (status.type() == std::filesystem::file_type::not_found) {
    // A link that leads nowhere is there all the same: someone set it up.
    std::error_code egal;
    if (std::filesystem::is_symlink(datei, egal)) return ergebnis(Zugangsstand::Unlesbar);
    return ergebnis(Zugangsstand::Fehlt);
  }
  if (fehler || status.type() != std::filesystem::file_type::regular)
    return ergebnis(Zugangsstand::Unlesbar);
  if ((status.permissions() & kFremdeRechte) != std::filesystem::perms::none)
    return ergebnis(Zugangsstand::ZuOffen);

  const std::optional<std::string> inhalt = BegrenztLesen(datei, kEinstellungsdateiMaxBytes);
  if (!inhalt || inhalt->size() > kEinstellungsdateiMaxBytes)
    return ergebnis(Zugangsstand::Unlesbar);

  std::string_view text = *inhalt;
  if (text.starts_with(kBytereihenfolgemarke)) text.remove_prefix(kBytereihenfolgemarke.size());
  std::istringstream zeilen{std::string(text)};
  SMTPEinstellungen werte = EintraegeLesen(zeilen);
  for (const Einstellungsart& art : kEinstellungsarten)
    if (art.Pflicht && (werte.*art.Wert).empty())
      return ergebnis(Zugangsstand::Unvollstaendig, art.Name);
  for (const Einstellungsart& art : kEinstellungsarten) {
    const std::string& wert = werte.*art.Wert;
    if (!wert.empty() && !art.Gueltig(wert)) return ergebnis(Zugangsstand::Ungueltig, art.Name);
  }
  // A certificate file named without a folder lies beside the settings file, wherever the
  // program was started.
  if (!werte.Zertifikat.empty()) {
    if (std::filesystem::path(werte.Zertifikat).is_relative())
      werte.Zertifikat = (datei.parent_path() / werte.Zertifikat).string();
    if (!IstZertifikatdatei(werte.Zertifikat))
      return ergebnis(Zugangsstand::Ungueltig, kZertifikat.Name);
  }
  zugang.Einstellungen = std::move(werte);
  return ergebnis(Zugangsstand::Eingerichtet);
}

std::string SMTPZugangWarnung(const SMTPZugang& zugang) {
  const std::string datei = zugang.Datei.string();
  const std::string einstellung(zugang.Einstellung);
  switch (zugang.Stand) {
    case Zugangsstand::Eingerichtet:
      return {};
    case Zugangsstand::Fehlt:
      return std::string(kKeinMailkonto);
    case Zugangsstand::Unlesbar:
      return "Das Mailkonto wird nicht benutzt, weil seine Datei nicht gelesen werden kann: " +
             datei;
    case Zugangsstand::ZuOffen:
      return "Das Mailkonto wird nicht benutzt, weil auch andere Benutzer seine Datei lesen oder "
             "ändern dürfen: " +
             datei;
    case Zugangsstand::Unvollstaendig:
      return "Das Mailkonto wird nicht benutzt, weil in seiner Datei " + einstellung +
             " fehlt: " + datei;
    case Zugangsstand::Ungueltig:
      return "Das Mailkonto wird nicht benutzt, weil " + einstellung +
             " in seiner Datei ungültig ist: " + datei;
  }
  return std::string(kKeinMailkonto);
}

}  // namespace ziru
