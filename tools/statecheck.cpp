// statecheck PATH: reads a saved table as the game does at start. Prints "accepted" and exits 0,
// or prints why the reader refuses it and exits 1 (bench/reliability.sh, bug reports).
#include <cstdio>

#include "games/new_game.h"
#include "state/state_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: statecheck PATH\n", stderr);
    return 2;
  }
  Model m;
  PrepareTable(m);
  std::string refusal;
  if (LoadState(m, argv[1], &refusal)) {
    std::puts("accepted");
    return 0;
  }
  std::printf("refused: %s\n", refusal.empty() ? "no such file" : refusal.c_str());
  return 1;
}
