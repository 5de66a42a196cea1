// The depth-first search run in slices goes on exactly where it stopped: the same verdict, the
// same winning line and the same count of tables as run at once.
#include "solver/depth_first.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "solver/replay.h"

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
      {kFour, 3, 141, SolverVerdict::Winnable}, {kFour, 3, 35, SolverVerdict::CannotBeWon},
      {kSol, 1, 58, SolverVerdict::Winnable},   {kSol, 1, 24, SolverVerdict::CannotBeWon},
      {kSol, 2, 121, SolverVerdict::Winnable},  {kSol, 2, 40, SolverVerdict::CannotBeWon},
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

// Its keys filling the memory it was given stop it between tables too, as the search that runs
// beside the looks is stopped before they end and hand it their memory.
TEST(DepthFirst, GoesOnWhenGivenMoreMemory) {
  const Model table = FreshDeal(kSol, 1, 19);  // won after some 100,000 tables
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
