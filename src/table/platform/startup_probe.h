// Start-up measurement for bench/startup.sh. With ZIDUZEZOV_STARTUP_PROBE set, prints the wall
// clock (ns) when the window is first exposed ("startup-mapped") and after its first painted frame
// ("startup-painted"), then ends the process at once; set to "keep-running", it prints the same
// and lets the program go on (checks that end it themselves, as the desktop would). Without the
// variable it does nothing.
#pragma once

class QWidget;

void WatchStartup(QWidget* window, QWidget* paintedWidget);
