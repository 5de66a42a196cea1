// Bringing the running window to the front when the player starts the game a second time.
#pragma once

#include <QString>

class QWidget;

// Restores the window from the task bar and asks for the focus. On Wayland the compositor gives
// the focus only against an activation token (the one the desktop gave the later start); where
// none is given, or the compositor or window manager keeps the focus where it is, the window
// asks for the player's attention instead (a blinking task bar entry) after a moment.
void RaiseWindow(QWidget* window, const QString& activationToken);
