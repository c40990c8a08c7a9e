// SMTPEinstellungsdatei: where the user keeps the mail account's settings.
#pragma once

#include <filesystem>

namespace ziru {

// "smtp.ini" in the application's configuration folder (QStandardPaths::AppConfigLocation). With
// the application name "ZIRUZurad" and no organisation name, as the program sets them, that is
// $XDG_CONFIG_HOME/ZIRUZurad/smtp.ini, by default ~/.config/ZIRUZurad/smtp.ini. An empty path when
// the system names no such folder; reading it then finds no settings.
std::filesystem::path SMTPEinstellungsdatei();

}  // namespace ziru
