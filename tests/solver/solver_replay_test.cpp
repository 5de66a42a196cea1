// Every entry: the winning lines the solver finds play through the engine to a won table, the
// table given is left as it was, and a search can be stopped at any moment.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "games/menu.h"
#include "games/new_game.h"
#include "games/won.h"
#include "small_tables.h"
#include "solver/replay.h"
#include "solver/solver.h"

namespace {

class SolverEntry : public ::testing::TestWithParam<GameEntry> {};

// Plays the line on a copy move by move, as the window's Demo would.
void ExpectLineWins(const Model& table, const std::vector<SolverMove>& line) {
  Model m = table;
  SilentScreen screen;
  for (std::size_t i = 0; i < line.size(); ++i) {
    ASSERT_FALSE(GameIsWon(m)) << "won before move " << i;
    ASSERT_TRUE(PlaySolverMove(m, screen, line[i]))
        << "move " << i << ": " << SolverMoveText(line[i]);
  }
  EXPECT_TRUE(GameIsWon(m));
}

TEST_P(SolverEntry, FreshDealsGetAVerdictOrAWinningLineAndStayAsTheyWere) {
  const GameEntry& entry = GetParam();
  SolverLimits limits;
  limits.maxNodes = 20'000;
  for (int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
    const Model table = FreshDeal(entry.Kind, entry.Variant, number);
    const Model before = table;
    const SolverResult result = Solve(table, limits);
    EXPECT_TRUE(table == before);
    EXPECT_GT(result.nodes, 0);
    if (result.verdict == SolverVerdict::Winnable) {
      ExpectLineWins(table, result.line);
    } else {
      EXPECT_TRUE(result.line.empty());
      EXPECT_NE(result.verdict, SolverVerdict::Cancelled);
    }
  }
}

bool IsPyramid(const GameEntry& entry) {
  return entry.Kind == kPyramid13 || entry.Kind == kPyramidPlusMinus;
}

// A late table of the entry; a pyramid keeps its top rows and a short stock.
Model LateTable(const GameEntry& entry, int number) {
  return IsPyramid(entry) ? small_tables::PyramidTop(entry.Kind, number, 10)
                          : small_tables::LateGame(entry.Kind, entry.Variant, number, 8);
}

TEST_P(SolverEntry, ALateGameIsWonByALineTheEnginePlays) {
  const GameEntry& entry = GetParam();
  int won = 0;
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(number);
    const Model table = LateTable(entry, number);
    ASSERT_FALSE(GameIsWon(table));
    SolverLimits limits;
    limits.maxNodes = 100'000;
    const SolverResult result = Solve(table, limits);
    if (result.verdict != SolverVerdict::Winnable) continue;  // not every late table is won
    ExpectLineWins(table, result.line);
    ++won;
  }
  EXPECT_GE(won, 2);
}

TEST_P(SolverEntry, WithAutoplayOnTheLineStillWins) {
  const GameEntry& entry = GetParam();
  if (IsPyramid(entry)) return;  // no foundations: autoplay has nothing to do
  int won = 0;
  for (int number : {1, 2, 3, 4}) {
    Model table = LateTable(entry, number);
    table.AutoplayOn = true;
    SolverLimits limits;
    limits.maxNodes = 100'000;
    const SolverResult result = Solve(table, limits);
    if (result.verdict != SolverVerdict::Winnable) continue;
    ExpectLineWins(table, result.line);
    ++won;
  }
  EXPECT_GE(won, 1);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, SolverEntry, ::testing::ValuesIn(kGameEntries),
                         [](const ::testing::TestParamInfo<GameEntry>& info) {
                           return std::string(info.param.Name);
                         });

// A whole Spider game, from the first row to the last suit: lines of hundreds of moves.
TEST(SolverSpider, OneSuitDealsAreWonFromTheirFirstTable) {
  for (int number : {4, 5, 17}) {
    SCOPED_TRACE(number);
    const Model table = FreshDeal(kSpider, 1, number);
    SolverLimits limits;
    limits.maxNodes = 100'000;
    const SolverResult result = Solve(table, limits);
    ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
    ExpectLineWins(table, result.line);
  }
}

// A deal searched for seconds: Spider's looks alone, and a lost Sol deal, where the search that
// decides runs beside the looks.
struct LongSearch {
  const char* name;
  int kind, variant, number;
};
constexpr LongSearch kLongSearches[] = {{"Spider 4 #1", kSpider, 4, 1},
                                        {"Sol 1 #196", kSol, 1, 196}};

// Searches beside each other count their tables together: each checks every 256 of its own.
TEST(SolverLimits, ANodeLimitEndsTheSearchWithoutAVerdict) {
  for (const LongSearch& deal : kLongSearches) {
    SCOPED_TRACE(deal.name);
    SolverLimits limits;
    limits.maxNodes = 3000;
    const SolverResult result = Solve(FreshDeal(deal.kind, deal.variant, deal.number), limits);
    EXPECT_EQ(result.verdict, SolverVerdict::GaveUp);
    EXPECT_TRUE(result.line.empty());
    EXPECT_LE(result.nodes, 3000 + 2 * 256);
  }
}

// The window's limit: processor time, whatever the wall clock says. One search alone, and the
// two beside each other, which count their time together.
TEST(SolverLimits, AProcessorTimeLimitEndsTheSearchWithoutAVerdict) {
  const Model table = FreshDeal(kSpider, 4, 1);
  for (int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    SolverLimits limits;
    limits.maxNodes = 0;
    limits.timeLimitMs = 0;
    limits.cpuTimeLimitMs = 200;
    limits.threads = threads;
    const SolverResult result = Solve(table, limits);
    EXPECT_EQ(result.verdict, SolverVerdict::GaveUp);
    EXPECT_TRUE(result.line.empty());
    EXPECT_LT(result.seconds, 5.0);
  }
}

TEST(SolverLimits, ASearchStopsSoonAfterItIsCancelled) {
  for (const LongSearch& deal : kLongSearches) {
    SCOPED_TRACE(deal.name);
    const Model table = FreshDeal(deal.kind, deal.variant, deal.number);
    std::atomic<bool> cancel{false};
    SolverLimits limits;
    limits.maxNodes = 0;
    limits.timeLimitMs = 0;
    limits.cancel = &cancel;
    SolverResult result;
    std::thread search([&] { result = Solve(table, limits); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    search.join();
    EXPECT_EQ(result.verdict, SolverVerdict::Cancelled);
    EXPECT_TRUE(result.line.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  }
}

TEST(SolverLimits, ACancelledSearchBeforeItStartsSearchesNothingMuch) {
  std::atomic<bool> cancel{true};
  SolverLimits limits;
  limits.cancel = &cancel;
  const SolverResult result = Solve(FreshDeal(kFreeCell, 4, 1), limits);
  EXPECT_EQ(result.verdict, SolverVerdict::Cancelled);
}

}  // namespace
