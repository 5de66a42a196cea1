// The depth-first search run in slices goes on exactly where it stopped: the same verdict, the
// same winning line and the same count of tables as run at once.
#include "solver/depth_first.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "small_tables.h"
#include "solver/replay.h"
#include "solver/shared_keys.h"

namespace {

struct Outcome {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::vector<SolverMove> line;
  int64_t nodes = 0;
  int slices = 0;
};

// Runs the search on the deal in slices of sliceNodes tables (0: at once).
Outcome RunInSlices(const Model& table, int64_t sliceNodes) {
  const SolverRules rules = ReadSolverRules(table);
  const SolverLimits limits;
  Budget budget(limits);
  DepthFirst search(rules, budget, limits.maxMemoryBytes, ReadCompactTable(table, rules));
  Outcome out;
  do {
    ++out.slices;
    out.line.clear();
    out.verdict = search.Run(0, sliceNodes, 0, out.line);
  } while (out.verdict == SolverVerdict::GaveUp && search.CanGoOn() && out.slices < 10'000);
  out.nodes = search.Nodes();
  return out;
}

TEST(DepthFirst, GoesOnWhereItStopped) {
  // Deals the search decides in a few thousand tables, won and lost.
  const struct {
    int32_t kind, variant, number;
    SolverVerdict verdict;
  } kDeals[] = {
      {kFour, 3, 38, SolverVerdict::Winnable}, {kFour, 3, 35, SolverVerdict::CannotBeWon},
      {kSol, 1, 7, SolverVerdict::Winnable},   {kSol, 1, 24, SolverVerdict::CannotBeWon},
      {kSol, 2, 4, SolverVerdict::Winnable},   {kSol, 2, 40, SolverVerdict::CannotBeWon},
  };
  for (const auto& deal : kDeals) {
    SCOPED_TRACE(testing::Message() << deal.kind << " " << deal.variant << " " << deal.number);
    const Model table = FreshDeal(deal.kind, deal.variant, deal.number);
    const Outcome once = RunInSlices(table, 0);
    const Outcome sliced = RunInSlices(table, 97);
    EXPECT_EQ(once.verdict, deal.verdict);
    EXPECT_EQ(sliced.verdict, once.verdict);
    EXPECT_EQ(sliced.line, once.line);
    EXPECT_EQ(sliced.nodes, once.nodes);
    EXPECT_GT(sliced.slices, 5);  // it was stopped and went on, many times
    if (once.verdict == SolverVerdict::Winnable) {
      EXPECT_TRUE(LineWins(table, once.line));
    }
  }
}

// Two searches sharing their keys: the first searches a while on its own keys and moves them
// into the shared ones amid its line. Either, ending, has searched the whole table: the second
// alone, while the first stands amid its line, and the first alone after it; and the two at once
// on two threads, the first to decide stopping the other. Each decides as one search does.
TEST(DepthFirst, EitherOfTwoSearchesSharingKeysDecidesAsOneDoes) {
  std::vector<std::pair<std::string, Model>> tables;
  for (const auto& [kind, variant, number] :
       {std::tuple{kFour, 3, 38}, std::tuple{kFour, 3, 35}, std::tuple{kSol, 1, 58},
        std::tuple{kSol, 1, 24}, std::tuple{kSol, 2, 40}}) {
    tables.emplace_back(
        std::to_string(kind) + " " + std::to_string(variant) + " " + std::to_string(number),
        FreshDeal(kind, variant, number));
  }
  for (const int32_t number : {1, 2, 3, 4}) {
    tables.emplace_back("Pyramid 13 top #" + std::to_string(number),
                        small_tables::PyramidTop(kPyramid13, number, 12));
  }
  const SolverLimits limits;
  int shared = 0;
  for (const auto& named : tables) {
    SCOPED_TRACE(named.first);
    const Model& table = named.second;
    const SolverRules rules = ReadSolverRules(table);
    const CompactTable root = ReadCompactTable(table, rules);
    const Outcome once = RunInSlices(table, 0);
    ASSERT_NE(once.verdict, SolverVerdict::GaveUp);
    const auto checkDecision = [&](SolverVerdict verdict, const std::vector<SolverMove>& line) {
      EXPECT_EQ(verdict, once.verdict);
      if (verdict == SolverVerdict::Winnable) {
        EXPECT_TRUE(LineWins(table, line));
      }
    };
    for (const bool together : {false, true}) {
      SCOPED_TRACE(together ? "together" : "in turn");
      SharedKeys keys(std::size_t{64} << 20);
      ASSERT_TRUE(keys.Made());
      SearchesBeside beside;
      Budget firstBudget(limits, &beside);
      Budget secondBudget(limits, &beside);
      DepthFirst first(rules, firstBudget, limits.maxMemoryBytes, root);
      std::vector<SolverMove> firstLine;
      // Amid its line: a deal decided in fewer tables has nothing to share.
      if (first.Run(0, once.nodes / 3, 0, firstLine) != SolverVerdict::GaveUp) continue;
      first.ShareKeys(keys, limits.maxMemoryBytes);
      ++shared;
      DepthFirst second(rules, secondBudget, limits.maxMemoryBytes, root);
      second.ShareKeys(keys, limits.maxMemoryBytes);
      // Alone, last first, it could search the whole table before it met a win.
      if (together) second.TakeMovesIn(DepthFirst::Order::kLastFirst);
      std::vector<SolverMove> secondLine;
      if (!together) {
        // The first moves its keys at its next table; it is not run until the second is done.
        ASSERT_FALSE(first.KeysShared());
        EXPECT_EQ(first.Run(0, 1, 0, firstLine), SolverVerdict::GaveUp);
        ASSERT_TRUE(first.KeysShared());
        const SolverVerdict secondVerdict = second.Run(0, 0, 0, secondLine);
        checkDecision(secondVerdict, secondLine);
        firstLine.clear();
        checkDecision(first.Run(0, 0, 0, firstLine), firstLine);
        continue;
      }
      SolverVerdict firstVerdict = SolverVerdict::GaveUp;
      std::thread firstThread([&] {
        firstLine.clear();
        firstVerdict = first.Run(0, 0, 0, firstLine);
        if (firstVerdict != SolverVerdict::Cancelled) beside.decided = true;
      });
      const SolverVerdict secondVerdict = second.Run(0, 0, 0, secondLine);
      if (secondVerdict != SolverVerdict::Cancelled) beside.decided = true;
      firstThread.join();
      ASSERT_TRUE(firstVerdict != SolverVerdict::Cancelled ||
                  secondVerdict != SolverVerdict::Cancelled);
      if (firstVerdict != SolverVerdict::Cancelled) checkDecision(firstVerdict, firstLine);
      if (secondVerdict != SolverVerdict::Cancelled) checkDecision(secondVerdict, secondLine);
    }
  }
  EXPECT_GE(shared, 12);
}

// Its keys filling the memory it was given stop it between tables too, as the search that runs
// beside the looks is stopped before they end and hand it their memory.
TEST(DepthFirst, GoesOnWhenGivenMoreMemory) {
  const Model table = FreshDeal(kSol, 1, 17);  // won after some 100,000 tables
  const Outcome once = RunInSlices(table, 0);
  ASSERT_EQ(once.verdict, SolverVerdict::Winnable);
  const SolverRules rules = ReadSolverRules(table);
  const SolverLimits limits;
  Budget budget(limits);
  // Room for the smallest table of keys alone: 65,536 slots.
  DepthFirst search(rules, budget, std::size_t{2} << 20, ReadCompactTable(table, rules));
  std::vector<SolverMove> line;
  ASSERT_EQ(search.Run(0, 0, 0, line), SolverVerdict::GaveUp);
  ASSERT_TRUE(search.CanGoOn());
  EXPECT_LT(search.Nodes(), once.nodes);
  search.RaiseMaxBytes(limits.maxMemoryBytes);
  EXPECT_EQ(search.Run(0, 0, 0, line), SolverVerdict::Winnable);
  EXPECT_EQ(line, once.line);
  EXPECT_EQ(search.Nodes(), once.nodes);
}

}  // namespace
