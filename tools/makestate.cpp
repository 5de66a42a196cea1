// makestate ENTRY_NAME NUMBER ACTIONS PATH: deals game NUMBER of the menu entry named ENTRY_NAME
// (e.g. Spider1), plays ACTIONS actions of a seeded random player on it and writes its state
// file to PATH; the same arguments always write the same file. makestate --entries lists the
// entry names. The player gives no Deal command and
// rarely undoes, so a long game leaves a long history (bench/startup.sh, the fuzzer's seed files).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/game_entries.h"
#include "games/generator.h"
#include "model/screen.h"
#include "soak/random_player.h"
#include "state/state_file.h"
#include "tool_arguments.h"

namespace {

int Usage() {
  std::fputs(
      "usage: makestate ENTRY_NAME NUMBER ACTIONS PATH | makestate --entries\n"
      "  NUMBER 1..99999, ACTIONS 0 or more; ENTRY_NAME one of:\n",
      stderr);
  for (const GameEntry& entry : kGameEntries) {
    std::fprintf(stderr, "  %-11s %s\n", entry.Name, entry.Caption);
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--entries") == 0) {
    for (const GameEntry& entry : kGameEntries) std::printf("%s\n", entry.Name);
    return 0;
  }
  int32_t number = 0;
  int32_t actions = 0;
  if (argc != 5 || FindGameEntryNamed(argv[1]) == nullptr || !ParseNumber(argv[2], number) ||
      number < 1 || number > kGameNumberLimit || !ParseNumber(argv[3], actions) || actions < 0) {
    return Usage();
  }

  Model m = *DealStart(GameStart{argv[1], number, false});
  SilentScreen screen;
  RandomPlayer player(SeedOf(argv[1]) ^ static_cast<uint64_t>(number), nullptr,
                      GestureMix::LongHistory());
  std::vector<Action> log;
  // A gesture is played to its release, so the last one may go a few actions past ACTIONS.
  while (static_cast<int64_t>(log.size()) < actions) player.PlayGesture(m, screen, log);

  const std::string error = SaveState(m, argv[4]);
  if (!error.empty()) {
    std::fprintf(stderr, "makestate: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s %d: %zu actions, %d moves, %d history records, written to %s\n", argv[1], number,
              log.size(), m.MoveCount, m.HistoryEnd, argv[4]);
  return 0;
}
