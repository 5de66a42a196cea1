// Tables that win alike share a key, and tables that may not never do: Spider's columns are
// told apart while the Reserve still has a row to deal onto them, and are interchangeable after;
// Four's tableau piles are interchangeable although its reserve fills the first empty one.
#include <gtest/gtest.h>

#include <utility>

#include "games/new_game.h"
#include "solver/compact_table.h"
#include "solver/stock_cycle.h"

namespace {

TableKey KeyOfModel(const Model& m) {
  const SolverRules rules = ReadSolverRules(m);
  return KeyOf(ReadCompactTable(m, rules), rules);
}

TEST(TableKey, SpiderColumnsSwappedShareAKeyOnlyOnceTheReserveIsDealt) {
  for (const int32_t variant : {1, 4}) {
    SCOPED_TRACE(variant);
    Model m = FreshDeal(5, variant, 7);
    // Columns 5 and 6 both start with five cards, under the same rules.
    Model swapped = m;
    std::swap(swapped.Piles[5], swapped.Piles[6]);
    EXPECT_NE(KeyOfModel(m), KeyOfModel(swapped)) << "the next row deals them different cards";

    m.Piles[kReservePile].Count = 0;
    swapped.Piles[kReservePile].Count = 0;
    EXPECT_EQ(KeyOfModel(m), KeyOfModel(swapped));

    // Cards of two columns mixed are another table, dealt or not.
    Model mixed = m;
    std::swap(mixed.Piles[5].Slot[5], mixed.Piles[6].Slot[5]);
    EXPECT_NE(KeyOfModel(m), KeyOfModel(mixed));
  }
}

TEST(TableKey, FourFoundationsAndTableauPilesSwappedShareAKey) {
  // Piles 1..4 are the foundations, 8..11 the tableau piles the reserve fills, first empty first.
  Model m = FreshDeal(kFour, 3, 5);
  std::swap(m.Piles[1], m.Piles[3]);
  const TableKey key = KeyOfModel(m);
  Model swapped = m;
  std::swap(swapped.Piles[1], swapped.Piles[2]);
  std::swap(swapped.Piles[8], swapped.Piles[11]);
  EXPECT_EQ(key, KeyOfModel(swapped));

  // A foundation is not a tableau pile, nor the waste the stock.
  for (const auto& [a, b] : {std::pair{1, 8}, std::pair{3, 9}, std::pair{5, 6}}) {
    Model other = m;
    std::swap(other.Piles[a], other.Piles[b]);
    EXPECT_NE(key, KeyOfModel(other)) << a << " " << b;
  }
}

TEST(TableKey, TheStockTurnedByPressesSharesAKeyAndItsOrderDoesNot) {
  // Sol 3, Sol 1 and Grape hash their cards eight at a time; Sol Double, with twin cards, one at
  // a time.
  for (const auto& [kind, variant] :
       {std::pair{kSol, 3}, std::pair{kSol, 1}, std::pair{kGrape, 1}, std::pair{kSolDouble, 1}}) {
    SCOPED_TRACE(testing::Message() << kind << " " << variant);
    const Model m = FreshDeal(kind, variant, 3);
    const SolverRules rules = ReadSolverRules(m);
    ASSERT_NE(rules.cycleStock, 0);
    CompactTable t = ReadCompactTable(m, rules);
    const TableKey key = KeyOf(t, rules);
    const int cards = t.Count(rules.cycleStock);
    for (int press = 1; press <= cards + 2; ++press) {
      ApplyMove(t, rules, StockPress(t, rules));
      EXPECT_EQ(key, KeyOf(t, rules)) << "after " << press << " presses";
    }
    CompactTable swapped = ReadCompactTable(m, rules);
    std::swap(swapped.card[swapped.start[rules.cycleStock]],
              swapped.card[swapped.start[rules.cycleStock] + 1]);
    EXPECT_NE(key, KeyOf(swapped, rules));
  }
}

}  // namespace
