// A press on the cycling stock, turned in place, leaves the table exactly as the engine's press
// does, and the waste's moves read with the other piles read once are LegalMoves' own: on every
// entry with such a stock, all the way round the cycle, from tables along a pseudo-random line of
// legal moves (cards gone from the stock and waste, the waste turned back).
#include "solver/stock_cycle.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "solver/compact_table.h"

namespace {

TEST(StockCycle, TurningInPlaceIsThePressAndTheWasteMovesAreLegalMoves) {
  int entriesWithACycle = 0;
  std::size_t wasteMovesSeen = 0;
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.PlainName);
    const SolverRules rules = ReadSolverRules(FreshDeal(entry.Kind, entry.Variant, 7));
    if (rules.cycleStock == 0) continue;
    ++entriesWithACycle;
    CompactTable t = ReadCompactTable(FreshDeal(entry.Kind, entry.Variant, 7), rules);
    std::mt19937 random(11);
    std::vector<SolverMove> moves;
    for (int step = 0; step < 120; ++step) {
      CompactTable pressed = t;
      CompactTable turned = t;
      const int cycle = t.Count(rules.cycleStock) + t.Count(rules.cycleWaste) + 2;
      CycleWasteMoves wasteMoves[] = {{t, rules, MoveSet::kEvery},
                                      {t, rules, MoveSet::kNatural},
                                      {t, rules, MoveSet::kNaturalAndTakeBacks}};
      for (int press = 0; press < cycle; ++press) {
        ApplyMove(pressed, rules, StockPress(pressed, rules));
        TurnCycle(turned, rules);
        ASSERT_EQ(turned.start, pressed.start) << "step " << step << " press " << press;
        ASSERT_EQ(turned.card, pressed.card) << "step " << step << " press " << press;
        for (CycleWasteMoves& fromWaste : wasteMoves) {
          std::vector<SolverMove> expected, found;
          LegalMoves(turned, rules, expected, fromWaste.Set(), rules.cycleWaste);
          fromWaste.Add(turned, found);
          ASSERT_EQ(found, expected) << "step " << step << " press " << press;
          wasteMovesSeen += found.size();
        }
      }
      moves.clear();
      LegalMoves(t, rules, moves);
      if (moves.empty()) break;
      ApplyMove(t, rules, moves[random() % moves.size()]);
    }
  }
  EXPECT_GE(entriesWithACycle, 4);  // the Sol games, Four and Grape at least
  EXPECT_GT(wasteMovesSeen, 1000u);
}

}  // namespace
