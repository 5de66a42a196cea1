// Whether a command of the menu, the tool bar or the keyboard may run now. The window asks
// before it runs one; the mouse's own gestures never come here.
#pragma once

#include "model/model.h"

enum class Command {
  // A command on the table or beside it: undo, redo, next move, autoplay, DEAL, a step of the
  // solver, and the windows and views (statistics, rules, about, full screen, Exit).
  Play,
  // New, Restart, Select Game and the game entries: a new table replaces this one.
  NewDeal,
  // The window closes (its close box, the Exit command once it runs, a signal): the table is
  // saved as it lies.
  Close,
};

enum class CommandGate {
  Run,            // now
  EndPressFirst,  // once the press under way has ended (EndPress)
  Refuse,         // not at all: a card is held by the mouse, and only a new table ends that
  AfterCommand,   // when the command under way (waiting in a dialog of its own) has finished
};

// commandsUnderWay: how many commands the window has started and not yet finished.
CommandGate GateCommand(const Model& m, Command command, int commandsUnderWay);
