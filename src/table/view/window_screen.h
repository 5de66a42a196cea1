// The program's Screen: the engine's animation steps are shown on the table view at once,
// and its pauses really wait, so slides, deals and flashes are seen and input waits for them.
#pragma once

#include "model/screen.h"

class TableView;

// Instant skips the waits (tests drive the real window without sitting through animations).
enum class Pace { RealTime, Instant };

class WindowScreen : public Screen {
 public:
  WindowScreen(TableView& view, Pace pace) : view_(view), pace_(pace) {}
  void repaint() override;
  void pause(int ms) override;
  void beep() override;

 private:
  TableView& view_;
  Pace pace_;
};
