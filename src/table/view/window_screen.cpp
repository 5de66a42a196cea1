#include "table/view/window_screen.h"

#include <QApplication>
#include <QThread>

#include "table/view/table_view.h"

void WindowScreen::repaint() { view_.repaintChanges(); }

void WindowScreen::pause(int ms) {
  // The whole program waits with the animation, as the table's handlers expect.
  if (pace_ == Pace::RealTime && ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void WindowScreen::beep() { QApplication::beep(); }
