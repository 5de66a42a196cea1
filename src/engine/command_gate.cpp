#include "engine/command_gate.h"

CommandGate GateCommand(const Model& m, Command command, int commandsUnderWay) {
  // A lifted run, or a face-down card pressed and not yet released.
  const bool cardHeld = m.DragCard != 0;
  const bool peeking = m.Sprites[DragSprite].Visible;
  switch (command) {
    case Command::Play:
      return cardHeld ? CommandGate::Refuse : CommandGate::Run;
    case Command::NewDeal:
      // The table the press was made on is about to go: the press ends as a release would.
      return cardHeld || peeking ? CommandGate::EndPressFirst : CommandGate::Run;
    case Command::Close:
      // Saving halfway through a command would keep a table caught mid-animation; a press is
      // never saved.
      if (commandsUnderWay > 0) return CommandGate::AfterCommand;
      return cardHeld || peeking ? CommandGate::EndPressFirst : CommandGate::Run;
  }
  return CommandGate::Refuse;
}
