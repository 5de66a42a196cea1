// The table tests need one QApplication for the whole run; without a display they use the
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "table/platform/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Nothing a test saves (the about page, a table) lands in the real state directory.
  QTemporaryDir stateHome;
  qputenv("XDG_STATE_HOME", stateHome.path().toUtf8());
  QApplication app(argc, argv);
  // The tests read the texts as a player in the C locale does, whatever the machine's locale.
  InstallTranslations(app, QLocale::c());
  QApplication::setQuitOnLastWindowClosed(false);  // tests close windows and go on
  return RUN_ALL_TESTS();
}
