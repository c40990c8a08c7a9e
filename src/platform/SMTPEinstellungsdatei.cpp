// SMTPEinstellungsdatei: the settings file's place through Qt's standard paths.
#include "platform/SMTPEinstellungsdatei.h"

#include <QFile>
#include <QStandardPaths>

namespace ziru {

std::filesystem::path SMTPEinstellungsdatei() {
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (ordner.isEmpty()) return {};
  return std::filesystem::path(QFile::encodeName(ordner).toStdString()) / "smtp.ini";
}

}  // namespace ziru
