// GuiMain: the main of the GUI tests: one application for all cases, the offscreen platform.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/Anwendung.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the cases (the build does it) needs no application.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's save dialog keeps its last folders in the user's settings; the tests' dialogs keep theirs
  // in a folder of the run's own, gone afterwards.
  QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  ziru::plattform::Anwendung anwendung(argc, argv);
  return RUN_ALL_TESTS();
}
