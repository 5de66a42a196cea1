// The solver on real deals of every entry: the share decided (won or proven lost) within the
// time limit, median and 95th-percentile time, nodes per second and peak memory. FreeCell 4 and
// 3 also run fc-solve, as a yardstick, on the same deals written in its board format.
//
//   bench_solve_deals [--deals N] [--freecell-deals N] [--entry KIND VARIANT] [--no-fc-solve]
//                      [--time-limit MS] [--spider-time-limit MS]
//
// Time limits: 2 s a deal, 10 s for Spider and for FreeCell (as fc-solve gets).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "solver/solver.h"

namespace {

struct Options {
  int deals = 200;
  int freeCellDeals = 1000;
  int timeLimitMs = 2000;
  int spiderTimeLimitMs = 10000;
  int freeCellTimeLimitMs = 10000;  // fc-solve's own limit on the same deals
  int fcSolveTimeLimitS = 10;       // the same as freeCellTimeLimitMs
  int kind = 0;                     // 0: every entry
  int variant = 0;
  bool fcSolve = true;
};

struct Figures {
  int deals = 0;
  int won = 0;
  int lost = 0;
  std::vector<double> seconds;
  int64_t nodes = 0;
  double searchSeconds = 0;
  std::size_t peakBytes = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// The deal's columns in fc-solve's board format: one column a line, bottom card first.
std::string FcSolveBoard(const Model& m) {
  static const char kRanks[] = "0A23456789TJQK";
  static const char kSuits[] = "?SCHD";
  const int columns = 12 - m.GameVariant;
  std::string board;
  for (int p = 5; p < 5 + columns; ++p) {
    for (int j = 1; j <= m.Piles[p].Count; ++j) {
      const CardInfo& card = m.Cards[std::abs(m.Piles[p].Slot[j])];
      if (j > 1) board += ' ';
      board += kRanks[card.Rank];
      board += kSuits[card.Suit];
    }
    board += '\n';
  }
  return board;
}

// Runs fc-solve on the board; true when it answered (solved or proved it cannot), with the
// wall time of the run, process start included.
bool RunFcSolve(const Model& m, int limitS, double& seconds) {
  // One board file a process: two benchmarks may run at once.
  const std::string path = "/tmp/zdz_fc_board_" + std::to_string(getpid()) + ".txt";
  FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  const std::string board = FcSolveBoard(m);
  std::fwrite(board.data(), 1, board.size(), f);
  std::fclose(f);
  const std::string command = "timeout " + std::to_string(limitS) + " fc-solve --freecells-num " +
                              std::to_string(m.GameVariant) + " --stacks-num " +
                              std::to_string(12 - m.GameVariant) + ' ' + path + " 2>/dev/null";
  const auto started = std::chrono::steady_clock::now();
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return false;
  std::string text;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
    if (std::strstr(buffer, "solveable") != nullptr ||
        std::strstr(buffer, "could not") != nullptr) {
      text += buffer;
    }
  }
  pclose(out);
  std::remove(path.c_str());
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return text.find("This game is solveable") != std::string::npos ||
         text.find("I could not solve") != std::string::npos;
}

// fc-solve's own start-up: the median wall time of `fc-solve --version`.
double FcSolveStartUp() {
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    const auto started = std::chrono::steady_clock::now();
    if (std::system("fc-solve --version >/dev/null 2>&1") != 0) return 0;
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  return Percentile(times, 0.5);
}

void PrintRow(const char* name, const Figures& f) {
  const int decided = f.won + f.lost;
  std::printf("%-20s %5d %6.1f%% %5d %5d %9.1f %9.1f %10.0f %8.1f\n", name, f.deals,
              f.deals == 0 ? 0.0 : 100.0 * decided / f.deals, f.won, f.lost,
              1000 * Percentile(f.seconds, 0.5), 1000 * Percentile(f.seconds, 0.95),
              f.searchSeconds > 0 ? static_cast<double>(f.nodes) / f.searchSeconds : 0.0,
              static_cast<double>(f.peakBytes) / (1 << 20));
  std::fflush(stdout);
}

bool ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--deals" && value) {
      o.deals = std::atoi(argv[++i]);
    } else if (a == "--freecell-deals" && value) {
      o.freeCellDeals = std::atoi(argv[++i]);
    } else if (a == "--time-limit" && value) {
      o.timeLimitMs = std::atoi(argv[++i]);
    } else if (a == "--spider-time-limit" && value) {
      o.spiderTimeLimitMs = std::atoi(argv[++i]);
    } else if (a == "--entry" && i + 2 < argc) {
      o.kind = std::atoi(argv[++i]);
      o.variant = std::atoi(argv[++i]);
    } else if (a == "--no-fc-solve") {
      o.fcSolve = false;
    } else {
      return false;
    }
  }
  return o.deals > 0 && o.freeCellDeals > 0 && o.timeLimitMs > 0 && o.spiderTimeLimitMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::fputs(
        "usage: bench_solve_deals [--deals N] [--freecell-deals N] [--entry KIND VARIANT]\n"
        "                         [--no-fc-solve] [--time-limit MS] [--spider-time-limit MS]\n",
        stderr);
    return 2;
  }
  const bool haveFcSolve = o.fcSolve && std::system("command -v fc-solve >/dev/null 2>&1") == 0;
  std::printf("%-20s %5s %7s %5s %5s %9s %9s %10s %8s\n", "entry", "deals", "decided", "won",
              "lost", "median ms", "p95 ms", "nodes/s", "peak MiB");
  for (const GameEntry& entry : kGameEntries) {
    if (o.kind != 0 && (entry.Kind != o.kind || entry.Variant != o.variant)) continue;
    const bool freeCell = entry.Kind == kFreeCell;
    Figures mine;
    Figures theirs;
    mine.deals = freeCell ? o.freeCellDeals : o.deals;
    SolverLimits limits;
    limits.maxNodes = 0;
    limits.timeLimitMs = entry.Kind == kSpider ? o.spiderTimeLimitMs
                         : freeCell            ? o.freeCellTimeLimitMs
                                               : o.timeLimitMs;
    for (int number = 1; number <= mine.deals; ++number) {
      const Model table = FreshDeal(entry.Kind, entry.Variant, number);
      const SolverResult r = Solve(table, limits);
      mine.won += r.verdict == SolverVerdict::Winnable;
      mine.lost += r.verdict == SolverVerdict::CannotBeWon;
      mine.seconds.push_back(r.seconds);
      mine.nodes += r.nodes;
      mine.searchSeconds += r.seconds;
      mine.peakBytes = std::max(mine.peakBytes, r.peakMemoryBytes);
      if (freeCell && haveFcSolve) {
        double seconds = 0;
        ++theirs.deals;
        if (RunFcSolve(table, o.fcSolveTimeLimitS, seconds)) ++theirs.won;
        theirs.seconds.push_back(seconds);
      }
    }
    PrintRow(entry.Caption, mine);
    if (freeCell && haveFcSolve) {
      std::printf("%-20s %5d %6.1f%% %23s %9.1f %9.1f\n", "  fc-solve", theirs.deals,
                  100.0 * theirs.won / theirs.deals, "", 1000 * Percentile(theirs.seconds, 0.5),
                  1000 * Percentile(theirs.seconds, 0.95));
      std::printf("%-20s median time ours / fc-solve %.2f, share decided ours / fc-solve %.3f\n",
                  "  ratio", Percentile(mine.seconds, 0.5) / Percentile(theirs.seconds, 0.5),
                  static_cast<double>(mine.won + mine.lost) / std::max(theirs.won, 1));
      std::printf("%-20s fc-solve times include its process start-up, %.1f ms (median of 10)\n", "",
                  1000 * FcSolveStartUp());
    }
  }
  return 0;
}
