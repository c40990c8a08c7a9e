// GuiMain: the main of the GUI tests: one application for all cases, the offscreen platform.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/Anwendung.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the cases (the build does it) needs no application.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ziru::plattform::Anwendung anwendung(argc, argv);
  return RUN_ALL_TESTS();
}
