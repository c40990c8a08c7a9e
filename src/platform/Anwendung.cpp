// Anwendung: the Qt application behind the program, quitting, later calls, screen and input.
#include "platform/Anwendung.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "platform/Ausnahmen.h"
#include "platform/Fenster.h"
#include "platform/Schrift.h"
#include "platform/intern/Kern.h"

namespace ziru::plattform {

namespace {

// The last line of defence: an exception that some Qt event handler of the platform let
// through ends here instead of in the event loop. It is no callback of the program, so it does
// not count as one (the deferred work after a callback would otherwise never find the loop idle).
class QtAnwendung : public QApplication {
 public:
  QtAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* empfaenger, QEvent* ereignis) override {
    try {
      return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
      AktuelleAusnahmeMelden();
      return false;
    }
  }
};

// Made and destroyed by Anwendung alone, never in static destruction: when Qt ends the process
// through exit() (its X server went away), it tears down its own state there, and the
// application and its windows destroyed after that would crash the process.
std::unique_ptr<QApplication>& Qt() {
  static auto* const anwendung = new std::unique_ptr<QApplication>;
  return *anwendung;
}

// The user's own files of the program (the mail account's settings) are found under this name
// alone, with no organisation folder above it.
constexpr const char* kAnwendungsname = "ZIRUZurad";

// The program speaks German only, so Qt's own dialogs and buttons (the save and print dialogs,
// the message box's button) speak German too, whatever the system's language, and write their
// numbers the German way (the page margins). The translation belongs to the application object
// and goes with it. Without Qt's translations installed the dialogs stay English, and the
// program works all the same.
void QtAufDeutsch() {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  QCoreApplication* anwendung = QCoreApplication::instance();
  const QString name = QStringLiteral("QtAufDeutsch");
  if (anwendung->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return;
  auto uebersetzung = std::make_unique<QTranslator>();
  uebersetzung->setObjectName(name);
  if (!uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(uebersetzung.get()))
    return;
  uebersetzung.release()->setParent(anwendung);
}

bool gBeenden = false;
int gCode = 0;
bool gHauptschleife = false;
bool gShiftVorgegeben = false;
bool gShift = false;

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) {
  if (!QApplication::instance()) Qt() = std::make_unique<QtAnwendung>(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kAnwendungsname));
  QCoreApplication::setOrganizationName(QString());
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont schrift(intern::Q(kAnwendungsschrift));
  schrift.setPixelSize(static_cast<int>(kSystemgroesse));
  QApplication::setFont(schrift);
  QtAufDeutsch();
}

Anwendung::~Anwendung() {
  AlleFensterSchliessen();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Qt().reset();
}

int Anwendung::Ausfuehren() {
  if (gBeenden) return gCode;
  gHauptschleife = true;
  const int code = QApplication::exec();
  gHauptschleife = false;
  return gBeenden ? gCode : code;
}

void Beenden(int code) {
  gBeenden = true;
  gCode = code;
  // Outside the main loop (a test driving the program) nothing is left to end, and ending
  // would make every later modal loop return at once.
  if (gHauptschleife) QCoreApplication::exit(code);
}

bool BeendenAngefordert() {
  return gBeenden;
}

void BeendenZuruecksetzen() {
  gBeenden = false;
  gCode = 0;
}

void Spaeter(std::function<void()> fn) {
  QTimer::singleShot(0, QCoreApplication::instance(), [fn = std::move(fn)] { Geschuetzt(fn); });
}

Rechteck Bildschirmbereich() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return {};
  const QRect r = schirm->availableGeometry();
  return Rechteck{r.left(), r.top(), r.width(), r.height()};
}

Punkt Mausposition() {
  const QPoint p = QCursor::pos();
  return Punkt{p.x(), p.y()};
}

bool UmschalttasteGedrueckt() {
  if (gShiftVorgegeben) return gShift;
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void UmschalttasteVorgeben(bool vorgegeben, bool gedrueckt) {
  gShiftVorgegeben = vorgegeben;
  gShift = gedrueckt;
}

void FokusEntziehen() {
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
}

}  // namespace ziru::plattform
