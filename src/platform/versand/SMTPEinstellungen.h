// SMTPEinstellungen: the mail account through which the choice goes out, and its reader.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ziru {

// The account as the user's settings file gives it. The program never writes, logs or shows any
// of these values; the password leaves the process only towards the server it belongs to.
struct SMTPEinstellungen {
  std::string Server;    // SMTPServer: host name of the server, reached on port 465
  std::string Konto;     // SMTPKonto: login name and sender address at once
  std::string Passwort;  // SMTPPasswort
  // SMTPZertifikat: a PEM file of certificates trusted besides the system's, or empty; a
  // relative path is taken from the settings file's folder.
  std::string Zertifikat;
};

enum class Zugangsstand {
  Eingerichtet,
  Fehlt,           // no settings file
  Unlesbar,        // the file is there but cannot be read, is no plain file or is too large
  ZuOffen,         // group or others may read or write it: refused, it holds a password
  Unvollstaendig,  // a setting is missing or empty; Einstellung names it
  Ungueltig,       // a value is refused; Einstellung names its setting
};

struct SMTPZugang {
  Zugangsstand Stand = Zugangsstand::Fehlt;
  // Filled only when Stand is Eingerichtet.
  SMTPEinstellungen Einstellungen;
  // The settings file as the program looked it up, made absolute (a link is named, not followed),
  // so that a warning can name it; empty when no file was looked up.
  std::filesystem::path Datei = {};
  // With Unvollstaendig and Ungueltig the setting to mend, by its name in the file
  // ("SMTPServer" ...); empty otherwise.
  std::string_view Einstellung = {};

  bool Eingerichtet() const { return Stand == Zugangsstand::Eingerichtet; }
};

// A settings file is a few short lines; anything larger is not one.
inline constexpr std::size_t kEinstellungsdateiMaxBytes = 64 * 1024;

// Reads the settings file anew; nothing is cached, so a changed file counts at the next send.
// A file that is there is judged in this order, and the first cause found is the one reported:
//   1. it is no plain file (a folder, a device, a link that leads nowhere)     Unlesbar
//   2. group or others may read or write it                                     ZuOffen
//   3. it cannot be read, or is larger than kEinstellungsdateiMaxBytes          Unlesbar
//   4. SMTPServer, SMTPKonto, SMTPPasswort missing or empty, in this order      Unvollstaendig
//   5. a value refused, in the order SMTPServer (a host name, no port),
//      SMTPKonto (one plain address), SMTPPasswort (no control character),
//      SMTPZertifikat (no control character, and a plain file from which the
//      TLS library loads at least one PEM certificate)                          Ungueltig
// The order of the settings is the order in which a settings file lists them.
SMTPZugang SMTPZugangLesen(const std::filesystem::path& datei);

// What the pupil is told instead of a mail when the account is not used: for a missing file that
// no account is set up; for one that is there the cause and the file's full path, so that whoever
// set it up knows what to mend. It never holds a value of the file. Empty when it is set up.
std::string SMTPZugangWarnung(const SMTPZugang& zugang);

// Whether the values can be handed to the mail client as they are: a plain host name, a plain
// sender address, a password without control characters.
bool SMTPEinstellungenGueltig(const SMTPEinstellungen& einstellungen);

}  // namespace ziru
