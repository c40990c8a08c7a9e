// Kern: the Qt side of a control, and the conversions between the platform's plain types and Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/Entwurf.h"
#include "platform/Farbe.h"
#include "platform/Schrift.h"

namespace ziru::plattform::intern {

// The widget behind a control handle. Qt owns the widget (its parent is the window); the handle
// only points at it. Trennen is called before the handles go, so no event reaches a handle that
// no longer exists.
class Kern {
 public:
  virtual ~Kern() = default;
  virtual QWidget* Widget() = 0;
  virtual void Trennen() = 0;
};

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string U(const QString& text) {
  return text.toStdString();
}
// Design texts break lines with "\r" (the stored form) or "\n".
inline QString Zeilen(std::string_view text) {
  QString s = Q(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
// A caption of a button, check box or tab: "&" stays a character, never a shortcut mark.
inline QString Beschriftungstext(std::string_view text) {
  QString s = Q(text);
  s.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return s;
}
inline QString OhneKuerzelzeichen(const QString& text) {
  QString s = text;
  s.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return s;
}

inline QColor QFarbe(Farbe f) {
  return QColor(f.Rot, f.Gruen, f.Blau);
}
inline Farbe AusQFarbe(const QColor& c) {
  return Farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

inline QFont QSchrift(const Schrift& s) {
  QFont f(Q(Familie(s.Name)));
  f.setPixelSize(static_cast<int>(Pixelgroesse(s.Name, s.Groesse) + 0.5));
  f.setBold(s.Fett);
  f.setItalic(s.Kursiv);
  f.setUnderline(s.Unterstrichen);
  return f;
}

inline Qt::Alignment QAusrichtung(Ausrichtung a, Qt::Alignment standard) {
  switch (a) {
    case Ausrichtung::Links:
      return Qt::AlignLeft;
    case Ausrichtung::Mitte:
      return Qt::AlignHCenter;
    case Ausrichtung::Rechts:
      return Qt::AlignRight;
    case Ausrichtung::Standard:
      break;
  }
  return standard;
}

}  // namespace ziru::plattform::intern
