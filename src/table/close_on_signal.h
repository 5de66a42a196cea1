// A polite request to end (SIGTERM at shutdown, SIGHUP when the terminal goes, Ctrl+C) closes
// the window the usual way, so the table is saved instead of lost with the process.
#pragma once

class QWidget;

void CloseOnTerminationSignals(QWidget* window);
