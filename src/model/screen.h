// The only way the engine reaches the window system while a handler runs.
#pragma once

class Screen {
 public:
  virtual ~Screen() = default;
  // Shows the table as the model has it, now (between animation steps).
  virtual void repaint() = 0;
  // Blocks for ms milliseconds so an animation step is seen.
  virtual void pause(int ms) = 0;
  // The default beep.
  virtual void beep() = 0;
};

// A Screen that does nothing: for tests, benchmarks and headless tools.
class SilentScreen : public Screen {
 public:
  void repaint() override {}
  void pause(int) override {}
  void beep() override {}
};
