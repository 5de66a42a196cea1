// A waste read only from the top down: which game has one, the keys of tables that hold the same
// top cards there over any others, and the depth-first search that keeps lost tables by what it
// read of that pile, against a plain search of every line.
#include "solver/read_depths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exhaustive_search.h"
#include "games/game_entries.h"
#include "small_tables.h"
#include "solver/depth_first.h"
#include "solver/replay.h"
#include "solver/solver.h"

namespace {

TEST(ReadDepths, OnlyThePyramid13WasteIsReadFromTheTopDown) {
  for (const GameEntry& entry : kGameEntries) {
    for (const bool autoplay : {false, true}) {
      SCOPED_TRACE(testing::Message() << entry.PlainName << (autoplay ? ", autoplay" : ""));
      Model m = FreshDeal(entry.Kind, entry.Variant, 1);
      m.AutoplayOn = autoplay;  // without foundations it moves nothing
      EXPECT_EQ(ReadSolverRules(m).dugPile, entry.Kind == kPyramid13 ? 30 : 0);
    }
  }
}

// Tables with the same top cards on the dug pile share a key down to them, whatever lies below;
// the key tells the top cards, their order and how many are read.
TEST(ReadDepths, TheKeyDownToADepthTellsOnlyTheCardsAboveIt) {
  const Model m = small_tables::PyramidTopWithWaste(3, 6, 2);
  const SolverRules rules = ReadSolverRules(m);
  ASSERT_EQ(rules.dugPile, 30);
  const CompactTable t = ReadCompactTable(m, rules);
  const KeySum rest = KeyParts(t, rules).SumLeavingOut(rules.dugPile);
  const int bottom = t.start[rules.dugPile];
  const auto keyAt = [&](const CompactTable& table, int depth) {
    DugHashes hashes(table, rules);
    return hashes.Key(rest, depth);
  };
  const auto swapped = [&](int i, int j) {
    CompactTable u = t;
    std::swap(u.card[bottom + i], u.card[bottom + j]);
    return u;
  };
  // Cards of one rank play alike: a pair of different ranks is swapped.
  const auto differentRanks = [&](int i, int j) {
    return rules.rank[t.card[bottom + i]] != rules.rank[t.card[bottom + j]];
  };
  ASSERT_TRUE(differentRanks(0, 1) && differentRanks(4, 5) && differentRanks(2, 3));
  const struct {
    const char* what;
    CompactTable table;
    int depth;
    bool same;
  } kCases[] = {
      {"the two bottom cards swapped, read down to 4", swapped(0, 1), 4, true},
      {"the two bottom cards swapped, read to the bottom", swapped(0, 1), 6, false},
      {"the two top cards swapped", swapped(4, 5), 2, false},
      {"the fourth and third from the top swapped, read down to 2", swapped(2, 3), 2, true},
      {"the fourth and third from the top swapped, read down to 3", swapped(2, 3), 3, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(keyAt(c.table, c.depth) == keyAt(t, c.depth), c.same);
  }
  // How many cards are read is told apart, and so is the table with the whole pile read.
  EXPECT_NE(keyAt(t, 3), keyAt(t, 4));
  EXPECT_NE(keyAt(t, 6), KeyOf(t, rules));
}

// Small Pyramid 13 tables whose waste holds cards from the start, so that what lies below the cards
// a search reads there decides some tables: the depth-first search alone, in either order, and the
// whole solver on one thread and on two, agree with a plain search of every line.
TEST(ReadDepths, SearchesOfTablesWithAWasteAgreeWithEveryLineSearched) {
  int won = 0;
  int lost = 0;
  for (int number = 1; number <= 32; ++number) {
    // Four cards in the waste and seven in the stock.
    const Model table = small_tables::PyramidTopWithWaste(number, 4, 7);
    SCOPED_TRACE(testing::Message() << "#" << number);
    const std::optional<bool> truth = exhaustive::CanBeWon(table, 20'000);
    ASSERT_TRUE(truth.has_value()) << "the table is too large for the plain search";
    *truth ? ++won : ++lost;
    const SolverVerdict expected = *truth ? SolverVerdict::Winnable : SolverVerdict::CannotBeWon;
    const SolverRules rules = ReadSolverRules(table);
    for (const DepthFirst::Order order :
         {DepthFirst::Order::kEngine, DepthFirst::Order::kLastFirst}) {
      const SolverLimits limits;
      Budget budget(limits);
      DepthFirst search(rules, budget, std::size_t{64} << 20, ReadCompactTable(table, rules));
      search.TakeMovesIn(order);
      std::vector<SolverMove> line;
      EXPECT_EQ(search.Run(0, 0, 0, line), expected);
      if (*truth) {
        EXPECT_TRUE(LineWins(table, line));
      }
    }
    for (const int threads : {1, 2}) {
      SolverLimits limits;
      limits.threads = threads;
      EXPECT_EQ(Solve(table, limits).verdict, expected) << threads << " threads";
    }
  }
  // Both answers are asked for, many times.
  EXPECT_GT(won, 10);
  EXPECT_GT(lost, 10);
}

// Real deals: the winnable ones are won, through lines where tables kept by what their search read
// of the waste are met again with other cards below, which a search that took a table for read no
// deeper than its own top card, or forgot what the tables it met had read, would call lost.
TEST(ReadDepths, TheSearchAloneDecidesRealDeals) {
  const struct {
    int32_t number;
    SolverVerdict verdict;
  } kDeals[] = {
      {7, SolverVerdict::Winnable},     {15, SolverVerdict::Winnable},
      {86, SolverVerdict::Winnable},    {138, SolverVerdict::Winnable},
      {14, SolverVerdict::CannotBeWon}, {52, SolverVerdict::CannotBeWon},
  };
  for (const auto& deal : kDeals) {
    SCOPED_TRACE(deal.number);
    const Model table = FreshDeal(kPyramid13, 1, deal.number);
    const SolverRules rules = ReadSolverRules(table);
    const SolverLimits limits;
    Budget budget(limits);
    DepthFirst search(rules, budget, std::size_t{256} << 20, ReadCompactTable(table, rules));
    search.TakeMovesIn(DepthFirst::Order::kEngine);
    std::vector<SolverMove> line;
    ASSERT_EQ(search.Run(0, 0, 0, line), deal.verdict);
    if (deal.verdict == SolverVerdict::Winnable) {
      EXPECT_TRUE(LineWins(table, line));
    }
  }
}

}  // namespace
