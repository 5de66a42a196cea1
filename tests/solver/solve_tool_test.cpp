// The solve tool: its output in the documented format, a line any script can replay, and its
// exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "games/new_game.h"
#include "games/won.h"
#include "solver/replay.h"

namespace {

// The status stays -1 unless the command ended by a normal exit, so a failed start matches neither
// 0 nor 2, the codes the tests expect.
struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;
};

// The command goes through a shell, which splits the arguments at spaces and drops what the tool
// writes to stderr; only stdout is kept.
ToolRun RunSolve(const std::string& arguments) {
  ToolRun run;
  const std::string command = std::string(SOLVE_TOOL) + ' ' + arguments + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return run;
  std::string line;
  // The character is held as an int so that EOF differs from every byte. A line is kept only once
  // its newline arrives: text after the last one is dropped.
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
    if (c == '\n') {
      run.lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  // Output is read to its end first, so the tool cannot block on a full pipe while pclose waits
  // for it.
  const int status = pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A move line as a script would read it.
bool ParseMove(const std::string& text, SolverMove& move) {
  std::istringstream in(text);
  std::string word;
  int a = 0, b = 0, n = 0;
  in >> word;
  // A known word with too few numbers matches no later branch either and ends in the final return
  // false.
  if (word == "move" && in >> a >> b >> n) {
    move = {SolverMove::Kind::Move, uint8_t(a), uint8_t(b), uint8_t(n)};
  } else if (word == "pair" && in >> a >> b) {
    move = {SolverMove::Kind::Pair, uint8_t(a), uint8_t(b), 1};
  } else if (word == "stock" && in >> a) {
    move = {SolverMove::Kind::Stock, uint8_t(a), 0, 0};
  } else if (word == "recycle" && in >> a) {
    move = {SolverMove::Kind::Recycle, uint8_t(a), 0, 0};
  } else if (word == "deal") {
    move = {SolverMove::Kind::Deal, 0, 0, 0};
  } else {
    return false;
  }
  // Anything left after the move refuses it: "stock 29" parses, "stock 29 1" does not.
  return !(in >> word);
}

TEST(SolveTool, PrintsAVerdictAndALineThatWinsWhenReplayed) {
  // FreeCell, Sol with its stock and Pyramid 13 with its pairs.
  for (const char* game : {"1 4 2", "2 1 3", "8 1 2"}) {
    SCOPED_TRACE(game);
    const ToolRun run = RunSolve(std::string(game) + " --time-limit 20000");
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[0], std::string("game ") + game);
    ASSERT_EQ(run.lines[1], "verdict winnable");
    EXPECT_EQ(run.lines[2].rfind("time-ms ", 0), 0u);
    EXPECT_EQ(run.lines[3].rfind("nodes ", 0), 0u);
    // Five header lines come before the moves, one to a line: 12 lines in all must say "moves 7".
    ASSERT_EQ(run.lines[4], "moves " + std::to_string(run.lines.size() - 5));

    int kind = 0, variant = 0, number = 0;
    std::istringstream(game) >> kind >> variant >> number;
    // The same three numbers lay the same deal again, and the engine must accept each printed move
    // in turn.
    Model m = FreshDeal(kind, variant, number);
    SilentScreen screen;
    for (std::size_t i = 5; i < run.lines.size(); ++i) {
      SolverMove move;
      ASSERT_TRUE(ParseMove(run.lines[i], move)) << run.lines[i];
      ASSERT_TRUE(PlaySolverMove(m, screen, move)) << run.lines[i];
    }
    EXPECT_TRUE(GameIsWon(m));
  }
}

TEST(SolveTool, ATableThatCannotBeWonPrintsNoMoves) {
  // Pyramid +1 -1 game 1 is lost from the deal.
  const ToolRun run = RunSolve("9 1 1");
  // A lost table is still an answer, so the tool exits with 0.
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(run.lines[1], "verdict cannot be won");
  EXPECT_EQ(run.lines[4], "moves 0");
}

TEST(SolveTool, BadArgumentsExitWithStatusTwo) {
  // Too few or too many numbers, values out of range, and options with a missing, zero,
  // non-numeric or unknown part.
  for (const char* arguments :
       {"", "1 4", "1 4 1 2", "11 1 1", "1 4 100000", "1 4 -1", "1 4 1 --time-limit",
        "1 4 1 --time-limit 0", "1 4 1 --time-limit x", "1 4 1 --limit 5"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(RunSolve(arguments).status, 2);
  }
}

}  // namespace
