// The soak's tests, or with "--replay FILE" the replay of a played list (as a failing soak
// writes it) with every check of the soak, printing the faults it finds.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "soak/golf.h"
#include "soak/soak_game.h"
#include "soak/state_reload.h"

namespace {

int Replay(const char* path) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "cannot read " << path << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  const std::optional<PlayedGame> game = ParsePlayedGame(lines);
  if (!game) {
    std::cerr << path << " is not a played list\n";
    return 2;
  }
  const std::vector<std::string> faults = ReplayGame(*game, ReloadThroughStateFile);
  for (const std::string& fault : faults) std::cout << fault << "\n";
  std::cout << game->actions.size() << " actions replayed, " << faults.size() << " faults\n";
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterGame(kGolfEntry);
  if (argc == 3 && std::string(argv[1]) == "--replay") return Replay(argv[2]);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
