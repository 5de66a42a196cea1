// The only way the engine reaches the window system while a handler runs.
#pragma once

// The pace of the table's animations, chosen by the player. Classic is the game's own.
enum class AnimationSpeed { Classic, Fast, Off };

// How long a pause that lasts classicMs at the classic pace lasts at `speed`: a quarter of it
// when Fast, none when Off.
int PacedMs(AnimationSpeed speed, int classicMs);

// Which frames of a card's slide are shown at `speed`: every stride-th one (1 classic, 4 fast),
// or 0 for none but the card at rest where it lands.
int SlideFrameStride(AnimationSpeed speed);

class Screen {
 public:
  virtual ~Screen() = default;
  // Shows the table as the model has it, now (between animation steps).
  virtual void repaint() = 0;
  // Blocks for ms milliseconds so an animation step is seen.
  virtual void pause(int ms) = 0;
  // The default beep.
  virtual void beep() = 0;

  // Every pause and slide of the engine follows this pace; the table reached never depends on
  // it.
  AnimationSpeed speed() const { return speed_; }
  void setSpeed(AnimationSpeed speed) { speed_ = speed; }

 private:
  AnimationSpeed speed_ = AnimationSpeed::Classic;
};

// Pauses for what classicMs lasts at the screen's pace; nothing is asked of it when that is
// no time at all.
void PauseAtPace(Screen& screen, int classicMs);

// A Screen that does nothing: for tests, benchmarks and headless tools.
class SilentScreen : public Screen {
 public:
  void repaint() override {}
  void pause(int) override {}
  void beep() override {}
};
