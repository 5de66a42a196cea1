// The search's guess: a card that leaves play brings the table nearer a win, whether it is taken
// away with its pair or laid on a pile it can never leave, where cards weigh nothing (the
// Pyramid +1 -1 waste, which need not be cleared).
#include <gtest/gtest.h>

#include <vector>

#include "games/menu.h"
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

// A weight set to 0 because the game has nothing it could weigh must leave every table's guess as
// it was, on every table play leads to: the looks that differ only there are left out.
TEST(Promise, AWeightTheGameCannotUseWeighsNothingOnAnyTable) {
  const PromiseWeights weights{
      .emptyPile = 37, .faceDown = 23, .runBreak = 11, .buildBreak = 7, .reserveCard = 131};
  for (const GameEntry& entry : kGameEntries) {
    for (int number = 1; number <= 3; ++number) {
      const Model deal = FreshDeal(entry.Kind, entry.Variant, number);
      const SolverRules rules = ReadSolverRules(deal);
      CompactTable t = ReadCompactTable(deal, rules);
      const PromiseWeights matter = WeightsThatMatter(t, rules, weights);
      // The Pyramids have no empty pile that takes more than one card, no face-down card outside
      // the stock and no Reserve; Spider has all three.
      if (entry.Kind == kPyramid13 || entry.Kind == kPyramidPlusMinus) {
        EXPECT_EQ(matter.emptyPile + matter.faceDown + matter.reserveCard, 0) << entry.PlainName;
      }
      if (entry.Kind == kSpider) {
        EXPECT_EQ(matter, weights) << entry.PlainName;
      }
      // A fixed pseudo-random line of legal moves.
      uint32_t seed = 2654435761u * static_cast<uint32_t>(number + 7 * entry.Kind);
      std::vector<SolverMove> moves;
      for (int step = 0; step < 150; ++step) {
        ASSERT_EQ(Promise(t, rules, weights), Promise(t, rules, matter))
            << entry.PlainName << " " << number << " after " << step << " moves";
        moves.clear();
        LegalMoves(t, rules, moves);
        if (moves.empty()) break;
        seed = seed * 1664525u + 1013904223u;
        ApplyMove(t, rules, moves[(seed >> 8) % moves.size()]);
      }
    }
  }
}

}  // namespace
