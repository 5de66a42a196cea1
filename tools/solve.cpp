// solve KIND VARIANT NUMBER [--time-limit MS]: deals one game on a fresh table, searches it and
// prints the verdict and a winning line (see README).
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "games/game_entries.h"
#include "games/generator.h"
#include "games/new_game.h"
#include "solver/solver.h"
#include "tool_arguments.h"

namespace {

// Deals the requested game, searches it within a time limit and prints the result as labelled
// lines, followed by the moves, one to a line. Arguments are checked before anything is dealt. The
// exit code is 0 for a verdict, 1 when output can't be flushed, 2 for bad arguments and 3 when the
// search gave up.
constexpr int32_t kDefaultTimeLimitMs = 10'000;

int Usage() {
  std::fputs(
      "usage: solve KIND VARIANT NUMBER [--time-limit MS]\n"
      "  NUMBER 1..99999, or 0 to let the program pick one; MS 1.. (default 10000);\n"
      "  KIND VARIANT one of:\n",
      stderr);
  PrintDealPairs(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t kind = 0;
  int32_t variant = 0;
  int32_t number = 0;
  int32_t timeLimit = kDefaultTimeLimitMs;
  // The count is tested first, so argv[4] is read only when it exists.
  const bool limitGiven = argc == 6 && std::strcmp(argv[4], "--time-limit") == 0;
  if ((argc != 4 && !limitGiven) || !ParseDeal(argv + 1, kind, variant, number) ||
      (limitGiven && (!ParseNumber(argv[5], timeLimit) || timeLimit < 1))) {
    return Usage();
  }

  const Model table = FreshDeal(kind, variant, number);
  SolverLimits limits;
  limits.timeLimitMs = timeLimit;
  limits.maxNodes = 0;  // the time limit decides
  const SolverResult result = Solve(table, limits);

  // Printed from the table, not the arguments: for NUMBER 0 this shows the number picked.
  std::printf("game %d %d %d\n", table.GameKind, table.GameVariant, table.GameNumber);
  std::printf("verdict %s\n", SolverVerdictText(result.verdict));
  std::printf("time-ms %.0f\n", result.seconds * 1000);
  std::printf("nodes %" PRId64 "\n", result.nodes);
  std::printf("moves %zu\n", result.line.size());
  for (const SolverMove& move : result.line) std::printf("%s\n", SolverMoveText(move).c_str());
  if (std::fflush(stdout) != 0) return 1;
  return result.verdict == SolverVerdict::GaveUp ? 3 : 0;
}
