// The pace the player chooses changes how long the table's animations last, never where the
// cards end up: the same game played at each speed reaches the same table and the same saved
// bytes, and the pauses the screen is asked for are the classic ones shortened or gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/game_entries.h"
#include "model/screen.h"
#include "soak/random_player.h"
#include "state/state_file.h"

namespace {

class PauseLog : public Screen {
 public:
  void repaint() override { ++repaints; }
  void pause(int ms) override { pauses.push_back(ms); }
  void beep() override { ++beeps; }
  std::vector<int> pauses;
  int repaints = 0;
  int beeps = 0;
};

struct Played {
  std::string bytes;
  std::vector<Action> log;
  PauseLog screen;
};

Played Play(const GameEntry& entry, AnimationSpeed speed) {
  Played out;
  out.screen.setSpeed(speed);
  Model m = *DealStart({entry.Name, 321, true});
  RandomPlayer player(SeedOf(entry.Name));
  for (int g = 0; g < 150; ++g) player.PlayGesture(m, out.screen, out.log);
  out.bytes = EncodeState(m);
  return out;
}

TEST(AnimationSpeed, EveryGameReachesTheSameTableAtEveryPace) {
  bool someGamePaused = false;
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Name);
    const Played classic = Play(entry, AnimationSpeed::Classic);
    const Played fast = Play(entry, AnimationSpeed::Fast);
    const Played off = Play(entry, AnimationSpeed::Off);
    EXPECT_EQ(fast.log, classic.log) << "the player made the same calls";
    EXPECT_EQ(off.log, classic.log);
    EXPECT_EQ(fast.bytes, classic.bytes);
    EXPECT_EQ(off.bytes, classic.bytes);
    EXPECT_EQ(fast.screen.beeps, classic.screen.beeps);

    // Fast asks for each classic pause at a quarter of its length; Off asks for none.
    std::vector<int> quartered;
    for (const int ms : classic.screen.pauses) {
      EXPECT_TRUE(ms == 150 || ms == 80 || ms == 200) << ms;
      quartered.push_back(ms == 150 ? 38 : ms / 4);
    }
    EXPECT_EQ(fast.screen.pauses, quartered);
    EXPECT_TRUE(off.screen.pauses.empty());
    // Off still shows the end of every step, with fewer frames between.
    EXPECT_LE(off.screen.repaints, fast.screen.repaints);
    EXPECT_LE(fast.screen.repaints, classic.screen.repaints);
    EXPECT_GT(off.screen.repaints, 0);
    someGamePaused = someGamePaused || !classic.screen.pauses.empty();
  }
  EXPECT_TRUE(someGamePaused) << "the games played dealt, turned over or hinted";
}

}  // namespace
