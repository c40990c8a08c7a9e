// Textbereich: appending styled plain-text runs and reading them back.
#include "platform/Textbereich.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/Fenster.h"
#include "platform/intern/FensterKern.h"
#include "platform/intern/Widgets.h"

namespace ziru::plattform {

namespace {

intern::TextbereichWidget& W(const Textbereich& t) {
  return static_cast<intern::TextbereichWidget&>(t.Kern());
}

Textlauf Lauf(const QString& text, const QTextCharFormat& format) {
  const QFont schrift = format.font();
  return Textlauf{intern::U(text), intern::AusQFarbe(format.foreground().color()),
                  static_cast<double>(schrift.pixelSize()), schrift.bold()};
}

bool GleicherStil(const Textlauf& a, const Textlauf& b) {
  return a.Farbe == b.Farbe && a.Groesse == b.Groesse && a.Fett == b.Fett;
}

// Ends the cursor's line with a line end of the format; the next line starts in that format.
// A line that holds nothing but its line end is as high as that line end's text, as a gap line
// of a small size must be. Qt sizes an empty block by the format of the line end that opens it
// (the previous line's), so such a line gets the height of its own line end.
void ZeileBeenden(QTextCursor& cursor, const QTextCharFormat& format) {
  if (cursor.block().length() == 1) {
    QTextBlockFormat eigeneHoehe = cursor.blockFormat();
    eigeneHoehe.setLineHeight(QFontMetricsF(format.font()).height(), QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(eigeneHoehe);
  }
  // A fresh block format: the next line does not inherit a fixed height.
  cursor.insertBlock(QTextBlockFormat(), format);
}

}  // namespace

Textbereich::Textbereich(Fenster& fenster, const Steuerentwurf& e)
    : Steuerelement(fenster, e, *new intern::TextbereichWidget(fenster.Kern().ElternFuer(e))) {
  auto& w = W(*this);
  w.setReadOnly(e.NurLesen);
  if (!e.Rahmen) w.setFrameStyle(QFrame::NoFrame);
  if (!e.Text.empty()) Anfuegen(e.Text, e.Textfarbe, 0, e.Schrift.Fett);
}

void Textbereich::Leeren() {
  W(*this).clear();
}

void Textbereich::Anfuegen(std::string_view text, Farbe farbe, double groesse, bool fett) {
  auto& w = W(*this);
  QTextCursor cursor(w.document());
  cursor.movePosition(QTextCursor::End);
  QFont schrift = w.font();
  if (groesse > 0) schrift.setPixelSize(static_cast<int>(groesse + 0.5));
  schrift.setBold(fett);
  QTextCharFormat format;
  format.setFont(schrift);
  format.setForeground(intern::QFarbe(farbe));
  const QStringList zeilen = intern::Zeilen(text).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    if (i > 0) ZeileBeenden(cursor, format);
    if (!zeilen[i].isEmpty()) cursor.insertText(zeilen[i], format);
  }
}

std::string Textbereich::Text() const {
  return intern::U(W(*this).toPlainText());
}

std::vector<Textlauf> Textbereich::Laeufe() const {
  std::vector<Textlauf> laeufe;
  auto anhaengen = [&](Textlauf lauf) {
    if (!laeufe.empty() && GleicherStil(laeufe.back(), lauf))
      laeufe.back().Text += lauf.Text;
    else
      laeufe.push_back(std::move(lauf));
  };
  const QTextDocument* dokument = W(*this).document();
  for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
      anhaengen(Lauf(it.fragment().text(), it.fragment().charFormat()));
    // A line end belongs to the block it opens, which took its format when it was inserted.
    if (block.next().isValid()) anhaengen(Lauf(QStringLiteral("\n"), block.next().charFormat()));
  }
  return laeufe;
}

void Textbereich::NachOben() {
  auto& w = W(*this);
  w.verticalScrollBar()->setValue(0);
  w.moveCursor(QTextCursor::Start);
}

int Textbereich::Rollposition() const {
  return W(*this).verticalScrollBar()->value();
}

bool Textbereich::NurLesen() const {
  return W(*this).isReadOnly();
}
void Textbereich::NurLesen(bool nurLesen) {
  W(*this).setReadOnly(nurLesen);
}

}  // namespace ziru::plattform
