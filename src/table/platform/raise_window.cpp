#include "table/platform/raise_window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Time the window manager or compositor has to hand over the focus before the window asks for
// attention: activation is asynchronous on both X11 and Wayland.
constexpr int kFocusWaitMs = 300;

}  // namespace

void RaiseWindow(QWidget* window, const QString& activationToken) {
  // Qt's Wayland plugin reads the token from the environment when the window asks to be
  // activated; it is taken out again at once, so that no program started later (the browser
  // showing the About page) is given a token that was not meant for it.
  const bool passToken =
      !activationToken.isEmpty() && QGuiApplication::platformName().startsWith("wayland");
  if (passToken) qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
  if (passToken) qunsetenv("XDG_ACTIVATION_TOKEN");
  QTimer::singleShot(kFocusWaitMs, window, [target = QPointer<QWidget>(window)] {
    if (target && !target->isActiveWindow()) QApplication::alert(target);
  });
}
