// SMTPEinstellungen: the mail account through which the choice goes out, and its reader.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ziru {

// The account as the user's settings file gives it. The program never writes, logs or shows any
// of these values; the password leaves the process only towards the server it belongs to.
struct SMTPEinstellungen {
  std::string Server;    // SMTPServer: host name of the server, reached on port 465
  std::string Konto;     // SMTPKonto: login name and sender address at once
  std::string Passwort;  // SMTPPasswort
  // SMTPZertifikat: a PEM file of extra trusted certificates, or empty; a relative path is
  // taken from the settings file's folder.
  std::string Zertifikat;
};

enum class Zugangsstand {
  Eingerichtet,
  Fehlt,           // no settings file
  Unlesbar,        // the file is there but cannot be read, or is not a plain file
  ZuOffen,         // group or others may read or write it: refused, it holds a password
  Unvollstaendig,  // SMTPServer, SMTPKonto or SMTPPasswort missing or empty
  Ungueltig,       // a value that could change the server URL or the sender, or an oversized file
};

struct SMTPZugang {
  Zugangsstand Stand = Zugangsstand::Fehlt;
  // Filled only when Stand is Eingerichtet.
  SMTPEinstellungen Einstellungen;
  // The settings file as the program looked it up, made absolute (a link is named, not followed),
  // so that a warning can name it; empty when no file was looked up.
  std::filesystem::path Datei = {};

  bool Eingerichtet() const { return Stand == Zugangsstand::Eingerichtet; }
};

// A settings file is a few short lines; anything larger is not one.
inline constexpr std::size_t kEinstellungsdateiMaxBytes = 64 * 1024;

// Reads the settings file anew; nothing is cached, so a changed file counts at the next send.
SMTPZugang SMTPZugangLesen(const std::filesystem::path& datei);

// Whether the values can be handed to the mail client as they are: a plain host name, a plain
// sender address, a password without control characters.
bool SMTPEinstellungenGueltig(const SMTPEinstellungen& einstellungen);

}  // namespace ziru
