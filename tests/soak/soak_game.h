// Whole games played under watch: the soak of a seeded random player, and the replay of a
// played list with the same checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "soak/random_player.h"

struct SoakPlan {
  int gestures = 1500;
  int historyCheckPercent = 3;  // share of gestures after which the whole history is undone
  int reloadPercent = 0;        // share of gestures after which the table is saved and reloaded
  int followGestures = 40;      // how long a reloaded table is played beside the one it replaced
  ReloadTable reload = nullptr;
  GestureMix mix = GestureMix::Everything();
};

// What a soak did, to show that the games really went somewhere.
struct SoakStats {
  int64_t actions = 0;
  int64_t gestures = 0;
  int64_t moves = 0;  // moves counted (drops, deals, autoplay, undo and redo)
  int64_t historyChecks = 0;
  int64_t reloads = 0;
  int64_t foundationCards = 0;  // the most cards played to the foundations at once, summed
  int64_t suitsRemoved = 0;     // Spider suits that left the table
  int longestHistory = 0;
  void Add(const SoakStats& other);
};

struct SoakReport {
  PlayedGame game;  // every action played, up to the end of the gesture with the first fault
  std::vector<std::string> faults;
  SoakStats stats;
};

// Deals `start` and plays plan.gestures random gestures drawn from `seed`, checking the table
// after every action, the whole history now and then, and each reload against the table it
// replaced and beside it for a while. Stops at the first gesture that shows a fault.
SoakReport SoakGame(const GameStart& start, uint64_t seed, const SoakPlan& plan);

// Plays a list with the checks of the soak after every action and the whole history checked
// at the end; the faults found (empty when the table stayed sound).
std::vector<std::string> ReplayGame(const PlayedGame& game, ReloadTable reload = nullptr);
