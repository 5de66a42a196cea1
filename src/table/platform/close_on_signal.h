// A polite request to end (SIGTERM at shutdown, SIGHUP when the terminal goes, Ctrl+C) closes
// the window the usual way, so the table is saved instead of lost with the process. No one may
// be there to answer a box: a save that fails ends the program all the same.
#pragma once

class TForm1;

void CloseOnTerminationSignals(TForm1* window);
