#include "table/platform/startup_probe.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long WallClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class StartupWatcher : public QObject {
 public:
  StartupWatcher(QWidget* window, QWidget* painted) : QObject(window), window_(window) {
    window->installEventFilter(this);
    painted->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == window_ && window_->windowHandle()) {
      window_->windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && !mapped_) {
      mapped_ = true;
      std::printf("startup-mapped %lld\n", WallClockNs());
    } else if (event->type() == QEvent::Paint && watched != window_ && !painted_) {
      painted_ = true;
      // The frame reaches the screen when the paint returns and the backing store is flushed.
      QTimer::singleShot(0, [] {
        std::printf("startup-painted %lld\n", WallClockNs());
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool mapped_ = false;
  bool painted_ = false;
};

}  // namespace

void WatchStartup(QWidget* window, QWidget* paintedWidget) {
  if (std::getenv("ZIDUZEZOV_STARTUP_PROBE") == nullptr) return;
  new StartupWatcher(window, paintedWidget);
}
