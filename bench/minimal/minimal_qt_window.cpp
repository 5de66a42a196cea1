// The floor any Qt program pays: an empty maximised QMainWindow with a menu bar and a tool bar.
// bench/startup.sh starts it side by side with the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include "table/platform/startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  window.menuBar()->addMenu("Game")->addAction("New");
  window.addToolBar("Tools")->addAction("New");
  auto* central = new QWidget;
  central->setAutoFillBackground(true);
  window.setCentralWidget(central);
  WatchStartup(&window, central);
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
