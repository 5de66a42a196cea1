// Full Screen (F11) in the View menu: the table fills the whole screen, with the menu and the
// tool bar still there, and the same key or item brings the window back.
#pragma once

#include <functional>

class QMainWindow;
class QMenu;
class QMenuBar;

// The View menu ("View1") of the bar, made and placed right after the Game menu when the bar has
// none yet, so whichever part of the window comes first creates it and the others add to it.
QMenu* ViewMenu(QMenuBar* bar);

// Adds the checkable "Full Screen" item (object name "FullScreen1") to the View menu of the
// window's bar; its check follows the window's state, however that changed. The item acts only
// while mayAct() says so.
void AddFullScreenItem(QMainWindow* window, std::function<bool()> mayAct);
