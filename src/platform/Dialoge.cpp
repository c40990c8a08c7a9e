// Dialoge: the real message box, pop-up menu, save dialog, print dialogs and URL opener, and the
// registry through which a test puts its fakes in their place.
#include "platform/Dialoge.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QUrl>

#include "platform/Drucker.h"
#include "platform/intern/Druckerdaten.h"
#include "platform/intern/Kern.h"

namespace ziru::plattform {

namespace {

class EchterMeldungsdialog : public Meldungsdialog {
 public:
  void Zeigen(const std::string& text) override {
    QMessageBox box(QMessageBox::NoIcon, QString(), intern::Q(text), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Meldung"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
};

class EchtesAufklappmenue : public Aufklappmenue {
 public:
  std::optional<int> Zeigen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                            int vorauswahl) override {
    QMenu menue;
    std::vector<QAction*> aktionen;
    for (const Aufklappeintrag& e : eintraege) {
      if (e.Text == "-") {
        aktionen.push_back(menue.addSeparator());
        continue;
      }
      QAction* aktion = menue.addAction(intern::Beschriftungstext(e.Text));
      aktion->setCheckable(e.Haken);
      aktion->setChecked(e.Haken);
      aktion->setEnabled(e.Aktiv);
      aktionen.push_back(aktion);
    }
    if (vorauswahl >= 0 && vorauswahl < static_cast<int>(aktionen.size()))
      menue.setActiveAction(aktionen[static_cast<std::size_t>(vorauswahl)]);
    QAction* gewaehlt = menue.exec(QPoint(ort.X, ort.Y));
    for (std::size_t i = 0; i < aktionen.size(); ++i)
      if (gewaehlt && aktionen[i] == gewaehlt) return static_cast<int>(i);
    return std::nullopt;
  }
};

class EchterSpeicherdialog : public Speicherdialog {
 public:
  std::optional<std::string> Zeigen(const std::string& vorgabename, const Dateityp& typ) override {
    QFileDialog dialog(
        nullptr, QString(), intern::Q(vorgabename),
        intern::Q(typ.Name) + QStringLiteral(" (*") + intern::Q(typ.Endung) + QStringLiteral(")"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString endung = intern::Q(typ.Endung);
    if (endung.startsWith(QLatin1Char('.'))) endung.remove(0, 1);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return intern::U(dialog.selectedFiles().front());
  }
};

class EchteDruckdialoge : public Druckdialoge {
 public:
  // On a machine without a printer, Qt's printer prints into a PDF file, and the dialog warns
  // "Cannot be used on non-native printers". The warning is meant for the systems whose own
  // page set-up dialog knows only their printers; here the dialog is Qt's own, which offers every
  // page size to a PDF printer and sets its layout like a printer's. Its page preview asks for a
  // quarter of the application font's point size, which a font set in pixels does not have
  // ("Point size <= 0"): the preview's sample text is then drawn at the application's size.
  bool SeiteEinrichten(Drucker& drucker) override {
    QPageSetupDialog dialog(&drucker.Daten().Drucker);
    return dialog.exec() == QDialog::Accepted;
  }
  bool Drucken(Drucker& drucker) override {
    QPrintDialog dialog(&drucker.Daten().Drucker);
    return dialog.exec() == QDialog::Accepted;
  }
};

class EchterUrloeffner : public Urloeffner {
 public:
  bool Oeffnen(const std::string& url) override {
    const QUrl adresse = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    return adresse.isValid() && QDesktopServices::openUrl(adresse);
  }
};

template <class Schnittstelle, class Echt>
class Platz {
 public:
  Schnittstelle& Aktuell() {
    if (!zInstalliert) zInstalliert = std::make_unique<Echt>();
    return *zInstalliert;
  }
  void Setzen(std::unique_ptr<Schnittstelle> neu) { zInstalliert = std::move(neu); }

 private:
  std::unique_ptr<Schnittstelle> zInstalliert;
};

Platz<Meldungsdialog, EchterMeldungsdialog> gMeldung;
Platz<Aufklappmenue, EchtesAufklappmenue> gMenue;
Platz<Speicherdialog, EchterSpeicherdialog> gSpeichern;
Platz<Druckdialoge, EchteDruckdialoge> gDruck;
Platz<Urloeffner, EchterUrloeffner> gUrl;

}  // namespace

void MeldungsdialogSetzen(std::unique_ptr<Meldungsdialog> dialog) {
  gMeldung.Setzen(std::move(dialog));
}
void AufklappmenueSetzen(std::unique_ptr<Aufklappmenue> menue) {
  gMenue.Setzen(std::move(menue));
}
void SpeicherdialogSetzen(std::unique_ptr<Speicherdialog> dialog) {
  gSpeichern.Setzen(std::move(dialog));
}
void DruckdialogeSetzen(std::unique_ptr<Druckdialoge> dialoge) {
  gDruck.Setzen(std::move(dialoge));
}
void UrloeffnerSetzen(std::unique_ptr<Urloeffner> oeffner) {
  gUrl.Setzen(std::move(oeffner));
}

void MeldungZeigen(const std::string& text) {
  gMeldung.Aktuell().Zeigen(text);
}

std::optional<int> MenueAufklappen(const std::vector<Aufklappeintrag>& eintraege, int vorauswahl) {
  return MenueAufklappen(eintraege, Mausposition(), vorauswahl);
}

std::optional<int> MenueAufklappen(const std::vector<Aufklappeintrag>& eintraege, Punkt ort,
                                   int vorauswahl) {
  if (eintraege.empty()) return std::nullopt;
  return gMenue.Aktuell().Zeigen(eintraege, ort, vorauswahl);
}

std::optional<std::string> SpeicherdialogZeigen(const std::string& vorgabename,
                                                const Dateityp& typ) {
  return gSpeichern.Aktuell().Zeigen(vorgabename, typ);
}

bool SeiteEinrichten(Drucker& drucker) {
  return gDruck.Aktuell().SeiteEinrichten(drucker);
}

bool DruckdialogZeigen(Drucker& drucker) {
  return gDruck.Aktuell().Drucken(drucker);
}

bool UrlOeffnen(const std::string& url) {
  return gUrl.Aktuell().Oeffnen(url);
}

}  // namespace ziru::plattform
