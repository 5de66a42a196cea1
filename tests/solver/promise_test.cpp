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

// Four's reserve gives up its cards one at a time, only onto empty tableau piles: a card a
// foundation takes next that lies deep in it is far from home, and the deeper the further.
TEST(Promise, InFoursReserveACardWantedHomeWeighsMoreTheDeeperItLies) {
  int checked = 0;
  for (const int variant : {3, 2}) {
    for (int number = 1; number <= 30; ++number) {
      const Model deal = FreshDeal(kFour, variant, number);
      const SolverRules rules = ReadSolverRules(deal);
      const CompactTable t = ReadCompactTable(deal, rules);
      int reserve = 0;
      for (int p = 1; p <= rules.piles; ++p) {
        if (rules.pile[p].dealLink < 0) reserve = p;
      }
      ASSERT_NE(reserve, 0);
      // The foundation laid at the deal takes the next card of its suit.
      uint8_t base = 0;
      for (int f = 1; f <= rules.piles && base == 0; ++f) {
        if (rules.pile[f].foundation) base = t.Top(f) & ~kFaceDown;
      }
      const CardSet wanted = rules.foundationNext[base];
      int at = 0;  // the wanted card's slot in the reserve, 1 the bottom
      int other = 0;
      for (int j = 1; j <= t.Count(reserve); ++j) {
        const uint8_t card = t.Slot(reserve, j) & ~kFaceDown;
        if (wanted.test(card)) {
          at = j;
        } else if (!rules.foundationFirst.test(card)) {
          other = j;  // a card no foundation takes next, to swap it with
        }
      }
      if (at == 0 || other == 0) continue;
      CompactTable swapped = t;
      std::swap(swapped.card[swapped.start[reserve] + at - 1],
                swapped.card[swapped.start[reserve] + other - 1]);
      SCOPED_TRACE(testing::Message() << "Four " << variant << " " << number);
      if (other < at) {
        EXPECT_LT(Promise(swapped, rules), Promise(t, rules));
      } else {
        EXPECT_GT(Promise(swapped, rules), Promise(t, rules));
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 5);  // deals with the wanted card in the reserve
}

// A weight set to 0 because the game has nothing it could weigh must leave every table's guess as
// it was, on every table play leads to: the looks that differ only there are left out.
TEST(Promise, AWeightTheGameCannotUseWeighsNothingOnAnyTable) {
  const PromiseWeights weights{.emptyPile = 37,
                               .faceDown = 23,
                               .runBreak = 11,
                               .buildBreak = 7,
                               .reserveCard = 131,
                               .refillStockCard = 97,
                               .buriedInRefillStock = 29};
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
      // Only Four has a stock that deals onto empty piles.
      const bool refills = entry.Kind == kFour;
      EXPECT_EQ(matter.refillStockCard, refills ? weights.refillStockCard : 0) << entry.PlainName;
      EXPECT_EQ(matter.buriedInRefillStock, refills ? weights.buriedInRefillStock : 0)
          << entry.PlainName;
      if (entry.Kind == kSpider) {
        PromiseWeights rest = weights;
        rest.refillStockCard = rest.buriedInRefillStock = 0;
        EXPECT_EQ(matter, rest) << entry.PlainName;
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
