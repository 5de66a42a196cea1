/*
 * Turns SIGTERM, SIGHUP and SIGINT into an ordinary event: the handler writes one byte into a
 * socket pair, and a notifier on its other end has the event loop read it and call endOnSignal on
 * the window.
 */
#include "table/platform/close_on_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "table/window/main_window.h"

namespace {

// The handler may only write to a descriptor; the event loop reads it and closes the window.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignals(TForm1* window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    window->endOnSignal();
  });
  // The handlers go in last, once the pair and its reader exist; if socketpair fails, these
  // signals keep their earlier disposition.
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}
