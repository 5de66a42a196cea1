// The search's guess: a card that leaves play brings the table nearer a win, whether it is taken
// away with its pair or laid on a pile it can never leave, where cards weigh nothing (the
// Pyramid +1 -1 waste, which need not be cleared).
#include <gtest/gtest.h>

#include <vector>

#include "games/new_game.h"
#include "solver/compact_table.h"

namespace {

bool TakesACardOutOfPlay(const SolverRules& rules, const SolverMove& move) {
  const bool fromPyramid = ((rules.clearMask >> move.from) & 1) != 0;
  return fromPyramid && (move.kind == SolverMove::Kind::Pair || rules.pile[move.to].topOnly);
}

TEST(Promise, ACardTakenOutOfPlayLooksNearerAWin) {
  for (const int kind : {8, 9}) {
    for (int number = 1; number <= 20; ++number) {
      const Model deal = FreshDeal(kind, 1, number);
      const SolverRules rules = ReadSolverRules(deal);
      CompactTable t = ReadCompactTable(deal, rules);
      std::vector<SolverMove> moves;
      // Play down the deal, dealing when no card can leave play, and check every move that
      // takes one out.
      int checked = 0;
      for (int step = 0; step < 60; ++step) {
        moves.clear();
        LegalMoves(t, rules, moves);
        const SolverMove* next = nullptr;
        for (const SolverMove& move : moves) {
          if (!TakesACardOutOfPlay(rules, move)) continue;
          CompactTable after = t;
          ApplyMove(after, rules, move);
          EXPECT_GT(Promise(after, rules), Promise(t, rules))
              << "game " << kind << " " << number << " move " << int{move.from} << " to "
              << int{move.to};
          ++checked;
          next = &move;
        }
        if (next == nullptr) {
          for (const SolverMove& move : moves) {
            if (move.kind == SolverMove::Kind::Stock) next = &move;
          }
        }
        if (next == nullptr) break;
        ApplyMove(t, rules, *next);
      }
      EXPECT_GT(checked, 0) << "game " << kind << " " << number;
    }
  }
}

}  // namespace
