// A card found stuck stays stuck whatever is played after, and the game is never won then. Laid
// cases: a card stuck on everything it needs, and the same cards in a waste, which goes back to
// the stock.
#include "solver/stuck_card.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "games/game_entries.h"
#include "games/new_game.h"
#include "small_tables.h"

namespace {

using small_tables::Card;

// The 5 of spades on the 6 above the 4, the spades home up to 3, cards moved one at a time.
const std::vector<std::vector<int>> kFiveOnSixOnFour = {{Card(4, 1), Card(6, 1), Card(5, 1)}};

TEST(StuckCard, ACardOnEverythingItNeedsIsStuckUnlessAnEmptyColumnTakesIt) {
  const struct {
    const char* name;
    int32_t variant;
    bool stuck;
  } cases[] = {
      {"Napoleon: an empty column takes only a King", 1, true},
      {"Napoleon - Easy: an empty column takes the 5", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Model m = small_tables::LaidNapoleon(c.variant, {3, 1, 1, 1}, kFiveOnSixOnFour);
    const SolverRules rules = ReadSolverRules(m);
    EXPECT_EQ(HasStuckCard(ReadCompactTable(m, rules), rules), c.stuck);
  }
}

TEST(StuckCard, AWasteIsNeverStuckForItGoesBackToTheStock) {
  constexpr int kWaste = 6;
  // A column holds the 7 of spades above both red 8s and the 6, not built on the 10 under it.
  Model m = small_tables::LaidSol(
      1, {5, 13, 7, 7}, {{Card(6, 1), Card(8, 3), Card(8, 4), Card(10, 4), Card(7, 1)}}, {});
  const SolverRules column = ReadSolverRules(m);
  EXPECT_TRUE(HasStuckCard(ReadCompactTable(m, column), column));

  constexpr int kFirstColumn = 7;
  m.Piles[kWaste] = m.Piles[kFirstColumn];
  m.Piles[kFirstColumn].Count = 0;
  const SolverRules waste = ReadSolverRules(m);
  EXPECT_FALSE(HasStuckCard(ReadCompactTable(m, waste), waste));
}

// Random play from real deals of every entry: once a card is stuck, every later table has one,
// and none is won; the first stuck card is found by looking only where the move laid cards.
TEST(StuckCard, OnceStuckAlwaysStuckAndNeverWon) {
  int stuckWalks = 0;
  std::vector<SolverMove> moves;
  for (const GameEntry& entry : kGameEntries) {
    for (int number = 1; number <= 30; ++number) {
      SCOPED_TRACE(std::string(entry.Name) + " #" + std::to_string(number));
      const Model m = FreshDeal(entry.Kind, entry.Variant, number);
      const SolverRules rules = ReadSolverRules(m);
      CompactTable t = ReadCompactTable(m, rules);
      std::mt19937 random(static_cast<uint32_t>(number * 7919 + entry.Kind));
      bool stuck = false;
      for (int step = 0; step < 600; ++step) {
        moves.clear();
        LegalMoves(t, rules, moves);
        if (moves.empty()) break;
        std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
        const SolverMove move = moves[pick(random)];
        ApplyMove(t, rules, move);
        const bool now = HasStuckCard(t, rules);
        ASSERT_TRUE(now || !stuck) << "a stuck card came free at step " << step;
        // A card gets stuck only where the move laid it.
        if (!stuck) {
          ASSERT_EQ(MoveLeftStuckCard(t, rules, move), now) << "step " << step;
        }
        ASSERT_FALSE(stuck && CompactIsWon(t, rules)) << "won with a stuck card";
        stuck = now;
      }
      stuckWalks += stuck;
    }
  }
  // The walks do get stuck, so the checks above are made.
  EXPECT_GE(stuckWalks, 5) << stuckWalks;
}

}  // namespace
