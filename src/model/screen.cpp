/*
 * Scales the engine's pauses and slides to the chosen speed.
 */
#include "model/screen.h"

int PacedMs(AnimationSpeed speed, int classicMs) {
  switch (speed) {
    case AnimationSpeed::Classic:
      return classicMs;
    case AnimationSpeed::Fast:
      // Adding 2 makes the integer division round: 9 gives 2, 10 gives 3, and 1 gives 0, which
      // PauseAtPace then skips.
      return (classicMs + 2) / 4;  // rounded to the nearest millisecond
    case AnimationSpeed::Off:
      return 0;
  }
  // Reached only by a value outside the enum, which is treated as Classic.
  return classicMs;
}

int SlideFrameStride(AnimationSpeed speed) {
  switch (speed) {
    case AnimationSpeed::Classic:
      return 1;
    case AnimationSpeed::Fast:
      return 4;
    case AnimationSpeed::Off:
      return 0;
  }
  return 1;
}

void PauseAtPace(Screen& screen, int classicMs) {
  const int ms = PacedMs(screen.speed(), classicMs);
  if (ms > 0) screen.pause(ms);
}
