/*
 * Prints two wall-clock times from one event filter that watches the window, the widget whose
 * painting counts, and the native window behind them. WatchStartup has to run before the window is
 * shown, because the filter reaches the native window only on the Show event. Two flags keep each
 * time from being printed twice.
 */
#include "table/platform/startup_probe.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long WallClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class StartupWatcher : public QObject {
 public:
  StartupWatcher(QWidget* window, QWidget* painted, bool keepRunning)
      : QObject(window), window_(window), keepRunning_(keepRunning) {
    window->installEventFilter(this);
    painted->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Expose goes to the QWindow, not to the widget, and windowHandle() is null until the native
    // window has been created.
    if (event->type() == QEvent::Show && watched == window_ && window_->windowHandle()) {
      window_->windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && !mapped_) {
      mapped_ = true;
      std::printf("startup-mapped %lld\n", WallClockNs());
    } else if (event->type() == QEvent::Paint && watched != window_ && !painted_) {
      painted_ = true;
      // The frame reaches the screen when the paint returns and the backing store is flushed.
      QTimer::singleShot(0, [keepRunning = keepRunning_] {
        std::printf("startup-painted %lld\n", WallClockNs());
        // _Exit flushes no stdio buffer, so without this both lines would be lost when the output
        // is a pipe.
        std::fflush(stdout);
        if (!keepRunning) std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool keepRunning_;
  bool mapped_ = false;
  bool painted_ = false;
};

}  // namespace

void WatchStartup(QWidget* window, QWidget* paintedWidget) {
  const char* probe = std::getenv("ZIDUZEZOV_STARTUP_PROBE");
  if (probe == nullptr) return;
  new StartupWatcher(window, paintedWidget, std::strcmp(probe, "keep-running") == 0);
}
